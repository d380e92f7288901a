/*
 * Draws one page that holds the toolkit's widgets in their different looks, rebuilt from scratch
 * on each frame. A widget is added under an id, drawn and tested against the mouse in the same
 * call, and its result is read back by that id straight after. Values that must outlive a frame,
 * such as check box states and the scroll position, sit in the Gallery object and are handed to
 * the widgets again next time. GS_MODE chooses between the page and a short closed notice, and
 * GSS_MODE opens the sub-page inside it.
 */
#include "gui/gallery.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "core/config.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/ttfont.h"
#include "game/gamemodes.h"
#include "gui/gui.h"
#include "gui/interface.h"
#include "gui/progressbar.h"
#include "gui/resources.h"

namespace {

const char* const BODY_FONT = "opensans/OpenSans-Regular.ttf";
const char* const BOLD_FONT = "opensans/OpenSans-Bold.ttf";
const char* const TITLE_FONT = "cantarell/Cantarell-Bold.otf";

struct CGalleryState {
    bool started = false;
    int sound = 1;
    int bounds = 0;
    int listTop = 0;
    int lastClick = 0;
    std::string lastCaption = "nothing yet";
    std::string company = "Gearhold Motor Works";
    bool editingNote = true;
};
CGalleryState Gallery;

void internal_body(int size = 14)
{
    tSetFont(BODY_FONT, size);
    tSetColor(20, 24, 32);
}

void internal_heading(int x, int y, const char* text)
{
    tSetFont(BOLD_FONT, 14);
    tSetColor(28, 40, 64);
    tSetPosition(x, y);
    tPrintRaw(text);
    gFillRect(x, y + 20, 460, 1, 110, 118, 130, 255);
    internal_body();
}

// Remembers which demonstration element was clicked last, for the status line.
void internal_noteClick(int id, const char* caption)
{
    if (!GUI.checkEvent(id))
        return;
    Gallery.lastClick = id;
    Gallery.lastCaption = caption;
}

void internal_button(int id, const char* caption)
{
    GUI.addButton(id, caption);
    internal_noteClick(id, caption);
}

// A button shown as if the pointer were over it (or pressing it), so one
// picture holds every look.
void internal_buttonWithLook(int id, const char* caption, bool held)
{
    // Puts the pointer and the click start 6 pixels inside the spot where the button is about to
    // be placed, so it counts as hovered, and as held when the mouse button is down. MOUSECLICKED
    // is 0 so the faked pointer can't cause a press. The six real values must be back before the
    // next element is tested.
    int saved[6] = {MOUSEX, MOUSEY, MOUSEBUTTON, MOUSECLICKED, MOUSECLICKEDSTARTX, MOUSECLICKEDSTARTY};
    MOUSEX = MOUSECLICKEDSTARTX = tGetX() + 6;
    MOUSEY = MOUSECLICKEDSTARTY = tGetY() + 6;
    MOUSEBUTTON = held ? 1 : 0;
    MOUSECLICKED = 0;
    GUI.addButton(id, caption);
    MOUSEX = saved[0];
    MOUSEY = saved[1];
    MOUSEBUTTON = saved[2];
    MOUSECLICKED = saved[3];
    MOUSECLICKEDSTARTX = saved[4];
    MOUSECLICKEDSTARTY = saved[5];
    // The faked hover was recorded as the element under the mouse; without this reset,
    // getTooltipString could answer for it.
    GUISystem.lastmouseover_obj_rawid = -1;
}

void internal_buttons(int x, int y)
{
    internal_heading(x, y, "Buttons");
    internal_body(15);
    tSetPosition(x, y + 28);
    internal_button(11, "Standard");
    internal_buttonWithLook(12, "Hover", false);
    internal_buttonWithLook(13, "Held", true);
    // Lasts for one element. Drawing that element also puts the button colour back to the default,
    // so a special colour has to be set after it, as the next lines do.
    GUI.disableNextButton();
    internal_button(14, "Disabled");
    GUI.setButtonColorUnselected();
    internal_button(15, "Unselected");
    GUI.setButtonColor(164, 70, 48);
    internal_button(16, "Accent");
    GUI.restoreDefaultButtonColor();
    // Freezing still allows the hover look but blocks the held look and the press until it is set
    // back to 0.
    GUI.setFreezeMode(1);
    internal_button(17, "Frozen");
    GUI.setFreezeMode(0);

    GUI.newline();
    internal_button(18, "Automatic width for a longer caption");
    // The face is fixed at 104 pixels, which leaves 94 for the caption; a wider one is drawn in a
    // smaller font if shrinking is switched on.
    GUI.addButton(19, GUI_AUTO, GUI_AUTO, 104, -1, "Shrinking caption");
    internal_noteClick(19, "Shrinking caption");

    GUI.newline();
    GUI.addButtonImage(20, GUI_AUTO, GUI_AUTO, 30, -1, interfaceImage("ihelp.bmp"));
    internal_noteClick(20, "Image button");
    // Bare images leave the text cursor where it was; the row moves on by hand.
    GUI.addButtonImageNoBackground(21, GUI_AUTO, GUI_AUTO, 22, -1, interfaceImage("scrollerarrow-up.bmp"));
    internal_noteClick(21, "Image without face");
    tSetPositionCurrentOnly(tGetX() + 26, tGetY());
    int bg = gGetImageIdFromFilename(GUI_CHECKBOX_BG), tick = gGetImageIdFromFilename(GUI_CHECKBOX_TICK);
    GUI.addButtonImage3(22, GUI_AUTO, tGetY() + 1, 20, 20, bg, bg, tick);
    internal_noteClick(22, "Layered image button");
    tSetPositionCurrentOnly(tGetX() + 30, tGetY());
    tSetColor(40, 60, 110);
    GUI.addText(23, "Clickable text");
    internal_noteClick(23, "Clickable text");
    internal_body(15);
    // Right-aligned buttons run from right to left, so Cancel comes first. Placed from the text
    // cursor, its right edge is at x + 456; if it is 60 wide it starts at x + 396, and OK then
    // ends at x + 392.
    tSetPosition(x + 460, tGetY());
    GUI.addButton(24, GUI_ALIGNTORIGHT, GUI_AUTO, -1, -1, "Cancel");
    internal_noteClick(24, "Cancel");
    GUI.addButton(25, GUI_ALIGNTORIGHT, GUI_AUTO, -1, -1, "OK");
    internal_noteClick(25, "OK");
    // The right-aligned buttons moved the line start, so it has to return to x before the next
    // newline.
    tSetPosition(x, tGetY());

    GUI.newline();
    // A click flips the state inside the add call. It has to be copied back, because the next
    // frame passes the stored value in again and would undo the click.
    GUI.addCheckButton(26, Gallery.sound);
    Gallery.sound = GUI.getButtonState(26);
    tSetPositionCurrentOnly(tGetX() + 6, tGetY() + 2);
    tPrintRaw("Sound effects   ");
    GUI.addCheckButton(27, Gallery.bounds);
    Gallery.bounds = GUI.getButtonState(27);
    Settings.devShowTooltipBoundBox = Gallery.bounds;
    tSetPositionCurrentOnly(tGetX() + 6, tGetY() + 2);
    tPrintRaw("Show tooltip areas");

    internal_body(13);
    tSetPosition(x, y + 132);
    tSetColor(60, 66, 78);
    tPrint("Last click: %s", Gallery.lastCaption.c_str());
}

void internal_framedAreas(int x, int y)
{
    internal_heading(x, y, "Framed areas");
    interfaceTextArea(x, y + 28, 224, 66);
    tSetFont(BODY_FONT, 13);
    tSetColor(228, 232, 238);
    interfacePrintAutoNewline("A text area. Long text is word-wrapped to the width it is given.", 214, 0);
    interfaceImportantTextArea(x + 236, y + 28, 224, 66);
    tSetColor(255, 236, 200);
    interfacePrintAutoNewline("An important area: the bank wants its loan back next quarter.", 212, 0);

    const struct {
        int type;
        const char* label;
    } boxes[] = {{1, "Cute box 1"}, {2, "Cute box 2"}, {3, "Plain box"}};
    for (int i = 0; i < 3; i++) {
        // Three boxes of 148 with gaps of 8 fill 460 pixels, the length of the heading's line.
        interfaceCuteBox(boxes[i].type, x + i * 156, y + 104, 148, 28, "");
        tSetColor(230, 236, 245);
        tSetPositionCurrentOnly(tGetX() + 4, tGetY() + 2);
        tPrintRaw(boxes[i].label);
    }
    internal_body();
}

void internal_progressBars(int x, int y)
{
    internal_heading(x, y, "Progress bars");
    progressbarSetBorderColor(30, 34, 44);
    progressbarSetBackgroundColor(70, 78, 92);
    progressbarSetForegroundColor(60, 170, 90);
    const float values[] = {0.0f, 50.0f, 100.0f};
    for (int i = 0; i < 3; i++) {
        progressbarRender(values[i], x + i * 156, y + 30, 120, 12);
        tSetPosition(x + i * 156 + 126, y + 26);
        tPrint("%d%%", (int)values[i]);
    }
    progressbarSetBackgroundColor(70, 60, 30);
    progressbarSetForegroundColor(236, 196, 52);
    tSetPosition(x, y + 48);
    tPrintRaw("Meter:");
    progressbarRenderGraphicalTmp(6, x + 52, y + 53, 40, 10);
}

void internal_numbers(int x, int y)
{
    internal_heading(x, y, "Number formats");
    const long long samples[] = {-1234567, 999, 1000, 2500000000LL};
    for (int i = 0; i < 4; i++) {
        // Fills two columns row by row: sample 3 lands in the right column (3 % 2 = 1) of the
        // second row (3 / 2 = 1), at y + 48.
        tSetPosition(x + (i % 2) * 236, y + 28 + (i / 2) * 20);
        tPrint("%lld", samples[i]);
        tSetPosition(x + (i % 2) * 236 + 110, tGetY());
        tPrint("%s%s", i == 3 ? "$" : "", my_number_format(samples[i]));
    }
}

void internal_painter(int x, int y)
{
    internal_heading(x, y, "Layout painter");
    const char* const labels[] = {"Extrude", "Extrude 2", "Fill 0.7", "Rect 0.4"};
    for (int i = 0; i < 4; i++) {
        int sx = x + i * 117, sy = y + 28;
        switch (i) {
        case 0: GUI.drawLayoutExtrude(sx, sy, sx + 108, sy + 40); break;
        case 1: GUI.drawLayoutExtrude2(sx, sy, sx + 108, sy + 40); break;
        case 2: GUI.drawLayoutFill(sx, sy, sx + 108, sy + 40, 0.7f); break;
        default: GUI.drawLayoutRect(sx, sy, sx + 108, sy + 40, 0.4f); break;
        }
        internal_body(13);
        tSetPosition(sx + 8, sy + 11);
        tPrintRaw(labels[i]);
    }
}

void internal_picture(int x, int y)
{
    internal_heading(x, y, "Picture");
    interfacePicture("data/images/system/icon.png", x, y + 28, 64, 64);
    internal_body(13);
    tSetPosition(x + 80, y + 32);
    interfacePrintAutoNewline("A picture is stretched to its frame and gets a thin dark outline, "
                              "inside and out.", 370, 0);
}

void internal_list(int x, int y)
{
    internal_heading(x, y, "Scrolling list");
    static const char* const kinds[] = {"Runabout", "Tourer", "Roadster", "Sedan", "Coupe", "Pickup", "Van", "Limousine"};
    const int rows = 40, visible = 8, rowHeight = 20;
    interfaceTextArea(x, y + 28, 440, visible * rowHeight + 6);
    tSetFont(BODY_FONT, 14);
    // The second test ends the list early when fewer than eight rows are left: with listTop at 36,
    // rows 36 to 39 are drawn.
    for (int i = 0; i < visible && Gallery.listTop + i < rows; i++) {
        int n = Gallery.listTop + i;
        int ry = y + 31 + i * rowHeight;
        if (n % 2)
            gFillRect(x + 1, ry, 438, rowHeight, 255, 255, 255, 14);
        tSetColor(228, 232, 238);
        tSetPosition(x + 8, ry + 1);
        // The data is computed from the row number: row 0 is 1905, 12 hp and 650, row 39 is 2022,
        // 168 hp and 69095 before formatting.
        tPrint("%d", 1905 + n * 3);
        tSetPosition(x + 70, ry + 1);
        tPrintRaw(kinds[n % 8]);
        tSetPosition(x + 200, ry + 1);
        tPrint("%d hp", 12 + n * 4);
        tSetPosition(x + 300, ry + 1);
        tPrint("$%s", my_number_format(650 + n * n * 45));
    }
    gSetColor(255, 255, 255);
    // The rows are already drawn, so a new top shows on the next frame. The scroller's lower end,
    // y + 34 + 160, matches the bottom of the text area at y + 28 + 166.
    Gallery.listTop =
        interfaceScroller(x + 441, y + 28, y + 34 + visible * rowHeight, Gallery.listTop, 0, rows, visible, 1, 1, 1, 0);
    internal_body();
}

void internal_input(int x, int y)
{
    internal_heading(x, y, "Text input");
    internal_body();
    tSetPosition(x, y + 30);
    tPrintRaw("Company name");
    tSetPosition(x + 120, y + 28);
    Gallery.company = interfaceInputBox(Gallery.company, 24, 260);
    tSetPosition(x + 390, y + 30);
    tSetColor(80, 86, 96);
    tSetFont(BODY_FONT, 12);
    tPrintRaw("click to type");

    internal_body();
    tSetPosition(x, y + 62);
    tPrintRaw("Note");
    interfaceTextArea(x + 120, y + 58, 260, 24);
    tSetColor(240, 240, 240);
    if (Gallery.editingNote && !interfaceInputBoxHasFocus())
        interfaceInputText(0, 0, "");
    else
        tPrintRaw(interfaceInputText(1, 0, ""));
    internal_body(15);
    tSetPosition(x + 390, y + 58);
    // The caption is chosen before the click is handled, so it changes on the frame after the
    // press.
    internal_button(30, Gallery.editingNote ? "Done" : "Edit");
    if (GUI.checkEvent(30))
        Gallery.editingNote = !Gallery.editingNote;
}

void internal_tooltips(int x, int y)
{
    internal_heading(x, y, "Tooltips");
    internal_body(15);
    tSetPosition(x, y + 28);
    internal_button(31, "Point at me");
    // Has to follow the button: adding an element clears its tooltip, and the tooltip area is
    // taken from the position stored by that add.
    GUI.addTooltip(31, "A tooltip follows the element under the pointer.\nIt can have several lines.");
    internal_body();
    tSetPosition(tGetX() + 16, y + 30);
    beginTooltip();
    tPrint("Price: $%s", my_number_format(12500));
    endTooltip("Printed text can carry a tooltip too.");
}

void internal_subpage(int x, int y)
{
    internal_heading(x, y, "Page and sub-page");
    if (!GSS_MODE) {
        internal_body(15);
        tSetPosition(x, y + 28);
        internal_button(32, "Open the sub-page");
        if (GUI.checkEvent(32))
            GSS_MODE = 1;
        return;
    }
    beginSubpage(x, y + 26, x + 460, y + 120);
    tSetFont(BOLD_FONT, 14);
    tSetColor(28, 40, 64);
    tPrintRaw("Sub-page");
    internal_body(13);
    tSetPosition(x + 14, y + 60);
    interfacePrintAutoNewline("A sub-page opens inside a page. Its close button shuts only the sub-page; "
                              "Escape or the close button of the page shuts the deepest open level.",
                              430, 0);
}

void internal_closedPage()
{
    int w = Config.screenWidth, h = Config.screenHeight;
    internal_body(16);
    tSetColor(230, 234, 240);
    const char* text = "The gallery page is closed.";
    tSetPosition(w / 2 - tStrlen(text) / 2, h / 2 - 40);
    tPrintRaw(text);
    const char* again = "Open it again";
    // The 10 is the padding that automatic button widths add to the caption; leaving it out would
    // put the button off centre by 5 pixels.
    tSetPosition(w / 2 - (tStrlen(again) + 10) / 2, h / 2);
    internal_button(40, again);
    if (GUI.checkEvent(40)) {
        GS_MODE = 1;
        GSS_MODE = 1;
    }
}

} // namespace

void guiGalleryScreen()
{
    // Runs once. Repeating it would reopen the page on each frame.
    if (!Gallery.started) {
        Gallery.started = true;
        GS_MODE = 1;
        GSS_MODE = 1;
        interfaceInputText(-2, 0, "Typing goes here");
        GUI.restoreDefaultButtonSound();
    }
    int w = Config.screenWidth, h = Config.screenHeight;
    gSetMode(GRAPHICSMODE_GRADIENTHORIZONTAL, 1);
    gSetSecondaryColor(14, 20, 34);
    gFillRect(0, 0, w, h, 44, 62, 96, 255);
    // The gradient mode and its second colour are shared drawing state and must be reset, or later
    // fills would fade too.
    gSetMode(GRAPHICSMODE_GRADIENTHORIZONTAL, 0);
    gSetSecondaryColor(255, 255, 255);
    gSetColor(255, 255, 255);
    // Taken from the check box as it stood after the last frame, so the click that turns sound off
    // still plays SOUND_BUTTONCLICK and the one that turns it on uses id 0.
    GUISystem.soundButtonClickID = Gallery.sound ? SOUND_BUTTONCLICK : 0;

    if (GS_MODE == 0) {
        internal_closedPage();
    } else {
        beginPageEx(1, 0, 1000, 700);
        tSetFont(TITLE_FONT, 16);
        tPrintRaw("Interface gallery");
        // Sections sit at fixed offsets and don't know their neighbours' height; making one taller
        // means moving those below it by hand. The left headings end at INTERFACE_SX + 470, 33
        // pixels before the right column.
        int left = INTERFACE_SX + 10, right = INTERFACE_SX + 503, top = INTERFACE_SY + 10;
        internal_buttons(left, top);
        internal_framedAreas(left, top + 176);
        internal_progressBars(left, top + 326);
        internal_numbers(left, top + 404);
        internal_painter(left, top + 476);
        internal_list(right, top);
        internal_input(right, top + 214);
        internal_tooltips(right, top + 310);
        internal_subpage(right, top + 370);
        internal_picture(right, top + 506);
        showHelp("gallery", INTERFACE_EY, INTERFACE_SX);
        endPage();
    }
    interfaceReset();
}

void guiGalleryInstall()
{
    // Starts at 1, so the screen of mode 0 is left as it is.
    for (int mode = 1; mode < MAINMODE_COUNT; mode++)
        EngineHooks.modeScreen[mode] = guiGalleryScreen;
}
