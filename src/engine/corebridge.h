// The core services the engine uses: log, configuration, INI reader, files,
// timer and random seed. Each block uses the core header when it is there and
// otherwise a small stand-in with the same names, so the window could be built
// before the core layer arrived. Delete a stand-in once its header exists.
#pragma once

#if __has_include("core/log.h")
#include "core/log.h"
#else
#define GH_ENGINE_STANDIN_LOG 1
struct CLog {
  int status = 0;
  void i(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void w(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void e(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void fe(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void flush() {}
};
extern CLog Log;
#endif

#if __has_include("core/config.h")
#include "core/config.h"
#else
#define GH_ENGINE_STANDIN_CONFIG 1
struct CConfig {
  char basePath[512] = "";
  char prefPath[512] = "";
  char savePath[512] = "";
  char tempPath[512] = "";
  char configFileName[512] = "";
  int windowsVersion = -1;
  int writeLogsToRootFolder = 0;
  char safeMode = 0;
  char systemMouse = 0;
  char invertMouseWheel = 0;
  char confineMouseToWindow = 0;
  char mouseInFocus = 0;
  int keyboard = 0;
  int zoomSpeed = 100, scrollSpeed = 100;
  int minScreenWidth = 1024, minScreenHeight = 768;
  int screenWidth = 1024, screenHeight = 768;
  int realScreenWidth = 1024, realScreenHeight = 768;
  float screenScale = 1.0f;
  int enableScreenRescale = 0;
  float dpi = 1.0f;
  int screenDisplay = 0;
  char vsync = 1;
  char fullscreen = 0;
  char changeFullscreenToBorderless = 0;
  int newScreenWidth = 0, newScreenHeight = 0;
  char newFullscreen = 0, newVsync = 0, newConfineMouseToWindow = 0, newLowQualityMode = 0;
  char soundVolume = 100, musicVolume = 100, masterVolume = 100;
  char mute = 0;
  char lowQualityMode = 0;
  char enableBasicOptimization = 1;
  char enableExperimentalOptimization = 0;
  char caching = 1;
  char logGraphics = 0, logFont = 0;
  char devF9Quit = 0;
  char devAllowAutoReload = 0;
};
extern CConfig Config;
struct CSettings {
  char configFilename[512] = "config.ini";
  char fontDefault[512] = "";
  char fontDefaultBold[512] = "";
  char fontTitle[512] = "";
  int devMode = 0;
};
extern CSettings Settings;
#endif

#if __has_include("core/ini.h")
#include "core/ini.h"
#else
#define GH_ENGINE_STANDIN_INI 1
const char* iniGetString(const char* filename, const char* section, const char* name,
                         const char* defaultvalue);
int iniGetInt(const char* filename, const char* section, const char* name, const char* defaultvalue);
float iniGetFloat(const char* filename, const char* section, const char* name, const char* defaultvalue);
int iniSaveString(const char* filename, const char* section, const char* name, const char* value);
int iniSaveInt(const char* filename, const char* section, const char* name, int value);
int iniSaveFloat(const char* filename, const char* section, const char* name, float value);
#endif

#if __has_include("core/file.h")
#include "core/file.h"
#else
#define GH_ENGINE_STANDIN_FILE 1
int fExists(const char* path);
int fCopyFile(const char* src, const char* dst);
int fMakeDir(const char* path);
#endif

#if __has_include("core/timer.h")
#include "core/timer.h"
#else
#define GH_ENGINE_STANDIN_TIMER 1
int timerBeginTracking(int trackerid);
int timerEndTracking(int trackerid);
void engineUpdateTimer_DeltaTime();
void engineCalculateFPS_standin();
#endif

#if __has_include("core/random.h")
#include "core/random.h"
#else
#define GH_ENGINE_STANDIN_RANDOM 1
void randomInit();
int random(int low, int high);
#endif
