#pragma once
// The price level by year. Money constants of the rules are base amounts at the price
// level of 1885 and earlier (1.0); the rules multiply them by getInflation(year).
//
// Game.inflationtable holds the yearly rate and Game.inflationtablecompound the price
// level for 1850..2110 (index = year - 1850); both travel inside save files.

// Inflation models (Game.inflationMode).
enum enum_inflationmode {
  INFLATIONMODE_NONE = 1,
  INFLATIONMODE_HALF = 2,
  INFLATIONMODE_NORMAL = 3,
  INFLATIONMODE_DOUBLE = 4,
};

// Sets Game.inflationMode and rebuilds both tables for it (new game).
void inflationSetMode(int mode);
// Rebuilds both tables for the current Game.inflationMode.
void inflationBuildTables();
// The price level of `year`; 0 means Game.year. Years after 2020 count as 2020, years
// before 1850 give 1.0 with a log line. Builds the tables first if no game built them.
float getInflation(int year);
