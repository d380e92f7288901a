// Gearhold: the game program. Start-up runs in a fixed order; each later
// subsystem adds its call at the step marked for it.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "engine/audio.h"
#include "engine/automation.h"
#include "engine/controller.h"
#include "engine/corebridge.h"
#include "engine/cursor.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/ttfont.h"
#include "gui/area.h"
#include "gui/gallery.h"
#include "gui/gui.h"
#include "gui/resources.h"
#include "placeholder.h"
#include "game/game.h"
#include "sim/loadsave.h"
#include "sim/newgame.h"

static void internal_readScreenConfig(const char* cfg) {
  Config.screenDisplay = iniGetInt(cfg, "screen", "monitor", "0");
  Config.fullscreen = (char)iniGetInt(cfg, "screen", "fullscreen", "0");
  Config.realScreenWidth = iniGetInt(cfg, "screen", "width", "1024");
  Config.realScreenHeight = iniGetInt(cfg, "screen", "height", "768");
  Config.vsync = (char)iniGetInt(cfg, "screen", "vsync", "1");
  Config.lowQualityMode = (char)iniGetInt(cfg, "screen", "lowqualitymode", "0");
  Config.caching = (char)iniGetInt(cfg, "screen", "caching", "1");
  Config.enableBasicOptimization = (char)iniGetInt(cfg, "screen", "basicoptimization", "1");
  Config.enableExperimentalOptimization =
      (char)iniGetInt(cfg, "screen", "experimentaloptimization", "0");
  Config.enableScreenRescale = iniGetInt(cfg, "screen", "enablescreenrescale", "0");
}

static void internal_readAudioConfig(const char* cfg) {
  Config.mute = (char)iniGetInt(cfg, "audio", "mute", "0");
  Config.soundVolume = (char)iniGetInt(cfg, "audio", "soundvolume", "100");
  Config.musicVolume = (char)iniGetInt(cfg, "audio", "musicvolume", "100");
  Config.masterVolume = (char)iniGetInt(cfg, "audio", "mastervolume", "100");
}

static void internal_readLaunchDevSettings() {
  const char* launch = "launchsettings.ini";
  ENABLE_EDIT = EDIT_MODE = iniGetInt(launch, "dev", "editmode", "0") ? 1 : 0;
  Config.devF9Quit = (char)iniGetInt(launch, "dev", "f9quit", "0");
  Settings.devMode = iniGetInt(launch, "dev", "enableDevMode", "0");
  Config.devAllowAutoReload = 1;
}

// initGame's share of the shell: the simulation cannot reach the program's globals
// or the mixer, so it asks through these hooks.
static void internal_initGameShell() {
  MAINMODE_JUSTCHANGED = 1;
  ENABLE_EDIT = 1;
  initGameSound();
}

// A loaded game opens in the game mode (loading sets no just-changed flag).
static void internal_enterGameMode() { MAIN_MODE = 4; }

// The save named by the "load" key of the configuration. The name is joined to the
// save folder, so only a bare file name is accepted: "../x" must not reach elsewhere.
static void internal_loadConfiguredSave(const char* cfg) {
  const char* load = iniGetString(cfg, "config", "load", "");
  if (!load[0]) return;
  Log.i("Load \"%s\"\n", load);
  if (!fIsPlainFileName(load)) {
    Log.e("[engine] load \"%s\" refused: not a plain save-file name\n", load);
    return;
  }
  gameLoad((std::string(Config.savePath) + load).c_str());
}

static void internal_readFontSettings() {
  const char* fonts = "data/fonts/fonts.ini";
  snprintf(Settings.fontDefault, 512, "%s", iniGetString(fonts, "default", "font", ""));
  snprintf(Settings.fontDefaultBold, 512, "%s", iniGetString(fonts, "defaultBold", "font", ""));
  snprintf(Settings.fontTitle, 512, "%s", iniGetString(fonts, "title", "font", ""));
  if (iniGetInt("data/gui_style.ini", "style", "enabledefaultguifont", "0")) {
    const char* guiFont = iniGetString(fonts, "GUI", "font", "sansation/Sansation-Regular.ttf");
    GUI.setDefaultFont(guiFont);
  }
}

// The developer keys of the data-driven resources, and the layout editor's
// share of the frame's input.
static void internal_devFrame() {
  if (Config.devAllowAutoReload && SIMPLEKEY == SDLK_F12) resourcesDevReload();
  if (EDIT_MODE) arNewFrame();
}

int SDL_main(int argc, char* argv[]) {
  int bad = automationParseArgs(argc, argv);
  if (bad) return bad;

  timerBeginTracking(0);
  gameSetProgramVersion();
  gameVersionText(GAMEVERSION, sizeof GAMEVERSION);
  engineInit(argc, argv, GAMENAME, ENGINE_INIT_CREATETEMPFOLDER);
  snprintf(Settings.configFilename, 512, "%s", Config.configFileName);

  const char* cfg = Config.configFileName;
  internal_readScreenConfig(cfg);
  if (Config.safeMode) {
    Log.i("SAFE MODE is ON\n");
    Config.fullscreen = 0;
    Config.realScreenWidth = Config.minScreenWidth;
    Config.realScreenHeight = Config.minScreenHeight;
    Config.enableScreenRescale = 0;
  }
  gControllersInitHook = engineUpdateControllers;
  colorInstallHooks();
  if (!gInit(Config.realScreenWidth, Config.realScreenHeight, Config.fullscreen, 1)) {
    Log.e("[engine] gInit failed. Quit App requested.\n");
    ENGINE_REQUEST_QUITAPP = 1;
  }

  engineNewFrame();
  tInit();
  EngineHooks.textQuit = tQuit;
  cursorInit();
  EngineHooks.cursorQuit = cursorQuit;

  internal_readAudioConfig(cfg);
  audioInit();
  audioUpdateFromConfigClass();
  EngineHooks.audioQuit = audioQuit;
  EngineHooks.audioUpdateFromConfig = audioUpdateFromConfigClass;

  internal_readLaunchDevSettings();

  Log.i("\n\n");
  int skipTo = iniGetInt(cfg, "config", "skiptomode", "0");
  if (skipTo) {
    MAIN_MODE = skipTo;
    MAINMODE_JUSTCHANGED = 1;
  }

  Log.i("Init (game,GUI,dev)\n");
  // appSetCompilationDate();
  GUI.init();
  EngineHooks.guiClearAll = CGUIInterface::clearAll;
  // developer-tools start hook (data/dev_variable.ini, then the layout-area store)
  arInit();
  EngineHooks.devFrame = internal_devFrame;

  internal_readFontSettings();
  NewgameShellHooks.initShell = internal_initGameShell;
  NewgameShellHooks.enterGameMode = internal_enterGameMode;
  initGame();

  Log.i("Initialization time: %dms (approximate, some operations omitted)\n", timerEndTracking(0));
  Log.i("\nRUN\n");

  internal_loadConfiguredSave(cfg);

  // --gallery: the toolkit's developer page instead of the game
  for (int i = 1; i < argc; i++)
    if (std::string(argv[i]) == "--gallery") guiGalleryInstall();
  placeholderInstallModes();
  engineLoop();
  // developer-tools quit hook
  engineQuit();
  return automationExitCode();
}

int main(int argc, char* argv[]) { return SDL_main(argc, argv); }
