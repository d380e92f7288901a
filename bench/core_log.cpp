// The price of a log line: the file is opened and closed for every message by default so
// a crash loses nothing; kept open it is one buffered write.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/config.h"
#include "core/log.h"

namespace {
void logInScratch() {
  std::snprintf(Config.prefPath, sizeof Config.prefPath, "/tmp/gh_bench_log_%d_", static_cast<int>(getpid()));
  Log.internal_restart();
}

void BM_LogLine(benchmark::State& state) {
  logInScratch();
  Log.alwaysCloseFile = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Log.i("[bench] turn %d, year %d, quarter %d\n", 12, 1908, 3);
    if (EngineLogInternal.errors.size() > 100000) EngineLogInternal.errors.clear();
  }
  Log.flush();
  std::remove(Log.filePath());
}
BENCHMARK(BM_LogLine)->Arg(1)->Arg(0);
}  // namespace
