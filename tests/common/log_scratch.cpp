// Linked into every test program: before the first test the run's log is pointed at a
// scratch folder, so tests never write logs.txt into the repository.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/config.h"
#include "core/log.h"

namespace {
class LogScratchEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    const char* base = std::getenv("GH_TEST_SCRATCH");
    std::string folder = std::string(base && base[0] ? base : "/tmp") + "/log.XXXXXX";
    if (!mkdtemp(folder.data())) {
      ADD_FAILURE() << "cannot create a scratch folder for the log: " << folder;
      return;
    }
    std::snprintf(Config.prefPath, sizeof Config.prefPath, "%s/", folder.c_str());
    Config.writeLogsToRootFolder = 0;
    Log.internal_restart();
  }
};
const auto* logScratchEnvironment = ::testing::AddGlobalTestEnvironment(new LogScratchEnvironment);
}  // namespace
