#include "game/report.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/config.h"
#include "core/file.h"
#include "core/log.h"
#include "core/translation.h"
#include "game/game.h"

CReportPage ReportPage;

namespace {

// Smallest record the block can hold: seven integers, the title length, an empty title
// with its zero byte and the subtext count. Used to refuse counts the file cannot hold.
constexpr int64_t REPORT_MIN_RECORD_BYTES = 7 * 4 + 4 + 1 + 4;

const char* orEmpty(const char* s) { return s ? s : ""; }

// Bytes between the read position of the shared file and its end.
int64_t fBytesLeft() {
  if (!FILE_DEFAULT.openr || !FILE_DEFAULT.fp) return 0;
  long pos = std::ftell(FILE_DEFAULT.fp);
  if (pos < 0 || pos > FILE_DEFAULT.len) return 0;
  return FILE_DEFAULT.len - pos;
}

// --- writing -------------------------------------------------------------------------

// The block is built in memory and written in one go. Integers go out as 32-bit
// little-endian whatever the machine, so saves move between platforms.
using Bytes = std::vector<unsigned char>;

void putInt(Bytes& out, int value) {
  const uint32_t u = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>(u >> shift));
}

// Length, the characters, one zero byte.
void putString(Bytes& out, const std::string& s) {
  putInt(out, static_cast<int>(s.size()));
  out.insert(out.end(), s.begin(), s.end());
  out.push_back(0);
}

void putRecord(Bytes& out, const CReportPage::CReport& r) {
  for (int v : {r.datatype, r.folder, r.type, r.subtype, r.turn, r.year, r.quarter})
    putInt(out, v);
  if (r.datatype > 0)
    for (int v : {r.target, r.target2, r.image}) putInt(out, v);
  putString(out, r.title);
  putInt(out, r.numSubtext);
  for (int i = 0; i < r.numSubtext && i < REPORT_SUBTEXT_NUM; i++)
    putString(out, r.subtextString[i]);
}

int writeBytes(const Bytes& bytes) {
  return bytes.empty() || fWrite(bytes.data(), static_cast<int>(bytes.size()));
}

bool reportFitsInSave(const CReportPage::CReport& r) {
  if (static_cast<int>(r.title.size()) >= REPORT_STRING_LIMIT) return false;
  for (int i = 0; i < r.numSubtext && i < REPORT_SUBTEXT_NUM; i++)
    if (static_cast<int>(r.subtextString[i].size()) >= REPORT_STRING_LIMIT) return false;
  return true;
}

// --- reading -------------------------------------------------------------------------

// Reads the block from the shared file without ever going past its end: every length and
// count is checked against the bytes that are left, so a damaged file fails cleanly.
struct BlockReader {
  int64_t left = fBytesLeft();
  bool failed = false;

  void fail(const char* why, int value) {
    if (!failed) Log.e("Load/Save report - load/save failed (%s) (%d)\n", why, value);
    failed = true;
  }
  bool take(void* dst, int size) {
    if (failed) return false;
    if (size > left) {
      fail("block truncated", size);
      return false;
    }
    if (size > 0 && !fRead(dst, size)) {
      fail("read error", size);
      return false;
    }
    left -= size;
    return true;
  }
  int readInt() {
    unsigned char b[4] = {0, 0, 0, 0};
    if (!take(b, 4)) return 0;
    uint32_t u = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
    return static_cast<int>(u);
  }
  void readString(std::string& out) {
    int len = readInt();
    if (failed) return;
    if (len < 0 || len >= REPORT_STRING_LIMIT) {
      Log.e("Load/Save report - load/save failed (string too long) (%d)\n", len);
      failed = true;
      return;
    }
    char buf[REPORT_STRING_LIMIT + 1];
    if (!take(buf, len + 1)) return;
    // a missing terminator means we are no longer reading what was written
    if (buf[len] != 0) {
      fail("string not terminated", len);
      return;
    }
    out.assign(buf, len);
  }
};

}  // namespace

// --- one report ----------------------------------------------------------------------

void CReportPage::CReport::clear() {
  datatype = folder = type = subtype = 0;
  turn = year = quarter = 0;
  image = target = target2 = 0;
  numSubtext = 0;
  for (int i = 0; i < REPORT_SUBTEXT_NUM; i++) {
    subtextType[i] = 0;
    subtextString[i].clear();
  }
  title.clear();
}

int CReportPage::CReport::save() const {
  if (!reportFitsInSave(*this)) {
    Log.e("Load/Save report - load/save failed (string too long)\n");
    return -1;
  }
  Bytes out;
  putRecord(out, *this);
  return writeBytes(out) ? 1 : -1;
}

int CReportPage::CReport::load() {
  BlockReader in;
  datatype = in.readInt();
  folder = in.readInt();
  type = in.readInt();
  subtype = in.readInt();
  turn = in.readInt();
  year = in.readInt();
  quarter = in.readInt();
  if (datatype > 0) {
    target = in.readInt();
    target2 = in.readInt();
    image = in.readInt();
  }
  in.readString(title);
  int n = in.readInt();
  if (!in.failed && (n < 0 || n > REPORT_SUBTEXT_NUM)) in.fail("subtext count", n);
  if (in.failed) return -1;
  numSubtext = n;
  // the kinds are not stored: a loaded subtext is shown as it was saved
  for (int i = 0; i < numSubtext; i++) in.readString(subtextString[i]);
  return in.failed ? -1 : 1;
}

// --- the store -----------------------------------------------------------------------

void CReportPage::init() {
  if (initialized) return;
  initialized = 1;
  defineFolder(0, "All", 0);
}

void CReportPage::defineFolder(int n, const char* s, int importance) {
  if (n < 0 || n >= REPORT_FOLDER_NUM) {
    Log.e("[report] defineFolder(%d) out of range\n", n);
    return;
  }
  repfolder[n].status = 0;
  repfolder[n].title = orEmpty(s);
  repfolder[n].importance = static_cast<char>(importance);
}

// Every kind lands in the misc folder; the folders are kept for the save layout and
// for a screen that may sort by them one day.
int CReportPage::getAndUpdateFolder(int /*atype*/) {
  init();
  CReportFolder& f = repfolder[REPORTFOLDER_MISC];
  f.status = 1;
  f.hidden = 0;
  f.num += 1;
  return REPORTFOLDER_MISC;
}

void CReportPage::clear() {
  numReport = 0;
  selectedFolder = -1;
  selectedReportNumber = 1;
  isUnreadReport = 0;
  numNewReport = 0;
  for (CReportFolder& f : repfolder) {
    f.num = 0;
    f.status = 0;
    f.hidden = 0;
  }
  rep.clear();
}

int CReportPage::add(int atype, int atarget, int atarget2, const char* atitle,
                     const char* atext, int aeventimage, char t1, const char* s1, char t2,
                     const char* s2, char t3, const char* s3) {
  if (atype == REPORT_DEV && !Settings.devShowDevReports) return 0;
  atitle = orEmpty(atitle);
  if (std::strlen(atitle) >= static_cast<size_t>(REPORT_STRING_LIMIT)) {
    Log.e("[report] Add() Title too long.\n");
    return 0;
  }
  if (std::strlen(orEmpty(atext)) >= static_cast<size_t>(REPORT_STRING_LIMIT)) {
    Log.e("[report] Add() Text too long.\n");
    return 0;
  }
  CReport r;
  r.clear();
  r.folder = getAndUpdateFolder(atype);
  r.type = atype;
  r.turn = Game.turn;
  r.year = Game.year;
  r.quarter = Game.quarter;
  r.target = atarget;
  r.target2 = atarget2;
  r.image = aeventimage;
  r.datatype = (atarget || atarget2 || aeventimage) ? 1 : 0;
  r.title = atitle;
  const char kinds[REPORT_SUBTEXT_NUM] = {t1, t2, t3};
  const char* texts[REPORT_SUBTEXT_NUM] = {s1, s2, s3};
  for (int i = 0; i < REPORT_SUBTEXT_NUM; i++) {
    if (kinds[i] == 0) continue;
    r.subtextType[i] = kinds[i];
    r.subtextString[i] = orEmpty(texts[i]);
    r.numSubtext = i + 1;
    if (kinds[i] != 'T' && kinds[i] != 'R')
      Log.e("addReport '%s' invalid translation symbol '%c' (only T and R allowed)\n", atitle,
            kinds[i]);
  }
  rep.push_back(std::move(r));
  numReport += 1;
  isUnreadReport = 1;
  numNewReport += 1;
  return 1;
}

int CReportPage::save() {
  // Check first, write after: a refused store leaves no half-written block behind.
  bool fits = true;
  for (const CReport& r : rep) {
    if (!reportFitsInSave(r)) {
      Log.e("Load/Save report - load/save failed (string too long)\n");
      fits = false;
    }
  }
  if (!fits) {
    Log.e("Load/Save error (reports)\n");
    return -1;
  }
  Bytes out;
  putInt(out, static_cast<int>(rep.size()));
  for (const CReport& r : rep) putRecord(out, r);
  if (!writeBytes(out)) {
    Log.e("Load/Save error (reports)\n");
    return -1;
  }
  return 1;
}

int CReportPage::load() {
  clear();
  BlockReader in;
  int count = in.readInt();
  if (!in.failed && (count < 0 || count > in.left / REPORT_MIN_RECORD_BYTES))
    in.fail("report count", count);
  if (!in.failed) rep.reserve(count);
  for (int i = 0; i < count && !in.failed; i++) {
    CReport r;
    r.clear();
    if (r.load() != 1) {
      in.failed = true;
      break;
    }
    getAndUpdateFolder(r.type);
    rep.push_back(std::move(r));
  }
  // what was read completely is kept; the rest of a damaged block is dropped
  numReport = static_cast<int>(rep.size());
  if (in.failed) {
    Log.e("Load/Save error (reports)\n");
    return -1;
  }
  return 1;
}

// --- free functions ------------------------------------------------------------------

int addReport(int type, const char* title, char t1, const char* s1, char t2, const char* s2,
              char t3, const char* s3) {
  return ReportPage.add(type, 0, 0, title, "", 0, t1, s1, t2, s2, t3, s3);
}

int reportGetNewReportCount() { return ReportPage.numNewReport; }
void reportsPrepareBeforeEndTurn() { ReportPage.numNewReport = 0; }
void reportsPrepareAfterEndTurn() {}
void reportsClearAll() { ReportPage.clear(); }
int reportSave() { return ReportPage.save(); }
int reportLoad() { return ReportPage.load(); }

std::string reportComposeText(const CReportPage::CReport& r) {
  const std::string title = _(r.title.c_str());
  std::string out;
  int next = 0;
  for (size_t i = 0; i < title.size(); i++) {
    if (title[i] == '%' && i + 1 < title.size() && title[i + 1] == 's') {
      if (next < r.numSubtext && next < REPORT_SUBTEXT_NUM) {
        const std::string& s = r.subtextString[next];
        out += r.subtextType[next] == 'T' ? _(s.c_str()) : s.c_str();
      }
      next++;
      i++;
    } else if (title[i] == '%' && i + 1 < title.size() && title[i + 1] == '%') {
      out += '%';
      i++;
    } else {
      out += title[i];
    }
  }
  return out;
}

bool reportSortTurn(const int& l, const int& r) {
  return ReportPage.rep[l].turn > ReportPage.rep[r].turn;
}
