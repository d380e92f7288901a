#pragma once
// A real window with a GL context for the text tests: the font engine draws into it and
// the tests read the pixels back.

#include <cstdint>
#include <string>
#include <vector>

struct TextWindow {
  int width = 640, height = 480;
  bool open();
  void close();
  void clear();
  // RGBA rows top to bottom
  std::vector<uint8_t> readPixels();
  // number of pixels in the rectangle whose red, green or blue exceeds 64
  int litPixels(int x, int y, int w, int h);
  bool savePng(const std::string& path);
};

// Where tests keep pictures: $GH_ARTEFACTS, else a temporary folder.
std::string artefactPath(const char* name);
// Quads the font engine has sent to the renderer so far.
int textQuadsDrawn();
