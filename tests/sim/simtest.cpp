/*
 * Gives the simulation tests one game in a scratch folder and turns its state into bytes they can
 * compare. The first simTestInit makes the folder and prepares the game; later calls return at
 * once. simTestNewGame goes through it, while simTestSaveBytes expects the folder to be there
 * already.
 */
#include "simtest.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/config.h"
#include "core/random.h"
#include "game/game.h"
#include "sim/loadsave.h"
#include "sim/newgame.h"

namespace {
std::string scratch;
}

const std::string& simTestFolder()
{
    return scratch;
}

void simTestInit()
{
    if (!scratch.empty()) return;
    const char* base = std::getenv("GH_TEST_SCRATCH");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/simtest.XXXXXX";
    // mkdtemp fills in the XXXXXX in place, so it needs a writable buffer with its own ending
    // zero.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back(0);
    if (!mkdtemp(buf.data())) std::abort();
    scratch = std::string(buf.data()) + "/";
    std::filesystem::current_path(GH_SOURCE_DIR);
    loadsaveUseFolder(scratch.c_str());
    initGame();
}

void simTestNewGame(int seed, int startYear)
{
    simTestInit();
    Game.startYear = startYear;
    Game.difficulty = 4;
    Settings.setup_homeregion = 1;
    Settings.autoSaveFrequency = 0;
    setRandomSeed(seed);
    newGame();
}

std::vector<uint8_t> simTestReadFile(const std::string& path)
{
    std::vector<uint8_t> bytes;
    loadsaveReadWholeFile(path.c_str(), bytes);
    return bytes;
}

void simTestWriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

std::vector<uint8_t> simTestSaveBytes()
{
    std::string path = simTestFolder() + "snapshot.sav";
    // A failed save gives an empty vector.
    if (gameSave(path.c_str()) != 0) return {};
    return simTestReadFile(path);
}

void simTestMaskHeader(std::vector<uint8_t>& bytes)
{
    if (bytes.size() < sizeof(CSaveFileHeader)) return;
    std::memset(bytes.data() + offsetof(CSaveFileHeader, logstatus), 0, 1);
    // Clears six ints in one run, so the fields from year on must stay adjacent.
    std::memset(bytes.data() + offsetof(CSaveFileHeader, year), 0, 6 * sizeof(int));
}
