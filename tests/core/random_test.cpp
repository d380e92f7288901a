/*
 * Checks the random generator and the weighted pick built on it by controlling the seed. The
 * Chance tests set a seed, draw once to learn what is coming, then set the same seed again and let
 * the pick consume that same draw. This works only while a pick takes exactly one number from the
 * generator, over the same range as the test.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/random.h"

TEST(Random, SeedOneGivesTheClassicPortableSequence) {
  // The first values of the example generator of the C standard with seed 1.
  setRandomSeed(1);
  const int expected[] = {16838, 5758, 10113, 17515, 31051};
  for (int value : expected) EXPECT_EQ(randomRaw(), value);
}

TEST(Random, SameSeedSameValuesAndRawRange) {
  setRandomSeed(1234);
  std::vector<int> first;
  for (int i = 0; i < 1000; i++) first.push_back(randomRaw());
  setRandomSeed(1234);
  for (int value : first) {
    EXPECT_EQ(randomRaw(), value);
    EXPECT_GE(value, 0);
    EXPECT_LE(value, 32767);
  }
}

TEST(Random, RangeIsInclusiveAndDegenerateRangesGiveLow) {
  // When high is not above low, the answer is low itself: random(7, 3) gives 7, never 3 or a value
  // between.
  struct Case { int low, high, only; };
  const Case degenerate[] = {{5, 5, 5}, {7, 3, 7}, {-2, -9, -2}};
  for (const Case& c : degenerate)
    for (int i = 0; i < 20; i++) EXPECT_EQ(random(c.low, c.high), c.only);

  setRandomSeed(99);
  std::set<int> seen;
  // With a fixed seed the 2000 draws are the same on each run, so the check for all 8 values from
  // -3 to 4 cannot fail by chance.
  for (int i = 0; i < 2000; i++) {
    int value = random(-3, 4);
    ASSERT_GE(value, -3);
    ASSERT_LE(value, 4);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 8u);  // both ends are reached
}

TEST(Chance, WeightedPickFollowsTheDraw) {
  // chanceAdd(5, 1), chanceAdd(7, 3): a draw of 1 picks 5, draws of 2..4 pick 7.
  std::set<int> drawsSeen;
  for (unsigned int seed = 1; seed < 40; seed++) {
    setRandomSeed(seed);
    int draw = random(1, 4);
    drawsSeen.insert(draw);
    setRandomSeed(seed);
    chanceAdd(5, 1);
    chanceAdd(7, 3);
    EXPECT_EQ(chanceGetResult(), draw == 1 ? 5 : 7) << "draw " << draw;
  }
  // Confirms that the 39 seeds produced each draw from 1 to 4, so both candidates and both ends of
  // the weight range were tried.
  EXPECT_EQ(drawsSeen.size(), 4u);
}

TEST(Chance, EqualWeightsPickByIndexAndTheListEmptiesAfterwards) {
  for (unsigned int seed = 1; seed < 20; seed++) {
    setRandomSeed(seed);
    // With equal weights the pick draws an index from 0 to 2 instead of a score. Index 2 must give
    // the third value, 30.
    int index = random(0, 2);
    setRandomSeed(seed);
    for (int value : {10, 20, 30}) chanceAdd(value, 1);
    EXPECT_EQ(Chance.ignorescore, 1);
    EXPECT_EQ(chanceGetResult(), 10 * (index + 1));
    EXPECT_TRUE(Chance.value.empty());
  }
  EXPECT_EQ(chanceGetResult(), 0);  // no candidates

  chanceAdd(3, 0);  // weights that cannot be drawn give the no-candidate answer
  EXPECT_EQ(Chance.ignorescore, 0);
  EXPECT_EQ(chanceGetResult(), 0);
  // Asking for a result also resets the equal-weights flag that the weight 0 had cleared, so the
  // next list starts fresh.
  EXPECT_EQ(Chance.ignorescore, 1);
}
