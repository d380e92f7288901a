// Buttons: the click rule, placement, the same id twice, disabled and frozen
// elements, check buttons, caption shrinking and the drawn face.
#include "toolkit_fixture.h"

#include <string>
#include <vector>

namespace {

// The face covers x 100 to 179 and y 100 to 123. The outside point is on the same rows, 200 to the
// right.
constexpr int BX = 100, BY = 100, BW = 80, BH = 24;
constexpr int INSIDE_X = BX + 10, INSIDE_Y = BY + 10;
constexpr int OUTSIDE_X = BX + 200, OUTSIDE_Y = BY + 10;

struct ClickCase {
    const char* what;
    // The fields in order are the pointer's x and y, the button held down, the button released in
    // this frame, and the x and y where the press began. The cases use 0 for none, 1 for left and
    // 3 for right.
    MouseState mouse;
    int clicked;
};

TEST_F(Toolkit, ClickNeedsLeftPressAndReleaseInside)
{
    // The press point and the release point must both lie in the rectangle. Its far edges are
    // exclusive: x = 180 misses, while (179, 123) still hits.
    const ClickCase cases[] = {
        {"left press and release inside", {INSIDE_X, INSIDE_Y, 0, 1, INSIDE_X, INSIDE_Y}, 1},
        {"press outside, release inside", {INSIDE_X, INSIDE_Y, 0, 1, OUTSIDE_X, OUTSIDE_Y}, 0},
        {"press inside, release outside", {OUTSIDE_X, OUTSIDE_Y, 0, 1, INSIDE_X, INSIDE_Y}, 0},
        {"right button", {INSIDE_X, INSIDE_Y, 0, 3, INSIDE_X, INSIDE_Y}, 0},
        {"still held", {INSIDE_X, INSIDE_Y, 1, 0, INSIDE_X, INSIDE_Y}, 0},
        {"right edge is outside", {BX + BW, INSIDE_Y, 0, 1, BX + BW, INSIDE_Y}, 0},
        {"bottom-right corner pixel", {BX + BW - 1, BY + BH - 1, 0, 1, BX, BY}, 1},
    };
    for (const ClickCase& c : cases) {
        c.mouse.apply();
        GUI.addButton(7, BX, BY, BW, BH, "Click");
        EXPECT_EQ(GUI.checkEvent(7), c.clicked) << c.what;
        nextFrame();
    }
    EXPECT_EQ(GUI.checkEvent(7), 0) << "an id not added this frame is never clicked";
}

TEST_F(Toolkit, PressLeaveAndComeBackStillClicks)
{
    // The rule looks at where the press began and where the release happens, not at the path
    // between. The press point stays the same in all three frames, so leaving the button does not
    // cancel it.
    const MouseState frames[] = {
        {INSIDE_X, INSIDE_Y, 1, 0, INSIDE_X, INSIDE_Y},   // press on the button
        {OUTSIDE_X, OUTSIDE_Y, 1, 0, INSIDE_X, INSIDE_Y}, // drag away, still held
        {INSIDE_X, INSIDE_Y, 0, 1, INSIDE_X, INSIDE_Y},   // back and release
    };
    int clicks = 0;
    for (const MouseState& m : frames) {
        m.apply();
        GUI.addButton(3, BX, BY, BW, BH, "Back");
        clicks += GUI.checkEvent(3);
        nextFrame();
    }
    EXPECT_EQ(clicks, 1);
}

// Adding an id again replaces its element and its result, so checkEvent has to be asked after one
// add and before the next. The second copy lies 100 pixels lower, away from the pointer, and
// reports 0.
TEST_F(Toolkit, SameIdTwiceInAFrameKeepsOneElementAndReportsEachAdd)
{
    MouseState{INSIDE_X, INSIDE_Y, 0, 1, INSIDE_X, INSIDE_Y}.apply();
    GUI.addButton(5, BX, BY, BW, BH, "First");
    EXPECT_EQ(GUI.checkEvent(5), 1);
    GUI.addButton(5, BX, BY + 100, BW, BH, "Second");
    EXPECT_EQ(GUI.checkEvent(5), 0);
    EXPECT_EQ(GUISystem.obj.size(), 1u);
    EXPECT_EQ(element(5).text, "Second");
    GUI.addButton(5, BX, BY, BW, BH, "Third");
    EXPECT_EQ(GUI.checkEvent(5), 1);
}

TEST_F(Toolkit, DisabledButtonIsGreyAndDeadAndOnlyForTheNextOne)
{
    // Both colours are 100, so the second button must show a hovered face of 120 whether it uses
    // the chosen or the default colour.
    GUI.setButtonColor(100, 100, 100);
    GUI.setDefaultButtonColor(100, 100, 100);
    colorSelect("GUI-disabledbutton");
    RGB disabled = {colorGetR(), colorGetG(), colorGetB()};
    MouseState{INSIDE_X, INSIDE_Y, 0, 1, INSIDE_X, INSIDE_Y}.apply();
    GUI.disableNextButton();
    GUI.setButtonCoords(10, 10); // placing the cursor does not use up the disabling
    // The caption is empty so that the centre pixel shows the face and not a letter.
    GUI.addButton(1, BX, BY, BW, BH, "");
    EXPECT_EQ(GUI.checkEvent(1), 0);
    RGB face = pixel(BX + BW / 2, BY + BH / 2);
    // hovered: 1.2 times the disabled colour
    EXPECT_EQ(face, (RGB{guiScaleComponent(disabled[0], 1.2f), guiScaleComponent(disabled[1], 1.2f),
                         guiScaleComponent(disabled[2], 1.2f)}));

    MouseState{INSIDE_X, INSIDE_Y + 100, 0, 1, INSIDE_X, INSIDE_Y + 100}.apply();
    GUI.addButton(2, BX, BY + 100, BW, BH, "");
    EXPECT_EQ(GUI.checkEvent(2), 1);
    EXPECT_EQ(pixel(BX + BW / 2, BY + 100 + BH / 2), (RGB{120, 120, 120}));
}

TEST_F(Toolkit, FreezeModeStopsEveryClickButKeepsTheHoverLook)
{
    GUI.setFreezeMode(1);
    MouseState{INSIDE_X, INSIDE_Y, 0, 1, INSIDE_X, INSIDE_Y}.apply();
    GUI.addButton(1, BX, BY, BW, BH, "Frozen");
    // The text covers the same rectangle as the button and is added after it, so it is the element
    // remembered under the pointer.
    GUI.addText(2, BX, BY, BW, BH, "Text");
    GUI.addCheckButton(3, 0);
    EXPECT_EQ(GUI.checkEvent(1) + GUI.checkEvent(2) + GUI.checkEvent(3), 0);
    EXPECT_EQ(GUISystem.lastmouseover_obj_rawid, GUISystem.find(2));
    GUI.setFreezeMode(0);
    nextFrame();
    MouseState{INSIDE_X, INSIDE_Y, 0, 1, INSIDE_X, INSIDE_Y}.apply();
    GUI.addButton(1, BX, BY, BW, BH, "Thawed");
    EXPECT_EQ(GUI.checkEvent(1), 1);
}

TEST_F(Toolkit, CheckButtonReportsItsNewStateInTheSameFrame)
{
    tSetPosition(200, 200);
    MouseState{205, 205, 0, 1, 205, 205}.apply();
    // The click is settled while the element is added: state 0 goes in and getButtonState gives 1
    // at once.
    GUI.addCheckButton(4, 0);
    EXPECT_EQ(GUI.checkEvent(4), 1);
    EXPECT_EQ(GUI.getButtonState(4), 1);
    EXPECT_EQ(element(4).w, 24);
    nextFrame();
    tSetPosition(200, 200);
    GUI.addCheckButton(4, 1); // the screen passes back what it stored
    EXPECT_EQ(GUI.getButtonState(4), 1);
    EXPECT_EQ(GUI.getButtonState(99), 0);
}

TEST_F(Toolkit, AutomaticButtonsFlowInRowsTwoPixelsApart)
{
    // Automatic size follows the font: its size plus 7 in height, the caption's length plus 10 in
    // width. A newline returns to the x where the row began, one button height plus 2 further
    // down.
    tSetPosition(50, 300);
    GUI.addButton(1, "One");
    GUI.addButton(2, "Second");
    GUI.addButton(3, "3");
    // copies: adding a button may move the list
    const auto a = element(1), b = element(2), c = element(3);
    EXPECT_EQ(a.x, 50);
    EXPECT_EQ(a.y, 300);
    EXPECT_EQ(a.h, tGetFontSize() + 7);
    EXPECT_EQ(a.w, tStrlen("One") + 10);
    EXPECT_EQ(b.x, a.x + a.w + 2);
    EXPECT_EQ(c.x, b.x + b.w + 2);
    EXPECT_EQ(b.y, 300);
    GUI.newline();
    GUI.addButton(4, "Next row");
    EXPECT_EQ(element(4).x, 50);
    EXPECT_EQ(element(4).y, 300 + a.h + 2);

    GUI.setMinimumButtonWidth(120);
    GUI.addButton(5, "Wide");
    EXPECT_EQ(element(5).w, 120);
    GUI.setMinimumButtonWidth(0);
}

TEST_F(Toolkit, RightAlignedButtonsLineUpLeftwards)
{
    tSetPosition(600, 400);
    GUI.addButton(1, GUI_ALIGNTORIGHT, GUI_AUTO, -1, -1, "Right");
    GUI.addButton(2, GUI_ALIGNTORIGHT, GUI_AUTO, -1, -1, "Further");
    const auto &a = element(1), &b = element(2);
    // The first button ends 4 pixels left of the cursor, 600 - 4 = 596. The second measures its
    // gap from the first one's left edge, so the row grows leftwards.
    EXPECT_EQ(a.x + a.w, 596);
    EXPECT_EQ(b.x + b.w, a.x - 4);
    EXPECT_EQ(b.y, 400);
}

TEST_F(Toolkit, MisplacedAlignmentValuesAreLogged)
{
    size_t mark = logMark();
    GUI.addButton(1, 10, GUI_ALIGNTORIGHT, 40, 20, "");
    GUI.addButton(2, 10, 10, GUI_ALIGNTOBOTTOM, 20, "");
    GUI.setStyle(-5, 1);
    EXPECT_EQ(GUI.getStyle(-6), 0);
    // No element has id 77, so the message shows -1 for the failed lookup and 77 for the id asked
    // for.
    GUI.addTooltip(77, "nobody");
    EXPECT_TRUE(loggedSince(mark, "[GUI] GUI_ALIGNTORIGHT can be set for x argument only!\n"));
    EXPECT_TRUE(loggedSince(mark, "[GUI] GUI_ALIGNTOBOTTOM can be set for y argument only!\n"));
    EXPECT_TRUE(loggedSince(mark, "[GUI] setStyle(-5,1) invalid parameter\n"));
    EXPECT_TRUE(loggedSince(mark, "[GUI] getStyle(-6) invalid parameter\n"));
    EXPECT_TRUE(loggedSince(mark, "[GUI] setTooltip wrong id  (id -1, oid 77)\n"));
}

TEST_F(Toolkit, BottomAlignmentSitsAboveTheCursorAndWarnsOncePerRun)
{
    size_t mark = logMark();
    tSetPosition(300, 500);
    GUI.addButton(1, GUI_AUTO, GUI_ALIGNTOBOTTOM, 50, 20, "");
    EXPECT_EQ(element(1).y, 480);
    GUI.addButton(2, GUI_AUTO, GUI_ALIGNTOBOTTOM, 50, 20, "");
    std::string log = logText().substr(mark);
    const std::string warning = "[GUI] GUI_ALIGNTOBOTTOM not fully implemented! (this notice will be logged only once)";
    // find gives npos when the text is missing, and npos is greater than size(), so this demands
    // that the notice appear after the mark. As it is logged once per run, it must not have been
    // used up earlier in the same process.
    EXPECT_LE(log.find(warning), log.size());
    EXPECT_EQ(log.find(warning, log.find(warning) + 1), std::string::npos);
}

TEST_F(Toolkit, StyleParametersRoundTrip)
{
    GUI.setStyle(GUI_STYLE_PIXELSIZE, 2);
    EXPECT_EQ(GUISystem.style.isPixelated, 1);
    GUI.setStyle(GUI_STYLE_PIXELSIZE, 0);
    EXPECT_EQ(GUISystem.style.isPixelated, 0);
    GUI.setStyle(GUI_STYLE_SHADOW, 0);
    GUI.setStyle(GUI_STYLE_IMAGERESIZE, 12);
    EXPECT_EQ(GUI.getStyle(GUI_STYLE_SHADOW), 0);
    EXPECT_EQ(GUI.getStyle(GUI_STYLE_IMAGERESIZE), 12);
    EXPECT_EQ(GUI.getStyle(GUI_STYLE_BLACKOUTLINE), 1);
}

// The face is drawn in single-precision shades of the face colour:
// 100 x 1.3 gives 129, not 130.
TEST_F(Toolkit, FaceShadesAreSinglePrecisionFactors)
{
    GUI.setButtonColor(100, 100, 100);
    struct Look {
        const char* what;
        MouseState mouse;
        int face;
    } looks[] = {
        {"plain", {}, 100},
        {"hover", {INSIDE_X, INSIDE_Y, 0, 0, OUTSIDE_X, OUTSIDE_Y}, 120},
        {"held", {INSIDE_X, INSIDE_Y, 1, 0, INSIDE_X, INSIDE_Y}, 139}, // 1.4f is just below 1.4
    };
    for (const Look& l : looks) {
        l.mouse.apply();
        GUI.addButton(1, BX, BY, BW, BH, "");
        EXPECT_EQ(pixel(BX + 40, BY + 12)[0], l.face) << l.what;
        nextFrame();
    }
    // The outline takes the outermost pixel, so the shaded edges lie one pixel in: row 101 at the
    // top, row 122 at the bottom and column 178 on the right.
    GUI.addButton(1, BX, BY, BW, BH, "");
    EXPECT_EQ(pixel(BX, BY + 12), (RGB{0, 0, 0}));              // outline
    // 1.3f, 1.4f and 0.9f lie just below their decimals, so cutting the fraction gives 129, 139
    // and 89. The product must not be rounded to float before that: 129.999995 would become 130.
    // 1.2f, 1.5f and 1.7f are exact or just above, so 120, 150 and 170 come out whole.
    EXPECT_EQ(pixel(BX + 20, BY + 1)[0], 129);                  // top light edge, 1.3
    EXPECT_EQ(pixel(BX + 4, BY + 1)[0], 150);                   // accent, 1.5
    EXPECT_EQ(pixel(BX + 1, BY + 1)[0], 170);                   // corner, 1.7
    EXPECT_EQ(pixel(BX + 20, BY + BH - 2)[0], 89);              // bottom dark edge, 0.9f
    EXPECT_EQ(pixel(BX + BW - 2, BY + 12)[0], 89);              // right dark edge
}

// The horizontal extent of caption pixels (white on the dark face) in a row band.
int captionWidth(int x0, int x1, int y0, int y1)
{
    std::vector<unsigned char> block = Toolkit::readBlock(x0, y0, x1 - x0, y1 - y0);
    int left = -1, right = -1;
    for (int x = x0; x < x1; x++)
        for (int y = y0; y < y1; y++) {
            // The block holds four bytes per pixel, row by row from y0. With x0 = 100, x1 = 600
            // and y0 = 200, pixel (103, 201) starts at (1 x 500 + 3) x 4 = 2012.
            const unsigned char* p = &block[((size_t)(y - y0) * (x1 - x0) + (x - x0)) * 4];
            if (p[0] > 200 && p[1] > 200 && p[2] > 200) {
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
        }
    return left < 0 ? 0 : right - left + 1;
}

// The same caption printed plainly at a size, measured the same way.
int plainWidth(const char* caption, int size)
{
    int before = tGetFontSize();
    tSetFontSize(size);
    tSetColor(255, 255, 255);
    tSetPosition(20, 500);
    tPrintRaw(caption);
    tSetFontSize(before);
    return captionWidth(0, 1000, 500, 530);
}

TEST_F(Toolkit, CaptionShrinksAtMostSixPointsThenOverflows)
{
    const char* caption = "A caption far wider than its button";
    int size = tGetFontSize();
    GUI.setButtonColor(30, 30, 90);
    GUI.addButton(1, 300, 200, 60, 30, caption);
    EXPECT_EQ(tGetFontSize(), size) << "the font size comes back";
    // The band reaches far beyond the face at x 300 to 359, so the overflowing part of the caption
    // is measured too.
    int drawn = captionWidth(100, 600, 200, 230);
    EXPECT_NEAR(drawn, plainWidth(caption, size - 6), 1);
    EXPECT_GT(drawn, 60) << "it overflows the face";

    nextFrame();
    // One step smaller is enough for this one.
    const char* nearly = "Nearly fits";
    // The caption needs its own width plus 10, and this is one pixel less. Full size just fails,
    // and a single step of two points is enough.
    int fitsAt = tStrlen(nearly) + 10 - 1;
    GUI.addButton(1, 300, 200, fitsAt, 30, nearly);
    EXPECT_NEAR(captionWidth(100, 600, 200, 230), plainWidth(nearly, size - 2), 1);

    nextFrame();
    // With shrinking off the caption keeps its full size, so the band below is made wider to take
    // in the longer overflow.
    GUISystem.shrinkFontIfNeeded = 0;
    GUI.addButton(1, 300, 200, 60, 30, caption);
    EXPECT_NEAR(captionWidth(0, 700, 200, 230), plainWidth(caption, size), 1);
}

TEST_F(Toolkit, StyleFileSetsFaceAndTextAndLayoutColours)
{
    GUI.reloadAll();
    colorSelect("GUIlayout-bg");
    EXPECT_EQ(GUILayout.baser, colorGetR());
    EXPECT_EQ(GUISystem.style.button.r, GUISystem.style.defaultbutton.r);
    EXPECT_EQ(GUISystem.style.imageRecolor.r, 255);
    // Components are clamped to 0 to 255: 400 becomes 255 and -3 becomes 0.
    GUI.setButtonColor(400, -3, 20);
    EXPECT_EQ(GUISystem.style.button.r, 255);
    EXPECT_EQ(GUISystem.style.button.g, 0);
    GUI.restoreDefaultButtonColor();
    EXPECT_EQ(GUISystem.style.button.r, GUISystem.style.defaultbutton.r);
}

TEST_F(Toolkit, LayoutPainterBevelsInShadesOfTheBase)
{
    GUI.setLayoutColor(100, 100, 100);
    // The arguments are two corners. The light edge is checked at column 339 and the shadow line
    // at row 329, each one short of the far corner (340, 330).
    GUI.drawLayoutExtrude(300, 300, 340, 330);
    EXPECT_EQ(pixel(300, 300)[0], 80);  // 0.8 rim
    EXPECT_EQ(pixel(301, 329)[0], 40);  // 0.4 shadow line
    EXPECT_EQ(pixel(339, 310)[0], 150); // 1.5 light edge
    EXPECT_EQ(pixel(338, 310)[0], 135); // 1.35
    EXPECT_EQ(pixel(320, 315)[0], 80);  // inner 0.8
    // The second painter differs in its inner area, which is lighter than the base of 100 where
    // the first one's is darker.
    GUI.drawLayoutExtrude2(400, 300, 440, 330);
    EXPECT_EQ(pixel(420, 315)[0], 110); // inner 1.1
}

} // namespace
