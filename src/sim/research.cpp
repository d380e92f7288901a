/*
 * Builds the technology table from constant rows and moves the companies through it turn by turn.
 * researchTechnologiesInit has to run first, because the rules index TechnologyKind by the ids it
 * hands out. At the end of a turn computer companies receive technologies by age, the first
 * quarter unlocks those whose year has come, and the player's points then flow through the
 * unlocked ones in the order of Game.techResearchOrder. Both ways of gaining a technology set
 * techCurrent and then recount techEffect in OwnerCache, so the sums follow what is owned. At a
 * new game the player gets the older technologies at once, without the queue.
 */
#include "sim/research.h"

#include <algorithm>
#include <vector>

#include "core/log.h"
#include "core/random.h"
#include "core/translation.h"
#include "game/report.h"

// Starts at 0 and is raised before use, so the first technology gets id 1 and slot 0 stays
// cleared.
int DEVELOPMENT_DEFINETECH_ID = 0;

namespace {

// Bounds the technology ids and also the effect types in the recount, so both must stay below 256.
constexpr int TECH_NUM = 256;
// Ids 0..254 take part in the rules; 255 is the last slot of the saved arrays.
constexpr int TECH_RULE_NUM = 255;

// --- the tables ----------------------------------------------------------------------

struct EffectNameDef {
  int id;
  const char* name;
  // Copied to addCategoryTag. It is 1 for the engine, chassis and body effects, whose names repeat
  // ("Reduced Weight" stands for all three), and 0 for extras and production.
  int tag;
  const char* shortname;
};

// Each row carries its own id, so the order here is free, unlike that of TECHNOLOGIES.
constexpr EffectNameDef EFFECT_NAMES[] = {
    {TECHEFFECT_ENGINE_POWER, "Improved Power", 1, "Power"},
    {TECHEFFECT_ENGINE_WEIGHT, "Reduced Weight", 1, "Weight"},
    {TECHEFFECT_ENGINE_COST, "Reduced Cost", 1, "Cost"},
    {TECHEFFECT_CHASSIS_MAXWEIGHT, "Improved Maximum Weight", 1, "Max. Weight"},
    {TECHEFFECT_CHASSIS_WEIGHT, "Reduced Weight", 1, "Weight"},
    {TECHEFFECT_CHASSIS_COST, "Reduced Cost", 1, "Cost"},
    {TECHEFFECT_CHASSIS_PERFORMANCE, "Improved Performance", 1, "Performance"},
    {TECHEFFECT_BODY_AESTHETICS, "Improved Aesthetics", 1, "Aesthetics"},
    {TECHEFFECT_BODY_AERODYNAMICS, "Improved Aerodynamics", 1, "Aerodynamics"},
    {TECHEFFECT_BODY_WEIGHT, "Reduced Weight", 1, "Weight"},
    {TECHEFFECT_BODY_COST, "Reduced Cost", 1, "Cost"},
    {TECHEFFECT_ENGINE_COMFORT, "Improved Comfort", 1, "Comfort"},
    {TECHEFFECT_CHASSIS_COMFORT, "Improved Comfort", 1, "Comfort"},
    {TECHEFFECT_BODY_COMFORT, "Improved Comfort", 1, "Comfort"},
    {TECHEFFECT_CHASSIS_SAFETY, "Improved Safety", 1, "Safety"},
    {TECHEFFECT_BODY_SAFETY, "Improved Safety", 1, "Safety"},
    {TECHEFFECT_CHASSIS_HANDLING, "Improved Handling", 1, "Handling"},
    {TECHEFFECT_ENGINE_RELIABILITY, "Improved Reliability", 1, "Reliability"},
    {TECHEFFECT_CHASSIS_RELIABILITY, "Improved Reliability", 1, "Reliability"},
    {TECHEFFECT_BODY_RELIABILITY, "Improved Reliability", 1, "Reliability"},
    {TECHEFFECT_ENGINE_FUEL, "Improved Fuel Economy", 1, "Fuel"},
    {TECHEFFECT_CHASSIS_FUEL, "Improved Fuel Economy", 1, "Fuel"},
    {TECHEFFECT_ENGINE_ECOLOGY, "Improved Ecology", 1, "Ecology"},
    {TECHEFFECT_CHASSIS_ECOLOGY, "Improved Ecology", 1, "Ecology"},
    {TECHEFFECT_ENGINE_UNLOCKC8C12, "Unlock 8 & 12 Cylinder Engines", 1, "Unlock"},
    {TECHEFFECT_ENGINE_FOCUS, "Additional Focus Point", 1, "Focus"},
    {TECHEFFECT_CHASSIS_FOCUS, "Additional Focus Point", 1, "Focus"},
    {TECHEFFECT_BODY_FOCUS, "Additional Focus Point", 1, "Focus"},
    {TECHEFFECT_EXTRAS, "Additional Extras Available", 0, "Extras"},
    {TECHEFFECT_PRODUCTION, "Increased Production Output", 0, "Production"},
};

// One row of the technology table. A row with era 0 stands for a block of ten
// placeholders: they take ids (which the save layout depends on) but are never in use.
struct TechDef {
  // Nonzero in four rows: the three brake technologies carry 1 to 3 and Planetary Transmission 40.
  // It is copied to the technology as is; none of the rules below read it.
  int specialID;
  int type;
  const char* name;
  int era;
  int year;  // 0: the era's default year
  // A row that lists fewer than three effects leaves the rest at 0, which counts as no effect.
  int effect[3];
};

constexpr int E = TECHTYPE_ENGINE, C = TECHTYPE_CHASSIS, B = TECHTYPE_BODY,
              X = TECHTYPE_EXTRAS, P = TECHTYPE_PRODUCTION;
constexpr TechDef PLACEHOLDERS = {0, 0, "---", 0, 0, {0, 0, 0}};
// Changing this count would shift the ids behind the first block: Drum Brakes has id 14 because
// three rows and ten placeholders come before it.
constexpr int PLACEHOLDER_BLOCK = 10;

// The order is the save layout: never insert, only append.
constexpr TechDef TECHNOLOGIES[] = {
    {0, E, "Early Combustion Engine", 1, 1881, {TECHEFFECT_ENGINE_POWER}},
    {0, C, "Air Cooling", 1, 1886, {TECHEFFECT_CHASSIS_PERFORMANCE}},
    {0, B, "Electric Headlights", 1, 1898, {TECHEFFECT_BODY_SAFETY}},
    PLACEHOLDERS,
    {1, C, "Drum Brakes", 1, 1902, {TECHEFFECT_CHASSIS_SAFETY}},
    {0, X, "Electric Ignition System", 1, 1903, {TECHEFFECT_EXTRAS}},
    {40, C, "Planetary Transmission", 1, 1908,
     {TECHEFFECT_CHASSIS_HANDLING, TECHEFFECT_CHASSIS_RELIABILITY}},
    {0, B, "Car Horn", 1, 1908, {TECHEFFECT_BODY_SAFETY}},
    {0, E, "8 and 12 Cylinder Engines", 1, 1908, {TECHEFFECT_ENGINE_UNLOCKC8C12}},
    {2, C, "Four-wheel Brakes", 1, 1909, {TECHEFFECT_CHASSIS_SAFETY}},
    {0, P, "Moving Assembly Line", 1, 1913, {TECHEFFECT_PRODUCTION}},
    {0, E, "Engine Production Optimization", 1, 1913, {TECHEFFECT_ENGINE_COST}},
    {0, E, "Turbocharger", 1, 1912, {TECHEFFECT_ENGINE_POWER}},
    {0, E, "Engine Cylinders Precision", 1, 1910, {TECHEFFECT_ENGINE_POWER}},
    {0, E, "Engine Finetuning", 1, 1912,
     {TECHEFFECT_ENGINE_POWER, TECHEFFECT_ENGINE_RELIABILITY}},
    {0, B, "Mirrors", 1, 1911, {TECHEFFECT_BODY_SAFETY}},
    {0, C, "Water Cooling", 1, 1910, {TECHEFFECT_CHASSIS_PERFORMANCE}},
    {0, E, "Early Combustion Theory", 1, 1908, {TECHEFFECT_ENGINE_POWER, TECHEFFECT_ENGINE_FUEL}},
    {0, E, "Engine Design Focus", 1, 1915, {TECHEFFECT_ENGINE_FOCUS}},
    PLACEHOLDERS,
    {3, C, "Hydraulic Brakes", 2, 1919, {TECHEFFECT_CHASSIS_SAFETY}},
    {0, X, "Cigarette Lighter", 2, 1925, {TECHEFFECT_EXTRAS}},
    {0, P, "Pyroxylin-based paints", 2, 0, {TECHEFFECT_PRODUCTION}},
    {0, B, "Balloon Tires", 2, 1919, {TECHEFFECT_BODY_COMFORT}},
    {0, E, "Multi-valve engines", 2, 1919, {TECHEFFECT_ENGINE_POWER}},
    {0, E, "Overhead camshaft engines", 2, 1929, {TECHEFFECT_ENGINE_POWER}},
    {0, B, "Safety Glass", 2, 1929, {TECHEFFECT_BODY_SAFETY}},
    {0, B, "Bumpers", 2, 1919, {TECHEFFECT_BODY_SAFETY}},
    {0, E, "Torque Converter", 2, 0, {TECHEFFECT_ENGINE_POWER}},
    {0, C, "20s Chassis Concept", 2, 1920,
     {TECHEFFECT_CHASSIS_WEIGHT, TECHEFFECT_CHASSIS_MAXWEIGHT, TECHEFFECT_CHASSIS_RELIABILITY}},
    {0, C, "Chassis Design Focus", 2, 1920, {TECHEFFECT_CHASSIS_FOCUS}},
    {0, B, "Body Design Focus", 2, 1920, {TECHEFFECT_BODY_FOCUS}},
    {0, B, "Early Aerodynamics Concept", 2, 1922, {TECHEFFECT_BODY_AERODYNAMICS}},
    PLACEHOLDERS,
    {0, X, "Car Radio", 3, 1930, {TECHEFFECT_EXTRAS}},
    {0, C, "Coil Spring Suspension", 3, 1934, {TECHEFFECT_CHASSIS_PERFORMANCE}},
    {0, C, "Automatic Transmission", 3, 1940,
     {TECHEFFECT_CHASSIS_HANDLING, TECHEFFECT_CHASSIS_RELIABILITY, TECHEFFECT_CHASSIS_COMFORT}},
    {0, E, "Light Engines", 3, 1942, {TECHEFFECT_ENGINE_WEIGHT}},
    {0, E, "Advanced Engines Manufacturing", 3, 1945,
     {TECHEFFECT_ENGINE_RELIABILITY, TECHEFFECT_ENGINE_COST}},
    {0, E, "Advanced Combustion Theory", 3, 1940,
     {TECHEFFECT_ENGINE_POWER, TECHEFFECT_ENGINE_FUEL}},
    {0, C, "30s Chassis Concept", 3, 1930,
     {TECHEFFECT_CHASSIS_WEIGHT, TECHEFFECT_CHASSIS_MAXWEIGHT, TECHEFFECT_CHASSIS_RELIABILITY}},
    {0, B, "Advanced Aerodynamics Concept", 3, 1945, {TECHEFFECT_BODY_AERODYNAMICS}},
    PLACEHOLDERS,
    {0, X, "Air Conditioning", 4, 1953, {TECHEFFECT_EXTRAS}},
    {0, C, "Power Steering", 4, 1956, {TECHEFFECT_CHASSIS_HANDLING}},
    {0, E, "Fuel Injection", 4, 1947, {TECHEFFECT_ENGINE_POWER, TECHEFFECT_ENGINE_FUEL}},
    {0, P, "Production Techniques", 4, 1942, {TECHEFFECT_PRODUCTION}},
    {0, P, "Mass Production", 4, 1943, {TECHEFFECT_PRODUCTION}},
    {0, P, "Quality Control Procedures", 4, 1944, {TECHEFFECT_PRODUCTION}},
    {0, C, "50s Chassis Concept", 4, 1950,
     {TECHEFFECT_CHASSIS_WEIGHT, TECHEFFECT_CHASSIS_MAXWEIGHT, TECHEFFECT_CHASSIS_RELIABILITY}},
    {0, E, "Engine Design Focus", 4, 1950, {TECHEFFECT_ENGINE_FOCUS}},
    {0, C, "Chassis Design Focus", 4, 1950, {TECHEFFECT_CHASSIS_FOCUS}},
    {0, B, "Body Design Focus", 4, 1960, {TECHEFFECT_BODY_FOCUS}},
    PLACEHOLDERS,
    {0, P, "Automatized Assembly Line", 5, 1965, {TECHEFFECT_PRODUCTION}},
    {0, C, "3-Speed Automatic Transmission", 5, 1969,
     {TECHEFFECT_CHASSIS_HANDLING, TECHEFFECT_CHASSIS_RELIABILITY}},
    {0, X, "Cassette Decks", 5, 1970, {TECHEFFECT_EXTRAS}},
    {0, C, "Catalytic Converter", 5, 1973, {TECHEFFECT_CHASSIS_ECOLOGY}},
    {0, C, "Advanced Catalytic Converter", 5, 1978, {TECHEFFECT_CHASSIS_ECOLOGY}},
    {0, B, "Crash Zones", 5, 1965, {TECHEFFECT_BODY_SAFETY}},
    {0, E, "Fuel Usage Optimization", 5, 1975, {TECHEFFECT_ENGINE_FUEL}},
    {0, C, "70s Chassis Concept", 5, 1970,
     {TECHEFFECT_CHASSIS_WEIGHT, TECHEFFECT_CHASSIS_MAXWEIGHT, TECHEFFECT_CHASSIS_RELIABILITY}},
    {0, E, "Late Combustion Theory", 5, 1980, {TECHEFFECT_ENGINE_POWER, TECHEFFECT_ENGINE_FUEL}},
    {0, E, "Engine Design Focus", 5, 1980, {TECHEFFECT_ENGINE_FOCUS}},
    PLACEHOLDERS,
    {0, E, "Electronic Fuel Injection", 6, 1982, {TECHEFFECT_ENGINE_FUEL}},
    {0, B, "Air Bags", 6, 1984, {TECHEFFECT_BODY_SAFETY}},
    {0, X, "In-Dash Disc Players", 6, 1985, {TECHEFFECT_EXTRAS}},
    {0, B, "On-Board Diagnostics", 6, 1994, {TECHEFFECT_BODY_RELIABILITY}},
    {0, X, "Navigation Systems", 6, 1995, {TECHEFFECT_EXTRAS}},
    {0, B, "Sophisticated Aerodynamics Concept", 6, 1985, {TECHEFFECT_BODY_AERODYNAMICS}},
    {0, B, "Computer Modeled Aerodynamics", 6, 1995, {TECHEFFECT_BODY_AERODYNAMICS}},
    {0, C, "90s Chassis Concept", 6, 1990,
     {TECHEFFECT_CHASSIS_WEIGHT, TECHEFFECT_CHASSIS_MAXWEIGHT, TECHEFFECT_CHASSIS_RELIABILITY}},
    {0, C, "Chassis Design Focus", 6, 1985, {TECHEFFECT_CHASSIS_FOCUS}},
    {0, B, "Body Design Focus", 6, 1990, {TECHEFFECT_BODY_FOCUS}},
    PLACEHOLDERS,
    {0, E, "Hybrid Engines", 7, 2000, {TECHEFFECT_ENGINE_POWER, TECHEFFECT_ENGINE_FUEL}},
    {0, E, "Engines Manufacturing Process", 7, 2000, {TECHEFFECT_ENGINE_COST}},
    {0, B, "Ultimate Aerodynamics", 7, 2010, {TECHEFFECT_BODY_AERODYNAMICS}},
    {0, B, "XXI Century Design", 7, 2000, {TECHEFFECT_BODY_AESTHETICS}},
    {0, C, "Self Driving Cars", 7, 2010, {TECHEFFECT_CHASSIS_HANDLING}},
};

// Year a technology of an era appears when the table gives none.
int eraDefaultYear(int era) {
  // Index 0 only pads the array so that the era can be the index. Torque Converter has era 2 and
  // year 0 in the table and so appears in 1919.
  static constexpr int YEARS[] = {0, 1905, 1919, 1930, 1947, 1961, 1981, 2000};
  // Placeholders have era 0 and get year 0, which the rules do not see because techInUse filters
  // them out.
  return (era >= 1 && era <= 7) ? YEARS[era] : 0;
}

// Research budget level 0..5 -> factor on the research points.
double budgetFactor(int level) {
  static constexpr double FACTORS[] = {0.0, 0.8, 1.0, 1.25, 1.5, 2.0};
  // A level outside 0..5 counts as the normal budget, level 2. Level 0 gives no points at all, so
  // the player's queue stands still.
  return (level >= 0 && level <= 5) ? FACTORS[level] : 1.0;
}

// The range is checked before the table is read, so a caller may pass any id. defineTech gives
// status 1 to real rows and 0 to placeholders.
bool techInUse(int id) { return id >= 0 && id < TECH_NUM && TechnologyKind[id].status == 1; }

// Unlocking and the research queue play no part here; only the age of a technology counts. One
// that is not owned yet draws a new lag at each call, so a company that misses it this turn can
// get it in the next. A technology of 1908 can arrive from 1911 on, when a lag of 3 comes up.
void giveTechToComputerCompanies() {
  for (int oid = 1; oid < OWNER_NUM; oid++) {
    COwner& o = Owner[oid];
    // Only slots with status 1 take part, and the player gains technologies through
    // researchTechPlayer instead.
    if (o.status != 1 || oid == PLAYEROWNERID) continue;
    for (int id = 0; id < TECH_RULE_NUM; id++) {
      if (!techInUse(id) || o.techCurrent[id]) continue;
      const int year = TechnologyKind[id].year;
      if (Game.year >= year + RESEARCH_AI_SURE_LAG) o.techCurrent[id] = 1;
      // drawn even when already given, so the sequence of draws does not depend on it
      const int lag = random(RESEARCH_AI_LAG_MIN, RESEARCH_AI_LAG_MAX);
      if (Game.year >= year + lag) o.techCurrent[id] = 1;
    }
    // The effects only depend on what is owned: one recount after the walk gives the
    // table a recount after every technology would give.
    researchUpdateOwnerCacheEffectTable(oid);
  }
}

// Collects the ids in ascending order, which the stable sort by year relies on to keep
// technologies of one year in table order.
std::vector<int> techIdsInUse() {
  std::vector<int> ids;
  for (int id = 0; id < TECH_RULE_NUM; id++)
    if (techInUse(id)) ids.push_back(id);
  return ids;
}

// Returns 0 when nothing is queued, so the first technology unlocked gets priority 1.
int highestResearchPriority() {
  int best = 0;
  for (int id = 0; id < TECH_RULE_NUM; id++) best = std::max(best, Game.techResearchOrder[id]);
  return best;
}

// Also picks up earlier years that are still locked, so a late start fills the queue in one call.
// In 1906, with nothing unlocked and an empty queue, the technologies of 1881, 1886, 1898, 1902
// and 1903 get the priorities 1 to 5.
void unlockTechnologiesOfThisYear() {
  std::vector<int> ids = techIdsInUse();
  // stable: technologies of the same year queue in table order on every platform
  std::stable_sort(ids.begin(), ids.end(), researchSortTechByYear);
  for (int id : ids) {
    const CTechnologyKind& t = TechnologyKind[id];
    if (Game.techUnlocked[id] || t.year > Game.year) continue;
    // The maximum is read anew for each technology, so each one joins behind the one queued just
    // before it.
    Game.techResearchOrder[id] = highestResearchPriority() + 1;
    Game.techUnlocked[id] = 1;
    Log.i("Unlocked technology \"%s\" (%d) [PRI:%d]\n", t.name, t.year,
          Game.techResearchOrder[id]);
    addReport(REPORT_RESEARCH, _blank("New technological concept available"));
  }
}

void researchPlayerQueue() {
  const COwner& player = Owner[PLAYEROWNERID];
  std::vector<int> queue;
  for (int id = 0; id < TECH_RULE_NUM; id++)
    if (techInUse(id) && Game.techUnlocked[id] && !player.techCurrent[id]) queue.push_back(id);
  // The list is complete and sorted before any points are spent. researchTechPlayer lowers
  // priorities while the loop below runs, and the fixed list keeps that from skipping or repeating
  // a technology.
  std::stable_sort(queue.begin(), queue.end(), researchSortAvailableTech);
  double points = researchPointsPerTurn();
  // the points go into the first technology until it is done, the rest into the next
  for (int id : queue) {
    if (points <= 0) break;
    const double cost = TechnologyKind[id].cost;
    float& progress = Owner[PLAYEROWNERID].techProgress[id];
    // The points still to pay, from the percentage that is open: a cost of 20 at 90 percent needs
    // 2 points, so a turn with 3.12 points finishes it and passes 1.12 on to the next.
    const double needed = cost * (100.0 - progress) / 100.0;
    const double spend = std::min(points, needed);
    // The sum is computed in double and rounded to float when stored. The tiny error of the double
    // is far below one float step near 100, so a fully paid technology lands on 100 and passes the
    // check below.
    progress = progress + spend / cost * 100.0;
    points = points - spend;
    if (progress >= 100.0f) researchTechPlayer(id);
  }
}

}  // namespace

// --- building the table --------------------------------------------------------------

void defineTechEffectName(int id, const char* name, int addCategoryTagToName,
                          const char* shortname) {
  if (id < 0) {
    Log.e("defineTechEffectName ID out of range (%d)! - SKIPPED\n", id);
    return;
  }
  // Effect ids index the container directly, so a large id grows it instead of being dropped.
  // Pointers or references to its elements do not survive that growth.
  if (id >= static_cast<int>(TechnologyKindEffectName.size())) {
    Log.w("defineTechEffectName ID too big (%d)! - resized container\n", id);
    TechnologyKindEffectName.resize(id + 1);
  }
  CTechnologyKindEffectName& e = TechnologyKindEffectName[id];
  e.setName(name);
  e.setShortName(shortname);
  e.addCategoryTag = addCategoryTagToName;
}

void defineTech(int specialid, int /*reqspecialid*/, int type, const char* name, int era,
                int year) {
  // The counter moves only after the range check, so a refused technology takes no id and the ids
  // run without gaps up to 255.
  const int id = DEVELOPMENT_DEFINETECH_ID + 1;
  if (id >= TECH_NUM) {
    Log.e("defineTech ID out of range - SKIPPED\n");
    return;
  }
  DEVELOPMENT_DEFINETECH_ID = id;
  CTechnologyKind& t = TechnologyKind[id];
  // Effects are not set here, so the slot is emptied first and waits for defineTechEffect to fill
  // them.
  t.clear();
  // an era of 0 marks a placeholder that only holds its id
  t.status = era == 0 ? 0 : 1;
  t.specialID = specialid;
  t.reqSpecialID = 0;  // no technology waits for another
  t.type = type;
  t.setName(name);
  t.era = era;
  t.year = year == 0 ? eraDefaultYear(era) : year;
  // The cost rises with the era, from 20 points in era 1 to 80 in era 7. It is above 0 for every
  // era in the table, which researchPlayerQueue needs because it divides by the cost.
  t.cost = 10 * era + 10;
}

// Writes to the technology that defineTech added last, so it has to follow that call directly. All
// three slots are overwritten; effects the caller leaves out become 0 through the default
// arguments.
void defineTechEffect(int t0, float v0, int t1, float v1, int t2, float v2) {
  const int id = DEVELOPMENT_DEFINETECH_ID;
  if (id < 0 || id >= TECH_NUM) {
    Log.e("defineTechEffect ID out of range - SKIPPED\n");
    return;
  }
  CTechnologyKind& t = TechnologyKind[id];
  t.effectType[0] = t0;
  t.effectValue[0] = v0;
  t.effectType[1] = t1;
  t.effectValue[1] = v1;
  t.effectType[2] = t2;
  t.effectValue[2] = v2;
}

// Rebuilds names and technologies from nothing, so a repeated call gives the same ids. The 74
// single rows and 7 blocks of ten placeholders take the ids 1 to 144.
void researchTechnologiesInit() {
  TechnologyKindEffectName.clear();
  TechnologyKindEffectName.resize(TECH_NUM);
  for (CTechnologyKind& t : TechnologyKind) t.clear();
  // Has to be back at 0 before the rows are defined, or a second call would append the table
  // behind the old ids.
  DEVELOPMENT_DEFINETECH_ID = 0;
  for (const EffectNameDef& e : EFFECT_NAMES)
    defineTechEffectName(e.id, e.name, e.tag, e.shortname);
  for (const TechDef& d : TECHNOLOGIES) {
    const int copies = d.era == 0 ? PLACEHOLDER_BLOCK : 1;
    for (int i = 0; i < copies; i++) {
      defineTech(d.specialID, 0, d.type, d.name, d.era, d.year);
      // every effect of the table is worth 1.0; type 0 means none
      defineTechEffect(d.effect[0], d.effect[0] ? 1.0f : 0.0f, d.effect[1],
                       d.effect[1] ? 1.0f : 0.0f, d.effect[2], d.effect[2] ? 1.0f : 0.0f);
    }
  }
}

// --- rules ---------------------------------------------------------------------------

void researchUpdateOwnerCacheEffectTable(int oid) {
  // Slots up to OWNER_HARD_NUM are accepted here, while the loop over computer companies ends at
  // OWNER_NUM.
  if (oid < 0 || oid >= OWNER_HARD_NUM) {
    Log.e("researchUpdateOwnerCacheEffectTable(%d) invalid owner\n", oid);
    return;
  }
  float* effect = OwnerCache[oid].techEffect;
  // Starts from zero and adds up everything owned, so an extra call does not count anything twice.
  // A company that owns just Early Combustion Engine and Turbocharger, each worth 1.0, ends with
  // an engine power effect of 2.0.
  for (int i = 0; i < TECH_NUM; i++) effect[i] = 0;
  for (int id = 0; id < TECH_NUM; id++) {
    if (!Owner[oid].techCurrent[id] || TechnologyKind[id].status != 1) continue;
    for (int i = 0; i < 3; i++) {
      const int type = TechnologyKind[id].effectType[i];
      // An unused effect slot has type 0 and value 0, so it passes the check but adds nothing to
      // entry 0.
      if (type >= 0 && type < TECH_NUM) effect[type] += TechnologyKind[id].effectValue[i];
    }
  }
}

// The growth is linear, not compound. 1906 is 20 years past the base year, which gives 2 x (1 + 20
// x 0.028) = 3.12 points; budget level 5 and the Research strategy raise that to 3.12 x 2 x 1.1 =
// 6.864.
double researchPointsPerTurn() {
  double points = RESEARCH_BASE_POINTS *
                  (1.0 + (Game.year - RESEARCH_POINTS_BASE_YEAR) * RESEARCH_POINTS_GROWTH_PER_YEAR);
  points = points * budgetFactor(Game.researchBudgetLevel);
  if (Game.isStrategy(STRATEGY_RESEARCH)) points = points * RESEARCH_STRATEGY_FACTOR;
  return points;
}

// Unlocking comes before the queue, so a technology of the new year can take points in the same
// turn. With isNewgameMode set, unlocking runs in any quarter and the player's queue gets no
// points.
void researchTechnologiesEndturn(int isNewgameMode) {
  giveTechToComputerCompanies();
  if (Game.quarter == 1 || isNewgameMode) unlockTechnologiesOfThisYear();
  if (!isNewgameMode) researchPlayerQueue();
}

// Makes the player own a technology without looking at its progress: the queue calls this at 100
// percent, researchTechnologiesNewgame without any research. Each refusal only logs a warning and
// leaves the records as they were.
void researchTechPlayer(int id) {
  COwner& player = Owner[PLAYEROWNERID];
  // an id outside the table has no status at all
  if (id < 0 || id >= TECH_NUM) {
    Log.w("researchTechPlayer(#%d) tech wrong status - SKIPPED\n", id);
    return;
  }
  // owning it is reported first, also for an entry a save marks as owned but not in use
  if (player.techCurrent[id]) {
    Log.w("researchTechPlayer(#%d) already researched - SKIPPED\n", id);
    return;
  }
  if (!techInUse(id)) {
    Log.w("researchTechPlayer(#%d) tech wrong status - SKIPPED\n", id);
    return;
  }
  if (!Game.techUnlocked[id]) {
    Log.w("researchTechPlayer(#%d) tech not unlocked - SKIPPED\n", id);
    return;
  }
  // Read before it is set to 0, since the shift needs the old place. With priorities 1, 2 and 3,
  // finishing the first turns the others into 1 and 2. A priority of 0 means not queued and shifts
  // nothing.
  const int priority = Game.techResearchOrder[id];
  // the queue closes up behind the finished technology
  if (priority > 0)
    for (int other = 0; other < TECH_NUM; other++)
      if (other != id && Game.techResearchOrder[other] > priority)
        Game.techResearchOrder[other] -= 1;
  Game.techResearchOrder[id] = 0;
  player.techCurrent[id] = 1;
  // The recount reads techCurrent, so it has to come after the technology is marked as owned.
  researchUpdateOwnerCacheEffectTable(PLAYEROWNERID);
  addReport(REPORT_RESEARCH, _blank("Finished research of a new technology"));
}

void researchTechnologiesNewgame() {
  // Unlocks first, because researchTechPlayer refuses a technology that is still locked. Computer
  // companies get theirs in the same call.
  researchTechnologiesEndturn(1);
  for (int id = 0; id < TECH_RULE_NUM; id++) {
    if (!techInUse(id) || !Game.techUnlocked[id] || Owner[PLAYEROWNERID].techCurrent[id])
      continue;
    // In a game that starts in 1920, Engine Design Focus of 1915 is owned at once, while Hydraulic
    // Brakes of 1919 stay in the queue.
    if (TechnologyKind[id].year <= Game.year - RESEARCH_NEWGAME_OWNED_AGE) researchTechPlayer(id);
  }
}

// Both ids index the table unchecked, so they must be valid. The strict comparison treats equal
// years as equal, which lets the stable sort keep their order.
bool researchSortTechByYear(const int& l, const int& r) {
  return TechnologyKind[l].year < TechnologyKind[r].year;
}
// The lowest priority number comes first, so the technology queued earliest is paid first.
bool researchSortAvailableTech(const int& l, const int& r) {
  return Game.techResearchOrder[l] < Game.techResearchOrder[r];
}
// Newest year first, the reverse of researchSortTechByYear.
bool researchSortResearchedTech(const int& l, const int& r) {
  return TechnologyKind[l].year > TechnologyKind[r].year;
}
