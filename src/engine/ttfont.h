#pragma once
// The TrueType font engine: font slots by name and size, a glyph cache of the 256 byte
// values per font (one small white texture each, tinted when drawn), the shared text
// cursor, automatic word wrap and shadows. Measuring walks the same cache as printing,
// so layout and drawing always agree.

#include <cstdint>
#include <string>
#include <vector>

#include <SDL_pixels.h>

typedef struct _TTF_Font TTF_Font;

class CFontCache {
public:
  class CGlyph {
  public:
    int status = 0;  // 0 not made, 1 bitmap made, 2 texture made
    int w = 0, h = 0;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    char iscentred = 0;
    std::vector<uint8_t> imageData;  // RGBA, w*h*4
    unsigned int textureNearest = 0;
    int imageID = 0;

    // Renders byte value c of `font` once; returns 1 when a glyph was made.
    int create(TTF_Font* font, int antialiasingmode, int isOverrideAdvanceWithWidth, int c,
               int calledby);
    void unload();
    // One textured quad at (x, y) in the current text colour.
    void render(int x, int y);
  };

  int status = 0;
  int atlasID = 0;
  int curx = 0;
  int maxcharallowed = 255;
  CGlyph Glyph[256];
};

class CFontEngine {
public:
  class CFont {
  public:
    int height = 0;
    int status = 0;  // 0 free, 1 created
    TTF_Font* ttf_font = nullptr;
    std::string name;
    CFontCache fontcache;
    int antialiasingmode = 1;
    int adjusty = 0;
    int isOverrideAdvanceWithWidth = 1;
  };

  int enableCache = 1;
  int enableAntialiasingMode = 1;
  CFont Font[256];
  int iCurrentFont = 0;
  SDL_Color sdlColor = {255, 255, 255, 255};
  SDL_Color sdlShadowColor = {0, 0, 0, 255};
  int shadowMode = 0;
  int shadowSize = 1;
  int startX = 0, startY = 0;
  int currentX = 0, currentY = 0;
  int fontHeight = 0;
  bool autolineMode = false;
  int autolineSx = 0, autolineEx = 0;
  char characterEncoding[256] = {};
  int useCharacterEncoding = 0;

  int createFont(int slot, const char* name, int size);
  int setFont(int slot);
};
extern CFontEngine FontEngine;

enum textparamGet_enum {
  TEXT_CURRENTCOLOR_R = -999,
  TEXT_CURRENTCOLOR_G = -998,
  TEXT_CURRENTCOLOR_B = -997,
  TEXT_CURRENTCOLOR_A = -996,
  TEXT_CURRENTSHADOWMODE = -995,
};

void tInit();
void tQuit();

void tSetFont(const char* name, int size);
void tSetFontSize(int size);
int tGetFontSize();
const char* tGetFontName();
void tSetAntiAliasingMode(int aa);

void tSetColor(int r, int g, int b);
void tSetColor(const char* name);
void tSetAlpha(int a);
void tSetShadowColor(int r, int g, int b);
void tSetShadowColor(const char* name);
void tSetShadowMode(int mode);
void tSetShadowSize(int pixels);
void tSetSmartColor(int r, int g, int b, float factor);
void tSetSmartColor(const char* name, float factor);
int tGetParam(int param, int subparam);

void tSetPosition(int x, int y);
void tSetPositionCurrentOnly(int x, int y);
int tGetX();
int tGetY();
void tNewline();

void tPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));
void tPrint(const std::string& text);
void tPrintRaw(const char* text);
int tStrlen(const char* text);

void tDrawImage(int image, int size);
void tDrawImage(int image, int w, int h);
void tDrawImage(const char* image, int size);
void tDrawImage(const char* image, int w, int h);

void tBeginAutoline(int sx, int ex);
void tEndAutoline();

void tSetCharacterEncoding(const char* name);
const char* tGetCharacterEncoding();
void tUnloadAll();
