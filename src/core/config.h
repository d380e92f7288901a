#pragma once
// The engine configuration (Config) and the player's settings (Settings). Both are plain
// records with their defaults here; start-up fills them from launchsettings.ini and the
// user configuration file, and the options screens write changes straight back.

class CConfig {
public:
  char basePath[512] = "";        // folder of the program, ends with "/"
  char prefPath[512] = "";        // per-user writable folder, ends with "/"
  char savePath[512] = "";        // save games and the high-score file
  char tempPath[512] = "";
  char configFileName[512] = "";  // the user configuration file
  int windowsVersion = -1;        // 1 once the operating-system version was queried
  int writeLogsToRootFolder = 0;  // 1: logs.txt in the working folder, else in prefPath
  char safeMode = 0;
  char systemMouse = 0;
  char invertMouseWheel = 0;
  char confineMouseToWindow = 0;
  char mouseInFocus = 0;
  int keyboard = 0;
  int zoomSpeed = 100;
  int scrollSpeed = 100;
  int minScreenWidth = 1024;  // smallest window, and the safe-mode window
  int minScreenHeight = 768;
  int screenWidth = 1024;  // logical screen in pixels
  int screenHeight = 768;
  int realScreenWidth = 1024;  // window in pixels
  int realScreenHeight = 768;
  float screenScale = 1.0f;
  int enableScreenRescale = 0;  // "Big UI"
  float dpi = 1.0f;             // display DPI / 96
  int screenDisplay = 0;        // monitor index
  char vsync = 1;
  char fullscreen = 0;  // 0 windowed (resizable), 1 borderless, 2 full screen
  char changeFullscreenToBorderless = 0;
  int newScreenWidth = 0;  // values being edited on the video options page
  int newScreenHeight = 0;
  char newFullscreen = 0;
  char newVsync = 0;
  char newConfineMouseToWindow = 0;
  char newLowQualityMode = 0;
  char soundVolume = 100;  // volumes 0..100
  char musicVolume = 100;
  char masterVolume = 100;
  char mute = 0;
  char lowQualityMode = 0;
  char enableBasicOptimization = 1;  // texture atlases and render batching
  char enableExperimentalOptimization = 0;
  char caching = 1;
  char logGraphics = 0;
  char logFont = 0;
  char devF9Quit = 0;
  char devAllowAutoReload = 0;  // start-up turns it on
};
extern CConfig Config;

class CSettings {
public:
  char configFilename[512] = "config.ini";  // start-up copies Config.configFileName here
  char fontDefault[512] = "";
  char fontDefaultBold[512] = "";
  char fontTitle[512] = "";
  int languageID = 1;  // LANG_en_EN
  int devShowDevReports = 0;
  int devShowTooltipBoundBox = 0;
  int showFPS = 1;
  int enableTutorial = 0;
  int quickExit = 0;
  int autoSaveFrequency = 5;  // every N turns, 0 off
  int cheatMode = 0;
  int devMode = 0;
  int testerMode = 0;
  int autopressEndTurn = 0;
  int devAITesterMode = 0;
  int announcement = 0;
  int createWithDefaultSeed = 0;
  int disableAllPopups = 0;
  int hideTesterMode = 1;  // also keeps testerMode from being read
  int silentreports = 0;
  int cheatDisableGameOver = 0;
  int enableExperimentalFeatures = 0;
  float relativeDifficulty[10] = {};  // slots 1..9, from data/balance.ini
  float scoreMultiplier[10] = {};     // slots 1..9, from data/balance.ini
  int setup_startyearid = 2;
  int setup_homeregion = 1;
  int setupEnableWars = 1;
  int setupEnableEconomicCrises = 1;
  int setupEnableLaborUnions = 1;
  int setupEnableBankruptcy = 1;
  int setupEnableRESERVED1 = 1;
  int setupEnableRESERVED2 = 1;
  int inflationMode = 3;
  int measurementSystem = 0;  // 0 metric, 1 imperial
  int ecologyStartYear = 1970;
  int ecologyConcernStartYear = 1978;
  int fuelConcernStartYear = 1973;
  int fuelConcernEndYear = 1980;
  int enableStartWithCarsAndComponents = 1;
  int enableStartWithDeveloperStuff = 0;
  int enableShowArchivedOffice = 0;
  int enableShowArchivedDesign = 0;
  int bankruptcyTimeLimit = 8;  // quarters of insolvency before game over
  float baseCarPriceMultiplier = 1.0f;
  float AICarPriceMultiplierPerDifficultyLevel = 0.025f;
  float manufacturingMaterialsCostMultiplier = 2.5f;
  float marketingCostMultiplier = 1.0f;
  int researchBaseBudgetCost = 30000;  // initGame sets 20000
  float researchBudgetCostTable[6] = {};  // initGame fills it
  int setupPlayerColorR = 255;
  int setupPlayerColorG = 0;
  int setupPlayerColorB = 0;
};
extern CSettings Settings;

// The per-user folder for programs without a window: $XDG_DATA_HOME (an empty value
// counts as unset) or ~/.local/share, + "Gearhold/". The game asks SDL instead.
// Returns a static text that ends with "/".
const char* configHeadlessPrefPath();
