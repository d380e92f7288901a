/*
 * Runs the global Log object against scratch folders and checks what a message leaves behind: text
 * in logs.txt, an entry in EngineLogInternal.errors, and the worst severity in Log.status. Each
 * test calls startLogIn first, which sets the folder, restarts the log and empties the list, so
 * that entry numbers count from the test's own first message. Log, Config and the print hook
 * outlive a test, so a test that changes one of their switches sets it back at its end.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "core/config.h"
#include "core/log.h"
#include "core_test_util.h"

namespace {
// Starts a fresh run of the log in its own folder; returns the log file path.
std::string startLogIn(const std::string& dir) {
  // The folder must end in a slash, because the file name is appended to it directly.
  std::snprintf(Config.prefPath, sizeof Config.prefPath, "%s", dir.c_str());
  Config.writeLogsToRootFolder = 0;
  Log.internal_restart();
  // Closing the file after each message lets a test read it back immediately; only the flush test
  // turns this off.
  Log.alwaysCloseFile = 1;
  EngineLogInternal.errors.clear();
  return dir + "logs.txt";
}
}  // namespace

TEST(Log, FirstMessageEmptiesTheFileLaterOnesAppendWithPrefixes) {
  std::string dir = coreScratchDir();
  // The old text must be gone after the first message, which shows that a new run truncates the
  // file and does not append to it.
  coreWriteFile(dir + "logs.txt", "left over from the last run\n");
  std::string path = startLogIn(dir);
  Log.i("[test] info %d\n", 1);
  Log.w("warn\n");
  Log.e("err\n");
  Log.fe("fatal\n");
  Log.Debug("debug %s\n", "x");
  EXPECT_EQ(coreReadFile(path),
            "[test] info 1\n[warning] warn\n[error] err\n[fatal error] fatal\ndebug x\n");
  EXPECT_EQ(Log.filePath(), path);
  // ASSERT stops the test here if entries are missing, since the next lines index into the list.
  ASSERT_EQ(EngineLogInternal.errors.size(), 5u);
  EXPECT_EQ(EngineLogInternal.errors[1].text, "warn\n");  // the list keeps no tag
  EXPECT_EQ(EngineLogInternal.errors[3].severity, 3);
}

TEST(Log, StatusIsTheWorstSeveritySoFar) {
  startLogIn(coreScratchDir());
  // A pointer to member lets the table name the logging method to call. The status only rises:
  // after e sets 2, the milder w leaves it at 2.
  struct Step { void (CLog::*call)(const char*, ...); int status; };
  const Step steps[] = {{&CLog::i, 0}, {&CLog::e, 2}, {&CLog::w, 2}, {&CLog::fe, 3}, {&CLog::i, 3}};
  for (const Step& step : steps) {
    (Log.*step.call)("x\n");
    EXPECT_EQ(Log.status, step.status);
  }
}

TEST(Log, NullFormatDoesNothingAndLongMessagesAreCut) {
  startLogIn(coreScratchDir());
  Log.e(nullptr);
  // A null format adds no entry and leaves the status at 0, even though it came in through the
  // error method.
  EXPECT_TRUE(EngineLogInternal.errors.empty());
  EXPECT_EQ(Log.status, 0);
  std::string huge(300000, 'a');
  Log.i("%s", huge.c_str());
  ASSERT_EQ(EngineLogInternal.errors.size(), 1u);
  EXPECT_EQ(EngineLogInternal.errors[0].text.size(), 255999u);
}

TEST(Log, UnwritableFolderTurnsFileLoggingOffButKeepsTheList) {
  std::string dir = coreScratchDir();
  // The folder is never created, so the first open fails with ENOENT. Error type -1 stands for
  // this first open, while a later failed append gives -2.
  startLogIn(dir + "missing/");
  Log.w("first\n");
  EXPECT_EQ(Log.status, 4);
  EXPECT_EQ(Log.logInternalErrorType, -1);
  EXPECT_EQ(Log.logInternalErrorSystemErrno, ENOENT);
  Log.fe("second\n");
  EXPECT_EQ(Log.status, 4);  // the write failure stays the headline
  // Both messages are in the list although neither reached a file.
  EXPECT_EQ(EngineLogInternal.errors.size(), 2u);
  EXPECT_EQ(coreReadFile(dir + "missing/logs.txt"), "<missing>");
}

TEST(Log, FolderRemovedDuringTheRunStopsTheFileAtTheFirstFailedAppend) {
  std::string dir = coreScratchDir() + "run/";
  ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
  std::string path = startLogIn(dir);
  Log.i("written\n");
  EXPECT_EQ(coreReadFile(path), "written\n");
  // The file has to go first, because rmdir removes only an empty folder.
  ASSERT_EQ(std::remove(path.c_str()), 0);
  ASSERT_EQ(rmdir(dir.c_str()), 0);
  Log.i("lost\n");
  EXPECT_EQ(Log.status, 4);
  EXPECT_EQ(Log.logInternalErrorType, -2);
  EXPECT_EQ(Log.logInternalErrorSystemErrno, ENOENT);
  ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);  // the folder is back, but the run stays off
  Log.i("still off\n");
  EXPECT_EQ(coreReadFile(path), "<missing>");
  // Three entries for three messages: the failed append adds none of its own.
  EXPECT_EQ(EngineLogInternal.errors.size(), 3u);
}

TEST(Log, RootFolderSwitchWritesIntoTheWorkingFolder) {
  std::string dir = coreScratchDir();
  char previous[4096];
  // The working folder belongs to the whole process, so it is remembered here and restored at the
  // end for the tests that follow.
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(chdir(dir.c_str()), 0);
  startLogIn("/nonexistent-pref/");
  // Must come after startLogIn, which sets this switch to 0. The preference folder given there
  // does not exist, so a log that still used it could not write "here".
  Config.writeLogsToRootFolder = 1;
  Log.i("here\n");
  EXPECT_EQ(std::string(Log.filePath()), "logs.txt");
  EXPECT_EQ(coreReadFile(dir + "logs.txt"), "here\n");
  ASSERT_EQ(chdir(previous), 0);
  Config.writeLogsToRootFolder = 0;
}

TEST(Log, KeptOpenFileReachesDiskOnFlush) {
  std::string path = startLogIn(coreScratchDir());
  Log.alwaysCloseFile = 0;
  Log.i("one\n");
  Log.i("two\n");
  // With the file kept open, messages may still sit in the stream buffer; the file is therefore
  // compared only after the flush.
  Log.flush();
  EXPECT_EQ(coreReadFile(path), "one\ntwo\n");
  Log.alwaysCloseFile = 1;
}

namespace {
// Collects the lines given to the print hook. It lives outside the tests, so each use clears it
// first.
std::vector<std::string> printed;
void recordLine(const char* line) { printed.push_back(line); }
}  // namespace

TEST(Log, DevShowErrorLogsFiltersNumbersAndPrintsARange) {
  startLogIn(coreScratchDir());
  Log.i("a\n");
  Log.w("b\n");
  Log.e("c\n");
  Log.fe("d\n");
  Log.w("e\n");
  gLogPrintHook = recordLine;
  struct Case {
    int display, from, to, filter;
    int passing;
    std::vector<std::string> lines;
  };
  // A filter keeps entries of at least that severity, and both ends of the range are included.
  // With filter 1 the entries b, c, d, e pass and are numbered 0 to 3, so the range 1 to 1 prints
  // only c. The return value counts all passing entries, here 4, even when the range is empty or
  // display is 0.
  const Case cases[] = {
      {1, 0, 99, 0, 5, {"a\n", "[warning]b\n", "[error]c\n", "[fatal error]d\n", "[warning]e\n"}},
      {1, 1, 2, -3, 5, {"[warning]b\n", "[error]c\n"}},
      {1, 0, 99, 2, 2, {"[error]c\n", "[fatal error]d\n"}},
      {1, 1, 1, 1, 4, {"[error]c\n"}},  // numbering counts only the passing entries
      {0, 0, 99, 0, 5, {}},
      {1, 3, 2, 0, 5, {}},
  };
  for (const Case& c : cases) {
    printed.clear();
    EXPECT_EQ(Log.devShowErrorLogs(c.display, c.from, c.to, c.filter), c.passing);
    EXPECT_EQ(printed, c.lines) << "from " << c.from << " to " << c.to << " filter " << c.filter;
  }
  gLogPrintHook = nullptr;
}

TEST(Log, DevShowErrorLogsReportsAWriteFailure) {
  std::string dir = coreScratchDir();
  startLogIn(dir + "missing/");
  Log.i("x\n");
  printed.clear();
  gLogPrintHook = recordLine;
  EXPECT_EQ(Log.devShowErrorLogs(1, 0, 10, 0), 1);
  gLogPrintHook = nullptr;
  // The write failure is printed ahead of the entries but is not part of the count: two lines
  // appear for a return value of 1.
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(printed[0], "ERROR! LOGS WRITING ERROR! (-1 - " + std::to_string(ENOENT) + ")");
}
