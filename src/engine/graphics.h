// The 2D renderer: the one window and its OpenGL context, the logical screen,
// the image registry (ids, named images, lazy decoding and textures) and every
// drawing call. Drawing is immediate: each call reaches GL at once through a
// thin render layer that caches texture state and counts binds and triangles.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum enginegraphics_status_enum : int8_t {
  ENGINEGRAPHICS_STATUS_LOADFAILED = -1,
  ENGINEGRAPHICS_STATUS_EMPTY = 0,
  ENGINEGRAPHICS_STATUS_OK1_RESERVED = 1,
  ENGINEGRAPHICS_STATUS_OK2_LOADED = 2,
};

enum graphics_modeandvariable_enum {
  GRAPHICSMODE_FLIPHORIZONTAL = 1,
  GRAPHICSMODE_FLIPVERTICAL = 2,
  GRAPHICSMODE_GRADIENTHORIZONTAL = 3,
  GRAPHICSMODE_MULTICOLORLINE = 4,
  GRAPHICSMODE_CLIPPING = 5,
  GRAPHICSMODE_SMARTTEXTUREFILTERBLIT = 6,
  GRAPHICSMODE_COPYIMAGE_SRCTRANSPARENCY_COLORKEY2550255 = 7,
  GRAPHICSMODE_COPYIMAGE_SRCTRANSPARENCY_ALPHA0 = 8,
  GRAPHICSMODE_COPYIMAGE_POSTPROCESSING_EXTRUDE2550255 = 9,
  GRAPHICS_COUNTBINDTEXTURE = 1000,
  GRAPHICS_CURRENTCOLOR_R = 1001,
  GRAPHICS_CURRENTCOLOR_G = 1002,
  GRAPHICS_CURRENTCOLOR_B = 1003,
  GRAPHICS_CURRENTCOLOR_A = 1004,
  GRAPHICS_IMAGE_WIDTH = 2000,
  GRAPHICS_IMAGE_HEIGHT = 2001,
  GRAPHICS_IMAGE_R = 2002,
  GRAPHICS_IMAGE_G = 2003,
  GRAPHICS_IMAGE_B = 2004,
  GRAPHICS_IMAGE_A = 2005,
};

// Load filters for files registered while set (gExSetFilters).
enum : unsigned {
  GRAPHICS_FILTER_MAGENTA_NEAR = 0x01,  // red > 253, green 0, blue > 253 -> transparent
  GRAPHICS_FILTER_MAGENTA_EXACT = 0x10, // exactly (255,0,255), files other than BMP
};

constexpr int ENGINEGRAPHICS_DEFAULT_RESIZE = 512;
constexpr int ENGINEGRAPHICS_FIRST_SIZE = 256;

struct CEngineGraphicsDrawObject {
  std::string filename;
  int8_t status = ENGINEGRAPHICS_STATUS_EMPTY;
  int w = -1, h = -1;
  bool resizeIfNeeded = false;
  unsigned filtersBitMask = 0;
  uint8_t r = 255, g = 0, b = 255;
  int8_t specialType = 0;
  bool isLoadedFromFile = false;
  std::vector<uint8_t> image;  // w*h*4 RGBA, rows top to bottom; empty when not in memory
  unsigned textureNearest = 0, textureLinear = 0, textureCustomNearestReversed = 0;
  int atlasId = 0, atlasSlot = 0;

  bool hasPixels() const { return !image.empty(); }
  void deleteTextures();
  void unload(bool unloadOnlyFiles);
};

struct CEngineGraphicsDrawObjectName {
  std::string name;
  int id = 0;
};

struct CEngineGraphics {
  int enabled_texture2d = -1;  // -1: unknown, so the next call really sets it
  unsigned bind_texture2d = 0xFFFFFFFFu;
  int highestImageIdUsed = 0;
  bool reqRecreateNamedImageCache = false;
  int cnt_bindtexture = 0, cnt_tris = 0, cnt_optimized_tris = 0;
  int cnt_prevframe_bindtexture = 0, cnt_prevframe_tris = 0, cnt_prevframe_optimized_tris = 0;
  int cnt_bindtexturetracker[10] = {};
  int linewidth = 1;
  int r = 255, g = 255, b = 255, a = 255;
  int r2 = 255, g2 = 255, b2 = 255, a2 = 255;
  int mode[100] = {};
  unsigned filtersBitMask = 0;
  int glfliporthomode = 1;
  int preloadmode = 1;
  int loadautoresizemode = 0;
  int loadStatusMessages = 0;  // invalid-status reports so far (capped at 99 per run)
  bool initialised = false;

  void setMode(int m, int value);
  int getMode(int m);
  void forgetTextureState();
  void resetPerFrame();
};

extern CEngineGraphics EngineGraphics;

// Buffered submission of the render layer; off, so every primitive reaches GL
// at once and a flush has nothing to do.
struct CEngineGraphicsRender {
  int enable = 0;
};
extern CEngineGraphicsRender EngineGraphicsRender;
extern std::vector<CEngineGraphicsDrawObject> Draw;
extern int GRAPHICS_NUM_OBJECT;
extern std::vector<CEngineGraphicsDrawObjectName> DrawCacheName;

// Hybrid-graphics drivers on Windows look for these and pick the discrete GPU.
extern "C" {
extern uint32_t NvOptimusEnablement;
extern int AmdPowerXpressRequestHighPerformance;
}

// window and frame
int gInit(int w, int h, int fullscreen, int enableaudio);
void gEngineUpdateWindow();
void gEngineSetup2DMode();
void gEngineNewFrame();
void gEngineSwapBuffers();
void gEngineClearScreenAndDepthBuffer();
int gChangeResolution(int w, int h);
int gCountCompatibleVideoModes(int minw, int minh, int minrefreshrate);
int gGetCompatibleVideoMode(int id, int minw, int minh, int minrefreshrate, int& w, int& h,
                            int& refreshrate);
void gQuit();
void gBeginDirectOpenGLMode();
void gEndDirectOpenGLMode();
struct SDL_Window;
SDL_Window* gGetWindow();  // for the message box and the input tests
void graphics_internal_ScreenRescaleCalculations();

// image registry
int gGetImageIdFromFilename(const char* filename);
int gReserveImageIdRange(int fromid, int toid);
int gCreateNewImage(int w, int h, const char* name);
int gCreateNewImage(const char* name);
void gExSetFilters(unsigned mask);
int gCopyImageToImage(int srcID, int x, int y, int w, int h, int dstID, int dx, int dy);
int gGetImageVariable(int variable, int imageid, int x, int y);
unsigned gExGetImageGLTextureNearest(int id);
unsigned gExGetImageGLTextureCustomReversed(int id);
int gExSaveImage(int id, const char* filename);
void gDevUnloadAll();
int gDevGetImageStatus(int id);
void gInvalidateTextureAll();
std::string gDevGetStringObjectInspector(int id);
std::string gDevGetStringPerformanceStats();

// drawing
int gBlit(int id, int x, int y);
int gBlit(int id, int x, int y, int w, int h);
int gBlit(const char* filename, int x, int y);
int gBlit(const char* filename, int x, int y, int w, int h);
int gBlitPart(int id, int x, int y, int w, int h, int sx, int sy, int ex, int ey);
void gFillRect(int x, int y, int w, int h);
void gFillRect(int x, int y, int w, int h, int r, int g, int b, int a);
void gRect(int x, int y, int w, int h);
void gRect(int x, int y, int w, int h, int r, int g, int b, int a);
void gLine(int sx, int sy, int ex, int ey);
void gSetLineWidth(int width);
void gSetColor(int r, int g, int b);
void gSetColor(int r, int g, int b, int a);
void gSetColor(const char* name);
void gModifyColor(float factor);
void gSetSecondaryColor(int r, int g, int b);
void gSetSecondaryColor(int r, int g, int b, int a);
void gSetSecondaryColor(const char* name);
void gSetSecondaryColorModified(int r, int g, int b, int a, float factor);
void gSetMode(int mode, int value);
int gGetMode(int mode);
void gClipping(int sx, int sy, int w, int h);
int gGetVariable(int param, int subparam);
int gTakeScreenshot(const char* filename);

// Named colours live in the GUI's colour table; it installs this lookup at
// start-up. Returns 1 and the components when the name is known.
extern int (*gColorLookupHook)(const char* name, int& r, int& g, int& b);
// A named colour through that lookup; an unknown name (or no table) gives white.
void gLookupColor(const char* name, int& r, int& g, int& b);
// The font engine drops its glyph textures through this after a new GL context.
extern void (*gDropGlyphTexturesHook)();
// Game controllers are opened by their own module after the window exists.
extern void (*gControllersInitHook)();

// render layer (used by the font engine and the atlas)
void graphics_render_flush();
void graphics_render_line(float sx, float sy, float ex, float ey, const int c1[4], const int c2[4]);
void graphics_render_quad(float x, float y, float w, float h, const int c1[4], const int c2[4]);
void graphics_render_texquad(unsigned texture, float x, float y, float w, float h, float u1,
                             float v1, float u2, float v2, int tracker);
// The same with its own colour instead of the current one (glyphs).
void graphics_render_texquad_color(unsigned texture, float x, float y, float w, float h, float u1,
                                   float v1, float u2, float v2, const int c[4], int tracker);
void graphics_bindtexture2d(unsigned texture, int tracker);
void graphics_enabletexture2d(int on);
// Makes (if missing) and returns the nearest or linear texture of a loaded image.
unsigned graphics_internal_texture(int id, bool linear);
// Decodes a registered file into its slot; 1 when the pixels are in memory.
int graphics_internal_preloadIMG(int id);
// front = 1 reads the frame already presented instead of the one being drawn.
int gTakeScreenshotOfBuffer(const char* filename, int front);
