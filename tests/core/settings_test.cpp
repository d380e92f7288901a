/*
 * Checks how settings are filled from ini files, how the preference folder is derived from the
 * environment, and that the shipped data files hold the keys listed here. The fixture tests write
 * a small ini file, point Settings.configFilename at it and call mainmenuReloadSettings, or pass a
 * path to settingsReadBalance, then look at the global Settings. Settings is shared by the whole
 * program, so the fixture saves it before each test and restores it afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/config.h"
#include "core/ini.h"
#include "core/settings.h"
#include "core/translation.h"
#include "core_test_util.h"

namespace {
class SettingsTest : public ::testing::Test {
protected:
  // A full copy of the global, taken before the test body runs. Restoring it also undoes changes
  // to configFilename and hideTesterMode.
  CSettings saved;
  void SetUp() override { saved = Settings; }
  void TearDown() override { Settings = saved; }
  // Only stores the path; nothing is read until the test calls mainmenuReloadSettings.
  void useConfigFile(const std::string& path) {
    std::snprintf(Settings.configFilename, sizeof Settings.configFilename, "%s", path.c_str());
  }
};
}  // namespace

TEST_F(SettingsTest, ReloadReadsTheGameplayKeys) {
  std::string path = coreScratchDir() + "config.ini";
  coreWriteFile(path,
                "[gameplay]\nshowfps=1\ndevshowdevreports=1\ntestermode=1\nenabletutorial=1\n"
                "enableexperimentalfeatures=1\nquickexit=1\nautosave=0\nlanguage=1\n"
                "measurementsystem=1\ninflation=4\n");
  useConfigFile(path);
  mainmenuReloadSettings();
  EXPECT_EQ(Settings.showFPS, 1);
  EXPECT_EQ(Settings.devShowDevReports, 1);
  EXPECT_EQ(Settings.enableTutorial, 1);
  EXPECT_EQ(Settings.enableExperimentalFeatures, 1);
  EXPECT_EQ(Settings.quickExit, 1);
  EXPECT_EQ(Settings.autoSaveFrequency, 0);
  EXPECT_EQ(Settings.measurementSystem, 1);
  EXPECT_EQ(Settings.inflationMode, 4);
  // The file says testermode=1, yet the value stays 0 while hideTesterMode is set. The test relies
  // on that flag being set when it starts.
  EXPECT_EQ(Settings.testerMode, 0);  // hidden tester mode is never read

  // With the flag cleared, the same file and the same call now deliver the 1.
  Settings.hideTesterMode = 0;
  mainmenuReloadSettings();
  EXPECT_EQ(Settings.testerMode, 1);
}

TEST_F(SettingsTest, ReloadWithoutAFileGivesTheReadDefaults) {
  useConfigFile(coreScratchDir() + "absent.ini");
  // These four values all differ from the expected defaults, so the checks below prove that the
  // reload overwrote them and did not just leave them alone.
  Settings.showFPS = 1;
  Settings.autoSaveFrequency = 9;
  Settings.inflationMode = 1;
  Settings.languageID = 5;
  mainmenuReloadSettings();
  EXPECT_EQ(Settings.showFPS, 0);
  EXPECT_EQ(Settings.autoSaveFrequency, 5);
  EXPECT_EQ(Settings.languageID, 1);
  EXPECT_EQ(Settings.inflationMode, 3);  // realistic inflation, not the invalid model 0
}

TEST_F(SettingsTest, LanguageNumberSelectsTheLanguageOfTheTable) {
  struct Case { const char* number; int id; };
  // Numbers outside the language table and text that is no number all end at 1, so a damaged entry
  // still gives a usable language.
  const Case cases[] = {{"2", 2}, {"987654", 1}, {"-1", 1}, {"en", 1}};  // unknown: English
  for (const Case& c : cases) {
    std::string path = coreScratchDir() + "config.ini";
    coreWriteFile(path, std::string("[gameplay]\nlanguage=") + c.number + "\n");
    useConfigFile(path);
    mainmenuReloadSettings();
    EXPECT_EQ(Settings.languageID, c.id) << c.number;
  }
  // The fixture restores only Settings. The loaded catalogue is kept elsewhere, so English is
  // selected explicitly for the tests that follow.
  setLanguage("en_EN");
}

TEST_F(SettingsTest, BalanceTable) {
  std::string path = coreScratchDir() + "balance.ini";
  coreWriteFile(path, "[Balance]\ndifficulty1=0.5\ndifficulty9=2.25\nscoremultiplier4=1.0\n");
  settingsReadBalance(path.c_str());
  EXPECT_FLOAT_EQ(Settings.relativeDifficulty[1], 0.5f);
  EXPECT_FLOAT_EQ(Settings.relativeDifficulty[9], 2.25f);
  // Level 5 is not in the file. A missing level reads as 0, not as some neutral factor such as 1.
  EXPECT_FLOAT_EQ(Settings.relativeDifficulty[5], 0.0f);
  EXPECT_FLOAT_EQ(Settings.scoreMultiplier[4], 1.0f);

  // Reading a missing file must clear the whole table. The 0.5 and 2.25 from the first read would
  // otherwise survive and mix with the next table.
  settingsReadBalance((path + ".missing").c_str());
  for (int level = 1; level <= 9; level++) {
    EXPECT_EQ(Settings.relativeDifficulty[level], 0.0f);
    EXPECT_EQ(Settings.scoreMultiplier[level], 0.0f);
  }
}

// Since a missing key reads as 0, requiring more than 0 for levels 1 to 9 catches a level that was
// forgotten in the shipped file.
TEST_F(SettingsTest, ShippedBalanceTableFillsEveryLevel) {
  settingsReadBalance(GH_SOURCE_DIR "/data/balance.ini");
  for (int level = 1; level <= 9; level++) {
    EXPECT_GT(Settings.relativeDifficulty[level], 0.0f) << level;
    EXPECT_GT(Settings.scoreMultiplier[level], 0.0f) << level;
  }
}

TEST(ConfigPaths, HeadlessPrefPathFollowsXdgRules) {
  // The text is copied into a std::string because a later setenv may invalidate the pointer
  // returned by getenv.
  std::string savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  // Kept apart from the text, because an unset variable and an empty one both give "" above but
  // must be restored differently.
  bool hadXdg = std::getenv("XDG_DATA_HOME") != nullptr;
  std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  struct Case { const char* xdg; const char* home; const char* expected; };
  const Case cases[] = {
      {"/data/xdg", "/home/p", "/data/xdg/Gearhold/"},
      {"", "/home/p", "/home/p/.local/share/Gearhold/"},  // empty counts as unset
      {nullptr, "/home/p", "/home/p/.local/share/Gearhold/"},
  };
  // XDG_DATA_HOME is used as the base when it has a value; otherwise the base is HOME plus
  // "/.local/share". The result ends in a slash, so a file name can be appended to it.
  for (const Case& c : cases) {
    if (c.xdg) setenv("XDG_DATA_HOME", c.xdg, 1); else unsetenv("XDG_DATA_HOME");
    setenv("HOME", c.home, 1);
    EXPECT_STREQ(configHeadlessPrefPath(), c.expected);
  }
  // The environment belongs to the process, so later tests would otherwise look for their data
  // under /home/p.
  if (hadXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1); else unsetenv("XDG_DATA_HOME");
  setenv("HOME", savedHome.c_str(), 1);
}

TEST(DefaultConfig, HoldsEveryKeyTheGameReads) {
  const char* file = GH_SOURCE_DIR "/data/defaultconfig.ini";
  struct Key { const char* section; const char* key; };
  // A key that the game starts to read has to be added here as well as to the default file; the
  // test cannot discover it by itself.
  const Key keys[] = {
      {"screen", "monitor"}, {"screen", "fullscreen"}, {"screen", "width"}, {"screen", "height"},
      {"screen", "vsync"}, {"screen", "lowqualitymode"}, {"screen", "caching"},
      {"screen", "basicoptimization"}, {"screen", "experimentaloptimization"},
      {"screen", "enablescreenrescale"}, {"screen", "confinemousetowindow"},
      {"audio", "mute"}, {"audio", "soundvolume"}, {"audio", "musicvolume"}, {"audio", "mastervolume"},
      {"config", "skiptomode"}, {"config", "load"},
      {"gameplay", "devshowdevreports"}, {"gameplay", "showfps"}, {"gameplay", "testermode"},
      {"gameplay", "enabletutorial"}, {"gameplay", "enableexperimentalfeatures"},
      {"gameplay", "quickexit"}, {"gameplay", "measurementsystem"}, {"gameplay", "inflation"},
      {"gameplay", "autosave"}, {"gameplay", "language"}, {"gameplay", "gamemode"},
      {"gameplay", "difficulty"}, {"dev", "devtab"},
  };
  // The fallback "<absent>" separates a key that is missing from one that is present but empty.
  // Only the first is an error here.
  for (const Key& k : keys)
    EXPECT_STRNE(iniGetString(file, k.section, k.key, "<absent>"), "<absent>") << k.section << "/" << k.key;
  // Ties the shipped value to the default that a reload uses without a file, which is also 3, so
  // both ways give the same inflation model.
  EXPECT_EQ(iniGetInt(file, "gameplay", "inflation", "0"), 3);
}
