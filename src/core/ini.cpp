#include "core/ini.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/log.h"

CIniSystem IniSystem;

namespace {

constexpr int INI_BUFFER_SIZE = INI_VALUE_MAX + 1;
char iniBuffers[INI_BUFFER_COUNT][INI_BUFFER_SIZE];
int iniNextBuffer = 0;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++) {
    unsigned char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x += 'a' - 'A';
    if (y >= 'A' && y <= 'Z') y += 'a' - 'A';
    if (x != y) return false;
  }
  return true;
}

// What one line of an INI file is.
struct IniLine {
  enum Kind { OTHER, SECTION, KEY } kind = OTHER;
  std::string_view name;   // section or key name, trimmed
  std::string_view value;  // key value, trimmed, quotes still on
  size_t valueStart = 0;   // offset of the value text in the line (after "=" and blanks)
};

IniLine parseLine(std::string_view line) {
  IniLine parsed;
  std::string_view body = trim(line);
  if (body.size() >= 2 && body.front() == '[') {
    size_t close = body.find(']');
    if (close != std::string_view::npos) {
      parsed.kind = IniLine::SECTION;
      parsed.name = trim(body.substr(1, close - 1));
      return parsed;
    }
  }
  size_t equals = line.find('=');
  if (equals == std::string_view::npos) return parsed;
  parsed.kind = IniLine::KEY;
  parsed.name = trim(line.substr(0, equals));
  parsed.valueStart = equals + 1;
  while (parsed.valueStart < line.size() && (line[parsed.valueStart] == ' ' || line[parsed.valueStart] == '\t'))
    parsed.valueStart++;
  parsed.value = trim(line.substr(equals + 1));
  return parsed;
}

std::string_view unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// The file split into lines; each line keeps its "\r" when the file has Windows line ends.
struct IniFile {
  std::string text;
  std::vector<std::string_view> lines;
  bool exists = false;
  std::vector<IniLine> parsed;  // parseLine of every line
  bool windowsLineEnds = false;
  bool byteOrderMark = false;
};

void loadIniFile(const char* filename, IniFile& file) {
  std::ifstream in(filename, std::ios::binary);
  if (!in) return;
  std::ostringstream content;
  content << in.rdbuf();
  file.text = content.str();
  file.exists = true;
  std::string_view rest = file.text;
  // a byte-order mark left by Windows editors is not part of the first section name
  file.byteOrderMark = rest.substr(0, 3) == "\xEF\xBB\xBF";
  if (file.byteOrderMark) rest.remove_prefix(3);
  while (!rest.empty()) {
    size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (file.lines.empty() && !line.empty() && line.back() == '\r') file.windowsLineEnds = true;
    file.lines.push_back(line);
    file.parsed.push_back(parseLine(line));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
}

// Where a key lives in a file: its line, or where a new one would go.
struct IniPlace {
  int sectionLine = -1;  // line of the section header, -1 when the section is missing
  int keyLine = -1;      // line of the key, -1 when missing
  int insertAfter = -1;  // last key or section line of the section
};

IniPlace findKey(const IniFile& file, std::string_view section, std::string_view name) {
  IniPlace place;
  bool inSection = section.empty();  // keys above the first section belong to ""
  for (int i = 0; i < static_cast<int>(file.lines.size()); i++) {
    const IniLine& line = file.parsed[i];
    if (line.kind == IniLine::SECTION) {
      if (place.sectionLine >= 0 && inSection) break;  // the first matching section serves
      inSection = sameName(line.name, section);
      if (inSection) place.sectionLine = place.insertAfter = i;
    } else if (line.kind == IniLine::KEY && inSection) {
      place.insertAfter = i;
      if (sameName(line.name, name)) {
        place.keyLine = i;
        break;
      }
    }
  }
  return place;
}

// The file read last, kept while the file on disk is unchanged: screens and loaders read
// many keys of one file in a row. Any change to the file (by us or by someone editing it)
// changes its identity, so a cached copy is never stale.
struct IniFileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = -1;
  timespec modified = {};
  timespec changed = {};
  bool operator==(const IniFileIdentity& o) const {
    return device == o.device && inode == o.inode && size == o.size &&
           modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
           changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
  }
};

struct IniCache {
  std::string path;
  IniFileIdentity identity;
  IniFile file;  // never moved: its lines point into its own text
};
IniCache iniCache;
const IniFile iniNoFile;

bool identify(const char* filename, IniFileIdentity& identity) {
  struct stat st;
  if (stat(filename, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  identity.device = st.st_dev;
  identity.inode = st.st_ino;
  identity.size = st.st_size;
  identity.modified = st.st_mtim;
  identity.changed = st.st_ctim;
  return true;
}

void forgetCachedFile() {
  iniCache.path.clear();
  iniCache.file = IniFile();
}

const IniFile& cachedIniFile(const char* filename) {
  IniFileIdentity identity;
  if (!identify(filename, identity)) return iniNoFile;
  if (iniCache.path != filename || !(iniCache.identity == identity)) {
    forgetCachedFile();
    loadIniFile(filename, iniCache.file);
    // Keep it only when the file did not change while we read it and was last written
    // well before now: file times are coarse, so a file rewritten twice within one clock
    // tick could keep its identity. Fresh files are simply read again next time.
    IniFileIdentity after;
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    bool settled = now.tv_sec - identity.modified.tv_sec >= 2 && now.tv_sec - identity.changed.tv_sec >= 2;
    if (settled && identify(filename, after) && after == identity) {
      iniCache.path = filename;
      iniCache.identity = identity;
    }
  }
  return iniCache.file;
}

char* nextBuffer() {
  char* buffer = iniBuffers[iniNextBuffer];
  iniNextBuffer = (iniNextBuffer + 1) % INI_BUFFER_COUNT;
  return buffer;
}

void copyCut(char* buffer, std::string_view text) {
  size_t length = text.size() < static_cast<size_t>(INI_VALUE_MAX) ? text.size() : INI_VALUE_MAX;
  std::memcpy(buffer, text.data(), length);
  buffer[length] = 0;
}

const char* orEmpty(const char* text) { return text ? text : ""; }

}  // namespace

const char* iniGetString(const char* filename, const char* section, const char* name,
                         const char* defaultvalue) {
  char* buffer = nextBuffer();
  copyCut(buffer, orEmpty(defaultvalue));
  if (filename && name) {
    const IniFile& file = cachedIniFile(filename);
    IniPlace place = findKey(file, orEmpty(section), name);
    if (place.keyLine >= 0) copyCut(buffer, unquote(file.parsed[place.keyLine].value));
  }
  if (IniSystem.logme)
    Log.i("[ini][read] %s %s %s = %s\n", orEmpty(filename), orEmpty(section), orEmpty(name), buffer);
  return buffer;
}

int iniGetInt(const char* filename, const char* section, const char* name, const char* defaultvalue) {
  return std::atoi(iniGetString(filename, section, name, defaultvalue));
}

float iniGetFloat(const char* filename, const char* section, const char* name,
                  const char* defaultvalue) {
  return static_cast<float>(std::atof(iniGetString(filename, section, name, defaultvalue)));
}

namespace {
// Writes the new content beside the file and renames it over the old one, so a failed
// write (full disk, missing folder) leaves the old file whole.
int replaceFile(const char* filename, const std::string& content) {
  std::string temporary = std::string(filename) + ".tmp";
  std::FILE* out = std::fopen(temporary.c_str(), "wb");
  if (!out) {
    Log.e("[ini][write] cannot create %s\n", temporary.c_str());
    return 0;
  }
  bool written = std::fwrite(content.data(), 1, content.size(), out) == content.size();
  written = std::fclose(out) == 0 && written;
  forgetCachedFile();
  if (!written || std::rename(temporary.c_str(), filename) != 0) {
    Log.e("[ini][write] cannot write %s\n", filename);
    std::remove(temporary.c_str());
    return 0;
  }
  return 1;
}
}  // namespace

int iniSaveString(const char* filename, const char* section, const char* name, const char* value) {
  if (!filename || !section || !name) return 0;
  std::string_view newValue = orEmpty(value);
  // a line break inside a value would start a new line of the file
  newValue = newValue.substr(0, newValue.find_first_of("\r\n"));
  if (IniSystem.logme)
    Log.i("[ini][write] %s %s %s = %.*s\n", filename, section, name, static_cast<int>(newValue.size()),
          newValue.data());

  // The reader drops blanks around a value and one pair of quotes: quote the values that
  // would lose something that way, so every value reads back as written.
  std::string stored(newValue);
  if (!newValue.empty() && (isBlank(newValue.front()) || isBlank(newValue.back()) ||
                            unquote(newValue).size() != newValue.size()))
    stored = "\"" + stored + "\"";
  newValue = stored;

  IniFile file;
  loadIniFile(filename, file);
  IniPlace place = findKey(file, section, name);

  std::vector<std::string> lines(file.lines.begin(), file.lines.end());
  const char* cr = file.windowsLineEnds ? "\r" : "";
  if (place.keyLine >= 0) {
    // keep the key as written and the blanks after "="
    std::string& line = lines[place.keyLine];
    const char* lineCR = !line.empty() && line.back() == '\r' ? "\r" : "";
    line.resize(parseLine(line).valueStart);
    line.append(newValue).append(lineCR);
  } else {
    std::string keyLine;
    keyLine.append(name).append("=").append(newValue).append(cr);
    if (place.sectionLine >= 0) {
      lines.insert(lines.begin() + place.insertAfter + 1, keyLine);
    } else {
      if (!lines.empty() && !trim(lines.back()).empty()) lines.push_back(cr);
      std::string header;
      header.append("[").append(section).append("]").append(cr);
      lines.push_back(header);
      lines.push_back(keyLine);
    }
  }
  std::string content = file.byteOrderMark ? "\xEF\xBB\xBF" : "";
  for (const std::string& line : lines) {
    content += line;
    content += '\n';
  }
  return replaceFile(filename, content);
}

int iniSaveInt(const char* filename, const char* section, const char* name, int value) {
  char text[32];
  std::snprintf(text, sizeof text, "%d", value);
  return iniSaveString(filename, section, name, text);
}

int iniSaveFloat(const char* filename, const char* section, const char* name, float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", value);
  return iniSaveString(filename, section, name, text);
}

void iniFlush() {}
