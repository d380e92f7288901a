#pragma once
// File helpers and the one shared binary reader/writer that save games and high scores
// go through. Failures are logged as errors and give 0; nothing here stops the program.

#include <cstdio>
#include <string>
#include <vector>

int fExists(const char* path);  // 1 if the file or folder exists
int fDelete(const char* path);  // 0 on success, non-zero on failure
int fCopyFile(const char* src, const char* dst);  // 1 on success
// Creates one folder; a failure is logged. An existing folder counts as success.
// Returns 1 always.
int fMakeDir(const char* path);
// Lists the entries of a folder (with "." and "..") into ENGINE_FILE_DIRCACHE, in the
// order the system gives them. Returns 1, also when the folder cannot be opened.
int fGetDirList(const char* dirname);
extern std::vector<std::string> ENGINE_FILE_DIRCACHE;
// 1 when `name` is a bare file name that stays inside the folder it is joined to:
// not empty, no folder separators, not "." or "..", no control characters. Names
// that come from configuration files or the player go through this before use.
int fIsPlainFileName(const char* name);

class CFileRW {
public:
  std::FILE* fp = nullptr;
  int openr = 0;  // 1 while open for reading
  int openw = 0;  // 1 while open for writing
  int len = 0;    // length in bytes, set by OpenRead
  std::string name;  // the open file, for messages

  int OpenRead(const char* path);
  int OpenWrite(const char* path);  // creates or truncates
  int Close();
  // A read that finds fewer bytes than asked is an error: the missing part is zeroed
  // and 0 returned, so a truncated save cannot pass for a whole one.
  int Read(void* ptr, int size);
  int Write(const void* ptr, int size);
  int Skip(int size);  // read files only
};
extern CFileRW FILE_DEFAULT;

int fOpenRead(const char* path);
int fOpenWrite(const char* path);
int fClose();
int fRead(void* ptr, int size);
int fWrite(const void* ptr, int size);
int fSkip(int size);
int fGetLen();
