// The price level is asked for in nearly every money rule of a turn, and the tables are
// rebuilt for every new game: both should stay far below anything a turn notices.

#include <benchmark/benchmark.h>

#include "game/game.h"
#include "game/inflation.h"

static void BM_getInflation(benchmark::State& state) {
  inflationSetMode(INFLATIONMODE_NORMAL);
  int year = 1850;
  for (auto _ : state) {
    benchmark::DoNotOptimize(getInflation(year));
    year = year < 2110 ? year + 1 : 1850;
  }
}
BENCHMARK(BM_getInflation);

static void BM_inflationBuildTables(benchmark::State& state) {
  Game.inflationMode = INFLATIONMODE_NORMAL;
  for (auto _ : state) {
    inflationBuildTables();
    benchmark::DoNotOptimize(Game.inflationtablecompound[170]);
  }
}
BENCHMARK(BM_inflationBuildTables);

static void BM_updatePrice(benchmark::State& state) {
  CModel model;
  model.owner = 2;
  model.basePrice = 12345;
  for (auto _ : state) {
    model.updatePrice();
    benchmark::DoNotOptimize(model.region[3].price);
  }
}
BENCHMARK(BM_updatePrice);
