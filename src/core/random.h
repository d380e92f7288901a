#pragma once
// The game's random numbers. One portable generator of our own (raw values 0..32767),
// so a seed gives the same game on every platform and compiler.

#include <vector>

void randomInit();  // seeds from the calendar time in seconds; once at start-up
void setRandomSeed(unsigned int seed);
int randomRaw();  // the next raw value, 0..32767
// low + (raw mod (high - low + 1)), both bounds inclusive; low when high < low.
int random(int low, int high);

// A weighted choice among candidates: add them with chanceAdd, then chanceGetResult
// picks one and empties the list.
class CChance {
public:
  std::vector<int> value;
  std::vector<int> score;  // weights, parallel to value
  int ignorescore = 1;     // 1 while every weight added is 1: the pick is uniform
};
extern CChance Chance;

void chanceAdd(int value, int weight);
// 0 when there are no candidates.
int chanceGetResult();
