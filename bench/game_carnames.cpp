// Naming a new model when the game already has many: every draw is checked against all
// model names. Run from the repository root (the name lists are read from data/).

#include <benchmark/benchmark.h>

#include <string>

#include "core/random.h"
#include "game/carnames.h"
#include "game/game.h"

namespace {

void BM_RandomCarName(benchmark::State& state) {
  const int models = static_cast<int>(state.range(0));
  setRandomSeed(3);
  NameGenerator.init();
  Owner[PLAYEROWNERID].carnameGenerator = 2;  // animals
  Model.assign(1, CModel());
  for (int i = 0; i < models; i++) {
    CModel m;
    m.status = 1;
    m.setNameRaw(("Model" + std::to_string(i)).c_str());
    Model.push_back(m);
  }
  for (auto _ : state) benchmark::DoNotOptimize(getRandomCarName(PLAYEROWNERID));
}
BENCHMARK(BM_RandomCarName)->Arg(100)->Arg(2000);

}  // namespace
