// Saving and loading a game of 2020 (a long game: many models, components and reports).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/config.h"
#include "core/random.h"
#include "game/game.h"
#include "sim/endturn.h"
#include "sim/loadsave.h"
#include "sim/newgame.h"

namespace {

// Times gameSave and gameLoad on one played-out game. lateGame plays it from 1905 and saves it on
// the first call, then just returns the path, so whichever benchmark runs first pays for the play,
// outside its timed loop.
const std::string& lateGame()
{
    static const std::string path = [] {
        // mkdtemp overwrites the X characters in place, so this must be a writable array.
        char pattern[] = "/tmp/gearhold-bench.XXXXXX";
        if (!mkdtemp(pattern)) std::abort();
        std::string folder = std::string(pattern) + "/";
        std::filesystem::current_path(GH_SOURCE_DIR);
        loadsaveUseFolder(folder.c_str());
        initGame();
        Game.startYear = 1905;
        Settings.setupEnableBankruptcy = 0;
        Settings.autoSaveFrequency = 0;
        setRandomSeed(2020);
        newGame();
        while (Game.year < 2020) endTurn();
        std::string p = folder + "late.sav";
        gameSave(p.c_str());
        return p;
    }();
    return path;
}

void BM_SaveGame2020(benchmark::State& state)
{
    // A second file, so the one BM_LoadGame2020 reads stays as lateGame wrote it.
    const std::string target = lateGame() + ".again";
    for (auto _ : state) benchmark::DoNotOptimize(gameSave(target.c_str()));
    // Measured after the loop, because gameSave creates the file there.
    state.counters["bytes"] = (double)std::filesystem::file_size(target);
    state.counters["models"] = (double)Model.size();
    state.counters["components"] = (double)Component.size();
}
BENCHMARK(BM_SaveGame2020)->Unit(benchmark::kMillisecond);

void BM_LoadGame2020(benchmark::State& state)
{
    const std::string& path = lateGame();
    for (auto _ : state) benchmark::DoNotOptimize(gameLoad(path.c_str()));
    state.counters["bytes"] = (double)std::filesystem::file_size(path);
}
BENCHMARK(BM_LoadGame2020)->Unit(benchmark::kMillisecond);

}  // namespace
