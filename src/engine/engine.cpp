/*
 * Starts the game's environment, turns SDL events into global input state and runs the frame loop.
 * engineInit settles the folders and configuration, then engineLoop draws a frame, presents it and
 * polls, so input gathered in one round is seen by the screen drawn in the next. The mouse and key
 * globals are the shared state: enginePollEvents clears the one-frame values, engineHandleEvent
 * fills them and the screens read them. Screens, sound, text and cursors are reached through
 * EngineHooks, whose entries may be null. engineQuit comes last.
 */
#include "engine/engine.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/automation.h"
#include "engine/corebridge.h"
#include "engine/graphics.h"

int MOUSEX = 0, MOUSEY = 0;
int LASTMOUSEX = 0, LASTMOUSEY = 0;
// Stays set while the left or right button is held, whereas MOUSECLICKED holds the released button
// for one frame.
int MOUSEBUTTON = 0;
int MOUSECLICKED = 0;
int MOUSECLICKEDSTARTX = 0, MOUSECLICKEDSTARTY = 0;
int MOUSEWHEEL = 0;
int MOUSE_FOCUS = 0;
// The last key pressed in this round of polling. SIMPLERAWKEY lasts over several frames, until a
// key is released.
int SIMPLEKEY = 0;
int SIMPLEKEYMOD = 0;
int SIMPLERAWKEY = 0;
int ENGINE_WINDOW_JUST_RESIZED = 0;

int MAIN_MODE = MAINMODE_LOGO;
int MAINMODE_JUSTCHANGED = 0;
int ENGINE_REQUEST_QUITAPP = 0;
int ENABLE_EDIT = 0;
int EDIT_MODE = 0;
const char GAMENAME[] = "Gearhold";
char GAMEVERSION[32] = "";
int ENGINE_FRAME = 0;

CEngine Engine;
CENGINEKEY EngineKeyboard;
CEngineHooks EngineHooks;

// ---------------------------------------------------------------- keyboard

void CENGINEKEY::setKey(int key) {
  for (CKeyStatus& k : keystatus)
    if (k.key == key) {
      k.status = 1;
      return;
    }
  keystatus.push_back({key, 1});
}

void CENGINEKEY::unsetKey(int key) {
  for (CKeyStatus& k : keystatus)
    if (k.key == key) {
      k.status = 0;
      return;
    }
  keystatus.push_back({key, 0});
}

int CENGINEKEY::checkKey(int key) const {
  for (const CKeyStatus& k : keystatus)
    if (k.key == key) return k.status;
  return 0;
}

int checkKey(int key) { return EngineKeyboard.checkKey(key); }

// ---------------------------------------------------------------- platform facts

float engineGetCPUSpeed() {
  // The nominal clock: cpufreq's maximum when the kernel exposes it, else the
  // first "cpu MHz" line (the current clock, close enough for a log line).
  std::ifstream max("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
  long khz = 0;
  // The file holds kHz and the result is in GHz: 3600000 becomes 3.6. The fallback below reads
  // MHz, so it divides by 1000. With neither source the result is 0.
  if (max >> khz && khz > 0) return (float)(khz / 1e6);
  std::ifstream info("/proc/cpuinfo");
  std::string line;
  while (std::getline(info, line)) {
    if (line.rfind("cpu MHz", 0) != 0) continue;
    size_t colon = line.find(':');
    if (colon != std::string::npos) return (float)(atof(line.c_str() + colon + 1) / 1000.0);
  }
  return 0.0f;
}

// Reports the kernel release in a major.minor (build) form: "6.1.55-generic" becomes "6.1 (55)",
// and a failed uname gives "0.0 (0)". It also sets Config.windowsVersion, so engineInit calls it
// before logging that field. The text lives in one static buffer.
const char* engineGetWindowsVersion() {
  static char text[64];
  struct utsname u;
  int major = 0, minor = 0, build = 0;
  if (uname(&u) == 0) sscanf(u.release, "%d.%d.%d", &major, &minor, &build);
  snprintf(text, sizeof text, "%d.%d (%d)", major, minor, build);
  Config.windowsVersion = 1;
  return text;
}

int engineGetCPUCount() { return SDL_GetCPUCount(); }
int engineGetSystemRAM() { return SDL_GetSystemRAM(); }

// ---------------------------------------------------------------- start-up

static void internal_copyPath(char* dst, const std::string& src) { snprintf(dst, 512, "%s", src.c_str()); }

// A game folder is one whose data/ holds the default configuration: a stray
// "data" folder somewhere else does not count.
static bool internal_isGameFolder(const std::filesystem::path& p) {
  // With an error code, an unreadable folder counts as not found instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(p / "data" / "defaultconfig.ini", ec);
}

// Changes the working folder as well as returning it, because the rest of the code opens
// "data/..." by relative path. The current folder wins over the program's own. An empty result
// means nothing was found and the working folder has not changed.
std::string engineFindGameFolder(const char* basePath) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (internal_isGameFolder(".")) return fs::current_path(ec).string();
  // Started from elsewhere (build/apps/gearhold): the nearest ancestor of the
  // program's folder that holds data/ is the game folder.
  for (fs::path p = basePath ? basePath : ""; !p.empty(); p = p.parent_path()) {
    if (internal_isGameFolder(p)) {
      fs::current_path(p, ec);
      if (!ec) return p.string();
    }
    // The parent of the root is the root itself, so without this stop the climb would never end.
    if (p == p.parent_path()) break;
  }
#ifdef GH_GAME_FOLDER_FALLBACK
  if (internal_isGameFolder(GH_GAME_FOLDER_FALLBACK)) {
    fs::current_path(GH_GAME_FOLDER_FALLBACK, ec);
    if (!ec) return GH_GAME_FOLDER_FALLBACK;
  }
#endif
  return {};
}

static std::string internal_prefPath(const char* gamename) {
  // XDG says an empty XDG_DATA_HOME counts as unset; SDL would make "/Gearhold/".
  const char* xdg = getenv("XDG_DATA_HOME");
  if (xdg && !xdg[0]) unsetenv("XDG_DATA_HOME");
  char* pref = SDL_GetPrefPath("", gamename);
  std::string raw = pref ? pref : "";
  SDL_free(pref);
  std::string out;
  for (size_t i = 0; i < raw.size(); i++) {
    out += raw[i];
    // Doubled backslashes are written once: the second of a pair is skipped.
    if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == '\\') i++;
  }
  return out;
}

// The order of steps matters. The game folder comes first because launchsettings.ini is opened
// relative to it, and safe mode comes before the save, temp and config paths that depend on it.
// Returns 0 when the configuration file is missing and cannot be copied from the default; a
// missing game folder alone is just logged.
int engineInit(int argc, char** argv, const char* gamename, int ei_createtempfolder) {
  char* base = SDL_GetBasePath();
  internal_copyPath(Config.basePath, base ? base : "");
  SDL_free(base);
  bool gameFolderFound = !engineFindGameFolder(Config.basePath).empty();
  internal_copyPath(Config.prefPath, internal_prefPath(gamename));

  const char* launch = "launchsettings.ini";
  if (iniGetInt(launch, "files", "LogsFileInRootFolder", "0")) Config.writeLogsToRootFolder = 1;
  int saveInRoot = iniGetInt(launch, "files", "SaveFilesInRootFolder", "0");
  int configInRoot = iniGetInt(launch, "files", "ConfigFileInRootFolder", "0");

  // Safe mode is settled before the first log line: that line fixes where the
  // log file goes, and in safe mode it belongs in the game folder.
  for (int i = 1; i < argc; i++)
    if (strcmp(argv[i], "safemode") == 0) Config.safeMode = 1;
  if (iniGetInt(launch, "run", "safemode", "0")) Config.safeMode = 1;
  // Without a usable preference folder there is nowhere else to write, so safe mode is forced and
  // the files go to the game folder.
  bool prefMissing = !Config.prefPath[0] || !fExists(Config.prefPath);
  if (prefMissing) Config.safeMode = 1;
  if (Config.safeMode) {
    Config.writeLogsToRootFolder = 1;
    saveInRoot = configInRoot = 1;
  }

  if (argc > 1) {
    std::string line = "Main arguments=" + std::to_string(argc) + " ";
    for (int i = 1; i < argc; i++) line += "arg" + std::to_string(i) + "=" + argv[i] + " ";
    Log.i("%s\n", line.c_str());
  }
  if (prefMissing) Log.w("PrefPath problems '%s', ENABLED safe_mode.\n", Config.prefPath);
  if (Config.safeMode)
    Log.i("safe_mode, overrode launchsetings.ini (all files in local game folder).\n");

  std::string pref = Config.prefPath;
  internal_copyPath(Config.savePath, saveInRoot ? "data/save/" : pref + "save/");
  if (ei_createtempfolder) internal_copyPath(Config.tempPath, pref + "temp/");
  internal_copyPath(Config.configFileName, configInRoot ? "config.ini" : pref + "config.ini");
  if (Config.safeMode) {
    // Safe mode sets a temp folder even when ei_createtempfolder is 0.
    internal_copyPath(Config.tempPath, "data/temp/");
    Log.i("Safe_mode - override settings, temp folder in app folder.\n");
  }

  if (!gameFolderFound)
    Log.e("[engine] no game folder found (one whose data/ holds defaultconfig.ini) here or above "
          "\"%s\"; the game's files will be missing\n",
          Config.basePath);
  Log.i("INIT\n");
  Log.i(" BasePath: \"%s\"\n PrefPath: \"%s\"\n", Config.basePath, Config.prefPath);
  Log.i(" Save files location: \"%s\"\n", Config.savePath);
  if (Config.tempPath[0]) Log.i(" Temp folder location: \"%s\"\n", Config.tempPath);
  Log.i(" Config file: \"%s\"\n", Config.configFileName);

  bool ok = true;
  // On a first run the default configuration is copied into place; an existing one is left
  // untouched.
  if (!fExists(Config.configFileName) && !fCopyFile("data/defaultconfig.ini", Config.configFileName))
    ok = false;
  if (!fExists(Config.savePath)) fMakeDir(Config.savePath);
  if (Config.tempPath[0] && !fExists(Config.tempPath)) fMakeDir(Config.tempPath);
  if (!ok) {
    Log.fe("Something went very wrong... (paths, files and folders initialization failed).\n");
    // The game folder is the working folder (the one holding data/), which is
    // not always the program's own folder; point the player at the real places.
    std::error_code ec;
    std::string gameFolder = std::filesystem::current_path(ec).string() + "/";
    std::string logs =
        (Config.writeLogsToRootFolder ? gameFolder : std::string(Config.prefPath)) + "logs.txt";
    std::string text =
        "Something went very wrong during initialization (file system).\n\nIt's suggested to run "
        "the game in safe_mode (check launchsettings.ini or start the game with the \"safemode\" "
        "argument).";
    text += "\n\nLogs can be found at: " + logs + "\n\nGame folder can be found at: " + gameFolder;
    engineShowErrorMessageBox("Warning", text.c_str());
  }

  randomInit();
  const char* os = engineGetWindowsVersion();
  Log.i("Windows version: %s (WV:%d)\n", os, Config.windowsVersion);
  Log.i("CPU frequency: %.2f GHz\n", engineGetCPUSpeed());
  Log.i("Number of logical CPU cores: %d\nSystem Memory: %d MB\n", engineGetCPUCount(),
        engineGetSystemRAM());
  Log.i("Engine version: %s\n", ENGINE_VERSION);
  return ok ? 1 : 0;
}

void engineShowErrorMessageBox(const char* title, const char* message) {
  // A modal box would stall a scripted run that nobody watches.
  if (automationIsActive()) {
    Log.i("[engine] message box \"%s\" not shown (automated run)\n", title);
    return;
  }
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title, message, gGetWindow());
}

// ---------------------------------------------------------------- frame loop

static void internal_logPendingError(const char* format) {
  const char* err = SDL_GetError();
  if (!err || !err[0]) return;
  Log.i(format, err);
  SDL_ClearError();
}

// Later tests override earlier ones: a scale of 2.0 first gets 0.715 and then 0.5, so the order
// has to stay. A scale of 1.5 gives 0.715, and one of 1.1 matches nothing and stays at 1.0.
double engineMouseScaleFactor(float screenScale) {
  double factor = 1.0;
  if (screenScale == 1.25f) factor = 0.8;
  if (screenScale >= 1.39f) factor = 0.715;
  if (screenScale == 2.0f) factor = 0.5;
  return factor;
}

static void internal_focusChanged(unsigned windowId, int lost) {
  Log.i(lost ? "Window %d lost keyboard focus\n" : "Window %d gained keyboard focus\n", (int)windowId);
  // Set before the hook runs, so the sound code can see the new state when it is called.
  Engine.muteFocusLost = lost;
  if (EngineHooks.audioUpdateFromConfig) EngineHooks.audioUpdateFromConfig();
}

static void internal_windowEvent(const SDL_WindowEvent& w) {
  switch (w.event) {
    case SDL_WINDOWEVENT_RESIZED:
      if (Config.fullscreen) {
        Log.i("[engineLoop] Window resize event ignored (because fullscreen mode is on)\n");
        return;
      }
      Log.i("[engineLoop] Window #%d resized to %dx%d\n", (int)w.windowID, w.data1, w.data2);
      // The new size is stored before gEngineUpdateWindow is called, so that call runs with it in
      // place.
      Config.realScreenWidth = w.data1;
      Config.realScreenHeight = w.data2;
      gEngineUpdateWindow();
      ENGINE_WINDOW_JUST_RESIZED = 1;
      return;
    case SDL_WINDOWEVENT_ENTER: MOUSE_FOCUS = 1; return;
    case SDL_WINDOWEVENT_LEAVE: MOUSE_FOCUS = 0; return;
    case SDL_WINDOWEVENT_FOCUS_GAINED: internal_focusChanged(w.windowID, 0); return;
    case SDL_WINDOWEVENT_FOCUS_LOST: internal_focusChanged(w.windowID, 1); return;
    default: return;
  }
}

// Returns 1 for SDL_QUIT and 0 for anything else. Two keys pressed in one round leave just the
// later one in SIMPLEKEY, while EngineKeyboard records both.
int engineHandleEvent(const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_QUIT: return 1;
    case SDL_WINDOWEVENT: internal_windowEvent(ev.window); return 0;
    case SDL_KEYDOWN:
      SIMPLEKEY = SIMPLERAWKEY = ev.key.keysym.sym;
      EngineKeyboard.setKey(ev.key.keysym.sym);
      return 0;
    case SDL_KEYUP:
      SIMPLERAWKEY = 0;
      EngineKeyboard.unsetKey(ev.key.keysym.sym);
      return 0;
    case SDL_MOUSEMOTION: {
      double factor = engineMouseScaleFactor(Config.screenScale);
      // Window pixels become interface coordinates: at a screen scale of 1.25, x = 1000 gives 800.
      MOUSEX = (int)(ev.motion.x * factor);
      MOUSEY = (int)(ev.motion.y * factor);
      return 0;
    }
    case SDL_MOUSEBUTTONDOWN:
      if (ev.button.button == SDL_BUTTON_LEFT || ev.button.button == SDL_BUTTON_RIGHT)
        MOUSEBUTTON = ev.button.button;
      MOUSECLICKEDSTARTX = MOUSEX;
      MOUSECLICKEDSTARTY = MOUSEY;
      return 0;
    case SDL_MOUSEBUTTONUP:
      if (ev.button.button == SDL_BUTTON_LEFT || ev.button.button == SDL_BUTTON_RIGHT) {
        // A press and release within one round still count as a click: MOUSECLICKED is set
        // although MOUSEBUTTON is back at 0 before a screen looks at it.
        MOUSECLICKED = ev.button.button;
        MOUSEBUTTON = 0;
      }
      return 0;
    case SDL_MOUSEWHEEL: MOUSEWHEEL = ev.wheel.y; return 0;
    default: return 0;
  }
}

// Clears the one-frame values before reading the queue; done afterwards, it would wipe the new
// input. The old mouse position is saved first, so MOUSEX minus LASTMOUSEX is this round's
// movement. The queue is emptied even after a quit event.
int enginePollEvents() {
  ENGINE_WINDOW_JUST_RESIZED = 0;
  int quit = ENGINE_REQUEST_QUITAPP ? 1 : 0;
  MOUSEWHEEL = MOUSECLICKED = SIMPLEKEY = SIMPLEKEYMOD = 0;
  LASTMOUSEX = MOUSEX;
  LASTMOUSEY = MOUSEY;
  SIMPLEKEYMOD = SDL_GetModState();
  SDL_Event ev;
  while (SDL_PollEvent(&ev))
    if (engineHandleEvent(ev)) quit = 1;
  return quit;
}

// Developer reload keys: F10 re-reads every image file at its next draw, F11
// keeps doing that twice a second or so while artists edit files.
static void internal_devReloadKeys() {
  static int continuousReload = 0;
  if (!Config.devAllowAutoReload) return;
  if (SIMPLEKEY == SDLK_F11) continuousReload = !continuousReload;
  if (SIMPLEKEY == SDLK_F10 || (continuousReload && ENGINE_FRAME % 30 == 0)) gDevUnloadAll();
}

void appMainLoop() {
  gSetMode(GRAPHICSMODE_SMARTTEXTUREFILTERBLIT, 1);
  // Set during drawing, so automationAfterDraw can still take the final picture and
  // enginePollEvents ends the loop in the same round.
  if (Config.devF9Quit && SIMPLEKEY == SDLK_F9) ENGINE_REQUEST_QUITAPP = 1;
  internal_devReloadKeys();
  if (EngineHooks.devFrame) EngineHooks.devFrame();
  // Mode 0, an out-of-range mode or an empty hook draws no screen; the bounds keep the index
  // inside the table.
  if (MAIN_MODE > 0 && MAIN_MODE < MAINMODE_COUNT && EngineHooks.modeScreen[MAIN_MODE])
    EngineHooks.modeScreen[MAIN_MODE]();
  if (EngineHooks.guiClearAll) EngineHooks.guiClearAll();
}

// Swaps and then clears, so anything that needs the finished back buffer has to run before this.
void engineNewFrame() {
  engineUpdateTimer_DeltaTime();
  Timer.engineCalculateFPS();
  gEngineNewFrame();
  gEngineSwapBuffers();
  gEngineClearScreenAndDepthBuffer();
}

void engineLoop() {
  for (bool running = true; running;) {
    ENGINE_FRAME++;
    gEngineSetup2DMode();
    internal_logPendingError("[engineLoop][A] error: '%s'\n");
    appMainLoop();
    internal_logPendingError("[engineLoop][B] error: '%s'\n");
    // Placed between drawing and the swap, while the finished frame is still in the back buffer.
    automationAfterDraw(ENGINE_FRAME);
    engineNewFrame();
    internal_logPendingError("[engineLoop][C] error: '%s'\n");
    // Pushed just before polling, so scripted events are read in this same round. The frame limit
    // is tested after that, so --frames 10 draws exactly ten frames unless something quits sooner.
    automationBeforePoll(ENGINE_FRAME);
    if (enginePollEvents()) running = false;
    if (automationFramesDone(ENGINE_FRAME)) running = false;
  }
  automationAtExit();
}

// The hooks run before SDL_Quit because they may still call SDL, as cursorQuit does when it
// restores the default cursor. The log is flushed last so that it includes the closing line.
void engineQuit() {
  gQuit();
  if (EngineHooks.textQuit) EngineHooks.textQuit();
  if (EngineHooks.audioQuit) EngineHooks.audioQuit();
  if (EngineHooks.cursorQuit) EngineHooks.cursorQuit();
  SDL_Quit();
  Log.i("QUIT");
  Log.flush();
}
