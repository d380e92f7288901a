/*
 * Formats printf-style warnings and errors onto standard error behind a severity prefix; no
 * newline is added, so the format must carry its own.
 */
#include "game/gamelog.h"

#include <cstdarg>
#include <cstdio>

void gameLogWarning(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::fputs("[warning] ", stderr);
  std::vfprintf(stderr, format, args);
  va_end(args);
}

void gameLogError(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::fputs("[error] ", stderr);
  std::vfprintf(stderr, format, args);
  va_end(args);
}
