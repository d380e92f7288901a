// The price level by year for the four inflation models.
//
// Expected values are worked out by hand from the yearly rates: none up to 1885, 1 % for
// 1886..1899, 3 % from 1900, with 15 % for 1917..1920 and 12 % for 1978..1981; half of
// that in the low model and twice that in the high one. The tables are built in single
// precision, so comparisons allow a small relative error.

#include <gtest/gtest.h>

#include <cmath>

#include "game/game.h"
#include "game/inflation.h"
#include "game_log.h"

namespace {

class Inflation : public ::testing::Test {
protected:
  void SetUp() override { Game = CGame(); }
  void TearDown() override { Game = CGame(); }
};

void expectNear(double expected, float actual, const char* what) {
  EXPECT_NEAR(actual, expected, expected * 2e-5) << what;
}

// The price level of 2020 for a model that scales every rate by `k`:
// 14 years at 1 %, 113 years at 3 % (1900..1916, 1921..1977, 1982..2020),
// four at 15 % and four at 12 %.
double level2020(double k) {
  return std::pow(1 + 0.01 * k, 14) * std::pow(1 + 0.03 * k, 113) * std::pow(1 + 0.15 * k, 4) *
         std::pow(1 + 0.12 * k, 4);
}

} // namespace

TEST_F(Inflation, NoInflationKeepsEveryYearAtOne) {
  inflationSetMode(INFLATIONMODE_NONE);
  for (int year = 1850; year <= 2110; year++) {
    ASSERT_EQ(getInflation(year), 1.0f) << year;
  }
}

TEST_F(Inflation, ModesAtChosenYears) {
  struct Case {
    int mode;
    int year;
    double expected;
  };
  const Case cases[] = {
      {INFLATIONMODE_NORMAL, 1850, 1.0},
      {INFLATIONMODE_NORMAL, 1885, 1.0},
      {INFLATIONMODE_NORMAL, 1886, 1.01},
      {INFLATIONMODE_NORMAL, 1899, 1.149474213}, // 1.01^14
      {INFLATIONMODE_NORMAL, 1900, 1.149474213 * 1.03},
      {INFLATIONMODE_NORMAL, 1916, 1.149474213 * std::pow(1.03, 17)},
      {INFLATIONMODE_NORMAL, 1920, 1.149474213 * std::pow(1.03, 17) * std::pow(1.15, 4)},
      {INFLATIONMODE_NORMAL, 2020, level2020(1)},
      {INFLATIONMODE_HALF, 1899, 1.072321}, // 1.005^14
      {INFLATIONMODE_HALF, 1918, 1.072321 * std::pow(1.015, 17) * std::pow(1.075, 2)},
      {INFLATIONMODE_HALF, 2020, level2020(0.5)},
      {INFLATIONMODE_DOUBLE, 1899, 1.319479}, // 1.02^14
      {INFLATIONMODE_DOUBLE, 1980, level2020(2) / std::pow(1.24, 1) / std::pow(1.06, 39)},
      {INFLATIONMODE_DOUBLE, 2020, level2020(2)},
  };
  for (const Case& c : cases) {
    inflationSetMode(c.mode);
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " year " << c.year);
    expectNear(c.expected, getInflation(c.year), "price level");
  }
}

TEST_F(Inflation, NormalModeGrowsThreePercentBetweenTheWaves) {
  inflationSetMode(INFLATIONMODE_NORMAL);
  for (int year = 1921; year <= 1977; year++) {
    EXPECT_NEAR(getInflation(year) / getInflation(year - 1), 1.03, 1e-5) << year;
  }
  EXPECT_NEAR(getInflation(1917) / getInflation(1916), 1.15, 1e-5);
  EXPECT_NEAR(getInflation(1981) / getInflation(1980), 1.12, 1e-5);
  EXPECT_NEAR(Game.inflationtable[1917 - 1850], 0.15f, 1e-7);
  EXPECT_EQ(Game.inflationtable[0], 0.0f);
  EXPECT_EQ(Game.inflationtablecompound[0], 1.0f);
}

TEST_F(Inflation, YearsAfter2020CountAs2020) {
  inflationSetMode(INFLATIONMODE_NORMAL);
  EXPECT_EQ(getInflation(2050), getInflation(2020));
  EXPECT_EQ(getInflation(2110), getInflation(2020));
  EXPECT_EQ(getInflation(9999), getInflation(2020));
  EXPECT_GT(getInflation(2020), getInflation(2019));
}

TEST_F(Inflation, YearZeroMeansTheCurrentYear) {
  inflationSetMode(INFLATIONMODE_NORMAL);
  Game.year = 1950;
  EXPECT_EQ(getInflation(0), getInflation(1950));
  Game.year = 2077;
  EXPECT_EQ(getInflation(0), getInflation(2020));
}

TEST_F(Inflation, YearBefore1850GivesOne) {
  inflationSetMode(INFLATIONMODE_DOUBLE);
  EXPECT_EQ(getInflation(1849), 1.0f);
  EXPECT_EQ(getInflation(-5), 1.0f);
  Game.year = 0; // no game yet: year 0 is the current year, 0
  EXPECT_EQ(getInflation(0), 1.0f);
}

TEST_F(Inflation, InvalidModeKeepsTheHistoricalRates) {
  inflationSetMode(INFLATIONMODE_NORMAL);
  const float normal1990 = getInflation(1990);
  inflationSetMode(7);
  EXPECT_EQ(Game.inflationMode, 7);
  EXPECT_EQ(getInflation(1990), normal1990);
}

TEST_F(Inflation, TablesAreBuiltOnFirstQuery) {
  ASSERT_EQ(Game.inflationtablecompound[0], 0.0f);
  Game.inflationMode = INFLATIONMODE_HALF;
  expectNear(1.072321, getInflation(1899), "built for the game's mode");
}

TEST_F(Inflation, TablesFromASaveAreUsedAsTheyStand) {
  // A loaded game brings its own tables; they must not be rebuilt behind its back.
  inflationSetMode(INFLATIONMODE_NORMAL);
  Game.inflationtablecompound[1950 - 1850] = 42.0f;
  Game.inflationMode = INFLATIONMODE_NONE;
  EXPECT_EQ(getInflation(1950), 42.0f);
}

TEST_F(Inflation, ErrorPathsLogTheirLines) {
  struct Case {
    const char* what;
    void (*run)();
    const char* line;
    int severity;
  };
  const Case cases[] = {
      {"year too low", [] { getInflation(1849); },
       "getInflation(1849) year too low (assumed 1.0)!\n", LOG_WARNING},
      {"current year still 0", [] { Game.year = 0; getInflation(0); },
       "getInflation(0) year too low (assumed 1.0)!\n", LOG_WARNING},
      // once per build, not once for each of the 260 years
      {"invalid mode", [] { inflationSetMode(0); },
       "getInflation() inflation mode is invalid!\n", LOG_ERROR},
      {"invalid mode found on first query", [] { Game.inflationMode = 9; getInflation(1900); },
       "getInflation() inflation mode is invalid!\n", LOG_ERROR},
  };
  for (const Case& c : cases) {
    SetUp();
    const size_t mark = logMarkNow();
    c.run();
    EXPECT_EQ(loggedSince(mark, c.line), std::vector<int>{c.severity}) << c.what;
  }
}

TEST_F(Inflation, ValidQueriesLogNothing) {
  inflationSetMode(INFLATIONMODE_DOUBLE);
  const size_t mark = logMarkNow();
  for (int year : {1850, 1900, 2020, 2110, 3000}) {
    getInflation(year);
  }
  EXPECT_EQ(logMarkNow(), mark);
}
