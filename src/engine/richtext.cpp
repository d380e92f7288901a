/*
 * Prints tagged text by alternating two steps: the plain run before a tag is printed, then the tag
 * changes the colour or draws an image at the cursor. Colour and cursor belong to the font engine,
 * so a colour set by a tag stays in force after the call.
 */
#include "engine/richtext.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <regex>
#include <string>

#include "engine/ttfont.h"

namespace {

const std::regex& internal_tagPattern() {
  // Static, so the pattern is compiled once, at first use.
  static const std::regex pattern(R"(\[(\w+)=([\w/.,]+)\])", std::regex::ECMAScript | std::regex::optimize);
  return pattern;
}

void internal_applyTag(const std::string& name, const std::string& value) {
  if (name == "color") {
    if (std::isdigit((unsigned char)value[0])) {
      // three numbers or nothing: a short value like "255,0" leaves the colour alone
      int r = 0, g = 0, b = 0;
      if (std::sscanf(value.c_str(), "%d,%d,%d", &r, &g, &b) == 3) tSetColor(r, g, b);
    } else {
      tSetColor(value.c_str());
    }
  } else if (name == "img") {
    tDrawImage(value.c_str(), 0);
  }
}

}  // namespace

void tPrintRich(const char* format, ...) {
  if (!format) return;
  static char buffer[65536];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);

  const char* rest = buffer;
  const char* end = buffer + std::strlen(buffer);
  std::cmatch tag;
  while (std::regex_search(rest, end, tag, internal_tagPattern())) {
    // Copied because tPrintRaw needs a terminated string and the run ends in mid-buffer.
    std::string plain(rest, size_t(tag.position(0)));
    tPrintRaw(plain.c_str());
    internal_applyTag(tag.str(1), tag.str(2));
    // Continues just behind the closing bracket.
    rest = tag[0].second;
  }
  tPrintRaw(rest);
}

int tStrlenRich(const char* text) {
  if (!text) return 0;
  std::string plain = std::regex_replace(text, internal_tagPattern(), "");
  return tStrlen(plain.c_str());
}
