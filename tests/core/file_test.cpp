/*
 * Checks the file helpers with real files, in a fresh scratch folder wherever a test touches the
 * disk. The Files tests work on whole paths: existence, folders, listings, copies and plain names.
 * The FileRW tests drive the shared handle FILE_DEFAULT through open, read, write, skip and close.
 * Results are judged by the return value and by the log list, whose size before a call shows
 * whether the call added a message. The handle and the log outlive a test, so each FileRW test
 * closes what it opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/file.h"
#include "core/log.h"
#include "core_test_util.h"

namespace {
// Looks for the exact name in the shared list, so it reflects the latest fGetDirList call.
bool listed(const std::string& name) {
  return std::find(ENGINE_FILE_DIRCACHE.begin(), ENGINE_FILE_DIRCACHE.end(), name) !=
         ENGINE_FILE_DIRCACHE.end();
}
}  // namespace

TEST(Files, ExistsDeleteAndMakeDir) {
  std::string dir = coreScratchDir();
  coreWriteFile(dir + "a.txt", "a");
  EXPECT_EQ(fExists((dir + "a.txt").c_str()), 1);
  EXPECT_EQ(fExists(dir.c_str()), 1);  // folders count
  // fDelete returns 0 on success, unlike the other helpers here, where 1 is the good result.
  EXPECT_EQ(fDelete((dir + "a.txt").c_str()), 0);
  EXPECT_EQ(fExists((dir + "a.txt").c_str()), 0);
  EXPECT_NE(fDelete((dir + "a.txt").c_str()), 0);

  // Taken before both fMakeDir calls, so the comparison below shows that neither of them logged
  // anything.
  size_t before = EngineLogInternal.errors.size();
  EXPECT_EQ(fMakeDir((dir + "sub").c_str()), 1);
  EXPECT_EQ(fExists((dir + "sub").c_str()), 1);
  EXPECT_EQ(fMakeDir((dir + "sub").c_str()), 1);  // already there: not an error
  EXPECT_EQ(EngineLogInternal.errors.size(), before);

  // Missing parents are not created. The result is 1 even then, so only the log tells that the
  // call failed.
  std::string deep = dir + "no/such/parent";
  EXPECT_EQ(fMakeDir(deep.c_str()), 1);
  EXPECT_EQ(coreLastLogText(), "fMakeDir(" + deep + ") failed.\n");
  EXPECT_EQ(coreLastLogSeverity(), LOG_ERROR);
}

TEST(Files, DirListHoldsEveryEntryAndEmptiesOnAMissingFolder) {
  std::string dir = coreScratchDir();
  coreWriteFile(dir + "one.sav", "1");
  fMakeDir((dir + "folder").c_str());
  EXPECT_EQ(fGetDirList(dir.c_str()), 1);
  // The count together with the four names shows that nothing is listed twice or in addition. The
  // order is left open.
  EXPECT_EQ(ENGINE_FILE_DIRCACHE.size(), 4u);
  for (const char* name : {".", "..", "one.sav", "folder"}) EXPECT_TRUE(listed(name)) << name;
  // The call returns 1 for a missing folder too; the sign is the empty list, which must not keep
  // the entries of the previous call.
  EXPECT_EQ(fGetDirList((dir + "missing").c_str()), 1);
  EXPECT_TRUE(ENGINE_FILE_DIRCACHE.empty());
}

TEST(Files, CopyFile) {
  std::string dir = coreScratchDir();
  // The length is given because a plain C string would end at the zero byte: 5 + 1 + 11 + 1 = 18
  // bytes.
  std::string content("bytes\0with a zero\n", 18);
  coreWriteFile(dir + "src.bin", content);
  coreWriteFile(dir + "empty.bin", "");
  fMakeDir((dir + "folder").c_str());
  struct Case {
    const char* src;
    const char* dst;
    int result;
    const char* lastMessage;  // %s %s = src, dst; "" for none expected
  };
  // Both names are relative to the scratch folder. A destination that cannot be opened ends in
  // different messages: with content the last one comes from fCopyFile, with an empty source it
  // comes from CreateFile.
  const Case cases[] = {
      {"src.bin", "copy.bin", 1, ""},
      {"empty.bin", "copy-empty.bin", 1, ""},
      {"src.bin", "src.bin-copy-over", 1, ""},
      {"missing.bin", "x.bin", 0, "fCopyFile(%s,%s) failed (source directory not found).\n"},
      {"folder", "x.bin", 0, "fCopyFile(%s,%s) failed (file open error).\n"},
      {"src.bin", "no/such/x.bin", 0, "fCopyFile(%s,%s) failed (write).\n"},
      {"empty.bin", "no/such/y.bin", 0, "[CFile] CreateFile(%s) - file open error \"No such file or directory\".\n"},
  };
  for (const Case& c : cases) {
    std::string src = dir + c.src, dst = dir + c.dst;
    size_t before = EngineLogInternal.errors.size();
    EXPECT_EQ(fCopyFile(src.c_str(), dst.c_str()), c.result) << c.src << " -> " << c.dst;
    if (c.result) {
      EXPECT_EQ(coreReadFile(dst), coreReadFile(src));
      EXPECT_EQ(EngineLogInternal.errors.size(), before);
    } else {
      char expected[1024];
      // The CreateFile message has one placeholder, for the destination. The fCopyFile messages
      // have two, source first.
      if (std::strstr(c.lastMessage, "CreateFile"))
        std::snprintf(expected, sizeof expected, c.lastMessage, dst.c_str());
      else
        std::snprintf(expected, sizeof expected, c.lastMessage, src.c_str(), dst.c_str());
      EXPECT_EQ(coreLastLogText(), expected);
      // A refused copy must not leave a destination file behind, not even an empty one.
      EXPECT_EQ(coreReadFile(dst), "<missing>");
    }
  }
}

TEST(Files, CopyThatCannotOpenTheDestinationSaysWhy) {
  std::string dir = coreScratchDir();
  coreWriteFile(dir + "src.bin", "abc");
  std::string dst = dir + "no/x.bin";
  size_t before = EngineLogInternal.errors.size();
  EXPECT_EQ(fCopyFile((dir + "src.bin").c_str(), dst.c_str()), 0);
  // Two messages are expected, the reason from CFile and then the one from fCopyFile. The
  // assertion stops the test before the index below could run past the list.
  ASSERT_EQ(EngineLogInternal.errors.size(), before + 2);
  EXPECT_EQ(EngineLogInternal.errors[before].text,
            "[CFile] SaveData(" + dst + ") - file open error \"No such file or directory\".\n");
}

TEST(FileRW, WriteThenReadBackWithSkipAndLength) {
  std::string path = coreScratchDir() + "data.bin";
  const int values[3] = {7, -1, 123456};
  ASSERT_EQ(fOpenWrite(path.c_str()), 1);
  EXPECT_EQ(FILE_DEFAULT.openw, 1);
  EXPECT_EQ(FILE_DEFAULT.openr, 0);
  EXPECT_EQ(fWrite(values, sizeof values), 1);
  EXPECT_EQ(fClose(), 1);

  ASSERT_EQ(fOpenRead(path.c_str()), 1);
  EXPECT_EQ(fGetLen(), static_cast<int>(sizeof values));
  EXPECT_EQ(FILE_DEFAULT.openr, 1);
  int first = 0, last = 0;
  EXPECT_EQ(fRead(&first, sizeof first), 1);
  // Steps over the -1 in the middle, so the next read has to deliver the third value, 123456.
  EXPECT_EQ(fSkip(sizeof(int)), 1);
  EXPECT_EQ(fRead(&last, sizeof last), 1);
  EXPECT_EQ(first, 7);
  EXPECT_EQ(last, 123456);
  EXPECT_EQ(fClose(), 1);
  // Both flags are 0 or 1, so a sum of 0 means that neither direction is open.
  EXPECT_EQ(FILE_DEFAULT.openr + FILE_DEFAULT.openw, 0);
}

TEST(FileRW, MisuseIsLoggedAndRefused) {
  std::string dir = coreScratchDir();
  std::string path = dir + "w.bin";
  int value = 5;

  // Runs before anything is opened, since it checks closing without an open file.
  EXPECT_EQ(fClose(), 0);
  EXPECT_EQ(coreLastLogText(), "[CFile] file close error  Success.\n");

  EXPECT_EQ(fOpenRead((dir + "missing.bin").c_str()), 0);
  EXPECT_EQ(coreLastLogText(),
            "[CFile] file open-read error " + dir + "missing.bin No such file or directory.\n");
  EXPECT_EQ(fOpenWrite((dir + "no/w.bin").c_str()), 0);
  EXPECT_EQ(coreLastLogText(),
            "[CFile] file open-write error " + dir + "no/w.bin No such file or directory.\n");

  // Skipping and reading are refused on a file opened for writing, but the file stays open: the
  // fClose at the end still returns 1.
  ASSERT_EQ(fOpenWrite(path.c_str()), 1);
  EXPECT_EQ(fSkip(4), 0);
  EXPECT_NE(coreLastLogText().find("fSkip() can be used with read file only!"), std::string::npos);
  EXPECT_EQ(fRead(&value, sizeof value), 0);
  EXPECT_NE(coreLastLogText().find("file read error"), std::string::npos);
  EXPECT_EQ(coreLastLogSeverity(), LOG_ERROR);
  EXPECT_EQ(fClose(), 1);

  // Nothing was written to this file, yet it can be opened because fOpenWrite created it.
  ASSERT_EQ(fOpenRead(path.c_str()), 1);
  EXPECT_EQ(fWrite(&value, sizeof value), 0);
  EXPECT_NE(coreLastLogText().find("file write error"), std::string::npos);
  EXPECT_EQ(fClose(), 1);
}

TEST(FileRW, ShortReadFailsAndZeroesTheMissingBytes) {
  std::string path = coreScratchDir() + "short.bin";
  coreWriteFile(path, "ab");
  ASSERT_EQ(fOpenRead(path.c_str()), 1);
  char buffer[6];
  // Filled with x so that the four zeros expected below can only come from fRead.
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(fRead(buffer, sizeof buffer), 0);
  // Two bytes come from the file and four are zeroed. The explicit length of 6 makes the
  // comparison include the zeros.
  EXPECT_EQ(std::string(buffer, sizeof buffer), std::string("ab\0\0\0\0", 6));
  EXPECT_EQ(fClose(), 1);
}

TEST(FileRW, OpeningAgainClosesThePreviousFile) {
  std::string dir = coreScratchDir();
  int value = 42;
  ASSERT_EQ(fOpenWrite((dir + "first.bin").c_str()), 1);
  ASSERT_EQ(fWrite(&value, sizeof value), 1);
  // There is no fClose in between, so this call has to finish the write file itself; bytes still
  // held back would make the length below too small.
  ASSERT_EQ(fOpenRead((dir + "first.bin").c_str()), 1);  // the write reached the disk
  EXPECT_EQ(fGetLen(), static_cast<int>(sizeof value));
  EXPECT_EQ(fClose(), 1);
}

// Save names come from config.ini and from what the player types; only a bare name
// may be joined to the save folder.
TEST(Files, PlainFileNamesStayInTheirFolder) {
  struct Case {
    const char* name;
    int plain;
  };
  // Only the exact names "." and ".." are refused for their dots, so "..sav" passes. Backslash,
  // colon and line break are refused on every platform, like the slash.
  const Case cases[] = {
      {"autosave.sav", 1}, {"My game 1925.sav", 1}, {"..sav", 1},     {"", 0},
      {".", 0},            {"..", 0},               {"../x.sav", 0},  {"a/b.sav", 0},
      {"/etc/passwd", 0},  {"..\\x.sav", 0},        {"C:x.sav", 0},   {"a\nb.sav", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(fIsPlainFileName(c.name), c.plain) << '"' << c.name << '"';
  // A null name is answered with 0, the same as an empty one.
  EXPECT_EQ(fIsPlainFileName(nullptr), 0);
}
