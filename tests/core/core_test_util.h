#pragma once
// Shared by the core tests: a fresh scratch folder per test and a look at the log.

#include <string>

#include "core/log.h"

// A new empty folder below $GH_TEST_SCRATCH (or /tmp); ends with "/".
std::string coreScratchDir();
// Writes `bytes` to a file (binary).
void coreWriteFile(const std::string& path, const std::string& bytes);
// The whole file, or "<missing>" when it cannot be read.
std::string coreReadFile(const std::string& path);
// The text of the last message in the log's list ("" when empty).
std::string coreLastLogText();
int coreLastLogSeverity();
