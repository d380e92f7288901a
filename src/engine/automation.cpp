/*
 * Turns command-line options and a small text script into timed SDL events and screenshots, so the
 * game can be driven without hands. The option parser fills the shared Automation object, with
 * script lines checked against a grammar table and sorted by frame. In each round of engineLoop,
 * automationAfterDraw looks ahead from Automation.next and takes the pictures due, then
 * automationBeforePoll pushes the same frame's events and moves next past them. That order
 * matters: once next has moved on, a screenshot line can no longer be found.
 */
#include "engine/automation.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/corebridge.h"
#include "engine/engine.h"
#include "engine/graphics.h"

CAutomation Automation;

// Accepts a whole decimal word or nothing: "12x" fails because end stops at the x. strtol clamps
// on overflow, so a huge number still falls to the range check, and the range itself fits an int.
// On failure out is untouched.
static bool internal_parseInt(const std::string& s, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long v = strtol(s.c_str(), &end, 10);
  if (*end != 0 || v < -1000000 || v > 1000000000) return false;
  out = (int)v;
  return true;
}

// Tries the names first, then a number from 1 to 5. A number outside that range has already been
// written to out when this returns false, so use out only after true.
static bool internal_parseButton(const std::string& s, int& out) {
  static const struct { const char* name; int button; } names[] = {
      {"left", SDL_BUTTON_LEFT}, {"middle", SDL_BUTTON_MIDDLE}, {"right", SDL_BUTTON_RIGHT}};
  for (const auto& n : names)
    if (s == n.name) {
      out = n.button;
      return true;
    }
  return internal_parseInt(s, out) && out >= 1 && out <= 5;
}

// minArgs and maxArgs count the words after the event name. They are checked before
// internal_parseArgs runs, which is why that function can read args[0] and args[1] straight away.
struct CAutomationGrammar {
  const char* word;
  int kind;
  int minArgs, maxArgs;
};
static const CAutomationGrammar automation_grammar[] = {
    {"move", AUTOMATION_MOVE, 2, 2},     {"down", AUTOMATION_DOWN, 1, 1},
    {"up", AUTOMATION_UP, 1, 1},         {"click", AUTOMATION_CLICK, 2, 3},
    {"key", AUTOMATION_KEY, 1, 1},       {"keyup", AUTOMATION_KEYUP, 1, 1},
    {"wheel", AUTOMATION_WHEEL, 1, 1},   {"resize", AUTOMATION_RESIZE, 2, 2},
    {"focus", AUTOMATION_FOCUS, 1, 1},   {"screenshot", AUTOMATION_SCREENSHOT, 1, 1},
    {"quit", AUTOMATION_QUIT, 0, 0},
};

// The game moves into its own folder at start-up; file names the caller gave
// keep meaning what they meant where the caller stood.
static std::string internal_absolute(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(path, ec);
  return ec ? path : p.string();
}

// Fills ev from the words after the event name; false with a reason when they do not fit.
static bool internal_parseArgs(CAutomationEvent& ev, const std::vector<std::string>& args,
                               std::string& reason) {
  switch (ev.kind) {
    case AUTOMATION_MOVE:
    case AUTOMATION_CLICK:
      // The default for a click without a third value; a move stores it too but has no use for it.
      ev.c = SDL_BUTTON_LEFT;
      if (!internal_parseInt(args[0], ev.a) || !internal_parseInt(args[1], ev.b)) {
        reason = "coordinates must be whole numbers";
        return false;
      }
      if (args.size() == 3 && !internal_parseButton(args[2], ev.c)) {
        reason = "unknown button '" + args[2] + "'";
        return false;
      }
      return true;
    case AUTOMATION_DOWN:
    case AUTOMATION_UP:
      if (!internal_parseButton(args[0], ev.c)) {
        reason = "unknown button '" + args[0] + "'";
        return false;
      }
      return true;
    case AUTOMATION_KEY:
    case AUTOMATION_KEYUP:
      ev.a = SDL_GetKeyFromName(args[0].c_str());
      if (ev.a == SDLK_UNKNOWN) {
        reason = "unknown key '" + args[0] + "'";
        return false;
      }
      return true;
    case AUTOMATION_WHEEL:
      if (!internal_parseInt(args[0], ev.a)) {
        reason = "wheel amount must be a whole number";
        return false;
      }
      return true;
    case AUTOMATION_RESIZE:
      if (!internal_parseInt(args[0], ev.a) || !internal_parseInt(args[1], ev.b) || ev.a <= 0 ||
          ev.b <= 0) {
        reason = "size must be two positive numbers";
        return false;
      }
      return true;
    case AUTOMATION_FOCUS:
      if (args[0] != "lost" && args[0] != "gained") {
        reason = "focus is 'lost' or 'gained'";
        return false;
      }
      ev.a = args[0] == "gained";
      return true;
    case AUTOMATION_SCREENSHOT: ev.file = internal_absolute(args[0]); return true;
    default: return true;
  }
}

// Appends to out, so several --script files merge into one list. On a bad line the events before
// it stay in out unsorted, so the caller has to give up the run, as automationParseArgs does.
int automationParseScript(const std::string& text, std::vector<CAutomationEvent>& out,
                          std::string& reason) {
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); number++) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty() || w[0][0] == '#') continue;  // blank lines and comments
    CAutomationEvent ev;
    if (!internal_parseInt(w[0], ev.frame) || ev.frame < 0) {
      reason = "a line starts with its frame number";
      return number;
    }
    const CAutomationGrammar* g = nullptr;
    if (w.size() > 1)
      for (const CAutomationGrammar& candidate : automation_grammar)
        if (w[1] == candidate.word) g = &candidate;
    if (!g) {
      reason = w.size() > 1 ? "unknown event '" + w[1] + "'" : "missing event";
      return number;
    }
    std::vector<std::string> args(w.begin() + 2, w.end());
    if ((int)args.size() < g->minArgs || (int)args.size() > g->maxArgs) {
      reason = std::string("wrong number of values for '") + g->word + "'";
      return number;
    }
    ev.kind = g->kind;
    if (!internal_parseArgs(ev, args, reason)) return number;
    out.push_back(ev);
  }
  // Stable, so lines for one frame keep their written order: with "5 down left" and then "5 up
  // left", a swap would release before the press. The loops that walk the list stop at the first
  // later frame and rely on this sorting.
  std::stable_sort(out.begin(), out.end(),
                   [](const CAutomationEvent& a, const CAutomationEvent& b) { return a.frame < b.frame; });
  return 0;
}

// Has to run before engineInit changes the working folder, because relative paths are resolved or
// opened here from where the caller stood. An option's value is consumed with it, so a value is
// not itself read as an option.
int automationParseArgs(int argc, char** argv) {
  for (int i = 1; i < argc; i++) {
    std::string arg = argv[i];
    if (arg != "--frames" && arg != "--screenshot" && arg != "--script") continue;
    if (i + 1 >= argc) {
      fprintf(stderr, "gearhold: %s needs a value\n", arg.c_str());
      return 2;
    }
    std::string value = argv[++i];
    Automation.active = true;
    if (arg == "--frames") {
      if (!internal_parseInt(value, Automation.frames) || Automation.frames <= 0) {
        fprintf(stderr, "gearhold: --frames needs a positive number, not '%s'\n", value.c_str());
        return 2;
      }
    } else if (arg == "--screenshot") {
      Automation.screenshot = internal_absolute(value);
    } else {
      std::ifstream in(value);
      if (!in) {
        fprintf(stderr, "gearhold: cannot read the script '%s'\n", value.c_str());
        return 2;
      }
      std::stringstream text;
      text << in.rdbuf();
      std::string reason;
      int bad = automationParseScript(text.str(), Automation.events, reason);
      if (bad) {
        fprintf(stderr, "gearhold: %s:%d: %s\n", value.c_str(), bad, reason.c_str());
        return 2;
      }
    }
  }
  return 0;
}

bool automationIsActive() { return Automation.active; }

static Uint32 internal_windowId() {
  SDL_Window* w = gGetWindow();
  return w ? SDL_GetWindowID(w) : 0;
}

// Position of the last pushed move. Button events carry it, and the next move's relative motion is
// measured from it.
static int automation_mouseX = 0, automation_mouseY = 0;

static void internal_pushMouseButton(Uint32 type, int button) {
  SDL_Event e{};
  e.type = type;
  e.button.windowID = internal_windowId();
  e.button.button = (Uint8)button;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = automation_mouseX;
  e.button.y = automation_mouseY;
  SDL_PushEvent(&e);
}

static void internal_pushMove(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = internal_windowId();
  // Worked out before the stored position is overwritten below: from (100, 50) to (130, 40) gives
  // 30 and -10.
  e.motion.xrel = x - automation_mouseX;
  e.motion.yrel = y - automation_mouseY;
  e.motion.x = automation_mouseX = x;
  e.motion.y = automation_mouseY = y;
  SDL_PushEvent(&e);
}

static void internal_pushWindowEvent(Uint8 what, int data1, int data2) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = internal_windowId();
  e.window.event = what;
  e.window.data1 = data1;
  e.window.data2 = data2;
  SDL_PushEvent(&e);
}

static void internal_push(const CAutomationEvent& ev) {
  SDL_Event e{};
  switch (ev.kind) {
    case AUTOMATION_MOVE: internal_pushMove(ev.a, ev.b); return;
    case AUTOMATION_DOWN: internal_pushMouseButton(SDL_MOUSEBUTTONDOWN, ev.c); return;
    case AUTOMATION_UP: internal_pushMouseButton(SDL_MOUSEBUTTONUP, ev.c); return;
    case AUTOMATION_CLICK:
      // The move goes first because engineHandleEvent takes the click position from MOUSEX and
      // MOUSEY, which it sets on motion events; it ignores the x and y inside a button event.
      internal_pushMove(ev.a, ev.b);
      internal_pushMouseButton(SDL_MOUSEBUTTONDOWN, ev.c);
      internal_pushMouseButton(SDL_MOUSEBUTTONUP, ev.c);
      return;
    case AUTOMATION_KEY:
    case AUTOMATION_KEYUP:
      e.type = ev.kind == AUTOMATION_KEY ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.windowID = internal_windowId();
      e.key.state = ev.kind == AUTOMATION_KEY ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.sym = ev.a;
      e.key.keysym.scancode = SDL_GetScancodeFromKey(ev.a);
      SDL_PushEvent(&e);
      return;
    case AUTOMATION_WHEEL:
      e.type = SDL_MOUSEWHEEL;
      e.wheel.windowID = internal_windowId();
      e.wheel.y = ev.a;
      SDL_PushEvent(&e);
      return;
    case AUTOMATION_RESIZE:
      // Resize the real window too, so the picture matches the new size; in
      // full screen the loop ignores the event and the window stays as it is.
      if (!Config.fullscreen && gGetWindow()) SDL_SetWindowSize(gGetWindow(), ev.a, ev.b);
      internal_pushWindowEvent(SDL_WINDOWEVENT_RESIZED, ev.a, ev.b);
      return;
    case AUTOMATION_FOCUS:
      internal_pushWindowEvent(ev.a ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST, 0, 0);
      return;
    case AUTOMATION_QUIT:
      e.type = SDL_QUIT;
      SDL_PushEvent(&e);
      return;
    // Screenshot events end here and push nothing; automationAfterDraw has dealt with them earlier
    // in the round.
    default: return;
  }
}

// Runs after frame N is drawn, so the events of frame N shape what frame N+1 shows. engineLoop
// counts from 1; the <= test lets events for frame 0 go out in the first round.
void automationBeforePoll(int frame) {
  std::vector<CAutomationEvent>& evs = Automation.events;
  for (; Automation.next < evs.size() && evs[Automation.next].frame <= frame; Automation.next++)
    internal_push(evs[Automation.next]);
}

// Peeks without moving next: the quit event is pushed later in the same round, but the final
// picture has to be taken before the buffers are swapped.
static bool internal_scriptQuitsAt(int frame) {
  for (size_t i = Automation.next; i < Automation.events.size(); i++) {
    const CAutomationEvent& ev = Automation.events[i];
    if (ev.frame > frame) break;
    if (ev.kind == AUTOMATION_QUIT) return true;
  }
  return false;
}

// front is 0 for the frame just drawn and not yet swapped, 1 for the one already presented. A
// failure does not stop the run; it is remembered for automationExitCode.
static void internal_screenshot(const std::string& file, int front) {
  if (gTakeScreenshotOfBuffer(file.c_str(), front))
    Log.i("[automation] screenshot '%s' (frame %d)\n", file.c_str(), ENGINE_FRAME);
  else {
    fprintf(stderr, "gearhold: could not write the screenshot '%s'\n", file.c_str());
    Automation.screenshotFailed = true;
  }
}

void automationAfterDraw(int frame) {
  if (!Automation.active) return;
  for (size_t i = Automation.next; i < Automation.events.size(); i++) {
    const CAutomationEvent& ev = Automation.events[i];
    if (ev.frame > frame) break;
    if (ev.kind == AUTOMATION_SCREENSHOT) internal_screenshot(ev.file, 0);
  }
  // With --frames 3 this turns true while frame 3 is still in the back buffer. A window close is
  // not known yet at this point, so automationAtExit covers it.
  bool last = (Automation.frames > 0 && frame >= Automation.frames) || ENGINE_REQUEST_QUITAPP ||
              internal_scriptQuitsAt(frame);
  if (last && !Automation.screenshot.empty() && !Automation.screenshotTaken) {
    internal_screenshot(Automation.screenshot, 0);
    // Set even when the writing failed, so automationAtExit does not try again.
    Automation.screenshotTaken = true;
  }
}

bool automationFramesDone(int frame) { return Automation.frames > 0 && frame >= Automation.frames; }

void automationAtExit() {
  if (Automation.screenshot.empty() || Automation.screenshotTaken) return;
  // The front buffer is read because engineNewFrame has by now swapped the buffers and cleared the
  // back one.
  internal_screenshot(Automation.screenshot, 1);
  Automation.screenshotTaken = true;
}

int automationExitCode() { return Automation.screenshotFailed ? 3 : 0; }
