/*
 * Gives the core tests their scratch folders, binary file access and a view of the newest entry in
 * the log's error list.
 */
#include "core_test_util.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>


std::string coreScratchDir() {
  const char* base = std::getenv("GH_TEST_SCRATCH");
  std::string pattern = std::string(base && base[0] ? base : "/tmp") + "/core.XXXXXX";
  // mkdtemp replaces the XXXXXX in place, so the pattern stays unchanged for the failure message.
  std::string buffer = pattern;
  if (!mkdtemp(buffer.data())) ADD_FAILURE() << "mkdtemp failed for " << pattern;
  return buffer + "/";
}

void coreWriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string coreReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string coreLastLogText() {
  return EngineLogInternal.errors.empty() ? "" : EngineLogInternal.errors.back().text;
}

int coreLastLogSeverity() {
  // An empty list gives -1 here, where coreLastLogText gives an empty text.
  return EngineLogInternal.errors.empty() ? -1 : EngineLogInternal.errors.back().severity;
}

