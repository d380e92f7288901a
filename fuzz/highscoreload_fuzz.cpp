// The high-score reader on arbitrary bytes: every accepted entry must be
// readable, the mode name included, without reading past what was loaded.
#include <cstdint>
#include <string>

#include "sim/highscore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (highscoreLoadFromMemory(data, size) != 0) return 0;
    size_t total = 0;
    for (const CHighScore& e : HighScore) total += e.modeName().size() + (size_t)(e.score & 1);
    if (total > HighScore.size() * 65) __builtin_trap();
    return 0;
}
