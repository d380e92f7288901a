#pragma once
// The game state: one game record, the companies, the regions with their customer
// groups, the car body types, the growable lists of models, components and assembly
// lines, the board strategies, the technology table and two caches of derived values.
// Screens and the simulation read and write these globals directly.
//
// Save games write most of these records byte for byte, so field order, widths and the
// reserved arrays are part of the file format: never reorder, resize or insert fields.
// The compiler's own padding is spelled out as explicit `padding*` members so that it is
// copied with the record and always written as zeros; the static_asserts at the end of
// this file pin every size and the offsets the file format is checked against.

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "game/gamerules.h"

// ---------------------------------------------------------------------------
// Limits and counts

constexpr int OWNER_HARD_MAX = 31;
constexpr int OWNER_HARD_NUM = 32;
// Highest company index in use and the loop bound over companies (OWNER_MAX + 1).
// Loading a save sets OWNER_MAX from the file; founding a company above it raises both.
extern int OWNER_MAX;
extern int OWNER_NUM;
extern int PLAYEROWNERID;

constexpr int REGION_NUM = 7;          // regions 1..6, slot 0 unused
constexpr int MODELTYPE_NUM = 20;      // body type ids 1..19
constexpr int CUSTOMERGROUP_NUM = 100; // customer groups per region
constexpr int TECHNOLOGY_NUM = 256;    // technology ids 0..255
constexpr int TECHEFFECT_NUM = 256;    // technology effect ids 0..255
constexpr int BUDGET_NUM = 60;         // slots of the quarter's books
constexpr int CARTYPE_SLOTS = 30;      // per-body-type arrays of a company
constexpr int INFLATION_YEARS = 261;   // price level for 1850..2110

// ---------------------------------------------------------------------------
// Enums (their values are stored in save files)

enum region_enum {
  REGION_EUROPE = 1,
  REGION_NORTHAMERICA = 2,
  REGION_SOUTHAMERICA = 3,
  REGION_ASIA = 4,
  REGION_AFRICA = 5,
  REGION_AUSTRALIA = 6,
};

enum enum_component {
  COMPONENT_ENGINE = 1,
  COMPONENT_CHASSIS = 2,
  COMPONENT_UNFINISHEDCAR = 3, // a car design
};

enum enum_rating {
  RATINGSPEC_PASSENGERS = 1,
  RATINGSPEC_CARGO = 2,
  RATINGSPEC_TOPSPEED = 3,
  RATINGSPEC_ACCELERATION = 4,
  RATINGSPEC_FUELDISTANCE = 5,
  RATINGSPEC_AERODYNAMICS = 6,
  RATING_HANDLING = 7,
  RATING_COMFORT = 8,
  RATING_SAFETY = 9,
  RATING_RELIABILITY = 10,
  RATING_FUELECONOMY = 11,
  RATING_ECOLOGY = 12,
  RATING_AESTHETICS = 13,
  RATINGSPEC_PERFORMANCE = 14,
  RATING_EXTRAS = 15,
  RATING_NUM = 50,
};

enum enum_componentoption {
  COMPONENTOPTION_CHASSIS_SUSPENSION = 1,
  COMPONENTOPTION_CHASSIS_GEARS = 2,
  COMPONENTOPTION_CHASSIS_BRAKES = 3,
  COMPONENTOPTION_CHASSIS_FRAME = 4,
  COMPONENTOPTION_BODY_INTERIOR = 5,
  COMPONENTOPTION_BODY_EXTRAS = 6,
  COMPONENTOPTION_BODY_AERODYNAMICS = 7,
  COMPONENTOPTION_BODY_AESTHETICS = 8,
  COMPONENTOPTION_NUM = 20,
};

enum enum_componentfocus {
  COMPONENTFOCUS_PERFORMANCE = 1,
  COMPONENTFOCUS_FUELECONOMY = 2,
  COMPONENTFOCUS_SMOOTHNESS = 3,
  COMPONENTFOCUS_ECOLOGY = 4,
  COMPONENTFOCUS_COST = 5,
  COMPONENTFOCUS_WEIGHT = 6,
  COMPONENTFOCUS_MANUFACTURING = 7,
  COMPONENTFOCUS_RELIABILITY = 8,
  COMPONENTFOCUS_HANDLING = 9,
  COMPONENTFOCUS_COMFORT = 10,
  COMPONENTFOCUS_SAFETY = 11,
  COMPONENTFOCUS_AESTHETICS = 12,
  COMPONENTFOCUS_NUM = 40,
};

// Board strategies; 0 means none.
enum enum_strategy {
  STRATEGY_SALES = 1,
  STRATEGY_MARKETING = 2,
  STRATEGY_EXPANSION = 3,
  STRATEGY_RESEARCH = 4,
  STRATEGY_PRODUCTION = 5,
  STRATEGY_FINANCES = 6,
  STRATEGY_COSTCUTTING = 7,
  STRATEGY_DEVELOPMENT = 8,
  STRATEGY_TRAINING = 9,
  STRATEGY_LABORUNIONS = 10,
  STRATEGY_DISTRIBUTION = 11,
  STRATEGY_DEALERSHIP = 12,
  STRATEGY_NUM = 13,
  AVAILABLESTRATEGY_NUM = 16,
};

enum techtype_enum {
  TECHTYPE_ENGINE = 1,
  TECHTYPE_CHASSIS = 2,
  TECHTYPE_BODY = 3,
  TECHTYPE_EXTRAS = 4,
  TECHTYPE_PRODUCTION = 5,
};

enum techeffect_enum {
  TECHEFFECT_ENGINE_POWER = 1,
  TECHEFFECT_ENGINE_FOCUS = 2,
  TECHEFFECT_ENGINE_COST = 3,
  TECHEFFECT_ENGINE_WEIGHT = 4,
  TECHEFFECT_ENGINE_COMFORT = 5,
  TECHEFFECT_ENGINE_RELIABILITY = 6,
  TECHEFFECT_ENGINE_FUEL = 7,
  TECHEFFECT_ENGINE_ECOLOGY = 8,
  TECHEFFECT_ENGINE_UNLOCKC8C12 = 9,
  TECHEFFECT_CHASSIS_COST = 50,
  TECHEFFECT_CHASSIS_FOCUS = 51,
  TECHEFFECT_CHASSIS_WEIGHT = 52,
  TECHEFFECT_CHASSIS_MAXWEIGHT = 53,
  TECHEFFECT_CHASSIS_PERFORMANCE = 54,
  TECHEFFECT_CHASSIS_HANDLING = 55,
  TECHEFFECT_CHASSIS_COMFORT = 56,
  TECHEFFECT_CHASSIS_SAFETY = 57,
  TECHEFFECT_CHASSIS_RELIABILITY = 58,
  TECHEFFECT_CHASSIS_FUEL = 59,
  TECHEFFECT_CHASSIS_ECOLOGY = 60,
  TECHEFFECT_BODY_COST = 100,
  TECHEFFECT_BODY_FOCUS = 101,
  TECHEFFECT_BODY_WEIGHT = 102,
  TECHEFFECT_BODY_AERODYNAMICS = 103,
  TECHEFFECT_BODY_COMFORT = 104,
  TECHEFFECT_BODY_SAFETY = 105,
  TECHEFFECT_BODY_AESTHETICS = 106,
  TECHEFFECT_BODY_RELIABILITY = 107,
  TECHEFFECT_EXTRAS = 150,
  TECHEFFECT_PRODUCTION = 200,
};

// Slots of Game.budget / Game.lastBudget: 0..20 one-time expenses, 21..22 one-time
// income, 30..37 recurring expenses, 50..52 recurring income, then the two totals.
enum enum_budget {
  BUDGETEXPENSES_ONETIME_UPGRADE = 1,
  BUDGETEXPENSES_ONETIME_DEVELOPMENT = 2,
  BUDGETEXPENSES_ONETIME_RESEARCH = 3,
  BUDGETEXPENSES_ONETIME_ADMINISTRATION = 4,
  BUDGETEXPENSES_ADMINISTRATION = 31,
  BUDGETEXPENSES_BANKINTEREST = 32,
  BUDGETEXPENSES_DISTRIBUTION = 33,
  BUDGETEXPENSES_MARKETING = 34,
  BUDGETEXPENSES_RESEARCH = 35,
  BUDGETEXPENSES_FACTORY = 36,
  BUDGETINCOME_SALES = 51,
  BUDGET_TOTALINCOME = 53,
  BUDGET_TOTALEXPENSES = 54,
};

enum brandwealthsegment_enum {
  SEGMENT_LUXURY = 0,
  SEGMENT_MIDDLE = 1,
  SEGMENT_MASSMARKET = 2,
  SEGMENT_NUM = 3,
};

enum enum_modelcat {
  MODELCATEGORY_POPULAR = 1,
  MODELCATEGORY_LUXURY = 2,
};

enum enum_secretary_option {
  GAMESECRETARY_ENABLE_QUARTERLYREPORTPOPUP = 0,
  GAMESECRETARY_ENABLE_AUTOFACTORYUPGRADE = 1,
};

enum enum_secretary_cupsdrank {
  GAMECUP_TEA = 0,
  GAMECUP_COFFEE = 1,
};

enum enum_musictype {
  MUSICTYPE_DEFAULT = 0,
};

// A computer company's market reach (COwner::aiambition_regions).
enum aiplansR {
  AIPLANSR_ONEREGION = 1,
  AIPLANSR_WEALTHYREGIONS = 2,
  AIPLANSR_WORLDWIDE = 3,
};

// A computer company's model range (COwner::aiambition_models).
enum aiplansM {
  AIPLANSM_TRUCKS = 1,
  AIPLANSM_POPULAR = 2,
  AIPLANSM_LUXURY = 3,
  AIPLANSM_ALL = 4,
};

// ---------------------------------------------------------------------------
// The game record

class CGame {
public:
  int version_major = 0;
  int version_minor = 0;
  int version_patch = 0;
  int seed = 0;
  int setupMode = 0;
  int gameInitialized = 0;
  int musicType = 0;
  int lastMusicType = 0;
  int RESERVEDmusicplayednow = 0;
  int turn = 0;
  int year = 0;
  int quarter = 0;
  int startYear = 0;
  int difficulty = 0;
  int gameMode = 0;
  float relativeDifficulty = 0;
  int score = 0;
  float scoreMultiplier = 0;
  int gameOver = 0;
  int continueAfterVictory = 0;
  int endlessMode = 0;
  char padding0[4] = {};
  long long money = 0;
  long long UNUSEDincome_lastturn = 0;
  long long UNUSEDexpenses_lastturn = 0;
  float inflationtable[INFLATION_YEARS] = {};
  float inflationtablecompound[INFLATION_YEARS] = {};
  int inflationMode = 0;
  int budget[BUDGET_NUM] = {};
  int lastBudget[BUDGET_NUM] = {};
  char padding1[4] = {};
  long long loan = 0;
  float loanInterest = 0;
  char padding2[4] = {};
  long long loanLimit = 0;
  float worldDemand = 0;
  float desiredMinimumTopSpeed = 0;
  float desiredMinimumFuelDistance = 0;
  int factoryEfficiency = 0;
  int factoryFreeComplexityPts = 0;
  int factoryproduction_complexityfactor[10] = {};
  int factoryproduction_complexitypts[10] = {};
  int factoryproduction_complexityptstotal = 0;
  int iLastSelectedEngine = 0;
  int iLastSelectedChassis = 0;
  int techResearchOrder[TECHNOLOGY_NUM] = {};
  float worldDemandModifier = 0;
  char techUnlocked[TECHNOLOGY_NUM] = {};
  int researchBudgetLevel = 0;
  int popupEndturn = 0;
  int popupNewspaper = 0;
  int popupBoardOfDirectors = 0;
  int lastBoardOfDirectors = 0;
  int _boardOfDirectorsStrategy = 0;
  int popupSmallEvent = 0;
  int popupBankruptcyWarning = 0;
  int bankruptcyInProgress = 0;
  int calledForHelp = 0;
  int workers = 0;
  int reqHireWorkers = 0;
  int reqFireWorkers = 0;
  int workersWages = 0;
  int prevWorkersWages = 0;
  float workersSkill = 0;
  int workersProductionBonus = 0;
  int laborUnions = 0;
  int strike = 0;
  int lastStrike = 0;
  int retireNextTurn = 0;
  int cupDrankTotal[2] = {};
  int cupDrankThisTurn[2] = {};
  int secretaryOption[12] = {};
  int UNUSEDcurStrategy = 0;
  int UNUSEDnewStrategy = 0;
  int availableStrategy[AVAILABLESTRATEGY_NUM] = {};
  int reserved[904] = {};

  // Program-start state: clearPartial() plus the values a first game starts from.
  CGame();
  // Resets the per-game fields; the version, the game set-up choices, the price-level
  // tables and the factory complexity tables are kept for the next game.
  void clearPartial();
  // 1 when the player's company follows strategy `id` (an enum_strategy value).
  int isStrategy(int id) const;
};

// ---------------------------------------------------------------------------
// Companies

class COwner {
public:
  // One company in one region.
  class CORegion {
  public:
    int available = 0;
    int saleOffice = 0;
    int upkeep = 0;
    int priceModifier = 0;
    int sold_lastturn = 0;
    int income_lastturn = 0;
    int expenses_lastturn = 0;
    float salesMultiplierFromOffices = 0;
    int reserved[14] = {};

    CORegion() { clear(); }
    // Keeps upkeep, last quarter's figures and the reserved block.
    void clear();
    // upkeep = the quarterly cost of the offices at this year's price level.
    void updateUpkeep();
    // Start of a quarter: last quarter's figures to zero, upkeep recomputed.
    void clearEndTurn();
  };

  int r = 0;
  int g = 0;
  int b = 0;
  char crestfilename[256] = {};
  char crestfixedcolors = 0;
  char crestfilename32[256] = {};
  char padding0[3] = {};
  int logoID = 0;
  char name[32] = {};
  int status = 0;
  int isactive = 0;
  int homeregion = 0;
  int aiambition_regions = 0;
  int aiambition_models = 0;
  int carnameGenerator = 0;
  int aimodel_active[CARTYPE_SLOTS] = {};
  int aimodel_newestyear[CARTYPE_SLOTS] = {};
  int iNewEngine = 0;
  int iNewChassis = 0;
  int maxManufacturingDifficulty = 0;
  int techFieldLevel[6] = {};
  float techFieldProgress[6] = {};
  int techFieldUnusedPoints[6] = {};
  int techCurrent[TECHNOLOGY_NUM] = {};
  float techProgress[TECHNOLOGY_NUM] = {};
  CORegion region[REGION_NUM];
  char factoryOvertime = 0;
  char padding1[3] = {};
  int brandGlobalBudget = 0;
  float brandCarTypeValue[CARTYPE_SLOTS] = {};
  char brandCarTypeBudget[CARTYPE_SLOTS] = {};
  char padding2[2] = {};
  float brandRegionValue[REGION_NUM] = {};
  char brandRegionBudget[REGION_NUM] = {};
  char padding3[1] = {};
  float brandSegmentValue[SEGMENT_NUM] = {};
  char brandSegmentBudget[SEGMENT_NUM] = {};
  char padding4[1] = {};
  int AIpriceToCost = 0;
  int curStrategy = 0;
  int reserved[34] = {};

  COwner() { clear(); }
  // Keeps the company's identity (colour, crests, name, home region, ambitions).
  void clear();
  void setName(const char* s);            // 31 characters at most
  void setCrestfilename(const char* s);   // sets both crest files
  void setCrestfilename32(const char* s); // the small crest only
};

// Derived technology effects of one company, recomputed by research.
class COwnerCache {
public:
  float techEffect[TECHEFFECT_NUM] = {};
};

// ---------------------------------------------------------------------------
// Regions

// Carried in save files with its region; nothing in the game fills or reads it.
class CCustomerGroup {
public:
  int status = 0;
  int desiredmodeltype = 0;
  float demand = 0;
  int reserve[100] = {};

  CCustomerGroup() { clear(); }
  void clear();
};

class CRegion {
public:
  char name[64] = {};
  int tariff = 0;
  float demand = 0;
  float priceSensitivity = 0;
  CCustomerGroup customer[CUSTOMERGROUP_NUM];
  int reserved[88] = {};

  CRegion() { clear(); }
  void clear(); // keeps the name
  void setName(const char* s);
};

// Region description and the buyers' wish for each body type per wealth segment.
class CRegionCache {
public:
  std::string desc;
  int demandTable[32][SEGMENT_NUM];

  CRegionCache();
};

// ---------------------------------------------------------------------------
// Car body types

class CModelKind {
public:
  class CMTRegion {
  public:
    float desirability = 0;

    CMTRegion() { clear(); }
    void clear();
  };

  int status = 0;
  char name[64] = {};
  int year_from = 0;
  int year_to = 0;
  int category = 0;
  int sizeclass = 0;
  int factoryIsProducingIt = 0;
  CMTRegion region[REGION_NUM];
  float relativeCost = 0;
  int passengers = 0;
  float cargospaceMultiplier = 0;
  float desiredMinimumTopSpeedMultiplier = 0;
  float desiredMinimumFuelDistanceMultiplier = 0;
  float weightModifier = 0;
  float speedModifier = 0;
  float bodyCostModifier = 0;
  int reserved[83] = {};

  CModelKind() { clear(); }
  // Keeps category, size class, the factory flag and the reserved block.
  void clear();
  void setName(const char* s);
};

// ---------------------------------------------------------------------------
// Car models on sale

class CModel {
public:
  class CMRegion {
  public:
    int available = 0;
    int additionalcost = 0;
    int price = 0;
    int brand = 0;
    int sold_lastturn = 0;
    int sold_total = 0;

    CMRegion() { clear(); }
    void clear();
  };

  int status = 0;
  int archived = 0;
  int owner = 0;
  char name[64] = {};
  char nameraw[64] = {};
  int year = 0;
  int carType = 0;
  int carTypeYear = 0;
  int iComponentEngine = 0;
  int iComponentChassis = 0;
  int iComponentUnfinishedCar = 0;
  int storage = 0;
  int produced_lastturn = 0;
  float score = 0;
  float rating[RATING_NUM] = {};
  int cost = 0;
  int basePrice = 0;
  int weight = 0;
  int manufacturingDifficulty = 0;
  int quality = 80; // first-construction values; clear() leaves them alone
  int brand = 10;
  int marketing = 0;
  CMRegion region[REGION_NUM];
  int sold_lastturn = 0;
  int sold_total = 0;
  int income_lastturn = 0;
  int factoryIsProducingIt = 0;
  int reserved[87] = {};

  CModel() { clear(); }
  // Keeps the design figures (year, cost, prices, weight, quality, brand, score).
  void clear();
  void setName(const char* s);
  void setNameRaw(const char* s);
  // Regional selling prices from basePrice, the owner's regional price modifiers and,
  // outside the owner's home region, the region's import tariff.
  void updatePrice();
};

// ---------------------------------------------------------------------------
// Designed components: engines, chassis and car designs

class CComponent {
public:
  int status = 0;
  int archived = 0;
  int owner = 0;
  char name[64] = {};
  int year = 0;
  int type = 0;
  int designTimer = 0;
  int factoryIsProducingIt = 0;
  int isUsed = 0;
  int designCost = 0;
  int designCostModifier = 0;
  int devTimeBudget = 0;
  int devMoneyBudget = 0;
  int technology = 0;
  int materials = 0;
  int manufacturingDifficulty = 0;
  int cost = 0;
  int weight = 0;
  int focusPts = 0;
  int cylinders = 0;
  int cylinderSize = 0;
  float displacement = 0;
  float power = 0;
  int engineSize = 0;
  int tmprelativeenginesize = 0;
  int maxWeight = 0;
  int maxEngineSize = 0;
  int chassisSpace = 0;
  int chassisUtilitySpace = 0;
  int chassisSize = 0;
  int chassisExtraEngineSize_tmp = 0;
  int carType = 0;
  int iComponentEngine = 0;
  int iComponentChassis = 0;
  int carSize = 0;
  int qualitymod = 0;
  char option[COMPONENTOPTION_NUM] = {};
  int focus[COMPONENTFOCUS_NUM] = {};
  float rating[RATING_NUM] = {};
  int iModel = 0;
  int reserved[87] = {};

  CComponent() { clear(); }
  // Keeps the design choices and results; resets state, links, options and ratings.
  void clear();
  void setName(const char* s);
};

// ---------------------------------------------------------------------------
// The player's factory lines

class CAssemblyLine {
public:
  int model = 0;
  int level = 0;
  int workers = 0;
  int maxworkers = 0;
  int production = 0;
  int reserved[20] = {};

  CAssemblyLine() { clear(); }
  void clear();
};

// ---------------------------------------------------------------------------
// Static tables defined at start-up (not saved)

class CStrategyKind {
public:
  std::string name;
  std::string desc;
  int status = 0;
};

class CTechnologyKind {
public:
  int status = 0;
  char name[64] = {};
  int specialID = 0;
  int reqSpecialID = 0;
  int type = 0;
  int era = 0;
  int year = 0;
  int cost = 0;
  int effectType[3] = {};
  float effectValue[3] = {};

  CTechnologyKind() { clear(); }
  void clear(); // empties the name, zeroes status and effects
  void setName(const char* s);
};

class CTechnologyKindEffectName {
public:
  char name[64] = {};
  char shortname[64] = {};
  int addCategoryTag = 0;

  void setName(const char* s);
  void setShortName(const char* s);
};

// ---------------------------------------------------------------------------
// The global tables

extern CGame Game;

// The program version that game records, saves and high scores carry.
constexpr int GAME_VERSION_MAJOR = 1;
constexpr int GAME_VERSION_MINOR = 10;
constexpr int GAME_VERSION_PATCH = 0;
// Stamps Game.version_* with the program version (done once at program start).
void gameSetProgramVersion();
// Game.version_* as text: "1.10.0", or "1.09.0" while the minor number has one digit.
void gameVersionText(char* out, int size);
extern CGamerules Gamerules;
extern COwner Owner[OWNER_HARD_NUM];
extern COwnerCache OwnerCache[OWNER_HARD_NUM];
extern CRegion Region[REGION_NUM];
extern CRegionCache RegionCache[REGION_NUM];
extern CModelKind ModelKind[MODELTYPE_NUM];
extern std::vector<CModel> Model;         // entry 0 is the "none" placeholder
extern std::vector<CComponent> Component; // entry 0 is the "none" placeholder
extern std::vector<CAssemblyLine> AssemblyLine;
extern std::vector<CStrategyKind> StrategyKind;
extern CTechnologyKind TechnologyKind[TECHNOLOGY_NUM];
extern std::vector<CTechnologyKindEffectName> TechnologyKindEffectName;

// ---------------------------------------------------------------------------
// Layout pins: the save-file format depends on every one of these.

#define GH_SAVE_RECORD(T, size)                                                          \
  static_assert(std::is_trivially_copyable_v<T>, #T " must be trivially copyable");      \
  static_assert(std::is_standard_layout_v<T>, #T " must have a standard layout");        \
  static_assert(sizeof(T) == (size), #T " has the wrong size for save files")

GH_SAVE_RECORD(CGame, 7944);
GH_SAVE_RECORD(COwner, 3932);
GH_SAVE_RECORD(COwner::CORegion, 88);
GH_SAVE_RECORD(CRegion, 41628);
GH_SAVE_RECORD(CCustomerGroup, 412);
GH_SAVE_RECORD(CModelKind, 480);
GH_SAVE_RECORD(CModel, 936);
GH_SAVE_RECORD(CModel::CMRegion, 24);
GH_SAVE_RECORD(CComponent, 936);
GH_SAVE_RECORD(CAssemblyLine, 100);
#undef GH_SAVE_RECORD

static_assert(offsetof(CGame, padding0) == 84);
static_assert(offsetof(CGame, money) == 88);
static_assert(offsetof(CGame, inflationtable) == 112);
static_assert(offsetof(CGame, inflationtablecompound) == 1156);
static_assert(offsetof(CGame, inflationMode) == 2200);
static_assert(offsetof(CGame, padding1) == 2684);
static_assert(offsetof(CGame, loan) == 2688);
static_assert(offsetof(CGame, padding2) == 2700);
static_assert(offsetof(CGame, loanLimit) == 2704);
static_assert(offsetof(CGame, techResearchOrder) == 2824);
static_assert(offsetof(CGame, techUnlocked) == 3852);
static_assert(offsetof(CGame, secretaryOption) == 4208);
static_assert(offsetof(CGame, reserved) == 4328);

static_assert(offsetof(COwner, padding0) == 525);
static_assert(offsetof(COwner, name) == 532);
static_assert(offsetof(COwner, status) == 564);
static_assert(offsetof(COwner, techCurrent) == 912);
static_assert(offsetof(COwner, region) == 2960);
static_assert(offsetof(COwner, padding1) == 3577);
static_assert(offsetof(COwner, padding2) == 3734);
static_assert(offsetof(COwner, padding3) == 3771);
static_assert(offsetof(COwner, padding4) == 3787);
static_assert(offsetof(COwner, curStrategy) == 3792);
static_assert(offsetof(COwner::CORegion, salesMultiplierFromOffices) == 28);

static_assert(offsetof(CRegion, customer) == 76);
static_assert(offsetof(CModelKind, region) == 88);
static_assert(offsetof(CModelKind, reserved) == 148);
static_assert(offsetof(CModel, rating) == 176);
static_assert(offsetof(CModel, region) == 404);
static_assert(offsetof(CModel, reserved) == 588);
static_assert(offsetof(CComponent, option) == 204);
static_assert(offsetof(CComponent, rating) == 384);
static_assert(offsetof(CComponent, iModel) == 584);
