// Reports store: the rules of adding, the new-report counter and the save-file block.
// Block sizes below are counted by hand from the record layout: seven integers, three
// more when a target or picture is attached, then the title (length, characters, zero
// byte), the subtext count and each subtext the same way as the title.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <unistd.h>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/file.h"
#include "game/game.h"
#include "game/report.h"
#include "support/log_capture.h"

namespace {

namespace fs = std::filesystem;

// Gives each test an empty report store, a fixed game date and a scratch file. The helpers split
// in two: saveToFile() and loadFromFile() go through the game's own file functions, while
// writeBytes() and readBytes() bypass them, so that damaged blocks can be built and the saved
// bytes inspected.
class ReportStore : public ::testing::Test {
protected:
  fs::path dir;
  std::string file;

  void SetUp() override {
    // The process id keeps test programs running at the same time from sharing a directory.
    dir = fs::temp_directory_path() / ("gh_report_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    file = (dir / "block.bin").string();
    reportsClearAll();
    Settings.devShowDevReports = 0;
    // Reports take their date from Game, so these values are what the tests expect to find in a
    // new report.
    Game.turn = 12;
    Game.year = 1908;
    Game.quarter = 1;
  }
  void TearDown() override { fs::remove_all(dir); }

  // Returns the result of reportSave(), 1 or -1 in these tests, and closes the file in both cases.
  // EXPECT is used because ASSERT works only in functions that return void.
  int saveToFile() {
    EXPECT_EQ(fOpenWrite(file.c_str()), 1);
    int r = reportSave();
    fClose();
    return r;
  }
  int loadFromFile() {
    EXPECT_EQ(fOpenRead(file.c_str()), 1);
    int r = reportLoad();
    fClose();
    return r;
  }
  // A failed ASSERT leaves this helper but not the calling test. An empty vector still produces a
  // file, one of zero bytes, which the truncation test needs for its first round.
  void writeBytes(const std::vector<unsigned char>& bytes) {
    FILE* f = std::fopen(file.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  std::vector<unsigned char> readBytes() {
    std::vector<unsigned char> out(fs::file_size(file));
    FILE* f = std::fopen(file.c_str(), "rb");
    if (!out.empty()) {
      EXPECT_EQ(std::fread(out.data(), 1, out.size(), f), out.size());
    }
    std::fclose(f);
    return out;
  }
};

// Writes four bytes, lowest first: 1907 = 0x0773 becomes 73 07 00 00. Going through an unsigned
// value gives negative numbers a defined pattern, so -1 becomes four bytes of FF.
void putInt(std::vector<unsigned char>& b, int v) {
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; i++) b.push_back(static_cast<unsigned char>(u >> (8 * i)));
}
// The stored length leaves out the zero byte that follows the characters, so "Asia" takes 4 + 4 +
// 1 = 9 bytes.
void putString(std::vector<unsigned char>& b, const std::string& s) {
  putInt(b, static_cast<int>(s.size()));
  b.insert(b.end(), s.begin(), s.end());
  b.push_back(0);
}

// One report with a target and one subtext, written by hand in the block layout.
std::vector<unsigned char> handWrittenBlock() {
  std::vector<unsigned char> b;
  putInt(b, 1);  // count
  // The leading 1 marks that a target or picture is attached, which is why three more integers
  // follow. The last three values are turn 3, year 1907 and quarter 2.
  for (int v : {1, 4, static_cast<int>(REPORT_COMPETITION), 0, 3, 1907, 2}) putInt(b, v);
  for (int v : {7, 0, 0}) putInt(b, v);  // target, target2, image
  putString(b, "%s rises");
  putInt(b, 1);
  putString(b, "Asia");
  return b;
}

// Each row adds one report to an empty store and states whether it is kept. The subtext count is
// the highest used position, not the number of subtexts given: with only the third one set, it is
// 3.
TEST_F(ReportStore, AddingFollowsTheRules) {
  struct Case {
    const char* what;
    int type;
    int devSetting;
    size_t titleLength;
    char t1, t2, t3;
    int stored;
    int numSubtext;
  };
  const Case cases[] = {
      {"plain report", REPORT_EVENT, 0, 10, 0, 0, 0, 1, 0},
      {"developer report without the setting", REPORT_DEV, 0, 10, 0, 0, 0, 0, 0},
      {"developer report with the setting", REPORT_DEV, 1, 10, 0, 0, 0, 1, 0},
      {"title of 1023 characters", REPORT_MISC, 0, 1023, 0, 0, 0, 1, 0},
      {"title of 1024 characters", REPORT_MISC, 0, 1024, 0, 0, 0, 0, 0},
      {"only the third subtext", REPORT_MISC, 0, 5, 0, 0, 'R', 1, 3},
      {"first and second subtexts", REPORT_MISC, 0, 5, 'T', 'R', 0, 1, 2},
      {"unknown translation symbol is kept", REPORT_MISC, 0, 5, 'X', 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reportsClearAll();
    Settings.devShowDevReports = c.devSetting;
    const std::string title(c.titleLength, 'a');
    // All three strings are passed in each case, whatever their symbols. A position whose symbol
    // is 0 must end up empty, so the symbol decides and not the string.
    ReportPage.add(c.type, 0, 0, title.c_str(), "", 0, c.t1, "one", c.t2, "two", c.t3,
                   "three");
    ASSERT_EQ(ReportPage.numReport, c.stored);
    ASSERT_EQ(static_cast<int>(ReportPage.rep.size()), c.stored);
    // A refused report leaves no rep[0] to look at, so the field checks have to be skipped.
    if (!c.stored) continue;
    const CReportPage::CReport& r = ReportPage.rep[0];
    EXPECT_EQ(r.numSubtext, c.numSubtext);
    EXPECT_EQ(r.title, title);
    EXPECT_EQ(r.subtextType[0], c.t1);
    EXPECT_EQ(r.subtextString[0], c.t1 ? "one" : "");
    EXPECT_EQ(r.subtextString[1], c.t2 ? "two" : "");
    EXPECT_EQ(r.subtextString[2], c.t3 ? "three" : "");
    EXPECT_EQ(r.folder, REPORTFOLDER_MISC);
    EXPECT_EQ(r.turn, 12);
    EXPECT_EQ(r.year, 1908);
    EXPECT_EQ(r.quarter, 1);
  }
}

// Two kinds of trouble are treated differently. A title or text of 1024 characters is logged and
// refused, so the count stays 0; an unknown symbol is logged too, but the report is stored and the
// count goes to 1.
TEST_F(ReportStore, RefusalsAndBadSymbolsAreLogged) {
  LogCapture log;
  const std::string longTitle(1024, 'x');
  addReport(REPORT_MISC, longTitle.c_str());
  EXPECT_TRUE(log.contains("[report] Add() Title too long.\n"));
  const std::string longText(1024, 'x');
  ReportPage.add(REPORT_MISC, 0, 0, "ok", longText.c_str(), 0, 0, nullptr, 0, nullptr, 0,
                 nullptr);
  EXPECT_TRUE(log.contains("[report] Add() Text too long.\n"));
  EXPECT_EQ(ReportPage.numReport, 0);
  addReport(REPORT_MISC, "Hello %s", 'Q', "x");
  EXPECT_TRUE(log.contains("addReport 'Hello %s' invalid translation symbol 'Q' (only T and R allowed)\n"));
  EXPECT_EQ(ReportPage.numReport, 1);
}

// Any one of target, second target or picture is enough to switch the data type to 1, which
// decides whether the three extra integers are saved.
TEST_F(ReportStore, TargetOrPictureMarksTheDataType) {
  ReportPage.add(REPORT_EVENT, 0, 0, "none", "", 0, 0, nullptr, 0, nullptr, 0, nullptr);
  ReportPage.add(REPORT_EVENT, 0, 0, "picture", "", 9, 0, nullptr, 0, nullptr, 0, nullptr);
  ReportPage.add(REPORT_EVENT, 0, 4, "second target", "", 0, 0, nullptr, 0, nullptr, 0, nullptr);
  EXPECT_EQ(ReportPage.rep[0].datatype, 0);
  EXPECT_EQ(ReportPage.rep[1].datatype, 1);
  EXPECT_EQ(ReportPage.rep[1].image, 9);
  EXPECT_EQ(ReportPage.rep[2].datatype, 1);
  EXPECT_EQ(ReportPage.rep[2].target2, 4);
}

// reportsPrepareBeforeEndTurn() restarts the counter without removing reports: the earlier one is
// still in the folder, which therefore holds 1 + 3 = 4 while the counter says 3.
TEST_F(ReportStore, CountsNewReportsOfTheTurnAndFolders) {
  addReport(REPORT_MISC, "before the turn");
  reportsPrepareBeforeEndTurn();
  EXPECT_EQ(reportGetNewReportCount(), 0);
  for (int i = 0; i < 3; i++) addReport(REPORT_RESEARCH, "during the turn");
  EXPECT_EQ(reportGetNewReportCount(), 3);
  EXPECT_EQ(ReportPage.isUnreadReport, 1);
  EXPECT_EQ(ReportPage.repfolder[REPORTFOLDER_MISC].num, 4);
  EXPECT_EQ(ReportPage.repfolder[0].title, "All");
  // Clearing zeroes the folder counts but leaves the folders with their titles. The selection goes
  // back to no folder (-1) and report number 1.
  reportsClearAll();
  EXPECT_EQ(ReportPage.numReport, 0);
  EXPECT_EQ(ReportPage.repfolder[REPORTFOLDER_MISC].num, 0);
  EXPECT_EQ(ReportPage.repfolder[0].title, "All");
  EXPECT_EQ(ReportPage.selectedFolder, -1);
  EXPECT_EQ(ReportPage.selectedReportNumber, 1);
}

// The arguments are positions in the store, here holding turns 3, 9 and 5. Position 1 comes before
// 0 because 9 is newer than 3. Comparing an entry with itself must give false, as the standard
// sort requires of its comparison.
TEST_F(ReportStore, NewestFirstOrdering) {
  for (int turn : {3, 9, 5}) {
    Game.turn = turn;
    addReport(REPORT_MISC, "t");
  }
  EXPECT_TRUE(reportSortTurn(1, 0));
  EXPECT_FALSE(reportSortTurn(0, 2));
  EXPECT_FALSE(reportSortTurn(0, 0));
}

// Each %s takes the next subtext position, and %% becomes a single percent sign; other sequences
// such as %d or %n are copied unchanged. Titles therefore can't make the function read arguments
// that don't exist. Positions without a subtext become empty text, which leaves the double space
// in the fifth case.
TEST_F(ReportStore, ComposedTextFillsSubtextsAndNeverFormats) {
  struct Case {
    const char* title;
    char t1;
    const char* s1;
    char t2;
    const char* s2;
    const char* text;
  };
  const Case cases[] = {
      {"A new car manufacturing company '%s' was registered in %s.", 'R', "Eagle", 'T',
       "Asia", "A new car manufacturing company 'Eagle' was registered in Asia."},
      {"No subtexts", 0, nullptr, 0, nullptr, "No subtexts"},
      {"%s and %s", 0, nullptr, 'R', "second", " and second"},  // first position empty
      {"100%% sure, %d%n%x %s", 'R', "ok", 0, nullptr, "100% sure, %d%n%x ok"},
      {"more %s than %s subtexts %s", 'R', "one", 0, nullptr, "more one than  subtexts "},
      {"trailing %", 0, nullptr, 0, nullptr, "trailing %"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    reportsClearAll();
    addReport(REPORT_MISC, c.title, c.t1, c.s1, c.t2, c.s2);
    EXPECT_EQ(reportComposeText(ReportPage.rep[0]), c.text);
  }
}

// For "abc" without extras: 4 for the count, 36 for nine integers (seven fixed, title length,
// subtext count) and 4 for the title with its zero byte, 44 in total. Two subtexts add two lengths
// and 6 + 5 bytes for "Eagle" and "Asia", giving 63.
TEST_F(ReportStore, BlockSizesFollowTheLayout) {
  struct Case {
    const char* what;
    int target;
    char t1, t2;
    size_t bytes;
  };
  // count (4) + record
  const Case cases[] = {
      {"no target, no subtexts: 9 integers and the title", 0, 0, 0, 4 + 9 * 4 + 4},
      {"target, no subtexts: 12 integers and the title", 5, 0, 0, 4 + 12 * 4 + 4},
      {"no target, two subtexts", 0, 'R', 'T', 4 + 11 * 4 + 4 + 6 + 5},
  };
  {
    SCOPED_TRACE("empty store: only the count");
    ASSERT_EQ(saveToFile(), 1);
    EXPECT_EQ(readBytes(), std::vector<unsigned char>({0, 0, 0, 0}));
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reportsClearAll();
    ReportPage.add(REPORT_EVENT, c.target, 0, "abc", "", 0, c.t1, "Eagle", c.t2, "Asia", 0,
                   nullptr);
    ASSERT_EQ(saveToFile(), 1);
    EXPECT_EQ(fs::file_size(file), c.bytes);
  }
}

// The three reports cover different shapes: one with targets and a picture, one with two subtexts,
// and one with strings of the greatest length whose only subtext is in the third position.
TEST_F(ReportStore, RoundTripKeepsEveryStoredField) {
  const std::string edge(1023, 'e');  // the longest string the block can hold
  ReportPage.add(REPORT_EVENT, 3, 4, "with target", "", 5, 0, nullptr, 0, nullptr, 0, nullptr);
  Game.turn = 13;
  addReport(REPORT_COMPETITION, "%s in %s", 'R', "Eagle", 'T', "Asia");
  addReport(REPORT_DESIGN, edge.c_str(), 0, nullptr, 0, nullptr, 'R', edge.c_str());
  // A copy, because the store is cleared and refilled before the comparison.
  const std::vector<CReportPage::CReport> before = ReportPage.rep;
  ASSERT_EQ(saveToFile(), 1);

  reportsClearAll();
  // Loading must replace the store and not append to it, so this report has to be gone and the
  // count must be 3, not 4.
  addReport(REPORT_MISC, "replaced by the load");
  ASSERT_EQ(loadFromFile(), 1);
  ASSERT_EQ(ReportPage.numReport, 3);
  ASSERT_EQ(ReportPage.rep.size(), before.size());
  for (size_t i = 0; i < before.size(); i++) {
    SCOPED_TRACE(i);
    const auto& a = before[i];
    const auto& b = ReportPage.rep[i];
    EXPECT_EQ(b.datatype, a.datatype);
    EXPECT_EQ(b.folder, a.folder);
    EXPECT_EQ(b.type, a.type);
    EXPECT_EQ(b.turn, a.turn);
    EXPECT_EQ(b.year, a.year);
    EXPECT_EQ(b.quarter, a.quarter);
    EXPECT_EQ(b.target, a.target);
    EXPECT_EQ(b.target2, a.target2);
    EXPECT_EQ(b.image, a.image);
    EXPECT_EQ(b.title, a.title);
    EXPECT_EQ(b.numSubtext, a.numSubtext);
    for (int s = 0; s < 3; s++) {
      EXPECT_EQ(b.subtextString[s], a.subtextString[s]);
      EXPECT_EQ(b.subtextType[s], 0);  // kinds are not stored
    }
  }
  // Loaded reports don't count as new, but the folder count is rebuilt from them.
  EXPECT_EQ(ReportPage.numNewReport, 0);
  EXPECT_EQ(ReportPage.repfolder[REPORTFOLDER_MISC].num, 3);
}

// A mistake made in the same way by saving and loading would pass the round trip. Reading bytes
// that reportSave() did not produce ties the loader to the layout itself.
TEST_F(ReportStore, ReadsAHandWrittenBlock) {
  writeBytes(handWrittenBlock());
  ASSERT_EQ(loadFromFile(), 1);
  ASSERT_EQ(ReportPage.numReport, 1);
  const auto& r = ReportPage.rep[0];
  EXPECT_EQ(r.type, REPORT_COMPETITION);
  EXPECT_EQ(r.turn, 3);
  EXPECT_EQ(r.year, 1907);
  EXPECT_EQ(r.quarter, 2);
  EXPECT_EQ(r.target, 7);
  EXPECT_EQ(r.title, "%s rises");
  EXPECT_EQ(r.numSubtext, 1);
  EXPECT_EQ(r.subtextString[0], "Asia");
}

// Adding limits the title and text but not the subtexts, so a subtext of 1024 characters gets into
// the store and is caught on saving. The lengths have to be checked before the first write, since
// not even the count may reach the file.
TEST_F(ReportStore, SaveRefusesStringsTheBlockCannotHold) {
  LogCapture log;
  const std::string tooLong(1024, 's');
  addReport(REPORT_MISC, "fine", 'R', tooLong.c_str());
  ASSERT_EQ(fOpenWrite(file.c_str()), 1);
  EXPECT_EQ(reportSave(), -1);
  fClose();
  EXPECT_EQ(fs::file_size(file), 0u);  // nothing half-written
  EXPECT_TRUE(log.contains("Load/Save report - load/save failed (string too long)\n"));
  EXPECT_TRUE(log.contains("Load/Save error (reports)\n"));
}

// The block is 70 bytes long, so this tries the lengths 0 to 69. As it holds a single report, no
// cut leaves a complete one, and the store must be empty each time.
TEST_F(ReportStore, EveryTruncationOfABlockFails) {
  const std::vector<unsigned char> full = handWrittenBlock();
  for (size_t cut = 0; cut < full.size(); cut++) {
    SCOPED_TRACE(cut);
    writeBytes(std::vector<unsigned char>(full.begin(), full.begin() + cut));
    EXPECT_EQ(loadFromFile(), -1);
    EXPECT_EQ(ReportPage.numReport, 0);
    EXPECT_EQ(ReportPage.rep.size(), 0u);
  }
}

// The title length sits after the count and ten integers, at byte 44; its zero byte follows at 44
// + 4 + 8 = 56 and the subtext count at 57. These offsets depend on handWrittenBlock() and must
// change with it.
TEST_F(ReportStore, DamagedFieldsFailWithoutReadingGarbage) {
  // byte offsets in the hand-written block
  constexpr size_t COUNT = 0, TITLE_LEN = 4 + 10 * 4, TITLE_END = TITLE_LEN + 4 + 8,
                   NUM_SUBTEXT = TITLE_END + 1;
  struct Case {
    const char* what;
    size_t offset;
    int value;     // written as an integer at offset, or as one byte when byteOnly
    bool byteOnly;
  };
  const Case cases[] = {
      {"count beyond what the file holds", COUNT, 1000000, false},
      {"negative count", COUNT, -1, false},
      {"title length of 1024", TITLE_LEN, 1024, false},
      {"negative title length", TITLE_LEN, -5, false},
      {"title without its zero byte", TITLE_END, 'x', true},
      {"four subtexts", NUM_SUBTEXT, 4, false},
      {"negative subtext count", NUM_SUBTEXT, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<unsigned char> b = handWrittenBlock();
    // The zero byte is one byte wide; writing a whole integer there would also damage the subtext
    // count behind it and blur what is being tested.
    if (c.byteOnly) {
      b[c.offset] = static_cast<unsigned char>(c.value);
    } else {
      std::vector<unsigned char> v;
      putInt(v, c.value);
      std::copy(v.begin(), v.end(), b.begin() + c.offset);
    }
    writeBytes(b);
    LogCapture log;
    EXPECT_EQ(loadFromFile(), -1);
    // However the load fails, the count must agree with the list, or later loops over the reports
    // would run past its end.
    EXPECT_EQ(ReportPage.numReport, static_cast<int>(ReportPage.rep.size()));
    EXPECT_TRUE(log.contains("Load/Save error (reports)\n"));
  }
}

// Each record here ends with its subtext count, so dropping 3 bytes leaves one byte of the second
// record's last integer. The load reports failure, yet the first report, read completely by then,
// stays in the store.
TEST_F(ReportStore, KeepsTheCompleteReportsBeforeADamagedOne) {
  addReport(REPORT_MISC, "first");
  addReport(REPORT_MISC, "second");
  ASSERT_EQ(saveToFile(), 1);
  std::vector<unsigned char> b = readBytes();
  b.resize(b.size() - 3);  // the second record loses its end
  writeBytes(b);
  EXPECT_EQ(loadFromFile(), -1);
  ASSERT_EQ(ReportPage.numReport, 1);
  EXPECT_EQ(ReportPage.rep[0].title, "first");
}

}  // namespace
