#pragma once
// A real window with a GL context for the text tests: the font engine draws into it and
// the tests read the pixels back.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ttfont.h"
#include "log_capture.h"

struct TextWindow {
  int width = 640, height = 480;
  bool open();
  void close();
  void clear();
  // RGBA rows top to bottom
  std::vector<uint8_t> readPixels();
  // number of pixels in the rectangle whose red, green or blue exceeds 64
  int litPixels(int x, int y, int w, int h);
  // the largest red, green and blue found in the rectangle
  std::array<int, 3> brightest(int x, int y, int w, int h);
  bool savePng(const std::string& path);
};

// Where tests keep pictures: $GH_ARTEFACTS, else a temporary folder.
std::string artefactPath(const char* name);
// Quads sent to the renderer so far (it counts two triangles a quad).
int textQuadsDrawn();

inline const char* const DEFAULT_FONT = "opensans/OpenSans-Regular.ttf";

class FontEngineTest : public ::testing::Test {
protected:
  static inline TextWindow window;
  static void SetUpTestSuite() {
    logCaptureInit();  // the run's log stays out of the source tree
    ASSERT_TRUE(window.open()) << "needs an X display with OpenGL";
    tInit();
  }
  static void TearDownTestSuite() {
    tQuit();
    window.close();
  }
  void SetUp() override {
    tSetCharacterEncoding("");
    tSetFont(DEFAULT_FONT, 16);
    tSetColor(255, 255, 255);
    tSetAlpha(255);
    tSetShadowMode(0);
    tSetShadowSize(1);
    tEndAutoline();
    window.clear();
  }
};

