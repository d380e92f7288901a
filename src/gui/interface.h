#pragma once
// The building blocks of every game page, on top of the buttons: pages and
// sub-pages with title bar and close button, framed areas, the mini-help
// strip, scrollers whose drag survives between frames, text input, word-
// wrapped printing, tooltips and the map's no-focus zones. Everything is
// immediate-mode; the few things kept between frames are named below.
#include <string>
#include <vector>

#define INTERFACE_IMAGE_DIR "data/images/interface/"

// Page geometry, published by beginPageEx for the screen drawing inside it.
extern int INTERFACE_SX, INTERFACE_SY, INTERFACE_EX, INTERFACE_EY;
extern int INTERFACE_W, INTERFACE_H;
extern int INTERFACE_PAGE_WIDTH;
extern int INTERFACE_PAGE_IN_FOCUS;
extern int INTERFACE_SPECIAL_MODE;
extern int INTERFACE_MINIHELP_HEIGHT;
extern int INTERFACE_INPUTTEXT_MODE;
extern int INTERFACE_INPUTTEXT_MODE_PREPARETOCLEAR;

// The rooms set this to their own reaction to a page being closed; the
// toolkit cannot call the screens by name.
extern void (*roomTriggerClosePageHook)();

constexpr int INTERFACE_SCROLLER_MAX = 10;
constexpr int INTERFACE_SCROLLER_RESET = 1024;
constexpr int INTERFACE_INPUTTEXT_SIZE = 1024;
constexpr int INTERFACE_INPUTTEXT_LIMIT = 1000;

// What one scroller position of the frame keeps between frames.
struct CInterfaceScrollerState {
    int dragging = 0;
    int grabbedHandle = 0;
    int grabOffset = 0;
};
extern CInterfaceScrollerState InterfaceScroller[INTERFACE_SCROLLER_MAX];

class CTooltip {
public:
    int tmpx = 0, tmpy = 0;
    int status = 0;
    int x = 0, y = 0;
    std::string s;
};
extern CTooltip Tooltip;

class CInterfaceMapNoFocusZone {
public:
    struct CMNFZ {
        int sx = 0, sy = 0, ex = 0, ey = 0;
        int mode = 0;   // 1 no focus, 2 no focus and no zoom
        int status = 0; // 1 active
        int cycle = 0;
    };
    std::vector<CMNFZ> zone;
    int cycle = 0;
};
extern CInterfaceMapNoFocusZone InterfaceMapNoFocusZone;

// The image id of a file of data/images/interface/. The bitmaps there keep
// their transparent parts in the colour key (255, 0, 255), so they are
// registered with the key filter on.
int interfaceImage(const char* name);

// pages
void beginPage(int helpmode, int settingsmode);
void beginPageEx(int helpmode, int settingsmode, int w, int h);
void endPage();
void beginSubpage(int sx, int sy, int ex, int ey);
void endSubpage();
// Closes the deepest open tier of the game's modes, as the close button does.
void interfaceClosePage();

// mini help
void showHelp(const char* section, int pageheight, int startx);
void showHelpString(const char* text, int pageheight, int startx);

// framed areas
void interfacePicture(const char* path, int x, int y, int w, int h);
void interfaceTextArea(int x, int y, int w, int h);
void interfaceImportantTextArea(int x, int y, int w, int h);
void interfaceCuteBox(int type, int x, int y, int w, int h, const char* color);
void interfaceDrawOwnerCrest(int ownerid, int size);

// widgets
int interfaceScroller(int sx, int sy, int ey, int current, int minimum, int maximum, int visibleperpage, int step,
                      int allowmousewhell, int allowkeyboard, int specialcontrolcode);
const char* interfaceInputText(int controlcode, int param, const char* newtext);
const char* interfaceInputTextFocus(int editid, int controlcode, int param, const char* newtext);
std::string interfaceInputBox(const std::string& text, int maxlen, int w);
// Whether the input boxes have the keyboard (one focus shared by all of them).
int interfaceInputBoxHasFocus();
void interfaceInputBoxSetFocus(int focus);

// text
void interfacePrintAutoNewline(const char* text, int textareawidth, int silentmode);
void myprint(const char* text, int silentmode, int devmode);

// tooltips
void addTooltip(int sx, int sy, int w, int h, const char* text);
void addTooltip(int sx, int sy, int w, int h, const std::string& text);
void beginTooltip();
void endTooltip(const char* text);
void internal_invalidateAllTooltips();
void internal_interfaceDrawTooltip();

// map no-focus zones
void mapNoFocusZone(int sx, int sy, int ex, int ey);
void mapNoFocusNoZoomZone(int sx, int sy, int ex, int ey);
void mapNoFocusZoneNewFrame();

void interfaceInit();
void interfaceReset();
