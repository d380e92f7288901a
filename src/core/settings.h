#pragma once
// Reading the player's settings from the user configuration file and the balance table.
// The records themselves (Config, Settings) are in core/config.h.

#include "core/config.h"

// Reads the "gameplay" keys of Settings.configFilename into Settings and selects the
// language they name (data/locale/languages.ini). Called by initGame and the options
// screens.
void mainmenuReloadSettings();

// Reads "difficulty1".."difficulty9" and "scoremultiplier1".."scoremultiplier9" of section
// "balance" into Settings.relativeDifficulty and Settings.scoreMultiplier (slots 1..9,
// 0 when missing). initGame calls it with "data/balance.ini".
void settingsReadBalance(const char* filename);
