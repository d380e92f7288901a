/*
 * Holds the game's global state and gives its records their starting values. The clear methods
 * work from a record down to its regions, while text goes through setText, which keeps fixed-size
 * fields terminated and padded with zeros. Model prices are derived: clear leaves them at zero
 * until updatePrice combines the base price with the owner's modifiers and the region tariffs, so
 * those inputs have to be set first.
 */
#include "game/game.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "core/log.h"
#include "game/inflation.h"

int OWNER_MAX = OWNER_HARD_MAX;
// One more than OWNER_MAX because company ids start at 1; it is the exclusive upper bound for an
// id. The two are separate variables, so changing one does not adjust the other.
int OWNER_NUM = OWNER_HARD_MAX + 1;
int PLAYEROWNERID = 1;

CGame Game;

void gameSetProgramVersion() {
  Game.version_major = GAME_VERSION_MAJOR;
  Game.version_minor = GAME_VERSION_MINOR;
  Game.version_patch = GAME_VERSION_PATCH;
}

void gameVersionText(char* out, int size) {
  // A minor version below 10 gets a leading zero: 1, 5, 2 becomes "1.05.2", while 1, 12, 2 becomes
  // "1.12.2". Longer text is cut to fit size.
  std::snprintf(out, (size_t)size, Game.version_minor > 9 ? "%d.%d.%d" : "%d.0%d.%d",
                Game.version_major, Game.version_minor, Game.version_patch);
}
CGamerules Gamerules;
COwner Owner[OWNER_HARD_NUM];
COwnerCache OwnerCache[OWNER_HARD_NUM];
CRegion Region[REGION_NUM];
CRegionCache RegionCache[REGION_NUM];
CModelKind ModelKind[MODELTYPE_NUM];
std::vector<CModel> Model;
std::vector<CComponent> Component;
std::vector<CAssemblyLine> AssemblyLine;
std::vector<CStrategyKind> StrategyKind;
CTechnologyKind TechnologyKind[TECHNOLOGY_NUM];
std::vector<CTechnologyKindEffectName> TechnologyKindEffectName;

namespace {

// Copies at most N-1 characters and always terminates; the rest of the field is zeroed
// so that no stale bytes of an older, longer name end up in a save file. The source may
// be the field itself.
template <size_t N>
void setText(char (&field)[N], const char* s) {
  // With an 8 byte field, "Roadster" is stored as "Roadste" plus the terminator. A null pointer
  // gives length 0 and so empties the field.
  size_t len = s != nullptr ? strnlen(s, N - 1) : 0;
  if (len > 0) {
    std::memmove(field, s, len);
  }
  // Starts behind the copied text, so a field passed as its own source keeps its contents.
  std::memset(field + len, 0, N - len);
}

// T is deduced from both arguments, so the value must have exactly the element type; a plain 2 for
// a char array would not compile.
template <typename T, size_t N>
void fill(T (&array)[N], T value) {
  for (T& v : array) {
    v = value;
  }
}

template <typename T, size_t N>
void zero(T (&array)[N]) {
  fill(array, T{});
}

} // namespace

// ---------------------------------------------------------------------------
// CGame

CGame::CGame() {
  // Has to run first: it sets scoreMultiplier to 0, which the constructor then replaces with 1.
  clearPartial();
  gameInitialized = 0;
  gameMode = 0;
  difficulty = 4;
  relativeDifficulty = 1.0f;
  scoreMultiplier = 1.0f;
  startYear = 1905;
}

// Resets the state of a running game but leaves gameInitialized, gameMode, difficulty,
// relativeDifficulty and startYear alone, so those choices survive a reset. The starting values
// are not all zero: quarter is 1, and there are 4 workers at wage level 4.
void CGame::clearPartial() {
  seed = 0;
  setupMode = 0;
  musicType = 0;
  lastMusicType = 0;
  RESERVEDmusicplayednow = 0;
  turn = 0;
  year = 0;
  quarter = 1;
  score = 0;
  scoreMultiplier = 0;
  gameOver = 0;
  continueAfterVictory = 0;
  endlessMode = 0;
  money = 0;
  UNUSEDincome_lastturn = 0;
  inflationMode = 3;
  zero(budget);
  zero(lastBudget);
  loan = 0;
  loanInterest = 10.0f;
  loanLimit = 100000;
  worldDemand = 1.0f;
  desiredMinimumTopSpeed = 40.0f;
  desiredMinimumFuelDistance = 3.0f;
  factoryFreeComplexityPts = 30;
  iLastSelectedEngine = 0;
  iLastSelectedChassis = 0;
  zero(techResearchOrder);
  worldDemandModifier = 1.0f;
  zero(techUnlocked);
  researchBudgetLevel = 2;
  popupEndturn = 0;
  popupNewspaper = 0;
  popupBoardOfDirectors = 0;
  lastBoardOfDirectors = 0;
  _boardOfDirectorsStrategy = 0;
  popupSmallEvent = 0;
  popupBankruptcyWarning = 0;
  bankruptcyInProgress = 0;
  calledForHelp = 0;
  workers = 4;
  reqHireWorkers = 0;
  reqFireWorkers = 0;
  workersWages = 4;
  prevWorkersWages = 4;
  workersSkill = 50.0f;
  workersProductionBonus = 0;
  laborUnions = 0;
  strike = 0;
  lastStrike = 0;
  retireNextTurn = 0;
  zero(cupDrankTotal);
  zero(cupDrankThisTurn);
  zero(secretaryOption);
  // Must follow the zeroing above, which would otherwise switch this option off again.
  secretaryOption[GAMESECRETARY_ENABLE_QUARTERLYREPORTPOPUP] = 1;
  UNUSEDcurStrategy = 0;
  UNUSEDnewStrategy = 0;
  zero(availableStrategy);
  zero(reserved);
}

int CGame::isStrategy(int id) const {
  // Reads the player's company through PLAYEROWNERID, so the answer follows that variable if it
  // changes.
  return Owner[PLAYEROWNERID].curStrategy == id ? 1 : 0;
}

// ---------------------------------------------------------------------------
// COwner

void COwner::CORegion::clear() {
  available = 0;
  saleOffice = 0;
  priceModifier = 0;
  salesMultiplierFromOffices = 0;
}

void COwner::CORegion::updateUpkeep() {
  // Computed in double and truncated once at the end, so the fraction of the inflation factor
  // counts: a factor of 1.5 with 3 offices gives 450. Without offices the upkeep is 0.
  double cost = getInflation(0);
  cost = cost * saleOffice;
  cost = cost * 100;
  upkeep = int(cost);
}

void COwner::CORegion::clearEndTurn() {
  sold_lastturn = 0;
  expenses_lastturn = 0;
  income_lastturn = 0;
  // Upkeep is worked out again rather than zeroed, since it depends on the offices still open and
  // the current inflation.
  updateUpkeep();
}

void COwner::clear() {
  logoID = 0;
  status = 0;
  carnameGenerator = 0;
  zero(aimodel_active);
  zero(aimodel_newestyear);
  iNewEngine = 0;
  iNewChassis = 0;
  maxManufacturingDifficulty = 50;
  // Levels and unused points start at 2 while progress starts at 0, so a cleared company is not
  // without technology levels.
  fill(techFieldLevel, 2);
  zero(techFieldProgress);
  fill(techFieldUnusedPoints, 2);
  zero(techCurrent);
  zero(techProgress);
  for (CORegion& reg : region) {
    reg.clear();
  }
  factoryOvertime = 0;
  brandGlobalBudget = 2;
  zero(brandCarTypeValue);
  zero(brandCarTypeBudget);
  zero(brandRegionValue);
  zero(brandRegionBudget);
  zero(brandSegmentValue);
  zero(brandSegmentBudget);
  AIpriceToCost = 180;
  curStrategy = 0;
  zero(reserved);
}

void COwner::setName(const char* s) { setText(name, s); }

void COwner::setCrestfilename(const char* s) {
  setText(crestfilename, s);
  // The 32 variant follows the main crest by default. A separate one must be set after this call,
  // or it is overwritten.
  setText(crestfilename32, s);
}

void COwner::setCrestfilename32(const char* s) { setText(crestfilename32, s); }

// ---------------------------------------------------------------------------
// Regions

void CCustomerGroup::clear() { status = 0; }

void CRegion::clear() {
  tariff = 20;
  demand = 1.0f;
  priceSensitivity = 1.0f;
  for (CCustomerGroup& group : customer) {
    group.clear();
  }
  zero(reserved);
}

void CRegion::setName(const char* s) { setText(name, s); }

CRegionCache::CRegionCache() {
  // The table is two-dimensional and fill takes a flat array, so it is filled row by row.
  for (auto& row : demandTable) {
    fill(row, 100);
  }
}

// ---------------------------------------------------------------------------
// CModelKind

void CModelKind::CMTRegion::clear() { desirability = 1.0f; }

void CModelKind::clear() {
  status = 0;
  setText(name, "");
  // This range leaves a kind practically unlimited in time until real years are set.
  year_from = 1800;
  year_to = 9999;
  for (CMTRegion& reg : region) {
    reg.clear();
  }
  relativeCost = 1.0f;
  passengers = 5;
  cargospaceMultiplier = 1.0f;
  desiredMinimumTopSpeedMultiplier = 1.0f;
  desiredMinimumFuelDistanceMultiplier = 1.0f;
  weightModifier = 1.0f;
  speedModifier = 1.0f;
  bodyCostModifier = 1.0f;
}

void CModelKind::setName(const char* s) { setText(name, s); }

// ---------------------------------------------------------------------------
// CModel

void CModel::CMRegion::clear() {
  available = 0;
  additionalcost = 0;
  price = 0;
  brand = 0;
  sold_lastturn = 0;
  sold_total = 0;
}

void CModel::clear() {
  // Only the fields listed here are reset. basePrice is not among them, so a reused entry must be
  // given its own before updatePrice is called.
  status = 0;
  archived = 0;
  owner = 0;
  setText(name, "");
  setText(nameraw, "");
  carType = 0;
  iComponentEngine = 0;
  iComponentChassis = 0;
  iComponentUnfinishedCar = 0;
  storage = 0;
  produced_lastturn = 0;
  zero(rating);
  marketing = 1;
  for (CMRegion& reg : region) {
    reg.clear();
  }
  sold_lastturn = 0;
  sold_total = 0;
  income_lastturn = 0;
}

void CModel::setName(const char* s) { setText(name, s); }

void CModel::setNameRaw(const char* s) { setText(nameraw, s); }

namespace {

// price x (100 + percent) / 100 with integer truncation; 64-bit in between so a large
// price cannot overflow, and the result is held within the range of an int.
int applyPercent(int price, int percent) {
  // Truncation is toward zero: 1005 with -10 percent gives 904.5, stored as 904. The cast must
  // stand before the multiplication, or the product would overflow as an int first.
  long long value = (long long)price * (100 + percent) / 100;
  if (value > INT_MAX) {
    return INT_MAX;
  }
  if (value < INT_MIN) {
    return INT_MIN;
  }
  return int(value);
}

} // namespace

void CModel::updatePrice() {
  // Guards the Owner lookup below; with an invalid owner the old regional prices stay as they are.
  if (owner < 0 || owner >= OWNER_HARD_NUM) {
    Log.e("[CModel::updatePrice] model '%s' has an invalid owner %d\n", name, owner);
    return;
  }
  const COwner& company = Owner[owner];
  // Region 0 is not priced, as 0 means no region elsewhere. With a basePrice of 1000, a modifier
  // of 10 and a tariff of 20, the home region gets 1100 and a foreign one 1320. The first step is
  // truncated before the tariff is applied. Call this again after changing an input, since the
  // results are stored.
  for (int r = 1; r < REGION_NUM; r++) {
    int price = applyPercent(basePrice, company.region[r].priceModifier);
    if (r != company.homeregion) {
      price = applyPercent(price, Region[r].tariff);
    }
    region[r].price = price;
  }
}

// ---------------------------------------------------------------------------
// CComponent

void CComponent::clear() {
  status = 0;
  archived = 0;
  owner = 0;
  setText(name, "???");
  designTimer = 0;
  factoryIsProducingIt = 0;
  isUsed = 0;
  carType = 0;
  iComponentEngine = 0;
  iComponentChassis = 0;
  // Options start at 2, not at zero like focus and rating; the cast matches the char elements that
  // fill expects.
  fill(option, char(2));
  zero(focus);
  zero(rating);
  iModel = 0;
}

void CComponent::setName(const char* s) { setText(name, s); }

// ---------------------------------------------------------------------------
// Assembly lines, technologies, rules

void CAssemblyLine::clear() {
  model = 0;
  // A cleared line has level 1 and room for 5 workers, but no staff and no production.
  level = 1;
  workers = 0;
  maxworkers = 5;
  production = 0;
  zero(reserved);
}

void CTechnologyKind::clear() {
  status = 0;
  setText(name, "");
  zero(effectType);
  zero(effectValue);
}

void CTechnologyKind::setName(const char* s) { setText(name, s); }

void CTechnologyKindEffectName::setName(const char* s) { setText(name, s); }

void CTechnologyKindEffectName::setShortName(const char* s) { setText(shortname, s); }

void CGamerules::clear() {
  // The multipliers below start at 1 and so change nothing, and wars, crises, unions and
  // bankruptcy are on unless a setup turns them off afterwards.
  zero(setup);
  factoryUpkeepMultiplier = 1.0f;
  factoryWorkersWagesMultiplier = 1.0f;
  enableWars = 1;
  enableEconomicCrises = 1;
  enableLaborUnions = 1;
  enableBankruptcy = 1;
  enableRESERVED1 = 0;
  enableRESERVED2 = 0;
  zero(reserved);
}
