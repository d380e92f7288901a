// Unit labels and values in both measurement systems. Imperial figures are the metric
// value times the conversion factor, worked out by hand here (100 kW x 1.34102 = 134.102).

#include <gtest/gtest.h>

#include "core/config.h"
#include "game/units.h"

namespace {

// Each row pairs a label function with its value function, so one loop can test both. Neither
// takes the system as an argument, so a test must set Settings.measurementSystem before calling
// them.
struct UnitCase {
  const char* (*label)();
  float (*value)(float);
  float metricValue;
  const char* metricLabel;
  const char* imperialLabel;
  float imperialValue;
};

const UnitCase UNIT_CASES[] = {
    {sPower, vPower, 100.0f, "kW", "HP", 134.102f},
    {sDisplacement, vDisplacement, 2000.0f, "cc displacement", "CID", 122.0474f},
    {sSpeed, vSpeed, 100.0f, "km/h", "mph", 62.1371f},
    {sConsumption, vConsumption, 10.0f, "km/l", "mpg", 23.52145f},
    {sWeight, vWeight, 1000.0f, "kg", "lb", 2204.62f},
    {sLength, vLength, 4000.0f, "mm", "in", 157.4804f},
    {sTrunkcapacity, vTrunkcapacity, 400.0f, "l", "cubic feet", 14.12588f},
};

TEST(Units, MetricShowsTheInternalFigure) {
  Settings.measurementSystem = 0;
  for (const UnitCase& c : UNIT_CASES) {
    SCOPED_TRACE(c.metricLabel);
    EXPECT_STREQ(c.label(), c.metricLabel);
    // The comparison is exact because the metric path must hand back the same float, with no
    // factor applied.
    EXPECT_EQ(c.value(c.metricValue), c.metricValue);
  }
}

TEST(Units, ImperialConverts) {
  Settings.measurementSystem = 1;
  for (const UnitCase& c : UNIT_CASES) {
    SCOPED_TRACE(c.imperialLabel);
    EXPECT_STREQ(c.label(), c.imperialLabel);
    EXPECT_NEAR(c.value(c.metricValue), c.imperialValue, 1e-3);
  }
  // Settings is global, so later tests would otherwise start in imperial. A failed EXPECT does not
  // leave the test, so this line is still reached.
  Settings.measurementSystem = 0;
}

}  // namespace
