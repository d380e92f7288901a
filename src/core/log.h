#pragma once
// The run's log: one text file "logs.txt" per run plus an in-memory list of every
// message. Callers end their messages with "\n" and usually start them with the area in
// square brackets: Log.e("[endturn] no owner %d\n", id).

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#if defined(__GNUC__)
#define GH_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define GH_PRINTF(fmt, args)
#endif

enum enum_log_severity { LOG_INFO = 0, LOG_WARNING = 1, LOG_ERROR = 2, LOG_FATAL = 3 };

class CEngineLogInternalLogsList {
public:
  std::string text;  // the message as formatted, without the severity tag
  int severity = 0;  // enum_log_severity
};

class CEngineLogInternal {
public:
  std::vector<CEngineLogInternalLogsList> errors;  // every message of the run, never trimmed
};
extern CEngineLogInternal EngineLogInternal;

class CLog {
public:
  int alwaysCloseFile = 1;  // close the file after every message, so a crash loses nothing
  int status = 0;  // worst so far: 0 nothing, 1 warning, 2 error, 3 fatal, 4 log file unwritable
  int logInternalErrorType = 0;  // -1 could not create the file, -2 could not append to it
  int logInternalErrorSystemErrno = 0;

  void i(const char* format, ...) GH_PRINTF(2, 3);
  void w(const char* format, ...) GH_PRINTF(2, 3);
  void e(const char* format, ...) GH_PRINTF(2, 3);
  void fe(const char* format, ...) GH_PRINTF(2, 3);
  void Debug(const char* format, ...) GH_PRINTF(2, 3);
  // Opens and closes the file so everything written is on disk.
  void flush();
  // Numbers the entries with severity >= filterMinSeverity (all when <= 0) from 0 and,
  // when displayMode is non-zero, prints those numbered from..to through gLogPrintHook.
  // Returns the number of passing entries.
  int devShowErrorLogs(int displayMode, int from, int to, int filterMinSeverity);

  // The path fixed by the first message ("" before it).
  const char* filePath() const { return path.c_str(); }
  // Back to the state at program start: closes the file, forgets the path and the
  // write failure and resets the status. The message list is left alone. For tests
  // and tools that run several "runs" in one process.
  void internal_restart();

private:
  std::FILE* fp = nullptr;
  std::string path;
  bool started = false;      // the first message has fixed the path and emptied the file
  int pendingError = 0;      // -1 / -2 once a write failure happened
  void write_internal(int severity, const char* format, va_list args);
  bool openFile_internal();
};
extern CLog Log;

// Draws one line of devShowErrorLogs output; set by the text engine, null without it.
extern void (*gLogPrintHook)(const char* line);
