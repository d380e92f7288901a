#include "engine/ttfont_bridge.h"

#include <cstdarg>
#include <cstdio>
#include <fstream>

#include <SDL_opengl.h>

#include "engine/graphics.h"

namespace {
SDL_Color glyphColor = {255, 255, 255, 255};
}

int fontBridgeQuads = 0;

void fontLog(int severity, const char* format, ...) {
  static const char* const TAGS[] = {"", "[warning] ", "[error] ", "[fatal error] "};
  std::fputs(TAGS[severity & 3], stderr);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
}

std::string fontBridgeIniString(const char* file, const char* section, const char* key,
                                const char* defaultValue) {
  std::ifstream in(file);
  std::string line, current;
  auto trim = [](std::string s) {
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
  };
  while (std::getline(in, line)) {
    line = trim(line);
    if (line.size() > 1 && line.front() == '[' && line.back() == ']') {
      current = line.substr(1, line.size() - 2);
      continue;
    }
    size_t eq = line.find('=');
    if (eq == std::string::npos || current != section) continue;
    if (trim(line.substr(0, eq)) == key) return trim(line.substr(eq + 1));
  }
  return defaultValue;
}

int fontBridgeIniInt(const char* file, const char* section, const char* key, int defaultValue) {
  std::string value = fontBridgeIniString(file, section, key, std::to_string(defaultValue).c_str());
  return std::atoi(value.c_str());
}

bool fontBridgeLogFonts() { return false; }

unsigned int fontBridgeCreateTexture(const unsigned char* rgba, int w, int h) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  EngineGraphics.forgetTextureState();  // bound behind the renderer's back
  return texture;
}

void fontBridgeDeleteTexture(unsigned int texture) {
  glBindTexture(GL_TEXTURE_2D, 0);
  GLuint name = texture;
  if (name) glDeleteTextures(1, &name);
  EngineGraphics.forgetTextureState();
}

void fontBridgeSetGlyphColor(SDL_Color color) { glyphColor = color; }

void fontBridgeDrawGlyph(unsigned int texture, int x, int y, int w, int h) {
  fontBridgeQuads++;
  const int c[4] = {glyphColor.r, glyphColor.g, glyphColor.b, glyphColor.a};
  graphics_render_texquad_color(texture, (float)x, (float)y, (float)w, (float)h, 0, 0, 1, 1, c, 2);
}

int fontBridgeBlitImage(int id, int x, int y, int w, int h) {
  if (id <= 0) return 0;
  if (w <= 0 || h <= 0) {
    w = gGetImageVariable(GRAPHICS_IMAGE_WIDTH, id, 0, 0);
    h = gGetImageVariable(GRAPHICS_IMAGE_HEIGHT, id, 0, 0);
  }
  return gBlit(id, x, y, w, h) ? w : 0;
}
int fontBridgeImageId(const char* path) { return gGetImageIdFromFilename(path); }
