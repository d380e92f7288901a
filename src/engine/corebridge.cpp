#include "engine/corebridge.h"

#include <sys/stat.h>

#include <cctype>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#ifdef GH_ENGINE_STANDIN_LOG
CLog Log;

static void internal_standinLog(CLog& log, int severity, const char* format, va_list args) {
  static const char* const tags[] = {"", "[warning] ", "[error] ", "[fatal error] "};
  if (!format) return;
  if (severity > log.status) log.status = severity;
  char text[4096];
  vsnprintf(text, sizeof text, format, args);
  static bool truncated = false;
  std::string path = "logs.txt";
#ifdef GH_ENGINE_STANDIN_CONFIG
  if (!Config.writeLogsToRootFolder) path = std::string(Config.prefPath) + "logs.txt";
#endif
  FILE* f = fopen(path.c_str(), truncated ? "ab" : "wb");
  truncated = true;
  if (f) {
    fputs(tags[severity], f);
    fputs(text, f);
    fclose(f);
  }
  if (getenv("GH_LOG_STDERR")) fprintf(stderr, "%s%s", tags[severity], text);
}

#define GH_STANDIN_LOG_FN(name, sev)              \
  void CLog::name(const char* format, ...) {      \
    va_list args;                                 \
    va_start(args, format);                       \
    internal_standinLog(*this, sev, format, args); \
    va_end(args);                                 \
  }
GH_STANDIN_LOG_FN(i, 0)
GH_STANDIN_LOG_FN(w, 1)
GH_STANDIN_LOG_FN(e, 2)
GH_STANDIN_LOG_FN(fe, 3)
#endif

#ifdef GH_ENGINE_STANDIN_CONFIG
CConfig Config;
CSettings Settings;
#endif

#ifdef GH_ENGINE_STANDIN_INI
static std::string internal_trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

static bool internal_sameNoCase(const std::string& a, const char* b) {
  if (a.size() != strlen(b)) return false;
  for (size_t i = 0; i < a.size(); i++)
    if (tolower((unsigned char)a[i]) != tolower((unsigned char)b[i])) return false;
  return true;
}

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
    value = internal_trim(line.substr(eq + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    break;
  }
  snprintf(out, 1000, "%s", value.c_str());
  return out;
}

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

#ifdef GH_ENGINE_STANDIN_FILE
int fExists(const char* path) {
  struct stat st;
  return stat(path, &st) == 0 ? 1 : 0;
}

int fCopyFile(const char* src, const char* dst) {
  std::ifstream in(src, std::ios::binary);
  if (!in) {
    Log.e("fCopyFile(%s,%s) failed (file open error).\n", src, dst);
    return 0;
  }
  std::ofstream out(dst, std::ios::binary);
  if (!out) {
    Log.e("fCopyFile(%s,%s) failed (write).\n", src, dst);
    return 0;
  }
  out << in.rdbuf();
  return out.good() ? 1 : 0;
}

int fMakeDir(const char* path) {
  if (mkdir(path, 0755) != 0) Log.e("fMakeDir(%s) failed.\n", path);
  return 1;
}
#endif

#ifdef GH_ENGINE_STANDIN_TIMER
static int internal_ticks() {
  using namespace std::chrono;
  static const steady_clock::time_point start = steady_clock::now();
  return (int)duration_cast<milliseconds>(steady_clock::now() - start).count();
}
static int timer_tracking_start = 0;
int timerBeginTracking(int) { return timer_tracking_start = internal_ticks(); }
int timerEndTracking(int) { return internal_ticks() - timer_tracking_start; }
void engineUpdateTimer_DeltaTime() {}
void engineCalculateFPS_standin() {}
#endif

#ifdef GH_ENGINE_STANDIN_RANDOM
void randomInit() { srand((unsigned)time(nullptr)); }
int random(int low, int high) {
  if (high < low) return low;
  return low + (rand() & 0x7fff) % (high - low + 1);
}
#endif
