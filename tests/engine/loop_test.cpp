// Input rules of the frame loop, driven through SDL's real event queue with
// the same script events the --script hook uses.
#include <SDL.h>

#include "engine/automation.h"
#include "engine/corebridge.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "render_fixture.h"

namespace {

class Loop : public RenderTest {
 protected:
  // The order matters. The window must exist before its focus can be awaited, then pending events
  // are flushed and one poll is run. The mouse variables are cleared after that poll, since
  // polling may write them.
  void SetUp() override {
    RenderTest::SetUp();
    waitForTheWindowsOwnFocus();
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    enginePollEvents();
    MOUSEX = MOUSEY = MOUSEBUTTON = MOUSECLICKED = 0;
    Config.screenScale = 1.0f;
    Config.fullscreen = 0;
    Engine.muteFocusLost = 0;
    Automation = CAutomation{};
  }
  void TearDown() override {
    Config.screenScale = 1.0f;
    Config.fullscreen = 0;
    EngineHooks.audioUpdateFromConfig = nullptr;
    RenderTest::TearDown();
  }
  // Without a window manager the X server hands a newly shown window the keyboard
  // focus, and SDL reports that real event a moment later. Left in flight it lands
  // among the script's events (a "focus gained" right after a scripted "focus lost"),
  // so it is let in and dropped first. Bounded by polls: when no focus ever comes (a
  // shared display where another window holds it) the test simply goes on.
  static void waitForTheWindowsOwnFocus() {
    SDL_Window* window = gGetWindow();
    // 300 polls with a 10 ms pause bound the wait at about three seconds.
    for (int poll = 0; poll < 300 && !(SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS); poll++) {
      SDL_PumpEvents();
      SDL_Delay(10);
    }
  }
  // Pushes the script lines meant for frame 1 and polls once, as the loop does.
  int pollScript(const char* script) {
    std::string reason;
    // The list and its read position are reset together; a position left over from an earlier
    // script would skip the new events. Lines must carry frame number 1 to be delivered here.
    Automation.events.clear();
    Automation.next = 0;
    EXPECT_EQ(automationParseScript(script, Automation.events, reason), 0) << reason;
    automationBeforePoll(1);
    return enginePollEvents();
  }
};

// A click line presses and releases within one poll, so it leaves nothing held. Left reports 1 and
// right 3, while middle reports no click. The last row shows that the release is what counts: a
// lone "up" is a click too.
TEST_F(Loop, ClickWithinOneFrameIsAReleaseWithNoButtonHeld) {
  struct Case {
    const char* script;
    int clicked, held;
  } cases[] = {
      {"1 click 30 40\n", 1, 0},
      {"1 click 30 40 right\n", 3, 0},
      {"1 click 30 40 middle\n", 0, 0},
      {"1 move 30 40\n1 down left\n", 0, 1},
      {"1 up left\n", 1, 0},
  };
  for (const Case& c : cases) {
    pollScript(c.script);
    EXPECT_EQ(MOUSECLICKED, c.clicked) << c.script;
    EXPECT_EQ(MOUSEBUTTON, c.held) << c.script;
  }
  // The start position comes from the press, so the lone release in the last row leaves 30,40 in
  // place.
  EXPECT_EQ(MOUSECLICKEDSTARTX, 30);
  EXPECT_EQ(MOUSECLICKEDSTARTY, 40);
  pollScript("");
  EXPECT_EQ(MOUSECLICKED, 0) << "a click lasts one frame";
}

TEST_F(Loop, MousePositionFollowsTheInterfaceScale) {
  // Window pixels are divided by the scale and rounded up: 1000 / 1.4 = 714.3 gives 715. The scale
  // 1.3 is not among those applied, so there the position stays 1000.
  struct Case {
    float scale;
    int wantX;
  } cases[] = {{1.0f, 1000}, {1.25f, 800}, {1.4f, 715}, {2.0f, 500}, {1.3f, 1000}};
  for (const Case& c : cases) {
    Config.screenScale = c.scale;
    pollScript("1 move 1000 20\n");
    EXPECT_EQ(MOUSEX, c.wantX) << "scale " << c.scale;
  }
  Config.screenScale = 1.0f;
  int before = MOUSEX;
  pollScript("1 move 7 9\n");
  EXPECT_EQ(LASTMOUSEX, before) << "position at the start of polling";
  EXPECT_EQ(MOUSEX, 7);
}

TEST_F(Loop, ResizeIsIgnoredInFullScreen) {
  int w = Config.realScreenWidth;
  Config.fullscreen = 1;
  pollScript("1 resize 700 500\n");
  EXPECT_EQ(Config.realScreenWidth, w);
  EXPECT_EQ(ENGINE_WINDOW_JUST_RESIZED, 0);

  Config.fullscreen = 0;
  pollScript("1 resize 700 500\n");
  EXPECT_EQ(Config.realScreenWidth, 700);
  EXPECT_EQ(Config.screenHeight, 500);
  EXPECT_EQ(ENGINE_WINDOW_JUST_RESIZED, 1);
  // A poll without a resize event clears the flag, so code reacting to it has just one frame to do
  // so.
  pollScript("");
  EXPECT_EQ(ENGINE_WINDOW_JUST_RESIZED, 0);
  gChangeResolution(640, 480);
}

// The hook is a plain function pointer and cannot carry state, so the count lives outside the test
// and is reset at its start.
int audioUpdates = 0;
void countAudioUpdate() { audioUpdates++; }

TEST_F(Loop, FocusLossMutesUntilFocusReturns) {
  EngineHooks.audioUpdateFromConfig = countAudioUpdate;
  audioUpdates = 0;
  pollScript("1 focus lost\n");
  EXPECT_EQ(Engine.muteFocusLost, 1);
  EXPECT_EQ(audioUpdates, 1) << "volumes re-applied";
  pollScript("1 focus gained\n");
  EXPECT_EQ(Engine.muteFocusLost, 0);
  EXPECT_EQ(audioUpdates, 2);
}

// Three records of a key with different lifetimes: SIMPLEKEY lasts one frame, SIMPLERAWKEY until a
// key is released, and the list behind checkKey until that very key is released. Releasing "a"
// therefore clears SIMPLERAWKEY while F5 still counts as held.
TEST_F(Loop, KeysSetTheFrameKeyAndTheHeldList) {
  pollScript("1 key F5\n");
  EXPECT_EQ(SIMPLEKEY, SDLK_F5);
  EXPECT_EQ(SIMPLERAWKEY, SDLK_F5);
  EXPECT_EQ(checkKey(SDLK_F5), 1);
  pollScript("");
  EXPECT_EQ(SIMPLEKEY, 0) << "cleared every frame";
  EXPECT_EQ(SIMPLERAWKEY, SDLK_F5) << "kept until a key is released";
  EXPECT_EQ(checkKey(SDLK_F5), 1);
  pollScript("1 keyup a\n");
  EXPECT_EQ(SIMPLERAWKEY, 0);
  EXPECT_EQ(checkKey(SDLK_F5), 1);
  pollScript("1 keyup F5\n");
  EXPECT_EQ(checkKey(SDLK_F5), 0);
  EXPECT_EQ(checkKey(SDLK_F6), 0);
  pollScript("1 wheel -2\n");
  EXPECT_EQ(MOUSEWHEEL, -2);
  pollScript("");
  EXPECT_EQ(MOUSEWHEEL, 0);
}

TEST_F(Loop, QuitEventEndsThePass) {
  EXPECT_EQ(pollScript("1 move 1 1\n"), 0);
  EXPECT_EQ(pollScript("1 quit\n"), 1);
}

TEST_F(Loop, EventsWaitForTheirFrame) {
  std::string reason;
  // The lines are deliberately out of order, and the event for frame 1 must still come first. The
  // test calls the steps itself because pollScript plays frame 1 only.
  ASSERT_EQ(automationParseScript("3 move 50 60\n1 move 10 20\n", Automation.events, reason), 0);
  automationBeforePoll(1);
  enginePollEvents();
  EXPECT_EQ(MOUSEX, 10);
  automationBeforePoll(2);
  enginePollEvents();
  EXPECT_EQ(MOUSEX, 10);
  automationBeforePoll(3);
  enginePollEvents();
  EXPECT_EQ(MOUSEX, 50);
}

int modeCalls[MAINMODE_COUNT] = {};
int clearCalls = 0;
// A mode hook takes no arguments, so the mode number is built into the function as a template
// parameter and each table entry gets its own counter.
template <int M>
void countMode() {
  modeCalls[M]++;
  EXPECT_EQ(clearCalls, 0) << "the button list is cleared after the screen";
}

TEST_F(Loop, ModeFrameCallsTheScreenOfMainModeThenClearsButtons) {
  CEngineHooks saved = EngineHooks;
  EngineHooks.modeScreen[1] = countMode<1>;
  EngineHooks.modeScreen[3] = countMode<3>;
  EngineHooks.guiClearAll = [] { clearCalls++; };
  int savedMode = MAIN_MODE;
  // Modes without a counting hook, including the out-of-range -4 and 1000, must reach neither
  // counter, yet the button list is still cleared once per frame.
  struct Case {
    int mode;
    int calls1, calls3;
  } cases[] = {{1, 1, 0}, {3, 0, 1}, {2, 0, 0}, {0, 0, 0}, {7, 0, 0}, {-4, 0, 0}, {1000, 0, 0}};
  for (const Case& c : cases) {
    modeCalls[1] = modeCalls[3] = clearCalls = 0;
    MAIN_MODE = c.mode;
    appMainLoop();
    EXPECT_EQ(modeCalls[1], c.calls1) << "mode " << c.mode;
    EXPECT_EQ(modeCalls[3], c.calls3) << "mode " << c.mode;
    EXPECT_EQ(clearCalls, 1) << "mode " << c.mode;
  }
  EXPECT_EQ(gGetMode(GRAPHICSMODE_SMARTTEXTUREFILTERBLIT), 1);
  MAIN_MODE = savedMode;
  EngineHooks = saved;
}

TEST_F(Loop, F9QuitsOnlyWhenTheDeveloperSwitchIsOn) {
  CEngineHooks saved = EngineHooks;
  // With all hooks empty, appMainLoop has no screen to call, and the quit request can come only
  // from the key. The saved hooks are put back at the end.
  EngineHooks = CEngineHooks{};
  for (int on : {0, 1}) {
    ENGINE_REQUEST_QUITAPP = 0;
    Config.devF9Quit = (char)on;
    pollScript("1 key F9\n");
    appMainLoop();
    EXPECT_EQ(ENGINE_REQUEST_QUITAPP, on);
  }
  ENGINE_REQUEST_QUITAPP = 0;
  Config.devF9Quit = 0;
  EngineHooks = saved;
}

// The parser returns 0 when the whole text is accepted, otherwise the number of the offending line
// counted from 1. The first row shows that comments and blank lines are accepted, and extra words
// after a complete command are an error.
TEST(Script, BadLinesReportTheirNumber) {
  struct Case {
    const char* text;
    int badLine;
  } cases[] = {
      {"1 move 1 2\n# comment\n\n4 click 5 6 right\n5 screenshot a.png\n6 quit\n", 0},
      {"1 move 1\n", 1},
      {"1 move 1 2\n2 jump\n", 2},
      {"x move 1 2\n", 1},
      {"-1 quit\n", 1},
      {"1 down sideways\n", 1},
      {"1 key NoSuchKeyName\n", 1},
      {"1 focus maybe\n", 1},
      {"1 resize 0 10\n", 1},
      {"1 wheel up\n", 1},
      {"1 click 1 2 left extra\n", 1},
      {"1 quit now\n", 1},
      {"7\n", 1},
  };
  for (const Case& c : cases) {
    std::vector<CAutomationEvent> events;
    std::string reason;
    EXPECT_EQ(automationParseScript(c.text, events, reason), c.badLine) << c.text;
    if (c.badLine) {
      EXPECT_FALSE(reason.empty()) << c.text;
    }
  }
}

}  // namespace
