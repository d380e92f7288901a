// Sales of one late-game quarter: 2015, ten companies, several hundred models
// on sale in all six regions, every body type of the era in demand.

#include <benchmark/benchmark.h>

#include "core/config.h"
#include "game/game.h"
#include "game/inflation.h"
#include "sim/market.h"

namespace {

// Times endturnSellCars on a world filled in by hand instead of played. buildLateGameWorld sets
// the demand, regions, companies and models from small modular formulas, so every run starts from
// the same values without a random generator. The world is built once, and all iterations then
// sell from it.
constexpr int kCompanies = 10;
constexpr int kModelsPerCompany = 40;

void buildLateGameWorld() {
  Game.clearPartial();
  Game.year = 2015;
  Game.worldDemand = 8;
  Game.desiredMinimumTopSpeed = 150;
  Game.desiredMinimumFuelDistance = 4;
  for (int k = 0; k < MODELTYPE_NUM; k++) {
    ModelKind[k].clear();
    ModelKind[k].status = k == 0 ? 0 : 1;
    ModelKind[k].year_from = 1900 + 5 * k;
    ModelKind[k].relativeCost = 0.6f + 0.1f * (k % 8);
  }
  for (int r = 1; r < REGION_NUM; r++) {
    Region[r].clear();
    Region[r].tariff = 10 + 5 * r;
    Region[r].demand = 0.5f + 0.25f * r;
    // The remainder keeps demand between 40 and 99; k = 1, w = 1, r = 1 gives 40 + 23 = 63.
    for (int k = 0; k < MODELTYPE_NUM; k++)
      for (int w = 0; w < 3; w++) RegionCache[r].demandTable[k][w] = 40 + (k * 7 + w * 13 + r * 3) % 60;
  }
  for (int o = 1; o <= kCompanies; o++) {
    Owner[o].clear();
    Owner[o].status = 1;
    Owner[o].homeregion = 1 + o % 6;
    for (int r = 1; r < REGION_NUM; r++) {
      // Can be 0: company 10 in region 2 gives 12 % 12, so some companies have no sales office in
      // a region.
      Owner[o].region[r].saleOffice = (o + r) % 12;
      Owner[o].brandRegionValue[r] = (float)((o * 11 + r * 7) % 80);
    }
    for (int w = 0; w < 3; w++) Owner[o].brandSegmentValue[w] = (float)((o * 13 + w * 29) % 90);
  }
  // Entry 0 is a placeholder with status -1, so real models start at index 1.
  Model.clear();
  CModel placeholder;
  placeholder.clear();
  placeholder.status = -1;
  Model.push_back(placeholder);
  for (int o = 1; o <= kCompanies; o++) {
    for (int i = 0; i < kModelsPerCompany; i++) {
      CModel m;
      m.clear();
      m.status = 1;
      m.owner = o;
      m.year = 2000 + (o * 3 + i) % 16;
      // Yields 1 to MODELTYPE_NUM - 1 and so skips type 0, whose status was set to 0 above.
      m.carType = 1 + (o + i) % (MODELTYPE_NUM - 1);
      m.storage = 1000000000;  // the player's stock must last every iteration
      // Gives 160 to 240, above the desired minimum of 150 for every model.
      m.rating[RATINGSPEC_TOPSPEED] = 160 + (i % 5) * 20;
      m.rating[RATINGSPEC_FUELDISTANCE] = 6;
      m.rating[RATING_COMFORT] = 40 + (i * 7) % 60;
      m.rating[RATING_RELIABILITY] = 30 + (o * 5 + i) % 70;
      // around the accepted prices of the middle segment, some far above
      m.basePrice = (int)(getInflation(0) * (300 + ((o * 37 + i * 53) % 40) * 20));
      for (int r = 1; r < REGION_NUM; r++) {
        m.region[r].available = 1;
        m.region[r].brand = (o * 5 + i + r) % 60;
      }
      Model.push_back(m);
    }
  }
  // Runs last, once all owners and models are in place.
  endturnUpdateModelRegion();
}

void BM_endturnSellCars(benchmark::State& state) {
  buildLateGameWorld();
  for (auto _ : state) {
    endturnSellCars();
    benchmark::DoNotOptimize(Model.data());
  }
  // Leaves out the placeholder: 401 entries are reported as 400 models.
  state.counters["models"] = (double)(Model.size() - 1);
}
BENCHMARK(BM_endturnSellCars)->Unit(benchmark::kMicrosecond);

}  // namespace
