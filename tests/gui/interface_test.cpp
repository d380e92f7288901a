// Pages and widgets: page geometry, the close rule, scrollers, text input,
// input boxes, word wrapping, tooltips, map no-focus zones and the reset.
#include "toolkit_fixture.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/game.h"
#include "scratch_folder.h"

namespace {

// Changes the global screen size for one scope: the constructor keeps the old width and height and
// the destructor puts them back, so a test that stops early still leaves Config as it found it.
struct ScreenSize {
    int w, h;
    ScreenSize(int nw, int nh) : w(Config.screenWidth), h(Config.screenHeight)
    {
        Config.screenWidth = nw;
        Config.screenHeight = nh;
    }
    ~ScreenSize()
    {
        Config.screenWidth = w;
        Config.screenHeight = h;
    }
};

TEST_F(Toolkit, PageGeometryForDefaultAndOversizedPages)
{
    // A size of 0 or less asks for the default, 1000 x 700. A page that fits is centred: on 1920 x
    // 1080, left is (1920 - 1000) / 2 = 460 and top is (1080 - 700) / 2 = 190. At 1024 x 768
    // centring would put the top at 34, but the expected top is 6. The limits leave 24 pixels of
    // width (1100 - 24 = 1076) and 73 of height (772 - 73 = 699).
    struct Case {
        int screenW, screenH, w, h;
        int left, top, pageW, pageH;
    } cases[] = {
        {1024, 768, 0, 0, 12, 6, 1000, 700},      // default size, too tall to centre
        {1920, 1080, 0, 0, 460, 190, 1000, 700},  // centred
        {1372, 772, 1200, 800, 86, 6, 1200, 699}, // height limited to the screen
        {1100, 900, 1400, 600, 12, 150, 1076, 600}, // width limited to the screen
        {1024, 768, 400, -5, 312, 6, 400, 700},
    };
    for (const Case& c : cases) {
        ScreenSize screen(c.screenW, c.screenH);
        beginPageEx(0, 0, c.w, c.h);
        SCOPED_TRACE(std::to_string(c.screenW) + "x" + std::to_string(c.screenH) + " page " +
                     std::to_string(c.w) + "x" + std::to_string(c.h));
        // The inner area starts 5 right of and 30 below the page corner and ends 6 short of the
        // far edges, so its size is the difference: for the page at 460, 190 it runs from 465, 220
        // to 1454, 884, which is 989 x 664.
        EXPECT_EQ(INTERFACE_SX, c.left + 5);
        EXPECT_EQ(INTERFACE_SY, c.top + 30);
        EXPECT_EQ(INTERFACE_EX, c.left + c.pageW - 6);
        EXPECT_EQ(INTERFACE_EY, c.top + c.pageH - 6);
        EXPECT_EQ(INTERFACE_W, c.pageW - 11);
        EXPECT_EQ(INTERFACE_H, c.pageH - 36);
        EXPECT_EQ(INTERFACE_PAGE_WIDTH, c.pageW - 30);
        EXPECT_EQ(tGetX(), c.left + 15);
        EXPECT_EQ(tGetY(), c.top + 8);
        nextFrame();
    }
}

TEST_F(Toolkit, NewspaperPageShrinksIntoThePaper)
{
    ScreenSize screen(1920, 1080);
    // The mode is set just around beginPage, so that no other page is laid out under it.
    INTERFACE_SPECIAL_MODE = 1;
    beginPage(0, 0); // 1000 x 700 at 460, 190 before the paper's margins
    INTERFACE_SPECIAL_MODE = 0;
    // The paper moves the corner by 100 and 30 and takes 195 off the width and 60 off the height,
    // which leaves margins of 95 on the right and 30 at the bottom. The usual insets come on top:
    // 565, 250 and 794 x 604.
    EXPECT_EQ(INTERFACE_SX, 460 + 100 + 5);
    EXPECT_EQ(INTERFACE_SY, 190 + 30 + 30);
    EXPECT_EQ(INTERFACE_W, 1000 - 195 - 11);
    EXPECT_EQ(INTERFACE_H, 700 - 60 - 36);
    EXPECT_EQ(pixel(700, 400), (RGB{0, 0, 0})) << "no page background on the paper";
}

TEST_F(Toolkit, PageKnowsWhenThePointerIsOverIt)
{
    ScreenSize screen(1024, 768);
    // One pixel left of the page's edge at 312. The second position, 711, 533, is the last pixel
    // inside a page of 400 x 300, so the two checks pin down the border at opposite corners.
    MouseState{311, 234}.apply();
    beginPageEx(0, 0, 400, 300); // left 312, top 234
    EXPECT_EQ(INTERFACE_PAGE_IN_FOCUS, 0);
    nextFrame();
    MouseState{312 + 399, 234 + 299}.apply();
    beginPageEx(0, 0, 400, 300);
    EXPECT_EQ(INTERFACE_PAGE_IN_FOCUS, 1);
}

int closeCalls = 0;
// Stands in for the room's close hook. It captures nothing, so the count lives outside the test
// and has to be zeroed before each case.
void countClose() { closeCalls++; }

TEST_F(Toolkit, EscapeClosesTheDeepestOpenTier)
{
    // The tiers nest in the order GS_MODE, GSS_MODE, GSSS_MODE, G_MODE_BRANCH. One Escape clears
    // the deepest one that is not 0 and leaves those above it: 2, 3, 4, 0 becomes 2, 3, 0, 0.
    struct Case {
        int gs, gss, gsss, branch;
        int wantGs, wantGss, wantGsss, wantBranch;
    } cases[] = {
        {2, 0, 0, 0, 0, 0, 0, 0},
        {2, 3, 0, 0, 2, 0, 0, 0},
        {2, 3, 4, 0, 2, 3, 0, 0},
        {2, 3, 4, 5, 2, 3, 4, 0},
        {0, 3, 0, 0, 0, 3, 0, 0}, // no page open in the room: Escape is not ours
    };
    roomTriggerClosePageHook = countClose;
    for (const Case& c : cases) {
        GS_MODE = c.gs;
        GSS_MODE = c.gss;
        GSSS_MODE = c.gsss;
        G_MODE_BRANCH = c.branch;
        // 7 is a marker: closing any tier must clear G_MODE_VARIABLE1 to 0, while an Escape that
        // closes nothing must leave it at 7.
        G_MODE_VARIABLE1 = H_MODE = 7;
        closeCalls = 0;
        SIMPLEKEY = SDLK_ESCAPE;
        beginPage(0, 0);
        EXPECT_EQ(GS_MODE, c.wantGs);
        EXPECT_EQ(GSS_MODE, c.wantGss);
        EXPECT_EQ(GSSS_MODE, c.wantGsss);
        EXPECT_EQ(G_MODE_BRANCH, c.wantBranch);
        // The hook runs for a closed sub tier as well as for the whole page, so whether it is
        // expected depends on GS_MODE alone.
        bool closed = c.gs != 0;
        EXPECT_EQ(closeCalls, closed ? 1 : 0);
        EXPECT_EQ(G_MODE_VARIABLE1, closed ? 0 : 7);
        nextFrame();
    }
    // The hook is global; left set, it would go on calling countClose in later tests.
    roomTriggerClosePageHook = nullptr;
}

TEST_F(Toolkit, EscapeWaitsOneFrameAfterTheLastTypedKey)
{
    ScreenSize screen(1024, 768);
    GS_MODE = 5;
    // frame 1: a text field takes a key
    SIMPLEKEY = 'a';
    tSetPosition(100, 100);
    // Mode 0 passes SIMPLEKEY to the text field. The returned text does not matter here, just the
    // trace that a key was typed, which holds back Escape in the next frame.
    interfaceInputText(0, 0, "");
    nextFrame();
    // frame 2: Escape, but the field was typing until the last reset
    SIMPLEKEY = SDLK_ESCAPE;
    beginPage(0, 0);
    EXPECT_EQ(GS_MODE, 5);
    nextFrame();
    // frame 3: no typing since the reset before the previous one
    SIMPLEKEY = SDLK_ESCAPE;
    beginPage(0, 0);
    EXPECT_EQ(GS_MODE, 0);
}

TEST_F(Toolkit, CloseAndHelpButtonsOfPagesAndSubpages)
{
    ScreenSize screen(1024, 768);
    GS_MODE = 2;
    // the close button of a default page: left 12, top 6, at (left + w - 30, top + 4)
    MouseState close{12 + 1000 - 30 + 10, 6 + 4 + 10, 0, 1, 12 + 1000 - 30 + 10, 6 + 4 + 10};
    close.apply();
    beginPage(0, 0);
    EXPECT_EQ(GS_MODE, 0);
    nextFrame();

    MouseState help{12 + 1000 - 55 + 10, 6 + 4 + 10, 0, 1, 12 + 1000 - 55 + 10, 6 + 4 + 10};
    help.apply();
    GS_MODE = 2;
    // The first argument is the help topic. A click on the help button copies it to H_MODE and
    // leaves the page open, so GS_MODE must still be 2.
    beginPage(42, 0);
    EXPECT_EQ(H_MODE, 42);
    EXPECT_EQ(GS_MODE, 2);
    nextFrame();

    GSS_MODE = 3;
    // beginSubpage takes edges, not a size: the close button is placed back from the right edge at
    // x 400, so the click is at 376, 208. With 400 as a width the button would be near 471. The
    // click closes the GSS_MODE tier and not the page around it.
    MouseState sub{400 - 29 + 5, 200 + 3 + 5, 0, 1, 400 - 29 + 5, 200 + 3 + 5};
    sub.apply();
    beginSubpage(100, 200, 400, 400);
    EXPECT_EQ(GSS_MODE, 0);
    EXPECT_EQ(GS_MODE, 2);
    EXPECT_EQ(tGetX(), 110);
}

// ---- scroller ----------------------------------------------------------------

constexpr int SX = 600, SY = 100, EY = 400; // a track of 262 pixels from y 119

int scroll(int current, int minimum, int maximum, int visible, int step = 1, int wheel = 1, int keys = 1)
{
    // Each call in a frame takes the next scroller slot, so callers that want the same slot again
    // must end the frame first. The scroller does not keep the value: the result has to be passed
    // in again as current.
    return interfaceScroller(SX, SY, EY, current, minimum, maximum, visible, step, wheel, keys, 0);
}

TEST_F(Toolkit, ScrollerClampsItsValue)
{
    // The highest value is maximum - visible, the first item of the last page: 95 of 100 with 10
    // showing becomes 90. This limit is applied after the minimum, so 3 in 0..8 with 10 showing
    // becomes 8 - 10 = -2.
    struct Case {
        int current, minimum, maximum, visible, want;
    } cases[] = {
        {5, 0, 100, 10, 5},
        {-4, 0, 100, 10, 0},
        {95, 0, 100, 10, 90},
        {3, 0, 8, 10, -2}, // everything fits: the last clamp wins, even below the minimum
        {3, 0, 10, 10, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scroll(c.current, c.minimum, c.maximum, c.visible), c.want)
            << c.current << " in " << c.minimum << ".." << c.maximum << " showing " << c.visible;
        nextFrame();
    }
    // no handle when everything fits
    scroll(0, 0, 10, 10);
    // Element 9 is the handle, and find gives a negative index when it is absent. This check must
    // come before the next call, which adds a handle within the same frame.
    EXPECT_LT(GUISystem.find(9), 0);
    scroll(0, 0, 11, 10);
    EXPECT_GE(GUISystem.find(9), 0);
}

TEST_F(Toolkit, ScrollerFollowsWheelKeysAndArrows)
{
    // The wheel, the page keys and the arrow buttons all move by the step, 3 here, and not by the
    // 10 visible items: 20 becomes 17 or 23. Home goes to the minimum and End to 100 - 10 = 90.
    struct Case {
        const char* what;
        int wheel, key;
        MouseState mouse;
        int want;
    } cases[] = {
        {"wheel up", 1, 0, {}, 17},
        {"wheel down", -1, 0, {}, 23},
        {"page up", 0, SDLK_PAGEUP, {}, 17},
        {"page down", 0, SDLK_PAGEDOWN, {}, 23},
        {"home", 0, SDLK_HOME, {}, 0},
        {"end", 0, SDLK_END, {}, 90},
        {"up arrow", 0, 0, {SX + 9, SY + 9, 0, 1, SX + 9, SY + 9}, 17},
        {"down arrow", 0, 0, {SX + 9, EY - 9, 0, 1, SX + 9, EY - 9}, 23},
    };
    for (const Case& c : cases) {
        c.mouse.apply();
        MOUSEWHEEL = c.wheel;
        SIMPLEKEY = c.key;
        EXPECT_EQ(scroll(20, 0, 100, 10, 3), c.want) << c.what;
        nextFrame();
    }
    // over the map the wheel and the keys belong to the map
    MAPINFOCUS = 1;
    MOUSEWHEEL = 1;
    SIMPLEKEY = SDLK_HOME;
    EXPECT_EQ(scroll(20, 0, 100, 10, 3), 20);
    // Cleared before the last check, so that the scroller's own two flags are the one reason left
    // for ignoring the wheel and the key.
    MAPINFOCUS = 0;
    nextFrame();
    // and a scroller may refuse them
    MOUSEWHEEL = 1;
    SIMPLEKEY = SDLK_HOME;
    EXPECT_EQ(scroll(20, 0, 100, 10, 3, 0, 0), 20);
}

TEST_F(Toolkit, ScrollerDragKeepsItsStatePerScrollerAcrossFrames)
{
    const int ty = SY + 19, length = EY - SY - 38;
    // The second scroller of the frame is dragged from the top of its empty track
    // (its handle is elsewhere); the first one sees nothing.
    const int x2 = SX + 100;
    // The drag state is found by the order of the calls within a frame: a belongs to slot 0 and b
    // to slot 1. The order must stay the same from frame to frame, or a drag would carry on in the
    // other scroller.
    auto frame = [&](MouseState m, int& a, int& b) {
        m.apply();
        a = scroll(a, 0, 100, 10);
        b = interfaceScroller(x2, SY, EY, b, 0, 100, 10, 1, 1, 1, 0);
        nextFrame();
    };
    int a = 0, b = 50;
    // With b at 50 the handle starts about 131 pixels down the track, so a press 2 pixels down
    // hits bare track. The value there is 2 / 262 of 100, which is cut to 0.
    frame({x2 + 8, ty + 2, 1, 0, x2 + 8, ty + 2}, a, b); // press on the track above the handle
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0) << "a press on the bare track jumps there";
    EXPECT_EQ(InterfaceScroller[1].dragging, 1);
    EXPECT_EQ(InterfaceScroller[1].grabbedHandle, 0);
    EXPECT_EQ(InterfaceScroller[0].dragging, 0);
    // The press point stays the same while the pointer moves, as in a real drag. 131 of 262 pixels
    // is half the range, so 50.
    frame({x2 + 8, ty + length / 2, 1, 0, x2 + 8, ty + 2}, a, b);
    EXPECT_EQ(b, 50);
    // Once begun, the drag follows y even when x has left the track. The track's end stands for
    // 100, which the clamp brings down to 90.
    frame({x2 + 60, ty + length, 1, 0, x2 + 8, ty + 2}, a, b); // off the track, still held
    EXPECT_EQ(b, 90) << "clamped to the last page";
    // The pointer's place in the release frame is not used: 10 pixels down the track would give
    // about 3, but b stays at 90.
    frame({x2 + 8, ty + 10, 0, 1, x2 + 8, ty + 2}, a, b); // released: the drag ends
    EXPECT_EQ(InterfaceScroller[1].dragging, 0);
    EXPECT_EQ(b, 90);
    EXPECT_EQ(a, 0);
}

TEST_F(Toolkit, ScrollerHandleGrabbedAndDraggedMovesByTheTrackShare)
{
    const int ty = SY + 19, length = EY - SY - 38;
    // 100 items, 10 a page: the handle is a tenth of the track, at current x a hundredth.
    int handleTop = ty + (int)(50.0f * ((float)length / 10.0f / 10.0f));
    int current = 50;
    MouseState press{SX + 8, handleTop + 5, 1, 0, SX + 8, handleTop + 5};
    press.apply();
    current = scroll(current, 0, 100, 10);
    EXPECT_EQ(InterfaceScroller[0].grabbedHandle, 1);
    // 0 at the press although the pointer is 5 pixels into the handle, so the field does not hold
    // the distance from the handle's top.
    EXPECT_EQ(InterfaceScroller[0].grabOffset, 0);
    nextFrame();
    int before = current;
    // 262 / 10 is cut to 26 pixels, and 26 / 262 of 100 is 9.9 items, which is why the check
    // allows one item either way.
    MouseState{SX + 8, handleTop + 5 + length / 10, 1, 0, SX + 8, handleTop + 5}.apply();
    current = scroll(current, 0, 100, 10);
    EXPECT_NEAR(current - before, 10, 1) << "a tenth of the track is a tenth of the range";
}

TEST_F(Toolkit, EleventhScrollerOfAFrameIsRefused)
{
    size_t mark = logMark();
    // Ten scrollers use up the frame's slots. Those after them return 0 rather than their current
    // value of 5, so the result of a refused scroller cannot be told from a real scroll to the
    // top.
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(scroll(5, 0, 100, 10), 5);
    EXPECT_EQ(scroll(5, 0, 100, 10), 0);
    EXPECT_EQ(scroll(5, 0, 100, 10), 0);
    // The log is cut at the mark, so lines written before this test are not counted.
    std::string log = logText().substr(mark);
    const std::string line = "interfaceScroller - scroller instance limit exceeded - terminated\n";
    size_t first = log.find(line);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "logged once per frame";
    nextFrame();
    EXPECT_EQ(scroll(5, 0, 100, 10), 5) << "the next frame starts counting again";
}

// ---- text input --------------------------------------------------------------------

std::string typeKeys(const char* keys, int mod)
{
    // Each key gets a frame of its own, because SIMPLEKEY holds a single key. A \b in the string
    // stands for Backspace, and the modifier is set for every key.
    for (const char* k = keys; *k; k++) {
        SIMPLEKEY = *k == '\b' ? (int)SDLK_BACKSPACE : (int)*k;
        SIMPLEKEYMOD = mod;
        tSetPosition(100, 100);
        interfaceInputText(0, 0, "");
        Toolkit::nextFrame();
    }
    // Mode 1 hands back the text gathered so far.
    return interfaceInputText(1, 0, "");
}

TEST_F(Toolkit, TextInputTypesBackspacesAndShiftsOnlyLetters)
{
    // With Shift held, "ab1,c" gives "ABC": the digit and the comma are dropped, not turned into
    // other characters. Two Backspaces make "Fo" of "Ford" before the x, and a Backspace on empty
    // text does nothing.
    struct Case {
        const char* start;
        const char* keys;
        int mod;
        const char* want;
    } cases[] = {
        {"", "car 12", 0, "car 12"},
        {"", "ab1,c", KMOD_LSHIFT, "ABC"},
        {"", "xy", KMOD_CAPS, "XY"},
        {"Ford", "\b\bx", 0, "Fox"},
        {"", "\b", 0, ""},
    };
    for (const Case& c : cases) {
        // Mode -2 replaces the shared text, so a case does not start with what the one before it
        // typed. Mode -1, used below, empties it.
        interfaceInputText(-2, 0, c.start);
        EXPECT_EQ(typeKeys(c.keys, c.mod), c.want) << c.keys;
    }
    EXPECT_EQ(INTERFACE_INPUTTEXT_MODE, 1);
    interfaceInputText(-1, 0, "");
    EXPECT_STREQ(interfaceInputText(1, 0, ""), "");
}

TEST_F(Toolkit, TextInputStopsOnePastItsMaximum)
{
    interfaceInputText(-2, 0, "");
    // Mode -3 sets the maximum. A key is refused only once the text is longer than that: at length
    // 5 the f still goes in, at 6 the g does not.
    interfaceInputText(-3, 5, "");
    EXPECT_EQ(typeKeys("abcdefgh", 0), "abcdef");
    // A maximum of 5000 does not lift the field's own ceiling. The 1500 characters are cut to
    // 1000, y makes 1001 and z is refused, the same one past the limit as with the small maximum.
    interfaceInputText(-3, 5000, "");
    std::string longText(1500, 'x');
    interfaceInputText(-2, 0, longText.c_str());
    EXPECT_EQ(std::string(interfaceInputText(1, 0, "")).size(), 1000u);
    EXPECT_EQ(typeKeys("y", 0).size(), 1001u);
    EXPECT_EQ(typeKeys("z", 0).size(), 1001u);
    interfaceInputText(-1, 0, "");
}

// Draws one input box at (200, 300), 120 wide, and returns what it gives back.
std::string box(const std::string& text, int maxlen, MouseState m, int key = 0)
{
    m.apply();
    SIMPLEKEY = key;
    // The box leaves the cursor at its right edge, 200 + 120 = 320, so the position is set again
    // before each box.
    tSetPosition(200, 300);
    std::string out = interfaceInputBox(text, maxlen, 120);
    return out;
}

TEST_F(Toolkit, InputBoxTakesFocusOnAClickAndLosesItOnAClickElsewhere)
{
    interfaceInputBoxSetFocus(0);
    MouseState away{50, 50}, clickIn{210, 305, 0, 1, 210, 305}, clickOut{600, 600, 0, 3, 600, 600};
    EXPECT_EQ(box("Ford", 10, away, 'x'), "Ford") << "no focus, no typing";
    nextFrame();
    // Focus is settled before the key is handled, in both directions: the s is typed in the frame
    // of the click that gives focus, and the b below is lost in the frame of the click that takes
    // it away.
    EXPECT_EQ(box("Ford", 10, clickIn, 's'), "Fords") << "the focusing click's frame already types";
    EXPECT_EQ(interfaceInputBoxHasFocus(), 1);
    EXPECT_EQ(tGetX(), 320);
    nextFrame();
    EXPECT_EQ(box("Fords", 10, away, 'a'), "Fordsa") << "focus stays when the pointer leaves";
    nextFrame();
    EXPECT_EQ(box("Fordsa", 10, clickOut, 'b'), "Fordsa") << "any button elsewhere takes the focus";
    EXPECT_EQ(interfaceInputBoxHasFocus(), 0);
}

TEST_F(Toolkit, InputBoxMaximumTurnsItsCursorRed)
{
    interfaceInputBoxSetFocus(0);
    MouseState clickIn{210, 305, 0, 1, 210, 305}, away{50, 50};
    std::string text = box("abcde", 5, clickIn);
    // The box does not keep the text, so each result is passed in again. With a maximum of 5 the f
    // makes six characters, and the g is refused.
    nextFrame();
    text = box(text, 5, away, 'f');
    EXPECT_EQ(text, "abcdef");
    nextFrame();
    text = box(text, 5, away, 'g');
    EXPECT_EQ(text, "abcdef");
    // the cursor after the text: a red outline, 2 pixels wide
    int cursorX = 200 + 3 + tStrlen(text.c_str());
    RGB p = pixel(cursorX, 300 + 2 + tGetFontSize() / 2);
    // The channels of a grey are about equal, so a red value more than 80 above green can only
    // come from the cursor.
    EXPECT_GT(p[0], p[1] + 80) << "red over the grey box";
}

TEST_F(Toolkit, TwoInputBoxesDoNotShareTheKeyboard)
{
    interfaceInputBoxSetFocus(0);
    // Both boxes see the same click and the same key in one frame. The click at 210, 345 lies in
    // the lower box alone, so x must reach b and leave a as it was.
    auto frame = [](MouseState m, int key, std::string& a, std::string& b) {
        m.apply();
        SIMPLEKEY = key;
        tSetPosition(200, 300);
        a = interfaceInputBox(a, 20, 120);
        tSetPosition(200, 340);
        b = interfaceInputBox(b, 20, 120);
        Toolkit::nextFrame();
    };
    std::string a = "one", b = "two";
    frame({210, 345, 0, 1, 210, 345}, 'x', a, b);
    EXPECT_EQ(a, "one");
    EXPECT_EQ(b, "twox");
}

// ---- word wrap ---------------------------------------------------------------------------

// The lines interfacePrintAutoNewline makes, found by printing each one alone.
int wrappedHeight(const char* text, int width)
{
    tSetPosition(20, 100);
    // With 1 as the last argument the text is laid out but not drawn. The cursor moves down one
    // font size for each line, so its way from y 100 divided by the font size is the number of
    // lines.
    interfacePrintAutoNewline(text, width, 1);
    return (tGetY() - 100) / tGetFontSize();
}

TEST_F(Toolkit, WordWrapBreaksAtSpacesNewlinesAndInsideLongWords)
{
    // Widths are measured with the current font, so the cases do not depend on its glyph sizes.
    // wordWidth + 4 holds "motor" but not "motor car", and three m's wide splits ten m's into 3 +
    // 3 + 3 + 1, four lines.
    int wordWidth = tStrlen("motor");
    struct Case {
        const char* text;
        int width;
        int lines;
    } cases[] = {
        {"motor", 1000, 1},
        {"motor car", 1000, 1},
        {"motor car", wordWidth + 4, 2},
        {"motor\ncar", 1000, 2},
        {"motor\n\ncar", 1000, 3},
        {"\n", 1000, 1},
        {"", 1000, 0},
        {"mmmmmmmmmm", 3 * tStrlen("m"), 4}, // cut inside the word each time the width is reached
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrappedHeight(c.text, c.width), c.lines) << '"' << c.text << "\" in " << c.width;
    EXPECT_EQ(tGetX(), 20) << "the cursor ends at a line start";
}

TEST_F(Toolkit, WordWrapSilentModeMeasuresWhatDrawingPrints)
{
    const char* text = "The board meets every ten years and sets one of twelve strategies for the company.";
    tSetPosition(20, 100);
    tSetColor(255, 255, 255);
    // The silent run comes first, while the area is still black: anything it drew in white would
    // show in the block read below.
    interfacePrintAutoNewline(text, 200, 1);
    int silentEnd = tGetY();
    std::vector<unsigned char> area = readBlock(20, 100, 300, 100);
    int brightest = 0;
    // The block has four bytes a pixel; the fourth is alpha, which may be set on a black pixel, so
    // it is left out.
    for (size_t i = 0; i < area.size(); i++)
        if (i % 4 != 3)
            brightest = std::max(brightest, (int)area[i]);
    EXPECT_EQ(brightest, 0) << "silent mode draws nothing";
    tSetPosition(20, 100);
    interfacePrintAutoNewline(text, 200, 0);
    EXPECT_EQ(tGetY(), silentEnd);
    // Makes sure that the text really wrapped onto more than two lines; on a single line the two
    // modes could agree without testing the breaks.
    EXPECT_GT(silentEnd - 100, 2 * tGetFontSize());
}

// ---- tooltips ------------------------------------------------------------------------------

TEST_F(Toolkit, TooltipLastOneUnderThePointerWins)
{
    MouseState{150, 150}.apply();
    addTooltip(100, 100, 100, 100, "first");
    addTooltip(100, 100, 100, 100, "second");
    // The pointer is not over this one, so although it is added last it must not replace "second".
    addTooltip(400, 400, 10, 10, "elsewhere");
    EXPECT_EQ(Tooltip.status, 1);
    EXPECT_EQ(Tooltip.s, "second");
    // The anchor is the last row of the area, 100 + 100 - 1.
    EXPECT_EQ(Tooltip.y, 199);
    nextFrame();
    EXPECT_EQ(Tooltip.status, 0) << "drawn and forgotten by the reset";

    MouseState{200, 200}.apply(); // the far edge still counts
    addTooltip(100, 100, 100, 100, "edge");
    EXPECT_EQ(Tooltip.s, "edge");
    nextFrame();

    MouseState{110, 110}.apply();
    // The tip belongs to button 3, so the button is added first; the pointer at 110, 110 lies on
    // it.
    GUI.addButton(3, 100, 100, 60, 20, "Tip");
    GUI.addTooltip(3, "From the button");
    EXPECT_EQ(Tooltip.s, "From the button");
    EXPECT_STREQ(GUI.getTooltipString(), "From the button");
}

TEST_F(Toolkit, TooltipSpanCoversThePrintedText)
{
    // The first pass just finds where the printed text ends. The span runs from the cursor at
    // beginTooltip to the cursor at endTooltip, so printing the same text from the same place
    // gives the same span, and the pointer can be set just inside or just outside it.
    tSetPosition(100, 100);
    beginTooltip();
    tPrintRaw("Price $1,200");
    int end = tGetX();
    endTooltip("Set in the office");
    MouseState{end - 1, 110}.apply();
    tSetPosition(100, 100);
    beginTooltip();
    tPrintRaw("Price $1,200");
    endTooltip("Set in the office");
    EXPECT_EQ(Tooltip.status, 1);
    nextFrame();
    MouseState{end + 5, 110}.apply();
    tSetPosition(100, 100);
    beginTooltip();
    tPrintRaw("Price $1,200");
    endTooltip("Set in the office");
    EXPECT_EQ(Tooltip.status, 0);
}

TEST_F(Toolkit, TooltipBoxStaysOnTheScreen)
{
    ScreenSize screen(1024, 768);
    colorSelect("tooltip-bg");
    MouseState{1015, 740}.apply();
    addTooltip(1000, 730, 20, 20, "A tooltip near the corner");
    // Called directly instead of through the reset, so that the pixels can be read before the
    // frame ends.
    internal_interfaceDrawTooltip();
    // the box is pushed left to end at the right edge and placed above the anchor
    int w = tStrlen("A tooltip near the corner") + 15;
    // The box is the text width plus 15 wide and ends at x 1024. The anchor row is 730 + 20 - 1 =
    // 749. One point lies 2 pixels inside the left edge and one 2 pixels outside it, on the black
    // screen.
    EXPECT_NE(pixel(1024 - w + 2, 749 - 30 - 30 + 2), (RGB{0, 0, 0}));
    EXPECT_EQ(pixel(1024 - w - 2, 749 - 30 - 30 + 2), (RGB{0, 0, 0}));
}

TEST_F(Toolkit, TooltipLineBeyondTheBufferIsLoggedAndCut)
{
    size_t mark = logMark();
    MouseState{10, 10}.apply();
    addTooltip(0, 0, 50, 50, std::string(1100, 'w') + "\nshort");
    internal_interfaceDrawTooltip();
    EXPECT_TRUE(loggedSince(mark, "[fatal error] tooltip::draw buffer out of range!\n"));
}

// ---- map zones and the reset -----------------------------------------------------------------

TEST_F(Toolkit, MapNoFocusZonesLastOneFrame)
{
    MouseState{50, 50}.apply();
    mapNoFocusZone(0, 0, 100, 100);
    mapNoFocusNoZoomZone(40, 40, 60, 60);
    // Works out the two flags from the zones registered since the last call and then drops them.
    // The pointer at 50, 50 is in both zones, so the map loses focus and zoom.
    mapNoFocusZoneNewFrame();
    EXPECT_EQ(MAPINFOCUS, 0);
    EXPECT_EQ(MAPNOZOOM, 1);
    mapNoFocusZone(0, 0, 10, 10); // registered this frame, reuses a freed slot
    EXPECT_LE(InterfaceMapNoFocusZone.zone.size(), 2u);
    mapNoFocusZoneNewFrame();
    EXPECT_EQ(MAPINFOCUS, 1);
    EXPECT_EQ(MAPNOZOOM, 0);
    // The pointer now stands where the small zone was, so a zone kept too long would take the
    // focus away.
    MouseState{5, 5}.apply();
    mapNoFocusZoneNewFrame();
    EXPECT_EQ(MAPINFOCUS, 1) << "the small zone was for one frame only";
    MAPINFOCUS = 0;
}

TEST_F(Toolkit, PrintScreenWritesTheScreenshotIntoData)
{
    ScratchFolder folder;
    // A copy of the version, which is global and part of the screenshot's file name; it is written
    // back at the end.
    std::string version = GAMEVERSION;
    std::snprintf(GAMEVERSION, sizeof GAMEVERSION, "%s", "9.8.7");
    size_t mark = logMark();
    SIMPLEKEY = SDLK_PRINTSCREEN;
    // Any height but 0 would do: it shows that the reset clears the value.
    INTERFACE_MINIHELP_HEIGHT = 40;
    interfaceReset();
    EXPECT_TRUE(std::filesystem::exists(folder.path / "data/screenshot_v9.8.7.bmp"));
    EXPECT_TRUE(loggedSince(mark, "Screenshot taken\n"));
    EXPECT_EQ(INTERFACE_MINIHELP_HEIGHT, 0);
    EXPECT_EQ(tGetFontSize(), 16);
    // Cleared so that a later reset does not take another screenshot.
    SIMPLEKEY = 0;
    std::snprintf(GAMEVERSION, sizeof GAMEVERSION, "%s", version.c_str());
}

TEST_F(Toolkit, MiniHelpSitsAtThePageBottomAndReportsItsHeight)
{
    ScreenSize screen(1024, 768);
    beginPage(0, 0);
    // The box is given its bottom edge and left edge and grows upwards by the height it needs, so
    // the points just above INTERFACE_EY lie in it.
    showHelp("gallery", INTERFACE_EY, INTERFACE_SX);
    int a = INTERFACE_MINIHELP_HEIGHT;
    EXPECT_GE(a, 2 * 12) << "the gallery text wraps onto two lines at least";
    colorSelect("minihelp-bg");
    RGB bg = {colorGetR(), colorGetG(), colorGetB()};
    EXPECT_EQ(pixel(INTERFACE_SX + 2, INTERFACE_EY - 2), bg);
    // The outermost column is the border, the background colour scaled to 0.6. It is worked out
    // with the toolkit's own function so that the rounding agrees.
    EXPECT_EQ(pixel(INTERFACE_SX, INTERFACE_EY - 2),
              (RGB{guiScaleComponent(bg[0], 0.6f), guiScaleComponent(bg[1], 0.6f), guiScaleComponent(bg[2], 0.6f)}));
}

TEST_F(Toolkit, OwnerCrestRefusesIdsOutsideTheCompanies)
{
    size_t mark = logMark();
    // 0 and OWNER_MAX + 1 are the nearest ids on either side of the valid range, 1 to OWNER_MAX.
    interfaceDrawOwnerCrest(0, 16);
    interfaceDrawOwnerCrest(OWNER_MAX + 1, 16);
    EXPECT_TRUE(loggedSince(mark, "interfaceDrawOwnerCrest owner ID out or range #0  (si=16)\n"));
    EXPECT_TRUE(loggedSince(mark, "interfaceDrawOwnerCrest owner ID out or range #" + std::to_string(OWNER_MAX + 1)));
}

} // namespace

namespace {

TEST_F(Toolkit, OwnerCrestPicksItsImageBySizeAndMovesTheCursor)
{
    // The whole record is copied and put back at the end, since the test overwrites the names,
    // colours and flag of a shared company.
    COwner saved = Owner[1];
    std::snprintf(Owner[1].crestfilename, sizeof Owner[1].crestfilename, "%s", "data/images/system/icon.png");
    std::snprintf(Owner[1].crestfilename32, sizeof Owner[1].crestfilename32, "%s", "data/images/system/warning.bmp");
    Owner[1].r = 255;
    Owner[1].g = 0;
    Owner[1].b = 0;
    Owner[1].crestfixedcolors = 0;
    tSetPosition(100, 100);
    interfaceDrawOwnerCrest(1, 64);
    EXPECT_EQ(tGetX(), 164);
    // The middle of the 64 pixel crest drawn at 100, 100. The tint scales each channel by the
    // company colour, so pure red leaves no green; with fixed colours the green comes through.
    RGB tinted = pixel(132, 132);
    EXPECT_EQ(tinted[1], 0) << "tinted with the company colour";
    tSetPosition(300, 100);
    interfaceDrawOwnerCrest(1, 0); // the font size, so the small crest
    EXPECT_EQ(tGetX(), 300 + tGetFontSize());

    Owner[1].crestfixedcolors = 1;
    tSetPosition(400, 100);
    interfaceDrawOwnerCrest(1, 64);
    EXPECT_GT(pixel(432, 132)[1], 0) << "fixed colours draw the crest as it is";
    Owner[1] = saved;
}

} // namespace
