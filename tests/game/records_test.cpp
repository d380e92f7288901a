// The clear functions, name setters, regional prices and office upkeep of the records.
//
// Kept/cleared checks fill a record with a marker byte, run the clear function, then
// check that the cleared fields got their fresh values and the kept fields still hold the
// marker: a clear that touches too much or too little shows up field by field.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/game.h"
#include "game/inflation.h"
#include "game_log.h"

namespace {

// Being nonzero, the marker can't pass for a cleared field: a four-byte integer filled with it
// reads 0x5A5A5A5A = 1515870810, and a single byte reads 90. None of the fresh values expected in
// these tests matches it.
constexpr unsigned char MARK = 0x5A;

// Overwrites the whole object, so whatever the constructor set is gone before the clear function
// runs. This suits records made of plain bytes; a member such as std::string or std::vector would
// have its internal pointers destroyed. The cast to void* avoids a compiler warning about raw
// writes over a class type.
template <typename T>
void fillMarked(T& record) {
  std::memset(static_cast<void*>(&record), MARK, sizeof(T));
}

// Compares raw bytes instead of values, so the same check works for integers, floats, arrays and
// nested structs. One differing byte is enough to count the field as changed.
template <typename F>
bool isMarked(const F& field) {
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&field);
  for (size_t i = 0; i < sizeof(F); i++) {
    if (bytes[i] != MARK) {
      return false;
    }
  }
  return true;
}

// Takes the array by reference so that N is deduced from its type; a pointer would not compile,
// which rules out checking the wrong length.
template <typename T, size_t N, typename V>
bool allEqual(const T (&array)[N], V value) {
  for (const T& v : array) {
    // The cast lets a plain literal such as 0 or 2 be compared with char, integer or float
    // elements without a mixed-type comparison.
    if (v != static_cast<T>(value)) {
      return false;
    }
  }
  return true;
}

// Both macros use EXPECT, so one wrong field doesn't hide the others, and #field puts the member's
// name into the failure message. They are macros because a function could not receive the member
// name.
#define EXPECT_KEPT(record, field) EXPECT_TRUE(isMarked(record.field)) << #field " was changed"
#define EXPECT_ALL(record, field, value)                                                  \
  EXPECT_TRUE(allEqual(record.field, value)) << #field " is not all " #value

} // namespace

// The kept group holds what was chosen or calculated for the game as a whole, including the
// inflation tables and factory figures. A new member of CGame belongs in one of the two groups
// here, otherwise a change in how clearPartial() treats it goes unnoticed.
TEST(GameRecords, GameClearPartialResetsPerGameFieldsAndKeepsSetup) {
  CGame game;
  fillMarked(game);
  game.clearPartial();

  EXPECT_KEPT(game, version_major);
  EXPECT_KEPT(game, version_patch);
  EXPECT_KEPT(game, gameInitialized);
  EXPECT_KEPT(game, startYear);
  EXPECT_KEPT(game, difficulty);
  EXPECT_KEPT(game, gameMode);
  EXPECT_KEPT(game, relativeDifficulty);
  EXPECT_KEPT(game, UNUSEDexpenses_lastturn);
  EXPECT_KEPT(game, inflationtable);
  EXPECT_KEPT(game, inflationtablecompound);
  EXPECT_KEPT(game, factoryEfficiency);
  EXPECT_KEPT(game, factoryproduction_complexityfactor);
  EXPECT_KEPT(game, factoryproduction_complexitypts);
  EXPECT_KEPT(game, factoryproduction_complexityptstotal);

  EXPECT_EQ(game.turn, 0);
  EXPECT_EQ(game.year, 0);
  // Quarter restarts at 1, while turn and year restart at 0.
  EXPECT_EQ(game.quarter, 1);
  EXPECT_EQ(game.money, 0);
  EXPECT_EQ(game.UNUSEDincome_lastturn, 0);
  // clearPartial() leaves 0.0 here, unlike the constructor, which gives 1.0 (see
  // GameConstructedWithProgramStartValues). The two sets of starting values are not
  // interchangeable.
  EXPECT_EQ(game.scoreMultiplier, 0.0f);
  EXPECT_EQ(game.inflationMode, 3);
  EXPECT_ALL(game, budget, 0);
  EXPECT_ALL(game, lastBudget, 0);
  EXPECT_EQ(game.loan, 0);
  EXPECT_EQ(game.loanInterest, 10.0f);
  EXPECT_EQ(game.loanLimit, 100000);
  EXPECT_EQ(game.worldDemand, 1.0f);
  EXPECT_EQ(game.desiredMinimumTopSpeed, 40.0f);
  EXPECT_EQ(game.desiredMinimumFuelDistance, 3.0f);
  EXPECT_EQ(game.factoryFreeComplexityPts, 30);
  EXPECT_ALL(game, techResearchOrder, 0);
  EXPECT_EQ(game.worldDemandModifier, 1.0f);
  EXPECT_ALL(game, techUnlocked, 0);
  EXPECT_EQ(game.researchBudgetLevel, 2);
  EXPECT_EQ(game.lastBoardOfDirectors, 0);
  EXPECT_EQ(game.workers, 4);
  EXPECT_EQ(game.workersWages, 4);
  EXPECT_EQ(game.prevWorkersWages, 4);
  EXPECT_EQ(game.workersSkill, 50.0f);
  EXPECT_EQ(game.strike, 0);
  EXPECT_EQ(game.retireNextTurn, 0);
  EXPECT_ALL(game, cupDrankTotal, 0);
  // This option is the one that is switched on by the clear. The loop after it therefore starts at
  // 1 and expects slots 1 to 11 to be off.
  EXPECT_EQ(game.secretaryOption[GAMESECRETARY_ENABLE_QUARTERLYREPORTPOPUP], 1);
  for (int i = 1; i < 12; i++) {
    EXPECT_EQ(game.secretaryOption[i], 0) << "secretary option " << i;
  }
  EXPECT_ALL(game, availableStrategy, 0);
  EXPECT_ALL(game, reserved, 0);
}

// Looks at the constructor alone, with no marker and no clear call. It pins the members that
// clearPartial() leaves untouched, such as difficulty 4 and start year 1905, since construction is
// what gives them a defined value.
TEST(GameRecords, GameConstructedWithProgramStartValues) {
  CGame game;
  EXPECT_EQ(game.gameInitialized, 0);
  EXPECT_EQ(game.gameMode, 0);
  EXPECT_EQ(game.difficulty, 4);
  EXPECT_EQ(game.relativeDifficulty, 1.0f);
  EXPECT_EQ(game.scoreMultiplier, 1.0f);
  EXPECT_EQ(game.startYear, 1905);
  EXPECT_EQ(game.quarter, 1);
  EXPECT_EQ(game.inflationMode, 3);
  // padding travels into save files and must be zero
  EXPECT_ALL(game, padding0, 0);
  EXPECT_ALL(game, padding1, 0);
  EXPECT_ALL(game, padding2, 0);

  // The padding members are declared explicitly, so the constructor has to zero them like other
  // fields; otherwise leftover memory would end up in the saved bytes.
  COwner owner;
  EXPECT_ALL(owner, padding0, 0);
  EXPECT_ALL(owner, padding1, 0);
  EXPECT_ALL(owner, padding2, 0);
  EXPECT_ALL(owner, padding3, 0);
  EXPECT_ALL(owner, padding4, 0);
}

// What survives is the company's identity: colours, crest files, name, active flag, home region
// and the two AI ambitions. The rest of the checked members go back to a starting company, where
// tech levels and unused points begin at 2 and not at 0.
TEST(GameRecords, OwnerClearKeepsIdentityAndResetsTheCompany) {
  COwner owner;
  fillMarked(owner);
  owner.clear();

  EXPECT_KEPT(owner, r);
  EXPECT_KEPT(owner, b);
  EXPECT_KEPT(owner, crestfilename);
  EXPECT_KEPT(owner, crestfixedcolors);
  EXPECT_KEPT(owner, crestfilename32);
  EXPECT_KEPT(owner, name);
  EXPECT_KEPT(owner, isactive);
  EXPECT_KEPT(owner, homeregion);
  EXPECT_KEPT(owner, aiambition_regions);
  EXPECT_KEPT(owner, aiambition_models);

  EXPECT_EQ(owner.logoID, 0);
  EXPECT_EQ(owner.status, 0);
  EXPECT_EQ(owner.carnameGenerator, 0);
  EXPECT_ALL(owner, aimodel_active, 0);
  EXPECT_ALL(owner, aimodel_newestyear, 0);
  EXPECT_EQ(owner.iNewEngine, 0);
  EXPECT_EQ(owner.iNewChassis, 0);
  EXPECT_EQ(owner.maxManufacturingDifficulty, 50);
  EXPECT_ALL(owner, techFieldLevel, 2);
  EXPECT_ALL(owner, techFieldProgress, 0);
  EXPECT_ALL(owner, techFieldUnusedPoints, 2);
  EXPECT_ALL(owner, techCurrent, 0);
  EXPECT_ALL(owner, techProgress, 0);
  EXPECT_EQ(owner.factoryOvertime, 0);
  EXPECT_EQ(owner.brandGlobalBudget, 2);
  EXPECT_ALL(owner, brandCarTypeValue, 0);
  EXPECT_ALL(owner, brandCarTypeBudget, 0);
  EXPECT_ALL(owner, brandRegionValue, 0);
  EXPECT_ALL(owner, brandRegionBudget, 0);
  EXPECT_ALL(owner, brandSegmentValue, 0);
  EXPECT_ALL(owner, brandSegmentBudget, 0);
  EXPECT_EQ(owner.AIpriceToCost, 180);
  EXPECT_EQ(owner.curStrategy, 0);
  EXPECT_ALL(owner, reserved, 0);

  // Runs over the full array, slot 0 included. Clearing a region resets its availability, offices
  // and price modifier but doesn't touch upkeep or the last-turn figures; those are handled by
  // updateUpkeep() and clearEndTurn(), tested further down.
  for (const COwner::CORegion& reg : owner.region) {
    EXPECT_EQ(reg.available, 0);
    EXPECT_EQ(reg.saleOffice, 0);
    EXPECT_EQ(reg.priceModifier, 0);
    EXPECT_EQ(reg.salesMultiplierFromOffices, 0.0f);
    EXPECT_KEPT(reg, upkeep);
    EXPECT_KEPT(reg, sold_lastturn);
    EXPECT_KEPT(reg, income_lastturn);
    EXPECT_KEPT(reg, expenses_lastturn);
    EXPECT_KEPT(reg, reserved);
  }
}

// Demand and price sensitivity return to the neutral factor 1.0 and the tariff to 20, the default
// that UpdatePriceUsesEachRegionsOwnModifierAndTariff relies on for Asia.
TEST(GameRecords, RegionClearKeepsNameAndClearsCustomers) {
  CRegion region;
  fillMarked(region);
  region.clear();

  EXPECT_KEPT(region, name);
  EXPECT_EQ(region.tariff, 20);
  EXPECT_EQ(region.demand, 1.0f);
  EXPECT_EQ(region.priceSensitivity, 1.0f);
  EXPECT_ALL(region, reserved, 0);
  // Of the checked customer group members just the status is reset; the desired model type stays
  // as it was, so it has to be read together with the status.
  for (const CCustomerGroup& group : region.customer) {
    EXPECT_EQ(group.status, 0);
    EXPECT_KEPT(group, desiredmodeltype);
    EXPECT_KEPT(group, reserve);
  }
}

// Cost, weight, speed and the other multipliers must become 1.0, not 0: a factor of 0 would wipe
// out whatever it is multiplied with.
TEST(GameRecords, ModelKindClearDefaultsTheBodyType) {
  CModelKind kind;
  fillMarked(kind);
  kind.clear();

  EXPECT_EQ(kind.status, 0);
  EXPECT_ALL(kind, name, 0);
  // The default range 1800 to 9999 is wide open, so a body type without its own years is not
  // limited by date.
  EXPECT_EQ(kind.year_from, 1800);
  EXPECT_EQ(kind.year_to, 9999);
  EXPECT_KEPT(kind, category);
  EXPECT_KEPT(kind, sizeclass);
  EXPECT_KEPT(kind, factoryIsProducingIt);
  for (const CModelKind::CMTRegion& reg : kind.region) {
    EXPECT_EQ(reg.desirability, 1.0f);
  }
  EXPECT_EQ(kind.relativeCost, 1.0f);
  EXPECT_EQ(kind.passengers, 5);
  EXPECT_EQ(kind.cargospaceMultiplier, 1.0f);
  EXPECT_EQ(kind.desiredMinimumTopSpeedMultiplier, 1.0f);
  EXPECT_EQ(kind.desiredMinimumFuelDistanceMultiplier, 1.0f);
  EXPECT_EQ(kind.weightModifier, 1.0f);
  EXPECT_EQ(kind.speedModifier, 1.0f);
  EXPECT_EQ(kind.bodyCostModifier, 1.0f);
  EXPECT_KEPT(kind, reserved);
}

// Splits the model into two halves: identity, stock, sales and regional figures are reset, while
// the design results (year, score, cost, base price, weight, quality) stay. Code that reuses a
// cleared slot has to set those design figures itself.
TEST(GameRecords, ModelClearKeepsDesignFigures) {
  CModel model;
  fillMarked(model);
  model.clear();

  EXPECT_EQ(model.status, 0);
  EXPECT_EQ(model.archived, 0);
  EXPECT_EQ(model.owner, 0);
  EXPECT_ALL(model, name, 0);
  EXPECT_ALL(model, nameraw, 0);
  EXPECT_EQ(model.carType, 0);
  EXPECT_EQ(model.iComponentEngine, 0);
  EXPECT_EQ(model.iComponentChassis, 0);
  EXPECT_EQ(model.iComponentUnfinishedCar, 0);
  EXPECT_EQ(model.storage, 0);
  EXPECT_EQ(model.produced_lastturn, 0);
  EXPECT_ALL(model, rating, 0);
  // Marketing goes back to level 1, unlike the counters around it, which go to 0.
  EXPECT_EQ(model.marketing, 1);
  EXPECT_EQ(model.sold_lastturn, 0);
  EXPECT_EQ(model.sold_total, 0);
  EXPECT_EQ(model.income_lastturn, 0);
  // The regional brand is reset here, whereas the model's own brand member is kept; the two are
  // separate fields that share a name.
  for (const CModel::CMRegion& reg : model.region) {
    EXPECT_EQ(reg.available, 0);
    EXPECT_EQ(reg.additionalcost, 0);
    EXPECT_EQ(reg.price, 0);
    EXPECT_EQ(reg.brand, 0);
    EXPECT_EQ(reg.sold_lastturn, 0);
    EXPECT_EQ(reg.sold_total, 0);
  }

  EXPECT_KEPT(model, year);
  EXPECT_KEPT(model, carTypeYear);
  EXPECT_KEPT(model, score);
  EXPECT_KEPT(model, cost);
  EXPECT_KEPT(model, basePrice);
  EXPECT_KEPT(model, weight);
  EXPECT_KEPT(model, manufacturingDifficulty);
  EXPECT_KEPT(model, quality);
  EXPECT_KEPT(model, brand);
  EXPECT_KEPT(model, factoryIsProducingIt);
  EXPECT_KEPT(model, reserved);
}

// Shows the practical effect of the kept fields: 80 and 10 come from the constructor alone. After
// they are changed to 33 and 4, clear() leaves 33 and 4 in place, so clearing a used model is not
// the same as assigning a new CModel.
TEST(GameRecords, ModelQualityAndBrandOnlyFromFirstConstruction) {
  CModel model;
  EXPECT_EQ(model.quality, 80);
  EXPECT_EQ(model.brand, 10);
  model.quality = 33;
  model.brand = 4;
  model.clear();
  EXPECT_EQ(model.quality, 33);
  EXPECT_EQ(model.brand, 4);
}

// After a clear the component is unowned and nameless but still has its type, year, costs and
// engine figures. Options return to 2, while focus and rating return to 0.
TEST(GameRecords, ComponentClearKeepsDesignChoices) {
  CComponent component;
  fillMarked(component);
  component.clear();

  EXPECT_EQ(component.status, 0);
  EXPECT_EQ(component.archived, 0);
  EXPECT_EQ(component.owner, 0);
  // The placeholder is a visible text and not an empty string, unlike the cleared names of models
  // and technologies.
  EXPECT_STREQ(component.name, "???");
  EXPECT_EQ(component.designTimer, 0);
  EXPECT_EQ(component.factoryIsProducingIt, 0);
  EXPECT_EQ(component.isUsed, 0);
  EXPECT_EQ(component.carType, 0);
  EXPECT_EQ(component.iComponentEngine, 0);
  EXPECT_EQ(component.iComponentChassis, 0);
  EXPECT_ALL(component, option, 2);
  EXPECT_ALL(component, focus, 0);
  EXPECT_ALL(component, rating, 0);
  EXPECT_EQ(component.iModel, 0);

  EXPECT_KEPT(component, year);
  EXPECT_KEPT(component, type);
  EXPECT_KEPT(component, designCost);
  EXPECT_KEPT(component, devMoneyBudget);
  EXPECT_KEPT(component, materials);
  EXPECT_KEPT(component, cost);
  EXPECT_KEPT(component, focusPts);
  EXPECT_KEPT(component, displacement);
  EXPECT_KEPT(component, power);
  EXPECT_KEPT(component, chassisExtraEngineSize_tmp);
  EXPECT_KEPT(component, carSize);
  EXPECT_KEPT(component, qualitymod);
  EXPECT_KEPT(component, reserved);
}

// Groups the records that are too small for a test of their own. The first three follow the marker
// scheme; CRegionCache is checked straight after construction instead.
TEST(GameRecords, SmallRecordsClear) {
  CAssemblyLine line;
  fillMarked(line);
  line.clear();
  EXPECT_EQ(line.model, 0);
  // A cleared line starts at level 1 with room for 5 workers, but has no model and nobody
  // assigned.
  EXPECT_EQ(line.level, 1);
  EXPECT_EQ(line.workers, 0);
  EXPECT_EQ(line.maxworkers, 5);
  EXPECT_EQ(line.production, 0);

  CGamerules rules;
  fillMarked(rules);
  rules.clear();
  EXPECT_ALL(rules, setup, 0);
  EXPECT_EQ(rules.factoryUpkeepMultiplier, 1.0f);
  EXPECT_EQ(rules.factoryWorkersWagesMultiplier, 1.0f);
  EXPECT_EQ(rules.enableWars, 1);
  EXPECT_EQ(rules.enableEconomicCrises, 1);
  EXPECT_EQ(rules.enableLaborUnions, 1);
  EXPECT_EQ(rules.enableBankruptcy, 1);
  EXPECT_EQ(rules.enableRESERVED1, 0);
  EXPECT_EQ(rules.enableRESERVED2, 0);
  EXPECT_ALL(rules, reserved, 0);

  CTechnologyKind tech;
  fillMarked(tech);
  tech.clear();
  EXPECT_EQ(tech.status, 0);
  EXPECT_STREQ(tech.name, "");
  EXPECT_ALL(tech, effectType, 0);
  EXPECT_ALL(tech, effectValue, 0);
  EXPECT_KEPT(tech, year);
  EXPECT_KEPT(tech, cost);

  CRegionCache cache;
  // The table has two dimensions, so each row is passed to allEqual() as an array of its own.
  for (const auto& row : cache.demandTable) {
    EXPECT_TRUE(allEqual(row, 100));
  }
}

// ---------------------------------------------------------------------------
// Name setters: every text field keeps at most its size minus one characters.

namespace {

// One row per setter, so a single test body can check them all. The size is written as a number
// instead of sizeof, which makes the test fail when a field's size changes. Plain function
// pointers accept just lambdas without captures, which is why the records they work on stand at
// namespace scope.
struct NameField {
  const char* what;
  size_t size;
  void (*set)(const char* s);
  const char* (*get)();
};

// These objects are shared by all rows of the table and keep their contents from one call to the
// next. That is harmless because the test sets a field before each time it reads it.
COwner setterOwner;
CRegion setterRegion;
CModelKind setterKind;
CModel setterModel;
CComponent setterComponent;
CTechnologyKind setterTech;
CTechnologyKindEffectName setterEffect;

// A new text field with a setter needs a row here with its full array size, terminator included.
// Two setters of the same record, such as setName and setNameRaw, each get their own row and
// getter.
const NameField NAME_FIELDS[] = {
    {"COwner::setName", 32, [](const char* s) { setterOwner.setName(s); },
     [] { return (const char*)setterOwner.name; }},
    {"COwner::setCrestfilename", 256, [](const char* s) { setterOwner.setCrestfilename(s); },
     [] { return (const char*)setterOwner.crestfilename; }},
    {"COwner::setCrestfilename32", 256,
     [](const char* s) { setterOwner.setCrestfilename32(s); },
     [] { return (const char*)setterOwner.crestfilename32; }},
    {"CRegion::setName", 64, [](const char* s) { setterRegion.setName(s); },
     [] { return (const char*)setterRegion.name; }},
    {"CModelKind::setName", 64, [](const char* s) { setterKind.setName(s); },
     [] { return (const char*)setterKind.name; }},
    {"CModel::setName", 64, [](const char* s) { setterModel.setName(s); },
     [] { return (const char*)setterModel.name; }},
    {"CModel::setNameRaw", 64, [](const char* s) { setterModel.setNameRaw(s); },
     [] { return (const char*)setterModel.nameraw; }},
    {"CComponent::setName", 64, [](const char* s) { setterComponent.setName(s); },
     [] { return (const char*)setterComponent.name; }},
    {"CTechnologyKind::setName", 64, [](const char* s) { setterTech.setName(s); },
     [] { return (const char*)setterTech.name; }},
    {"CTechnologyKindEffectName::setName", 64, [](const char* s) { setterEffect.setName(s); },
     [] { return (const char*)setterEffect.name; }},
    {"CTechnologyKindEffectName::setShortName", 64,
     [](const char* s) { setterEffect.setShortName(s); },
     [] { return (const char*)setterEffect.shortname; }},
};

} // namespace

// Takes each setter through four inputs in a fixed order: too long, exactly fitting, short, null.
// The order matters for the third, since stale bytes can show up only after a longer text has
// filled the field.
TEST(GameRecords, NameSettersCutAtTheFieldSize) {
  for (const NameField& field : NAME_FIELDS) {
    SCOPED_TRACE(field.what);
    // For a field of 32 this gives 41 characters, of which the first 31 must remain, leaving the
    // last byte for the terminator.
    const std::string longName(field.size + 9, 'x');
    field.set(longName.c_str());
    EXPECT_EQ(std::string(field.get()), longName.substr(0, field.size - 1));

    // The longest text that fits, 31 characters for a field of 32, must come through uncut; this
    // catches a limit that is one too small.
    const std::string exact(field.size - 1, 'y');
    field.set(exact.c_str());
    EXPECT_EQ(std::string(field.get()), exact);

    // a shorter name leaves nothing of the longer one behind the terminator
    field.set("Ab");
    EXPECT_STREQ(field.get(), "Ab");
    // Starts at 2 because "Ab" fills bytes 0 and 1. ASSERT stops at the first stale byte, which
    // avoids a failure line for each remaining position.
    for (size_t i = 2; i < field.size; i++) {
      ASSERT_EQ(field.get()[i], 0) << "stale byte at " << i;
    }

    // A null pointer is accepted and empties the field, so callers may pass one to remove a name.
    field.set(nullptr);
    EXPECT_STREQ(field.get(), "");
  }
}

// The same limit written out with literals, independent of the table: 40 digits go in, and
// positions 0 to 30 stay, so the result ends in the digit 0.
TEST(GameRecords, OwnerNameOfFortyCharactersKeepsThirtyOne) {
  COwner owner;
  owner.setName("0123456789012345678901234567890123456789");
  EXPECT_STREQ(owner.name, "0123456789012345678901234567890");
}

// Order of calls matters: setCrestfilename() fills both fields, so a separate small picture has to
// be set after it, or it is overwritten.
TEST(GameRecords, CrestSetterSetsBothFilesAndSmallSetterOnlyOne) {
  COwner owner;
  owner.setCrestfilename("data/images/crest/logo3.png");
  EXPECT_STREQ(owner.crestfilename, "data/images/crest/logo3.png");
  EXPECT_STREQ(owner.crestfilename32, "data/images/crest/logo3.png");
  owner.setCrestfilename32("data/images/crest/small3.png");
  EXPECT_STREQ(owner.crestfilename, "data/images/crest/logo3.png");
  EXPECT_STREQ(owner.crestfilename32, "data/images/crest/small3.png");
}

// The source text may lie inside the destination. A setter that zeroed the field before copying
// would read back an empty string, and the call with name + 4 has source and target overlapping:
// "Roadster" must turn into "ster".
TEST(GameRecords, NameSetterAcceptsItsOwnField) {
  CModel model;
  model.setName("Roadster");
  model.setName(model.name);
  EXPECT_STREQ(model.name, "Roadster");
  model.setName(model.name + 4);
  EXPECT_STREQ(model.name, "ster");
}

// ---------------------------------------------------------------------------
// Regional prices, office upkeep, strategy

namespace {

// The price and upkeep functions read the global Game, Owner and Region tables, so each test
// starts by assigning freshly constructed records to them. Other globals, such as the model list,
// are not touched.
class GameGlobals : public ::testing::Test {
protected:
  void SetUp() override {
    Game = CGame();
    for (COwner& owner : Owner) {
      owner = COwner();
    }
    for (CRegion& region : Region) {
      region = CRegion();
    }
  }
  // Resets the globals again afterwards, so values like a tariff of 90 don't leak into later tests
  // that don't use this fixture.
  void TearDown() override { SetUp(); }
};

} // namespace

// Truncating after each step is part of the rule. For base 999, modifier -15 and tariff 25: 999 x
// 85 / 100 = 849.15 gives 849, then 849 x 125 / 100 = 1061.25 gives 1061.
TEST_F(GameGlobals, UpdatePriceAppliesModifierThenTariffOutsideHome) {
  struct Case {
    int basePrice, modifier, tariff, home, elsewhere;
  };
  // Worked by hand: home = base x (100 + modifier) / 100, truncated; elsewhere the
  // truncated home price x (100 + tariff) / 100, truncated again.
  const Case cases[] = {
      {1000, 10, 20, 1100, 1320},
      {1000, 0, 0, 1000, 1000},
      {1000, -25, 20, 750, 900},
      {101, 1, 99, 102, 202}, // 101 x 1.01 x 1.99 would round to 203 in one step
      {999, -15, 25, 849, 1061},
      {0, 10, 20, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "base " << c.basePrice << " modifier " << c.modifier
                                    << " tariff " << c.tariff);
    Owner[3].homeregion = REGION_ASIA;
    // All regions get the same modifier and tariff, so the home region is the only one whose price
    // may differ. Counting starts at 1 because slot 0 is not a region.
    for (int r = 1; r < REGION_NUM; r++) {
      Owner[3].region[r].priceModifier = c.modifier;
      Region[r].tariff = c.tariff;
    }
    CModel model;
    model.owner = 3;
    model.basePrice = c.basePrice;
    model.updatePrice();
    for (int r = 1; r < REGION_NUM; r++) {
      EXPECT_EQ(model.region[r].price, r == REGION_ASIA ? c.home : c.elsewhere) << "region " << r;
    }
  }
}

// Africa is traced as 2000 x 50 / 100 = 1000, then 1000 x 110 / 100 = 1100. Asia has no modifier
// set and uses the reset tariff: 2000 x 120 / 100 = 2400. Different values per region would expose
// a mix-up of indexes.
TEST_F(GameGlobals, UpdatePriceUsesEachRegionsOwnModifierAndTariff) {
  Owner[2].homeregion = REGION_EUROPE;
  Owner[2].region[REGION_EUROPE].priceModifier = 50;
  Owner[2].region[REGION_AFRICA].priceModifier = -50;
  Region[REGION_EUROPE].tariff = 90; // ignored: home region
  Region[REGION_AFRICA].tariff = 10;
  CModel model;
  model.owner = 2;
  model.basePrice = 2000;
  model.updatePrice();
  EXPECT_EQ(model.region[REGION_EUROPE].price, 3000);
  EXPECT_EQ(model.region[REGION_AFRICA].price, 1100);
  EXPECT_EQ(model.region[REGION_ASIA].price, 2400); // default tariff 20
  EXPECT_EQ(model.region[0].price, 0);              // slot 0 is never a region
}

// Covers a negative owner, the first index at the hard limit and one far above it. The price of 77
// set beforehand shows that the function returns before writing.
TEST_F(GameGlobals, UpdatePriceWithInvalidOwnerLeavesPricesAlone) {
  for (int badOwner : {-1, OWNER_HARD_NUM, 1000}) {
    CModel model;
    model.owner = badOwner;
    model.basePrice = 1000;
    model.region[2].price = 77;
    model.setName("Lost");
    // Taken directly before the call, so that the same kind of message from an earlier round is
    // not counted.
    const size_t mark = logMarkNow();
    model.updatePrice();
    EXPECT_EQ(model.region[2].price, 77) << "owner " << badOwner;
    const std::string line =
        "[CModel::updatePrice] model 'Lost' has an invalid owner " + std::to_string(badOwner) + "\n";
    // Comparing with a list of one element demands exactly one such message, at error level.
    EXPECT_EQ(loggedSince(mark, line), std::vector<int>{LOG_ERROR});
  }
}

// Upkeep is 100 per office times the price level, truncated after the multiplication. One office
// in 1899 costs 114.9, so 114, and three cost 344, not 3 x 114 = 342.
TEST_F(GameGlobals, UpkeepFollowsOfficesAndPriceLevel) {
  inflationSetMode(3);
  struct Case {
    int year, offices, upkeep;
  };
  // 1880: price level 1.0. 1899: 1.01^14 = 1.149474, x 300 = 344.8 -> 344.
  const Case cases[] = {{1880, 3, 300}, {1880, 0, 0}, {1899, 3, 344}, {1899, 1, 114}};
  for (const Case& c : cases) {
    Game.year = c.year;
    COwner::CORegion reg;
    reg.saleOffice = c.offices;
    reg.updateUpkeep();
    EXPECT_EQ(reg.upkeep, c.upkeep) << c.year << " with " << c.offices << " offices";
  }
}

// The stale upkeep of 5 must be replaced by 2 offices x 100 = 200 at the 1880 price level, which
// proves it is recalculated and not just kept or zeroed. Offices, availability and the price
// modifier carry over into the next turn.
TEST_F(GameGlobals, ClearEndTurnZeroesLastQuarterAndRecomputesUpkeep) {
  Game.year = 1880;
  COwner::CORegion reg;
  reg.available = 1;
  reg.saleOffice = 2;
  reg.upkeep = 5;
  reg.sold_lastturn = 10;
  reg.income_lastturn = 20;
  reg.expenses_lastturn = 30;
  reg.priceModifier = 7;
  reg.clearEndTurn();
  EXPECT_EQ(reg.sold_lastturn, 0);
  EXPECT_EQ(reg.income_lastturn, 0);
  EXPECT_EQ(reg.expenses_lastturn, 0);
  EXPECT_EQ(reg.upkeep, 200);
  EXPECT_EQ(reg.available, 1);
  EXPECT_EQ(reg.saleOffice, 2);
  EXPECT_EQ(reg.priceModifier, 7);
}

// A second company with another strategy is set up to show that it has no influence. Strategy 0
// yields 0 as well, because the player's company has a different one chosen.
TEST_F(GameGlobals, IsStrategyReadsThePlayersCompany) {
  Owner[PLAYEROWNERID].curStrategy = STRATEGY_FINANCES;
  Owner[2].curStrategy = STRATEGY_SALES;
  EXPECT_EQ(Game.isStrategy(STRATEGY_FINANCES), 1);
  EXPECT_EQ(Game.isStrategy(STRATEGY_SALES), 0);
  EXPECT_EQ(Game.isStrategy(0), 0);
}

namespace {

// What the tables hold before any test touches them, taken when the test program starts.
struct ProgramStart {
  int ownerMax, ownerNum, playerId;
  size_t models, components, lines;
  int tariff, yearTo, priceToCost;
};
// Filled once by ProgramStartSnapshot before the first test and only read afterwards.
ProgramStart programStart;

// Google Test runs the SetUp of a global environment before the first test, which is after the
// static tables have been constructed and before a fixture can reset them.
class ProgramStartSnapshot : public ::testing::Environment {
public:
  void SetUp() override {
    // The values are assigned by position, so their order must match the members of ProgramStart.
    // Region 3, model kind 5 and owner 7 serve as samples of their tables.
    programStart = {OWNER_MAX,         OWNER_NUM,           PLAYEROWNERID,
                    Model.size(),      Component.size(),    AssemblyLine.size(),
                    Region[3].tariff,  ModelKind[5].year_to, Owner[7].AIpriceToCost};
  }
};
// The variable exists for its initializer, which registers the environment before main() starts
// the tests. Google Test takes ownership of the object and deletes it, so it must not be deleted
// here.
const auto* programStartSnapshot = ::testing::AddGlobalTestEnvironment(new ProgramStartSnapshot);

} // namespace

// Reads the snapshot and not the live tables, so the result doesn't depend on which tests ran
// earlier. The highest owner number is 31, which with slot 0 makes 32 entries.
TEST(GameRecords, ProgramStartTables) {
  EXPECT_EQ(programStart.ownerMax, 31);
  EXPECT_EQ(programStart.ownerNum, 32);
  EXPECT_EQ(programStart.playerId, 1);
  EXPECT_EQ(programStart.models, 0u);
  EXPECT_EQ(programStart.components, 0u);
  EXPECT_EQ(programStart.lines, 0u);
  EXPECT_EQ(programStart.tariff, 20);
  EXPECT_EQ(programStart.yearTo, 9999);
  EXPECT_EQ(programStart.priceToCost, 180);
}
