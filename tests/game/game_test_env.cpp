// Every message of the game tests goes to a scratch folder, never into the repository.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/config.h"
#include "core/log.h"

namespace {

class GameLogEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    const char* base = std::getenv("GH_TEST_SCRATCH");
    std::string folder = std::string(base && base[0] ? base : "/tmp") + "/game.XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) {
      ADD_FAILURE() << "mkdtemp failed for " << folder;
      return;
    }
    std::snprintf(Config.prefPath, sizeof Config.prefPath, "%s/", folder.c_str());
    Config.writeLogsToRootFolder = 0;
    Log.internal_restart();
  }
};

const auto* gameLogEnvironment = ::testing::AddGlobalTestEnvironment(new GameLogEnvironment);

} // namespace
