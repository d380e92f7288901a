/*
 * Keeps a metric label, an imperial label and a conversion factor for each quantity in one table,
 * and chooses between them at every call. The public functions pass their UnitId to label() or
 * value(), which both ask imperial(), so a change of the setting shows at the next call and
 * nothing has to be refreshed.
 */
#include "game/units.h"

#include "core/config.h"
#include "core/translation.h"

namespace {

struct UnitPair {
  const char* metric;
  const char* imperial;
  double imperialFactor;
  bool translated;  // displacement labels are shown as they stand
};

// These ids index UNITS, so both must keep the same order.
enum UnitId { UNIT_POWER, UNIT_DISPLACEMENT, UNIT_SPEED, UNIT_CONSUMPTION, UNIT_WEIGHT,
              UNIT_LENGTH, UNIT_TRUNK };

constexpr UnitPair UNITS[] = {
    {"kW", "HP", 1.34102, true},
    {"cc displacement", "CID", 0.0610237, false},
    {"km/h", "mph", 0.621371, true},
    {"km/l", "mpg", 2.352145, true},  // US miles per US gallon
    {"kg", "lb", 2.20462, true},
    {"mm", "in", 0.0393701, true},
    {"l", "cubic feet", 0.0353147, true},
};

// Every setting other than imperial counts as metric.
bool imperial() { return Settings.measurementSystem == MEASUREMENT_IMPERIAL; }

const char* label(UnitId id) {
  const UnitPair& u = UNITS[id];
  const char* s = imperial() ? u.imperial : u.metric;
  return u.translated ? _(s) : s;
}

// With imperial chosen, vSpeed(100) gives 100 * 0.621371, about 62.14. The product is formed in
// double and narrowed to float once.
float value(UnitId id, float metricValue) {
  if (!imperial()) return metricValue;
  float shown = static_cast<double>(metricValue) * UNITS[id].imperialFactor;
  return shown;
}

}  // namespace

const char* sPower() { return label(UNIT_POWER); }
float vPower(float kw) { return value(UNIT_POWER, kw); }
const char* sDisplacement() { return label(UNIT_DISPLACEMENT); }
float vDisplacement(float cc) { return value(UNIT_DISPLACEMENT, cc); }
const char* sSpeed() { return label(UNIT_SPEED); }
float vSpeed(float kmh) { return value(UNIT_SPEED, kmh); }
const char* sConsumption() { return label(UNIT_CONSUMPTION); }
float vConsumption(float kmPerLitre) { return value(UNIT_CONSUMPTION, kmPerLitre); }
const char* sWeight() { return label(UNIT_WEIGHT); }
float vWeight(float kg) { return value(UNIT_WEIGHT, kg); }
const char* sLength() { return label(UNIT_LENGTH); }
float vLength(float mm) { return value(UNIT_LENGTH, mm); }
const char* sTrunkcapacity() { return label(UNIT_TRUNK); }
float vTrunkcapacity(float litres) { return value(UNIT_TRUNK, litres); }
