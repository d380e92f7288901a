/*
 * Copies integers from the user's configuration into Settings through a table of member pointers.
 * The language number read there is then turned into a symbol and handed to setLanguage. Balance
 * factors are read separately, one pair per level.
 */
#include "core/settings.h"

#include <cstdio>

#include "core/ini.h"
#include "core/log.h"
#include "core/translation.h"

namespace {
struct GameplayKey {
  const char* key;
  const char* fallback;
  int CSettings::*field;
};

// The "gameplay" keys and where they go. A missing "inflation" key means realistic
// inflation, the record's own default: 0 is not an inflation model.
const GameplayKey GAMEPLAY_KEYS[] = {
    {"devshowdevreports", "0", &CSettings::devShowDevReports},
    {"showfps", "0", &CSettings::showFPS},
    {"enabletutorial", "0", &CSettings::enableTutorial},
    {"enableexperimentalfeatures", "0", &CSettings::enableExperimentalFeatures},
    {"quickexit", "0", &CSettings::quickExit},
    {"autosave", "5", &CSettings::autoSaveFrequency},
    {"language", "1", &CSettings::languageID},
    {"measurementsystem", "0", &CSettings::measurementSystem},
    {"inflation", "3", &CSettings::inflationMode},
};
}  // namespace

void mainmenuReloadSettings() {
  const char* file = Settings.configFilename;
  for (const GameplayKey& key : GAMEPLAY_KEYS)
    Settings.*key.field = iniGetInt(file, "gameplay", key.key, key.fallback);
  // Kept out of the table because it is conditional: with hideTesterMode set, testerMode keeps its
  // present value.
  if (Settings.hideTesterMode == 0) Settings.testerMode = iniGetInt(file, "gameplay", "testermode", "0");

  char section[16];
  std::snprintf(section, sizeof section, "%d", Settings.languageID);
  const char* symbol = iniGetString("data/locale/languages.ini", section, "lang", "???");
  setLanguage(symbol);
}

void settingsReadBalance(const char* filename) {
  char key[32];
  for (int level = 1; level <= 9; level++) {
    std::snprintf(key, sizeof key, "difficulty%d", level);
    Settings.relativeDifficulty[level] = iniGetFloat(filename, "balance", key, "0.0");
    std::snprintf(key, sizeof key, "scoremultiplier%d", level);
    Settings.scoreMultiplier[level] = iniGetFloat(filename, "balance", key, "0.0");
  }
}
