/*
 * Builds the frame of a game page and the widgets inside it: help text, framed boxes, scrollers,
 * text input, wrapped text, tooltips and zones that keep the mouse off the map. Everything is
 * immediate mode, so one call draws a widget, reads this frame's mouse and keys and returns the
 * new value for the caller to keep. Scrollers and input boxes are recognised by their call
 * position in the frame, so their order must stay stable while one is being dragged or typed into.
 * beginPageEx comes first, as it sets the page rectangle and width that later calls read.
 * interfaceReset closes the frame: it draws the pending tooltip and restarts the call counts.
 */
#include "gui/interface.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/config.h"
#include "core/log.h"
#include "core/timer.h"
#include "engine/audio.h"
#include "engine/cursor.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/ttfont.h"
#include "game/game.h"
#include "game/gamemodes.h"
#include "gui/area.h"
#include "gui/gui.h"
#include "gui/resources.h"

// Content area of the open page in screen pixels, written by beginPageEx. W and H are the plain
// differences EX - SX and EY - SY: a page 1000 wide at left 100 gives SX 105, EX 1094 and W 989.
int INTERFACE_SX = 0, INTERFACE_SY = 0, INTERFACE_EX = 0, INTERFACE_EY = 0;
int INTERFACE_W = 0, INTERFACE_H = 0;
int INTERFACE_PAGE_WIDTH = 0;
int INTERFACE_PAGE_IN_FOCUS = 0;
int INTERFACE_SPECIAL_MODE = 0;
int INTERFACE_MINIHELP_HEIGHT = 0;
// Set while a text field takes keys. It has to outlive the frame, because beginPageEx tests it for
// Escape before the page's text field has run; the second flag delays the clearing by one
// interfaceReset.
int INTERFACE_INPUTTEXT_MODE = 0;
int INTERFACE_INPUTTEXT_MODE_PREPARETOCLEAR = 0;

// Optional; run at the end of interfaceClosePage when it is not null.
void (*roomTriggerClosePageHook)() = nullptr;

// Drag state that must last between frames, one slot per scroller call position.
CInterfaceScrollerState InterfaceScroller[INTERFACE_SCROLLER_MAX];
CTooltip Tooltip;
CInterfaceMapNoFocusZone InterfaceMapNoFocusZone;

namespace {

struct CRGB {
    int r, g, b;
};

// Leaves the named colour selected in the colour module, since the components can only be read
// back after selecting it.
CRGB internal_color(const char* name)
{
    colorSelect(name);
    return {colorGetR(), colorGetG(), colorGetB()};
}

CRGB internal_scaled(CRGB c, float factor)
{
    return {guiScaleComponent(c.r, factor), guiScaleComponent(c.g, factor), guiScaleComponent(c.b, factor)};
}

void internal_fill(int x, int y, int w, int h, CRGB c, int a = 255)
{
    gFillRect(x, y, w, h, c.r, c.g, c.b, a);
}

} // namespace

int interfaceImage(const char* name)
{
    std::string path = std::string(INTERFACE_IMAGE_DIR) + name;
    // The filter mask is global, so the caller's value is saved and put back; otherwise the
    // magenta keying would also apply to images loaded later.
    unsigned before = EngineGraphics.filtersBitMask;
    gExSetFilters(GRAPHICS_FILTER_MAGENTA_NEAR);
    int id = gGetImageIdFromFilename(path.c_str());
    gExSetFilters(before);
    return id;
}

namespace {

// Both corners count as inside, so callers with a width pass x + w - 1 to cover exactly w pixels.
int internal_inside(int px, int py, int sx, int sy, int ex, int ey)
{
    return sx <= px && px <= ex && sy <= py && py <= ey;
}

} // namespace

// ---- pages ---------------------------------------------------------------------

void interfaceClosePage()
{
    H_MODE = 0;
    MM_MODE = 0;
    G_MODE_VARIABLE1 = G_MODE_VARIABLE2 = G_MODE_VARIABLE3 = 0;
    // Ordered from the innermost level outwards, and the loop stops at the first one that is set.
    // With GS_MODE 5 and GSS_MODE 2, one close clears GSS_MODE and returns to the parent page; a
    // second close clears GS_MODE.
    int* tiers[] = {&G_MODE_BRANCH, &GSSS_MODE, &GSS_MODE, &GS_MODE};
    for (int* tier : tiers) {
        if (*tier != 0) {
            *tier = 0;
            break;
        }
    }
    // Called last so that the hook sees the modes as they are after closing.
    if (roomTriggerClosePageHook)
        roomTriggerClosePageHook();
}

static void internal_drawTitleBar(int left, int y, int w, int helpmode, int settingsmode)
{
    // Room is kept at the right for the close button, and 24 pixels more for each further button.
    // With w 1000 and only the close button the bar is 963.
    int barWidth = w - (helpmode ? 61 : 37);
    if (settingsmode)
        barWidth -= 24;
    int smart = gGetMode(GRAPHICSMODE_SMARTTEXTUREFILTERBLIT);
    gSetMode(GRAPHICSMODE_SMARTTEXTUREFILTERBLIT, 0);
    gSetColor(255, 255, 255);
    // The stretched middle goes first so that the end pieces cover its ends. For a bar of 963 it
    // runs up to left + 946, while the end piece starts at left + 938.
    gBlit(interfaceImage("title-mid.png"), left + 35, y, barWidth - 52, 23);
    gBlit(interfaceImage("title-begin.png"), left + 5, y);
    gBlit(interfaceImage("title-end.png"), left + barWidth - 25, y);
    gSetMode(GRAPHICSMODE_SMARTTEXTUREFILTERBLIT, smart);
}

void beginPage(int helpmode, int settingsmode)
{
    beginPageEx(helpmode, settingsmode, 0, 0);
}

// A size of zero or less selects the default 1000 by 700. Only sizes above the default are fitted
// to the screen: a width of 1400 on a 1280 screen becomes 1256.
void beginPageEx(int helpmode, int settingsmode, int w, int h)
{
    int screenW = Config.screenWidth, screenH = Config.screenHeight;
    if (w <= 0)
        w = 1000;
    if (h <= 0)
        h = 700;
    if (w > 1000)
        w = std::min(w, screenW - 24);
    if (h > 700)
        h = std::min(h, screenH - 73);
    int left = screenW / 2 - w / 2;
    // Pages are centred unless that leaves under 80 pixels above and below; then they move to the
    // top. A 700 high page sits at 6 on a 768 screen and at 190 on a 1080 one.
    int top = screenH < h + 160 ? 6 : screenH / 2 - h / 2;

    bool newspaper = INTERFACE_SPECIAL_MODE != 0;
    // The newspaper picture replaces both the background and the title bar. The frame then shrinks
    // to the printable part of the picture, and everything below, including the close button and
    // the focus test, uses the smaller frame.
    if (newspaper) {
        gSetColor(255, 255, 255);
        gBlit("data/images/newspaper/newspaper.png", left, top);
        left += 100;
        top += 30;
        w -= 195;
        h -= 60;
    }
    INTERFACE_SX = left + 5;
    INTERFACE_SY = top + 30;
    INTERFACE_EX = left + w - 6;
    INTERFACE_EY = top + h - 6;
    INTERFACE_W = w - 11;
    INTERFACE_H = h - 36;
    INTERFACE_PAGE_WIDTH = w - 30;
    if (!newspaper)
        GUI.drawLayoutBackground(left, top, left + w - 1, top + h - 1);
    INTERFACE_PAGE_IN_FOCUS = internal_inside(MOUSEX, MOUSEY, left, top, left + w - 1, top + h - 1);

    int barY = top + 4;
    if (!newspaper)
        internal_drawTitleBar(left, barY, w, helpmode, settingsmode);

    GUI.addButtonImage(100, left + w - 30, barY, 23, 23, interfaceImage("iclose.bmp"));
    // Escape is ignored with no page open, and while a text field is active so that it does not
    // close the page under the typing.
    bool escape = SIMPLEKEY == SDLK_ESCAPE && GS_MODE != 0 && !INTERFACE_INPUTTEXT_MODE;
    // Closing only changes the modes; this call carries on and still finishes the page frame for
    // the current frame.
    if (GUI.checkEvent(100) || escape)
        interfaceClosePage();
    if (helpmode) {
        GUI.addButtonImage(101, left + w - 55, barY, 23, 23, interfaceImage("ihelp.bmp"));
        if (GUI.checkEvent(101)) {
            // helpmode is both the switch for the help button and the help page number it opens.
            H_MODE = helpmode;
            HS_MODE = 0;
        }
    }
    // Leaves the text cursor in the title bar with black text, ready for the caller to print the
    // page title.
    tSetPosition(left + 15, top + 8);
    tSetColor(0, 0, 0);
}

void endPage() {}

void beginSubpage(int sx, int sy, int ex, int ey)
{
    GUI.drawLayoutBackground(sx, sy, ex, ey);
    GUI.drawLayoutExtrude2(sx + 5, sy + 28, ex - 5, ey - 5);
    GUI.addButtonImage(100, ex - 29, sy + 3, 23, 23, interfaceImage("iclose.bmp"));
    // Unlike the page's close button with the same id, this clears GSS_MODE alone: the other modes
    // stay and the close hook is not run.
    if (GUI.checkEvent(100))
        GSS_MODE = 0;
    tSetPosition(sx + 10, sy + 10);
}

void endSubpage() {}

// ---- mini help -------------------------------------------------------------------

void showHelp(const char* section, int pageheight, int startx)
{
    showHelpString(textloaderSelect("minihelp", section), pageheight, startx);
}

void showHelpString(const char* text, int pageheight, int startx)
{
    // The size must be set before the measuring pass, as the wrapping and the line height depend
    // on it.
    tSetFontSize(12);
    int width = INTERFACE_PAGE_WIDTH - startx + 10;
    int before = tGetY();
    // Silent pass: nothing is printed, but each line still moves the cursor down, so the
    // difference in y is the height of the wrapped text.
    interfacePrintAutoNewline(text, width, 1);
    int a = tGetY() - before;
    INTERFACE_MINIHELP_HEIGHT = a;

    CRGB bg = internal_color("minihelp-bg");
    // pageheight is the y near which the box ends, so the box grows upwards with its text. For
    // pageheight 600 and a text height of 45 it starts at 550, the text at 554, and the box ends
    // at 603.
    int y0 = pageheight - a - 5;
    internal_fill(startx, y0, width + 8, a + 8, internal_scaled(bg, 0.6f));
    internal_fill(startx + 1, y0 + 1, width + 6, a + 6, bg);
    tSetPosition(startx + 4, pageheight - a - 1);
    tSetColor("minihelp-text");
    interfacePrintAutoNewline(text, width, 0);
    tSetColor(255, 255, 255);
}

// ---- framed areas ------------------------------------------------------------------

void interfacePicture(const char* path, int x, int y, int w, int h)
{
    gSetColor(255, 255, 255);
    gBlit(path, x, y, w, h);
    gRect(x, y, w, h, 0, 0, 0, 150);
    gRect(x + 1, y + 1, w - 2, h - 2, 0, 0, 0, 100);
    gSetColor(255, 255, 255);
    tSetPosition(x + 3, y + 2);
}

// Two overlapping outlines, one shorter and one narrower, leave the four corner pixels unpainted.
// Their inner lines stay visible unless the caller fills over them.
static void internal_cutCornerOutline(int x, int y, int w, int h)
{
    gRect(x, y + 1, w, h - 2, 0, 0, 0, 255);
    gRect(x + 1, y, w - 2, h, 0, 0, 0, 255);
}

void interfaceTextArea(int x, int y, int w, int h)
{
    internal_cutCornerOutline(x, y, w, h);
    // An inset of one pixel covers the inner lines of the outline, leaving a thin border.
    internal_fill(x + 1, y + 1, w - 2, h - 2, internal_color("interface-textarea-bg"));
    gSetColor(255, 255, 255);
    tSetPosition(x + 3, y + 2);
}

void interfaceImportantTextArea(int x, int y, int w, int h)
{
    internal_cutCornerOutline(x, y, w, h);
    // An inset of two keeps those inner lines, which makes the border two pixels thick.
    internal_fill(x + 2, y + 2, w - 4, h - 4, internal_color("interface-importanttextarea-bg"));
    gSetColor(255, 255, 255);
    tSetPosition(x + 4, y + 3);
}

// Type 1 cuts one pixel off each corner, type 2 rounds them further, and other values give a
// square box. A null or empty colour name selects the default fill.
void interfaceCuteBox(int type, int x, int y, int w, int h, const char* color)
{
    CRGB fill = internal_color(color && color[0] ? color : "interface-cutebox-bg");
    CRGB border = internal_color("interface-cutebox-border");
    if (type == 1) {
        internal_fill(x + 1, y + 1, w - 2, h - 2, fill);
        internal_fill(x + 1, y, w - 2, 1, border);
        internal_fill(x + 1, y + h - 1, w - 2, 1, border);
        internal_fill(x, y + 1, 1, h - 2, border);
        internal_fill(x + w - 1, y + 1, 1, h - 2, border);
    } else if (type == 2) {
        // Two crossing fills leave the corners free. The four single border pixels at the end join
        // the shortened edges diagonally.
        internal_fill(x + 2, y + 1, w - 4, h - 2, fill);
        internal_fill(x + 1, y + 2, w - 2, h - 4, fill);
        internal_fill(x + 2, y, w - 4, 1, border);
        internal_fill(x + 2, y + h - 1, w - 4, 1, border);
        internal_fill(x, y + 2, 1, h - 4, border);
        internal_fill(x + w - 1, y + 2, 1, h - 4, border);
        internal_fill(x + 1, y + 1, 1, 1, border);
        internal_fill(x + 1, y + h - 2, 1, 1, border);
        internal_fill(x + w - 2, y + 1, 1, 1, border);
        internal_fill(x + w - 2, y + h - 2, 1, 1, border);
    } else {
        internal_fill(x, y, w, h, fill);
        gRect(x, y, w, h, border.r, border.g, border.b, 255);
    }
    gSetColor(255, 255, 255);
    tSetPosition(x + 4, y + 3);
}

void interfaceDrawOwnerCrest(int ownerid, int size)
{
    // The id indexes Owner directly, so it has to pass both upper bounds; a rejected id is logged
    // and nothing is drawn.
    if (ownerid < 1 || ownerid > OWNER_MAX || ownerid >= OWNER_HARD_NUM) {
        Log.i("interfaceDrawOwnerCrest owner ID out or range #%d  (si=%d)\n", ownerid, size);
        return;
    }
    const COwner& owner = Owner[ownerid];
    if (owner.crestfixedcolors)
        gSetColor(255, 255, 255);
    else
        gSetColor(owner.r, owner.g, owner.b);
    // Zero means the current font size. It is resolved before the file is chosen, since sizes
    // above 32 use a different image.
    if (size == 0)
        size = tGetFontSize();
    // The names come from save files: never read past the field.
    const char* field = size > 32 ? owner.crestfilename : owner.crestfilename32;
    std::string file(field, strnlen(field, sizeof owner.crestfilename));
    tDrawImage(file.c_str(), size);
    gSetColor(255, 255, 255);
}

// ---- scroller ------------------------------------------------------------------------

static int scrollerInstance = -1;

// A blocked arrow looks dimmed and has another sound but still reports clicks; the scroller's own
// clamping keeps the value in range.
static void internal_scrollerArrow(int id, int x, int y, const char* image, bool blocked)
{
    GUI.setButtonSound(blocked ? SOUND_BUTTONSCROLLERILLEGALCLICK : SOUND_BUTTONSCROLLERCLICK);
    if (blocked)
        GUI.setButtonColorUnselected();
    GUI.addButtonImageNoBackground(id, x, y, 18, 18, interfaceImage(image));
    GUI.restoreDefaultButtonColor();
}

// Returns the new first visible item, which the caller stores and passes in again next frame. For
// 0 to 100 with 10 visible the highest result is 90, so the last page ends at the maximum.
int interfaceScroller(int sx, int sy, int ey, int current, int minimum, int maximum, int visibleperpage, int step,
                      int allowmousewhell, int allowkeyboard, int specialcontrolcode)
{
    if (specialcontrolcode == INTERFACE_SCROLLER_RESET) {
        scrollerInstance = -1;
        return 0;
    }
    // Counting goes on past the limit, so the message below is logged once per frame however many
    // extra scrollers are drawn.
    scrollerInstance++;
    if (scrollerInstance >= INTERFACE_SCROLLER_MAX) {
        if (scrollerInstance == INTERFACE_SCROLLER_MAX)
            Log.i("interfaceScroller - scroller instance limit exceeded - terminated\n");
        return 0;
    }
    CInterfaceScrollerState& state = InterfaceScroller[scrollerInstance];
    // Saved here and restored before returning, so a scroller can be drawn in the middle of the
    // caller's text.
    int textX = tGetX(), textY = tGetY(), textStartX = FontEngine.startX, textStartY = FontEngine.startY;
    int fontSize = tGetFontSize();
    tSetFontSize(12);
    // A page size below one would divide by zero; one item per page is the safe reading.
    int visible = std::max(visibleperpage, 1);

    CRGB track = internal_color("GUI-scroller");
    internal_fill(sx + 6, sy + 5, 7, ey - sy - 10, track);
    gRect(sx + 5, sy + 5, 7, ey - sy - 10, 0, 0, 0, 255);

    int d = maximum - minimum;
    // Leaves 19 pixels at each end for an 18 pixel arrow and a gap of one.
    int trackLength = ey - sy - 38;
    int ty = sy + 19;
    int hh = trackLength, hy = ty;
    // The handle takes the visible share of the track. For sy 0, ey 238, a range of 0 to 100 and
    // 10 visible, the track is 200 and the handle 20; item 90 puts its top at 199 and its end at
    // 219, exactly at the track's end. When everything fits, the handle keeps the full track
    // length.
    if (d >= visible) {
        float handle = (float)trackLength / ((float)d / (float)visible);
        float top = (float)ty + (float)current * (handle / (float)visible);
        hh = (int)handle;
        hy = (int)top;
    }

    bool pressOnTrack = sx + 1 <= MOUSECLICKEDSTARTX && MOUSECLICKEDSTARTX < sx + 16 && ty <= MOUSECLICKEDSTARTY &&
                        MOUSECLICKEDSTARTY < ey - 19;
    // Only a press that began on the track may drag, so one started elsewhere and moved over it
    // has no effect. The length test also guards the division below.
    if (pressOnTrack && trackLength > 0) {
        bool pointerOnTrack = internal_inside(MOUSEX, MOUSEY, sx + 1, ty, sx + 16, ey - 19);
        // The pointer must be on the track to start a drag, but not to continue it, so the hand
        // may wander sideways.
        if (pointerOnTrack && MOUSEBUTTON == 1 && !state.dragging) {
            state.dragging = 1;
            // Remembers where the handle was gripped, so that it follows the pointer from that
            // point. A press beside the handle jumps instead: 100 pixels down a track of 200 gives
            // item 50 of 100.
            state.grabbedHandle = hy <= MOUSEY && MOUSEY <= hy + hh;
            state.grabOffset = state.grabbedHandle ? MOUSEY - hy - 5 : 0;
        }
        if (state.dragging && MOUSEBUTTON == 1) {
            int along = MOUSEY - ty - (state.grabbedHandle ? state.grabOffset : 0);
            float value = (float)d * ((float)along / (float)trackLength);
            current = (int)value;
        }
    }
    if (MOUSEBUTTON != 1)
        state.dragging = 0;

    int last = maximum - visibleperpage;
    current = std::max(current, minimum);
    current = std::min(current, last);

    // The handle is a button only for its looks; its clicks are not read, as the drag code above
    // works from the mouse state.
    if (visibleperpage < d) {
        GUI.setButtonSound(0);
        GUI.addButton(9, sx + 4, hy, 10, hh, "");
    }
    internal_scrollerArrow(1, sx, sy, "scrollerarrow-up.bmp", current <= minimum);
    if (GUI.checkEvent(1))
        current -= step;
    internal_scrollerArrow(2, sx, ey - 18, "scrollerarrow-down.bmp", current >= last);
    if (GUI.checkEvent(2))
        current += step;

    // Wheel and keys count only while the pointer is over a no-focus zone; elsewhere they are left
    // to the map.
    if (allowmousewhell && MAPINFOCUS == 0) {
        if (MOUSEWHEEL > 0)
            current -= step;
        else if (MOUSEWHEEL < 0)
            current += step;
    }
    if (allowkeyboard && MAPINFOCUS == 0) {
        switch (SIMPLEKEY) {
        // Goes past the last page on purpose of simplicity; the return statement cuts it back to
        // last.
        case SDLK_END: current = maximum; break;
        case SDLK_HOME: current = minimum; break;
        case SDLK_PAGEUP: current -= step; break;
        case SDLK_PAGEDOWN: current += step; break;
        default: break;
        }
    }
    current = std::max(current, minimum);
    GUI.restoreDefaultButtonColor();
    GUI.restoreDefaultButtonSound();
    // Restores the line start first, then the current point alone, so a later newline still
    // returns to the caller's margin.
    tSetPosition(textStartX, textStartY);
    tSetPositionCurrentOnly(textX, textY);
    tSetFontSize(fontSize);
    return std::min(current, last);
}

// ---- text input ----------------------------------------------------------------------

namespace {

// Zero-terminated edit text. processKey can write the terminator at index
// INTERFACE_INPUTTEXT_LIMIT + 1, so the array needs at least two more places than the limit.
struct CEditBuffer {
    char text[INTERFACE_INPUTTEXT_SIZE] = {};
    int maxlen = 999;
    float blink = 0;
    int blinkUp = 1;

    void set(const char* s)
    {
        // Null becomes an empty text, and longer input is cut to the limit.
        std::snprintf(text, INTERFACE_INPUTTEXT_LIMIT + 1, "%s", s ? s : "");
    }
    // One key of this frame. Typing stops one character past the maximum,
    // which lets the focus cursor show that the text is too long.
    void processKey()
    {
        INTERFACE_INPUTTEXT_MODE = 1;
        INTERFACE_INPUTTEXT_MODE_PREPARETOCLEAR = 0;
        int key = SIMPLEKEY;
        // With maxlen 5, a text of 5 characters still takes one more key and a text of 6 refuses
        // it.
        int len = (int)std::strlen(text);
        // Handled before the length checks, so a text that is already too long can still be
        // shortened.
        if (key == SDLK_BACKSPACE) {
            if (len > 0)
                text[len - 1] = 0;
            return;
        }
        // 127 is the Delete key, not a character.
        if (key < 32 || key > 126 || len > INTERFACE_INPUTTEXT_LIMIT || len > maxlen)
            return;
        // With Shift or Caps Lock active only letters are accepted, as capitals; other keys are
        // dropped.
        if (SIMPLEKEYMOD & (KMOD_LSHIFT | KMOD_RSHIFT | KMOD_CAPS)) {
            if (key < 'a' || key > 'z')
                return;
            key = key - 'a' + 'A';
        }
        text[len] = (char)key;
        text[len + 1] = 0;
    }
    // Moves blink up and down between 0 and 1. A frameTime of 20 adds 0.02, so each direction
    // takes 50 such frames; clamping at the ends stops a long frame from overshooting.
    void advanceBlink()
    {
        float delta = Timer.frameTime * 0.001f;
        blink += blinkUp ? delta : -delta;
        if (blink >= 1) {
            blink = 1;
            blinkUp = 0;
        } else if (blink <= 0) {
            blink = 0;
            blinkUp = 1;
        }
    }
    int alpha(int base, int range) const { return std::min(255, base + (int)((float)range * blink)); }
};

// InputBuffer keeps its text from frame to frame, while interfaceInputBox reloads FocusBuffer on
// every call.
CEditBuffer InputBuffer, FocusBuffer;

int inputBoxFocus = -1;    // call position in the frame of the box with the keyboard
int inputBoxInstance = -1; // call position of the box being drawn
int inputBoxHovered = -1;
int inputBoxCursorBefore = 1;

} // namespace

// Codes: -3 sets the maximum length, -1 clears, -2 replaces the text, 0 takes a key and draws;
// others only return the text. The pointer leads into the shared buffer, so copy the text if it
// must survive later calls.
const char* interfaceInputText(int controlcode, int param, const char* newtext)
{
    CEditBuffer& b = InputBuffer;
    switch (controlcode) {
    case -3: b.maxlen = param; return b.text;
    case -1: b.text[0] = 0; return b.text;
    case -2: b.set(newtext); return b.text;
    case 0: break;
    default: return b.text;
    }
    b.processKey();
    tPrintRaw(b.text);
    int x = tGetX(), y = tGetY(), size = tGetFontSize();
    b.advanceBlink();
    gFillRect(x, y, 6, size, 100, 100, 100, b.alpha(55, 200));
    gRect(x, y, 6, size, 200, 200, 200, b.alpha(155, 100));
    gSetColor(255, 255, 255);
    return b.text;
}

// Typing (0) and drawing (1) are separate codes here, so a box without the keyboard can still draw
// its text. The caret appears only with param 1, and turns red once the text is longer than the
// maximum.
const char* interfaceInputTextFocus(int /*editid*/, int controlcode, int param, const char* newtext)
{
    CEditBuffer& b = FocusBuffer;
    switch (controlcode) {
    case -3: b.maxlen = param; break;
    case -2: b.set(newtext); break;
    case 0: b.processKey(); break;
    case 1: {
        tPrintRaw(b.text);
        if (param == 1) {
            b.advanceBlink();
            bool tooLong = (int)std::strlen(b.text) > b.maxlen;
            int a = b.alpha(155, 100);
            if (tooLong)
                gRect(tGetX(), tGetY(), 2, tGetFontSize(), 255, 0, 0, a);
            else
                gRect(tGetX(), tGetY(), 2, tGetFontSize(), 200, 200, 200, a);
            gSetColor(255, 255, 255);
        }
        break;
    }
    default: break;
    }
    return b.text;
}

int interfaceInputBoxHasFocus()
{
    return inputBoxFocus >= 0;
}

void interfaceInputBoxSetFocus(int focus)
{
    // Position 0 is the first box drawn in a frame.
    inputBoxFocus = focus ? 0 : -1;
}

// The caller owns the text: pass in the current value and keep the returned one for the next
// frame.
std::string interfaceInputBox(const std::string& text, int maxlen, int w)
{
    // Boxes are told apart by their place in the frame, like scrollers, so
    // that a click on one does not leave every box of the page typing.
    static int frameSeen = -1;
    if (frameSeen != ENGINE_FRAME) {
        frameSeen = ENGINE_FRAME;
        inputBoxInstance = -1;
    }
    int self = ++inputBoxInstance;
    int x = tGetX(), y = tGetY(), size = tGetFontSize();
    bool over = internal_inside(MOUSEX, MOUSEY, x, y, x + w - 1, y + size + 3);
    if (MOUSECLICKED) {
        // A box drops the focus only if it holds it, so the drawing order does not matter. On a
        // click from box 0 to box 2, box 0 lets go and box 2 takes over; in the other direction
        // box 0 takes it and box 2 leaves it alone.
        if (over)
            inputBoxFocus = self;
        else if (inputBoxFocus == self)
            inputBoxFocus = -1;
    }
    if (over && inputBoxHovered != self) {
        // The old cursor is saved only when coming from outside all boxes. Otherwise, moving
        // straight from one box to another could save the text cursor as the one to restore.
        if (inputBoxHovered < 0)
            inputBoxCursorBefore = cursorGet();
        inputBoxHovered = self;
        cursorSelect(2);
    } else if (!over && inputBoxHovered == self) {
        inputBoxHovered = -1;
        cursorSelect(inputBoxCursorBefore);
    }
    bool focused = inputBoxFocus == self;

    gFillRect(x, y, w, size + 4, 0, 0, 0, 200);
    int grey = over || focused ? 160 : 150;
    gFillRect(x + 1, y + 1, w - 2, size + 2, grey, grey, grey, 255);

    int textR = tGetParam(TEXT_CURRENTCOLOR_R, 0), textG = tGetParam(TEXT_CURRENTCOLOR_G, 0),
        textB = tGetParam(TEXT_CURRENTCOLOR_B, 0);
    tSetColor(0, 0, 0);
    tSetPositionCurrentOnly(x + 3, y + 2);
    interfaceInputTextFocus(0, -3, maxlen, "");
    // The edit buffer is shared by all boxes, so this box's text is loaded before a key is applied
    // to it.
    interfaceInputTextFocus(0, -2, 0, text.c_str());
    if (focused)
        interfaceInputTextFocus(0, 0, 0, "");
    // Copied into a string at once, because the next box overwrites the buffer.
    std::string result = interfaceInputTextFocus(0, 1, focused ? 1 : 0, "");
    tSetColor(textR, textG, textB);
    gSetColor(255, 255, 255);
    // Ends to the right of the box, so that following text continues on the same line.
    tSetPositionCurrentOnly(x + w, y);
    return result;
}

// ---- word-wrapped printing ---------------------------------------------------------------

void myprint(const char* text, int silentmode, int devmode)
{
    if (silentmode)
        return;
    tPrintRaw(text);
    if (devmode) {
        int r = tGetParam(TEXT_CURRENTCOLOR_R, 0), g = tGetParam(TEXT_CURRENTCOLOR_G, 0),
            b = tGetParam(TEXT_CURRENTCOLOR_B, 0);
        tSetColor("red");
        tPrintRaw("|");
        tSetColor(r, g, b);
    }
}

// Breaks at the last space or newline that fits and drops that character. With 10 pixels per
// character and a width of 50, "ab cd ef" reaches 50 at the d, goes back to the first space and
// prints "ab", then "cd" and "ef". Silent mode runs the same steps without printing, so both modes
// use the same height.
void interfacePrintAutoNewline(const char* text, int textareawidth, int silentmode)
{
    if (!text)
        return;
    size_t n = std::strlen(text);
    size_t start = 0;
    while (start < n) {
        int sum = 0;
        size_t i = start;
        bool cut = false; // the line ended by width or at a newline
        for (; i < n; i++) {
            if (text[i] == '\n') {
                cut = true;
                break;
            }
            char one[2] = {text[i], 0};
            sum += tStrlen(one);
            if (sum >= textareawidth) {
                cut = true;
                break;
            }
        }
        size_t last = i < n ? i : n - 1; // the line's last character
        size_t breakAt = std::string::npos;
        // The search stops before the line's first character. A word too long for the line
        // therefore finds no break and is split after the character that reached the width.
        if (cut)
            for (size_t k = last; k > start; k--)
                if (text[k] == ' ' || text[k] == '\n') {
                    breakAt = k;
                    break;
                }
        size_t end = breakAt != std::string::npos ? breakAt : last + 1;
        std::string line(text + start, end - start);
        // A newline at the very start of a line comes through as the line itself; it is not
        // printed, and the tNewline below makes the blank line.
        if (line != "\n")
            myprint(line.c_str(), silentmode, 0);
        tNewline();
        // Each branch moves at least one character on, so the loop ends even when a single
        // character is wider than the area.
        start = breakAt != std::string::npos ? breakAt + 1 : last + 1;
    }
}

// ---- tooltips -------------------------------------------------------------------------------

void addTooltip(int sx, int sy, int w, int h, const char* text)
{
    if (!internal_inside(MOUSEX, MOUSEY, sx, sy, sx + w, sy + h))
        return;
    // Only stored here and drawn by interfaceReset, above the page. If several hovered areas
    // overlap, the last call in the frame wins.
    Tooltip.s = text ? text : "";
    Tooltip.x = sx;
    Tooltip.y = sy + h - 1;
    Tooltip.status = 1;
    if (Settings.devShowTooltipBoundBox)
        gRect(sx, sy, w, h, 200, 50, 50, 255);
}

void addTooltip(int sx, int sy, int w, int h, const std::string& text)
{
    addTooltip(sx, sy, w, h, text.c_str());
}

void beginTooltip()
{
    // There is one saved position, so begin and end pairs cannot be nested.
    Tooltip.tmpx = tGetX();
    Tooltip.tmpy = tGetY();
}

void endTooltip(const char* text)
{
    // The area runs from the saved cursor to the current one plus a font height, which suits text
    // printed on one line between the two calls.
    addTooltip(Tooltip.tmpx, Tooltip.tmpy, tGetX() - Tooltip.tmpx, tGetY() + tGetFontSize() - Tooltip.tmpy, text);
}

void internal_invalidateAllTooltips()
{
    Tooltip.status = 0;
}

void internal_interfaceDrawTooltip()
{
    if (!Tooltip.status)
        return;
    tSetFontSize(15);
    tSetShadowMode(0);
    tSetColor("tooltip-text");
    const std::string& s = Tooltip.s;
    int lines = 0, widest = 0;
    size_t start = 0;
    // The equal sign makes an empty text or a trailing newline count as a line. "a\nbb" gives 2
    // lines and a height of 45, one line of that being padding.
    while (start <= s.size()) {
        size_t end = s.find('\n', start);
        if (end == std::string::npos)
            end = s.size();
        size_t len = end - start;
        if (len > 1022) {
            Log.fe("tooltip::draw buffer out of range!\n");
            len = 1022;
        }
        widest = std::max(widest, tStrlen(s.substr(start, len).c_str()));
        lines++;
        start = end + 1;
    }
    int w = widest + 15, h = (lines + 1) * 15;
    int x = Tooltip.x, y = Tooltip.y + 3;
    // Pushed left until it fits: x 1200 with a width of 200 on a 1280 screen becomes 1080.
    if (x + w > Config.screenWidth)
        x = Config.screenWidth - w;
    if (y + h > Config.screenHeight)
        y = Tooltip.y - h - 30;
    CRGB bg = internal_color("tooltip-bg");
    internal_fill(x, y, w, h, internal_scaled(bg, 0.1f), 150);
    internal_fill(x + 1, y + 1, w - 2, h - 2, internal_scaled(bg, 0.8f), 150);
    internal_fill(x + 2, y + 2, w - 4, h - 4, bg, 150);
    CRGB edge = internal_scaled(bg, 0.9f);
    gRect(x + 3, y + 3, w - 6, h - 6, edge.r, edge.g, edge.b, 150);
    gSetColor(255, 255, 255);
    tSetPosition(x + 6, y + 6);
    tPrintRaw(s.c_str());
}

// ---- map no-focus zones ---------------------------------------------------------------------

static void internal_mapZone(int sx, int sy, int ex, int ey, int mode)
{
    std::vector<CInterfaceMapNoFocusZone::CMNFZ>& list = InterfaceMapNoFocusZone.zone;
    CInterfaceMapNoFocusZone::CMNFZ* slot = nullptr;
    // Reuses a released slot before growing the list, so its size settles at the most zones held
    // at once.
    for (auto& z : list)
        if (!z.status) {
            slot = &z;
            break;
        }
    if (!slot) {
        list.emplace_back();
        slot = &list.back();
    }
    *slot = {sx, sy, ex, ey, mode, 1, InterfaceMapNoFocusZone.cycle};
}

void mapNoFocusZone(int sx, int sy, int ex, int ey)
{
    internal_mapZone(sx, sy, ex, ey, 1);
}

void mapNoFocusNoZoomZone(int sx, int sy, int ex, int ey)
{
    internal_mapZone(sx, sy, ex, ey, 2);
}

void mapNoFocusZoneNewFrame()
{
    MAPINFOCUS = 1;
    MAPNOZOOM = 0;
    MAPNOSCROLL = 0;
    // Flipping the mark makes it differ from that of the zones registered since the last call.
    // Each zone is thus tested once below and then released, so pages must register their zones
    // again every frame, and map focus follows the previous frame's zones.
    InterfaceMapNoFocusZone.cycle ^= 1;
    for (auto& z : InterfaceMapNoFocusZone.zone) {
        if (!z.status)
            continue;
        if (internal_inside(MOUSEX, MOUSEY, z.sx, z.sy, z.ex, z.ey)) {
            MAPINFOCUS = 0;
            if (z.mode == 2)
                MAPNOZOOM = 1;
        }
        // Zones live for the frame they were registered in.
        if (z.cycle != InterfaceMapNoFocusZone.cycle)
            z.status = 0;
    }
}

// ---- frame ------------------------------------------------------------------------------------

void interfaceInit() {}

// Order matters: the editor goes over the page, the tooltip over both, and the screenshot comes
// after them so that it shows everything. The rest puts the text defaults and per-frame counters
// back for the next frame.
void interfaceReset()
{
    if (EDIT_MODE && ENABLE_EDIT)
        arDisplayEditor(); // the developer layout editor, over the page, under the tooltips
    internal_interfaceDrawTooltip();
    // A tooltip lasts one frame and has to be added again while the pointer stays on its area.
    internal_invalidateAllTooltips();
    if (SIMPLEKEY == SDLK_PRINTSCREEN) {
        std::string file = std::string("data/screenshot_v") + GAMEVERSION + ".bmp";
        if (gTakeScreenshot(file.c_str()))
            Log.i("Screenshot taken\n");
        else
            Log.e("[interface] screenshot \"%s\" could not be written\n", file.c_str());
    }
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    INTERFACE_MINIHELP_HEIGHT = 0;
    // Two-step clearing: processKey resets the second flag, so the mode survives the reset of a
    // frame with typing active and ends at the first reset of a frame without it.
    if (INTERFACE_INPUTTEXT_MODE_PREPARETOCLEAR)
        INTERFACE_INPUTTEXT_MODE = 0;
    INTERFACE_INPUTTEXT_MODE_PREPARETOCLEAR = 1;
    inputBoxInstance = -1;
    interfaceScroller(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, INTERFACE_SCROLLER_RESET);
}
