// A page of text as the game would show it, kept as a picture in the artefacts so that a
// person can look at sizes, shadows, wrapping and rich text together.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/translation.h"
#include "engine/richtext.h"
#include "engine/graphics.h"
#include "text_window.h"

namespace {

// The comma expressions store the three components from left to right and then return 1 for a
// known name; 0 reports an unknown one.
int pageColours(const char* name, int& r, int& g, int& b) {
  if (std::string(name) == "red") return r = 230, g = 40, b = 40, 1;
  if (std::string(name) == "green") return r = 60, g = 200, b = 90, 1;
  return 0;
}

}  // namespace

TEST_F(FontEngineTest, TestPageScreenshot) {
  gColorLookupHook = pageColours;
  // The components of this background stay below the 64 that litPixels() asks for, so the empty
  // page does not count as lit in the checks at the end.
  gFillRect(0, 0, window.width, window.height, 20, 26, 51, 255);
  gSetColor(255, 255, 255);  // inline images are drawn in the renderer colour

  tSetFont("flottflott/Flottflott.ttf", 44);
  tSetShadowColor(200, 90, 0);
  tSetShadowMode(2);
  tSetShadowSize(2);
  tSetPosition(20, 8);
  tPrint("Gearhold");
  tSetShadowMode(0);

  int y = 70;
  for (int size : {10, 12, 16, 20, 28}) {
    tSetFont(DEFAULT_FONT, size);
    tSetPosition(20, y);
    tPrint("%d px: Motor Works 1905 \x93quoted\x94", size);
    // Each line moves down by its own size plus 6: the tops are 70, 86, 104, 126 and 152, and y
    // ends at 186.
    y += size + 6;
  }
  tSetFont("opensans/OpenSans-Bold.ttf", 18);
  tSetShadowColor(230, 120, 0);
  const char* modes[] = {"no shadow", "outline", "drop", "heavy"};
  for (int mode = 0; mode < 4; mode++) {
    tSetShadowMode(mode);
    tSetShadowSize(mode == 1 ? 1 : 2);
    tSetPosition(20 + mode * 150, y + 6);
    tPrint("%s", modes[mode]);
  }
  tSetShadowMode(0);
  y += 40;

  tSetFont(DEFAULT_FONT, 14);
  tSetColor(255, 255, 255);
  int wrapTop = y;
  tSetPosition(20, y);
  tBeginAutoline(20, 300);
  tPrint("Wrapped between 20 and 300: the board meets every ten years and sets one of twelve "
         "company strategies, and the engineers keep developing the new chassis.");
  tEndAutoline();
  // tGetY() is the top of the last wrapped line, so 24 clears that 14-pixel line and leaves a gap.
  y = tGetY() + 24;

  tSetFont("sansation/Sansation-Regular.ttf", 18);
  tSetPosition(20, y);
  tPrintRich("Rich: [img=data/images/system/warning.bmp] [color=red]red [color=green]green "
             "[color=80,140,255]blue[color=255,255,255] "
             "[unknown=1]and back");
  y += 30;

  tSetFont("cantarell/Cantarell-Bold.otf", 18);
  // The strings hold one byte a letter, so the encoding has to be set before each print: \xbf is a
  // Cyrillic letter here and a Polish one below.
  tSetCharacterEncoding("8859-5");
  tSetPosition(20, y);
  tPrint("\xbf\xe0\xd8\xd2\xd5\xe2, \xdc\xd8\xe0!  (8859-5)");
  tSetCharacterEncoding("8859-2");
  tSetPosition(20, y + 26);
  tPrint("Za\xbf\xf3\xb3\xe6 g\xea\xb6l\xb1 ja\xbc\xf1  (8859-2)");
  tSetCharacterEncoding("");
  // The hook is global and would outlast this test. It is cleared before the assertion below,
  // which returns early when it fails.
  gColorLookupHook = nullptr;

  std::string path = artefactPath("text_test_page.png");
  ASSERT_TRUE(window.savePng(path));
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
  EXPECT_GT(window.litPixels(20, wrapTop, 280, tGetY() - wrapTop), 200);
  EXPECT_EQ(window.litPixels(301, wrapTop + 2, 300, 60), 0) << "the wrapped block stays left of 300";
}
