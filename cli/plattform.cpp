// SPDX-License-Identifier: MIT
#include "cli/plattform.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calendar/utf8.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#endif

namespace jebeem {

namespace {

bool term_ist_dumm() {
  const char* term = std::getenv("TERM");
  return term && std::string_view(term) == "dumb";
}

EinAusgabeFehler lesefehler(const std::string& warum) {
  return EinAusgabeFehler("Die Eingabe ließ sich nicht lesen: " + warum + ".");
}

EinAusgabeFehler schreibfehler(const std::string& warum) {
  return EinAusgabeFehler("Die Ausgabe ließ sich nicht schreiben: " + warum +
                          ".");
}

}  // namespace

std::string grund(int nummer) {
  switch (nummer) {
    case EBADF:
      return "Sie ist geschlossen oder nicht dafür geöffnet";
    case EISDIR:
      return "Sie ist ein Verzeichnis";
    case ENOSPC:
      return "Auf dem Gerät ist kein Platz mehr";
    case EPIPE:
      return "Der Empfänger hat die Verbindung geschlossen";
    case EIO:
      return "Ein Ein- oder Ausgabefehler ist aufgetreten";
    case EACCES:
    case EPERM:
      return "Der Zugriff ist nicht erlaubt";
#ifdef EDQUOT
    case EDQUOT:
      return "Das Speicherkontingent ist erschöpft";
#endif
    case EFBIG:
      return "Die Datei ist zu groß";
    default:
      return std::string("Systemfehler ") + std::to_string(nummer) + " (" +
             std::strerror(nummer) + ")";
  }
}

#ifdef _WIN32

namespace {

HANDLE handle(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

bool gueltig(HANDLE h) { return h != INVALID_HANDLE_VALUE && h != nullptr; }

bool ist_konsole(HANDLE h) {
  DWORD modus = 0;
  return gueltig(h) && GetConsoleMode(h, &modus);
}

// Windows' error codes in German: in the words `grund` has for the same
// causes, the others in words of their own.
std::string windows_grund(DWORD fehler) {
  switch (fehler) {
    case ERROR_INVALID_HANDLE:
      return grund(EBADF);
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:
      return grund(EPIPE);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return grund(ENOSPC);
    case ERROR_ACCESS_DENIED:
      return grund(EACCES);
    case ERROR_FILE_TOO_LARGE:
      return grund(EFBIG);
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
    case ERROR_GEN_FAILURE:
      return grund(EIO);
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
    case ERROR_NO_SYSTEM_RESOURCES:
      return "Der Speicher des Systems reicht nicht";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return "Ein anderes Programm hält die Datei gesperrt";
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_BAD_NETPATH:
    case ERROR_NETWORK_UNREACHABLE:
      return "Die Verbindung zum Netzwerk ist unterbrochen";
    case ERROR_OPERATION_ABORTED:
      return "Der Vorgang wurde abgebrochen";
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
      return "Das Gerät ist nicht bereit";
    case ERROR_INVALID_FUNCTION:
    case ERROR_INVALID_PARAMETER:
      return "Das Gerät erlaubt diesen Zugriff nicht";
    case ERROR_SEM_TIMEOUT:
      return "Die Zeit für den Zugriff ist abgelaufen";
    default:
      return "Windows meldet den unbekannten Fehler " + std::to_string(fehler);
  }
}

// Whether `fehler` says that the reader of a pipe has gone: no error, the
// end of the run, as SIGPIPE ends it on Linux.
bool leser_gegangen(DWORD fehler) {
  return fehler == ERROR_NO_DATA || fehler == ERROR_PIPE_NOT_CONNECTED ||
         fehler == ERROR_BROKEN_PIPE;
}

void konsole_schreiben(HANDLE h, std::string_view text) {
  // In pieces that end at a character's end, each at most 64 KiB.
  constexpr std::size_t stueck = 1 << 16;
  while (!text.empty()) {
    const std::size_t n =
        text.size() > stueck ? zeichenanfang(text, stueck) : text.size();
    const std::wstring breiter = breit(text.substr(0, n));
    std::wstring_view w = breiter;
    while (!w.empty()) {
      DWORD geschrieben = 0;
      if (!WriteConsoleW(h, w.data(), static_cast<DWORD>(w.size()),
                         &geschrieben, nullptr)) {
        throw schreibfehler(windows_grund(GetLastError()));
      }
      if (geschrieben == 0) throw schreibfehler(windows_grund(ERROR_NO_DATA));
      w.remove_prefix(geschrieben);
    }
    text.remove_prefix(n);
  }
}

// One line typed at the console, as UTF-8; Ctrl+Z ends the input there.
std::size_t konsole_lesen(HANDLE h, std::span<char> puffer) {
  // Each UTF-16 unit becomes at most three bytes.
  std::wstring w(puffer.size() / 3, L'\0');
  DWORD n = 0;
  if (!ReadConsoleW(h, w.data(), static_cast<DWORD>(w.size()), &n, nullptr)) {
    throw lesefehler(windows_grund(GetLastError()));
  }
  std::wstring_view gelesen(w.data(), n);
  gelesen = gelesen.substr(0, gelesen.find(L'\x1a'));
  if (gelesen.empty()) return 0;
  const int bytes = WideCharToMultiByte(
      CP_UTF8, 0, gelesen.data(), static_cast<int>(gelesen.size()),
      puffer.data(), static_cast<int>(puffer.size()), nullptr, nullptr);
  if (bytes <= 0) throw lesefehler(windows_grund(GetLastError()));
  return static_cast<std::size_t>(bytes);
}

// The console mode to restore at exit, once virtual-terminal mode is on.
HANDLE vt_konsole = nullptr;
DWORD vt_vorher = 0;

void vt_zuruecksetzen() { SetConsoleMode(vt_konsole, vt_vorher); }

}  // namespace

void prozess_einrichten() {}

std::size_t einmal_lesen(int fd, std::span<char> puffer) {
  const HANDLE h = handle(fd);
  if (!gueltig(h)) throw lesefehler(grund(EBADF));
  if (ist_konsole(h)) return konsole_lesen(h, puffer);
  DWORD n = 0;
  if (!ReadFile(h, puffer.data(), static_cast<DWORD>(puffer.size()), &n,
                nullptr)) {
    const DWORD fehler = GetLastError();
    // A pipe whose writer has gone has ended.
    if (fehler == ERROR_BROKEN_PIPE || fehler == ERROR_PIPE_NOT_CONNECTED ||
        fehler == ERROR_HANDLE_EOF) {
      return 0;
    }
    throw lesefehler(windows_grund(fehler));
  }
  return n;
}

void schreiben(int fd, std::string_view text) {
  const HANDLE h = handle(fd);
  if (!gueltig(h)) throw schreibfehler(grund(EBADF));
  if (ist_konsole(h)) return konsole_schreiben(h, text);
  while (!text.empty()) {
    DWORD n = 0;
    const DWORD stueck = static_cast<DWORD>(
        std::min<std::size_t>(text.size(), std::size_t{1} << 30));
    if (!WriteFile(h, text.data(), stueck, &n, nullptr)) {
      const DWORD fehler = GetLastError();
      // Quietly, with the status a shell shows for SIGPIPE on Linux.
      if (leser_gegangen(fehler)) std::exit(status_leser_gegangen);
      throw schreibfehler(windows_grund(fehler));
    }
    text.remove_prefix(n);
  }
}

bool ortszeit(std::time_t zeit, std::tm& tm) {
  return localtime_s(&tm, &zeit) == 0;
}

bool weltzeit(std::time_t zeit, std::tm& tm) {
  return gmtime_s(&tm, &zeit) == 0;
}

bool hat_zeilen(int fd) {
  const HANDLE h = handle(fd);
  if (!gueltig(h)) return true;
  const DWORD art = GetFileType(h);
  return art != FILE_TYPE_CHAR;
}

bool zeigt_hervorhebung(int fd) {
  const HANDLE h = handle(fd);
  DWORD modus = 0;
  if (!gueltig(h) || !GetConsoleMode(h, &modus) || term_ist_dumm()) {
    return false;
  }
  if (modus & ENABLE_VIRTUAL_TERMINAL_PROCESSING) return true;
  if (!SetConsoleMode(h, modus | ENABLE_VIRTUAL_TERMINAL_PROCESSING)) {
    return false;  // a console from before Windows 10
  }
  if (!vt_konsole) {
    vt_konsole = h;
    vt_vorher = modus;
    std::atexit(vt_zuruecksetzen);
  }
  return true;
}

#else

void prozess_einrichten() {
#ifdef __GLIBC__
  // Each block of input allocates and frees the same few hundred
  // kilobytes; kept by the allocator instead of handed back to the system
  // and faulted in again, they cost a third of the time less.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

std::size_t einmal_lesen(int fd, std::span<char> puffer) {
  for (;;) {
    const ssize_t n = ::read(fd, puffer.data(), puffer.size());
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) throw lesefehler(grund(errno));
  }
}

void schreiben(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      // The reader has gone while SIGPIPE is ignored: the same quiet end.
      if (errno == EPIPE) std::exit(status_leser_gegangen);
      throw schreibfehler(grund(errno));
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

bool ortszeit(std::time_t zeit, std::tm& tm) {
  return localtime_r(&zeit, &tm) != nullptr;
}

bool weltzeit(std::time_t zeit, std::tm& tm) {
  return gmtime_r(&zeit, &tm) != nullptr;
}

bool hat_zeilen(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return true;
  return S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode) ||
         S_ISDIR(st.st_mode);
}

bool zeigt_hervorhebung(int fd) {
  const char* term = std::getenv("TERM");
  return isatty(fd) && term && *term && !term_ist_dumm();
}

#endif

}  // namespace jebeem
