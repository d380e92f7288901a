// One turn of research late in the game: ten computer companies walk the technology
// table and the player's queue takes the points. Run from the repository root.

#include <benchmark/benchmark.h>

#include "core/config.h"
#include "core/random.h"
#include "game/game.h"
#include "sim/newgame.h"
#include "sim/research.h"
#include "game/report.h"

namespace {

void lateGameWorld() {
  setRandomSeed(5);
  Settings.setup_homeregion = REGION_EUROPE;
  Game.startYear = 1980;
  Owner[PLAYEROWNERID].setName("Bench");
  newGame();
  Game.year = 2015;
  Game.quarter = 2;
  Game.researchBudgetLevel = 5;
}

void BM_ResearchEndTurn2015(benchmark::State& state) {
  lateGameWorld();
  for (auto _ : state) {
    researchTechnologiesEndturn(0);
    reportsClearAll();  // keep the store from growing across iterations
  }
}
BENCHMARK(BM_ResearchEndTurn2015);

void BM_OwnerCacheAllCompanies(benchmark::State& state) {
  lateGameWorld();
  for (auto _ : state) newgameUpdateOwnerCache();
}
BENCHMARK(BM_OwnerCacheAllCompanies);

void BM_NewGame1980(benchmark::State& state) {
  for (auto _ : state) lateGameWorld();
}
BENCHMARK(BM_NewGame1980)->Unit(benchmark::kMillisecond);

}  // namespace
