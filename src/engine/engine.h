// The application shell: paths and safe mode at start-up, the per-frame loop
// that polls platform events into the input globals, the top-level mode
// dispatch and the orderly shut-down. Everything runs on the main thread.
#pragma once
#include <string>
#include <vector>

union SDL_Event;

// Per-frame input, written only by the frame loop (interface pixels).
extern int MOUSEX, MOUSEY;
extern int LASTMOUSEX, LASTMOUSEY;
extern int MOUSEBUTTON;
extern int MOUSECLICKED;
extern int MOUSECLICKEDSTARTX, MOUSECLICKEDSTARTY;
extern int MOUSEWHEEL;
extern int MOUSE_FOCUS;
extern int SIMPLEKEY;
extern int SIMPLEKEYMOD;
extern int SIMPLERAWKEY;
extern int ENGINE_WINDOW_JUST_RESIZED;

// Application state.
extern int MAIN_MODE;
extern int MAINMODE_JUSTCHANGED;
extern int ENGINE_REQUEST_QUITAPP;
extern int ENABLE_EDIT;
extern int EDIT_MODE;
extern const char GAMENAME[];
extern char GAMEVERSION[32];
// Loop frames run so far (1 during the first frame of the loop).
extern int ENGINE_FRAME;

enum engine_mainmode_enum {
  MAINMODE_LOGO = 1,
  MAINMODE_INTRO = 2,
  MAINMODE_MAINMENU = 3,
  MAINMODE_GAME = 4,
  MAINMODE_GAMEOVER = 5,
  MAINMODE_OUTRO = 6,
  MAINMODE_COUNT = 7,
};

constexpr int ENGINE_INIT_CREATETEMPFOLDER = 1;
constexpr const char* ENGINE_VERSION = "2019.08.21";

struct CEngine {
  int muteFocusLost = 0;
};
extern CEngine Engine;

struct CENGINEKEY {
  struct CKeyStatus {
    int key = 0;
    int status = 0;
  };
  std::vector<CKeyStatus> keystatus;
  void setKey(int key);
  void unsetKey(int key);
  int checkKey(int key) const;
};
extern CENGINEKEY EngineKeyboard;
int checkKey(int key);

// What the layers above the engine plug into the loop. The engine cannot call
// the screens, the GUI or the audio module by name, so the program installs
// these at start-up; an empty entry is skipped.
struct CEngineHooks {
  void (*modeScreen[MAINMODE_COUNT])() = {};  // indexed by MAIN_MODE
  void (*devFrame)() = nullptr;               // developer tools, after the F9 check
  void (*guiClearAll)() = nullptr;            // the button list, end of every mode frame
  void (*audioUpdateFromConfig)() = nullptr;  // focus changes re-apply the volumes
  void (*textQuit)() = nullptr;
  void (*audioQuit)() = nullptr;
  void (*cursorQuit)() = nullptr;
};
extern CEngineHooks EngineHooks;

int engineInit(int argc, char** argv, const char* gamename, int ei_createtempfolder);
void engineLoop();
void appMainLoop();
void engineNewFrame();
void engineQuit();
// One platform event into the input globals; returns 1 when it asks to quit.
int engineHandleEvent(const SDL_Event& event);
// Resets the per-frame input and drains the event queue; returns 1 on a quit request.
int enginePollEvents();
void engineShowErrorMessageBox(const char* title, const char* message);

// Platform facts for the log.
float engineGetCPUSpeed();
const char* engineGetWindowsVersion();
int engineGetCPUCount();
int engineGetSystemRAM();

// The mouse factor for an interface scale (window pixels to interface pixels).
double engineMouseScaleFactor(float screenScale);
// Moves into the folder that holds data/ (the current one, or the program's
// folder or one of its parents); returns the folder chosen, empty when none.
std::string engineFindGameFolder(const char* basePath);
