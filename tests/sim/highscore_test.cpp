/*
 * Writes high score files byte by byte, valid and damaged, and checks what highscoreLoad,
 * highscoreAdd and highscoreSave make of them. The tests share the global HighScore list and one
 * file at highscorePath(), so the fixture deletes that file and puts a single marker entry in the
 * list before each test. A refused file must leave that marker in place, while an accepted one
 * replaces the list. Saving is checked through the bytes on disk and a reload.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "core/config.h"
#include "game/game.h"
#include "sim/highscore.h"
#include "simtest.h"

namespace {

// Builds a 12 byte header followed by the entries: version at 0, latest at 4 (left zero), count at
// 8. count and entriesWritten are separate so that the header can promise more than the file
// holds. Scores run 100, 200, 300 and so on, which lets a test tell the entries apart.
std::vector<uint8_t> highscoreFile(int version, int count, int entriesWritten, const char* name = "Classic")
{
    std::vector<uint8_t> bytes(12 + (size_t)entriesWritten * sizeof(CHighScore), 0);
    std::memcpy(bytes.data(), &version, 4);
    std::memcpy(bytes.data() + 8, &count, 4);
    for (int i = 0; i < entriesWritten; i++) {
        CHighScore e;
        e.clear();
        e.status = 1;
        e.score = 100 * (i + 1);
        e.setName(name);
        std::memcpy(bytes.data() + 12 + (size_t)i * sizeof(CHighScore), &e, sizeof(e));
    }
    return bytes;
}

// The vector is taken by value, so the caller's bytes stay whole.
std::vector<uint8_t> cut(std::vector<uint8_t> bytes, size_t size)
{
    bytes.resize(size);
    return bytes;
}

class HighscoreFile : public testing::Test {
protected:
    void SetUp() override
    {
        simTestInit();
        std::filesystem::remove(highscorePath());
        HighScore.clear();
        CHighScore keep;
        keep.clear();
        // 42 is no multiple of 100, so this entry cannot be mistaken for one made by
        // highscoreFile.
        keep.score = 42;
        HighScore.push_back(keep);
    }
};

TEST_F(HighscoreFile, RefusedFilesLeaveTheListAlone)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int result;
    } cases[] = {
        {"version 2", highscoreFile(2, 1, 1), -1},
        {"count beyond the file", highscoreFile(1, 3, 2), -4},
        {"negative count", highscoreFile(1, -1, 0), -4},
        {"huge count", highscoreFile(1, 0x7fffffff, 1), -4},
        {"header cut short", cut(highscoreFile(1, 1, 1), 6), -4},
        {"no count", cut(highscoreFile(1, 1, 1), 10), -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        simTestWriteFile(highscorePath(), c.bytes);
        EXPECT_EQ(highscoreLoad(), c.result);
        ASSERT_EQ(HighScore.size(), 1u);
        EXPECT_EQ(HighScore[0].score, 42);
    }
    // A missing file has its own code, -2, apart from the -4 of a damaged one, and it leaves the
    // list alone too.
    std::filesystem::remove(highscorePath());
    EXPECT_EQ(highscoreLoad(), -2);
    EXPECT_EQ(HighScore.size(), 1u);
}

TEST_F(HighscoreFile, LoadsEntriesAndAnUnterminatedModeName)
{
    const std::string longName(64, 'M');
    simTestWriteFile(highscorePath(), highscoreFile(1, 2, 2, longName.c_str()));
    ASSERT_EQ(highscoreLoad(), 0);
    ASSERT_EQ(HighScore.size(), 2u);
    EXPECT_EQ(HighScore[1].score, 200);
    EXPECT_EQ(HighScore[0].modeName(), longName);  // exactly 64, nothing read beyond
    EXPECT_EQ(HighScoreHeader.latest, 0);

    auto wild = highscoreFile(1, 2, 2);
    const int latest = 5000;
    std::memcpy(wild.data() + 4, &latest, 4);
    simTestWriteFile(highscorePath(), wild);
    ASSERT_EQ(highscoreLoad(), 0);
    EXPECT_EQ(HighScoreHeader.latest, 1);  // never beyond the list

    // A count of zero is valid: the load succeeds and empties the list of the two entries from
    // before, unlike a refused file.
    simTestWriteFile(highscorePath(), highscoreFile(1, 0, 0));
    ASSERT_EQ(highscoreLoad(), 0);
    EXPECT_TRUE(HighScore.empty());
}

TEST_F(HighscoreFile, AddKeepsTheBestFirstAndSurvivesAReload)
{
    HighScore.clear();
    Game.gameMode = 0;
    Game.difficulty = 5;
    Game.turn = 77;
    // The best score is added second, so neither appending nor prepending would give the expected
    // order.
    for (int score : {500, 900, 700}) {
        Game.score = score;
        highscoreAdd();
    }
    ASSERT_EQ(HighScore.size(), 3u);
    EXPECT_EQ(HighScore[0].score, 900);
    EXPECT_EQ(HighScore[1].score, 700);
    EXPECT_EQ(HighScore[2].score, 500);
    EXPECT_EQ(HighScoreHeader.latest, 2);
    EXPECT_EQ(HighScore[0].status, 1);
    EXPECT_EQ(HighScore[0].turn, 77);
    EXPECT_GE(HighScore[0].month, 1);
    EXPECT_LE(HighScore[0].month, 12);

    // Nothing here calls highscoreSave: highscoreAdd itself must have written the file, with
    // exactly three entries after the header.
    auto bytes = simTestReadFile(highscorePath());
    ASSERT_EQ(bytes.size(), 12 + 3 * sizeof(CHighScore));
    EXPECT_EQ(bytes[12 + 1], 0);  // padding after the status byte
    HighScore.clear();
    ASSERT_EQ(highscoreLoad(), 0);
    ASSERT_EQ(HighScore.size(), 3u);
    EXPECT_EQ(HighScore[0].score, 900);
    EXPECT_EQ(HighScore[2].difficulty, 5);
}

TEST_F(HighscoreFile, AFailedSaveKeepsTheOldFile)
{
    simTestWriteFile(highscorePath(), highscoreFile(1, 1, 1));
    auto before = simTestReadFile(highscorePath());
    std::filesystem::create_directory(highscorePath() + ".tmp");  // the writer cannot create its file
    EXPECT_EQ(highscoreSave(), -1);
    EXPECT_EQ(simTestReadFile(highscorePath()), before);
    // Left in place, the directory would block the saves of later tests.
    std::filesystem::remove(highscorePath() + ".tmp");
}

}  // namespace
