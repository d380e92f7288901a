/*
 * Formats each message into a shared buffer, adds it to the in-memory list and then appends it to
 * the log file. The public methods all go through write_internal, which calls openFile_internal to
 * choose the path and empty the file on first use. The first file failure is kept in pendingError
 * and stops further file writes until internal_restart, while the list keeps growing.
 * devShowErrorLogs reads that list, not the file.
 */
#include "core/log.h"

#include <cerrno>
#include <cstdarg>

#include "core/config.h"

CLog Log;
CEngineLogInternal EngineLogInternal;
void (*gLogPrintHook)(const char* line) = nullptr;

namespace {
// Room for the longest message; anything longer is cut to fit.
constexpr int LOG_BUFFER_SIZE = 256000;
char logBuffer[LOG_BUFFER_SIZE];

const char* const SEVERITY_PREFIX[] = {"", "[warning] ", "[error] ", "[fatal error] "};
const char* const SEVERITY_TAG[] = {"", "[warning]", "[error]", "[fatal error]"};

const char* severityText(const char* const table[], int severity) {
  // A severity outside the table gives an empty text instead of reading past the array.
  return severity >= LOG_INFO && severity <= LOG_FATAL ? table[severity] : "";
}
}  // namespace

bool CLog::openFile_internal() {
  if (!started) {
    started = true;
    // Evaluated once, at the first message, so Config must hold its folder before then; later
    // changes to it have no effect until internal_restart.
    path = Config.writeLogsToRootFolder ? "logs.txt" : std::string(Config.prefPath) + "logs.txt";
    // each run starts with an empty log
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f)
      std::fclose(f);
    else if (!pendingError) {
      pendingError = -1;
      logInternalErrorSystemErrno = errno;
    }
  }
  // The stream may still be open from the previous message when alwaysCloseFile is 0, and is then
  // reused.
  if (!pendingError && !fp) {
    fp = std::fopen(path.c_str(), "ab");
    if (!fp) {
      pendingError = -2;
      logInternalErrorSystemErrno = errno;
    }
  }
  if (pendingError) {
    // 4 is above every severity, so later messages cannot lower the status again.
    if (status != 4) {
      status = 4;
      logInternalErrorType = pendingError;
    }
    return false;
  }
  return true;
}

void CLog::write_internal(int severity, const char* format, va_list args) {
  std::vsnprintf(logBuffer, sizeof logBuffer, format, args);
  if (status < severity) status = severity;
  // The message list keeps every message even when the file cannot be written, so the
  // developer panel still shows what went wrong.
  EngineLogInternal.errors.push_back({logBuffer, severity});
  if (!openFile_internal()) return;
  std::fputs(severityText(SEVERITY_PREFIX, severity), fp);
  std::fputs(logBuffer, fp);
  if (alwaysCloseFile) {
    std::fclose(fp);
    fp = nullptr;
  }
}

// A macro because va_start has to run inside the variadic function itself. A null format drops the
// message.
#define GH_LOG_FORWARD(severity)                                                     \
  do {                                                                               \
    if (!format) return;                                                             \
    va_list args;                                                                    \
    va_start(args, format);                                                          \
    write_internal(severity, format, args);                                          \
    va_end(args);                                                                    \
  } while (0)

void CLog::i(const char* format, ...) { GH_LOG_FORWARD(LOG_INFO); }
void CLog::w(const char* format, ...) { GH_LOG_FORWARD(LOG_WARNING); }
void CLog::e(const char* format, ...) { GH_LOG_FORWARD(LOG_ERROR); }
void CLog::fe(const char* format, ...) { GH_LOG_FORWARD(LOG_FATAL); }
void CLog::Debug(const char* format, ...) { GH_LOG_FORWARD(LOG_INFO); }

void CLog::flush() {
  if (fp) {
    std::fclose(fp);
    fp = nullptr;
  }
  // Before the first message this does nothing, so a flush alone neither fixes the path nor
  // creates the file.
  if (started && !pendingError) {
    // reopening proves the file is still reachable; closing puts everything on disk
    if (openFile_internal()) {
      std::fclose(fp);
      fp = nullptr;
    }
  }
}

// With severities 0, 2, 1, 2 and a filter of 2, the second and fourth entries get numbers 0 and 1;
// from = to = 1 prints only the fourth, and 2 is returned. The write failure line is neither
// numbered nor counted.
int CLog::devShowErrorLogs(int displayMode, int from, int to, int filterMinSeverity) {
  char line[512];
  if (displayMode && status == 4 && gLogPrintHook) {
    std::snprintf(line, sizeof line, "ERROR! LOGS WRITING ERROR! (%d - %d)", logInternalErrorType,
                  logInternalErrorSystemErrno);
    gLogPrintHook(line);
  }
  int passing = 0;
  for (const CEngineLogInternalLogsList& entry : EngineLogInternal.errors) {
    if (filterMinSeverity > 0 && entry.severity < filterMinSeverity) continue;
    if (displayMode && gLogPrintHook && passing >= from && passing <= to) {
      std::string shown = severityText(SEVERITY_TAG, entry.severity);
      shown += entry.text;
      gLogPrintHook(shown.c_str());
    }
    passing++;
  }
  return passing;
}

void CLog::internal_restart() {
  if (fp) std::fclose(fp);
  fp = nullptr;
  path.clear();
  // Makes the next message work out the path again and empty that file.
  started = false;
  pendingError = 0;
  status = 0;
  logInternalErrorType = 0;
  logInternalErrorSystemErrno = 0;
}
