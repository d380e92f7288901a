/*
 * Fills the empty screen hooks of the top-level modes with one shared screen that shows the icon,
 * the game's title and the current mode's name, and that quits on Esc.
 */
#include "placeholder.h"

#include <SDL.h>

#include "engine/corebridge.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/ttfont.h"

// Indexed by mode number; index 0 is blank because the modes handled here start at 1.
static const char* const mode_names[MAINMODE_COUNT] = {"",          "Company logo", "Intro",
                                                       "Main menu", "Game",         "Game over",
                                                       "Outro"};

static void placeholderScreen() {
  // Kept between calls so that the log gets one line per change of mode, not one per frame.
  static int shownMode = 0;
  if (MAINMODE_JUSTCHANGED) MAINMODE_JUSTCHANGED = 0;
  if (shownMode != MAIN_MODE) {
    shownMode = MAIN_MODE;
    Log.i("[gearhold] mode %d has no screen yet: placeholder shown\n", MAIN_MODE);
  }
  int w = Config.screenWidth, h = Config.screenHeight;
  gSetMode(GRAPHICSMODE_GRADIENTHORIZONTAL, 1);
  gSetSecondaryColor(14, 20, 34);
  gFillRect(0, 0, w, h, 40, 58, 92, 255);
  // The gradient is switched off again so that it covers the background only.
  gSetMode(GRAPHICSMODE_GRADIENTHORIZONTAL, 0);
  gSetColor(255, 255, 255);
  gBlit("data/images/system/icon.png", w / 2 - 64, h / 2 - 150, 128, 128);
  gRect(w / 2 - 200, h / 2 + 10, 400, 120, 200, 170, 90, 255);
  gSetColor(255, 255, 255);

  tSetFont("opensans/OpenSans-Bold.ttf", 32);
  tSetColor(240, 230, 210);
  const char* title = GAMENAME;
  // Half the text's width is taken off the middle to centre it. The width is measured after
  // tSetFont, since it depends on the font.
  tSetPosition(w / 2 - tStrlen(title) / 2, h / 2 + 20);
  tPrintRaw(title);
  tSetFont("opensans/OpenSans-Regular.ttf", 16);
  const char* mode = MAIN_MODE > 0 && MAIN_MODE < MAINMODE_COUNT ? mode_names[MAIN_MODE] : "?";
  tSetPosition(w / 2 - tStrlen(mode) / 2, h / 2 + 70);
  tPrintRaw(mode);
  const char* hint = "Esc quits";
  tSetColor(170, 170, 170);
  tSetPosition(w / 2 - tStrlen(hint) / 2, h / 2 + 98);
  tPrintRaw(hint);

  if (SIMPLEKEY == SDLK_ESCAPE) ENGINE_REQUEST_QUITAPP = 1;
}

void placeholderInstallModes() {
  // A hook that is already set is kept, so real screens installed earlier are not replaced.
  for (int m = 1; m < MAINMODE_COUNT; m++)
    if (!EngineHooks.modeScreen[m]) EngineHooks.modeScreen[m] = placeholderScreen;
}
