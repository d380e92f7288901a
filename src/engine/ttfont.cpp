/*
 * Draws and measures text at a moving cursor, making a texture for a character when it is first
 * needed. Text is split at newlines, and at spaces while autoline is on; each piece is drawn with
 * its shadow copies and then measured to advance the cursor. Drawing and measuring share one walk
 * over the glyph cache and so use the same advances. Font, cursor, colours and shadow settings sit
 * in the global FontEngine, so a setting holds until it is changed. tInit has to run before
 * printing, as it starts SDL_ttf and makes the default font.
 */
#include "engine/ttfont.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include <SDL.h>
#include <SDL_opengl.h>
#include <SDL_ttf.h>

#include "core/log.h"
#include "core/translation.h"
#include "engine/graphics.h"
#include "engine/ttfont_bridge.h"

CFontEngine FontEngine;

namespace {

// Unit steps, which internal_shadowPasses multiplies by 1 up to shadowSize.
const int SHADOW_OUTLINE[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                  {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
const int SHADOW_DROP[1][2] = {{1, 1}};
const int SHADOW_HEAVY[3][2] = {{1, 0}, {1, 1}, {0, 1}};

// Typographic quotes of the Windows code page are drawn as straight ones: most fonts
// reached through an ISO 8859 table have no glyph at those bytes.
int internal_straightenQuote(int c, bool& substituted) {
  if (c == 145 || c == 146) {
    substituted = true;
    return 39;
  }
  if (c == 147 || c == 148) {
    substituted = true;
    return 34;
  }
  return c;
}

CFontEngine::CFont& internal_currentFont() { return FontEngine.Font[FontEngine.iCurrentFont]; }

// The fonts stay open; with its status back at 0, a glyph is made again by internal_glyph at its
// next use.
void internal_dropAllGlyphs() {
  for (CFontEngine::CFont& font : FontEngine.Font)
    for (CFontCache::CGlyph& glyph : font.fontcache.Glyph)
      if (glyph.status != 0) glyph.unload();
}

// Makes the glyph of byte c of the current font when it is not made yet; returns it, or
// nullptr for a byte outside the cache.
CFontCache::CGlyph* internal_glyph(CFontEngine::CFont& font, int c, int calledby) {
  if (c <= 0 || c > font.fontcache.maxcharallowed) return nullptr;
  CFontCache::CGlyph& glyph = font.fontcache.Glyph[c];
  // A failed create leaves status at 0, so it is tried again at the next use. Without an open font
  // nothing is created, and the caller gets a glyph it must not render.
  if (glyph.status == 0 && font.ttf_font)
    glyph.create(font.ttf_font, font.antialiasingmode, font.isOverrideAdvanceWithWidth, c, calledby);
  return &glyph;
}

// Walks bytes [text, text+len) from x through the glyph cache, drawing them at (x, y) when
// `draw` is set; returns the advance. Printing and measuring share this walk.
int internal_printString(CFontEngine::CFont& font, const char* text, size_t len, int x, int y,
                         bool draw) {
  static bool loggedPrintQuotes = false, loggedMeasureQuotes = false;
  CFontCache& cache = font.fontcache;
  cache.curx = x;
  for (size_t i = 0; i < len; i++) {
    bool substituted = false;
    // The cast matters: where char is signed, bytes above 127 would turn negative and miss both
    // the quote test and the cache.
    int c = internal_straightenQuote((unsigned char)text[i], substituted);
    if (substituted) {
      // Printing and measuring keep separate flags, so the notice appears at most once for each.
      bool& logged = draw ? loggedPrintQuotes : loggedMeasureQuotes;
      if (!logged) {
        logged = true;
        fontLog(0,
                draw ? "[CFontCache::printChar] Used extended ASCII simulator ('\"), assumed the font "
                       "does not have those implemented.\n"
                     : "[CFontCache::getStringLen] Used extended ASCII simulator ('\"), assumed the font "
                       "does not have those implemented.\n");
      }
    }
    // Control bytes have no glyph and no width; printing skips them like measuring does,
    // so a stray tab neither shifts the text nor writes a log line every frame.
    if (c < 32) continue;
    CFontCache::CGlyph* glyph = internal_glyph(font, c, draw ? 1 : 2);
    if (!glyph) {
      if (draw)
        fontLog(3, "[CFontCache::printChar] invalid character (out of range)! (%d)\n", c);
      else
        fontLog(2, "fontCache: getStringLen invalid character (out of range)! (%d)\n", c);
      // An out-of-range byte ends the walk. Drawing reports the advance so far, while measuring
      // reports 0 for the whole piece.
      return draw ? cache.curx - x : 0;
    }
    // A space is not rendered, but its advance below still counts.
    if (draw && c > 32 && glyph->status != 0) {
      // A centred glyph moves left by half its width: one 9 pixels wide at curx 100 is drawn at
      // 96.
      int gx = glyph->iscentred ? cache.curx - glyph->w / 2 : cache.curx;
      glyph->render(gx, y);
    }
    cache.curx += glyph->advance;
  }
  return cache.curx - x;
}

int internal_measure(const char* text, size_t len) {
  CFontEngine::CFont& font = internal_currentFont();
  if (font.status == 0) return 0;
  return internal_printString(font, text, len, 0, 0, false);
}

void internal_drawElementAt(const char* text, size_t len, int x, int y, SDL_Color color) {
  CFontEngine::CFont& font = internal_currentFont();
  if (font.status == 0) return;
  // The colour has to be set before the walk, because render passes on just a texture, a position
  // and a size.
  fontBridgeSetGlyphColor(color);
  internal_printString(font, text, len, x, y, true);
}

void internal_shadowPasses(const int (*directions)[2], int count, const char* text, size_t len,
                           int x, int y) {
  // Draws the whole text count * shadowSize times: an outline of size 2 takes 16 passes. A size
  // below 1 draws no shadow.
  for (int d = 0; d < count; d++)
    for (int n = 1; n <= FontEngine.shadowSize; n++)
      internal_drawElementAt(text, len, x + directions[d][0] * n, y + directions[d][1] * n,
                             FontEngine.sdlShadowColor);
}

// One word or a whole line: shadows, the text, then the cursor moves on.
void internal_printLineElement(const char* text, size_t len) {
  if (len == 0) return;
  int x = FontEngine.currentX;
  // adjusty shifts the drawing alone; the stored cursor line is unaffected.
  int y = FontEngine.currentY + internal_currentFont().adjusty;
  switch (FontEngine.shadowMode) {
    case 1: internal_shadowPasses(SHADOW_OUTLINE, 8, text, len, x, y); break;
    case 2: internal_shadowPasses(SHADOW_DROP, 1, text, len, x, y); break;
    case 3: internal_shadowPasses(SHADOW_HEAVY, 3, text, len, x, y); break;
    default: break;
  }
  // Drawn after the shadows so that it lies on top of them.
  internal_drawElementAt(text, len, x, y, FontEngine.sdlColor);
  // The cursor moves once, by the measured width, however many shadow passes were drawn.
  FontEngine.currentX += internal_measure(text, len);
}

void internal_printLine(const char* text, size_t len) {
  if (!FontEngine.autolineMode) {
    internal_printLineElement(text, len);
    return;
  }
  size_t wordStart = 0;
  // The <= admits an empty last word: for "ab " wordStart reaches 3, the length, no further space
  // is found and the loop breaks.
  while (wordStart <= len) {
    const char* space = static_cast<const char*>(std::memchr(text + wordStart, ' ', len - wordStart));
    size_t wordEnd = space ? size_t(space - text) : len;
    size_t wordLen = wordEnd - wordStart;
    // A word may end exactly at autolineEx. With the limit at 300 and the cursor at 260, a 40
    // pixel word stays and a 50 pixel one wraps. A word wider than the whole line is not split: it
    // moves down and runs past the limit.
    if (FontEngine.currentX + internal_measure(text + wordStart, wordLen) > FontEngine.autolineEx) {
      tNewline();
      // tNewline has moved the cursor down and back to the old startX. tSetPosition also replaces
      // startX, so later newlines return to autolineSx as well.
      tSetPosition(FontEngine.autolineSx, FontEngine.currentY);
    }
    internal_printLineElement(text + wordStart, wordLen);
    if (!space) break;
    // Printed without a width test, since a space crossing the limit shows nothing; the next word
    // is tested from the new position.
    internal_printLineElement(" ", 1);
    wordStart = wordEnd + 1;
  }
}

void internal_print(const char* text) {
  if (!text) return;
  size_t len = std::strlen(text);
  size_t lineStart = 0;
  // Empty lines still move the cursor: "a\n\nb" puts b two lines below a. Text ending in a newline
  // leaves the cursor at the start of the next line.
  while (lineStart < len) {
    const char* newline = static_cast<const char*>(std::memchr(text + lineStart, '\n', len - lineStart));
    if (!newline) {
      internal_printLine(text + lineStart, len - lineStart);
      return;
    }
    internal_printLine(text + lineStart, size_t(newline - text) - lineStart);
    tNewline();
    lineStart = size_t(newline - text) + 1;
  }
}

Uint8 internal_clamp255(int v) { return Uint8(std::clamp(v, 0, 255)); }

// One entry of the developer log listing; entries end with their own newline.
void internal_printLogLine(const char* line) {
  tPrintRaw(line);
  size_t len = std::strlen(line);
  // An empty entry still takes up a line.
  if (len == 0 || line[len - 1] != '\n') tNewline();
}

}  // namespace

// ---------------------------------------------------------------- glyphs

int CFontCache::CGlyph::create(TTF_Font* font, int antialiasingmode, int isOverrideAdvanceWithWidth,
                               int c, int calledby) {
  if (status != 0)
    fontLog(0, "[CFontCache::CGlyph::create] glyph (#%d) status=%d (should be 0)!\n", c, status);
  if (c <= 31) {
    fontLog(0, "[font][CFontCache::CGlyph::create] Invalid char (%d), calledby:%d\n", c, calledby);
    return 0;
  }
  uint32_t codePoint = uint32_t(c);
  if (FontEngine.useCharacterEncoding) {
    // Maps the byte through the selected ISO table. The result must fit 16 bits, because the
    // SDL_ttf calls below take Uint16 characters.
    codePoint = ConvertISOToUNICODE.get((unsigned char)c);
    if (codePoint > 0xFFFF) {
      fontLog(0, "[font][CFontCache::CGlyph::create] UNICODE value out of range! '%c' UNICODE:#%d\n", c,
              int(codePoint));
      return 0;
    }
    if (codePoint == 0) return 0;  // no character at this byte: prints with zero width
  }
  // Rendered in white because the print colour is supplied at draw time; one cached glyph can then
  // serve text and shadow alike.
  const SDL_Color white = {255, 255, 255, 255};
  SDL_Surface* surface = nullptr;
  if (FontEngine.useCharacterEncoding) {
    const Uint16 text[2] = {Uint16(codePoint), 0};
    surface = antialiasingmode ? TTF_RenderUNICODE_Blended(font, text, white)
                               : TTF_RenderUNICODE_Solid(font, text, white);
  } else {
    const char text[2] = {char(c), 0};  // SDL_ttf reads these bytes as Latin-1
    surface = antialiasingmode ? TTF_RenderText_Blended(font, text, white)
                               : TTF_RenderText_Solid(font, text, white);
  }
  if (!surface) return 0;
  // TTF_Render..._Solid returns an 8-bit palette surface, while the loop below reads 32-bit
  // pixels, hence the conversion.
  if (surface->format->BytesPerPixel != 4) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    surface = converted;
    if (!surface) return 0;
  }
  if (surface->format->BytesPerPixel != 4) {
    fontLog(0, "[font][CFontCache::CGlyph::create] invalid BPP (%d).\n", surface->format->BytesPerPixel);
    SDL_FreeSurface(surface);
    return 0;
  }
  w = surface->w;
  h = surface->h;
  imageData.resize(size_t(w) * size_t(h) * 4);
  SDL_LockSurface(surface);
  const SDL_PixelFormat* format = surface->format;
  // Rows are located by pitch, which may be larger than w * 4; the copy in imageData is packed
  // without gaps, in R, G, B, A order.
  for (int row = 0; row < h; row++) {
    const Uint32* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                        row * surface->pitch);
    uint8_t* dst = imageData.data() + size_t(row) * size_t(w) * 4;
    for (int col = 0; col < w; col++)
      SDL_GetRGBA(src[col], format, &dst[col * 4], &dst[col * 4 + 1], &dst[col * 4 + 2], &dst[col * 4 + 3]);
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);

  // Metrics of the character actually drawn: under an ISO table that is the mapped code
  // point, so Cyrillic letters advance by their own widths, not by the Latin-1 ones.
  TTF_GlyphMetrics(font, Uint16(codePoint), &minx, &maxx, &miny, &maxy, &advance);
  // Replaces the font's own advance with the width of the rendered image.
  if (isOverrideAdvanceWithWidth == 1) advance = w;
  // 1 means pixels and metrics are ready, 2 that the texture exists too; unload releases the
  // texture and pixels for values above 1.
  status = 1;

  textureNearest = fontBridgeCreateTexture(imageData.data(), w, h);
  status = 2;
  return 1;
}

void CFontCache::CGlyph::unload() {
  if (status != 2) fontLog(0, "[CFontCache] unload() status=%d (should be 2)\n", status);
  if (status > 1) {
    fontBridgeDeleteTexture(textureNearest);
    textureNearest = 0;
    imageData.clear();
    imageData.shrink_to_fit();
  }
  // Back to 0, which is what lets internal_glyph create the glyph again.
  status = 0;
}

void CFontCache::CGlyph::render(int x, int y) {
  if (status == 0) {
    fontLog(0, "[font][CFontCache::CGlyph::render] - status=0! - ABORTED\n");
    return;
  }
  if (!textureNearest) {
    fontLog(0, "[font][CFontCache::CGlyph::render] - no textureNearest!\n");
    return;
  }
  fontBridgeDrawGlyph(textureNearest, x, y, w, h);
}

// ---------------------------------------------------------------- fonts

int CFontEngine::createFont(int slot, const char* name, int size) {
  if (slot < 0 || slot > 255) {
    fontLog(0, "[font] createFont - invalid id\n");
    return 0;
  }
  fontLog(0, "[font][createFont] #%d '%s' Size:%d\n", slot, name, size);
  CFont& font = Font[slot];
  // A slot made again (a second tInit) must not keep the old font's handle or glyphs.
  if (font.status != 0) {
    // The textures must go before the assignment below wipes the slot, or their ids would be lost.
    for (CFontCache::CGlyph& glyph : font.fontcache.Glyph)
      if (glyph.status != 0) glyph.unload();
    if (font.ttf_font) TTF_CloseFont(font.ttf_font);
    font = CFont();
  }
  font.name = name;
  std::string path = std::string("data/fonts/") + name;
  // A name without a dot gets the extension: "arial" opens data/fonts/arial.ttf, and its settings
  // are read from data/fonts/arial.ttf.settings.ini.
  if (!std::strchr(name, '.')) path += ".ttf";
  if (fontBridgeLogFonts()) fontLog(0, "[notice] LoadFont: \"%s\" (%d)\n", path.c_str(), size);
  font.ttf_font = TTF_OpenFont(path.c_str(), size);
  const char* error = SDL_GetError();
  if (error && *error) {
    fontLog(0, "[font][create] SDL_TTF(\"%s\")\n", error);
    // Cleared so that a later check does not report the same message again.
    SDL_ClearError();
  }

  std::string settings = path + ".settings.ini";
  font.isOverrideAdvanceWithWidth = fontBridgeIniInt(settings.c_str(), "font", "overrideAdvanceWithWidth", 1);
  int centerJ = fontBridgeIniInt(settings.c_str(), "font", "centerLetter_J", 0);

  font.adjusty = 0;
  if (font.ttf_font) {
    // TTF_FontDescent is negative for most fonts. Size 16 with ascent 15 and descent -4 gives 16 -
    // 4 - 15 + 1 = -2; only the sign is kept, so the text is drawn one pixel higher. Sizes below
    // 10 are not shifted.
    int adjust = size + TTF_FontDescent(font.ttf_font) - TTF_FontAscent(font.ttf_font) + 1;
    if (size >= 10) font.adjusty = (adjust > 0) - (adjust < 0);
  }
  // 106 is the ASCII code of "j". unload does not touch iscentred, so the setting outlives a
  // dropped cache.
  if (centerJ) font.fontcache.Glyph[106].iscentred = 1;
  font.height = size;
  // Set even if the file did not open. The slot then counts as taken, and tSetFont finds it again
  // without another attempt to open the file.
  font.status = 1;
  font.antialiasingmode = enableAntialiasingMode;
  return 1;
}

int CFontEngine::setFont(int slot) {
  if (slot < 0 || slot > 255) {
    fontLog(0, "[font] setFont - invalid id\n");
    return 0;
  }
  iCurrentFont = slot;
  // Copied for tNewline, which uses it as the line height.
  fontHeight = Font[slot].height;
  return 1;
}

// ---------------------------------------------------------------- facade

void tInit() {
  SDL_version compiled;
  SDL_TTF_VERSION(&compiled);
  const SDL_version* linked = TTF_Linked_Version();
  fontLog(0, "SDL_TTF_version - CompiledVersion: %d.%d.%d  LinkedVersion: %d.%d.%d\n", compiled.major,
          compiled.minor, compiled.patch, linked->major, linked->minor, linked->patch);
  if (TTF_Init() != 0 || *SDL_GetError()) {
    // A failure is logged and the set-up continues; the fonts are still registered in their slots.
    fontLog(0, "SDL_TTF(\"%s\")\n", SDL_GetError());
    SDL_ClearError();
  }
  std::string name = fontBridgeIniString("data/fonts/fonts.ini", "default", "font", "arial");
  int size = fontBridgeIniInt("data/fonts/fonts.ini", "default", "size", 16);
  FontEngine.createFont(1, name.c_str(), size);
  FontEngine.setFont(1);
  gTranslationEncodingHook = tSetCharacterEncoding;
  tSetCharacterEncoding(translationSelectedEncoding());  // the settings chose it before us
  gDropGlyphTexturesHook = tUnloadAll;  // a new GL context has lost every glyph texture
  gLogPrintHook = internal_printLogLine;
}

void tQuit() {
  // The hooks are cleared first, so nothing calls back into the engine while its fonts are being
  // closed.
  gTranslationEncodingHook = nullptr;
  gDropGlyphTexturesHook = nullptr;
  gLogPrintHook = nullptr;
  // Fonts are closed before SDL_ttf goes, and the slots emptied, so a later tInit starts
  // clean. The glyph textures went with the GL context, which is closed before us.
  for (CFontEngine::CFont& font : FontEngine.Font) {
    if (font.ttf_font) TTF_CloseFont(font.ttf_font);
    font = CFontEngine::CFont();
  }
  TTF_Quit();
}

// Selects a font by name and size, loading it on first request. An empty or null name keeps the
// current font's name, which is how tSetFontSize works. Names are compared as given, so "arial"
// and "arial.ttf" take separate slots.
void tSetFont(const char* name, int size) {
  std::string wanted = (name && *name) ? name : internal_currentFont().name;
  for (int slot = 0; slot < 256; slot++) {
    const CFontEngine::CFont& font = FontEngine.Font[slot];
    if (font.status && font.height == size && font.name == wanted) {
      FontEngine.setFont(slot);
      return;
    }
  }
  // No match, so the font goes into the first free slot. With all 256 in use, the current font
  // stays as it was.
  for (int slot = 0; slot < 256; slot++) {
    if (FontEngine.Font[slot].status == 0) {
      FontEngine.createFont(slot, wanted.c_str(), size);
      FontEngine.setFont(slot);
      return;
    }
  }
}

void tSetFontSize(int size) { tSetFont("", size); }
int tGetFontSize() { return internal_currentFont().height; }
// The pointer refers to the slot's own string and holds until that slot is made again or tQuit
// empties it.
const char* tGetFontName() { return internal_currentFont().name.c_str(); }

void tSetAntiAliasingMode(int aa) {
  // createFont copies this value into the font, so fonts already made keep their mode.
  FontEngine.enableAntialiasingMode = aa;
  fontLog(0, "[notice] tSetAntiAliasingMode() works only if defined before any font.\n");
}

void tSetColor(int r, int g, int b) {
  FontEngine.sdlColor.r = internal_clamp255(r);
  FontEngine.sdlColor.g = internal_clamp255(g);
  FontEngine.sdlColor.b = internal_clamp255(b);
}

void tSetColor(const char* name) {
  int r, g, b;
  gLookupColor(name, r, g, b);
  tSetColor(r, g, b);
}

// Text and shadow get the same alpha, so both fade together; the colour setters leave it alone.
void tSetAlpha(int a) {
  FontEngine.sdlColor.a = internal_clamp255(a);
  FontEngine.sdlShadowColor.a = internal_clamp255(a);
}

void tSetShadowColor(int r, int g, int b) {
  FontEngine.sdlShadowColor.r = Uint8(r);
  FontEngine.sdlShadowColor.g = Uint8(g);
  FontEngine.sdlShadowColor.b = Uint8(b);
}

void tSetShadowColor(const char* name) {
  int r, g, b;
  gLookupColor(name, r, g, b);
  tSetShadowColor(r, g, b);
}

void tSetShadowMode(int mode) { FontEngine.shadowMode = mode; }
void tSetShadowSize(int pixels) { FontEngine.shadowSize = pixels; }

void tSetSmartColor(int r, int g, int b, float factor) {
  if (factor != 1.0f) {
    double rr = r * double(factor), gg = g * double(factor), bb = b * double(factor);
    // Capped at 255 before the shadow is derived. (200, 100, 30) with factor 1.5 becomes (255,
    // 150, 45), and its shadow (85, 50, 15).
    r = int(std::min(rr, 255.0));
    g = int(std::min(gg, 255.0));
    b = int(std::min(bb, 255.0));
  }
  tSetColor(r, g, b);
  tSetShadowColor(r / 3, g / 3, b / 3);
}

void tSetSmartColor(const char* name, float factor) {
  int r, g, b;
  gLookupColor(name, r, g, b);
  tSetSmartColor(r, g, b, factor);
}

int tGetParam(int param, int subparam) {
  switch (param) {
    case TEXT_CURRENTCOLOR_R: return FontEngine.sdlColor.r;
    case TEXT_CURRENTCOLOR_G: return FontEngine.sdlColor.g;
    case TEXT_CURRENTCOLOR_B: return FontEngine.sdlColor.b;
    case TEXT_CURRENTCOLOR_A: return FontEngine.sdlColor.a;
    case TEXT_CURRENTSHADOWMODE: return FontEngine.shadowMode;
    default: fontLog(0, "[tGetParam] invalid param requested (%d,%d)\n", param, subparam); return 0;
  }
}

void tSetPosition(int x, int y) {
  // Also sets the line start that tNewline returns to.
  FontEngine.startX = FontEngine.currentX = x;
  FontEngine.startY = FontEngine.currentY = y;
}

void tSetPositionCurrentOnly(int x, int y) {
  // Leaves startX alone, so the next tNewline returns to the earlier line start.
  FontEngine.currentX = x;
  FontEngine.currentY = y;
}

int tGetX() { return FontEngine.currentX; }
int tGetY() { return FontEngine.currentY; }

void tNewline() {
  FontEngine.currentX = FontEngine.startX;
  FontEngine.currentY += FontEngine.fontHeight;
}

void tPrint(const char* format, ...) {
  if (!format) return;
  // Overwritten by each call; formatted text beyond 65535 bytes is cut off.
  static char buffer[65536];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  internal_print(buffer);
}

void tPrint(const std::string& text) { internal_print(text.c_str()); }
// Takes the text without formatting, so percent signs print as they stand.
void tPrintRaw(const char* text) { internal_print(text); }

int tStrlen(const char* text) {
  if (!text) return 0;
  // Newlines are control bytes of no width here, so text of several lines is measured as if it
  // were one.
  return internal_measure(text, std::strlen(text));
}

void tDrawImage(int image, int w, int h) {
  int drawnWidth = fontBridgeBlitImage(image, FontEngine.currentX, FontEngine.currentY, w, h);
  // Moves on by the width the bridge reports, so text printed next follows the image on the same
  // line.
  FontEngine.currentX += drawnWidth;
}

void tDrawImage(int image, int size) { tDrawImage(image, size, size); }
void tDrawImage(const char* image, int w, int h) { tDrawImage(fontBridgeImageId(image), w, h); }
void tDrawImage(const char* image, int size) { tDrawImage(image, size, size); }

void tBeginAutoline(int sx, int ex) {
  // Both limits are screen x positions, not widths. The cursor stays where it is, so the first
  // line may begin away from sx.
  FontEngine.autolineMode = true;
  FontEngine.autolineSx = sx;
  FontEngine.autolineEx = ex;
}

void tEndAutoline() { FontEngine.autolineMode = false; }

void tSetCharacterEncoding(const char* name) {
  if (!name) name = "";
  // Choosing the same encoding again returns early and spares the glyph cache.
  if (std::strcmp(name, FontEngine.characterEncoding) == 0) return;
  fontLog(0, "setCharacterEncoding(%s)\n", name);
  if (*name) ConvertISOToUNICODE.selectCharacterEncoding(name);
  std::snprintf(FontEngine.characterEncoding, sizeof FontEngine.characterEncoding, "%s", name);
  FontEngine.useCharacterEncoding = *name ? 1 : 0;
  fontLog(0, "[font] Unload cache, all glyphs.\n");
  // Cached glyphs were made through the previous table, and the same byte may now mean another
  // character, so they must all be made anew.
  internal_dropAllGlyphs();
}

const char* tGetCharacterEncoding() { return FontEngine.characterEncoding; }

void tUnloadAll() { internal_dropAllGlyphs(); }
