/*
 * Exercises the ini reader and writer through real files on disk. Each test puts exact text into a
 * scratch folder with coreWriteFile or takes a fixture, calls the iniGet or iniSave functions on
 * that path, and compares the returned value or the complete file read back. Case tables carry the
 * expected results, so a new rule is usually one more row. Returned strings live in a ring of
 * buffers shared by all reads, so the tests compare a result at once unless they are probing that
 * ring. The log list is shared too, which is why tests compare its size with a count taken just
 * before the call.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "core/ini.h"
#include "core/log.h"
#include "core_test_util.h"

namespace {
// Ends in a slash so that a test can append a bare file name.
const std::string FIXTURES = std::string(GH_SOURCE_DIR) + "/tests/core/data/";

// A file of the kind people edit by hand.
const char* HAND_WRITTEN =
    "top=before any section\n"
    "; a comment line = not a key in practice\n"
    "[Screen]\n"
    "  Width   =   1280  \n"
    "height=\n"
    "title=\"Motor Works\"\n"
    "single='quoted'\n"
    "lopsided=\"open\n"
    "formula=a=b\n"
    "no equals sign here\n"
    "\n"
    "[ audio ]\n"
    "volume=40\n"
    "width=9999\n";
}  // namespace

// The key "width" stands in two sections with different values, 1280 and 9999, so a reader that
// ignored sections would fail here. The line "top=..." comes before the first section header and
// is reached with an empty section name.
TEST(IniRead, ValuesOfAHandWrittenFile) {
  std::string path = coreScratchDir() + "hand.ini";
  coreWriteFile(path, HAND_WRITTEN);
  struct Case { const char* section; const char* key; const char* fallback; const char* expected; };
  const Case cases[] = {
      {"screen", "width", "0", "1280"},       // any letter case, blanks around key and value
      {"SCREEN", "WIDTH", "0", "1280"},
      {"screen", "height", "768", ""},        // present but empty: not the default
      {"screen", "title", "", "Motor Works"},  // one pair of quotes dropped
      {"screen", "single", "", "quoted"},
      {"screen", "lopsided", "", "\"open"},    // unmatched quote kept
      {"screen", "formula", "", "a=b"},        // the first "=" separates
      {"screen", "volume", "none", "none"},    // belongs to another section
      {"audio", "volume", "0", "40"},          // blanks inside the brackets
      {"audio", "width", "0", "9999"},
      {"screen", "missing", "fallback", "fallback"},
      {"nosection", "width", "fallback", "fallback"},
      {"screen", "missing", nullptr, ""},
      {"", "top", "", "before any section"},
  };
  // Each result is compared before the next read, so no row depends on how long a returned pointer
  // stays valid.
  for (const Case& c : cases)
    EXPECT_STREQ(iniGetString(path.c_str(), c.section, c.key, c.fallback), c.expected)
        << "[" << c.section << "] " << c.key;
  // A file that cannot be found answers like a missing key: the caller gets the fallback, not
  // null.
  EXPECT_STREQ(iniGetString((path + ".missing").c_str(), "screen", "width", "dflt"), "dflt");
}

// The conversions stop at the first character that does not fit. "42abc" gives 42, and "1.5e2"
// gives 1 as an int because atoi stops at the point, but 150 as a float. A value that is present
// but not numeric gives 0, not the fallback: "word" has the fallback "5" and still reads 0.
TEST(IniRead, NumbersUseAtoiAndAtof) {
  std::string path = coreScratchDir() + "numbers.ini";
  coreWriteFile(path, "[n]\nplain=42\nsuffix=42abc\nword=abc\nneg= -7\nfrac=3.75\nexp=1.5e2\nempty=\n");
  struct Case { const char* key; const char* fallback; int asInt; float asFloat; };
  // The fallback is text and passes through the same conversion, so a missing key with "12" reads
  // 12 and one with a null fallback reads 0. "empty=" counts as present, which is why its fallback
  // "5" is not used.
  const Case cases[] = {
      {"plain", "0", 42, 42.0f}, {"suffix", "0", 42, 42.0f}, {"word", "5", 0, 0.0f},
      {"neg", "0", -7, -7.0f},   {"frac", "0", 3, 3.75f},    {"exp", "0", 1, 150.0f},
      {"empty", "5", 0, 0.0f},   {"missing", "12", 12, 12.0f}, {"missing", nullptr, 0, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(iniGetInt(path.c_str(), "n", c.key, c.fallback), c.asInt) << c.key;
    EXPECT_FLOAT_EQ(iniGetFloat(path.c_str(), "n", c.key, c.fallback), c.asFloat) << c.key;
  }
}

TEST(IniRead, FiftyRotatingBuffers) {
  std::string path = coreScratchDir() + "rotate.ini";
  coreWriteFile(path, "[a]\nk=first\n");
  // The raw pointer is kept on purpose instead of being copied into a std::string, because the
  // test watches the buffer behind it change.
  const char* first = iniGetString(path.c_str(), "a", "k", "");
  // Starts at 1 because the read above already took one buffer. The key is missing, so every pass
  // writes the fallback "overwrite" into the next buffer of the ring; fallbacks use up buffers
  // just as found values do.
  for (int i = 1; i < INI_BUFFER_COUNT; i++) iniGetString(path.c_str(), "a", "other", "overwrite");
  EXPECT_STREQ(first, "first");  // still valid after 49 more reads
  iniGetString(path.c_str(), "a", "other", "overwrite");
  EXPECT_STREQ(first, "overwrite");  // the 51st read reuses its buffer
}

// A value longer than INI_VALUE_MAX is shortened to exactly that length. The same limit holds for
// a fallback, here 3000 characters long.
TEST(IniRead, OverLongValuesAreCut) {
  std::string path = coreScratchDir() + "long.ini";
  std::string huge(5000, 'x');
  coreWriteFile(path, "[a]\nlong=" + huge + "\nafter=ok\n");
  const char* value = iniGetString(path.c_str(), "a", "long", "");
  EXPECT_EQ(std::strlen(value), static_cast<size_t>(INI_VALUE_MAX));
  // Shows that the remainder of the 5000 character line is skipped properly: the key on the next
  // line is still found.
  EXPECT_STREQ(iniGetString(path.c_str(), "a", "after", ""), "ok");
  std::string longDefault(3000, 'd');
  EXPECT_EQ(std::strlen(iniGetString(path.c_str(), "a", "missing", longDefault.c_str())),
            static_cast<size_t>(INI_VALUE_MAX));
}

TEST(IniRead, FilesWrittenByOtherPrograms) {
  std::string python = FIXTURES + "configparser.ini";
  std::string windows = FIXTURES + "windows.ini";
  struct Case { const std::string* file; const char* section; const char* key; const char* expected; };
  const Case cases[] = {
      {&python, "screen", "width", "1280"},        // the section is written "Screen"
      {&python, "screen", "FullScreen", "1"},
      {&python, "gameplay", "title", "Motor Works"},
      {&python, "gameplay", "empty", ""},
      {&python, "gameplay", "autosave", "0"},
      {&windows, "screen", "width", "1600"},        // behind the byte-order mark
      {&windows, "screen", "height", "900"},        // no carriage return left over
      {&windows, "audio", "soundvolume", "40"},
  };
  // The fallback "<default>" appears in neither column of expected values, so the row that expects
  // "" proves that the key exists and is empty, not that it was missing.
  for (const Case& c : cases)
    EXPECT_STREQ(iniGetString(c.file->c_str(), c.section, c.key, "<default>"), c.expected)
        << *c.file << " [" << c.section << "] " << c.key;
  EXPECT_EQ(iniGetInt(windows.c_str(), "audio", "mute", "0"), 1);
}

// Each row compares the whole file after the write, so a change to any comment, blank or line end
// outside the edited value makes it fail. Section and key are matched in any letter case, but the
// spelling already in the file stays: writing "WIDTH" into "width = 1024" gives "width = 1280".
TEST(IniWrite, UpdatesInPlaceAndKeepsEveryOtherLine) {
  struct Case {
    const char* name;
    const char* before;  // nullptr: no file yet
    const char* section;
    const char* key;
    const char* value;
    const char* after;
  };
  // A new section is set off by a blank line, and a last line without a line end is finished
  // first: "[screen]\nwidth=1" becomes "[screen]\nwidth=1\n\n[audio]\nmute=1\n". Added lines take
  // over the line ends of the file, so a file with "\r\n" does not become mixed.
  const Case cases[] = {
      {"replace keeps spacing and comments", "; settings\n[screen]\nwidth = 1024\nheight=768\n",
       "Screen", "WIDTH", "1280", "; settings\n[screen]\nwidth = 1280\nheight=768\n"},
      {"new key goes after the section's last key", "[screen]\nwidth=1\n\n[audio]\nmute=0\n",
       "screen", "vsync", "1", "[screen]\nwidth=1\nvsync=1\n\n[audio]\nmute=0\n"},
      {"new key in an empty section", "[dev]\n[audio]\nmute=0\n", "dev", "devtab", "3",
       "[dev]\ndevtab=3\n[audio]\nmute=0\n"},
      {"new section at the end", "[screen]\nwidth=1", "audio", "mute", "1",
       "[screen]\nwidth=1\n\n[audio]\nmute=1\n"},
      {"new file", nullptr, "gameplay", "language", "2", "[gameplay]\nlanguage=2\n"},
      {"empty value", "[a]\nk=old\n", "a", "k", "", "[a]\nk=\n"},
      {"line breaks cannot smuggle keys in", "[a]\nk=old\n", "a", "k", "x\n[b]\nevil=1",
       "[a]\nk=x\n"},
      {"windows line ends stay", "[a]\r\nk=old\r\n", "a", "k", "new", "[a]\r\nk=new\r\n"},
      {"windows line ends for new lines", "[a]\r\nk=1\r\n", "b", "j", "2",
       "[a]\r\nk=1\r\n\r\n[b]\r\nj=2\r\n"},
      {"quoted old value replaced", "[a]\nname=\"Old Co\"\n", "a", "name", "New",
       "[a]\nname=New\n"},
      {"outer blanks are kept by quotes", "[a]\n", "a", "name", " Motor Co ",
       "[a]\nname=\" Motor Co \"\n"},
      {"a quoted value keeps its quotes", "[a]\n", "a", "name", "'x'", "[a]\nname=\"'x'\"\n"},
  };
  for (const Case& c : cases) {
    // The "new file" row writes nothing beforehand and expects only its own section, so it needs a
    // folder without the w.ini of the row ahead of it.
    std::string path = coreScratchDir() + "w.ini";
    if (c.before) coreWriteFile(path, c.before);
    EXPECT_EQ(iniSaveString(path.c_str(), c.section, c.key, c.value), 1) << c.name;
    EXPECT_EQ(coreReadFile(path), c.after) << c.name;
    std::string value = c.value;
    // Only the text before the first line break is stored. For "x\n[b]\nevil=1" this gives "x";
    // without a line break find returns npos and substr keeps the whole value.
    std::string expected = value.substr(0, value.find('\n'));
    // Reading back must undo the quoting done by the writer, so " Motor Co " returns with its
    // outer blanks and "'x'" with its single quotes. Comparing with a std::string compares the
    // characters, not the pointers.
    EXPECT_EQ(iniGetString(path.c_str(), c.section, c.key, "<none>"), expected) << c.name;
  }
}

TEST(IniWrite, NumbersAndReadingBack) {
  std::string path = coreScratchDir() + "n.ini";
  EXPECT_EQ(iniSaveFloat(path.c_str(), "audio", "gain", 1.5f), 1);
  EXPECT_EQ(iniSaveInt(path.c_str(), "audio", "volume", -40), 1);
  // Floats are written with six decimals, so 1.5 is stored as 1.500000. The second save finds the
  // section made by the first and adds its key there.
  EXPECT_EQ(coreReadFile(path), "[audio]\ngain=1.500000\nvolume=-40\n");
  EXPECT_FLOAT_EQ(iniGetFloat(path.c_str(), "audio", "gain", "0"), 1.5f);
  EXPECT_EQ(iniGetInt(path.c_str(), "audio", "volume", "0"), -40);
  // The comparison above already found both values on disk, so saving does not depend on this
  // call.
  iniFlush();
}

// Covers three ways a save can fail: the folder does not exist, a plain file stands where the
// folder should be, and the temporary file next to an existing target cannot be opened. Each must
// return 0 and log an error.
TEST(IniWrite, AFailedWriteKeepsTheOldFileAndNeverCrashes) {
  std::string dir = coreScratchDir();
  coreWriteFile(dir + "plainfile", "not a folder");
  std::string kept = dir + "kept.ini";
  coreWriteFile(kept, "[a]\nk=old\n");
  // A folder that occupies the temporary name blocks the write for every user, whereas removed
  // write permission would not stop a test run as root.
  ASSERT_EQ(mkdir((kept + ".tmp").c_str(), 0755), 0);  // the temporary file cannot be made
  const std::string targets[] = {dir + "missing/config.ini", dir + "plainfile/config.ini", kept};
  for (const std::string& target : targets) {
    size_t before = EngineLogInternal.errors.size();
    EXPECT_EQ(iniSaveString(target.c_str(), "a", "k", "new"), 0) << target;
    EXPECT_GT(EngineLogInternal.errors.size(), before) << target;
    EXPECT_EQ(coreLastLogSeverity(), LOG_ERROR);
  }
  // The old content must survive complete, which holds only if the target is left alone until the
  // temporary file has been written.
  EXPECT_EQ(coreReadFile(kept), "[a]\nk=old\n");
  EXPECT_EQ(coreReadFile(dir + "missing/config.ini"), "<missing>");
}

TEST(IniSystem, LogmeLogsReadsAndWrites) {
  std::string path = coreScratchDir() + "l.ini";
  IniSystem.logme = 1;
  iniSaveString(path.c_str(), "s", "k", "v");
  // Copied before the read below, because that read logs a line of its own and becomes the last
  // entry.
  std::string wrote = coreLastLogText();
  iniGetString(path.c_str(), "s", "k", "");
  std::string read = coreLastLogText();
  // The switch is global, so it is cleared before the last part, which checks that a read then
  // adds nothing to the log.
  IniSystem.logme = 0;
  EXPECT_EQ(wrote, "[ini][write] " + path + " s k = v\n");
  EXPECT_EQ(read, "[ini][read] " + path + " s k = v\n");
  size_t before = EngineLogInternal.errors.size();
  iniGetString(path.c_str(), "s", "k", "");
  EXPECT_EQ(EngineLogInternal.errors.size(), before);  // off by default
}

// Guards against stale answers from a reader that keeps file contents between calls. Each step
// changes the file in another way and expects the very next read to see it.
TEST(IniRead, SeesEveryChangeToAFileItReadBefore) {
  std::string dir = coreScratchDir();
  std::string a = dir + "a.ini", b = dir + "b.ini";
  coreWriteFile(a, "[s]\nk=one\n");
  coreWriteFile(b, "[s]\nk=two\n");
  // Let the files settle so the reader may keep them between reads.
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  EXPECT_STREQ(iniGetString(a.c_str(), "s", "k", ""), "one");
  EXPECT_STREQ(iniGetString(b.c_str(), "s", "k", ""), "two");
  // Going back to the first file after reading the second shows that what is kept for one path is
  // not returned for another.
  EXPECT_STREQ(iniGetString(a.c_str(), "s", "k", ""), "one");

  {  // rewritten in place by another program: same size, same file
    // Mode "r+b" overwrites without creating a new file, and "six" is as long as "one". Neither
    // file identity nor size changes, so a reader that checks only those would still answer "one".
    std::FILE* f = std::fopen(a.c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    std::fputs("[s]\nk=six\n", f);
    std::fclose(f);
  }
  EXPECT_STREQ(iniGetString(a.c_str(), "s", "k", ""), "six");
  // The second change follows at once and again keeps the size, so it may carry the same
  // modification time as the first on a file system with coarse time stamps.
  coreWriteFile(a, "[s]\nk=ten\n");  // and again at once
  EXPECT_STREQ(iniGetString(a.c_str(), "s", "k", ""), "ten");
  // A save through the ini functions must also be visible to the next read, without any waiting.
  ASSERT_EQ(iniSaveString(a.c_str(), "s", "k", "our"), 1);
  EXPECT_STREQ(iniGetString(a.c_str(), "s", "k", ""), "our");
  std::remove(a.c_str());
  // A deleted file must give the fallback, not the value remembered from before.
  EXPECT_STREQ(iniGetString(a.c_str(), "s", "k", "gone"), "gone");
}
