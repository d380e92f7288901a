// The INI reader and writer on arbitrary files. The first line of the input names the
// section and key to look up and a value to write ("section key value"); the rest is the
// file. Every value read must fit its buffer, and a value written must read back the same.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/ini.h"
#include "core/log.h"

namespace {
bool plainName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!(c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
      return false;
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EngineLogInternal.errors.clear();  // the run's message list would grow with every input
  std::string input(reinterpret_cast<const char*>(data), size);
  size_t lineEnd = input.find('\n');
  std::string query = input.substr(0, lineEnd);
  std::string content = lineEnd == std::string::npos ? "" : input.substr(lineEnd + 1);
  size_t space = query.find(' ');
  std::string section = query.substr(0, space);
  std::string key = space == std::string::npos ? "" : query.substr(space + 1);
  size_t valueAt = key.find(' ');
  std::string value = valueAt == std::string::npos ? "fuzz value" : key.substr(valueAt + 1);
  if (valueAt != std::string::npos) key.resize(valueAt);
  value = value.c_str();                             // what a C caller can pass
  value = value.substr(0, value.find_first_of("\r\n"));  // the writer stops at a line break

  static const std::string path = "/tmp/gh_ini_fuzz_" + std::to_string(getpid()) + ".ini";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(content.data(), 1, content.size(), f);
  std::fclose(f);

  const char* read = iniGetString(path.c_str(), section.c_str(), key.c_str(), "");
  if (std::strlen(read) > static_cast<size_t>(INI_VALUE_MAX)) __builtin_trap();
  iniGetInt(path.c_str(), section.c_str(), key.c_str(), "");
  if (plainName(section) && plainName(key) && value.size() < 900) {
    if (iniSaveString(path.c_str(), section.c_str(), key.c_str(), value.c_str()) != 1) __builtin_trap();
    if (value != iniGetString(path.c_str(), section.c_str(), key.c_str(), "")) __builtin_trap();
  }
  std::remove(path.c_str());
  return 0;
}
