/*
 * Derives frame times, frame rates and a stopwatch from engineGetTicks. Each engineCalculateFPS
 * call fills one slot in two parallel rings of 20 and recomputes their averages. The stopwatch has
 * a single global start tick, so a second begin replaces the first.
 */
#include "core/timer.h"

#include <chrono>

#include "core/log.h"

CTimer Timer;
int fpsBefore = 0, fpsAfter = 0;
float fpsCurrent = 0, fpsLast = 0;
float fpsTable[20] = {};
int fpsTablePos = 0;
float fpsAverage = 0;
float msTable[20] = {};
float msAverage = 0;
int timer_tracking_start = 0;
unsigned int (*gTimerTicksHook)() = nullptr;

namespace {
const std::chrono::steady_clock::time_point programStart = std::chrono::steady_clock::now();
constexpr int FPS_SLOTS = 20;

float mean(const float (&table)[FPS_SLOTS]) {
  double sum = 0;
  for (float v : table) sum += v;
  // Unfilled slots count as zero, so the averages climb during the first 20 calls.
  return static_cast<float>(sum / FPS_SLOTS);
}

void checkTracker(int trackerid) {
  if (trackerid != 0) Log.e("timer does not support multiple trackers! id:%d\n", trackerid);
}
}  // namespace

unsigned int engineGetTicks() {
  if (gTimerTicksHook) return gTimerTicksHook();
  auto elapsed = std::chrono::steady_clock::now() - programStart;
  return static_cast<unsigned int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void engineUpdateTimer_DeltaTime() {
  static unsigned int previous = 0;
  unsigned int now = engineGetTicks();
  // The unsigned difference survives a tick wrap: from 4294967291 to 5 gives 10.
  Timer.deltaTime = static_cast<float>(static_cast<int>(now - previous));
  previous = now;
}

void CTimer::engineCalculateFPS() {
  fpsAfter = static_cast<int>(engineGetTicks());
  int d = fpsAfter - fpsBefore;
  // A frame of 16 ms gives 62; one shorter than a tick gives 0 and leaves frameTime unchanged.
  int current = d > 0 ? 1000 / d : 0;
  if (d > 0) frameTime = static_cast<float>(d);
  // The table receives the previous call's rate, while msTable gets the current frame time.
  fpsCurrent = fpsLast;
  fpsLast = static_cast<float>(current);
  fpsTablePos = (fpsTablePos + 1) % FPS_SLOTS;
  fpsTable[fpsTablePos] = fpsCurrent;
  msTable[fpsTablePos] = frameTime;
  fpsAverage = mean(fpsTable);
  msAverage = mean(msTable);
  fpsBefore = static_cast<int>(engineGetTicks());
}

float floatGetFPS() { return fpsTable[0]; }

int timerBeginTracking(int trackerid) {
  checkTracker(trackerid);
  timer_tracking_start = static_cast<int>(engineGetTicks());
  return timer_tracking_start;
}

int timerEndTracking(int trackerid) {
  checkTracker(trackerid);
  return static_cast<int>(engineGetTicks()) - timer_tracking_start;
}
