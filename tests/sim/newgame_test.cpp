// World definition, company creation and the yearly world events. Expected values are
// the world tables with the region factors applied by hand (25 x 1.5 = 37.5 -> 37), and
// the company list worked out from the founding rules and years.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/random.h"
#include "game/game.h"
#include "game/gamemodes.h"
#include "game/report.h"
#include "sim/newgame.h"
#include "support/log_capture.h"

namespace {

// Runs the new-game steps this module owns for one set-up.
void startGame(int homeRegion, int startYear, int difficulty = 4, const char* name = "Tester") {
  // The seed is fixed so that random draws made while the game is set up, such as crests, come out
  // the same on each run. It is set again on every start, so a test that starts several games does
  // not depend on the draws of the one before.
  setRandomSeed(1234);
  // the design and market tests of this program move the ecology years; the history
  // below needs the game's own
  static const CSettings defaults;
  Settings.ecologyStartYear = defaults.ecologyStartYear;
  Settings.ecologyConcernStartYear = defaults.ecologyConcernStartYear;
  // Home region, start year, difficulty and name all have to be in place before newGame(), which
  // builds the world from them. Settings, Game and Owner are globals, so whatever a test changes
  // beyond these stays in force for the next start.
  Settings.setup_homeregion = homeRegion;
  Game.startYear = startYear;
  Game.difficulty = difficulty;
  Owner[PLAYEROWNERID].setName(name);
  newGame();
}

// Names come back in slot order with the player's slot 1 first, so a comparison with this list
// checks which companies exist and also which order they were founded in.
std::vector<std::string> activeCompanies() {
  std::vector<std::string> names;
  for (int oid = 1; oid < OWNER_NUM; oid++)
    if (Owner[oid].status == 1) names.push_back(Owner[oid].name);
  return names;
}

// Returns a pointer into Owner itself, not a copy, or null when no active company has exactly this
// name. Tests where the company's presence is itself in question check for null before reading
// through it.
const COwner* company(const char* name) {
  for (int oid = 1; oid < OWNER_NUM; oid++)
    if (Owner[oid].status == 1 && std::string(Owner[oid].name) == name) return &Owner[oid];
  return nullptr;
}

// Compares the stored title as it is, with any %s still in it, because the names to fill in are
// kept separately as subtexts. Search for the template, not for the finished sentence.
bool hasReport(const std::string& title) {
  for (const auto& r : ReportPage.rep)
    if (r.title == title) return true;
  return false;
}

// Runs the shared definitions without starting a game, so these are the base values before any
// yearly event. Asia therefore shows tariff 35 and sensitivity 2.0 here, while a game started in
// 1960 has 60 and 1.2.
TEST(WorldTables, Regions) {
  newgameSharedWithInit();
  struct Row {
    int id;
    const char* name;
    float demand, priceSensitivity;
    int tariff;
    const char* desc;
  };
  const Row rows[] = {
      {1, "Europe", 1.0f, 1.0f, 20, "Developed and wealthy region."},
      {2, "North America", 1.0f, 1.0f, 10, "Developed and wealthy region."},
      {3, "South America", 0.2f, 2.0f, 10, "Politically stable but poor region."},
      {4, "Asia", 0.25f, 2.0f, 35, "Undeveloped at first, become an important market around 1960."},
      {5, "Africa", 0.05f, 4.0f, 0,
       "Poor infrastructure and political instability makes selling cars in Africa challenging."},
      {6, "Australia & Oceania", 0.15f, 2.0f, 20, "Sparsely populated."},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_STREQ(Region[r.id].name, r.name);
    EXPECT_FLOAT_EQ(Region[r.id].demand, r.demand);
    EXPECT_FLOAT_EQ(Region[r.id].priceSensitivity, r.priceSensitivity);
    EXPECT_EQ(Region[r.id].tariff, r.tariff);
    EXPECT_EQ(RegionCache[r.id].desc, r.desc);
  }
}

TEST(WorldTables, BodyTypes) {
  newgameSharedWithInit();
  struct Row {
    int id;
    const char* name;
    int sizeclass, category, from, to;
    float cost;
    int seats;
    float cargo, topSpeed, fuelRange, weight, speed;
  };
  const Row rows[] = {
      {1, "Phaeton", 1, 1, 1800, 1919, 0.7f, 2, 0.8f, 0.8f, 1.0f, 0.5f, 0.9f},
      {2, "Microcar", 1, 1, 1920, 9999, 0.8f, 2, 0.8f, 0.8f, 1.0f, 0.6f, 0.9f},
      {4, "Sedan", 2, 1, 1905, 9999, 1.0f, 5, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
      {7, "Sports car", 3, 2, 1905, 9999, 1.2f, 2, 0.5f, 1.5f, 0.8f, 0.9f, 1.3f},
      {8, "Limousine", 3, 2, 1800, 9999, 3.0f, 6, 1.0f, 1.0f, 0.7f, 2.0f, 1.0f},
      {9, "Van", 3, 2, 1980, 9999, 1.5f, 6, 1.5f, 0.8f, 1.0f, 3.0f, 0.85f},
      {10, "Pickup truck", 2, 1, 1800, 9999, 1.5f, 2, 2.0f, 0.6f, 1.2f, 2.5f, 0.85f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const CModelKind& k = ModelKind[r.id];
    EXPECT_EQ(k.status, 1);
    EXPECT_STREQ(k.name, r.name);
    EXPECT_EQ(k.sizeclass, r.sizeclass);
    EXPECT_EQ(k.category, r.category);
    EXPECT_EQ(k.year_from, r.from);
    EXPECT_EQ(k.year_to, r.to);
    EXPECT_FLOAT_EQ(k.relativeCost, r.cost);
    // One cost figure from the definition ends up in two fields, so both are held against the same
    // column.
    EXPECT_FLOAT_EQ(k.bodyCostModifier, r.cost);
    EXPECT_EQ(k.passengers, r.seats);
    EXPECT_FLOAT_EQ(k.cargospaceMultiplier, r.cargo);
    EXPECT_FLOAT_EQ(k.desiredMinimumTopSpeedMultiplier, r.topSpeed);
    EXPECT_FLOAT_EQ(k.desiredMinimumFuelDistanceMultiplier, r.fuelRange);
    EXPECT_FLOAT_EQ(k.weightModifier, r.weight);
    EXPECT_FLOAT_EQ(k.speedModifier, r.speed);
  }
  // Numbers without a definition must keep status 0. 19 is the last valid index, as 20 is refused
  // as out of range in the test of bad definitions.
  for (int id : {0, 6, 11, 15, 19}) EXPECT_EQ(ModelKind[id].status, 0) << id;
}

// For each type, the row without a factor gives the base. Type 1 in North America is 10/100/100,
// so Europe at 1.2 gives 12/120/120 and Asia at 1.5 gives 15/150/150. For type 9 the European row
// 25/80/80 is the base, and Africa at 3 gives 75/240/240.
TEST(WorldTables, DesireWithRegionFactors) {
  newgameSharedWithInit();
  struct Row {
    int type, region, luxury, middle, mass;
  };
  const Row rows[] = {
      {1, REGION_EUROPE, 12, 120, 120},      // x1.2
      {1, REGION_ASIA, 15, 150, 150},        // x1.5
      {1, REGION_NORTHAMERICA, 10, 100, 100},
      {2, REGION_EUROPE, 12, 120, 240},
      {2, REGION_ASIA, 15, 150, 300},
      {4, REGION_AFRICA, 150, 200, 200},
      {7, REGION_SOUTHAMERICA, 200, 100, 30},
      {8, REGION_ASIA, 500, 0, 0},
      {9, REGION_AFRICA, 75, 240, 240},      // x3
      {9, REGION_AUSTRALIA, 37, 120, 120},   // x1.5, truncated
      {9, REGION_EUROPE, 25, 80, 80},
      {10, REGION_AFRICA, 75, 300, 300},
      {10, REGION_AUSTRALIA, 37, 150, 150},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "type " << r.type << " region " << r.region);
    EXPECT_EQ(RegionCache[r.region].demandTable[r.type][SEGMENT_LUXURY], r.luxury);
    EXPECT_EQ(RegionCache[r.region].demandTable[r.type][SEGMENT_MIDDLE], r.middle);
    EXPECT_EQ(RegionCache[r.region].demandTable[r.type][SEGMENT_MASSMARKET], r.mass);
  }
}

TEST(WorldTables, Strategies) {
  initGame();
  // This has to be an ASSERT: the lines below index the vector, and a shorter one would be read
  // past its end. Thirteen entries make 0 to 12 the valid numbers, with 0 used for "None".
  ASSERT_EQ(StrategyKind.size(), 13u);
  for (const CStrategyKind& s : StrategyKind) EXPECT_EQ(s.status, 1);
  EXPECT_EQ(StrategyKind[0].name, "None");
  EXPECT_EQ(StrategyKind[STRATEGY_RESEARCH].desc, "+10% faster research of new technologies.");
  EXPECT_EQ(StrategyKind[STRATEGY_DEALERSHIP].name, "Dealership network");
  EXPECT_FLOAT_EQ(Settings.researchBudgetCostTable[3], 1.6f);
  EXPECT_EQ(Settings.researchBaseBudgetCost, 20000);
}

// Each call uses a number just outside its table (7 after six regions, 20 after body type 19, -1
// below zero) or an unknown size letter. The messages are matched literally, and they say
// ModelType where the functions are called ModelKind.
TEST(WorldTables, BadDefinitionsAreLoggedAndSkipped) {
  newgameSharedWithInit();
  LogCapture log;
  newgameDefineRegion(7, "Atlantis", 1.0f, 1.0f);
  EXPECT_TRUE(log.contains("newgameDefineRegion(7) ID out of range\n"));
  newgameDefineModelKind(20, "Hovercar", 's', 1, 1900, 9999, 1, 2, 1, 1, 1);
  EXPECT_TRUE(log.contains("newgameDefineModelType(20) ID out of range\n"));
  newgameDefineModelKindSpecs(-1, 1, 1);
  EXPECT_TRUE(log.contains("newgameDefineModelTypeSpecs(-1) ID out of range\n"));
  newgameDefineModelKind(4, "Sedan", 'x', 1, 1905, 9999, 1, 5, 1, 1, 1);
  EXPECT_TRUE(log.contains("newgameDefineModelType: illegal model size designation x\n"));
  // An unknown size letter must not disturb the class set by the earlier valid definition, which
  // is 2 for the sedan.
  EXPECT_EQ(ModelKind[4].sizeclass, 2);  // unchanged
  // Gives the table a known size of 13, whether or not initGame() has run before, so that number
  // 13 is exactly one past the end.
  StrategyKind.assign(13, CStrategyKind());
  initDefineStrategy(13, "Extra", "");
  EXPECT_TRUE(log.contains("initDefineStrategy(13) ID out of range! - SKIPPED.\n"));
}

// The rival list depends on the player's home: BTM is missing when the player starts in Europe,
// Bergatti when the player starts in North America, and both exist for the other homes. Later
// start years add Tayako, then Itashi and Suziko, at the end.
TEST(NewGame, CompaniesByHomeRegionAndStartYear) {
  using V = std::vector<std::string>;
  const V rest = {"Persha", "Mersatti", "Eagle", "GearMotors"};
  // Joins the parts in slot order: the player and the rivals that depend on the home region, then
  // the four found in every case, then the later foundings. The head is taken by value, so it can
  // be extended and returned without touching the shared list.
  auto with = [](V head, const V& tail, V extra = {}) {
    head.insert(head.end(), tail.begin(), tail.end());
    head.insert(head.end(), extra.begin(), extra.end());
    return head;
  };
  struct Case {
    int home, year;
    V companies;
  };
  const Case cases[] = {
      {REGION_EUROPE, 1905, with({"Tester", "Bergatti"}, rest)},
      {REGION_NORTHAMERICA, 1905, with({"Tester", "BTM"}, rest)},
      {REGION_ASIA, 1886, with({"Tester", "BTM", "Bergatti"}, rest)},
      {REGION_SOUTHAMERICA, 1920, with({"Tester", "BTM", "Bergatti"}, rest)},
      {REGION_AFRICA, 1936, with({"Tester", "BTM", "Bergatti"}, rest, {"Tayako"})},
      {REGION_AUSTRALIA, 1980,
       with({"Tester", "BTM", "Bergatti"}, rest, {"Tayako", "Itashi", "Suziko"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "home " << c.home << " start " << c.year);
    // Each case starts a new game over the previous one, so a company left behind by an earlier
    // case would turn up in the list and fail the comparison.
    startGame(c.home, c.year);
    EXPECT_EQ(activeCompanies(), c.companies);
    EXPECT_EQ(Owner[PLAYEROWNERID].homeregion, c.home);
    EXPECT_EQ(Game.year, c.year);
    EXPECT_EQ(Game.setupMode, 0);
    EXPECT_EQ(Game.gameInitialized, 1);
  }
}

// The years stand on either side of each change. 1936 lowers the sensitivity from 2.0 to 1.5 and
// leaves the tariff alone; 1960 changes both, to 60 and 1.2. A start in 1980 must show the sum of
// all earlier events, because a new game runs through the history up to its start year.
TEST(NewGame, AsiaTariffAndPriceSensitivityByStartYear) {
  struct Case {
    int year, tariff;
    float priceSensitivity;
  };
  const Case cases[] = {
      {1905, 35, 2.0f}, {1935, 35, 2.0f}, {1936, 35, 1.5f},
      {1959, 35, 1.5f}, {1960, 60, 1.2f}, {1980, 60, 1.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    startGame(REGION_EUROPE, c.year);
    EXPECT_EQ(Region[REGION_ASIA].tariff, c.tariff);
    EXPECT_FLOAT_EQ(Region[REGION_ASIA].priceSensitivity, c.priceSensitivity);
  }
}

// A higher difficulty gives the computer companies a smaller margin: 200 up to level 3, 180 at 4
// and 6, 165 at 7 and 135 at 9. Two companies are read to show that the value does not belong to
// one of them.
TEST(NewGame, ComputerPriceMarginsByDifficulty) {
  struct Case {
    int difficulty, priceToCost;
  };
  const Case cases[] = {{1, 200}, {2, 200}, {3, 200}, {4, 180}, {6, 180}, {7, 165}, {9, 135}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    startGame(REGION_EUROPE, 1905, c.difficulty);
    EXPECT_EQ(company("Persha")->AIpriceToCost, c.priceToCost);
    EXPECT_EQ(company("Eagle")->AIpriceToCost, c.priceToCost);
  }
}

TEST(NewGame, PlayerCompanyAndRules) {
  Settings.setupPlayerColorR = 10;
  Settings.setupPlayerColorG = 20;
  Settings.setupPlayerColorB = 30;
  // An empty name makes the game fill in its default one. The second start at the end of this test
  // shows that a name that was given is kept.
  startGame(REGION_NORTHAMERICA, 1905, 4, "");
  const COwner& p = Owner[PLAYEROWNERID];
  EXPECT_STREQ(p.name, "DudorAruz");
  EXPECT_EQ(p.status, 1);
  EXPECT_EQ(p.r, 10);
  EXPECT_EQ(p.g, 20);
  EXPECT_EQ(p.b, 30);
  EXPECT_EQ(p.carnameGenerator, 1);
  EXPECT_EQ(p.region[REGION_NORTHAMERICA].saleOffice, 1);
  EXPECT_EQ(p.aimodel_active[1], 1);
  EXPECT_EQ(p.aimodel_active[19], 1);
  EXPECT_EQ(p.brandRegionBudget[REGION_NORTHAMERICA], 4);
  // the silent first quarter has run: its books moved the starting money
  EXPECT_EQ(Game.money, 1000000 + (long long)Game.lastBudget[BUDGET_TOTALINCOME] -
                            Game.lastBudget[BUDGET_TOTALEXPENSES]);
  EXPECT_EQ(Game.lastBoardOfDirectors, 1900);
  // difficulty 4: (1 + 0.1) x 3.0 and (1 + 0.1) x 0.3
  EXPECT_FLOAT_EQ(Gamerules.factoryUpkeepMultiplier, 3.3f);
  EXPECT_FLOAT_EQ(Gamerules.factoryWorkersWagesMultiplier, 0.33f);
  // An ASSERT, because Model[1] is read next and would lie outside a shorter vector.
  ASSERT_GE(Model.size(), 2u);  // the starting car, on sale at home
  EXPECT_EQ(Model[1].owner, PLAYEROWNERID);
  EXPECT_EQ(Model[1].region[REGION_NORTHAMERICA].available, 1);
  // Slot 0 of Model and Component is a placeholder with status -1, which differs from both 1 for
  // an entry in use and 0 for a free one. Real entries begin at 1, so loops over these tables
  // start there.
  EXPECT_EQ(Model[0].status, -1);
  EXPECT_EQ(Model[0].basePrice, 999999);
  EXPECT_STREQ(Model[0].name, "---#0---");
  EXPECT_EQ(Component[0].status, -1);
  EXPECT_STREQ(Component[0].name, "---#0---");
  EXPECT_EQ(Game.popupNewspaper, 0);
  startGame(REGION_NORTHAMERICA, 1905, 4, "Kept Name");
  EXPECT_STREQ(Owner[PLAYEROWNERID].name, "Kept Name");
}

// The two settings are tried in all four combinations. The starting set brings the player one
// engine and one chassis; the developer's extras add a second engine but no second chassis, since
// one is already there.
TEST(NewGame, StartingEnginesAndChassis) {
  struct Case {
    int startWithCars, developerStuff, playerEngines, playerChassis;
  };
  // the developer's extra cars without the starting set need a chassis: the model maker
  // designs one for them
  const Case cases[] = {{1, 0, 1, 1}, {0, 0, 0, 0}, {1, 1, 2, 1}, {0, 1, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.startWithCars << c.developerStuff);
    Settings.enableStartWithCarsAndComponents = c.startWithCars;
    Settings.enableStartWithDeveloperStuff = c.developerStuff;
    startGame(REGION_SOUTHAMERICA, 1910);
    int engines[OWNER_HARD_NUM] = {}, chassis[OWNER_HARD_NUM] = {};
    for (size_t i = 1; i < Component.size(); i++) {
      const CComponent& k = Component[i];
      if (k.status != 1) continue;
      if (k.type == COMPONENT_ENGINE) engines[k.owner]++;
      if (k.type == COMPONENT_CHASSIS) chassis[k.owner]++;
    }
    EXPECT_EQ(engines[PLAYEROWNERID], c.playerEngines);
    EXPECT_EQ(chassis[PLAYEROWNERID], c.playerChassis);
    // The last selected engine and chassis are checked just for games with the starting set, where
    // they must point at real components and the engine must be the player's own.
    if (c.startWithCars) {
      EXPECT_EQ(Component[Game.iLastSelectedEngine].owner, PLAYEROWNERID);
      EXPECT_EQ(Component[Game.iLastSelectedEngine].type, COMPONENT_ENGINE);
      EXPECT_EQ(Component[Game.iLastSelectedChassis].type, COMPONENT_CHASSIS);
    }
    // The computer companies get three engines and three chassis in every case, so neither setting
    // may affect them.
    for (int oid = 2; oid < OWNER_NUM; oid++) {
      if (Owner[oid].status != 1) continue;
      SCOPED_TRACE(Owner[oid].name);
      EXPECT_EQ(engines[oid], 3);
      EXPECT_EQ(chassis[oid], 3);
    }
  }
  // Puts the global settings back for the tests that follow. The checks above are all EXPECTs,
  // which do not leave the function, so a failed one does not skip this.
  Settings.enableStartWithCarsAndComponents = 1;
  Settings.enableStartWithDeveloperStuff = 0;
}

TEST(NewGame, CompaniesGetDistinctCrestsAndAsianNames) {
  startGame(REGION_EUROPE, 1980);
  // the player keeps the crest chosen at set-up (or drawn in an earlier game)
  std::set<int> crests;
  // Starts at 1 to count the player, whom the loop leaves out but whose founding is announced as
  // well. The total is compared with the number of reports at the end.
  int companies = 1;
  for (int oid = 2; oid < OWNER_NUM; oid++) {
    const COwner& o = Owner[oid];
    if (o.status != 1) continue;
    companies++;
    SCOPED_TRACE(o.name);
    EXPECT_GE(o.logoID, 1);
    EXPECT_LE(o.logoID, 11);
    // insert().second is false when the number is already in the set, so this fails at the first
    // company that shares a crest with another computer company.
    EXPECT_TRUE(crests.insert(o.logoID).second);
    EXPECT_EQ(std::string(o.crestfilename),
              "data/images/crest/logo" + std::to_string(o.logoID) + ".png");
    if (o.homeregion == REGION_ASIA) {
      EXPECT_EQ(o.carnameGenerator, 4);
    } else {
      EXPECT_GE(o.carnameGenerator, 1);
      EXPECT_LE(o.carnameGenerator, 3);
    }
  }
  // every founding is announced with the company and its home region as subtexts
  int announced = 0;
  for (const auto& r : ReportPage.rep) {
    if (r.title != "A new car manufacturing company '%s' was registered in %s.") continue;
    announced++;
    EXPECT_EQ(r.type, REPORT_COMPETITION);
    EXPECT_EQ(r.numSubtext, 2);
  }
  EXPECT_EQ(announced, companies);
}

TEST(NewGame, YearlyEventsOfTheHistory) {
  startGame(REGION_EUROPE, 1969);
  ASSERT_NE(company("Mersatti"), nullptr);
  ASSERT_NE(company("Tayako"), nullptr);
  // The unlocking must fall after 1969 and by 1980, as the second start below shows. This relies
  // on startGame() putting back the default ecology years.
  EXPECT_FALSE(hasReport("Ecology rating unlocked."));
  // The move to worldwide sales is drawn at random year by year from 1965, so whether a company
  // has made it by 1969 depends on the draws. The fixed seed keeps this result repeatable.
  EXPECT_EQ(company("Mersatti")->aiambition_regions, AIPLANSR_WEALTHYREGIONS);
  // founded as a truck maker in 1936, popular from 1955
  EXPECT_EQ(company("Tayako")->aiambition_models, AIPLANSM_POPULAR);
  EXPECT_TRUE(hasReport("Asia tariffs increased!"));
  EXPECT_TRUE(hasReport("Consumers in Asia less sensitive to car price."));

  startGame(REGION_SOUTHAMERICA, 1980);
  EXPECT_TRUE(hasReport("Ecology rating unlocked."));
  EXPECT_TRUE(hasReport("Consumers more concerned about Ecology rating."));
  // by 1980 every draw of 1965..1980 has come true: all eligible companies sell worldwide
  for (const char* name : {"BTM", "Bergatti", "Mersatti", "Tayako", "Itashi"}) {
    SCOPED_TRACE(name);
    ASSERT_NE(company(name), nullptr);
    EXPECT_EQ(company(name)->aiambition_regions, AIPLANSR_WORLDWIDE);
  }
  // The yearly draws are for computer companies; the player's own ambition must stay at 0.
  EXPECT_EQ(Owner[PLAYEROWNERID].aiambition_regions, 0);
  EXPECT_TRUE(hasReport("%s announced to sell cars worldwide."));
}

TEST(NewGame, WorldProgressOnlyInTheFirstQuarter) {
  // Starts one year before Tayako's founding and then moves the date by hand, so a single call has
  // exactly the events of 1936 to apply. The second quarter is tried first, because once the
  // company exists its absence can no longer be shown.
  startGame(REGION_EUROPE, 1935);
  Game.year = 1936;
  Game.quarter = 2;
  newgameWorldProgressEndTurn();
  EXPECT_EQ(company("Tayako"), nullptr);
  Game.quarter = 1;
  newgameWorldProgressEndTurn();
  ASSERT_NE(company("Tayako"), nullptr);
  EXPECT_EQ(company("Tayako")->homeregion, REGION_ASIA);
  EXPECT_FLOAT_EQ(Region[REGION_ASIA].priceSensitivity, 1.5f);
}

TEST(NewGame, CompanySlots) {
  startGame(REGION_EUROPE, 1905);
  LogCapture log;
  // This global holds the slot for the next company. 40 lies outside the table, so the call must
  // report it and return 0, which stands for failure, as slot numbers for companies begin at 1.
  INITGAME_DEFINEOWNERID = 40;
  EXPECT_EQ(newgameCreateCompany("Far", REGION_EUROPE, 1, 1), 0);
  EXPECT_TRUE(log.contains("newgameCreateCompany ID out of range\n"));
  // a taken slot falls back to the first free one
  INITGAME_DEFINEOWNERID = 2;
  const int oid = newgameCreateCompany("Next", REGION_AFRICA, 1, 2);
  EXPECT_EQ(oid, 7);  // based in Europe: the player and five companies use 1..6
  // The counter moves to one past the slot really used, 7 + 1 = 8, not one past the taken slot 2
  // that was asked for.
  EXPECT_EQ(INITGAME_DEFINEOWNERID, 8);
  // an impossible home region is not used as an index
  const int odd = newgameCreateCompany("Odd", 42, 1, 2);
  ASSERT_GT(odd, 0);
  EXPECT_EQ(Owner[odd].homeregion, REGION_EUROPE);
  // Marks every slot as taken, so the search for a free one finds nothing. Slot 11 then fails with
  // a different message from the range check above.
  for (int o = 1; o <= OWNER_HARD_MAX; o++) Owner[o].status = 1;
  INITGAME_DEFINEOWNERID = 11;
  EXPECT_EQ(newgameCreateCompany("None", REGION_EUROPE, 1, 1), 0);
  EXPECT_TRUE(log.contains("newgameCreateCompany invalid ID (11)! ABORTED\n"));
}

TEST(NewGame, LoadingReturnsToTheGameWithFreshCaches) {
  startGame(REGION_EUROPE, 1920);
  // Static because a lambda without captures cannot reach an ordinary local variable. It is set to
  // 0 again on the next line, since a static keeps its value if the test is repeated in one
  // process.
  static int entered = 0;
  entered = 0;
  NewgameShellHooks.enterGameMode = [] { entered++; };
  // Any values other than 0 would do: they make the return to mode 0 visible.
  G_MODE = 300;
  GS_MODE = 5;
  // Spoils the cached effect on purpose, so the 1.0 expected at the end can only come from the
  // caches being rebuilt during loading.
  OwnerCache[PLAYEROWNERID].techEffect[TECHEFFECT_ENGINE_FOCUS] = 0;
  newgameClearOnGameLoad();
  newgameUpdateOnGameLoad();
  // The hook is global, so it is removed before the checks; otherwise later tests that enter the
  // game mode would still call this counter.
  NewgameShellHooks.enterGameMode = nullptr;
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(G_MODE, 0);
  EXPECT_EQ(GS_MODE, 0);
  // 1920 start: the player owns the 1915 "Engine Design Focus"
  EXPECT_FLOAT_EQ(OwnerCache[PLAYEROWNERID].techEffect[TECHEFFECT_ENGINE_FOCUS], 1.0f);
}

}  // namespace
