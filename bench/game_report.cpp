// Saving and loading the reports block of a long game (a century holds a few thousand
// reports). Writes to the system's temporary folder.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/file.h"
#include "game/game.h"
#include "game/report.h"

namespace {

// Times writing a filled report store to a file and reading it back. Both benchmarks fill the
// store through fillStore and use one scratch file, named by process id so that parallel runs do
// not collide, and remove it when done.
std::string scratch() { return "/tmp/gh_bench_report_" + std::to_string(::getpid()) + ".bin"; }

// Clears first, so reports from an earlier benchmark do not add up. Five reports share a turn: a
// count of 2000 gives turns 0 to 399.
void fillStore(int count) {
  reportsClearAll();
  for (int i = 0; i < count; i++) {
    Game.turn = i / 5;
    addReport(REPORT_COMPETITION, "A new car manufacturing company '%s' was registered in %s.",
              'R', "GearMotors", 'T', "North America");
  }
}

void BM_ReportSave(benchmark::State& state) {
  fillStore(static_cast<int>(state.range(0)));
  const std::string file = scratch();
  for (auto _ : state) {
    fOpenWrite(file.c_str());
    benchmark::DoNotOptimize(reportSave());
    fClose();
  }
  std::remove(file.c_str());
}
BENCHMARK(BM_ReportSave)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_ReportLoad(benchmark::State& state) {
  fillStore(static_cast<int>(state.range(0)));
  const std::string file = scratch();
  fOpenWrite(file.c_str());
  reportSave();
  fClose();
  // Opening and closing the file count towards the time.
  for (auto _ : state) {
    fOpenRead(file.c_str());
    benchmark::DoNotOptimize(reportLoad());
    fClose();
  }
  std::remove(file.c_str());
}
BENCHMARK(BM_ReportLoad)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
