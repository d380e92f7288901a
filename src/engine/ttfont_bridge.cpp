/*
 * Turns the font code's requests into calls on the log, INI reader, configuration and renderer. A
 * glyph texture is created once, then drawn and finally deleted by its GL name. The glyph colour
 * is shared state: it is set first and tints the quads drawn after it.
 */
#include "engine/ttfont_bridge.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include <SDL_opengl.h>

#include "core/config.h"
#include "core/ini.h"
#include "core/log.h"
#include "engine/graphics.h"

namespace {
SDL_Color glyphColor = {255, 255, 255, 255};
}

void fontLog(int severity, const char* format, ...) {
  char text[4096];
  va_list args;
  va_start(args, format);
  // Text beyond 4095 characters is cut off. The result is logged through "%s", so a percent sign
  // in it is not read as a format again.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  switch (severity) {
    case 1: Log.w("%s", text); break;
    case 2: Log.e("%s", text); break;
    case 3: Log.fe("%s", text); break;
    default: Log.i("%s", text); break;
  }
}

std::string fontBridgeIniString(const char* file, const char* section, const char* key,
                                const char* defaultValue) {
  return iniGetString(file, section, key, defaultValue);
}

int fontBridgeIniInt(const char* file, const char* section, const char* key, int defaultValue) {
  return iniGetInt(file, section, key, std::to_string(defaultValue).c_str());
}

bool fontBridgeLogFonts() { return Config.logFont != 0; }

unsigned int fontBridgeCreateTexture(const unsigned char* rgba, int w, int h) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  graphics_bindtexture2d(texture, 2);
  // a rescaled screen stretches every glyph, so it is filtered then
  const GLint filter = Config.screenScale != 1.0f ? GL_LINEAR : GL_NEAREST;
  // The filter is fixed at creation, so a later change of screenScale does not reach existing
  // textures. Only one level is uploaded, hence a minifying filter without mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Rows are tightly packed: with an alignment of 8, a 3 pixel row of 12 bytes would be read as
  // 16.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return texture;
}

void fontBridgeDeleteTexture(unsigned int texture) {
  glBindTexture(GL_TEXTURE_2D, 0);
  GLuint name = texture;
  if (name) glDeleteTextures(1, &name);
  // The unbind above goes straight to GL, so the renderer must drop what it remembers; GL may hand
  // the same name out again.
  EngineGraphics.forgetTextureState();
}

void fontBridgeSetGlyphColor(SDL_Color color) { glyphColor = color; }

void fontBridgeDrawGlyph(unsigned int texture, int x, int y, int w, int h) {
  const int c[4] = {glyphColor.r, glyphColor.g, glyphColor.b, glyphColor.a};
  graphics_render_texquad_color(texture, (float)x, (float)y, (float)w, (float)h, 0, 0, 1, 1, c, 2);
}

int fontBridgeBlitImage(int id, int x, int y, int w, int h) {
  if (id <= 0) return 0;
  // Each side is filled in separately: w 20 with h 0 draws 20 wide at the image's full height, not
  // in proportion.
  if (w <= 0) w = gGetImageVariable(GRAPHICS_IMAGE_WIDTH, id, 0, 0);
  if (h <= 0) h = gGetImageVariable(GRAPHICS_IMAGE_HEIGHT, id, 0, 0);
  return gBlit(id, x, y, w, h) ? w : 0;
}
int fontBridgeImageId(const char* path) { return gGetImageIdFromFilename(path); }
