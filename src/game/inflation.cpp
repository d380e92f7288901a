#include "game/inflation.h"

#include "core/log.h"
#include "game/game.h"

namespace {

constexpr int FIRST_YEAR = 1850;
constexpr int LAST_PRICED_YEAR = 2020; // prices stop rising after the regular game

// The historical yearly rate: none before 1886, a slow start, then 3 % a year with the
// two inflation waves after the First World War and after the second oil crisis.
float historicalRate(int year) {
  if (year >= 1917 && year <= 1920) {
    return 0.15f;
  }
  if (year >= 1978 && year <= 1981) {
    return 0.12f;
  }
  if (year <= 1885) {
    return 0.0f;
  }
  if (year <= 1899) {
    return 0.01f;
  }
  return 0.03f;
}

bool isValidMode(int mode) {
  return mode >= INFLATIONMODE_NONE && mode <= INFLATIONMODE_DOUBLE;
}

float rateForMode(float rate, int mode) {
  switch (mode) {
  case INFLATIONMODE_NONE:
    return 0.0f;
  case INFLATIONMODE_HALF:
    return rate / 2;
  case INFLATIONMODE_DOUBLE:
    return rate * 2;
  default: // INFLATIONMODE_NORMAL, and an unknown mode falls back to it
    return rate;
  }
}

bool tablesBuilt() { return Game.inflationtablecompound[0] != 0.0f; }

} // namespace

void inflationBuildTables() {
  const int mode = Game.inflationMode;
  if (!isValidMode(mode)) {
    // Once per build rather than once for each of the 260 years.
    Log.e("getInflation() inflation mode is invalid!\n");
  }
  Game.inflationtable[0] = 0.0f;
  Game.inflationtablecompound[0] = 1.0f;
  for (int n = 1; n < INFLATION_YEARS; n++) {
    float rate = rateForMode(historicalRate(FIRST_YEAR + n), mode);
    Game.inflationtable[n] = rate;
    float factor = 1.0f + rate;
    Game.inflationtablecompound[n] = Game.inflationtablecompound[n - 1] * factor;
  }
}

void inflationSetMode(int mode) {
  Game.inflationMode = mode;
  inflationBuildTables();
}

float getInflation(int year) {
  if (!tablesBuilt()) {
    inflationBuildTables();
  }
  if (year == 0) {
    year = Game.year;
  }
  if (year < FIRST_YEAR) {
    Log.w("getInflation(%d) year too low (assumed 1.0)!\n", year);
    return 1.0f;
  }
  if (year > LAST_PRICED_YEAR) {
    year = LAST_PRICED_YEAR;
  }
  return Game.inflationtablecompound[year - FIRST_YEAR];
}
