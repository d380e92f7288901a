// Hooks that let tests and people drive the real game: --frames N,
// --screenshot FILE and --script FILE. Script events are pushed into SDL's own
// queue before a frame's polling, so they take the same path as real input.
#pragma once
#include <string>
#include <vector>

enum automation_event_enum {
  AUTOMATION_MOVE,
  AUTOMATION_DOWN,
  AUTOMATION_UP,
  AUTOMATION_CLICK,
  AUTOMATION_KEY,
  AUTOMATION_KEYUP,
  AUTOMATION_WHEEL,
  AUTOMATION_RESIZE,
  AUTOMATION_FOCUS,
  AUTOMATION_SCREENSHOT,
  AUTOMATION_QUIT,
};

struct CAutomationEvent {
  int frame = 0;
  int kind = AUTOMATION_MOVE;
  int a = 0, b = 0, c = 0;  // coordinates, button, key code, wheel, size, focus (1 gained)
  std::string file;         // screenshot
};

struct CAutomation {
  bool active = false;
  int frames = 0;  // 0: run until quit
  std::string screenshot;
  bool screenshotTaken = false;
  bool screenshotFailed = false;  // a picture asked for was not written
  std::vector<CAutomationEvent> events;  // in frame order
  size_t next = 0;
};
extern CAutomation Automation;

// Reads the hooks from the command line; other arguments are left for the
// game. Returns 0, or 2 after printing why the run cannot start.
int automationParseArgs(int argc, char** argv);
// Parses a script text; on a bad line returns its number (from 1) and the
// reason, else 0.
int automationParseScript(const std::string& text, std::vector<CAutomationEvent>& out,
                          std::string& reason);
bool automationIsActive();
// Pushes the events of this frame into the SDL queue.
void automationBeforePoll(int frame);
// Takes the screenshots due at the end of this frame's drawing.
void automationAfterDraw(int frame);
bool automationFramesDone(int frame);
// Writes the --screenshot picture from the presented frame if the run ended
// in a way nobody could foresee (a window close).
void automationAtExit();
// The program's exit code after a run: 3 when a screenshot could not be written, so a
// test or recording never takes a missing picture for a good run; else 0.
int automationExitCode();
