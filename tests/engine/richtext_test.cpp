// Rich text on the real font engine: which pieces print, in which colour, and what the
// tags leave out of a measurement.
#include "engine/richtext.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/graphics.h"
#include "text_window.h"

namespace {

// A stand-in for the colour table: two names the tests use.
int testColorTable(const char* name, int& r, int& g, int& b) {
  if (std::strcmp(name, "red") == 0) {
    r = 220, g = 20, b = 30;
    return 1;
  }
  if (std::strcmp(name, "gold") == 0) {
    r = 250, g = 200, b = 0;
    return 1;
  }
  return 0;
}

class RichTextTest : public FontEngineTest {
protected:
  void SetUp() override {
    FontEngineTest::SetUp();
    gColorLookupHook = testColorTable;
  }
  void TearDown() override { gColorLookupHook = nullptr; }
};

}  // namespace

TEST_F(RichTextTest, ColourTagsByNameAndByNumbers) {
  tSetPosition(10, 10);
  tPrintRich("[color=red]A[color=0,0,255]B");
  int a = tStrlen("A");
  auto first = window.brightest(10, 10, a, 24);
  auto second = window.brightest(10 + a, 10, tStrlen("B"), 24);
  EXPECT_EQ(first[0], 220);
  EXPECT_LT(first[2], 40);
  EXPECT_EQ(second[2], 255);
  EXPECT_EQ(second[0], 0);
  EXPECT_EQ(tGetX(), 10 + tStrlen("AB")) << "tags take no room";
  EXPECT_EQ(tGetParam(TEXT_CURRENTCOLOR_B, 0), 255) << "the last colour stays in force";
}

TEST_F(RichTextTest, NumericColoursClampAndShortOnesAreIgnored) {
  struct Case {
    const char* text;
    int r, g, b;
  };
  const Case cases[] = {
      {"[color=300,20,5]x", 255, 20, 5},
      {"[color=1,2,3,4]x", 1, 2, 3},
      {"[color=255,0]x", 9, 9, 9},  // fewer than three numbers: colour unchanged
      {"[color=7]x", 9, 9, 9},
      {"[color=7,,]x", 9, 9, 9},
      {"[color=gold]x", 250, 200, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    tSetColor(9, 9, 9);
    tSetPosition(10, 10);
    tPrintRich("%s", c.text);
    EXPECT_EQ(tGetParam(TEXT_CURRENTCOLOR_R, 0), c.r);
    EXPECT_EQ(tGetParam(TEXT_CURRENTCOLOR_G, 0), c.g);
    EXPECT_EQ(tGetParam(TEXT_CURRENTCOLOR_B, 0), c.b);
    EXPECT_EQ(tGetX(), 10 + tStrlen("x"));
  }
}

TEST_F(RichTextTest, WhatIsATagAndWhatPrints) {
  struct Case {
    const char* rich;
    const char* printed;  // what must come out on screen
  };
  const Case cases[] = {
      {"[b=1]x", "x"},                        // unknown tag: removed
      {"[Color=red]x", "x"},                  // names are case-sensitive: unknown, removed
      {"[bold]x", "[bold]x"},                 // no equals sign: no tag
      {"[=red]x", "[=red]x"},                 // nothing before the equals sign
      {"[color=]x", "[color=]x"},             // empty value
      {"a [ b ] c", "a [ b ] c"},             // lone brackets
      {"[color=a b]x", "[color=a b]x"},       // a space is not allowed in a value
      {"50% [x=1]off", "50% off"},            // the formatted text is printed unformatted
      {"[a=1][b=2]z[c=3]", "z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rich);
    window.clear();
    tSetPosition(10, 10);
    tPrintRich("%s", c.rich);
    EXPECT_EQ(tGetX(), 10 + tStrlen(c.printed));
    EXPECT_EQ(tStrlenRich(c.rich), tStrlen(c.printed));
    auto rich = window.readPixels();
    window.clear();
    tSetPosition(10, 10);
    tPrintRaw(c.printed);
    EXPECT_EQ(window.readPixels(), rich) << "the same pixels as the plain text";
  }
}

TEST_F(RichTextTest, ImagesDoNotCountInTheWidthAndNewlinesWork) {
  EXPECT_EQ(tStrlenRich("[img=data/images/system/warning.bmp]abc"), tStrlen("abc"));
  EXPECT_EQ(tStrlenRich("%d [color=red]%s"), tStrlen("%d %s")) << "measuring does not format";
  tSetPosition(30, 40);
  tPrintRich("[color=red]one\ntwo");
  EXPECT_EQ(tGetX(), 30 + tStrlen("two"));
  EXPECT_EQ(tGetY(), 40 + 16);
}

TEST_F(RichTextTest, ImageTagDrawsTheImageAndMovesTheCursorByItsWidth) {
  const char* icon = "data/images/system/warning.bmp";
  int id = gGetImageIdFromFilename(icon);
  ASSERT_GT(id, 0);
  int width = gGetImageVariable(GRAPHICS_IMAGE_WIDTH, id, 0, 0);
  ASSERT_GT(width, 0);
  tSetPosition(10, 10);
  tPrintRich("[img=%s]", icon);
  EXPECT_EQ(tGetX(), 10 + width);
  EXPECT_GT(window.litPixels(10, 10, width, 24), 0);
  tSetPosition(10, 100);
  tPrintRich("[img=data/images/system/missing_icon.png]x");
  EXPECT_EQ(tGetX(), 10 + tStrlen("x")) << "a missing image takes no room";
}
