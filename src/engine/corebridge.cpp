/*
 * Reads and writes INI files when the build macro below is defined; otherwise it adds nothing but
 * the includes. Each read scans the file afresh and each save rewrites it whole, so no state is
 * kept between calls except the ring of result buffers. The int and float functions go through the
 * string ones.
 */
#include "engine/corebridge.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#ifdef GH_ENGINE_STANDIN_INI
static std::string internal_trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The casts matter: tolower is undefined for the negative values a plain char can hold.
static bool internal_sameNoCase(const std::string& a, const char* b) {
  if (a.size() != strlen(b)) return false;
  for (size_t i = 0; i < a.size(); i++)
    if (tolower((unsigned char)a[i]) != tolower((unsigned char)b[i])) return false;
  return true;
}

// Returns a pointer into a ring of 50 static buffers, so a result is overwritten by the 50th call
// after it; copy it to keep it longer. Values are cut at 999 characters. A missing file or key
// gives the default, and a null default gives an empty string.
const char* iniGetString(const char* filename, const char* section, const char* name,
                         const char* defaultvalue) {
  static char buffers[50][1000];
  static int next = 0;
  char* out = buffers[next];
  next = (next + 1) % 50;
  std::string value = defaultvalue ? defaultvalue : "";
  std::ifstream in(filename);
  std::string line, current;
  while (std::getline(in, line)) {
    line = internal_trim(line);
    if (line.size() > 1 && line.front() == '[' && line.back() == ']') {
      current = line.substr(1, line.size() - 2);
      continue;
    }
    size_t eq = line.find('=');
    if (eq == std::string::npos || !internal_sameNoCase(current, section)) continue;
    if (!internal_sameNoCase(internal_trim(line.substr(0, eq)), name)) continue;
    // The line is split at its first '=', so "a=b=c" gives "b=c". Quotes come off after trimming,
    // which keeps spaces inside them. The first match wins.
    value = internal_trim(line.substr(eq + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    break;
  }
  snprintf(out, 1000, "%s", value.c_str());
  return out;
}

// Text that does not start with a number gives 0, as atoi does.
int iniGetInt(const char* filename, const char* section, const char* name, const char* defaultvalue) {
  return atoi(iniGetString(filename, section, name, defaultvalue));
}

float iniGetFloat(const char* filename, const char* section, const char* name, const char* defaultvalue) {
  return (float)atof(iniGetString(filename, section, name, defaultvalue));
}

// Replaces the key in place, or adds it at the end of its section (or a new
// section at the end of the file); every other line stays as it was.
int iniSaveString(const char* filename, const char* section, const char* name, const char* value) {
  std::vector<std::string> lines;
  {
    std::ifstream in(filename);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
  }
  std::string entry = std::string(name) + "=" + value;
  std::string current;
  // -1 means no line of the section was seen, -2 that the key was replaced, and any other value is
  // the index to insert at. With "[a]", "x=1", "[b]", saving y in a gives 2, just before "[b]".
  int sectionEnd = -1;
  for (size_t i = 0; i < lines.size(); i++) {
    std::string t = internal_trim(lines[i]);
    if (t.size() > 1 && t.front() == '[' && t.back() == ']') {
      current = t.substr(1, t.size() - 2);
      continue;
    }
    if (!internal_sameNoCase(current, section)) continue;
    sectionEnd = (int)i + 1;
    size_t eq = t.find('=');
    if (eq != std::string::npos && internal_sameNoCase(internal_trim(t.substr(0, eq)), name)) {
      lines[i] = entry;
      sectionEnd = -2;
      break;
    }
  }
  // The first pass skips header lines, so a section with nothing under it is still -1 here; this
  // pass finds its header and avoids adding a second one.
  if (sectionEnd == -1) {
    for (size_t i = 0; i < lines.size(); i++) {
      std::string t = internal_trim(lines[i]);
      if (t.size() > 1 && t.front() == '[' && internal_sameNoCase(t.substr(1, t.size() - 2), section))
        sectionEnd = (int)i + 1;
    }
  }
  if (sectionEnd == -1) {
    lines.push_back(std::string("[") + section + "]");
    lines.push_back(entry);
  } else if (sectionEnd >= 0) {
    lines.insert(lines.begin() + sectionEnd, entry);
  }
  std::ofstream out(filename, std::ios::binary | std::ios::trunc);
  if (!out) return 0;
  for (const std::string& line : lines) out << line << "\n";
  return out.good() ? 1 : 0;
}

int iniSaveInt(const char* filename, const char* section, const char* name, int value) {
  char text[32];
  snprintf(text, sizeof text, "%d", value);
  return iniSaveString(filename, section, name, text);
}

int iniSaveFloat(const char* filename, const char* section, const char* name, float value) {
  char text[64];
  snprintf(text, sizeof text, "%f", value);
  return iniSaveString(filename, section, name, text);
}
#endif
