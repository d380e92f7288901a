#include <gtest/gtest.h>

#include "core/log.h"
#include "core/timer.h"
#include "core_test_util.h"

namespace {
unsigned int fakeNow = 0;
unsigned int fakeTicks() { return fakeNow; }

// Runs one frame whose measured part takes `ms`; calculateFPS reads the ticks twice and
// the interval is the time between two calls.
void frame(unsigned int ms) {
  fakeNow += ms;
  Timer.engineCalculateFPS();
}

class TimerTest : public ::testing::Test {
protected:
  void SetUp() override {
    gTimerTicksHook = fakeTicks;
    fakeNow = 1000;
    fpsBefore = 1000;
    fpsLast = fpsCurrent = 0;
    fpsTablePos = 0;
    for (int i = 0; i < 20; i++) fpsTable[i] = msTable[i] = 0;
    Timer.frameTime = 0;
  }
  void TearDown() override { gTimerTicksHook = nullptr; }
};
}  // namespace

TEST_F(TimerTest, FrameStatisticsLagOneFrameAndFillTheTable) {
  frame(20);  // 50 fps, shown from the next frame on
  EXPECT_EQ(fpsLast, 50);
  EXPECT_EQ(fpsCurrent, 0);
  EXPECT_EQ(Timer.frameTime, 20);
  EXPECT_EQ(fpsTablePos, 1);
  frame(0);  // a 0 ms frame: 0 fps, frame time unchanged
  EXPECT_EQ(fpsLast, 0);
  EXPECT_EQ(fpsCurrent, 50);
  EXPECT_EQ(Timer.frameTime, 20);
  EXPECT_EQ(fpsTable[2], 50);
  EXPECT_EQ(msTable[2], 20);
  frame(3);  // 1000 / 3 in integer division
  EXPECT_EQ(fpsLast, 333);
  EXPECT_EQ(fpsTable[3], 0);
  EXPECT_FLOAT_EQ(fpsAverage, 50.0f / 20);
  EXPECT_FLOAT_EQ(msAverage, (20.0f + 20.0f + 3.0f) / 20);
}

TEST_F(TimerTest, DisplayedRateIsSlotZeroAndChangesOnlyOnWrap) {
  for (int i = 0; i < 18; i++) frame(10);
  EXPECT_EQ(floatGetFPS(), 0);  // slot 0 not yet written
  frame(10);                    // position 19
  frame(10);                    // wraps to slot 0
  EXPECT_EQ(fpsTablePos, 0);
  EXPECT_EQ(floatGetFPS(), 100);
}

TEST_F(TimerTest, DeltaTimeAndStopwatch) {
  engineUpdateTimer_DeltaTime();
  fakeNow += 16;
  engineUpdateTimer_DeltaTime();
  EXPECT_EQ(Timer.deltaTime, 16);

  EXPECT_EQ(timerBeginTracking(0), static_cast<int>(fakeNow));
  fakeNow += 40;
  size_t before = EngineLogInternal.errors.size();
  EXPECT_EQ(timerEndTracking(1), 40);  // wrong id: logged, answered all the same
  EXPECT_EQ(EngineLogInternal.errors.size(), before + 1);
  EXPECT_EQ(coreLastLogText(), "timer does not support multiple trackers! id:1\n");
  EXPECT_EQ(coreLastLogSeverity(), LOG_ERROR);
}

TEST(TimerClock, TicksNeverGoBackwards) {
  unsigned int previous = engineGetTicks();
  for (int i = 0; i < 1000; i++) {
    unsigned int now = engineGetTicks();
    EXPECT_GE(now, previous);
    previous = now;
  }
}
