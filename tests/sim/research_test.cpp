// Technology research. Expected figures are worked out by hand from the research rules:
// points per turn = 2 x (1 + (year - 1886) x 0.028) x budget factor (x 1.1 under the
// Research strategy); a technology of era e costs 10 x e + 10 points.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/random.h"
#include "game/game.h"
#include "game/report.h"
#include "sim/research.h"
#include "support/log_capture.h"

namespace {

// Technology ids used below (their place in the table is part of the save layout).
constexpr int EARLY_COMBUSTION_ENGINE = 1;   // 1881
constexpr int AIR_COOLING = 2;               // 1886
constexpr int DRUM_BRAKES = 14;              // 1902, era 1
constexpr int ELECTRIC_IGNITION = 15;        // 1903, era 1
constexpr int PLANETARY_TRANSMISSION = 16;   // 1908: handling, reliability
constexpr int AUTOMATIC_TRANSMISSION = 64;   // 1940: handling, reliability, comfort
// Ids 5 and 6 both lie in the block 4 to 13, whose entries have status 0 and the name "---".
constexpr int A_PLACEHOLDER = 5;
constexpr int OWNED_PLACEHOLDER = 6;

// The tests work on global tables (Game, Owner, OwnerCache, TechnologyKind, ReportPage), so each
// one relies on SetUp to wipe what the one before it left. No test needs another to have run
// first.
class Research : public ::testing::Test {
protected:
  // Also called by hand inside the loops of some tests, where each case needs a clean start. It
  // therefore has to undo everything that a research turn can change.
  void SetUp() override {
    // One test moves the definition counter and adds an effect name, so the table is defined again
    // for every test.
    researchTechnologiesInit();
    Game.clearPartial();
    for (COwner& o : Owner) o.clear();
    // The effect sums are kept in OwnerCache, apart from Owner, so clearing the owners does not
    // reset them.
    for (COwnerCache& c : OwnerCache) std::fill(std::begin(c.techEffect), std::end(c.techEffect), 0.0f);
    OWNER_MAX = OWNER_HARD_MAX;
    OWNER_NUM = OWNER_HARD_NUM;
    Owner[PLAYEROWNERID].status = 1;
    Game.year = 1900;
    Game.quarter = 2;  // no unlocking unless a test asks for quarter 1
    // Level 2 is the normal budget with factor 1.0, so a turn in 1900 yields 2.784 points.
    Game.researchBudgetLevel = 2;
    // Tests compare numReport with absolute counts and read rep[0], which only works from an empty
    // report page.
    reportsClearAll();
    // A fixed seed keeps the share of technologies the computer companies get the same from run to
    // run.
    setRandomSeed(11);
  }

  // Makes only the given technologies available to research, queued in this order.
  void queue(std::vector<int> ids) {
    // Both arrays are emptied first, so a second call replaces the queue instead of adding to it.
    std::fill(std::begin(Game.techUnlocked), std::end(Game.techUnlocked), 0);
    std::fill(std::begin(Game.techResearchOrder), std::end(Game.techResearchOrder), 0);
    for (size_t i = 0; i < ids.size(); i++) {
      Game.techUnlocked[ids[i]] = 1;
      // Places count from 1 because 0 means not queued: queue({14, 15}) gives technology 14 place
      // 1 and technology 15 place 2.
      Game.techResearchOrder[ids[i]] = static_cast<int>(i) + 1;
    }
  }
  // Runs end turns until the player owns the technology and returns how many it took, or -1 if the
  // limit passes first. The technology must not be owned beforehand, or the answer is 1 whatever
  // the budget.
  int turnsToResearch(int id, int limit) {
    for (int turn = 1; turn <= limit; turn++) {
      researchTechnologiesEndturn(0);
      if (Owner[PLAYEROWNERID].techCurrent[id]) return turn;
    }
    return -1;
  }
};

// Ids are part of the save layout, so a technology inserted or moved in the table would change the
// meaning of existing saves. Sample rows from every era pin the ids, and the placeholder blocks
// between them pin the gaps. Costs follow the era: era 1 gives 10 x 1 + 10 = 20, era 7 gives 80.
TEST_F(Research, TableKeepsItsIds) {
  struct Row {
    int id;
    const char* name;
    int type, era, year, cost, specialID;
  };
  const Row rows[] = {
      {1, "Early Combustion Engine", TECHTYPE_ENGINE, 1, 1881, 20, 0},
      {3, "Electric Headlights", TECHTYPE_BODY, 1, 1898, 20, 0},
      {14, "Drum Brakes", TECHTYPE_CHASSIS, 1, 1902, 20, 1},
      {16, "Planetary Transmission", TECHTYPE_CHASSIS, 1, 1908, 20, 40},
      {19, "Four-wheel Brakes", TECHTYPE_CHASSIS, 1, 1909, 20, 2},
      {28, "Engine Design Focus", TECHTYPE_ENGINE, 1, 1915, 20, 0},
      {39, "Hydraulic Brakes", TECHTYPE_CHASSIS, 2, 1919, 30, 3},
      {41, "Pyroxylin-based paints", TECHTYPE_PRODUCTION, 2, 1919, 30, 0},  // era default year
      {47, "Torque Converter", TECHTYPE_ENGINE, 2, 1919, 30, 0},
      {62, "Car Radio", TECHTYPE_EXTRAS, 3, 1930, 40, 0},
      {80, "Air Conditioning", TECHTYPE_EXTRAS, 4, 1953, 50, 0},
      {100, "Automatized Assembly Line", TECHTYPE_PRODUCTION, 5, 1965, 60, 0},
      {120, "Electronic Fuel Injection", TECHTYPE_ENGINE, 6, 1982, 70, 0},
      {144, "Self Driving Cars", TECHTYPE_CHASSIS, 7, 2010, 80, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const CTechnologyKind& t = TechnologyKind[r.id];
    EXPECT_EQ(t.status, 1);
    EXPECT_STREQ(t.name, r.name);
    EXPECT_EQ(t.type, r.type);
    EXPECT_EQ(t.era, r.era);
    EXPECT_EQ(t.year, r.year);
    EXPECT_EQ(t.cost, r.cost);
    EXPECT_EQ(t.specialID, r.specialID);
    EXPECT_EQ(t.reqSpecialID, 0);
  }
  // Both ends belong to the block, so {4, 13} covers ten ids.
  const std::pair<int, int> placeholderBlocks[] = {{4, 13},   {29, 38},   {52, 61},  {70, 79},
                                                   {90, 99},  {110, 119}, {130, 139}};
  for (auto [from, to] : placeholderBlocks)
    for (int id = from; id <= to; id++) {
      SCOPED_TRACE(id);
      EXPECT_EQ(TechnologyKind[id].status, 0);
      EXPECT_STREQ(TechnologyKind[id].name, "---");
    }
  // After the set-up the counter rests on the last id defined, and everything above it up to 255
  // must be unused.
  EXPECT_EQ(DEVELOPMENT_DEFINETECH_ID, 144);
  for (int id = 145; id < 256; id++) EXPECT_EQ(TechnologyKind[id].status, 0) << id;
  const CTechnologyKind& automatic = TechnologyKind[AUTOMATIC_TRANSMISSION];
  // Index 2 is the third effect, after handling and reliability.
  EXPECT_EQ(automatic.effectType[2], TECHEFFECT_CHASSIS_COMFORT);
  EXPECT_FLOAT_EQ(automatic.effectValue[2], 1.0f);
}

TEST_F(Research, EffectNames) {
  struct Row {
    int effect;
    const char* name;
    const char* shortname;
    int tag;
  };
  const Row rows[] = {
      {TECHEFFECT_CHASSIS_MAXWEIGHT, "Improved Maximum Weight", "Max. Weight", 1},
      {TECHEFFECT_BODY_COMFORT, "Improved Comfort", "Comfort", 1},
      {TECHEFFECT_ENGINE_UNLOCKC8C12, "Unlock 8 & 12 Cylinder Engines", "Unlock", 1},
      {TECHEFFECT_EXTRAS, "Additional Extras Available", "Extras", 0},
      {TECHEFFECT_PRODUCTION, "Increased Production Output", "Production", 0},
  };
  // An ASSERT, since the rows below index straight into the container.
  ASSERT_EQ(TechnologyKindEffectName.size(), 256u);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_STREQ(TechnologyKindEffectName[r.effect].name, r.name);
    EXPECT_STREQ(TechnologyKindEffectName[r.effect].shortname, r.shortname);
    EXPECT_EQ(TechnologyKindEffectName[r.effect].addCategoryTag, r.tag);
  }
}

// Technologies and their effects are refused once the counter leaves the table, while effect names
// make their container grow instead. The log is captured before the first call, so the messages
// must come from the calls made here.
TEST_F(Research, DefinitionsBeyondTheTableAreSkipped) {
  LogCapture log;
  // At 255 the table has no room left: defineTech must refuse and leave the counter where it is.
  DEVELOPMENT_DEFINETECH_ID = 255;
  defineTech(0, 0, TECHTYPE_BODY, "Too Far", 1, 1900);
  EXPECT_TRUE(log.contains("defineTech ID out of range - SKIPPED\n"));
  EXPECT_EQ(DEVELOPMENT_DEFINETECH_ID, 255);
  // defineTechEffect takes no id and works on the counter's technology, so moving the counter is
  // the way to reach the range check.
  DEVELOPMENT_DEFINETECH_ID = 300;
  defineTechEffect(TECHEFFECT_BODY_COST, 1.0f);
  EXPECT_TRUE(log.contains("defineTechEffect ID out of range - SKIPPED\n"));
  defineTechEffectName(300, "Beyond", 0, "B");
  EXPECT_TRUE(log.contains("defineTechEffectName ID too big (300)! - resized container\n"));
  EXPECT_STREQ(TechnologyKindEffectName[300].name, "Beyond");
}

// Checks the formula alone, without running a turn. The budget factors for levels 0 to 5 come out
// as 0, 0.8, 1, 1.25, 1.5 and 2, for example 2.784 x 1.25 = 3.48 at level 3. In 1886 the growth
// term is zero, which leaves the base of 2 points.
TEST_F(Research, PointsPerTurn) {
  struct Case {
    int year, level, strategy;
    double points;
  };
  const Case cases[] = {
      {1900, 0, 0, 0.0},
      {1900, 1, 0, 2.2272},  // 2.784 x 0.8
      {1900, 2, 0, 2.784},   // 2 x (1 + 14 x 0.028)
      {1900, 3, 0, 3.48},
      {1900, 4, 0, 4.176},
      {1900, 5, 0, 5.568},
      {1900, 9, 0, 2.784},  // unknown level counts as normal
      {1900, 2, STRATEGY_RESEARCH, 3.0624},
      {1900, 2, STRATEGY_SALES, 2.784},
      {1886, 2, 0, 2.0},
      {2000, 2, 0, 8.384},  // 2 x (1 + 114 x 0.028)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << " level " << c.level << " strategy " << c.strategy);
    Game.year = c.year;
    Game.researchBudgetLevel = c.level;
    Owner[PLAYEROWNERID].curStrategy = c.strategy;
    // The tolerance asks for double precision; rounding to float would already cost about 1e-7 at
    // this size.
    EXPECT_NEAR(researchPointsPerTurn(), c.points, 1e-9);
  }
}

TEST_F(Research, TurnsForAnEraOneTechnologyIn1900) {
  struct Case {
    int level, strategy, turns;
  };
  // cost 20: turns = 20 / points, rounded up
  const Case cases[] = {
      {1, 0, 9},                  // 20 / 2.2272 = 8.98
      {2, 0, 8},                  // 20 / 2.784 = 7.18
      {3, 0, 6},                  // 20 / 3.48 = 5.75
      {5, 0, 4},                  // 20 / 5.568 = 3.59
      {2, STRATEGY_RESEARCH, 7},  // 20 / 3.0624 = 6.53
      {0, 0, -1},                 // no budget, no research
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " strategy " << c.strategy);
    // The case before may have left the brakes owned, and turnsToResearch would then return 1. The
    // reset also restores level 2, so it has to come before the case's own values.
    SetUp();
    Game.researchBudgetLevel = c.level;
    Owner[PLAYEROWNERID].curStrategy = c.strategy;
    queue({DRUM_BRAKES});
    // The slowest case with a budget takes 9 turns, so 40 is reached only when nothing is
    // researched.
    EXPECT_EQ(turnsToResearch(DRUM_BRAKES, 40), c.turns);
  }
  // Looks at the state left by the last row, the one without a budget, so that row has to stay
  // last.
  EXPECT_FLOAT_EQ(Owner[PLAYEROWNERID].techProgress[DRUM_BRAKES], 0.0f);
}

// Progress is stored as a percentage of the cost, not in points. At 90 % of a cost of 20, 2 points
// are missing, and whatever a turn yields beyond them must go to the next technology in the same
// turn.
TEST_F(Research, ExactFinishAndLeftoverFlowOn) {
  struct Case {
    const char* what;
    int year;
    float firstProgress;
    float secondProgress;  // expected after one turn
  };
  const Case cases[] = {
      // 1886: 2 points, the first needs exactly 2 (10 % of 20): nothing is left
      {"exactly 100 %", 1886, 90.0f, 0.0f},
      // 1900: 2.784 points, 2 finish the first, 0.784 / 20 = 3.92 % of the second
      {"leftover flows on", 1900, 90.0f, 3.92f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Game.year = c.year;
    queue({DRUM_BRAKES, ELECTRIC_IGNITION});
    Owner[PLAYEROWNERID].techProgress[DRUM_BRAKES] = c.firstProgress;
    researchTechnologiesEndturn(0);
    EXPECT_EQ(Owner[PLAYEROWNERID].techCurrent[DRUM_BRAKES], 1);
    EXPECT_NEAR(Owner[PLAYEROWNERID].techProgress[ELECTRIC_IGNITION], c.secondProgress, 1e-4);
    // It started at place 2; finishing the one ahead closes the gap.
    EXPECT_EQ(Game.techResearchOrder[ELECTRIC_IGNITION], 1);  // moved up
  }
}

// Finishes the middle one of three directly, without spending points. Places 1, 2, 3 become 1, 0,
// 2: those ahead keep their place and those behind move up by one.
TEST_F(Research, QueueClosesUpBehindAFinishedTechnology) {
  queue({DRUM_BRAKES, ELECTRIC_IGNITION, PLANETARY_TRANSMISSION});
  researchTechPlayer(ELECTRIC_IGNITION);
  EXPECT_EQ(Game.techResearchOrder[DRUM_BRAKES], 1);
  EXPECT_EQ(Game.techResearchOrder[ELECTRIC_IGNITION], 0);
  EXPECT_EQ(Game.techResearchOrder[PLANETARY_TRANSMISSION], 2);
  EXPECT_EQ(Owner[PLAYEROWNERID].techCurrent[ELECTRIC_IGNITION], 1);
  ASSERT_EQ(ReportPage.numReport, 1);
  EXPECT_EQ(ReportPage.rep[0].type, REPORT_RESEARCH);
  EXPECT_EQ(ReportPage.rep[0].title, "Finished research of a new technology");
}

TEST_F(Research, RefusedFinishesChangeNothing) {
  struct Case {
    const char* what;
    int id;
    const char* warning;
  };
  // Each row reaches a different check, and the exact text shows which one refused. Id 999 lies
  // beyond the 256 entries of the table.
  const Case cases[] = {
      {"already researched", DRUM_BRAKES, "researchTechPlayer(#14) already researched - SKIPPED\n"},
      {"placeholder", A_PLACEHOLDER, "researchTechPlayer(#5) tech wrong status - SKIPPED\n"},
      {"not unlocked", AIR_COOLING, "researchTechPlayer(#2) tech not unlocked - SKIPPED\n"},
      {"outside the table", 999, "researchTechPlayer(#999) tech wrong status - SKIPPED\n"},
      // owning is checked before the status: a save may mark a placeholder as owned
      {"owned placeholder", OWNED_PLACEHOLDER, "researchTechPlayer(#6) already researched - SKIPPED\n"},
  };
  // The placeholder is unlocked and queued too, so only its status can be the reason for refusing
  // it.
  queue({DRUM_BRAKES, ELECTRIC_IGNITION, A_PLACEHOLDER});
  Owner[PLAYEROWNERID].techCurrent[DRUM_BRAKES] = 1;
  Owner[PLAYEROWNERID].techCurrent[OWNED_PLACEHOLDER] = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case ignores the lines of earlier cases, so a warning cannot be
    // matched by an old one.
    LogCapture log;
    researchTechPlayer(c.id);
    EXPECT_TRUE(log.contains(c.warning));
    // Place 2 must stay: a refusal that still closed the queue would move it up to 1.
    EXPECT_EQ(Game.techResearchOrder[ELECTRIC_IGNITION], 2);
    EXPECT_EQ(Owner[PLAYEROWNERID].techCurrent[AIR_COOLING], 0);
    EXPECT_EQ(Owner[PLAYEROWNERID].techCurrent[A_PLACEHOLDER], 0);
    EXPECT_EQ(ReportPage.numReport, 0);
  }
}

TEST_F(Research, UnlocksInTheFirstQuarterInYearOrder) {
  Game.year = 1908;
  // Without points nothing can finish, so the places and the report count show the unlocking
  // alone.
  Game.researchBudgetLevel = 0;
  researchTechnologiesEndturn(0);
  EXPECT_EQ(ReportPage.numReport, 0) << "quarter 2 unlocks nothing";
  LogCapture log;
  Game.quarter = 1;
  researchTechnologiesEndturn(0);
  // years up to 1908: 1881, 1886, 1898, 1902, 1903, then the four of 1908 in table order
  const int expected[] = {1, 2, 3, 14, 15, 16, 17, 18, 27};
  for (int i = 0; i < 9; i++) {
    SCOPED_TRACE(expected[i]);
    EXPECT_EQ(Game.techUnlocked[expected[i]], 1);
    EXPECT_EQ(Game.techResearchOrder[expected[i]], i + 1);
  }
  int unlocked = 0;
  // The total rules out further unlocks, such as id 19 from 1909.
  for (int id = 0; id < 256; id++) unlocked += Game.techUnlocked[id];
  EXPECT_EQ(unlocked, 9);
  EXPECT_EQ(ReportPage.numReport, 9);
  EXPECT_EQ(ReportPage.rep[0].title, "New technological concept available");
  EXPECT_TRUE(log.contains("Unlocked technology \"Air Cooling\" (1886) [PRI:2]\n"));
  // budget level 0: unlocked, but nothing progresses
  EXPECT_FLOAT_EQ(Owner[PLAYEROWNERID].techProgress[EARLY_COMBUSTION_ENGINE], 0.0f);
  // a later year appends behind what is queued
  Game.year = 1909;
  researchTechnologiesEndturn(0);
  // Four-wheel Brakes, from 1909, goes behind the nine already waiting.
  EXPECT_EQ(Game.techResearchOrder[19], 10);
}

// In 1960 every company must own what dates from 1953 or earlier and nothing from 1958 or later.
// For 1954 to 1957 it may go either way. This runs in quarter 2, so the companies do not depend on
// the player's unlocking.
TEST_F(Research, ComputerCompaniesFollowWithALag) {
  for (int oid = 2; oid <= 21; oid++) Owner[oid].status = 1;
  Game.year = 1960;
  researchTechnologiesEndturn(0);
  int mayHave = 0, haveInWindow = 0;
  for (int oid = 2; oid <= 21; oid++) {
    int production = 0;
    for (int id = 0; id < 255; id++) {
      const CTechnologyKind& t = TechnologyKind[id];
      if (t.status != 1) continue;
      const int owned = Owner[oid].techCurrent[id];
      if (Game.year < t.year + 3) {
        EXPECT_EQ(owned, 0) << oid << " " << t.name;
      }
      if (Game.year >= t.year + 7) {
        EXPECT_EQ(owned, 1) << oid << " " << t.name;
      }
      if (Game.year >= t.year + 3 && Game.year < t.year + 7) {
        // Counts pairs of company and technology, so one technology adds up to twenty.
        mayHave++;
        haveInWindow += owned;
      }
      if (owned && t.type == TECHTYPE_PRODUCTION) production++;
    }
    // Each owned production technology is expected to add exactly 1.0, so the sum equals their
    // number.
    EXPECT_FLOAT_EQ(OwnerCache[oid].techEffect[TECHEFFECT_PRODUCTION], static_cast<float>(production));
  }
  // between 3 and 6 years after its year a technology is owned by some companies only
  EXPECT_GT(haveInWindow, 0);
  // Both bounds are strict: if all or none of the pairs were owned, the lag would not differ
  // between companies.
  EXPECT_LT(haveInWindow, mayHave);
  // the player gets nothing without research, the computer companies need no unlocking
  for (int id = 0; id < 256; id++) EXPECT_EQ(Owner[PLAYEROWNERID].techCurrent[id], 0);
}

// Two transmissions each give handling and reliability 1.0, and the automatic one adds comfort
// 1.0, which makes 2, 2 and 1.
TEST_F(Research, EffectTableSumsOwnedTechnologies) {
  Owner[PLAYEROWNERID].techCurrent[PLANETARY_TRANSMISSION] = 1;
  Owner[PLAYEROWNERID].techCurrent[AUTOMATIC_TRANSMISSION] = 1;
  Owner[PLAYEROWNERID].techCurrent[A_PLACEHOLDER] = 1;  // not in use: adds nothing
  // The 7 must vanish, which shows that the table is rebuilt from zero and not added to.
  OwnerCache[PLAYEROWNERID].techEffect[TECHEFFECT_BODY_COST] = 7.0f;  // stale value
  researchUpdateOwnerCacheEffectTable(PLAYEROWNERID);
  const float* e = OwnerCache[PLAYEROWNERID].techEffect;
  EXPECT_FLOAT_EQ(e[TECHEFFECT_CHASSIS_HANDLING], 2.0f);
  EXPECT_FLOAT_EQ(e[TECHEFFECT_CHASSIS_RELIABILITY], 2.0f);
  EXPECT_FLOAT_EQ(e[TECHEFFECT_CHASSIS_COMFORT], 1.0f);
  EXPECT_FLOAT_EQ(e[TECHEFFECT_BODY_COST], 0.0f);
  float total = 0;
  for (int i = 1; i < 256; i++) total += e[i];
  // 2 + 2 + 1 = 5, so no other effect from 1 to 255 received anything.
  EXPECT_FLOAT_EQ(total, 5.0f);
}

// A game starting in 1920 gives the player everything up to 1915, five years back. What dates from
// 1916 to 1920 is unlocked and queued, and later technologies stay locked. Engine Design Focus
// (1915) is thus owned, while Hydraulic Brakes (1919) waits in the queue.
TEST_F(Research, NewGameIn1920) {
  Game.year = 1920;
  Game.quarter = 1;
  researchTechnologiesNewgame();
  std::vector<int> queued;
  for (int id = 0; id < 255; id++) {
    const CTechnologyKind& t = TechnologyKind[id];
    if (t.status != 1) continue;
    SCOPED_TRACE(t.name);
    EXPECT_EQ(Owner[PLAYEROWNERID].techCurrent[id], t.year <= 1915 ? 1 : 0);
    EXPECT_EQ(Game.techUnlocked[id], t.year <= 1920 ? 1 : 0);
    if (t.year > 1915 && t.year <= 1920) {
      queued.push_back(Game.techResearchOrder[id]);
    } else {
      EXPECT_EQ(Game.techResearchOrder[id], 0);
    }
  }
  // what is left to research is queued 1..n without gaps
  std::sort(queued.begin(), queued.end());
  ASSERT_FALSE(queued.empty());
  for (size_t i = 0; i < queued.size(); i++) EXPECT_EQ(queued[i], static_cast<int>(i) + 1);
  // Nothing here calls researchUpdateOwnerCacheEffectTable, so starting the game must have filled
  // the effect table itself.
  EXPECT_FLOAT_EQ(OwnerCache[PLAYEROWNERID].techEffect[TECHEFFECT_ENGINE_FOCUS], 1.0f);
}

TEST_F(Research, SortOrders) {
  // Queued against their order by id and year, so the available sort can only pass by using the
  // queue places.
  queue({ELECTRIC_IGNITION, DRUM_BRAKES});
  EXPECT_TRUE(researchSortTechByYear(EARLY_COMBUSTION_ENGINE, AIR_COOLING));
  EXPECT_FALSE(researchSortTechByYear(AIR_COOLING, EARLY_COMBUSTION_ENGINE));
  // The reverse of the order by year: the later technology comes first.
  EXPECT_TRUE(researchSortResearchedTech(AIR_COOLING, EARLY_COMBUSTION_ENGINE));
  EXPECT_TRUE(researchSortAvailableTech(ELECTRIC_IGNITION, DRUM_BRAKES));
  EXPECT_FALSE(researchSortAvailableTech(DRUM_BRAKES, ELECTRIC_IGNITION));
}

}  // namespace
