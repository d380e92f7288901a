// Name lists: any bytes give a list of names that each fit the generator's limits.

#include <cstdint>
#include <cstdlib>

#include "game/carnames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  NameGenerator.loadTableFromMemory(5, reinterpret_cast<const char*>(data),
                                    static_cast<int>(size), 1);
  for (const std::string& name : NameGenerator.table[5]) {
    if (name.empty() || name.size() > NAMEGENERATOR_NAME_MAX) std::abort();
    for (unsigned char c : name)
      if (c < 32) std::abort();
  }
  if (NameGenerator.tableisused[5].size() != NameGenerator.table[5].size()) std::abort();
  return 0;
}
