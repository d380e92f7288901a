// The reports block of save games: any bytes must load as a whole store or fail with -1,
// and a store that loaded must save and load again to the same reports.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/file.h"
#include "game/report.h"

namespace {
std::string scratchFile(const char* what) {
  return "/tmp/gh_fuzz_reports_" + std::to_string(::getpid()) + what;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string in = scratchFile(".in"), out = scratchFile(".out");
  FILE* f = std::fopen(in.c_str(), "wb");
  if (!f) return 0;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);

  fOpenRead(in.c_str());
  const int loaded = reportLoad();
  fClose();
  if (ReportPage.numReport != static_cast<int>(ReportPage.rep.size())) std::abort();
  if (loaded != 1) return 0;

  const size_t count = ReportPage.rep.size();
  fOpenWrite(out.c_str());
  if (reportSave() != 1) std::abort();
  fClose();
  fOpenRead(out.c_str());
  if (reportLoad() != 1 || ReportPage.rep.size() != count) std::abort();
  fClose();
  return 0;
}
