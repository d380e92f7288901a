// What the data-driven lookups cost a screen per frame: layout areas and
// colours are searched linearly by name, numbers formatted into rotating buffers.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gui/area.h"
#include "gui/resources.h"

namespace {

// A domain of `n` entries; looks up the last one (the worst case of the search).
void BM_ArDefine4(benchmark::State& state)
{
    int n = (int)state.range(0);
    Area = CArea();
    arSelectDomain("bench");
    int v[4];
    std::vector<std::string> names;
    for (int i = 0; i < n; i++)
        names.push_back("entry-number-" + std::to_string(i));
    // Filled directly: adding through getVariables would log every entry.
    for (const std::string& name : names) {
        CStorageInt::CEntry entry;
        snprintf(entry.name, sizeof entry.name, "%s", name.c_str());
        Area.Storage.Domain[0].Entry.push_back(entry);
    }
    const char* last = names.back().c_str();
    for (auto _ : state) {
        arSelectDomain("bench");
        arDefine4(last, v[0], v[1], v[2], v[3]);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_ArDefine4)->Arg(8)->Arg(32)->Arg(128);

// A cached colour among `n` already read (the file is read once, before timing).
void BM_ColorSelectCached(benchmark::State& state)
{
    int n = (int)state.range(0);
    colorUnloadAll();
    std::vector<std::string> names;
    for (int i = 0; i < n; i++) {
        names.push_back("colour-" + std::to_string(i));
        colorSelect(names.back().c_str());
    }
    const char* last = names.back().c_str();
    for (auto _ : state) {
        colorSelect(last);
        benchmark::DoNotOptimize(colorGetR());
    }
    colorUnloadAll();
}
BENCHMARK(BM_ColorSelectCached)->Arg(8)->Arg(32)->Arg(128);

void BM_NumberFormat(benchmark::State& state)
{
    long long n = -1234567890123LL;
    for (auto _ : state) {
        benchmark::DoNotOptimize(my_number_format(n));
        n += 7777;
    }
}
BENCHMARK(BM_NumberFormat);

} // namespace
