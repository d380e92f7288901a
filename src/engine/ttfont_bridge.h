#pragma once
// What the font engine needs from the rest of the program: the log, the INI reader, the
// configuration and the renderer. Kept in one place so the font code reads as text code.

#include <string>

#include <SDL_pixels.h>

// severity: 0 information, 1 warning, 2 error, 3 fatal error
void fontLog(int severity, const char* format, ...) __attribute__((format(printf, 2, 3)));

int fontBridgeIniInt(const char* file, const char* section, const char* key, int defaultValue);
std::string fontBridgeIniString(const char* file, const char* section, const char* key,
                                const char* defaultValue);
bool fontBridgeLogFonts();

// Glyph textures: white RGBA bitmaps, bound through the glyph bind tracker.
unsigned int fontBridgeCreateTexture(const unsigned char* rgba, int w, int h);
void fontBridgeDeleteTexture(unsigned int texture);
void fontBridgeSetGlyphColor(SDL_Color color);
void fontBridgeDrawGlyph(unsigned int texture, int x, int y, int w, int h);

// Inline images: draws image `id` at (x, y), 0 for w or h meaning its own size; returns
// the width drawn (0 when nothing was drawn).
int fontBridgeBlitImage(int id, int x, int y, int w, int h);
int fontBridgeImageId(const char* path);
