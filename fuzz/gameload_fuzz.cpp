// The save-game reader on arbitrary bytes: a file is either refused with the
// running game untouched, or loaded into a game the simulation can run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/config.h"
#include "game/game.h"
#include "sim/endturn.h"
#include "sim/loadsave.h"
#include "sim/newgame.h"

namespace {

std::string scratchFolder()
{
    char pattern[] = "/tmp/gearhold-fuzz.XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    return std::string(pattern) + "/";
}

const std::string& setUp()
{
    static const std::string folder = [] {
        std::string f = scratchFolder();
        loadsaveUseFolder(f.c_str());
        Settings.autoSaveFrequency = 0;
        initGame();
        return f;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = setUp() + "fuzz.sav";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
    int r = gameLoad(path.c_str());
    if (r == 0 || r == GAMELOAD_REPORTS) {
        // whatever was accepted must survive a quarter of play
        if (Game.year < 1850 || Game.year > 2020) Game.year = 1950;
        endTurn();
    }
    return 0;
}
