#include "text_window.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include "engine/graphics.h"

namespace {
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
}

bool TextWindow::open() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  window = SDL_CreateWindow("text test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) return false;
  context = SDL_GL_CreateContext(window);
  if (!context) return false;
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, width, height, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  clear();
  return true;
}

void TextWindow::close() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  context = nullptr;
  window = nullptr;
}

void TextWindow::clear() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

std::vector<uint8_t> TextWindow::readPixels() {
  std::vector<uint8_t> bottomUp(size_t(width) * height * 4), topDown(bottomUp.size());
  glFinish();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  size_t row = size_t(width) * 4;
  for (int y = 0; y < height; y++)
    std::copy_n(bottomUp.data() + (height - 1 - y) * row, row, topDown.data() + y * row);
  return topDown;
}

int TextWindow::litPixels(int x, int y, int w, int h) {
  std::vector<uint8_t> pixels = readPixels();
  int lit = 0;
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
  for (int py = std::max(0, y); py < std::min(height, y + h); py++)
    for (int px = std::max(0, x); px < std::min(width, x + w); px++)
      for (int c = 0; c < 3; c++) best[c] = std::max<int>(best[c], pixels[(size_t(py) * width + px) * 4 + c]);
  return best;
}

bool TextWindow::savePng(const std::string& path) {
  std::vector<uint8_t> pixels = readPixels();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return false;
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

std::string artefactPath(const char* name) {
  const char* dir = std::getenv("GH_ARTEFACTS");
  std::filesystem::path base = dir && *dir ? dir : std::filesystem::temp_directory_path().string();
  std::filesystem::create_directories(base);
  return (base / name).string();
}

int textQuadsDrawn() { return EngineGraphics.cnt_tris / 2; }
