/*
 * Keeps the list of finished games in memory and in one binary file: a header, a count and then
 * the entries as raw records. highscoreAdd loads the file on its first call, appends the current
 * game, sorts and writes the whole list back. Loading checks a file image completely before it
 * replaces the shared HighScore and HighScoreHeader.
 */
#include "sim/highscore.h"

#include <algorithm>
#include <cstring>

#include "core/config.h"
#include "core/ini.h"
#include "core/log.h"
#include "game/game.h"
#include "sim/loadsave.h"

CHighScoreHeader HighScoreHeader = {1, 0};
std::vector<CHighScore> HighScore;

namespace {

constexpr int HIGHSCORE_FILE_VERSION = 1;
// Eight header bytes plus a four-byte count; the entries follow at byte 12, each 4216 bytes long.
constexpr size_t HIGHSCORE_PREFIX_SIZE = sizeof(CHighScoreHeader) + sizeof(int);

bool highscoreLoadedOnce = false;

// The mode name shown in the list comes from the game-mode table, when there is one.
std::string gameModeName(int mode)
{
    // The section is the mode number as text, so mode 3 is looked up in section 3.
    char section[16];
    std::snprintf(section, sizeof(section), "%d", mode);
    return iniGetString("data/gamemode.ini", section, "name", "");
}

}  // namespace

void CHighScore::clear()
{
    // Works because the struct holds just plain data. Fields that highscoreAdd leaves unset, such
    // as reserved, reach the file as zeros.
    std::memset(this, 0, sizeof(*this));
}

void CHighScore::setName(const char* s)
{
    std::memset(gamemodename, 0, sizeof(gamemodename));
    // a name of 64 characters fills the field without a terminator
    if (s) std::memcpy(gamemodename, s, strnlen(s, sizeof(gamemodename)));
}

std::string CHighScore::modeName() const
{
    return std::string(gamemodename, strnlen(gamemodename, sizeof(gamemodename)));
}

bool highscoreSortByScore(const CHighScore& a, const CHighScore& b)
{
    // Strictly greater, as sorting requires. Equal scores keep their order under the stable sort,
    // so the newer game stands below the older.
    return a.score > b.score;
}

std::string highscorePath()
{
    return std::string(Config.savePath) + "highscore.dat";
}

int highscoreLoadFromMemory(const uint8_t* data, size_t size)
{
    if (size < sizeof(CHighScoreHeader)) {
        Log.w("Load highscore failed (damaged file).\n");
        return -4;
    }
    CHighScoreHeader header;
    std::memcpy(&header, data, sizeof(header));
    if (header.v != HIGHSCORE_FILE_VERSION) {
        Log.w("Load highscore failed (wrong HS file version).\n");
        return -1;
    }
    int count = 0;
    if (size < HIGHSCORE_PREFIX_SIZE) {
        Log.w("Load highscore failed (damaged file).\n");
        return -4;
    }
    std::memcpy(&count, data + sizeof(header), sizeof(count));
    // The count must fit the bytes that follow, so a damaged file can neither
    // make us allocate wildly nor read past its end.
    size_t room = (size - HIGHSCORE_PREFIX_SIZE) / sizeof(CHighScore);
    if (count < 0 || (size_t)count > room) {
        Log.w("Load highscore failed (damaged file).\n");
        return -4;
    }
    // `latest` points into the list; one from a damaged file points at the last entry
    if (header.latest < 0 || header.latest >= count) header.latest = count - 1;
    // Filled apart from the shared list, which is swapped in once nothing can fail any more.
    std::vector<CHighScore> entries((size_t)count);
    if (count > 0) std::memcpy(entries.data(), data + HIGHSCORE_PREFIX_SIZE, (size_t)count * sizeof(CHighScore));
    HighScoreHeader = header;
    HighScore.swap(entries);
    Log.i("Load HighScore.dat\n");
    return 0;
}

int highscoreLoad()
{
    std::string path = highscorePath();
    std::vector<uint8_t> bytes;
    int r = loadsaveReadWholeFile(path.c_str(), bytes);
    // A file that does not exist yet is normal, so it gives no warning.
    if (r == -2) return -2;
    if (r < 0) {
        Log.w("Load highscore failed (damaged file).\n");
        return -4;
    }
    return highscoreLoadFromMemory(bytes.data(), bytes.size());
}

int highscoreSave()
{
    HighScoreHeader.v = HIGHSCORE_FILE_VERSION;
    int count = (int)HighScore.size();
    std::vector<uint8_t> bytes(HIGHSCORE_PREFIX_SIZE + (size_t)count * sizeof(CHighScore));
    std::memcpy(bytes.data(), &HighScoreHeader, sizeof(HighScoreHeader));
    std::memcpy(bytes.data() + sizeof(HighScoreHeader), &count, sizeof(count));
    for (int i = 0; i < count; i++) {
        CHighScore e = HighScore[(size_t)i];
        // padding after `status` goes out as zero
        uint8_t* out = bytes.data() + HIGHSCORE_PREFIX_SIZE + (size_t)i * sizeof(CHighScore);
        std::memcpy(out, &e, sizeof(e));
        // status is one byte at offset 0 and the next field starts at 4, so bytes 1 to 3 are the
        // gap.
        std::memset(out + 1, 0, 3);
    }
    Log.i("Save HighScore.dat\n");
    if (loadsaveWriteWholeFile(highscorePath().c_str(), bytes) < 0) return -1;
    return 0;
}

void highscoreAdd()
{
    if (!highscoreLoadedOnce) {
        // Set before loading, so a failed load is not tried again in this run.
        highscoreLoadedOnce = true;
        highscoreLoad();
    }
    CHighScore e;
    e.clear();
    e.status = 1;
    e.version_major = Game.version_major;
    e.version_minor = Game.version_minor;
    e.gamemode = Game.gameMode;
    e.setName(gameModeName(Game.gameMode).c_str());
    const CLocalTime t = loadsaveLocalTime();
    e.year = t.year;
    e.month = t.month;
    e.day = t.day;
    e.hour = t.hour;
    e.minute = t.minute;
    e.second = t.second;
    e.difficulty = Game.difficulty;
    e.turn = Game.turn;
    // Copied as it stands: endturnBankruptcyAndScore has to compute it before this call.
    e.score = Game.score;
    HighScore.push_back(e);
    std::stable_sort(HighScore.begin(), HighScore.end(), highscoreSortByScore);
    HighScoreHeader.latest = (int)HighScore.size() - 1;
    highscoreSave();
    Log.i("HighScore added.\n");
}
