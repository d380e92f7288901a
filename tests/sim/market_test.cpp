#include "sim/market.h"

#include <gtest/gtest.h>

#include <climits>

#include "sim/sim_world.h"
#include "support/log_capture.h"

// Expected figures are worked out by hand from the market rules; each case
// shows its steps. The world: price level 1.0, region 1 only, body type 1 only,
// buyer expectations 0 (so a model with no ratings has quality exactly 100).

namespace {

class Market : public simtest::World {
 protected:

  // A model of body type 1 on sale in region 1, two years old (age factor 1).
  int addModel(int owner, int brand, int price, int storage) {
    CModel m;
    m.clear();
    m.status = 1;
    m.owner = owner;
    m.year = Game.year - 2;
    m.carType = 1;
    m.basePrice = price;
    m.storage = storage;
    m.region[1].available = 1;
    m.region[1].price = price;
    m.region[1].brand = brand;
    Model.push_back(m);
    return (int)Model.size() - 1;
  }

  // Demand of body type 1 in the middle segment: D = int(1 * 1 * d).
  // Its accepted price is int(600 / 1) = 600.
  void middleDemand(int d) { RegionCache[1].demandTable[1][SEGMENT_MIDDLE] = d; }
};

// Scores: quality 100, segment brand 0, so x = (brand + 100) / 50 and
// f = 0.5 * x: brand 100 -> 2.0, brand 0 -> 1.0, brand -75 -> 0.5.

TEST_F(Market, PerPassDemandAndStopRules) {
  struct Case {
    const char* what;
    int demand, brandB;
    int soldA, soldB;
  } cases[] = {
      // D 50: 50 div 3 = 16 <= 19, so 50 per pass; A takes int(1 * 5) = 5, B
      // int(0.5 * 5) = 2. Seven passes leave D = 1; in pass 8 A takes 5 more.
      {"demand 50", 50, 0, 40, 14},
      // D 60: 20 per pass; A takes 2, B 1; twenty passes use it up.
      {"demand 60", 60, 0, 40, 20},
      // D 300: 100 per pass; B at a quarter of the best score is below a third,
      // so it sells nothing in passes 1-3 (A: 30, D 270), then A 10 + B 2 for
      // 22 passes (D 6), and in pass 26 A takes 10.
      {"third of best", 300, -75, 260, 44},
  };
  for (const Case& k : cases) {
    simtest::resetWorld();
    middleDemand(k.demand);
    const int a = addModel(2, 100, 600, 0);
    const int b = addModel(3, k.brandB, 600, 0);
    Owner[3].status = 1;
    endturnSellCars();
    EXPECT_EQ(Model[a].sold_lastturn, k.soldA) << k.what;
    EXPECT_EQ(Model[b].sold_lastturn, k.soldB) << k.what;
    EXPECT_EQ(Model[a].region[1].sold_lastturn, k.soldA) << k.what;
    EXPECT_EQ(Owner[2].region[1].sold_lastturn, k.soldA) << k.what;
  }
}

TEST_F(Market, StockLimitsAndLatePasses) {
  // D 15: 15 per pass, so A (best, the player's, 10 in stock) takes 1 and B
  // (half score) int(0.5) = 0 per pass. After 10 passes A is sold out, D = 5.
  // Passes 11-20 sell nothing; from pass 21 B sells at least one: 5 more.
  middleDemand(15);
  const int a = addModel(1, 100, 600, 10);
  const int b = addModel(2, 0, 600, 0);
  endturnSellCars();
  EXPECT_EQ(Model[a].sold_lastturn, 10);
  EXPECT_EQ(Model[a].storage, 0);
  EXPECT_EQ(Model[b].sold_lastturn, 5);
  EXPECT_EQ(Model[b].storage, 10000000 - 5);  // computer stock never runs out

  // The player's best model with no stock leaves the demand to the others:
  // D 60, 20 per pass, B takes int(0.5 * 2) = 1 in each of the 40 passes.
  simtest::resetWorld();
  middleDemand(60);
  const int c = addModel(1, 100, 600, 0);
  const int d = addModel(2, 0, 600, 0);
  endturnSellCars();
  EXPECT_EQ(Model[c].sold_lastturn, 0);
  EXPECT_EQ(Model[d].sold_lastturn, 40);
  EXPECT_EQ(Game.money, 0);
}

TEST_F(Market, NegativeStockIsLoggedAndSellsNothing) {
  middleDemand(60);
  const int a = addModel(1, 100, 600, -5);
  const LogCapture log;
  endturnSellCars();
  EXPECT_EQ(Model[a].sold_lastturn, 0);
  EXPECT_EQ(Model[a].storage, -5);
  EXPECT_TRUE(log.contains("volume is negative (-5) (probably caused by storage)"));
  EXPECT_EQ(Game.money, 0);
}

TEST_F(Market, PricesAgainstTheAcceptedPrice) {
  // D 300, 100 per pass. A (player) at 600 scores 2.0. B at 720 > 600 scores
  // 2.0 / 2 * (600 / 720) = 0.833: int(4.17) = 4 per pass. C at 901 > 1.5 * 600
  // scores 0. 21 passes of 14 leave D 6; pass 22 gives A 10 more.
  middleDemand(300);
  Owner[2].homeregion = 2;  // B and C are imports into region 1: tariff 20 per car
  const int a = addModel(1, 100, 600, 1000);
  const int b = addModel(2, 100, 720, 0);
  const int c = addModel(2, 100, 901, 0);
  endturnSellCars();
  EXPECT_EQ(Model[a].sold_lastturn, 220);
  EXPECT_EQ(Model[b].sold_lastturn, 84);
  EXPECT_EQ(Model[c].sold_lastturn, 0);
  EXPECT_EQ(Model[a].storage, 780);
  // income: A 220 * 600; B 84 * (720 - 20)
  EXPECT_EQ(Model[a].income_lastturn, 132000);
  EXPECT_EQ(Model[b].region[1].additionalcost, 20);
  EXPECT_EQ(Model[b].income_lastturn, 58800);
  EXPECT_EQ(Owner[2].region[1].income_lastturn, 58800);
  EXPECT_EQ(Game.money, 132000);
  EXPECT_EQ(Game.budget[BUDGETINCOME_SALES], 132000);
  EXPECT_EQ(Model[a].sold_total, 220);
}

TEST_F(Market, FreeModelsCountAsPriceOne) {
  // A price of 0 or below enters the price index as 1: the model scores
  // 2.0 * 600 / 1 = 1200 and the one at 600 (2.0) falls below a fifth of it.
  // D 60, 20 per pass: the free model takes 2 a pass until the demand is gone.
  for (int price : {0, -50}) {
    simtest::resetWorld();
    middleDemand(60);
    const int f = addModel(2, 100, price, 0);
    const int a = addModel(3, 100, 600, 0);
    endturnSellCars();
    // The score kept is the last round's, the mass market: P = int(600 * 0.6) = 360.
    EXPECT_FLOAT_EQ(Model[f].score, 720) << price;
    EXPECT_EQ(Model[f].sold_lastturn, 60) << price;
    EXPECT_EQ(Model[a].sold_lastturn, 0) << price;
    EXPECT_EQ(Model[f].income_lastturn, price * 60) << price;
  }
}

TEST_F(Market, IncomeBeyondTheRangeOfAnIntStopsAtTheLimit) {
  // Hyper-inflation prices: a quarter's sales worth more than an int holds. The cash
  // takes the exact amount; the int income fields stop at the limit, never wrap round.
  middleDemand(5'000'000);
  const int a = addModel(1, 100, 600, 5'000'000);
  endturnSellCars();
  const long long income = (long long)Model[a].sold_lastturn * 600;
  ASSERT_GT(income, (long long)INT_MAX);
  EXPECT_EQ(Game.money, income);
  EXPECT_EQ(Model[a].income_lastturn, INT_MAX);
  EXPECT_EQ(Owner[1].region[1].income_lastturn, INT_MAX);
  EXPECT_EQ(Game.budget[BUDGETINCOME_SALES], INT_MAX);
}

TEST_F(Market, SalesStrategyFavoursThePlayer) {
  struct Case {
    int strategy;
    int soldPlayer, soldRival;
  } cases[] = {
      // equal scores 1.0: D 60, 2 each per pass, 15 passes
      {0, 30, 30},
      // player 1.2, rival 1.0 / 1.2 of it: 2 and int(1.67) = 1 per pass, 20 passes
      {STRATEGY_SALES, 40, 20},
  };
  for (const Case& k : cases) {
    simtest::resetWorld();
    Owner[1].curStrategy = k.strategy;
    middleDemand(60);
    const int p = addModel(1, 0, 600, 1000);
    const int r = addModel(2, 0, 600, 0);
    endturnSellCars();
    EXPECT_EQ(Model[p].sold_lastturn, k.soldPlayer) << k.strategy;
    EXPECT_EQ(Model[r].sold_lastturn, k.soldRival) << k.strategy;
  }
}

TEST_F(Market, AgeAndBodyTypeLifetime) {
  // One model alone with D 60 takes 2 per pass until the demand is gone.
  struct Case {
    const char* what;
    int modelAge, typeYearsAgo;
    int sold;
  } cases[] = {
      {"19 years old", 19, -100, 60},
      {"20 years old", 20, -100, 0},
      {"type ended 10 years ago", 2, 10, 60},
      {"type ended 11 years ago", 2, 11, 0},   // age factor 0
      {"type ended 21 years ago", 2, 21, 0},   // no demand at all
  };
  for (const Case& k : cases) {
    simtest::resetWorld();
    middleDemand(60);
    ModelKind[1].year_from = 1800;
    ModelKind[1].year_to = Game.year - k.typeYearsAgo;
    const int m = addModel(2, 0, 600, 0);
    Model[m].year = Game.year - k.modelAge;
    endturnSellCars();
    EXPECT_EQ(Model[m].sold_lastturn, k.sold) << k.what;
  }
}

TEST_F(Market, OfficeMultipliers) {
  struct Case {
    int strategy, owner, offices;
    float multiplier;
  } cases[] = {
      {0, 1, 0, 1.00f},
      {0, 1, 7, 1.14f},
      {0, 1, 25, 1.30f},
      {STRATEGY_DISTRIBUTION, 1, 0, 1.10f},
      {STRATEGY_DISTRIBUTION, 1, 8, 1.23f},  // 13 counted: 1 + 0.13 + 0.10
      {STRATEGY_DEALERSHIP, 1, 0, 1.20f},
      {STRATEGY_DEALERSHIP, 1, 12, 1.22f},
      {STRATEGY_DEALERSHIP, 2, 0, 1.00f},  // only the player's offices
  };
  for (const Case& k : cases) {
    simtest::resetWorld();
    Owner[1].curStrategy = k.strategy;
    Owner[k.owner].region[4].saleOffice = k.offices;
    Owner[k.owner].region[4].sold_lastturn = 99;
    endturnSellCars();
    EXPECT_NEAR(Owner[k.owner].region[4].salesMultiplierFromOffices, k.multiplier, 1e-5)
        << k.strategy << "/" << k.owner << "/" << k.offices;
    EXPECT_EQ(Owner[k.owner].region[4].sold_lastturn, 0);
  }
}

TEST_F(Market, CarQuality) {
  struct Case {
    const char* what;
    int year;
    float topSpeed, fuelDistance, wantSpeed, wantDistance, speedFactor;
    int quality;
  } cases[] = {
      // 100 + 10 + 20 + 5 + 15 + 30 + 10 * 2 = 200; fuel 40 / 2 = 20; cargo 100 / 50 = 2
      {"plain", 1885, 100, 10, 0, 0, 1, 222},
      // + ecology 50 (from 1970) + fuel 40 again (1973-1979)
      {"fuel concern", 1975, 100, 10, 0, 0, 1, 312},
      // ecology twice (from 1990), no fuel concern
      {"ecology concern", 1995, 100, 10, 0, 0, 1, 322},
      {"too slow", 1885, 100, 10, 120, 0, 1, 111},
      {"far too slow", 1885, 100, 10, 160, 0, 1, 11},  // 222 * 0.5 * 0.1
      {"body type expects more", 1885, 100, 10, 60, 0, 2, 111},
      {"too short a range", 1885, 100, 4, 0, 5, 1, 111},
      {"far too short", 1885, 100, 4, 0, 13, 1, 11},
  };
  for (const Case& k : cases) {
    Game.year = k.year;
    Game.desiredMinimumTopSpeed = k.wantSpeed;
    Game.desiredMinimumFuelDistance = k.wantDistance;
    ModelKind[1].desiredMinimumTopSpeedMultiplier = k.speedFactor;
    CModel m;
    m.clear();
    m.status = 1;
    m.carType = 1;
    m.rating[RATING_HANDLING] = 10;
    m.rating[RATING_COMFORT] = 20;
    m.rating[RATING_SAFETY] = 5;
    m.rating[RATING_RELIABILITY] = 15;
    m.rating[RATING_AESTHETICS] = 30;
    m.rating[RATING_EXTRAS] = 2;
    m.rating[RATING_FUELECONOMY] = 40;
    m.rating[RATING_ECOLOGY] = 50;
    m.rating[RATINGSPEC_CARGO] = 100;
    m.rating[RATINGSPEC_TOPSPEED] = k.topSpeed;
    m.rating[RATINGSPEC_FUELDISTANCE] = k.fuelDistance;
    endturnUpdateCarQuality(&m);
    EXPECT_EQ(m.quality, k.quality) << k.what;
    m.status = 0;
    m.quality = -1;
    endturnUpdateCarQuality(&m);
    EXPECT_EQ(m.quality, -1) << "free slots are left alone";
  }
}

TEST_F(Market, BrandAndRegionalPrices) {
  Owner[2].brandCarTypeValue[1] = 33.7f;
  Owner[2].brandRegionValue[3] = 12.9f;
  Owner[2].homeregion = 1;
  Owner[2].region[1].priceModifier = 10;
  Owner[2].region[3].priceModifier = 10;
  Owner[2].region[4].priceModifier = -15;
  const int m = addModel(2, 0, 1000, 0);
  for (int r : {2, 3, 4}) Model[m].region[r].available = 1;
  Model[m].region[5].price = 77;  // not on sale there: left alone

  endturnUpdateCarBrand(m);
  EXPECT_EQ(Model[m].brand, 33);
  EXPECT_EQ(Model[m].region[3].brand, 45);  // int(33 + 12.9)
  EXPECT_EQ(Model[m].region[1].brand, 33);

  endturnUpdateModelRegion();
  EXPECT_EQ(Model[m].region[1].price, 1100);  // home: 1000 * 110 / 100
  EXPECT_EQ(Model[m].region[2].price, 1200);  // 1000 * 100 / 100 * 120 / 100
  EXPECT_EQ(Model[m].region[3].price, 1320);  // 1100 * 120 / 100
  EXPECT_EQ(Model[m].region[4].price, 1020);  // 850 * 120 / 100
  EXPECT_EQ(Model[m].region[5].price, 77);
}

TEST_F(Market, BudgetLevelsAndBrandSteps) {
  struct Level {
    int b, g, effective;
  } levels[] = {
      {3, 0, 0}, {3, 1, 1}, {5, 1, 2}, {3, 2, 3}, {6, 2, 6},
      {1, 3, 2}, {2, 3, 4}, {3, 3, 6}, {6, 3, 6},
  };
  for (const Level& l : levels)
    EXPECT_EQ(endturnMarketingEffectiveLevel(l.b, l.g), l.effective) << l.b << " under " << l.g;

  struct Step {
    int v, b, g, next;
  } steps[] = {
      {95, 1, 2, 87},   // target 20: 95 - (75 div 10 + 1)
      {0, 3, 3, 11},    // doubled 3 -> 6, target 100: 0 + (100 div 10 + 1)
      {19, 1, 2, 20},   // 19 + 1, never past the target
      {21, 1, 2, 20},
      {50, 0, 2, 44},   // no budget: target 0
      {40, 2, 2, 40},
      {150, 6, 2, 100}, // outside 0..100 is clamped
  };
  for (const Step& s : steps)
    EXPECT_EQ(endturnMarketingCalculateValue_Internal(s.v, s.b, s.g), s.next) << s.v << "/" << s.b << "/" << s.g;
}

TEST_F(Market, MarketingCostIsStoredNotAdded) {
  COwner& p = Owner[PLAYEROWNERID];
  for (char& b : p.brandSegmentBudget) b = 1;
  p.brandRegionBudget[1] = 2;
  p.brandCarTypeBudget[1] = 3;
  p.brandCarTypeBudget[2] = 6;  // body type 2 is not defined: free
  struct Case {
    int global, strategy;
    int cost;
  } cases[] = {
      // segments 3 * 3 * 500, region 2 * 1000, body type 1500
      {2, 0, 8000},
      {2, STRATEGY_MARKETING, 4000},
      {2, STRATEGY_COSTCUTTING, 7600},
      // doubled: 3 * 3 * 1000 + 2 * 2000 + 3000
      {3, 0, 16000},
      // halved: segments 0, region 2 * 500, body type 500
      {1, 0, 1500},
      {0, 0, 0},
  };
  for (const Case& k : cases) {
    p.brandGlobalBudget = k.global;
    p.curStrategy = k.strategy;
    EXPECT_EQ(endturnUpdateMarketingCost(), k.cost) << k.global << "/" << k.strategy;
    EXPECT_EQ(endturnUpdateMarketingCost(), k.cost);
    EXPECT_EQ(Game.budget[BUDGETEXPENSES_MARKETING], k.cost);
    EXPECT_EQ(Game.money, 0);
  }
}

TEST_F(Market, MarketingTurn) {
  Game.money = 10000;
  COwner& p = Owner[PLAYEROWNERID];
  p.brandSegmentBudget[0] = 1;
  p.brandSegmentValue[0] = 95;
  p.brandRegionBudget[2] = 4;  // target 80
  p.brandRegionValue[2] = 10;
  p.brandCarTypeBudget[1] = 5;
  p.brandCarTypeValue[1] = 50;
  ModelKind[1].year_to = Game.year - 1;  // no longer built: its budget goes
  Owner[2].brandSegmentBudget[2] = 6;
  Owner[5].brandSegmentBudget[2] = 6;  // not an active company
  const int m = addModel(1, 0, 600, 0);

  // The bill uses the budgets as they stand before the step: segment 3 * 500,
  // region 2 * 2000, body type 2500.
  endturnMarketing();
  EXPECT_EQ(Game.money, 10000 - 8000);
  EXPECT_EQ(Game.budget[BUDGETEXPENSES_MARKETING], 8000);
  EXPECT_EQ(p.brandSegmentValue[0], 87);
  EXPECT_EQ(p.brandRegionValue[2], 18);  // 10 + (70 div 10 + 1)
  EXPECT_EQ(p.brandCarTypeBudget[1], 0);
  EXPECT_EQ(p.brandCarTypeValue[1], 44);
  EXPECT_EQ(Owner[2].brandSegmentValue[2], 11);
  EXPECT_EQ(Owner[5].brandSegmentValue[2], 0);
  // the model's brand follows the new values
  EXPECT_EQ(Model[m].brand, 44);
  EXPECT_EQ(Model[m].region[2].brand, 62);
}

}  // namespace
