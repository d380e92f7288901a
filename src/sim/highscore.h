#pragma once
// The Hall of Fame: finished games kept in "highscore.dat" in the save folder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct CHighScoreHeader {
    int v;       // file version, must be 1
    int latest;  // index of the last entry added, after sorting
};
static_assert(sizeof(CHighScoreHeader) == 8);

struct CHighScore {
    char status;
    int version_major;
    int version_minor;
    int gamemode;
    char gamemodename[64];  // not terminated when 64 characters long
    int year, month, day, hour, minute, second;
    int customized;
    int difficulty;
    int turn;
    int score;
    int tmp;
    int reserved[1023];

    void clear();
    void setName(const char* s);  // copies at most 64 characters
    std::string modeName() const; // the name, safe for an unterminated field
};
static_assert(sizeof(CHighScore) == 4216);
static_assert(offsetof(CHighScore, gamemodename) == 16);
static_assert(offsetof(CHighScore, year) == 80);
static_assert(offsetof(CHighScore, customized) == 104);
static_assert(offsetof(CHighScore, score) == 116);
static_assert(offsetof(CHighScore, reserved) == 124);

extern CHighScoreHeader HighScoreHeader;
extern std::vector<CHighScore> HighScore;

// 0 loaded, -2 no file, -1 wrong file version, -4 damaged file (count or size
// do not fit). On any failure the list stays as it was.
int highscoreLoad();
// Reads a high-score file image; same results as highscoreLoad.
int highscoreLoadFromMemory(const uint8_t* data, size_t size);
// 0 written, -1 the file could not be written (the old file is kept).
int highscoreSave();
// Records the current game: loads the file on the first call of the run,
// appends, sorts by score and saves.
void highscoreAdd();
bool highscoreSortByScore(const CHighScore& a, const CHighScore& b);
// The folder + "highscore.dat".
std::string highscorePath();
