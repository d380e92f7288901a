/*
 * Works out the figures of engines, chassis and car designs from their settings, and turns a
 * finished design into a model for sale. ccUpdateComponent zeroes the ratings and calls the
 * routine for the component's type; a car design adds up the stored figures of its engine and
 * chassis, so those must be updated first. Components and models sit in two global lists and refer
 * to each other by index. Creating one may grow its list and move the entries, so pointers and
 * references are fetched after the creating call. ccmAutoDesignModel runs the whole chain for a
 * company.
 */
#include "sim/carcomponent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/log.h"
#include "core/random.h"
#include "core/config.h"
#include "game/carnames.h"
#include "game/game.h"
#include "game/inflation.h"
#include "game/units.h"
#include "sim/market.h"

// The rules below are written one assignment per step on purpose: every int
// field truncates and every float field rounds at each step, and the figures the
// player sees (and the save files) depend on exactly where that happens.

namespace {

// An owner outside the table gets effect 0, so formulas that add a bonus per point stay neutral
// for it.
float techEffect(const CComponent* c, int effect) {
  if (c->owner < 0 || c->owner >= OWNER_HARD_NUM) return 0.0f;
  return OwnerCache[c->owner].techEffect[effect];
}

// Cost and weight never exceed 60 % of the raw figure; the cost and weight
// technologies only bite once their summed effect is larger than 8.
double reductionFactor(float effect) {
  return std::min(0.6, (100.0 - 5.0 * effect) / 100.0);
}

int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Shared start of the three rating functions: budgets and levels are clamped
// and the clamped values stay in the component.
struct YearFactors {
  float xtech;
  float yearWeightIncrease;
  float yearmultiplier;
};

YearFactors commonStart(CComponent* c) {
  c->devTimeBudget = clampInt(c->devTimeBudget, 1, 4);
  c->devMoneyBudget = clampInt(c->devMoneyBudget, 1, 5);
  c->technology = clampInt(c->technology, 1, 6);
  c->materials = clampInt(c->materials, 1, 6);
  const int y = c->year;
  YearFactors f;
  f.xtech = (y - 1900) * 0.05 + c->technology * 0.2;
  f.yearWeightIncrease = 1 + (y - 1900) * 0.01;
  // The halving is integer division, so the factor rises every second year: 1950 and 1951 both
  // give 32 * 0.01 = 0.32.
  f.yearmultiplier = ((y - 1886) / 2) * 0.01;
  return f;
}

float& rating(CComponent* c, int slot) { return c->rating[slot]; }

bool validComponentIndex(int i) { return i > 0 && i < (int)Component.size(); }

// First slot from `first` upward whose status is 0, else -1.
template <class List>
int firstFreeSlot(const List& list, int first) {
  for (int i = first; i < (int)list.size(); i++)
    if (list[i].status == 0) return i;
  return -1;
}

// Index 0 of Component and Model means "none". A list that is still empty gets
// its placeholder first, so no real entry can ever land on index 0.
void ensureComponentPlaceholder() {
  if (!Component.empty()) return;
  CComponent p;
  p.clear();
  p.status = -1;
  p.setName("---#0---");
  Component.push_back(p);
}

void ensureModelPlaceholder() {
  if (!Model.empty()) return;
  CModel p;
  p.clear();
  p.status = -1;
  p.setName("---#0---");
  Model.push_back(p);
}

}  // namespace

const char* developmentInterfaceSizeClass(int sizeclass) {
  static const char* const letters[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
  if (sizeclass < 1 || sizeclass > 8) return "?";
  return letters[sizeclass - 1];
}

// Builds base figures first, then applies focus, the age factor and last the technology bonuses on
// ratings. Focus points on a rating therefore grow with the year, while those bonuses stay flat.
void ccUpdateEngine_internal(CComponent* c) {
  const YearFactors yf = commonStart(c);
  const int y = c->year;
  const int cyl = c->cylinders;

  c->manufacturingDifficulty = y - 1880 + 5 * c->technology;
  const float cs = c->cylinderSize * 30;
  c->displacement = cyl * 0.7853981633974483 * cs;
  // Four cylinders of size 4 in 1950 at technology 3 have cs 120 and xtech 3.1: 9.6 * (1.5 * 3.1 +
  // 0.6) = 9.6 * 5.25 = 50.4.
  c->power = (2.0 * cyl * cs / 100.0) * (1.5 * yf.xtech + 0.6);
  c->power = c->power * (10.0 * techEffect(c, TECHEFFECT_ENGINE_POWER) + 100.0) / 100.0;

  c->weight = (int)((double)cyl * cs / 20.0 * yf.yearWeightIncrease * 5.0);
  // Level 3 leaves the weight as it is, level 1 adds 20 percent and level 6 takes off 30;
  // technology works the same way on the next line.
  c->weight = (int)(c->weight * (1.3 - 0.1 * c->materials));
  c->weight = (int)(c->weight * (1.3 - 0.1 * c->technology));
  c->weight = (int)(c->weight * reductionFactor(techEffect(c, TECHEFFECT_ENGINE_WEIGHT)));

  // The same engine at materials 3: (4 * 1120 + 500) / 50 = 99.6, times 9, over 1.5, over 10 =
  // 59.76, stored as 59. The year divisor makes later engines cheaper, while the weight grows with
  // the year.
  c->cost = (int)((((double)cyl * (cs + 1000.0) + 500.0) / 50.0) *
                  (c->materials + c->technology + 3) / (1.0 + (y - 1900) * 0.01) / 10.0);
  c->cost = (int)(c->cost * (double)Settings.manufacturingMaterialsCostMultiplier);
  c->cost = (int)(c->cost * reductionFactor(techEffect(c, TECHEFFECT_ENGINE_COST)));

  float& reliability = rating(c, RATING_RELIABILITY);
  float& comfort = rating(c, RATING_COMFORT);
  float& fuel = rating(c, RATING_FUELECONOMY);
  float& ecology = rating(c, RATING_ECOLOGY);
  reliability = yf.xtech * 3.0;
  // Many small cylinders score best. Two cylinders of size 5 give 12 - 15 = -3, so this base can
  // be negative.
  comfort = yf.xtech * (double)(6 * cyl - 3 * c->cylinderSize) / 8.0;
  fuel = yf.xtech * 3.0;
  ecology = yf.xtech * 5.0;
  reliability = reliability + 5.0 * c->materials;

  const int* focus = c->focus;
  c->power = c->power * (1.0 + 0.05 * focus[COMPONENTFOCUS_PERFORMANCE]);
  c->cost = (int)(c->cost * (1.0 - 0.05 * focus[COMPONENTFOCUS_COST]));
  c->weight = (int)(c->weight * (1.0 - 0.1 * focus[COMPONENTFOCUS_WEIGHT]));
  c->manufacturingDifficulty =
      (int)(c->manufacturingDifficulty * (1.0 - 0.15 * focus[COMPONENTFOCUS_MANUFACTURING]));
  c->cost = (int)(c->cost * (1.0 - 0.01 * focus[COMPONENTFOCUS_MANUFACTURING]));
  comfort = comfort + 10.0 * focus[COMPONENTFOCUS_SMOOTHNESS];
  reliability = reliability + (double)focus[COMPONENTFOCUS_SMOOTHNESS];
  fuel = fuel + 15.0 * focus[COMPONENTFOCUS_FUELECONOMY];
  reliability = reliability + 15.0 * focus[COMPONENTFOCUS_RELIABILITY];
  ecology = ecology * (1.0 + 0.1 * focus[COMPONENTFOCUS_ECOLOGY]);

  // In 1950 the factor is 1.32, so a reliability focus point worth 15 ends up as 19.8.
  const double age = 1.0 + yf.yearmultiplier;
  comfort = comfort * age;
  reliability = reliability * age;
  fuel = fuel * age;
  ecology = ecology * age;

  comfort = comfort + 5.0 * techEffect(c, TECHEFFECT_ENGINE_COMFORT);
  reliability = reliability + 5.0 * techEffect(c, TECHEFFECT_ENGINE_RELIABILITY);
  fuel = fuel + 5.0 * techEffect(c, TECHEFFECT_ENGINE_FUEL);
  ecology = ecology + 5.0 * techEffect(c, TECHEFFECT_ENGINE_ECOLOGY);

  // Size class from the total size; the thresholds are tested from large to
  // small so the last one that holds wins.
  c->tmprelativeenginesize = cyl * c->cylinderSize;
  // Four cylinders of size 4 give 16: the limits from 60 down to 20 hold and 15 does not, so the
  // size ends at 3. Anything above 60 stays at 8.
  const int r = c->tmprelativeenginesize;
  static const int limits[][2] = {{60, 7}, {48, 6}, {32, 5}, {26, 4}, {20, 3}, {15, 2}, {8, 1}};
  c->engineSize = 8;
  for (const auto& l : limits)
    if (r <= l[0]) c->engineSize = l[1];
  // A few big cylinders still need a big engine bay.
  if (c->cylinderSize > 4 && c->engineSize <= 1) c->engineSize = 2;
  // These tests can only raise the size. Two cylinders of size 6 give 12, which is size 2 by the
  // table, and this test lifts it to 3.
  if (c->cylinderSize > 5 && c->engineSize <= 2) c->engineSize = 3;
  if (c->cylinderSize > 6 && c->engineSize <= 3) c->engineSize = 4;
  if (c->cylinderSize > 7 && c->engineSize <= 4) c->engineSize = 5;
  if (c->engineSize < 1) c->engineSize = 1;
}

namespace {

struct ChassisSizeRow {
  int space;
  int maxEngineSize;
};
// Indexed by chassis size; row 0 is never read, because the size is checked to be 1 to 9 first.
// The last row's limit of 6 plus two extra steps makes 8, the highest index of kEngineSpace.
const ChassisSizeRow kChassisSizes[10] = {
    {0, 0},    {2500, 1}, {2700, 1}, {2900, 2}, {3200, 3},
    {3600, 3}, {4000, 4}, {4300, 4}, {4600, 5}, {5000, 6},
};
const int kEngineSpace[9] = {0, 250, 350, 500, 600, 900, 1200, 2000, 2500};

}  // namespace

// This adds to most ratings instead of setting them, so it relies on ccUpdateComponent having
// zeroed them; a second direct call would count the options twice.
void ccUpdateChassis_internal(CComponent* c) {
  const YearFactors yf = commonStart(c);
  const int y = c->year;

  c->manufacturingDifficulty = y - 1880 + 5 * c->technology;
  float& performance = rating(c, RATINGSPEC_PERFORMANCE);
  // Neutral in 1950 and held between -50 (1900 and before) and 90 (2040 and after). The car
  // routine later uses it as a percentage on engine power.
  performance = std::clamp(y - 1950, -50, 90);
  performance = performance + 2.0 * (c->technology - 2);

  int space = 2500;
  if (c->chassisSize >= 1 && c->chassisSize <= 9) {
    space = kChassisSizes[c->chassisSize].space;
    c->maxEngineSize = kChassisSizes[c->chassisSize].maxEngineSize;
  } else {
    Log.e("ccUpdateChassis_internal() invalid chassis size!\n");
  }
  // Level 2 raises the limit by one and level 3 by two; level 1 changes nothing.
  if (c->chassisExtraEngineSize_tmp >= 2) c->maxEngineSize += 1;
  if (c->chassisExtraEngineSize_tmp >= 3) c->maxEngineSize += 1;

  int engineSpace = 0;
  if (c->maxEngineSize >= 1 && c->maxEngineSize <= 8)
    engineSpace = kEngineSpace[c->maxEngineSize];
  else
    Log.e("ccUpdateChassis_internal() invalid engine space (%d)!\n", c->maxEngineSize);

  // Size 4 without extras leaves 3200 - 500 = 2700. At extra level 3 the engine limit becomes 5,
  // which takes 900 and leaves 2300.
  c->chassisUtilitySpace = space - engineSpace;
  c->chassisSpace = space;

  c->maxWeight = space / 5;
  c->maxWeight = (int)(c->maxWeight * (0.1 * c->materials + 0.7));
  c->maxWeight =
      (int)(c->maxWeight * (10.0 * techEffect(c, TECHEFFECT_CHASSIS_MAXWEIGHT) + 100.0) / 100.0);

  c->weight = (int)((space / 10) * (double)yf.yearWeightIncrease);
  c->weight = (int)(c->weight * reductionFactor(techEffect(c, TECHEFFECT_CHASSIS_WEIGHT)));
  c->weight = (int)(c->weight * (1.3 - 0.1 * c->materials));
  c->weight = (int)(c->weight * (1.3 - 0.1 * c->technology));

  c->cost = (int)((double)((c->materials + c->technology + 3) * (space / 50)) /
                  (1.0 + (y - 1900) * 0.01) / 10.0);
  c->cost = (int)(c->cost * (double)Settings.manufacturingMaterialsCostMultiplier);
  c->cost = (int)(c->cost * reductionFactor(techEffect(c, TECHEFFECT_CHASSIS_COST)));

  // Every option away from the neutral level 2 changes cost and difficulty.
  for (int v = 0; v < COMPONENTOPTION_NUM; v++) {
    // Level 3 costs 5 percent more and adds 5 difficulty; level 0 costs 10 percent less and takes
    // off 10. The cost is truncated at each pass, so the percentages do not simply sum.
    const int delta = c->option[v] - 2;
    c->cost = (int)(c->cost * (1.0 + 0.05 * delta));
    c->manufacturingDifficulty += 5 * delta;
  }
  float& handling = rating(c, RATING_HANDLING);
  float& comfort = rating(c, RATING_COMFORT);
  float& safety = rating(c, RATING_SAFETY);
  float& reliability = rating(c, RATING_RELIABILITY);
  float& fuel = rating(c, RATING_FUELECONOMY);
  float& ecology = rating(c, RATING_ECOLOGY);
  const int o1 = c->option[COMPONENTOPTION_CHASSIS_SUSPENSION];
  const int o2 = c->option[COMPONENTOPTION_CHASSIS_GEARS];
  const int o3 = c->option[COMPONENTOPTION_CHASSIS_BRAKES];
  const int o4 = c->option[COMPONENTOPTION_CHASSIS_FRAME];
  // Ratings grow with the plain option level, not with its distance from 2; only performance below
  // is centred on 2.
  handling = handling + 10.0 * o1;
  comfort = comfort + 10.0 * o1;
  handling = handling + 5.0 * o2;
  fuel = fuel + 10.0 * o2;
  performance = performance + 5.0 * (o2 - 2);
  safety = safety + 10.0 * o3;
  reliability = reliability + 2.0 * o4;
  safety = safety + 2.0 * o4;
  // The frame level counts from 0 here, so level 2 multiplies the limit by 1.4.
  c->maxWeight = (int)(c->maxWeight * (1.0 + 0.2 * o4));

  const int* focus = c->focus;
  c->cost = (int)(c->cost * (1.0 - 0.05 * focus[COMPONENTFOCUS_COST]));
  c->weight = (int)(c->weight * (1.0 - 0.1 * focus[COMPONENTFOCUS_WEIGHT]));
  c->manufacturingDifficulty =
      (int)(c->manufacturingDifficulty * (1.0 - 0.15 * focus[COMPONENTFOCUS_MANUFACTURING]));
  c->cost = (int)(c->cost * (1.0 - 0.01 * focus[COMPONENTFOCUS_MANUFACTURING]));
  reliability = reliability + 15.0 * focus[COMPONENTFOCUS_RELIABILITY];

  // Performance is not scaled here, as it already follows the year; ecology is still 0 at this
  // point.
  const double age = 1.0 + yf.yearmultiplier;
  handling = handling * age;
  comfort = comfort * age;
  safety = safety * age;
  reliability = reliability * age;
  fuel = fuel * age;

  performance = performance + 2.0 * techEffect(c, TECHEFFECT_CHASSIS_PERFORMANCE);
  handling = handling + 5.0 * techEffect(c, TECHEFFECT_CHASSIS_HANDLING);
  comfort = comfort + 5.0 * techEffect(c, TECHEFFECT_CHASSIS_COMFORT);
  safety = safety + 5.0 * techEffect(c, TECHEFFECT_CHASSIS_SAFETY);
  reliability = reliability + 5.0 * techEffect(c, TECHEFFECT_CHASSIS_RELIABILITY);
  fuel = fuel + 5.0 * techEffect(c, TECHEFFECT_CHASSIS_FUEL);
  ecology = ecology + 5.0 * techEffect(c, TECHEFFECT_CHASSIS_ECOLOGY);
}

namespace {

// A reference that is not a valid entry is treated as "none"; a save file or a
// screen bug must not make the rating read outside the list.
const CComponent* referencedComponent(int index, const char* what) {
  if (index == 0) return nullptr;
  if (!validComponentIndex(index)) {
    Log.e("[ccUpdateCar] invalid %s component index %d\n", what, index);
    return nullptr;
  }
  return &Component[index];
}

const CModelKind& modelKindOf(int carType) {
  if (carType < 0 || carType >= MODELTYPE_NUM) {
    Log.e("[ccUpdateCar] invalid body type %d\n", carType);
    return ModelKind[0];
  }
  return ModelKind[carType];
}

// Top speed is compressed so that ever more power buys ever less speed.
float compressSpeed(float speed) {
  // The root curve takes over above 160, where 10 * sqrt(100) + 60 meets the raw figure; up to
  // there min() keeps the speed.
  if (speed > 60) speed = std::min((double)speed, (double)(int)(std::sqrt(speed - 60.0) * 10.0 + 60.0));
  static const int thresholds[] = {80, 100, 120, 150, 200, 300};
  // Each threshold works on what the ones before left. A raw 460 becomes 260 by the root, then 134
  // at threshold 80, then 110.2 at 100, and the higher thresholds no longer apply.
  for (int t : thresholds)
    if (speed > t) speed = (speed - t) * 0.3 + t;
  return speed;
}

}  // namespace

// Adds its parts' stored figures, then the body, then derives speed, acceleration and range from
// the totals. The parts are not recalculated here, so outdated part figures carry over into the
// car.
void ccUpdateCar_internal(CComponent* c) {
  const YearFactors yf = commonStart(c);
  const int y = c->year;

  // These are totals built up with += and max below, so the results of the last update must go
  // first.
  c->weight = 0;
  c->cost = 0;
  c->manufacturingDifficulty = 0;
  c->carSize = 0;

  const CComponent* engine = referencedComponent(c->iComponentEngine, "engine");
  if (engine) {
    for (int i = 0; i < RATING_NUM; i++) c->rating[i] = c->rating[i] + (double)engine->rating[i];
    c->weight += engine->weight;
    c->cost += engine->cost;
    c->manufacturingDifficulty = std::max(c->manufacturingDifficulty, engine->manufacturingDifficulty);
    // Without an engine, power and engineSize keep their old values, so speed and acceleration
    // below are only stored when an engine is present.
    c->power = engine->power;
    c->engineSize = engine->engineSize;
  }

  int enginePerformance = 0;
  const CComponent* chassis = referencedComponent(c->iComponentChassis, "chassis");
  if (chassis) {
    for (int i = 0; i < RATING_NUM; i++) c->rating[i] = c->rating[i] + (double)chassis->rating[i];
    c->weight += chassis->weight;
    c->cost += chassis->cost;
    c->manufacturingDifficulty = std::max(c->manufacturingDifficulty, chassis->manufacturingDifficulty);
    c->maxEngineSize = chassis->maxEngineSize;
    c->maxWeight = chassis->maxWeight;
    c->chassisUtilitySpace = chassis->chassisUtilitySpace;
    c->carSize = chassis->chassisSize;
    enginePerformance = (int)chassis->rating[RATINGSPEC_PERFORMANCE];
  } else {
    // No chassis, no space. A figure left in a reused working copy would
    // otherwise shrink by the aerodynamics option at every rating (every frame
    // on the design screen) and show a cargo rating the car does not have.
    c->chassisUtilitySpace = 0;
  }

  const CModelKind& mk = modelKindOf(c->carType);
  // Chassis size barely moves the cost: size 4 gives 50.4 * 0.8 = 40.32, and one size more adds
  // 0.08. Body cost and weight stay floats until they join the int totals, so small percentages
  // are not lost on the way.
  float bodycost = (0.1 * c->carSize + 50.0) * 0.8 * mk.bodyCostModifier;
  bodycost = bodycost * (double)Settings.manufacturingMaterialsCostMultiplier;
  float bodyweight = c->carSize * 60.0 * yf.yearWeightIncrease;
  bodycost = bodycost * reductionFactor(techEffect(c, TECHEFFECT_BODY_COST));
  bodyweight = bodyweight * reductionFactor(techEffect(c, TECHEFFECT_BODY_WEIGHT));
  bodyweight = bodyweight * (double)mk.weightModifier;

  float& aesthetics = rating(c, RATING_AESTHETICS);
  float& aerodynamics = rating(c, RATINGSPEC_AERODYNAMICS);
  float& comfort = rating(c, RATING_COMFORT);
  float& safety = rating(c, RATING_SAFETY);
  float& handling = rating(c, RATING_HANDLING);
  float& reliability = rating(c, RATING_RELIABILITY);
  float& extras = rating(c, RATING_EXTRAS);
  // Assigned, not added: whatever the engine and chassis contributed to these two is dropped,
  // while the other ratings keep the parts' share.
  aesthetics = 10;
  aerodynamics = 0;
  aerodynamics = aerodynamics + (y - 1900) * 0.01;

  const int o5 = c->option[COMPONENTOPTION_BODY_INTERIOR];
  const int o6 = c->option[COMPONENTOPTION_BODY_EXTRAS];
  const int o7 = c->option[COMPONENTOPTION_BODY_AERODYNAMICS];
  const int o8 = c->option[COMPONENTOPTION_BODY_AESTHETICS];
  bodycost = bodycost * (1.0 + 0.1 * o5);
  comfort = comfort + 5.0 * o5;
  aesthetics = aesthetics + 10.0 * o5;
  bodycost = bodycost * (1.0 + 0.1 * o6);
  comfort = comfort + 5.0 * o6;
  safety = safety + 10.0 * o6;
  aesthetics = aesthetics - 5.0 * o7;
  aerodynamics = aerodynamics + 2.0 * o7;
  // Acts on the car's own copy, fetched from the chassis above, so the loss does not build up over
  // updates. Level 2 takes 2700 down to 2430.
  c->chassisUtilitySpace = (int)(c->chassisUtilitySpace * (1.0 - 0.05 * o7));
  bodycost = bodycost * (1.0 + 0.1 * o8);
  aesthetics = aesthetics + 20.0 * o8;

  const int* focus = c->focus;
  bodycost = bodycost * (1.0 - 0.1 * focus[COMPONENTFOCUS_COST]);
  handling = handling + 10.0 * focus[COMPONENTFOCUS_HANDLING];
  comfort = comfort + 5.0 * focus[COMPONENTFOCUS_COMFORT];
  safety = safety + 5.0 * focus[COMPONENTFOCUS_SAFETY];
  reliability = reliability + 10.0 * focus[COMPONENTFOCUS_RELIABILITY];
  aesthetics = aesthetics + 10.0 * focus[COMPONENTFOCUS_AESTHETICS];

  aerodynamics = aerodynamics + 4.0 * techEffect(c, TECHEFFECT_BODY_AERODYNAMICS);
  comfort = comfort + 5.0 * techEffect(c, TECHEFFECT_BODY_COMFORT);
  safety = safety + 5.0 * techEffect(c, TECHEFFECT_BODY_SAFETY);
  reliability = reliability + 5.0 * techEffect(c, TECHEFFECT_BODY_RELIABILITY);
  aesthetics = aesthetics + 5.0 * techEffect(c, TECHEFFECT_BODY_AESTHETICS);
  extras = extras + (double)techEffect(c, TECHEFFECT_EXTRAS);

  c->weight = (int)(c->weight + (double)bodyweight);
  c->cost = (int)(c->cost + (double)bodycost);
  // Speed and fuel range divide by the weight.
  if (c->weight <= 0) c->weight = 1;

  rating(c, RATINGSPEC_PASSENGERS) = mk.passengers;
  rating(c, RATINGSPEC_CARGO) = c->chassisUtilitySpace * (double)mk.cargospaceMultiplier * 0.05;

  float& topSpeed = rating(c, RATINGSPEC_TOPSPEED);
  topSpeed = 0;
  // Power 50, a neutral chassis, weight 1000 and aerodynamics 0.5 give 50 * 1.075 = 53.75; with a
  // speed modifier of 1, the factor 1.3 below makes that 69.875.
  float relativePower = ((double)c->power * (enginePerformance + 100) / 100.0) * 1000.0 / c->weight *
                        (1.0 + 0.15 * aerodynamics);
  relativePower = relativePower * (double)mk.speedModifier;
  float speed = 1.3 * relativePower;
  speed = compressSpeed(speed);
  if (engine) topSpeed = speed;

  float& acceleration = rating(c, RATINGSPEC_ACCELERATION);
  if (engine) acceleration = c->weight / (double)c->power;
  // Must follow the division above: a car slower than 100, which includes one without an engine,
  // gets the fixed 999.99 instead of weight over power.
  if (topSpeed < 100) acceleration = 999.99;

  float& fuelDistance = rating(c, RATINGSPEC_FUELDISTANCE);
  // Fuel economy 100 gives 10, which the next line halves at weight 1000.
  fuelDistance = (rating(c, RATING_FUELECONOMY) + 100.0) * 5.0 / 100.0;
  fuelDistance = fuelDistance / (c->weight / 500.0);
}

namespace {

// The four tables are indexed by budget level from 1 up, so entry 0 is unused. Level 2 is the
// neutral one, with no change to focus points or cost.
const int kDesignTimer[5] = {0, 2, 4, 8, 12};
const int kDesignTimerFocus[5] = {0, -1, 0, 1, 2};
const int kDesignCostModifier[6] = {0, -50, 0, 100, 300, 800};
const int kDesignCostFocus[6] = {0, -1, 0, 1, 2, 3};

}  // namespace

// Recalculates a component from its settings, so it must run again after any of them changes. It
// also sets designTimer back to the full time, which the automatic paths below clear afterwards.
void ccUpdateComponent(CComponent* c) {
  if (!c) return;
  // The chassis and car routines add to the ratings, so without this they would grow at each
  // update.
  for (int i = 0; i < RATING_NUM; i++) c->rating[i] = 0;
  switch (c->type) {
    case COMPONENT_ENGINE:
      ccUpdateEngine_internal(c);
      c->focusPts = (int)(2 + techEffect(c, TECHEFFECT_ENGINE_FOCUS));
      break;
    case COMPONENT_CHASSIS:
      ccUpdateChassis_internal(c);
      c->focusPts = (int)(2 + techEffect(c, TECHEFFECT_CHASSIS_FOCUS));
      break;
    case COMPONENT_UNFINISHEDCAR:
      ccUpdateCar_internal(c);
      c->focusPts = (int)(2 + techEffect(c, TECHEFFECT_BODY_FOCUS));
      // Read from the player's company, whoever owns the design.
      if (Game.isStrategy(STRATEGY_DEVELOPMENT)) c->focusPts += 1;
      break;
    default:
      Log.e("[ccUpdateComponent] invalid type %d\n", c->type);
      break;
  }

  // An unknown kind skipped the clamping above; the tables below must still
  // be read inside their bounds.
  const int timeLevel = clampInt(c->devTimeBudget, 1, 4);
  c->designTimer = kDesignTimer[timeLevel];
  // The top level of both budgets gives 2 + 2 + 3 = 7 points before technology.
  c->focusPts += kDesignTimerFocus[timeLevel];
  const int moneyLevel = clampInt(c->devMoneyBudget, 1, 5);
  c->designCostModifier = kDesignCostModifier[moneyLevel];
  c->focusPts += kDesignCostFocus[moneyLevel];

  int spent = 0;
  for (int i = 0; i < COMPONENTFOCUS_NUM; i++) spent += c->focus[i];
  // focusPts ends as what is left to spend, and goes below 0 when more has been spent than
  // granted.
  c->focusPts -= spent;

  // Money level 4 gives (300 + 100) * 20000 / 100 = 80000 before inflation, level 1 gives 10000.
  c->designCost = (int)(getInflation(0) * (double)((c->designCostModifier + 100) * 20000 / 100));
}

int ccCreateComponent(int oid, int comp) {
  // Built apart and copied whole, so a reused slot keeps nothing of its former entry.
  CComponent c;
  c.clear();
  c.status = 1;
  c.type = comp;
  c.owner = oid;
  c.year = Game.year;
  c.designTimer = 0;
  c.devTimeBudget = 2;
  c.devMoneyBudget = 2;
  c.technology = 3;
  c.materials = 3;
  c.cylinders = Game.year > 1904 ? 4 : 2;
  c.cylinderSize = 4;
  c.chassisSize = 4;
  c.chassisExtraEngineSize_tmp = 0;

  ensureComponentPlaceholder();
  int id = firstFreeSlot(Component, 1);
  if (id < 0) {
    id = (int)Component.size();
    Component.push_back(c);
  } else {
    Component[id] = c;
  }
  ccUpdateComponent(&Component[id]);
  return id;
}

namespace {

// The year > 1920 settings are always drawn first so that the number of random
// draws does not depend on the year; early years then overwrite them.
void applyEngineTemplate(CComponent* c, int tpl, bool early) {
  // An id not listed here leaves the settings alone, so ccAutoCreateComponent can pass the same id
  // to both template functions.
  switch (tpl) {
    case CCAUTO_ENGINE_A:
      c->cylinders = 2;
      c->cylinderSize = 4;
      break;
    case CCAUTO_ENGINE_B:
      c->cylinders = 4;
      c->cylinderSize = 3;
      if (early) {
        c->cylinders = 2;
        c->cylinderSize = 5;
      }
      break;
    case CCAUTO_ENGINE_C:
      c->cylinders = 4;
      c->cylinderSize = random(4, 5);
      if (early) {
        c->cylinders = 2;
        c->cylinderSize = 6;
      }
      break;
    case CCAUTO_ENGINE_SPORT_F:
      c->cylinders = 12;
      c->cylinderSize = random(3, 4);
      if (early) {
        c->cylinders = 6;
        c->cylinderSize = random(6, 8);
      }
      c->technology += 1;
      c->materials += 1;
      break;
    case CCAUTO_ENGINE_LUXURY_D:
      c->cylinders = 8;
      c->cylinderSize = 3;
      if (early) {
        c->cylinders = 6;
        c->cylinderSize = 4;
      }
      c->technology += 1;
      c->materials += 2;
      break;
    default:
      break;
  }
}

void applyChassisTemplate(CComponent* c, int tpl) {
  switch (tpl) {
    case CCAUTO_CHASSIS_B:
      c->chassisSize = 3;
      break;
    case CCAUTO_CHASSIS_D:
      // Size 5 takes engines up to 3 and size 6 up to 4; the extra level 1 adds nothing, since the
      // chassis routine starts counting at 2.
      if (random(1, 2) == 1) {
        c->chassisSize = 5;
        c->chassisExtraEngineSize_tmp = 1;
      } else {
        c->chassisSize = 6;
        c->chassisExtraEngineSize_tmp = 0;
      }
      break;
    case CCAUTO_CHASSIS_SPORT_F:
      c->chassisSize = 7;
      c->chassisExtraEngineSize_tmp = 2;
      c->materials += 1;
      break;
    default:
      break;
  }
}

const char* ownerName(int oid) {
  if (oid < 0 || oid >= OWNER_HARD_NUM) return "";
  return Owner[oid].name;
}

// Names the component and, for an engine or chassis, makes it the company's current one. The name
// uses power, space and size class, so this runs after ccUpdateComponent.
void nameAutoComponent(int id, int oid) {
  CComponent& c = Component[id];
  char buf[256];
  if (c.type == COMPONENT_ENGINE) {
    snprintf(buf, sizeof buf, "E \"%s\" C%d/%d-%s%.1f %s", ownerName(oid), c.cylinders, c.cylinderSize,
             sPower(), (double)vPower(c.power), developmentInterfaceSizeClass(c.engineSize));
    c.setName(buf);
    if (oid >= 0 && oid < OWNER_HARD_NUM) Owner[oid].iNewEngine = id;
  } else if (c.type == COMPONENT_CHASSIS) {
    snprintf(buf, sizeof buf, "C \"%s\" %d%s A-%s", ownerName(oid), (int)vLength(c.chassisSpace), sLength(),
             developmentInterfaceSizeClass(c.maxEngineSize));
    c.setName(buf);
    if (oid >= 0 && oid < OWNER_HARD_NUM) Owner[oid].iNewChassis = id;
  } else {
    c.setName(getRandomCarName(oid));
  }
}

}  // namespace

int ccAutoCreateComponent(int oid, int comp, int year, int projecttemplate, int projectquality) {
  const int id = ccCreateComponent(oid, comp);
  CComponent* c = &Component[id];
  // ccCreateComponent used Game.year; the requested year has to be in place before the update
  // below.
  c->year = year;

  const bool early = year <= 1920;
  c->cylinders = 4;
  c->cylinderSize = random(4, 6);
  if (early) {
    c->cylinders = 2;
    c->cylinderSize = c->cylinderSize + 1;
  }
  c->chassisSize = 4;

  applyEngineTemplate(c, projecttemplate, early);
  applyChassisTemplate(c, projecttemplate);

  // Only a quality above 4 counts; the calls in ccmAutoDesignModel pass 2, so they stay at the
  // template's level.
  if (projectquality > 4) c->technology += 1;

  c->focus[COMPONENTFOCUS_COST] = random(0, 2);
  c->focus[COMPONENTFOCUS_WEIGHT] = random(0, 2);
  c->focus[COMPONENTFOCUS_RELIABILITY] = random(0, 2);

  ccUpdateComponent(c);
  // The update has just set the timer from the time budget, so it has to be cleared after that
  // call, not before.
  c->designTimer = 0;
  nameAutoComponent(id, oid);
  return id;
}

int ccAutoCreateEngine(int oid, int year, int projecttemplate, int projectquality) {
  return ccAutoCreateComponent(oid, COMPONENT_ENGINE, year, projecttemplate, projectquality);
}

int ccAutoCreateChassis(int oid, int year, int projecttemplate, int projectquality) {
  return ccAutoCreateComponent(oid, COMPONENT_CHASSIS, year, projecttemplate, projectquality);
}

int internal_makeCar(int oid, int year, int type) {
  // The year feeds the age test in aiMakeModel, which favours types a company has not renewed for
  // long. The bounds come from the array itself, as `type` arrives unchecked from the caller.
  if (type >= 0 && type < (int)(sizeof Owner[0].aimodel_newestyear / sizeof(int)) && oid >= 0 &&
      oid < OWNER_HARD_NUM)
    Owner[oid].aimodel_newestyear[type] = year;

  CModel m;
  m.clear();
  m.status = 1;
  m.owner = oid;
  m.year = year;
  m.carTypeYear = year;
  m.carType = type;
  m.quality = 0;
  m.brand = 0;
  m.setNameRaw(getRandomCarName(oid));

  ensureModelPlaceholder();
  // Slots of retired models have status 0 and are taken first, so an index can come to mean a
  // different model.
  int id = firstFreeSlot(Model, 1);
  if (id < 0) {
    id = (int)Model.size();
    Model.push_back(m);
  } else {
    Model[id] = m;
  }
  return id;
}

namespace {

// Base price of a new model: cost times the company's margin at this year's
// price level; computer companies price by difficulty.
int baseModelPrice(const CModel& m, int year) {
  const COwner& o = Owner[m.owner];
  int c = m.cost;
  // Difficulty 4 is neutral. With a multiplier of 0.05, difficulty 6 gives 1 - 0.1 = 0.9, so
  // computer companies start from a cost 10 percent lower.
  if (m.owner != PLAYEROWNERID)
    c = (int)(c * (1.0 - (Game.difficulty - 4) * (double)Settings.AICarPriceMultiplierPerDifficultyLevel));
  float priceMargin = o.AIpriceToCost / 100.0;
  // A stored 150 gives 1.5 and passes; 0 or 250 falls outside 1 to 2 and becomes 1.8.
  if (priceMargin < 1 || priceMargin > 2) {
    Log.w("makecar : price margin invalid range - corrected (%f)\n", (double)priceMargin);
    priceMargin = 1.8;
  }
  const float raw = c * (double)priceMargin;
  return (int)(getInflation(year) * (double)raw);
}

}  // namespace

// Turns car design `cid` into a model and returns its index, or 0 if the index, type or owner is
// wrong. The design must be up to date, since its stored figures are copied as they are.
int ccmFinishCarComponentDevelopment(int cid, int year) {
  if (!validComponentIndex(cid) || Component[cid].type != COMPONENT_UNFINISHEDCAR) {
    Log.e("[ccmFinishCarComponentDevelopment] %d is not a car design\n", cid);
    return 0;
  }
  const int oid = Component[cid].owner;
  if (oid < 1 || oid >= OWNER_HARD_NUM) {
    Log.e("[ccmFinishCarComponentDevelopment] car design %d has an invalid owner %d\n", cid, oid);
    return 0;
  }
  const int m = internal_makeCar(oid, year, Component[cid].carType);
  CComponent& design = Component[cid];
  CModel& model = Model[m];

  model.setNameRaw(design.name);
  char buf[160];
  snprintf(buf, sizeof buf, "%s %s", Owner[oid].name, model.nameraw);
  model.setName(buf);

  model.iComponentUnfinishedCar = cid;
  design.iModel = m;
  model.iComponentEngine = design.iComponentEngine;
  model.iComponentChassis = design.iComponentChassis;

  // Copies, not links: a later update of the design does not reach the model.
  model.weight = design.weight;
  model.cost = design.cost;
  model.manufacturingDifficulty = design.manufacturingDifficulty;
  for (int i = 0; i < RATING_NUM; i++) model.rating[i] = design.rating[i];

  endturnUpdateCarQuality(&model);
  endturnUpdateCarBrand(m);

  // The player's model goes on sale where there is already an office; models of computer companies
  // get their regions from retireAndLaunchModels.
  if (oid == PLAYEROWNERID)
    for (int r = 1; r < REGION_NUM; r++)
      if (Owner[oid].region[r].saleOffice > 0) model.region[r].available = 1;

  model.basePrice = baseModelPrice(model, year);
  design.designTimer = 0;
  return m;
}

int ccmAutoDesignModel(int oid, int year, int type) {
  if (oid < 1 || oid >= OWNER_HARD_NUM) {
    Log.e("[ccmAutoDesignModel] invalid owner %d\n", oid);
    return 0;
  }
  // Index 0 means no current part, so a company's first design creates its engine and chassis;
  // later ones reuse them until the AI turn renews them.
  if (Owner[oid].iNewEngine == 0) Owner[oid].iNewEngine = ccAutoCreateEngine(oid, year, CCAUTO_ENGINE_C, 2);
  if (Owner[oid].iNewChassis == 0) Owner[oid].iNewChassis = ccAutoCreateChassis(oid, year, CCAUTO_CHASSIS_D, 2);
  const int cid = ccAutoCreateComponent(oid, COMPONENT_UNFINISHEDCAR, year, 0, 2);
  CComponent& c = Component[cid];
  c.carType = type;
  c.year = year;
  c.iComponentEngine = Owner[oid].iNewEngine;
  c.iComponentChassis = Owner[oid].iNewChassis;
  // The first update ran before the body type and parts were set, so the figures only include them
  // after this one. It also sets designTimer again, which the finishing call clears.
  ccUpdateComponent(&c);
  return ccmFinishCarComponentDevelopment(cid, year);
}
