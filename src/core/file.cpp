/*
 * Tests, creates, lists and copies files through POSIX and C library calls, and moves binary data
 * through CFileRW. A copy measures the source, loads it whole into one memory block and then
 * writes it out. CFileRW holds at most one open stream and remembers its direction, so Read and
 * Skip refuse a file opened for writing and Write refuses one opened for reading. The free
 * functions near the end forward to FILE_DEFAULT and so share a single open file: open, transfer,
 * then close.
 */
#include "core/file.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/log.h"

std::vector<std::string> ENGINE_FILE_DIRCACHE;
CFileRW FILE_DEFAULT;

// Follows symbolic links, so a link whose target is gone counts as missing. A null path gives 0.
int fExists(const char* path) {
  struct stat st;
  return path && stat(path, &st) == 0 ? 1 : 0;
}

int fDelete(const char* path) { return std::remove(path); }

int fMakeDir(const char* path) {
  if (mkdir(path, 0755) != 0) {
    struct stat st;
    // errno is tested before stat runs, because stat may overwrite it. A plain file that already
    // has this name still counts as a failure.
    bool alreadyThere = errno == EEXIST && stat(path, &st) == 0 && S_ISDIR(st.st_mode);
    if (!alreadyThere) Log.e("fMakeDir(%s) failed.\n", path);
  }
  return 1;
}

int fGetDirList(const char* dirname) {
  // Cleared before opening, so a folder that cannot be opened leaves an empty list and not the
  // entries of the previous one.
  ENGINE_FILE_DIRCACHE.clear();
  DIR* dir = opendir(dirname);
  if (!dir) return 1;
  while (dirent* entry = readdir(dir)) ENGINE_FILE_DIRCACHE.push_back(entry->d_name);
  closedir(dir);
  return 1;
}

// --- copying -----------------------------------------------------------------

namespace {
int createEmptyFile_internal(const char* path) {
  std::FILE* f = std::fopen(path, "wb");
  if (!f) {
    Log.e("[CFile] CreateFile(%s) - file open error \"%s\".\n", path, std::strerror(errno));
    return 0;
  }
  std::fclose(f);
  return 1;
}

int loadData_internal(const char* path, void* data, long size) {
  std::FILE* f = std::fopen(path, "rb");
  if (!f) {
    Log.e("[CFile] LoadData(%s) - file open error \"%s\".\n", path, std::strerror(errno));
    return 0;
  }
  size_t got = std::fread(data, 1, size, f);
  std::fclose(f);
  return got == static_cast<size_t>(size) ? 1 : 0;
}

int saveData_internal(const char* path, const void* data, long size) {
  std::FILE* f = std::fopen(path, "wb");
  if (!f) {
    Log.e("[CFile] SaveData(%s) - file open error \"%s\".\n", path, std::strerror(errno));
    return 0;
  }
  size_t put = std::fwrite(data, 1, size, f);
  int closed = std::fclose(f);
  // Buffered bytes may only be written by fclose, so a full disk can show up there even when
  // fwrite reported every byte.
  return put == static_cast<size_t>(size) && closed == 0 ? 1 : 0;
}

// Length of a regular file, or -1 when it is none or cannot be opened.
long fileLength_internal(const char* path) {
  struct stat st;
  // Only regular files have a usable length here: a folder can pass fopen for reading, and opening
  // a pipe could block.
  if (stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return -1;
  long size = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  std::fclose(f);
  return size;
}
}  // namespace

int fCopyFile(const char* src, const char* dst) {
  if (!fExists(src)) {
    Log.e("fCopyFile(%s,%s) failed (source directory not found).\n", src, dst);
    return 0;
  }
  long size = fileLength_internal(src);
  if (size < 0) {
    Log.e("fCopyFile(%s,%s) failed (file open error).\n", src, dst);
    return 0;
  }
  // An empty source skips the block, since malloc(0) may return null and would look like lack of
  // memory.
  if (size == 0) return createEmptyFile_internal(dst);
  void* block = std::malloc(size);
  if (!block) {
    Log.e("fCopyFile(%s,%s) failed (out of memory).\n", src, dst);
    return 0;
  }
  // The source is read in full before the destination is opened, so an unreadable source leaves an
  // existing destination untouched. Both failures still reach the free below.
  int ok = 0;
  if (!loadData_internal(src, block, size))
    Log.e("fCopyFile(%s,%s) failed (read).\n", src, dst);
  else if (!saveData_internal(dst, block, size))
    Log.e("fCopyFile(%s,%s) failed (write).\n", src, dst);
  else
    ok = 1;
  std::free(block);
  return ok;
}

// --- the binary reader/writer -------------------------------------------------

namespace {
void fileError_internal(const char* message, const char* name, int error) {
  Log.e("[CFile] %s %s %s.\n", message, name, std::strerror(error));
}
}  // namespace

int CFileRW::OpenRead(const char* path) {
  // Opening while a file is still open closes that one first. Close also clears both mode flags,
  // so they stay 0 if the new open fails.
  if (fp) Close();
  fp = std::fopen(path, "rb");
  if (!fp) {
    fileError_internal("file open-read error", path, errno);
    return 0;
  }
  name = path;
  openr = 1;
  openw = 0;
  // The length is the position at the end of the file; the second seek returns to byte 0 for the
  // first Read.
  std::fseek(fp, 0, SEEK_END);
  len = static_cast<int>(std::ftell(fp));
  std::fseek(fp, 0, SEEK_SET);
  return 1;
}

int CFileRW::OpenWrite(const char* path) {
  if (fp) Close();
  fp = std::fopen(path, "wb");
  if (!fp) {
    fileError_internal("file open-write error", path, errno);
    return 0;
  }
  name = path;
  openr = 0;
  openw = 1;
  len = 0;
  return 1;
}

int CFileRW::Close() {
  if (!fp) {
    fileError_internal("file close error", "", 0);
    openr = openw = 0;
    return 0;
  }
  // a failed close of a written file means buffered data never reached the disk
  int result = std::fclose(fp) == 0 ? 1 : 0;
  if (!result) fileError_internal("file close error", name.c_str(), errno);
  // The stream is gone after fclose even when it failed, so the pointer is dropped in both cases.
  fp = nullptr;
  openr = openw = 0;
  return result;
}

int CFileRW::Read(void* ptr, int size) {
  // A negative size must stop here, because converted to size_t it would become a huge count.
  if (!fp || !openr || size < 0) {
    fileError_internal("file read error", name.c_str(), 0);
    return 0;
  }
  size_t got = std::fread(ptr, 1, size, fp);
  if (got != static_cast<size_t>(size)) {
    // For example, asking for 8 bytes with 5 left keeps bytes 0 to 4 and zeroes bytes 5 to 7.
    std::memset(static_cast<char*>(ptr) + got, 0, size - got);
    // Reaching the end of the file does not set errno, so its value is passed on only for a real
    // stream error.
    fileError_internal("file read error", name.c_str(), std::ferror(fp) ? errno : 0);
    return 0;
  }
  return 1;
}

int CFileRW::Write(const void* ptr, int size) {
  if (!fp || !openw || size < 0 || std::fwrite(ptr, 1, size, fp) != static_cast<size_t>(size)) {
    fileError_internal("file write error", name.c_str(), fp ? errno : 0);
    return 0;
  }
  return 1;
}

int CFileRW::Skip(int size) {
  if (!fp || !openr) {
    fileError_internal("fSkip() can be used with read file only!", name.c_str(), 0);
    return 0;
  }
  // A negative size moves backwards. Seeking past the end succeeds, so the shortage is reported by
  // the next Read.
  if (std::fseek(fp, size, SEEK_CUR) != 0) {
    fileError_internal("file read error", name.c_str(), errno);
    return 0;
  }
  return 1;
}

int fOpenRead(const char* path) { return FILE_DEFAULT.OpenRead(path); }
int fOpenWrite(const char* path) { return FILE_DEFAULT.OpenWrite(path); }
int fClose() { return FILE_DEFAULT.Close(); }
int fRead(void* ptr, int size) { return FILE_DEFAULT.Read(ptr, size); }
int fWrite(const void* ptr, int size) { return FILE_DEFAULT.Write(ptr, size); }
int fSkip(int size) { return FILE_DEFAULT.Skip(size); }
// Keeps the length measured by the last fOpenRead, even after fClose; fOpenWrite sets it to 0 and
// fWrite does not raise it.
int fGetLen() { return FILE_DEFAULT.len; }

int fIsPlainFileName(const char* name) {
  if (!name || !name[0]) return 0;
  if (!std::strcmp(name, ".") || !std::strcmp(name, "..")) return 0;
  for (const char* c = name; *c; c++) {
    // Unsigned, so that bytes of 128 and above, as in UTF-8 names, do not turn negative and fail
    // the control character test.
    const unsigned char ch = (unsigned char)*c;
    if (ch == '/' || ch == '\\' || ch == ':' || ch < 32 || ch == 127) return 0;
  }
  return 1;
}
