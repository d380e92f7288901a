/*
 * Lets the text tests draw in the shared game window and look at the result. clear() begins a new
 * black frame, and litPixels(), brightest() and savePng() each work on a fresh copy from
 * readPixels(), so a test that inspects many single pixels should call readPixels() once.
 */
#include "text_window.h"

#include <algorithm>

#include <SDL_image.h>
#include <SDL_opengl.h>

#include "engine/graphics.h"
#include "render_fixture.h"

// The text tests draw in the game's own window, set up as the game sets it up.
bool TextWindow::open() { return RenderWindow::open(); }

// The window is shared by the whole program, so the end of one suite must not take it away.
void TextWindow::close() {}

void TextWindow::clear() { RenderWindow::beginFrame(); }

std::vector<uint8_t> TextWindow::readPixels() {
  std::vector<uint8_t> bottomUp(size_t(width) * height * 4), topDown(bottomUp.size());
  glFinish();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  // GL delivers the bottom row first: at height 480, output row 0 comes from row 479.
  size_t row = size_t(width) * 4;
  for (int y = 0; y < height; y++)
    std::copy_n(bottomUp.data() + (height - 1 - y) * row, row, topDown.data() + y * row);
  return topDown;
}

int TextWindow::litPixels(int x, int y, int w, int h) {
  std::vector<uint8_t> pixels = readPixels();
  int lit = 0;
  // The rectangle is cut to the window: x = -5 with w = 20 covers columns 0 to 14.
  for (int py = std::max(0, y); py < std::min(height, y + h); py++)
    for (int px = std::max(0, x); px < std::min(width, x + w); px++) {
      const uint8_t* p = &pixels[(size_t(py) * width + px) * 4];
      if (p[0] > 64 || p[1] > 64 || p[2] > 64) lit++;
    }
  return lit;
}

std::array<int, 3> TextWindow::brightest(int x, int y, int w, int h) {
  std::vector<uint8_t> pixels = readPixels();
  std::array<int, 3> best = {0, 0, 0};
  // Each channel keeps its own maximum, so (200,0,0) and (0,0,90) give (200,0,90).
  for (int py = std::max(0, y); py < std::min(height, y + h); py++)
    for (int px = std::max(0, x); px < std::min(width, x + w); px++)
      for (int c = 0; c < 3; c++) best[c] = std::max<int>(best[c], pixels[(size_t(py) * width + px) * 4 + c]);
  return best;
}

bool TextWindow::savePng(const std::string& path) {
  std::vector<uint8_t> pixels = readPixels();
  // The surface borrows the vector's memory, so pixels has to outlive it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return false;
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

std::string artefactPath(const char* name) { return artefactFile(name); }

int textQuadsDrawn() { return EngineGraphics.cnt_tris / 2; }
