// The catalogue reader and the character-set table reader on arbitrary bytes. The first
// byte picks the reader; every lookup afterwards must stay inside what was read.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "core/log.h"
#include "core/translation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EngineLogInternal.errors.clear();  // the run's message list would grow with every input
  if (size == 0) return 0;
  const uint8_t* body = data + 1;
  const size_t bodySize = size - 1;
  if (data[0] & 1) {
    CSimpleGetText catalogue;
    if (catalogue.loadTranslationFromMemory(body, bodySize, "fuzz") > 0) {
      for (const auto& [id, translation] : catalogue.translationMap) {
        const char* text = catalogue.getText(id.c_str());
        if (!text) __builtin_trap();
      }
    }
  } else {
    CConvertISOToUNICODE convert;
    std::istringstream in(std::string(reinterpret_cast<const char*>(body), bodySize));
    convert.loadTableFromStream(1, in, "fuzz");
    convert.mappingID = 1;
    for (int byte = 0; byte < 256; byte++)
      if (convert.get((unsigned char)byte) > 0x10FFFF) __builtin_trap();
  }
  return 0;
}
