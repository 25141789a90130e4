// SPDX-License-Identifier: MIT
// What jebeem needs from the operating system, for Linux (POSIX) and for
// Windows in one place: reading and writing the standard streams, the
// clock, and what kind of thing a stream is.
//
// On Windows a console gets its text as UTF-16 (WriteConsoleW,
// ReadConsoleW), so that German text shows right whatever the console's
// code page; pipes and files get and give the UTF-8 bytes unchanged.
#pragma once

#include <cstddef>
#include <ctime>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// How typed input ends at a terminal, and a device that holds no lines,
// as the help names them.
#ifdef _WIN32
#define JEBEEM_EINGABE_ENDE "Strg+Z, dann Enter"
#define JEBEEM_KEINE_ZEILEN "eine Konsole, NUL"
#else
#define JEBEEM_EINGABE_ENDE "Strg+D"
#define JEBEEM_KEINE_ZEILEN "ein Terminal, /dev/null"
#endif

namespace jebeem {

// The standard streams by number, as on every system.
inline constexpr int eingabe_fd = 0;
inline constexpr int ausgabe_fd = 1;
inline constexpr int fehler_fd = 2;

// A failed read or write, its message a complete German sentence with the
// system's reason.
class EinAusgabeFehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The reason for the system error `nummer` (errno), in German.
std::string grund(int nummer);

// Settings for the whole process, once at the start of main.
void prozess_einrichten();

// Reads once from stream `fd` into `puffer`: what is there, at least one
// byte, or 0 at the end of input (at a Windows console: Ctrl+Z). Throws
// EinAusgabeFehler when the read fails.
std::size_t einmal_lesen(int fd, std::span<char> puffer);

// The exit status when the reader of standard output has gone: on Linux
// SIGPIPE ends the process, which a shell shows as 128 + 13.
inline constexpr int status_leser_gegangen = 128 + 13;

// Writes all of `text` to `fd`. Throws EinAusgabeFehler when it cannot.
// When the reader of a pipe has gone, the process ends quietly: by SIGPIPE
// on Linux, else (SIGPIPE ignored, or on Windows) with
// status_leser_gegangen.
void schreiben(int fd, std::string_view text);

// The local and the UTC calendar time of `zeit`; false when the system
// cannot tell it.
bool ortszeit(std::time_t zeit, std::tm& tm);
bool weltzeit(std::time_t zeit, std::tm& tm);

// Whether stream `fd` holds lines to read: a file or pipe (or socket);
// also a directory or a closed stream, whose read then reports the fault.
// A terminal or a device such as /dev/null or NUL holds none.
bool hat_zeilen(int fd);

// Whether stream `fd` is a terminal that shows escape sequences for
// reverse video (on Windows: a console whose virtual-terminal mode could be
// switched on; it is switched back at exit). TERM=dumb never does.
bool zeigt_hervorhebung(int fd);

}  // namespace jebeem
