#pragma once
// A small world for the design and market tests: the player (owner 1) and
// one computer company (owner 2), one region in use and only body type 1.

#include <string>

#include "core/log.h"
#include "core/config.h"
#include "game/game.h"

namespace simtest {

// Where the run's message list stands now; loggedSince looks only at what
// came after.
inline size_t logMark() { return EngineLogInternal.errors.size(); }

inline bool loggedSince(size_t mark, int severity, const char* fragment) {
  for (size_t i = mark; i < EngineLogInternal.errors.size(); i++) {
    const CEngineLogInternalLogsList& e = EngineLogInternal.errors[i];
    if (e.severity == severity && e.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

inline void resetWorld() {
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

}  // namespace simtest
