#pragma once
// Save games: a header, the game records byte for byte, then the report store.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct CSaveFileHeader {
    char signature[6];  // "GH1SAV", no terminator
    int major;
    int minor;
    int path;           // patch number of the program version
    int saveversion;
    char expansion[16];
    char logstatus;
    int year, month, day, hour, minute, second;  // local time of saving, month 1..12
    int gamemode;
    int difficulty;
    int turn;
    int gameyear;
    int reserved[32];

    void clear();  // fills the header for saving the running game
    void setVersion(int major, int minor, int patch);
    void updateDateAndTime();
    int validate() const;  // 1 when the signature matches
};
static_assert(sizeof(CSaveFileHeader) == 212);
static_assert(offsetof(CSaveFileHeader, major) == 8);
static_assert(offsetof(CSaveFileHeader, saveversion) == 20);
static_assert(offsetof(CSaveFileHeader, logstatus) == 40);
static_assert(offsetof(CSaveFileHeader, year) == 44);
static_assert(offsetof(CSaveFileHeader, gamemode) == 68);
static_assert(offsetof(CSaveFileHeader, reserved) == 84);

struct CSaveGlobal {
    int minimumsaveversion = 3;
    int maximumsaveversion = 20;
    int currentsaveversion = 20;
};

struct CSaveFileList {
    CSaveFileHeader header;
    std::string filename;  // without the folder
};

extern CSaveGlobal SaveGlobal;
extern CSaveFileHeader SaveFileHeader;  // filled by gameLoadHeader
// Set by the game to play its error sound when a file is refused; null in headless tools.
extern void (*loadsaveOnRefused)();

// Result codes of loading and saving.
enum {
    GAMELOAD_OK = 0,
    GAMELOAD_BADSIGNATURE = -1,
    GAMELOAD_TOOOLD = -2,
    GAMELOAD_TOONEW = -3,
    GAMELOAD_MALFORMED = -4,  // truncated or inconsistent body: refused, nothing changed
    GAMELOAD_REPORTS = -9,    // the game loaded but the report store did not
};

// 0 written; -9 the report store could not be written; -1 the file could not
// be written. The file is first written beside the target and renamed over it
// only when complete, so a failure never destroys an existing save.
int gameSave(const char* filename);
// 0 loaded; -1/-2/-3 refused by signature or version; -4 refused as malformed;
// -9 loaded without its reports. On a refusal nothing of the running game changes.
int gameLoad(const char* filename);
// Reads only the header into SaveFileHeader: 1 usable, -9 empty or unreadable,
// -1 bad signature, -2 too old, -3 too new.
int gameLoadHeader(const char* filename);
bool loadsaveSortByDate(const CSaveFileList& a, const CSaveFileList& b);

// Points the per-user folder (log) and the save folder at `folder` (ending in
// "/"), for programs and tests that must not touch the player's own files.
void loadsaveUseFolder(const char* folder);

// The local time, month 1..12, as save files and high scores record it.
struct CLocalTime {
    int year, month, day, hour, minute, second;
};
CLocalTime loadsaveLocalTime();

// Whole-file helpers shared by the save game and the high-score file.
// Read: 0, -2 when the file does not exist, -1 when it cannot be read.
int loadsaveReadWholeFile(const char* path, std::vector<uint8_t>& out);
// Write through a temporary file in the same folder and a rename: 0 or -1.
int loadsaveWriteWholeFile(const char* path, const std::vector<uint8_t>& bytes);
