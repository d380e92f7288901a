#pragma once
// A small world for the design and market tests: the player (owner 1) and
// one computer company (owner 2), one region in use and only body type 1.

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/log.h"
#include "core/config.h"
#include "game/game.h"

namespace simtest {

// The run's log goes to a private scratch folder, never into the source tree.
// Must run before the first message, which fixes the log's path.
inline void logToScratch() {
  static const std::string dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "gh-simtest-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    return made ? std::string(made) + "/" : std::string();
  }();
  if (dir.empty()) return;
  std::snprintf(Config.prefPath, sizeof Config.prefPath, "%s", dir.c_str());
  Config.writeLogsToRootFolder = 0;
}

inline void resetWorld() {
  logToScratch();
  Game.clearPartial();
  Game.year = 1885;  // price level 1.0, so money figures stay base amounts
  Game.difficulty = 4;
  Game.worldDemand = 1;
  Game.desiredMinimumTopSpeed = 0;
  Game.desiredMinimumFuelDistance = 0;
  Settings.manufacturingMaterialsCostMultiplier = 2.5f;
  Settings.AICarPriceMultiplierPerDifficultyLevel = 0.025f;
  Settings.marketingCostMultiplier = 1.0f;
  Settings.ecologyStartYear = 1970;
  Settings.ecologyConcernStartYear = 1990;
  Settings.fuelConcernStartYear = 1973;
  Settings.fuelConcernEndYear = 1980;
  for (int i = 0; i < OWNER_HARD_NUM; i++) {
    Owner[i].clear();
    Owner[i].homeregion = 1;
    Owner[i].AIpriceToCost = 180;
    for (float& e : OwnerCache[i].techEffect) e = 0;
  }
  Owner[1].status = 1;
  Owner[1].setName("Acme");
  Owner[2].status = 1;
  Owner[2].setName("Rival");
  for (int r = 0; r < REGION_NUM; r++) {
    Region[r].clear();
    Region[r].tariff = 20;
    for (auto& row : RegionCache[r].demandTable)
      for (int& d : row) d = 0;
  }
  for (int k = 0; k < MODELTYPE_NUM; k++) ModelKind[k].clear();
  ModelKind[1].status = 1;
  Component.clear();
  Model.clear();
  CComponent c;
  c.clear();
  c.status = -1;
  Component.push_back(c);
  CModel m;
  m.clear();
  m.status = -1;
  Model.push_back(m);
}

// Base of the design and market tests: a fresh small world per test, and the
// settings it changes put back afterwards for the tests that follow.
class World : public ::testing::Test {
 protected:
  void SetUp() override {
    savedSettings = Settings;
    resetWorld();
  }
  void TearDown() override { Settings = savedSettings; }

 private:
  CSettings savedSettings;
};

}  // namespace simtest
