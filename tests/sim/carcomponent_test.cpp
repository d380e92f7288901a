#include "sim/carcomponent.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/random.h"
#include "sim/sim_world.h"
#include "support/log_capture.h"

// Expected figures below are worked out by hand from the design rules; the
// comment next to each gives the steps.

namespace {

class Design : public simtest::World {};

// A 1950 design with the default levels (technology 3, materials 3) and no
// technologies: xtech = 50 * 0.05 + 0.6 = 3.1, yearWeightIncrease = 1.5,
// yearmultiplier = (64 div 2) * 0.01 = 0.32.
CComponent baseComponent(int type) {
  CComponent c;
  c.clear();
  c.status = 1;
  c.type = type;
  c.owner = 1;
  c.year = 1950;
  c.devTimeBudget = 2;
  c.devMoneyBudget = 2;
  c.technology = 3;
  c.materials = 3;
  c.cylinders = 4;
  c.cylinderSize = 4;
  c.chassisSize = 4;
  c.chassisExtraEngineSize_tmp = 0;
  return c;
}

TEST_F(Design, EngineFiguresStepByStep) {
  CComponent e = baseComponent(COMPONENT_ENGINE);
  ccUpdateComponent(&e);
  // difficulty 1950 - 1880 + 15 = 85; cs = 120
  EXPECT_EQ(e.manufacturingDifficulty, 85);
  // power (2*4*120/100 = 9.6) * (1.5*3.1 + 0.6 = 5.25) = 50.4
  EXPECT_NEAR(e.power, 50.4, 1e-4);
  // weight int(4*120/20*1.5*5) = 180, *1.0, *1.0, *0.6 = 108
  EXPECT_EQ(e.weight, 108);
  // cost int(((4*1120+500)/50 = 99.6) * 9 / 1.5 / 10) = 59, *2.5 = 147, *0.6 = 88
  EXPECT_EQ(e.cost, 88);
  // reliability (3.1*3 + 15) * 1.32 = 32.076; comfort 3.1*12/8*1.32 = 6.138
  EXPECT_NEAR(e.rating[RATING_RELIABILITY], 32.076, 1e-3);
  EXPECT_NEAR(e.rating[RATING_COMFORT], 6.138, 1e-3);
  EXPECT_NEAR(e.rating[RATING_FUELECONOMY], 12.276, 1e-3);
  EXPECT_NEAR(e.rating[RATING_ECOLOGY], 20.46, 1e-3);
  EXPECT_EQ(e.engineSize, 3);  // 16 cylinder units: <= 20
}

TEST_F(Design, EveryRatingStepRoundsToFloat) {
  // A 1908 engine, technology 4, materials 3, 7 cylinders of size 3, one point
  // each on smoothness and reliability, two on fuel economy. Each step rounds
  // to float: xtech = 1.2f; reliability 3.6000001f + 15 = 18.6f, + 1 = 19.6f,
  // + 15 = 34.5999985f; fuel economy 3.6000001f + 30 = 33.5999985f. The age
  // factor is 1 + 0.11f (11 * 0.01 rounded to float) = 1.1099999994 in double:
  // 34.5999985 * 1.1099999994 = 38.4059983 -> 38.4059982f and
  // 33.5999985 * 1.1099999994 = 37.2959983 -> 37.2959976f. A build that keeps
  // the focus step in double gets the next float up (38.406002f, 37.2960014f).
  CComponent e = baseComponent(COMPONENT_ENGINE);
  e.year = 1908;
  e.technology = 4;
  e.cylinders = 7;
  e.cylinderSize = 3;
  e.focus[COMPONENTFOCUS_SMOOTHNESS] = 1;
  e.focus[COMPONENTFOCUS_RELIABILITY] = 1;
  e.focus[COMPONENTFOCUS_FUELECONOMY] = 2;
  ccUpdateComponent(&e);
  EXPECT_EQ(e.rating[RATING_RELIABILITY], 38.4059982f);
  EXPECT_EQ(e.rating[RATING_FUELECONOMY], 37.2959976f);
}

TEST_F(Design, CostTechnologyOnlyBitesAboveEight) {
  // Raw cost after the materials multiplier is 147 (see above).
  struct Case {
    float effect;
    int cost;
  } cases[] = {
      {0, 88},   // int(147 * 0.6)
      {8, 88},   // (100 - 40) / 100 = 0.6: still the cap
      {10, 73},  // int(147 * 0.5)
  };
  for (const Case& k : cases) {
    OwnerCache[1].techEffect[TECHEFFECT_ENGINE_COST] = k.effect;
    CComponent e = baseComponent(COMPONENT_ENGINE);
    ccUpdateComponent(&e);
    EXPECT_EQ(e.cost, k.cost) << "effect " << k.effect;
  }
}

TEST_F(Design, EngineSizeClasses) {
  struct Case {
    int cylinders, size, engineSize;
  } cases[] = {
      {2, 4, 1},   // 8 units
      {2, 5, 2},   // 10 units would be class 1; a cylinder above size 4 lifts it
      {2, 6, 3},   // 12 units, class 2, size above 5 lifts to 3
      {1, 8, 5},   // 8 units, lifted step by step to 5
      {3, 7, 4},   // 21 units: class 4 already
      {8, 6, 6},   // 48 units
      {12, 6, 8},  // 72 units
      {0, 4, 1},   // no cylinders still gives the smallest class
  };
  for (const Case& k : cases) {
    CComponent e = baseComponent(COMPONENT_ENGINE);
    e.cylinders = k.cylinders;
    e.cylinderSize = k.size;
    ccUpdateComponent(&e);
    EXPECT_EQ(e.engineSize, k.engineSize) << k.cylinders << "x" << k.size;
    EXPECT_EQ(e.tmprelativeenginesize, k.cylinders * k.size);
  }
}

TEST_F(Design, ChassisOptions) {
  // Size 4: space 3200, bay class 3 (500). Difficulty 85, cost
  // int(9 * 64 / 1.5 / 10) = 38, *2.5 = 95, *0.6 = 57.
  struct Case {
    int option, level;
    int cost, difficulty;
    float handling;
  } cases[] = {
      // neutral options leave cost and difficulty alone; handling (20 + 10) * 1.32
      {0, 2, 57, 85, 39.6f},
      // suspension 3: cost int(57 * 1.05) = 59, difficulty +5, handling (30 + 10) * 1.32
      {COMPONENTOPTION_CHASSIS_SUSPENSION, 3, 59, 90, 52.8f},
      // an unused slot still costs: slot 19 at level 0 gives int(57 * 0.9) = 51, -10
      {19, 0, 51, 75, 39.6f},
  };
  for (const Case& k : cases) {
    CComponent c = baseComponent(COMPONENT_CHASSIS);
    c.option[k.option] = (char)k.level;
    ccUpdateComponent(&c);
    EXPECT_EQ(c.cost, k.cost) << "option " << k.option;
    EXPECT_EQ(c.manufacturingDifficulty, k.difficulty) << "option " << k.option;
    EXPECT_NEAR(c.rating[RATING_HANDLING], k.handling, 1e-3) << "option " << k.option;
  }
  CComponent c = baseComponent(COMPONENT_CHASSIS);
  ccUpdateComponent(&c);
  // weight int(320 * 1.5) = 480, *0.6 = 288; max weight 640 * 1.0 * 1.4 = 896
  EXPECT_EQ(c.weight, 288);
  EXPECT_EQ(c.maxWeight, 896);
  EXPECT_EQ(c.chassisSpace, 3200);
  EXPECT_EQ(c.chassisUtilitySpace, 2700);
  EXPECT_NEAR(c.rating[RATINGSPEC_PERFORMANCE], 2, 1e-6);  // 0 + 2 * (3 - 2)
}

TEST_F(Design, ChassisSizeAndEngineBay) {
  struct Case {
    int size, extra, startBay;
    int maxEngineSize, space, utility;
    bool logsError;
  } cases[] = {
      {9, 3, 0, 8, 5000, 2500, false},  // class 6 + 2 = 8, bay 2500
      {9, 2, 0, 7, 5000, 3000, false},  // class 7, bay 2000
      {1, 0, 0, 1, 2500, 2250, false},
      // size 0: logged, space 2500, bay class kept from before (3 -> 500)
      {0, 0, 3, 3, 2500, 2000, true},
  };
  for (const Case& k : cases) {
    const LogCapture log;
    CComponent c = baseComponent(COMPONENT_CHASSIS);
    c.chassisSize = k.size;
    c.chassisExtraEngineSize_tmp = k.extra;
    c.maxEngineSize = k.startBay;
    ccUpdateComponent(&c);
    EXPECT_EQ(c.maxEngineSize, k.maxEngineSize) << "size " << k.size;
    EXPECT_EQ(c.chassisSpace, k.space) << "size " << k.size;
    EXPECT_EQ(c.chassisUtilitySpace, k.utility) << "size " << k.size;
    EXPECT_EQ(log.contains("ccUpdateChassis_internal() invalid chassis size!"), k.logsError)
        << "size " << k.size;
  }
}

TEST_F(Design, LevelsAreClampedAndWrittenBack) {
  struct Case {
    int tech, mat, time, money;
    int expTech, expMat, expTime, expMoney;
  } cases[] = {
      {7, 0, 9, 0, 6, 1, 4, 1},
      {0, 9, 0, 9, 1, 6, 1, 5},
      {3, 3, 2, 2, 3, 3, 2, 2},
  };
  for (int type : {COMPONENT_ENGINE, COMPONENT_CHASSIS, COMPONENT_UNFINISHEDCAR}) {
    for (const Case& k : cases) {
      CComponent c = baseComponent(type);
      c.technology = k.tech;
      c.materials = k.mat;
      c.devTimeBudget = k.time;
      c.devMoneyBudget = k.money;
      ccUpdateComponent(&c);
      EXPECT_EQ(c.technology, k.expTech) << "type " << type;
      EXPECT_EQ(c.materials, k.expMat) << "type " << type;
      EXPECT_EQ(c.devTimeBudget, k.expTime) << "type " << type;
      EXPECT_EQ(c.devMoneyBudget, k.expMoney) << "type " << type;
    }
  }
  // A technology 7 engine is rated exactly as a technology 6 one.
  CComponent a = baseComponent(COMPONENT_ENGINE);
  a.technology = 7;
  CComponent b = baseComponent(COMPONENT_ENGINE);
  b.technology = 6;
  ccUpdateComponent(&a);
  ccUpdateComponent(&b);
  EXPECT_EQ(a.cost, b.cost);
  EXPECT_EQ(a.power, b.power);
}

class CarDesign : public Design {
 protected:
  void SetUp() override {
    Design::SetUp();
    Component.push_back(baseComponent(COMPONENT_ENGINE));
    ccUpdateComponent(&Component[1]);
    Component.push_back(baseComponent(COMPONENT_CHASSIS));
    ccUpdateComponent(&Component[2]);
  }
  CComponent car() {
    CComponent c = baseComponent(COMPONENT_UNFINISHEDCAR);
    c.carType = 1;
    c.iComponentEngine = 1;
    c.iComponentChassis = 2;
    return c;
  }
};

TEST_F(CarDesign, SumsPartsAndBody) {
  CComponent c = car();
  ccUpdateComponent(&c);
  // body cost (0.4 + 50) * 0.8 = 40.32, *2.5, *0.6, then *1.2 three times = 104.509;
  // body weight 4 * 60 * 1.5 * 0.6 = 216
  EXPECT_EQ(c.weight, 612);  // 108 + 288 + 216
  EXPECT_EQ(c.cost, 249);    // int(88 + 57 + 104.509)
  EXPECT_EQ(c.manufacturingDifficulty, 85);
  EXPECT_EQ(c.carSize, 4);
  EXPECT_EQ(c.chassisUtilitySpace, 2430);  // int(2700 * 0.9), aerodynamics option 2
  EXPECT_NEAR(c.rating[RATINGSPEC_CARGO], 121.5, 1e-3);  // 2430 * 0.05
  EXPECT_NEAR(c.rating[RATINGSPEC_PASSENGERS], 5, 1e-6);
  EXPECT_NEAR(c.rating[RATINGSPEC_AERODYNAMICS], 4.5, 1e-4);  // 0.5 + 2 * 2
  EXPECT_NEAR(c.rating[RATING_AESTHETICS], 60, 1e-4);         // 10 + 20 - 10 + 40
  // fuel economy 12.276 + 26.4: (138.676 * 5 / 100) / (612 / 500) = 5.6649
  EXPECT_NEAR(c.rating[RATINGSPEC_FUELDISTANCE], 5.6649, 1e-3);
}

TEST_F(CarDesign, TopSpeedAndAcceleration) {
  // relative power (50.4 * 102 / 100) * 1000 / 612 * (1 + 0.15 * 4.5) = 140.7
  struct Case {
    float speedModifier;
    float topSpeed, acceleration;
  } cases[] = {
      // 182.91 -> min(182.91, int(sqrt(122.91) * 10 + 60) = 170) -> 107 -> 102.1
      {1.0f, 102.1f, 12.142857f},  // 612 / 50.4
      // 91.455 -> 83.4365: below 100, so 999.99 although 612 / 50.4 is far smaller
      {0.5f, 83.4365f, 999.99f},
  };
  for (const Case& k : cases) {
    ModelKind[1].speedModifier = k.speedModifier;
    CComponent c = car();
    ccUpdateComponent(&c);
    EXPECT_NEAR(c.rating[RATINGSPEC_TOPSPEED], k.topSpeed, 1e-3);
    EXPECT_NEAR(c.rating[RATINGSPEC_ACCELERATION], k.acceleration, 1e-3);
  }
}

TEST_F(CarDesign, WithoutEngineOrChassis) {
  CComponent c = car();
  c.iComponentEngine = 0;
  c.iComponentChassis = 0;
  ccUpdateComponent(&c);
  EXPECT_EQ(c.weight, 1);  // no chassis: car size 0, body weight 0
  EXPECT_EQ(c.rating[RATINGSPEC_TOPSPEED], 0);
  EXPECT_NEAR(c.rating[RATINGSPEC_ACCELERATION], 999.99, 1e-3);
  // (0 + 100) * 5 / 100 / (1 / 500) = 2500: finite
  EXPECT_NEAR(c.rating[RATINGSPEC_FUELDISTANCE], 2500, 1e-2);
}

TEST_F(CarDesign, RatingWithoutChassisIsRepeatable) {
  // The design screen rates its working copy every frame, and the copy may still
  // hold the utility space of an earlier design. Without a chassis the space is
  // 0, so the cargo rating is 0 (0 * 1.0 * 0.05) however often it is rated;
  // before, 1000 became int(1000 * 0.9) = 900, then 810, 729, ...
  CComponent c = car();
  c.iComponentChassis = 0;
  c.chassisUtilitySpace = 1000;
  for (int frame = 1; frame <= 3; frame++) {
    ccUpdateComponent(&c);
    EXPECT_EQ(c.chassisUtilitySpace, 0) << "frame " << frame;
    EXPECT_EQ(c.rating[RATINGSPEC_CARGO], 0) << "frame " << frame;
  }
}

TEST_F(CarDesign, BadReferencesAreTreatedAsNone) {
  CComponent c = car();
  c.iComponentEngine = 999;
  c.iComponentChassis = -4;
  c.carType = 77;
  const LogCapture log;
  ccUpdateComponent(&c);
  EXPECT_EQ(c.weight, 1);
  EXPECT_EQ(c.rating[RATINGSPEC_TOPSPEED], 0);
  EXPECT_TRUE(log.contains("invalid engine component index 999"));
  EXPECT_TRUE(log.contains("invalid body type 77"));
}

TEST_F(CarDesign, FocusPointsTimeAndCost) {
  struct Case {
    int type, owner, strategy;
    int focusPts;
  } cases[] = {
      {COMPONENT_ENGINE, 1, 0, 2},
      {COMPONENT_ENGINE, 1, STRATEGY_DEVELOPMENT, 2},
      {COMPONENT_CHASSIS, 1, STRATEGY_DEVELOPMENT, 2},
      {COMPONENT_UNFINISHEDCAR, 1, 0, 2},
      {COMPONENT_UNFINISHEDCAR, 1, STRATEGY_DEVELOPMENT, 3},
      // the player's strategy counts, whoever owns the design
      {COMPONENT_UNFINISHEDCAR, 2, STRATEGY_DEVELOPMENT, 3},
      {COMPONENT_UNFINISHEDCAR, 2, STRATEGY_SALES, 2},
  };
  for (const Case& k : cases) {
    Owner[PLAYEROWNERID].curStrategy = k.strategy;
    CComponent c = k.type == COMPONENT_UNFINISHEDCAR ? car() : baseComponent(k.type);
    c.owner = k.owner;
    ccUpdateComponent(&c);
    EXPECT_EQ(c.focusPts, k.focusPts) << "type " << k.type << " strategy " << k.strategy;
  }
  Owner[PLAYEROWNERID].curStrategy = 0;

  struct Budget {
    int time, money;
    int timer, focusPts, designCost;
  } budgets[] = {
      {1, 1, 2, 0, 10000},   // 2 - 1 - 1
      {2, 2, 4, 2, 20000},
      {3, 3, 8, 4, 40000},   // 2 + 1 + 1
      {4, 4, 12, 6, 80000},  // 2 + 2 + 2
      {4, 5, 12, 7, 180000},
  };
  for (const Budget& b : budgets) {
    CComponent c = baseComponent(COMPONENT_ENGINE);
    c.devTimeBudget = b.time;
    c.devMoneyBudget = b.money;
    ccUpdateComponent(&c);
    EXPECT_EQ(c.designTimer, b.timer) << b.time << "/" << b.money;
    EXPECT_EQ(c.focusPts, b.focusPts) << b.time << "/" << b.money;
    EXPECT_EQ(c.designCost, b.designCost) << b.time << "/" << b.money;
  }

  // Spent focus points come off; too many leave a negative balance.
  CComponent c = baseComponent(COMPONENT_ENGINE);
  c.focus[COMPONENTFOCUS_COST] = 2;
  c.focus[COMPONENTFOCUS_WEIGHT] = 1;
  ccUpdateComponent(&c);
  EXPECT_EQ(c.focusPts, -1);
  // cost int(147 * 0.6) = 88, then int(88 * 0.9) = 79
  EXPECT_EQ(c.cost, 79);
}

TEST_F(Design, UnknownKindIsLoggedAndKeepsFocusPoints) {
  CComponent c = baseComponent(9);
  c.focusPts = 5;
  c.rating[RATING_COMFORT] = 7;
  const LogCapture log;
  ccUpdateComponent(&c);
  EXPECT_TRUE(log.contains("[ccUpdateComponent] invalid type 9"));
  EXPECT_EQ(c.rating[RATING_COMFORT], 0);
  EXPECT_EQ(c.focusPts, 5);  // no rating start, budget levels 2/2 add nothing
  EXPECT_EQ(c.designTimer, 4);
}

TEST_F(Design, CreatedComponentsReuseFreeSlotsButNeverZero) {
  Game.year = 1904;
  const int a = ccCreateComponent(1, COMPONENT_ENGINE);
  const int b = ccCreateComponent(1, COMPONENT_CHASSIS);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(Component[a].cylinders, 2);  // 1904 and earlier: two cylinders
  EXPECT_EQ(Component[a].option[5], 2);
  EXPECT_STREQ(Component[a].name, "???");
  EXPECT_EQ(Component[a].year, 1904);
  EXPECT_GT(Component[a].cost, 0);  // rated on creation
  Component[a].status = 0;
  Game.year = 1905;
  EXPECT_EQ(ccCreateComponent(2, COMPONENT_ENGINE), a);
  EXPECT_EQ(Component[a].owner, 2);
  EXPECT_EQ(Component[a].cylinders, 4);
  EXPECT_EQ(Component[0].status, -1);

  // An empty list gets its placeholder first.
  Component.clear();
  EXPECT_EQ(ccCreateComponent(1, COMPONENT_ENGINE), 1);
  EXPECT_EQ(Component[0].status, -1);

  Model.clear();
  EXPECT_EQ(internal_makeCar(1, 1950, 1), 1);
  EXPECT_EQ(internal_makeCar(1, 1950, 1), 2);
  Model[1].status = 0;
  EXPECT_EQ(internal_makeCar(2, 1951, 3), 1);
  EXPECT_EQ(Model[1].owner, 2);
  EXPECT_EQ(Model[1].carTypeYear, 1951);
  EXPECT_EQ(Owner[2].aimodel_newestyear[3], 1951);
  EXPECT_EQ(Model[0].status, -1);
}

TEST_F(Design, PresetsDrawRandomNumbersInOrder) {
  struct Case {
    int comp, year, tpl, quality;
  } cases[] = {
      {COMPONENT_ENGINE, 1910, CCAUTO_ENGINE_SPORT_F, 5},
      {COMPONENT_ENGINE, 1930, CCAUTO_ENGINE_C, 2},
      {COMPONENT_CHASSIS, 1930, CCAUTO_CHASSIS_D, 2},
  };
  for (const Case& k : cases) {
    // Replay the draws the preset must make, in the same order.
    setRandomSeed(77);
    const int defaultSize = random(4, 6);
    int cylinders = 0, size = 0, chassisSize = 4, extra = 0;
    if (k.tpl == CCAUTO_ENGINE_SPORT_F) {
      random(3, 4);  // the later-years draw happens and is overwritten
      cylinders = 6;
      size = random(6, 8);
    } else if (k.tpl == CCAUTO_ENGINE_C) {
      cylinders = 4;
      size = random(4, 5);
    } else {
      const bool small = random(1, 2) == 1;
      chassisSize = small ? 5 : 6;
      extra = small ? 1 : 0;
      cylinders = 4;
      size = defaultSize;
    }
    const int f1 = random(0, 2), f2 = random(0, 2), f3 = random(0, 2);

    setRandomSeed(77);
    const int id = ccAutoCreateComponent(1, k.comp, k.year, k.tpl, k.quality);
    const CComponent& c = Component[id];
    EXPECT_EQ(c.year, k.year);
    EXPECT_EQ(c.designTimer, 0);
    EXPECT_EQ(c.cylinders, cylinders);
    EXPECT_EQ(c.cylinderSize, size);
    EXPECT_EQ(c.chassisSize, chassisSize);
    EXPECT_EQ(c.chassisExtraEngineSize_tmp, extra);
    EXPECT_EQ(c.focus[COMPONENTFOCUS_COST], f1);
    EXPECT_EQ(c.focus[COMPONENTFOCUS_WEIGHT], f2);
    EXPECT_EQ(c.focus[COMPONENTFOCUS_RELIABILITY], f3);
    if (k.tpl == CCAUTO_ENGINE_SPORT_F) {
      EXPECT_EQ(c.technology, 5);  // 3 + 1 (template) + 1 (quality above 4)
      EXPECT_EQ(c.materials, 4);
    }
    if (k.comp == COMPONENT_ENGINE) {
      EXPECT_EQ(Owner[1].iNewEngine, id);
      const std::string expectStart = "E \"Acme\" C" + std::to_string(cylinders) + "/" + std::to_string(size) + "-";
      EXPECT_EQ(std::string(c.name).rfind(expectStart, 0), 0u) << c.name;
      const std::string tail = std::string(" ") + developmentInterfaceSizeClass(c.engineSize);
      EXPECT_EQ(std::string(c.name).substr(std::strlen(c.name) - tail.size()), tail) << c.name;
    } else {
      EXPECT_EQ(Owner[1].iNewChassis, id);
      // size 5: 3600 mm, bay class 3 ("C"); size 6: 4000 mm, class 4 ("D")
      EXPECT_STREQ(c.name, chassisSize == 5 ? "C \"Acme\" 3600mm A-C" : "C \"Acme\" 4000mm A-D");
    }
  }
}

TEST_F(Design, SizeClassLetters) {
  EXPECT_STREQ(developmentInterfaceSizeClass(1), "A");
  EXPECT_STREQ(developmentInterfaceSizeClass(8), "H");
  EXPECT_STREQ(developmentInterfaceSizeClass(0), "?");
  EXPECT_STREQ(developmentInterfaceSizeClass(9), "?");
}

TEST_F(CarDesign, FinishingADesignMakesAModel) {
  Owner[1].region[2].saleOffice = 1;
  Owner[1].region[5].saleOffice = 3;
  Owner[1].AIpriceToCost = 150;
  Owner[2].AIpriceToCost = 250;  // out of range: corrected to 1.8
  Game.difficulty = 6;

  struct Case {
    int owner;
    int basePrice;
    bool warns;
  } cases[] = {
      {1, 373, false},  // int(249 * 1.5 = 373.5)
      {2, 424, true},   // c = int(249 * (1 - 2 * 0.025)) = 236; int(236 * 1.8 = 424.8)
  };
  for (const Case& k : cases) {
    Component.push_back(car());
    const int cid = (int)Component.size() - 1;
    Component[cid].owner = k.owner;
    ccUpdateComponent(&Component[cid]);
    Component[cid].setName("Comet");
    const LogCapture log;
    const int m = ccmFinishCarComponentDevelopment(cid, 1885);  // price level 1.0
    ASSERT_GT(m, 0);
    const CModel& model = Model[m];
    EXPECT_EQ(model.basePrice, k.basePrice) << "owner " << k.owner;
    EXPECT_EQ(log.contains("makecar : price margin invalid range - corrected (2.5"), k.warns)
        << "owner " << k.owner;
    EXPECT_STREQ(model.nameraw, "Comet");
    EXPECT_EQ(std::string(model.name), std::string(Owner[k.owner].name) + " Comet");
    EXPECT_EQ(model.iComponentUnfinishedCar, cid);
    EXPECT_EQ(Component[cid].iModel, m);
    EXPECT_EQ(model.iComponentEngine, 1);
    EXPECT_EQ(model.iComponentChassis, 2);
    EXPECT_EQ(model.cost, 249);
    EXPECT_EQ(model.weight, 612);
    EXPECT_EQ(model.rating[RATINGSPEC_CARGO], Component[cid].rating[RATINGSPEC_CARGO]);
    EXPECT_EQ(model.year, 1885);
    EXPECT_EQ(Component[cid].designTimer, 0);
    // only the player's models go on sale where it has offices
    const bool player = k.owner == PLAYEROWNERID;
    EXPECT_EQ(model.region[2].available, player ? 1 : 0);
    EXPECT_EQ(model.region[5].available, player ? 1 : 0);
    EXPECT_EQ(model.region[1].available, 0);
  }

  // Anything that is not a car design is refused.
  EXPECT_EQ(ccmFinishCarComponentDevelopment(1, 1950), 0);
  EXPECT_EQ(ccmFinishCarComponentDevelopment(9999, 1950), 0);
}

TEST_F(Design, ComputerCompanyDesignsAWholeCar) {
  Owner[2].iNewEngine = 0;
  Owner[2].iNewChassis = 0;
  const int m = ccmAutoDesignModel(2, 1930, 1);
  ASSERT_GT(m, 0);
  const CModel& model = Model[m];
  EXPECT_EQ(model.owner, 2);
  EXPECT_EQ(model.carType, 1);
  EXPECT_EQ(model.iComponentEngine, Owner[2].iNewEngine);
  EXPECT_EQ(model.iComponentChassis, Owner[2].iNewChassis);
  EXPECT_EQ(Component[model.iComponentEngine].type, COMPONENT_ENGINE);
  EXPECT_EQ(Component[model.iComponentChassis].type, COMPONENT_CHASSIS);
  const CComponent& design = Component[model.iComponentUnfinishedCar];
  EXPECT_EQ(design.type, COMPONENT_UNFINISHEDCAR);
  EXPECT_EQ(design.year, 1930);
  // The model carries the design's figures, rated with both parts in place.
  EXPECT_EQ(model.cost, design.cost);
  EXPECT_GT(model.cost, Component[model.iComponentEngine].cost + Component[model.iComponentChassis].cost);
  EXPECT_GT(model.basePrice, model.cost);
}

}  // namespace
