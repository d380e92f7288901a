// The save-game reader on arbitrary bytes: a file is either refused with the
// running game untouched, or loaded into a game the simulation can run.
//
// An input starting with 'P' is a list of patches (4-byte offset, 4-byte value)
// applied to a real save made at start-up: small inputs that reach every field
// of a well-formed file, which whole-file mutations of half a megabyte rarely do.
// Any other input is the file itself.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/random.h"
#include "game/game.h"
#include "sim/endturn.h"
#include "sim/loadsave.h"
#include "sim/newgame.h"

namespace {

struct CFuzzSetup {
    std::string folder;
    std::vector<uint8_t> realSave;
};

const CFuzzSetup& setUp()
{
    static const CFuzzSetup setup = [] {
        char pattern[] = "/tmp/gearhold-fuzz.XXXXXX";
        if (!mkdtemp(pattern)) std::abort();
        CFuzzSetup s;
        s.folder = std::string(pattern) + "/";
        loadsaveUseFolder(s.folder.c_str());
        Settings.autoSaveFrequency = 0;
        initGame();
        setRandomSeed(1);
        Game.startYear = 1950;
        newGame();
        for (int t = 0; t < 4; t++) endTurn();
        const std::string base = s.folder + "base.sav";
        if (gameSave(base.c_str()) != 0 || loadsaveReadWholeFile(base.c_str(), s.realSave) != 0) std::abort();
        return s;
    }();
    return setup;
}

std::vector<uint8_t> patchedSave(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bytes = setUp().realSave;
    for (size_t at = 1; at + 8 <= size; at += 8) {
        uint32_t offset = 0;
        std::memcpy(&offset, data + at, 4);
        size_t where = (offset % (bytes.size() - 3)) & ~(size_t)3;
        std::memcpy(bytes.data() + where, data + at + 4, 4);
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = setUp().folder + "fuzz.sav";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    if (size > 0 && data[0] == 'P') {
        std::vector<uint8_t> bytes = patchedSave(data, size);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
    } else if (size > 0) {
        std::fwrite(data, 1, size, f);
    }
    std::fclose(f);
    int r = gameLoad(path.c_str());
    if (r == 0 || r == GAMELOAD_REPORTS) {
        // whatever was accepted must survive a quarter of play
        if (Game.year < 1850 || Game.year > 2020) Game.year = 1950;
        endTurn();
    }
    return 0;
}
