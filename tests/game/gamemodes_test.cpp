// The game's mode tiers.

#include <gtest/gtest.h>

#include "game/gamemodes.h"
#include "game_log.h"

namespace {

// Checks that setGM writes one of four mode tiers and zeroes the deeper ones, while the tiers
// above keep their values, and that getGM reads a tier back. The modes are globals, so SetUp gives
// each one a nonzero value, which makes a cleared one visible, and TearDown zeroes them all.
class ModeTiers : public ::testing::Test {
protected:
  void SetUp() override {
    G_MODE = 100;
    GS_MODE = 2;
    GSS_MODE = 3;
    GSSS_MODE = 4;
    G_MODE_BRANCH = 1;
    G_MODE_VARIABLE1 = 5;
    G_MODE_VARIABLE2 = 6;
    G_MODE_VARIABLE3 = 7;
    H_MODE = 900;
    HS_MODE = 3;
  }
  void TearDown() override {
    G_MODE = GS_MODE = GSS_MODE = GSSS_MODE = 0;
    G_MODE_BRANCH = G_MODE_VARIABLE1 = G_MODE_VARIABLE2 = G_MODE_VARIABLE3 = 0;
    H_MODE = HS_MODE = 0;
  }
  void expectPageParametersCleared() {
    EXPECT_EQ(G_MODE_BRANCH, 0);
    EXPECT_EQ(G_MODE_VARIABLE1, 0);
    EXPECT_EQ(G_MODE_VARIABLE2, 0);
    EXPECT_EQ(G_MODE_VARIABLE3, 0);
    EXPECT_EQ(H_MODE, 0);
    EXPECT_EQ(HS_MODE, 3); // the help page itself is not a tier
  }
};

} // namespace

TEST_F(ModeTiers, SetGMSetsItsTierAndClearsTheDeeperOnes) {
  struct Case {
    int tier, value;
    int g, gs, gss, gsss;
  };
  const Case cases[] = {
      {1, 300, 300, 0, 0, 0},
      {2, 11, 100, 11, 0, 0},
      {3, 5, 100, 2, 5, 0},
      {4, 1001, 100, 2, 3, 1001},
  };
  for (const Case& c : cases) {
    // Refills the globals, since the previous case has changed them; setGM(2, 11) must then turn
    // tiers 100, 2, 3, 4 into 100, 11, 0, 0.
    SetUp();
    SCOPED_TRACE(testing::Message() << "setGM(" << c.tier << ", " << c.value << ")");
    setGM(c.tier, c.value);
    EXPECT_EQ(G_MODE, c.g);
    EXPECT_EQ(GS_MODE, c.gs);
    EXPECT_EQ(GSS_MODE, c.gss);
    EXPECT_EQ(GSSS_MODE, c.gsss);
    expectPageParametersCleared();
    EXPECT_EQ(getGM(c.tier), c.value);
  }
}

TEST_F(ModeTiers, InvalidTierOnlyClearsThePageParameters) {
  for (int tier : {0, 5, -1}) {
    SetUp();
    setGM(tier, 9);
    EXPECT_EQ(G_MODE, 100);
    EXPECT_EQ(GS_MODE, 2);
    EXPECT_EQ(GSS_MODE, 3);
    EXPECT_EQ(GSSS_MODE, 4);
    expectPageParametersCleared();
    EXPECT_EQ(getGM(tier), 0);
  }
}

TEST_F(ModeTiers, GetGMReadsEachTier) {
  EXPECT_EQ(getGM(1), 100);
  EXPECT_EQ(getGM(2), 2);
  EXPECT_EQ(getGM(3), 3);
  EXPECT_EQ(getGM(4), 4);
}

TEST_F(ModeTiers, InvalidTiersLogTheirLines) {
  size_t mark = logMarkNow();
  setGM(5, 9);
  // Comparing with a one-element vector checks the severity and also that the line was logged
  // exactly once.
  EXPECT_EQ(loggedSince(mark, "setGM(5,9) invalid tier!\n"), std::vector<int>{LOG_ERROR});
  mark = logMarkNow();
  getGM(0);
  EXPECT_EQ(loggedSince(mark, "getGM(0) invalid tier!\n"), std::vector<int>{LOG_ERROR});
  mark = logMarkNow();
  setGM(2, 7);
  getGM(4);
  // Valid tiers add no message of any kind, so the log must not have grown.
  EXPECT_EQ(logMarkNow(), mark);
}
