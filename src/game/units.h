#pragma once
// Measurement units. The simulation keeps every figure metric; these turn a figure into
// the system the player chose (Settings.measurementSystem: 0 metric, 1 imperial).
// s...() gives the unit label (translated), v...() the value to show.

enum enum_measurementsystem { MEASUREMENT_METRIC = 0, MEASUREMENT_IMPERIAL = 1 };

const char* sPower();
float vPower(float kw);
const char* sDisplacement();
float vDisplacement(float cc);
const char* sSpeed();
float vSpeed(float kmh);
const char* sConsumption();
float vConsumption(float kmPerLitre);
const char* sWeight();
float vWeight(float kg);
const char* sLength();
float vLength(float mm);
const char* sTrunkcapacity();
float vTrunkcapacity(float litres);
