/*
 * Advances one linear congruential state per draw, so results depend on the seed and on the order
 * of draws. Weighted choices collect in two parallel vectors. Picking consumes at most one draw
 * and empties both for the next choice.
 */
#include "core/random.h"

#include <cstdint>
#include <ctime>

CChance Chance;

namespace {
uint32_t randomState = 1;  // the generator starts as if seeded with 1
}

void setRandomSeed(unsigned int seed) { randomState = seed; }

void randomInit() { setRandomSeed(static_cast<unsigned int>(std::time(nullptr))); }

int randomRaw() {
  // Unsigned arithmetic wraps modulo 2^32, which the recurrence needs; state 1 becomes 1103527590
  // and yields 16838.
  randomState = randomState * 1103515245u + 12345u;
  return static_cast<int>((randomState / 65536u) % 32768u);
}

int random(int low, int high) {
  if (high < low) return low;
  int64_t span = static_cast<int64_t>(high) - low + 1;
  return static_cast<int>(low + randomRaw() % span);
}

void chanceAdd(int value, int weight) {
  Chance.value.push_back(value);
  Chance.score.push_back(weight);
  if (weight != 1) Chance.ignorescore = 0;
}

namespace {
int pickWeighted_internal() {
  int64_t total = 0;
  for (int weight : Chance.score) total += weight;
  if (total > INT32_MAX) total = INT32_MAX;
  int r = random(1, static_cast<int>(total));
  int64_t running = 0;
  for (size_t i = 0; i < Chance.score.size(); i++) {
    running += Chance.score[i];
    // With weights 1 and 3, r = 1 takes the first value and r = 2..4 the second.
    if (running >= r) return Chance.value[i];
  }
  return 0;  // no positive weight at all
}
}  // namespace

int chanceGetResult() {
  int result = 0;
  int count = static_cast<int>(Chance.value.size());
  if (count > 0) {
    result = Chance.ignorescore ? Chance.value[random(0, count - 1)] : pickWeighted_internal();
  }
  Chance.value.clear();
  Chance.score.clear();
  Chance.ignorescore = 1;
  return result;
}
