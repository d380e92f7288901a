// What start-up and the options screens pay per INI access: every read and write goes to
// the file, so one key costs one parse of the whole file.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/file.h"
#include "core/ini.h"

namespace {
const char* DEFAULT_CONFIG = GH_SOURCE_DIR "/data/defaultconfig.ini";

void BM_IniReadOneKey(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(iniGetInt(DEFAULT_CONFIG, "gameplay", "difficulty", "4"));
}
BENCHMARK(BM_IniReadOneKey);

void BM_IniSaveOneKey(benchmark::State& state) {
  std::string path = "/tmp/gh_bench_ini_" + std::to_string(getpid()) + ".ini";
  fCopyFile(DEFAULT_CONFIG, path.c_str());
  int value = 0;
  for (auto _ : state) iniSaveInt(path.c_str(), "audio", "musicvolume", value++ % 101);
  std::remove(path.c_str());
}
BENCHMARK(BM_IniSaveOneKey);
}  // namespace
