/*
 * Sets up the world for a new game and moves it on through its yearly events. The constant tables
 * hold the starting data; initGame and newgameResetGameState both copy them into the global
 * Region, RegionCache and ModelKind arrays, which undoes what an earlier game changed there.
 * newGame then runs its stages in a fixed order: clear state, found companies, hand out components
 * and cars, replay past world events, let the rivals play some turns, and close set-up. The stages
 * pass nothing to each other directly but share Game, Owner, Settings and the slot counter
 * INITGAME_DEFINEOWNERID. Game.setupMode stays 1 from the reset until newgameFinish.
 */
#include "sim/newgame.h"

#include <cstdio>
#include <cstring>

#include "core/config.h"
#include "core/settings.h"
#include "core/log.h"
#include "core/random.h"
#include "core/translation.h"
#include "game/carnames.h"
#include "game/game.h"
#include "game/gamemodes.h"
#include "game/inflation.h"
#include "game/report.h"
#include "sim/ai.h"
#include "sim/carcomponent.h"
#include "sim/endturn.h"
#include "sim/factory.h"
#include "sim/research.h"

// Slot that the next founded company asks for; 0 asks for the first free one. newgameCreateCompany
// moves it one past the slot it used, so companies founded in a row get consecutive slots while
// those are free.
int INITGAME_DEFINEOWNERID = 1;
// Optional callbacks into the shell. Both are tested before the call, so a program without a shell
// can leave them unset.
CNewgameShellHooks NewgameShellHooks;

namespace {

// --- the world tables ----------------------------------------------------------------

struct StrategyDef {
  // Index into StrategyKind, so it must stay below STRATEGY_NUM or initDefineStrategy skips the
  // entry.
  int id;
  const char* name;
  const char* desc;
};

// The percentages here are display text. initDefineStrategy stores just the name and description,
// so editing a number changes what the player reads and not the rule itself.
constexpr StrategyDef STRATEGIES[] = {
    {0, "None", "---"},
    {STRATEGY_SALES, "Sales",
     "Sales as if our cars were desired by the consumers by additional +20%."},
    {STRATEGY_MARKETING, "Marketing", "Halved marketing costs."},
    {STRATEGY_EXPANSION, "Expansion",
     "-50% to cost of opening of sales offices in non home regions."},
    {STRATEGY_RESEARCH, "Research", "+10% faster research of new technologies."},
    {STRATEGY_PRODUCTION, "Production",
     "+10% to factory output.\n+30 free complexity points (smaller penalty for producing "
     "different car types)."},
    {STRATEGY_FINANCES, "Finances",
     "Halved administration costs.\nHalved bank interest.\nDoubled bank loan limit."},
    {STRATEGY_COSTCUTTING, "Cost Cutting",
     "-5% administration costs\n-5% marketing costs\n-5% research costs\n-5% workers wages"},
    {STRATEGY_DEVELOPMENT, "Cars Development",
     "Halved cost of developing new cars and components.\nNewly designed cars start with "
     "additional +1 focus point."},
    {STRATEGY_TRAINING, "Training", "Maximum workers skill +20.\nWorkers gain skill faster."},
    {STRATEGY_LABORUNIONS, "Labor unions",
     "Halved chance for strikes.\nLabor unions unable to gain influence among workers."},
    {STRATEGY_DISTRIBUTION, "Distribution",
     "Sales as if we had +5 sales offices in each region."},
    {STRATEGY_DEALERSHIP, "Dealership network",
     "In any region with less than 10 sales offices we have sales as if we had 10 sales "
     "offices."},
};

struct RegionDef {
  int id;
  const char* name;
  // Demand, price sensitivity and tariff are values for the start of a game.
  // newgameWorldProgressEndTurn later overwrites the last two for Asia.
  float demand;
  float priceSensitivity;
  int tariff;  // import tariff in percent at the start of a game
  const char* desc;
};

// Replaces Asia's starting tariff of 35 percent when the yearly events reach ASIA_TARIFF_YEAR.
constexpr int ASIA_TARIFF_FROM_1960 = 60;

constexpr RegionDef REGIONS[] = {
    {REGION_EUROPE, "Europe", 1.0f, 1.0f, 20, "Developed and wealthy region."},
    {REGION_NORTHAMERICA, "North America", 1.0f, 1.0f, 10, "Developed and wealthy region."},
    {REGION_SOUTHAMERICA, "South America", 0.2f, 2.0f, 10,
     "Politically stable but poor region."},
    {REGION_ASIA, "Asia", 0.25f, 2.0f, 35,
     "Undeveloped at first, become an important market around 1960."},
    {REGION_AFRICA, "Africa", 0.05f, 4.0f, 0,
     "Poor infrastructure and political instability makes selling cars in Africa "
     "challenging."},
    {REGION_AUSTRALIA, "Australia & Oceania", 0.15f, 2.0f, 20, "Sparsely populated."},
};

struct RegionFactor {
  // An empty {} in the table gives region 0 in both entries, so that kind keeps the same desire in
  // each region.
  int region;  // 0 ends the list
  float factor;
};

struct ModelKindDef {
  int id;
  const char* name;
  // One of 's', 'm' or 'l'; newgameDefineModelKind turns it into size class 1, 2 or 3.
  char size;
  int category;
  // 9999 stands for no end year. Phaeton ends in 1919 and Microcar starts in 1920, so the two do
  // not overlap.
  int yearFrom, yearTo;
  float cost;
  int seats;
  float cargo, topSpeedMult, fuelRangeMult;
  float weightMod, speedMod;
  int desire[SEGMENT_NUM];  // luxury, middle, mass market
  RegionFactor factors[2];
};

// The ids index ModelKind and the demand tables, so they must stay below MODELTYPE_NUM and keep
// their meaning. They need not be consecutive: there is no kind 6, and its slot just stays
// cleared.
constexpr ModelKindDef MODEL_KINDS[] = {
    {1, "Phaeton", 's', MODELCATEGORY_POPULAR, 1800, 1919, 0.7f, 2, 0.8f, 0.8f, 1.0f, 0.5f,
     0.9f, {10, 100, 100}, {{REGION_ASIA, 1.5f}, {REGION_EUROPE, 1.2f}}},
    {2, "Microcar", 's', MODELCATEGORY_POPULAR, 1920, 9999, 0.8f, 2, 0.8f, 0.8f, 1.0f, 0.6f,
     0.9f, {10, 100, 200}, {{REGION_ASIA, 1.5f}, {REGION_EUROPE, 1.2f}}},
    {3, "Coupe", 's', MODELCATEGORY_POPULAR, 1905, 9999, 1.0f, 2, 1.0f, 1.0f, 1.0f, 0.9f, 1.0f,
     {100, 100, 100}, {}},
    {4, "Sedan", 'm', MODELCATEGORY_POPULAR, 1905, 9999, 1.0f, 5, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
     {150, 200, 200}, {}},
    {5, "Hatchback", 'm', MODELCATEGORY_POPULAR, 1970, 9999, 1.0f, 5, 1.3f, 1.0f, 1.0f, 1.0f,
     1.0f, {100, 150, 150}, {}},
    {7, "Sports car", 'l', MODELCATEGORY_LUXURY, 1905, 9999, 1.2f, 2, 0.5f, 1.5f, 0.8f, 0.9f,
     1.3f, {200, 100, 30}, {}},
    {8, "Limousine", 'l', MODELCATEGORY_LUXURY, 1800, 9999, 3.0f, 6, 1.0f, 1.0f, 0.7f, 2.0f,
     1.0f, {500, 0, 0}, {}},
    {9, "Van", 'l', MODELCATEGORY_LUXURY, 1980, 9999, 1.5f, 6, 1.5f, 0.8f, 1.0f, 3.0f, 0.85f,
     {25, 80, 80}, {{REGION_AFRICA, 3.0f}, {REGION_AUSTRALIA, 1.5f}}},
    {10, "Pickup truck", 'm', MODELCATEGORY_POPULAR, 1800, 9999, 1.5f, 2, 2.0f, 0.6f, 1.2f,
     2.5f, 0.85f, {25, 100, 100}, {{REGION_AFRICA, 3.0f}, {REGION_AUSTRALIA, 1.5f}}},
};

// --- companies -----------------------------------------------------------------------

struct CompanyDef {
  const char* name;
  int hq;
  int reach;  // aiplansR
  int range;  // aiplansM
  int skipWhenPlayerIn;  // not founded when the player is based in this region (0: always)
};

// With the player based in Europe BTM is left out, in North America Bergatti; elsewhere all six
// are founded.
constexpr CompanyDef START_COMPANIES[] = {
    {"BTM", REGION_EUROPE, AIPLANSR_ONEREGION, AIPLANSM_LUXURY, REGION_EUROPE},
    {"Bergatti", REGION_NORTHAMERICA, AIPLANSR_ONEREGION, AIPLANSM_LUXURY, REGION_NORTHAMERICA},
    {"Persha", REGION_EUROPE, AIPLANSR_WORLDWIDE, AIPLANSM_ALL, 0},
    {"Mersatti", REGION_EUROPE, AIPLANSR_WEALTHYREGIONS, AIPLANSM_LUXURY, 0},
    {"Eagle", REGION_NORTHAMERICA, AIPLANSR_WORLDWIDE, AIPLANSM_ALL, 0},
    {"GearMotors", REGION_NORTHAMERICA, AIPLANSR_WORLDWIDE, AIPLANSM_POPULAR, 0},
};

struct FoundingDef {
  int year;
  CompanyDef company;
};

// Founded by newgameWorldProgressEndTurn when the year matches exactly, either during play or in
// the replay of a game that starts later.
constexpr FoundingDef LATER_COMPANIES[] = {
    {1936, {"Tayako", REGION_ASIA, AIPLANSR_ONEREGION, AIPLANSM_TRUCKS, 0}},
    {1960, {"Itashi", REGION_ASIA, AIPLANSR_ONEREGION, AIPLANSM_POPULAR, 0}},
    {1965, {"Suziko", REGION_ASIA, AIPLANSR_WORLDWIDE, AIPLANSM_POPULAR, 0}},
};

struct AsiaPriceSensitivityDef {
  int year;
  float priceSensitivity;
};
constexpr AsiaPriceSensitivityDef ASIA_PRICE_SENSITIVITY[] = {{1936, 1.5f}, {1960, 1.2f}};

constexpr int ASIA_TARIFF_YEAR = 1960;
constexpr int TRUCK_MAKERS_GO_POPULAR_YEAR = 1955;
constexpr int WORLDWIDE_DRAW_FROM_YEAR = 1970;
// Bounds of the year drawn for each candidate company in drawWorldwideReach. From 1980 on no draw
// can lie in the future, so the switch is then certain.
constexpr int WORLDWIDE_DRAW_LOW = 1965, WORLDWIDE_DRAW_HIGH = 1980;

constexpr int NEWSPAPER_ECOLOGY = 50;
constexpr int NEWSPAPER_ECOLOGY_CONCERN = 60;
constexpr int NEWSPAPER_ASIA_TARIFF = 70;

// Crest images are found by number, so raising this needs a matching logo file for each new
// number.
constexpr int CREST_NUM = 11;
// Limits the search, which would otherwise never end once each crest has an owner.
constexpr int CREST_DRAW_TRIES = 100;

// Marketing every company starts with in its home region.
constexpr int START_REGION_BUDGET = 4;
constexpr float START_REGION_BRAND = 30.0f;
constexpr int START_SEGMENT_BUDGET = 1;

// Region 0 is not a region, which lets 0 mean "none" in the tables above.
bool validRegion(int id) { return id >= 1 && id < REGION_NUM; }

// Computer companies' price as a percentage of cost, by difficulty.
int computerPriceToCost(int difficulty) {
  // The price falls as difficulty rises: 200 up to level 3, 180 for levels 4 to 6, then 15 less
  // per level, so 7 gives 165 and 9 gives 135.
  if (difficulty <= 3) return 200;
  if (difficulty > 6) return 270 - 15 * difficulty;
  return 180;
}

bool crestInUse(int logo) {
  // Looks at slots below OWNER_NUM, whatever their status. A company in a newly opened slot is not
  // covered until newgameCreateCompany raises OWNER_NUM, which happens after its crest is drawn.
  for (int oid = 0; oid < OWNER_NUM; oid++)
    if (Owner[oid].logoID == logo) return true;
  return false;
}

void giveCrest(COwner& o) {
  int logo = 0;
  for (int attempt = 0; attempt < CREST_DRAW_TRIES; attempt++) {
    logo = random(1, CREST_NUM);
    if (!crestInUse(logo)) break;
  }
  // after the last try the draw is kept even if another company has it
  o.logoID = logo;
  char path[64];
  std::snprintf(path, sizeof(path), "data/images/crest/logo%d.png", logo);
  o.setCrestfilename(path);
}

// Slot for the next company: the requested one, else the first free one.
int chooseCompanySlot() {
  int slot = INITGAME_DEFINEOWNERID;
  if (slot < 0 || slot > OWNER_HARD_MAX) {
    Log.e("newgameCreateCompany ID out of range\n");
    return -1;
  }
  // Status 0 marks a free slot. A requested slot that is taken is not an error; the search below
  // takes over from slot 1.
  if (slot != 0 && Owner[slot].status == 0) return slot;
  for (int oid = 1; oid <= OWNER_HARD_MAX; oid++)
    if (Owner[oid].status == 0) return oid;
  Log.fe("newgameCreateCompany invalid ID (%d)! ABORTED\n", slot);
  return -1;
}

int createCompany(const CompanyDef& c) {
  // A failed founding returns 0. The callers ignore it, so the company is simply missing from the
  // game.
  return newgameCreateCompany(c.name, c.hq, c.reach, c.range);
}

void newspaper(int code, const char* title) {
  // There is a single popup field, so the last newspaper of a turn wins, while each one still adds
  // its report. With ecologyConcernStartYear set to 1960, the Asia tariff paper would replace the
  // ecology one on screen.
  Game.popupNewspaper = code;
  addReport(REPORT_NEWSPAPER, title);
}

void drawWorldwideReach() {
  for (int oid = 1; oid < OWNER_NUM; oid++) {
    COwner& o = Owner[oid];
    if (o.status != 1 || oid == PLAYEROWNERID) continue;
    // Companies based in other regions never get a draw here.
    if (o.homeregion != REGION_EUROPE && o.homeregion != REGION_NORTHAMERICA &&
        o.homeregion != REGION_ASIA)
      continue;
    if (o.aiambition_regions == AIPLANSR_WORLDWIDE) continue;
    // The draw is not stored but repeated at each call, so the chance grows with the years. In
    // 1970 a draw of 1968 switches the company to worldwide sales, while 1975 leaves it to try
    // again next time.
    const int year = random(WORLDWIDE_DRAW_LOW, WORLDWIDE_DRAW_HIGH);
    if (Game.year < year) continue;
    o.aiambition_regions = AIPLANSR_WORLDWIDE;
    addReport(REPORT_COMPETITION, _blank("%s announced to sell cars worldwide."), 'R', o.name);
  }
}

void clearPopups() {
  Game.popupEndturn = 0;
  Game.popupBoardOfDirectors = 0;
  Game.popupBankruptcyWarning = 0;
  Game.popupNewspaper = 0;
  Game.popupSmallEvent = 0;
}

}  // namespace

// --- definitions ---------------------------------------------------------------------

void initDefineStrategy(int id, const char* name, const char* desc) {
  // StrategyKind must already have its full size, which is why initGame assigns it before defining
  // strategies; on an empty table each definition would be skipped.
  if (id < 0 || id >= static_cast<int>(StrategyKind.size())) {
    Log.e("initDefineStrategy(%d) ID out of range! - SKIPPED.\n", id);
    return;
  }
  StrategyKind[id].name = name ? name : "";
  StrategyKind[id].desc = desc ? desc : "";
  StrategyKind[id].status = 1;
}

void newgameDefineRegion(int id, const char* name, float demand, float pricesensitivity) {
  if (!validRegion(id)) {
    Log.e("newgameDefineRegion(%d) ID out of range\n", id);
    return;
  }
  Region[id].setName(name);
  Region[id].demand = demand;
  Region[id].priceSensitivity = pricesensitivity;
}

void newgameDefineModelKind(int id, const char* name, char sizeletter, int category,
                            int year_from, int year_to, float relativecost, int passengers,
                            float cargospaceMultiplier, float dmtsMultiplier,
                            float dmfdMultiplier) {
  if (id < 0 || id >= MODELTYPE_NUM) {
    Log.e("newgameDefineModelType(%d) ID out of range\n", id);
    return;
  }
  CModelKind& k = ModelKind[id];
  k.status = 1;
  k.setName(name);
  // An unknown letter is logged and leaves sizeclass as it was. The kind is still active and gets
  // its other values.
  switch (sizeletter) {
    case 's': k.sizeclass = 1; break;
    case 'm': k.sizeclass = 2; break;
    case 'l': k.sizeclass = 3; break;
    default:
      Log.e("newgameDefineModelType: illegal model size designation %c\n", sizeletter);
      break;
  }
  k.category = category;
  k.year_from = year_from;
  k.year_to = year_to;
  k.relativeCost = relativecost;
  // The one cost figure feeds both fields, so they start out equal.
  k.bodyCostModifier = relativecost;
  k.passengers = passengers;
  k.cargospaceMultiplier = cargospaceMultiplier;
  k.desiredMinimumTopSpeedMultiplier = dmtsMultiplier;
  k.desiredMinimumFuelDistanceMultiplier = dmfdMultiplier;
}

void newgameDefineModelKindSpecs(int id, float bodyweightModifier, float speedModifier) {
  if (id < 0 || id >= MODELTYPE_NUM) {
    Log.e("newgameDefineModelTypeSpecs(%d) ID out of range\n", id);
    return;
  }
  ModelKind[id].weightModifier = bodyweightModifier;
  ModelKind[id].speedModifier = speedModifier;
}

void newgameDefineModelKindDesire(int id, int luxury, int middle, int massmarket) {
  if (id < 0 || id >= MODELTYPE_NUM) {
    Log.e("newgameDefineModelKindDesire(%d) ID out of range\n", id);
    return;
  }
  // Gives each region the same desire and overwrites earlier regional factors, so it must run
  // before newgameDefineModelKindDesireRegionModify.
  for (int r = 1; r < REGION_NUM; r++) {
    RegionCache[r].demandTable[id][SEGMENT_LUXURY] = luxury;
    RegionCache[r].demandTable[id][SEGMENT_MIDDLE] = middle;
    RegionCache[r].demandTable[id][SEGMENT_MASSMARKET] = massmarket;
  }
}

void newgameDefineModelKindDesireRegionModify(int id, int region, float factor) {
  if (id < 0 || id >= MODELTYPE_NUM || !validRegion(region)) {
    Log.e("newgameDefineModelKindDesireRegionModify(%d, %d) ID out of range\n", id, region);
    return;
  }
  for (int s = 0; s < SEGMENT_NUM; s++) {
    int& desire = RegionCache[region].demandTable[id][s];
    // Multiplies in place and drops the fraction: a Van's luxury desire of 25 times 1.5 in
    // Australia is 37.5 and becomes 37. A second call for the same region would compound the
    // factor, unless the desire is set anew first.
    desire = static_cast<double>(desire) * factor;
  }
}

void newgameSharedWithInit() {
  researchTechnologiesInit();
  // Clearing and refilling also takes back the tariff and price sensitivity that world events of
  // an earlier game gave Asia.
  for (CRegion& r : Region) r.clear();
  for (const RegionDef& d : REGIONS) {
    newgameDefineRegion(d.id, _blank(d.name), d.demand, d.priceSensitivity);
    // newgameDefineRegion takes no tariff, so it is set here, after the clear.
    Region[d.id].tariff = d.tariff;
  }
  for (const RegionDef& d : REGIONS) RegionCache[d.id].desc = _blank(d.desc);
  for (CModelKind& k : ModelKind) k.clear();
  for (const ModelKindDef& d : MODEL_KINDS) {
    newgameDefineModelKind(d.id, _blank(d.name), d.size, d.category, d.yearFrom, d.yearTo,
                           d.cost, d.seats, d.cargo, d.topSpeedMult, d.fuelRangeMult);
    newgameDefineModelKindSpecs(d.id, d.weightMod, d.speedMod);
    // Base desire first, then the regional factors, which scale what this call stored.
    newgameDefineModelKindDesire(d.id, d.desire[0], d.desire[1], d.desire[2]);
    for (const RegionFactor& f : d.factors)
      if (f.region) newgameDefineModelKindDesireRegionModify(d.id, f.region, f.factor);
  }
}

// --- start-up ------------------------------------------------------------------------

void initGame() {
  // the same text the window title shows
  char version[32];
  gameVersionText(version, sizeof(version));
  Log.i("GameVersion: %s\n", version);
  settingsReadBalance("data/balance.ini");
  // Set after the balance file is read, so these fixed research costs win over values the file may
  // have put in the same fields.
  Settings.researchBaseBudgetCost = 20000;
  static constexpr float BUDGET_COST[] = {0.0f, 0.5f, 1.0f, 1.6f, 3.0f, 8.0f};
  for (int i = 0; i < 6; i++) Settings.researchBudgetCostTable[i] = BUDGET_COST[i];
  if (NewgameShellHooks.initShell) NewgameShellHooks.initShell();
  // Sizes the table and empties old entries; initDefineStrategy checks its ids against this size.
  StrategyKind.assign(STRATEGY_NUM, CStrategyKind());
  for (const StrategyDef& s : STRATEGIES) initDefineStrategy(s.id, _blank(s.name), _blank(s.desc));
  newgameSharedWithInit();
  mainmenuReloadSettings();
}

// --- companies -----------------------------------------------------------------------

int newgameCreateCompany(const char* name, int hq, int ambitionregions, int ambitionmodels) {
  const int oid = chooseCompanySlot();
  // Slot 0 is never handed out, so 0 can serve as the failure result.
  if (oid < 0) return 0;
  if (!validRegion(hq)) {
    // a home region from the set-up or a save must not index past the region table
    Log.e("newgameCreateCompany: invalid home region %d, Europe used\n", hq);
    hq = REGION_EUROPE;
  }
  COwner& o = Owner[oid];
  o.status = 1;
  o.setName(name ? name : "");
  o.homeregion = hq;
  o.region[hq].saleOffice = 1;
  o.r = random(1, 255);
  o.g = random(1, 255);
  o.b = random(1, 255);
  o.carnameGenerator = random(1, 3);
  // Asian companies always use generator 4; the draw above decides for the others.
  if (hq == REGION_ASIA) o.carnameGenerator = 4;
  const bool computer = oid != PLAYEROWNERID;
  // The player's slot gets no such ratio.
  if (computer) o.AIpriceToCost = computerPriceToCost(Game.difficulty);
  o.aiambition_regions = ambitionregions;
  o.aiambition_models = ambitionmodels;
  o.brandRegionBudget[hq] = START_REGION_BUDGET;
  o.brandRegionValue[hq] = START_REGION_BRAND;
  for (int s = 0; s < SEGMENT_NUM; s++) o.brandSegmentBudget[s] = START_SEGMENT_BUDGET;
  // The player keeps a crest that is already set, while computer companies always draw one.
  if (computer || o.crestfilename[0] == 0) giveCrest(o);
  addReport(REPORT_COMPETITION, _blank("A new car manufacturing company '%s' was registered in %s."),
            'R', o.name, 'T', Region[hq].name);
  // OWNER_NUM is kept at OWNER_MAX + 1. Loops over companies stop at OWNER_NUM, so without this
  // step they would miss the new one. Filling a lower free slot changes neither.
  if (oid > OWNER_MAX) {
    OWNER_MAX = oid;
    OWNER_NUM = oid + 1;
  }
  INITGAME_DEFINEOWNERID = oid + 1;
  return oid;
}

void newgameCreateStartingComponents() {
  const int year = Game.year;
  // The two settings decide what the player gets. The rivals below receive their components in
  // either case.
  if (Settings.enableStartWithCarsAndComponents) {
    Game.iLastSelectedEngine = ccAutoCreateEngine(PLAYEROWNERID, year, CCAUTO_ENGINE_C, 4);
    Game.iLastSelectedChassis = ccAutoCreateChassis(PLAYEROWNERID, year, CCAUTO_CHASSIS_D, 4);
  }
  if (Settings.enableStartWithDeveloperStuff)
    ccAutoCreateEngine(PLAYEROWNERID, year, CCAUTO_ENGINE_B, 6);
  // computer companies start with a few engines of recent years and chassis of one
  // quality drawn per company
  for (int oid = 1; oid < OWNER_NUM; oid++) {
    // Companies that newgameReplayWorldHistory founds afterwards are not there yet and get nothing
    // from this loop.
    if (Owner[oid].status != 1 || oid == PLAYEROWNERID) continue;
    // Drawn once per company and shared by its three chassis, while the engines use a fixed 4.
    const int quality = random(2, 6);
    ccAutoCreateEngine(oid, year - 5, CCAUTO_NONE, 4);
    ccAutoCreateEngine(oid, year - 2, CCAUTO_NONE, 4);
    ccAutoCreateEngine(oid, year, CCAUTO_ENGINE_C, 4);
    ccAutoCreateChassis(oid, year, CCAUTO_CHASSIS_D, quality);
    ccAutoCreateChassis(oid, year, CCAUTO_NONE, quality);
    ccAutoCreateChassis(oid, year, CCAUTO_NONE, quality);
  }
}

// --- yearly world events -------------------------------------------------------------

void newgameWorldProgressEndTurn() {
  // World events happen once a year, in the first quarter. The replay sets the quarter to 1
  // itself, or its calls would return here.
  if (Game.quarter != 1) return;
  const int year = Game.year;
  // Events compare the year for equality, so a year that is jumped over loses its events for good.
  // This is why a late start replays the years one by one.
  if (year == Settings.ecologyStartYear)
    newspaper(NEWSPAPER_ECOLOGY, _blank("Ecology rating unlocked."));
  if (year == Settings.ecologyConcernStartYear)
    newspaper(NEWSPAPER_ECOLOGY_CONCERN, _blank("Consumers more concerned about Ecology rating."));
  for (const FoundingDef& f : LATER_COMPANIES)
    if (year == f.year) createCompany(f.company);
  for (const AsiaPriceSensitivityDef& a : ASIA_PRICE_SENSITIVITY) {
    if (year != a.year) continue;
    // Asia goes from 2.0 at the start to 1.5 in 1936 and 1.2 in 1960.
    Region[REGION_ASIA].priceSensitivity = a.priceSensitivity;
    addReport(REPORT_DEMAND, _blank("Consumers in Asia less sensitive to car price."));
  }
  if (year == ASIA_TARIFF_YEAR) {
    Region[REGION_ASIA].tariff = ASIA_TARIFF_FROM_1960;
    newspaper(NEWSPAPER_ASIA_TARIFF, _blank("Asia tariffs increased!"));
  }
  // Tayako, founded in 1936 as a truck maker, is changed by this. Founding comes earlier in the
  // function, so a truck maker founded in this same year would be converted too.
  if (year == TRUCK_MAKERS_GO_POPULAR_YEAR)
    for (int oid = 0; oid < OWNER_NUM; oid++)
      if (Owner[oid].aiambition_models == AIPLANSM_TRUCKS)
        Owner[oid].aiambition_models = AIPLANSM_POPULAR;
  // Runs each year from 1970, giving companies that are not yet worldwide a new draw.
  if (year >= WORLDWIDE_DRAW_FROM_YEAR) drawWorldwideReach();
}

// --- caches and loading --------------------------------------------------------------

void newgameUpdateOwnerCache() {
  for (int oid = 1; oid < OWNER_NUM; oid++) researchUpdateOwnerCacheEffectTable(oid);
}

void newgameClearOnGameLoad() {
  // pages of the previous game must not stay open over the loaded one
  B_MODE = 0;
  GS_MODE = 0;
  GSS_MODE = 0;
  GSSS_MODE = 0;
  H_MODE = 0;
}

void newgameUpdateOnGameLoad() {
  if (NewgameShellHooks.enterGameMode) NewgameShellHooks.enterGameMode();
  // Set after the hook, so G_MODE ends at 0 whatever the hook did with it.
  G_MODE = 0;
  newgameUpdateOwnerCache();
}

// --- a new game ----------------------------------------------------------------------

void newgameResetGameState() {
  B_MODE = 0;
  GS_MODE = 0;
  G_MODE = 0;
  H_MODE = 0;
  newgameUpdateOwnerCache();
  // Later steps still read Game.startYear, Game.difficulty and Game.seed, so clearPartial has to
  // leave those alone.
  Game.clearPartial();
  Game.year = Game.startYear;
  for (int oid = 0; oid < OWNER_NUM; oid++) Owner[oid].clear();

  Model.clear();
  // Entry 0 is a placeholder, so real models start at index 1 and 0 can mean "no model". Its
  // status of -1 and extreme brand, quality and price keep it from looking like a real offer.
  Model.emplace_back();
  // A reference into Model, so nothing may be appended to Model while it is in use.
  CModel& noModel = Model[0];
  noModel.clear();
  noModel.status = -1;
  noModel.brand = -9999;
  noModel.quality = -9999;
  noModel.basePrice = 999999;
  noModel.setName("---#0---");
  Component.clear();
  Component.emplace_back();
  CComponent& noComponent = Component[0];
  noComponent.clear();
  noComponent.status = -1;
  noComponent.type = 0;
  noComponent.owner = 0;
  noComponent.setName("---#0---");

  reportsClearAll();
  // Stays set through the rivals' turns and the first endTurn; newgameFinish clears it.
  Game.setupMode = 1;

  inflationSetMode(Settings.inflationMode);
  Gamerules.enableWars = Settings.setupEnableWars;
  Gamerules.enableEconomicCrises = Settings.setupEnableEconomicCrises;
  Gamerules.enableLaborUnions = Settings.setupEnableLaborUnions;
  Gamerules.enableBankruptcy = Settings.setupEnableBankruptcy;
  Gamerules.enableRESERVED1 = Settings.setupEnableRESERVED1;
  Gamerules.enableRESERVED2 = Settings.setupEnableRESERVED2;
  const int d = Game.difficulty;
  // The range test keeps the table index within 1 to 9; other difficulties score with a factor of
  // 1.
  Game.scoreMultiplier = (d >= 1 && d <= 9) ? Settings.scoreMultiplier[d] : 1.0f;
  // Level 3 is neutral and each level adds a tenth. Level 3 gives upkeep 3.0 and wages 0.3; level
  // 6 has factor 1.3 and gives 3.9 and 0.39.
  const double difficultyFactor = 1 + (d - 3) * 0.1;
  Gamerules.factoryUpkeepMultiplier = difficultyFactor * 3.0;
  Gamerules.factoryWorkersWagesMultiplier = difficultyFactor * 0.3;
  Game.lastBoardOfDirectors = Game.startYear - 5;

  NameGenerator.init();
  // Restores the starting tables, and must come before the replay, which changes them again up to
  // the start year.
  newgameSharedWithInit();
  researchTechnologiesNewgame();
}

void newgameCreateCompanies() {
  // Makes the player's company the first to be founded, so it gets the player's slot and the
  // rivals take the ones after it.
  INITGAME_DEFINEOWNERID = PLAYEROWNERID;
  COwner& player = Owner[PLAYEROWNERID];
  if (player.name[0] == 0) player.setName(NEWGAME_DEFAULT_PLAYER_NAME);
  const int oid = newgameCreateCompany(player.name, Settings.setup_homeregion, 0, 0);
  // The colours chosen at set-up replace the random ones from newgameCreateCompany, so this must
  // follow that call. If the player's slot was not obtained, none of this is applied.
  if (oid == PLAYEROWNERID) {
    player.r = Settings.setupPlayerColorR;
    player.g = Settings.setupPlayerColorG;
    player.b = Settings.setupPlayerColorB;
    player.carnameGenerator = 1;
    player.region[player.homeregion].saleOffice = 1;
    for (int t = 1; t < MODELTYPE_NUM; t++) player.aimodel_active[t] = 1;
  }
  Game.money = NEWGAME_START_MONEY;
  // Read from the company and not from Settings, because newgameCreateCompany replaces an invalid
  // home region with Europe.
  const int playerHome = player.homeregion;
  for (const CompanyDef& c : START_COMPANIES)
    if (c.skipWhenPlayerIn == 0 || c.skipWhenPlayerIn != playerHome) createCompany(c);
}

// A computer-designed model for the player, on sale at home.
static void newgamePlayerStartingModel(int modelcategory) {
  const int m = aiMakeModel(PLAYEROWNERID, Game.year, modelcategory);
  // Index 0 is the placeholder model, so a result of 0 or less means there is nothing to put on
  // sale.
  if (m > 0) Model[m].region[Owner[PLAYEROWNERID].homeregion].available = 1;
}

void newgameStartingCarsAndComponents() {
  newgameCreateStartingComponents();
  if (Settings.enableStartWithCarsAndComponents) newgamePlayerStartingModel(MODELCATEGORY_POPULAR);
  if (Settings.enableStartWithDeveloperStuff) {
    newgamePlayerStartingModel(MODELCATEGORY_POPULAR);
    newgamePlayerStartingModel(0);
  }
}

void newgameReplayWorldHistory() {
  Game.quarter = 1;
  // Includes the start year itself, so a game starting in 1960 already has Itashi and the 60
  // percent Asian tariff.
  for (int y = NEWGAME_FIRST_HISTORY_YEAR; y <= Game.startYear; y++) {
    Game.year = y;
    newgameWorldProgressEndTurn();
  }
  Game.year = Game.startYear;
}

void newgameRivalsAndFirstTurn() {
  // the rivals get a history: nine years of their turns, two a year from 1920 on
  if (Game.startYear > 1886) {
    // A 1970 start plays 1962 to 1970, which makes 18 calls; a 1900 start plays 1892 to 1900 with
    // 9. World events were replayed before this, so the earlier turns already run with the tariffs
    // of the start year.
    for (int y = Game.startYear - 8; y <= Game.startYear; y++) {
      Game.year = y;
      aiEndTurn();
      if (Game.startYear >= 1920) aiEndTurn();
    }
    // The loop moved Game.year, and factoryNewgame and endTurn below must start from the real
    // start year.
    Game.year = Game.startYear;
  }
  factoryNewgame();
  endTurn();  // silent: setupMode holds the board meeting and the autosave back
}

void newgameFinish() {
  // The replay and the first turn may have set popups, such as a newspaper about an old event;
  // without this they would greet the player.
  clearPopups();
  // Cleared last, because endTurn must still run silently during set-up.
  Game.setupMode = 0;
  Game.gameInitialized = 1;
  Log.i("New Game DONE (seed: %d, difficulty: %d (relative difficulty: %.2f), game mode: %d)\n",
        Game.seed, Game.difficulty, Game.relativeDifficulty, Game.gameMode);
}

void newGame() {
  // The reset has to come first: it empties the company slots that the next step fills and sets
  // Game.year, which the starting components use.
  newgameResetGameState();
  newgameCreateCompanies();
  newgameStartingCarsAndComponents();
  newgameReplayWorldHistory();
  newgameRivalsAndFirstTurn();
  newgameFinish();
}
