// SPDX-License-Identifier: MIT
// Runs a fuzz target over the files of the folders given, without
// libFuzzer: the kept inputs become regression cases.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size);

int main(int argc, char** argv) {
  int dateien = 0;
  for (int i = 1; i < argc; ++i) {
    for (const auto& eintrag : std::filesystem::directory_iterator(argv[i])) {
      std::ifstream f(eintrag.path(), std::ios::binary);
      const std::vector<char> inhalt{std::istreambuf_iterator<char>(f), {}};
      LLVMFuzzerTestOneInput(
          reinterpret_cast<const std::uint8_t*>(inhalt.data()), inhalt.size());
      ++dateien;
    }
  }
  std::printf("%d inputs\n", dateien);
  return dateien > 0 ? 0 : 1;
}
