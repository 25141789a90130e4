// SPDX-License-Identifier: MIT
// The examples in the header comments of calendar/, frontend/ and cli/,
// compiled and run as written (tests/beispiele/beispiele.py makes them into
// functions), so that none of them can say what the code does not do.
#include "beispiele.inc"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// Runs `f` with `eingabe` on standard input and gives what it wrote to
// standard output.
template <typename F>
std::string mit_standardstroemen(const std::string& eingabe, F f) {
  char ein[] = "/tmp/jebeem_beispiel_ein_XXXXXX";
  char aus[] = "/tmp/jebeem_beispiel_aus_XXXXXX";
  const int ein_fd = mkstemp(ein), aus_fd = mkstemp(aus);
  EXPECT_EQ(write(ein_fd, eingabe.data(), eingabe.size()),
            static_cast<ssize_t>(eingabe.size()));
  lseek(ein_fd, 0, SEEK_SET);
  std::fflush(stdout);
  const int alt_ein = dup(0), alt_aus = dup(1);
  dup2(ein_fd, 0);
  dup2(aus_fd, 1);
  f();
  dup2(alt_ein, 0);
  dup2(alt_aus, 1);
  for (const int fd : {ein_fd, aus_fd, alt_ein, alt_aus}) close(fd);
  std::ifstream datei(aus, std::ios::binary);
  std::stringstream s;
  s << datei.rdbuf();
  std::remove(ein);
  std::remove(aus);
  return s.str();
}

TEST(Beispiele, EveryHeaderExampleHolds) {
  ASSERT_GE(std::size(beispiele), 10u);
  for (const Beispiel& b : beispiele) {
    SCOPED_TRACE(b.header);
    if (std::string_view(b.header) == "cli/strom.h") {
      // It copies standard input to standard output, line by line.
      EXPECT_EQ(mit_standardstroemen("2272-04-30\r\nheute", b.ausfuehren),
                "2272-04-30\nheute\n");
    } else {
      b.ausfuehren();
    }
  }
}

}  // namespace
