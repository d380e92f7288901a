#pragma once
// Immediate-mode buttons. A screen adds its elements in drawing order every
// frame; each add places the element (by hand or flowing like text from the
// text cursor), draws it at once and decides at once whether it was clicked,
// which the screen reads back with checkEvent. The list is emptied at the end
// of every frame, so nothing about an element outlives its frame.
#include <string>
#include <vector>

#define GUI_STYLE_FILENAME "data/gui_style.ini"
#define GUI_CHECKBOX_BG "data/images/interface/checkbox-bg.png"
#define GUI_CHECKBOX_TICK "data/images/interface/checkbox-tick.png"

// Placement values for x and y.
enum gui_enum {
    GUI_AUTO = -1,
    GUI_ALIGNTORIGHT = -2,  // x only
    GUI_ALIGNTOBOTTOM = -3, // y only
};

// Parameters of setStyle / getStyle.
enum gui_style_enum {
    GUI_STYLE_BLACKOUTLINE = -101,
    GUI_STYLE_SHADOW = -102,
    GUI_STYLE_PIXELSIZE = -103,
    GUI_STYLE_IMAGERESIZE = -104,
};

// Element kinds.
enum gui_type_enum {
    GUI_TYPE_TEXT = -1,
    GUI_TYPE_COORDS = 0,
    GUI_TYPE_BUTTON = 1,
    GUI_TYPE_BUTTONIMAGE = 99,
    GUI_TYPE_IMAGENOBACKGROUND = 100,
    GUI_TYPE_IMAGE3 = 101,
    GUI_TYPE_CHECKBUTTON = 180,
};

struct CGUIRGB {
    int r = 0, g = 0, b = 0;
};

class CGUISystem {
public:
    struct OButton {
        int oid = 0;
        char pressed = 0;
        int x = 0, y = 0, w = 0, h = 0;
        int type = 0;
        int effect = 0;
        int state = 0;
        unsigned char r = 0, g = 0, b = 0;
        int img1 = 0, img2 = 0, img3 = 0;
        std::string text;
        std::string tooltip;
    };
    struct OStyle {
        CGUIRGB button, buttontext, defaultbutton, imageRecolor;
        int gradient = 0;
        int isBlackOutline = 1;
        int isShadow = 1;
        int isPixelated = 0;
        int pixelSize = 0;
        int imageResize = 0;
    };

    OStyle style;
    int soundButtonClickID = 0;
    int useTextCoords = 1;
    int overrideFontSize = 0;
    int minimumButtonWidth = 0;
    int shrinkFontIfNeeded = 1;
    int enableDefaultFontName = 0;
    std::string defaultFontNameString;
    int disableNextButton = 0;
    std::vector<OButton> obj;
    int prevobj_sy = 0, prevobj_ex = 0, prevobj_h = 0;
    int lastmouseover_obj_rawid = -1;
    int freezemode = 0;

    void addButton(int type, int id, int state, int x, int y, int w, int h, const char* text, int r,
                   int g, int b, int img1, int img2, int img3);
    void drawAndProcessButton(OButton& o);
    // Index in obj of the element of this id, -1 when it was not added this frame.
    int find(int id) const;
    void loadStyle();
};

class CGUILayout {
public:
    int baser = 0, baseg = 0, baseb = 0;
};

extern CGUISystem GUISystem;
extern CGUILayout GUILayout;

// The facade every screen uses, through its instance GUI.
class CGUIInterface {
public:
    static void init();
    static void reloadAll();
    static void clearAll();

    static void setButtonCoords(int x, int y);
    static void addText(int id, int x, int y, int w, int h, const char* text);
    static void addText(int id, const char* text);
    static void addZone(int id, int x, int y, int w, int h);
    static void addButton(int id, int x, int y, int w, int h, const char* text);
    static void addButton(int id, const char* text);
    static void addButtonImage(int id, int x, int y, int w, int h, int imageid);
    static void addButtonImageNoBackground(int id, int x, int y, int w, int h, int imageid);
    static void addButtonImage3(int id, int x, int y, int w, int h, int imgbg1, int imgbg2, int imgicon);
    static void addCheckButton(int id, int state);

    static int checkEvent(int id);
    static int getButtonState(int id);
    static void addTooltip(int id, const char* text);
    static const char* getTooltipString();

    static void newline();
    static void setMinimumButtonWidth(int w);
    static void overrideFontSize(int size);
    static void setDefaultFont(const char* name);
    static void setModeUniversalCoords(int v);

    static void setButtonColor(int r, int g, int b);
    static void setButtonColor(const char* name);
    static void restoreDefaultButtonColor();
    static void setDefaultButtonColor(int r, int g, int b);
    static void setDefaultButtonColor(const char* name);
    static void setButtonColorUnselected();
    static void setButtonColorDisabled();
    static void setImageColor(int r, int g, int b);
    static void disableNextButton();
    static void setButtonSound(int id);
    static void restoreDefaultButtonSound();
    static void setFreezeMode(int v);
    static void setStyle(int param, int value);
    static int getStyle(int param);

    // Layout painter: corners sx, sy (top left) and ex, ey (bottom right).
    static void setLayoutColor(const char* name);
    static void setLayoutColor(int r, int g, int b);
    static void drawLayoutBackground(int sx, int sy, int ex, int ey);
    static void drawLayoutExtrude(int sx, int sy, int ex, int ey);
    static void drawLayoutExtrude2(int sx, int sy, int ex, int ey);
    static void drawLayoutFill(int sx, int sy, int ex, int ey, float factor);
    static void drawLayoutRect(int sx, int sy, int ex, int ey, float factor);
};

extern CGUIInterface GUI;

// A colour component times a single-precision factor, truncated and kept in
// 0..255: the one rule behind every shade of a button face and a panel.
int guiScaleComponent(int component, float factor);
// The face colours of the element just drawn, for tests of the look.
CGUIRGB guiScaleColor(CGUIRGB c, float factor);
