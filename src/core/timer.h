#pragma once
// Milliseconds since start-up, the frame timer with its frame-rate averages, and one
// stopwatch.

class CTimer {
public:
  float deltaTime = 0;  // ms between the last two engineUpdateTimer_DeltaTime calls
  float frameTime = 0;  // ms of the last measured frame
  // Once per frame: the frame-rate table and its averages.
  void engineCalculateFPS();
};
extern CTimer Timer;

extern int fpsBefore, fpsAfter;  // ticks around the measured part of the frame
extern float fpsCurrent, fpsLast;
extern float fpsTable[20];
extern int fpsTablePos;  // 0..19
extern float fpsAverage;
extern float msTable[20];
extern float msAverage;
extern int timer_tracking_start;

// Milliseconds since the program started, from a monotonic clock.
unsigned int engineGetTicks();
// Replaces the clock (the engine may hand in the platform's ticks; tests a fake one).
// Null restores the monotonic clock.
extern unsigned int (*gTimerTicksHook)();

void engineUpdateTimer_DeltaTime();
// The frame rate to show: slot 0 of the table, so it changes once every 20 frames.
float floatGetFPS();
int timerBeginTracking(int trackerid);
int timerEndTracking(int trackerid);
