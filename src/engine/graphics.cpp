/*
 * Opens the window and its OpenGL context, keeps a registry of images addressed by number and
 * draws them, with rectangles and lines, in immediate mode. A filename becomes an id, the id's
 * file is decoded to RGBA pixels, and textures are made from those pixels when a draw first needs
 * them. Because pixels outlive textures, a resolution change can replace the whole context and let
 * images upload again. Colours, modes and cached GL state live in the shared EngineGraphics. gInit
 * comes first, then gEngineNewFrame and gEngineSetup2DMode before drawing, gEngineSwapBuffers
 * after it, and gQuit at the end.
 */
#include "engine/graphics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "engine/corebridge.h"
#include "engine/engine.h"
#include "engine/textureatlas.h"

extern "C" {
uint32_t NvOptimusEnablement = 1;
int AmdPowerXpressRequestHighPerformance = 1;
}

CEngineGraphics EngineGraphics;
CEngineGraphicsRender EngineGraphicsRender;
// The index into Draw is the image id. Slot 0 is left unused so that 0 can mean "no image".
// Growing the vector may move its elements, so a reference or pointer into it must be fetched
// again after any call that can create an image.
std::vector<CEngineGraphicsDrawObject> Draw;
int GRAPHICS_NUM_OBJECT = 0;
std::vector<CEngineGraphicsDrawObjectName> DrawCacheName;

// Optional entries filled in by higher layers. Each is tested before use, so a null hook is
// skipped: colours then come out white, and a resolution change simply has no glyph textures to
// drop.
int (*gColorLookupHook)(const char* name, int& r, int& g, int& b) = nullptr;
void (*gDropGlyphTexturesHook)() = nullptr;
void (*gControllersInitHook)() = nullptr;

static SDL_Window* graphics_window = nullptr;
// The GL colour last sent, so runs of blits in one colour send it once; forgotten
// with the texture state, whenever code outside the render layer may touch GL.
static uint32_t graphics_glColor = 0;
// False means the colour GL holds is unknown, so the next internal_color sends it even if the
// packed value is equal. Code that calls glColor directly has to clear this, or a later draw could
// skip its colour and come out in the wrong one.
static bool graphics_glColorKnown = false;
static SDL_GLContext graphics_context = nullptr;
static int graphics_maxTextureSize = 0;
// Shadow index of DrawCacheName: the same answers as its linear scan, without
// comparing every name on every gBlit(filename).
static std::unordered_map<std::string, int> graphics_nameIndex;

SDL_Window* gGetWindow() { return graphics_window; }

static int internal_clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// GRAPHICS_NUM_OBJECT is the vector's size, so the highest usable id is one below it. Functions
// that index Draw with an id from outside test it here first.
static bool internal_validId(int id) { return id > 0 && id < GRAPHICS_NUM_OBJECT; }

// The format must hold exactly one %s, which receives SDL's text. Clearing the error afterwards
// keeps an old message from turning up again at the next check.
static void internal_logSDLError(const char* format) {
  const char* err = SDL_GetError();
  // Pending SDL texts are often harmless notes (a missing udev); they are
  // recorded, not treated as failures.
  if (err && err[0]) {
    Log.i(format, err);
    SDL_ClearError();
  }
}

// ---------------------------------------------------------------- render layer

void CEngineGraphics::forgetTextureState() {
  enabled_texture2d = -1;
  bind_texture2d = 0xFFFFFFFFu;
  graphics_glColorKnown = false;
}

// Puts the one-frame settings back to their defaults. Filters, preloadmode and loadautoresizemode
// chosen by a caller therefore last only until the next gEngineNewFrame or gEngineSetup2DMode, and
// must be set again before registering more images. The mode array and the current colours are not
// touched.
void CEngineGraphics::resetPerFrame() {
  filtersBitMask = 0;
  glfliporthomode = 1;
  preloadmode = 1;
  loadautoresizemode = 0;
  linewidth = 1;
  forgetTextureState();
}

// Valid modes are 1 to 99. Anything else is logged and ignored, which keeps the write inside the
// array; getMode answers 0 for the same bad numbers.
void CEngineGraphics::setMode(int m, int value) {
  if (m < 1 || m > 99) {
    Log.fe("EngineGraphics::setMode(%d,%d) Invalid mode\n", m, value);
    return;
  }
  mode[m] = value;
}

int CEngineGraphics::getMode(int m) {
  if (m < 1 || m > 99) {
    Log.fe("EngineGraphics::getMode(%d) Invalid mode\n", m);
    return 0;
  }
  return mode[m];
}

// Submission is immediate (EngineGraphicsRender.enable is 0), so there is never
// anything buffered; the calls mark where a buffering layer would empty itself.
void graphics_render_flush() {
  if (!EngineGraphicsRender.enable) return;
}

// Skips the GL call when the cached state already matches. It only works while texturing is
// switched through here, or forgetTextureState is called after someone switches it directly. Must
// not be called between glBegin and glEnd.
void graphics_enabletexture2d(int on) {
  if (EngineGraphics.enabled_texture2d == on) return;
  EngineGraphics.enabled_texture2d = on;
  if (on)
    glEnable(GL_TEXTURE_2D);
  else
    glDisable(GL_TEXTURE_2D);
}

// Counts real binds only: asking for the texture already bound returns before the counters.
// Tracker 0 adds to the total alone, 1 to 9 also add to their own counter, and other values are
// logged after the bind has been done and counted.
void graphics_bindtexture2d(unsigned texture, int tracker) {
  if (EngineGraphics.bind_texture2d == texture) return;
  EngineGraphics.bind_texture2d = texture;
  glBindTexture(GL_TEXTURE_2D, texture);
  EngineGraphics.cnt_bindtexture++;
  if (tracker < 0 || tracker > 9)
    Log.e("EngineGraphics::bindtexture2dtracker invalid tracker id %d\n", tracker);
  else if (tracker > 0)
    EngineGraphics.cnt_bindtexturetracker[tracker]++;
}

// Packs the four channels into one number, so a single comparison decides whether to send them:
// 255, 128, 0, 255 becomes 0xFF0080FF. Channels must be 0 to 255, since a larger value would spill
// into its neighbour; gSetColor clamps for this reason. GL allows colour changes between glBegin
// and glEnd, so the draw functions may call it there.
static void internal_color(const int c[4]) {
  uint32_t packed = (uint32_t)c[0] | (uint32_t)c[1] << 8 | (uint32_t)c[2] << 16 | (uint32_t)c[3] << 24;
  if (graphics_glColorKnown && packed == graphics_glColor) return;
  graphics_glColor = packed;
  graphics_glColorKnown = true;
  glColor4ub((GLubyte)c[0], (GLubyte)c[1], (GLubyte)c[2], (GLubyte)c[3]);
}

void graphics_render_line(float sx, float sy, float ex, float ey, const int c1[4], const int c2[4]) {
  graphics_enabletexture2d(0);
  glBegin(GL_LINES);
  internal_color(c1);
  glVertex2f(sx, sy);
  internal_color(c2);
  glVertex2f(ex, ey);
  glEnd();
}

// Corners go top-left, bottom-left, bottom-right, top-right: counter-clockwise
// once the y axis is turned over, so back-face culling keeps the quad.
void graphics_render_quad(float x, float y, float w, float h, const int c1[4], const int c2[4]) {
  // Texturing has to be settled before glBegin, because GL rejects enable and bind calls inside a
  // begin/end pair. The first colour goes to the two top corners and the second to the two bottom
  // ones, so GL blends them from top to bottom.
  graphics_enabletexture2d(0);
  glBegin(GL_QUADS);
  internal_color(c1);
  glVertex2f(x, y);
  internal_color(c2);
  glVertex2f(x, y + h);
  glVertex2f(x + w, y + h);
  internal_color(c1);
  glVertex2f(x + w, y);
  glEnd();
  EngineGraphics.cnt_tris += 2;
}

// Draws one textured rectangle; u1, v1 belong to the top-left corner and u2, v2 to the
// bottom-right. The vertices keep the same winding whatever the texture coordinates are, so a
// caller can mirror the picture by swapping u or v without back-face culling removing it.
void graphics_render_texquad_color(unsigned texture, float x, float y, float w, float h, float u1,
                                   float v1, float u2, float v2, const int c[4], int tracker) {
  graphics_enabletexture2d(1);
  graphics_bindtexture2d(texture, tracker);
  internal_color(c);
  glBegin(GL_QUADS);
  glTexCoord2f(u1, v1);
  glVertex2f(x, y);
  glTexCoord2f(u1, v2);
  glVertex2f(x, y + h);
  glTexCoord2f(u2, v2);
  glVertex2f(x + w, y + h);
  glTexCoord2f(u2, v1);
  glVertex2f(x + w, y);
  glEnd();
  EngineGraphics.cnt_tris += 2;
}

void graphics_render_texquad(unsigned texture, float x, float y, float w, float h, float u1,
                             float v1, float u2, float v2, int tracker) {
  const CEngineGraphics& g = EngineGraphics;
  const int c[4] = {g.r, g.g, g.b, g.a};
  graphics_render_texquad_color(texture, x, y, w, h, u1, v1, u2, v2, c, tracker);
}

// ---------------------------------------------------------------- window

void graphics_internal_ScreenRescaleCalculations() {
  if (Config.realScreenWidth < 1920 || Config.realScreenHeight < 1080) Config.enableScreenRescale = 0;
  if (Config.enableScreenRescale && Config.screenScale == 1.0f) Config.screenScale = 1.4f;
  if (!Config.enableScreenRescale && Config.screenScale != 1.0f) Config.screenScale = 1.0f;
  Log.i("gScreenRescaleCalculations w:%d h:%d active rescale:%d\n", Config.realScreenWidth,
        Config.realScreenHeight, Config.enableScreenRescale);
}

// Turns the fullscreen setting into SDL flags: 0 is a resizable window, 1 borderless, 2 real
// fullscreen. Only borderless changes w and h, to the desktop size of the given display; if that
// query fails the requested size stays. An unknown value is logged and leaves the bare OpenGL
// flag.
static Uint32 internal_windowFlags(int fullscreen, int display, int& w, int& h) {
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (fullscreen == 0) {
    flags |= SDL_WINDOW_RESIZABLE;
  } else if (fullscreen == 1) {
    flags |= SDL_WINDOW_BORDERLESS;
    SDL_DisplayMode dm;
    if (SDL_GetDesktopDisplayMode(display, &dm) == 0) {
      w = dm.w;
      h = dm.h;
    }
  } else if (fullscreen == 2) {
    flags |= SDL_WINDOW_FULLSCREEN;
  } else {
    Log.fe("gInit() invalid 'fullscreen' param.\n");
  }
  return flags;
}

static void internal_validateDisplay(const char* message) {
  int count = SDL_GetNumVideoDisplays();
  if (Config.screenDisplay < 0 || Config.screenDisplay >= count) {
    Config.screenDisplay = 0;
    Log.i("%s", message);
  }
}

// A size from the configuration file below the window's minimum (0, negative)
// or absurdly large would leave no usable window; such a size is replaced.
static void internal_sanitizeWindowSize(const char* who, int& w, int& h) {
  const int largest = 16384;
  if (w >= Config.minScreenWidth && h >= Config.minScreenHeight && w <= largest && h <= largest) return;
  int fixedW = w < Config.minScreenWidth ? Config.minScreenWidth : (w > largest ? largest : w);
  int fixedH = h < Config.minScreenHeight ? Config.minScreenHeight : (h > largest ? largest : h);
  Log.w("[%s] window size %dx%d out of range, using %dx%d\n", who, w, h, fixedW, fixedH);
  w = fixedW;
  h = fixedH;
}

// Creates the window, then the context, and leaves both pointers null or both set. When the
// context fails the window is destroyed again, so a non-null graphics_window means that drawing is
// possible. The caller must have released any earlier pair, because the pointers are overwritten.
static int internal_createWindow(const char* title, Uint32 flags, int w, int h) {
  graphics_window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED_DISPLAY(Config.screenDisplay),
                                     SDL_WINDOWPOS_CENTERED_DISPLAY(Config.screenDisplay), w, h,
                                     flags);
  if (!graphics_window) return 0;
  SDL_SetWindowMinimumSize(graphics_window, Config.minScreenWidth, Config.minScreenHeight);
  graphics_context = SDL_GL_CreateContext(graphics_window);
  if (!graphics_context) {
    Log.e("gInit() error: %s\n", SDL_GetError());
    SDL_DestroyWindow(graphics_window);
    graphics_window = nullptr;
    return 0;
  }
  // The swap interval belongs to the current context, which SDL_GL_CreateContext has just made
  // current, so it has to be set again for each new window.
  SDL_GL_SetSwapInterval(Config.vsync ? 1 : 0);
  return 1;
}

// Compares whole words of the space-separated extension list. A plain substring search would also
// accept a name that is merely the beginning of a longer one. A null list, as GL gives without a
// usable context, counts as not supported.
static bool internal_hasExtension(const char* name) {
  const char* all = (const char*)glGetString(GL_EXTENSIONS);
  if (!all) return false;
  size_t n = strlen(name);
  for (const char* p = all; *p;) {
    const char* end = strchr(p, ' ');
    size_t len = end ? (size_t)(end - p) : strlen(p);
    if (len == n && strncmp(p, name, n) == 0) return true;
    if (!end) break;
    p = end + 1;
  }
  return false;
}

// Besides logging, this fills graphics_maxTextureSize, which gInit later hands to the atlas
// manager. It needs a live context and has to run before that init call.
static void internal_logDriverInfo() {
  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(graphics_window, &dw, &dh);
  Log.i("Drawable size: %dx%d\n", dw, dh);
  Log.i("Platform: %s\n", SDL_GetPlatform());
  Log.i("OpenGL vendor: %s\n", (const char*)glGetString(GL_VENDOR));
  Log.i("OpenGL renderer: %s\n", (const char*)glGetString(GL_RENDERER));
  Log.i("OpenGL version: %s\n", (const char*)glGetString(GL_VERSION));
  int accelerated = 0;
  SDL_GL_GetAttribute(SDL_GL_ACCELERATED_VISUAL, &accelerated);
  Log.i("Accelerated visual: %d\n", accelerated);
  Log.i("GL_ARB_texture_rectangle: %d\n", internal_hasExtension("GL_ARB_texture_rectangle") ? 1 : 0);
  Log.i("ARB_texture_non_power_of_two: %d\n",
        internal_hasExtension("ARB_texture_non_power_of_two") ? 1 : 0);
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &graphics_maxTextureSize);
  Log.i("GL_MAX_TEXTURE_SIZE: %d\n", graphics_maxTextureSize);
  int displays = SDL_GetNumVideoDisplays();
  Log.i("Video driver: %s (drivers: %d, displays: %d, display modes: %d)\n",
        SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none",
        SDL_GetNumVideoDrivers(), displays, SDL_GetNumDisplayModes(Config.screenDisplay));
}

// The registry only grows; a smaller request does nothing, so ids already handed out stay valid.
// Growing may move every slot, which ends the life of references into Draw.
static void internal_sizeRegistry(int slots) {
  if (slots <= GRAPHICS_NUM_OBJECT) return;
  Draw.resize((size_t)slots);
  GRAPHICS_NUM_OBJECT = slots;
}

// Brings everything up in dependency order: SDL, GL attributes, window and context, GL state,
// driver limits, registry, atlas manager, controllers. Returns 0 when SDL video or the first
// window fails. Failures of audio, of the DPI query or of PNG support are logged and start-up goes
// on.
int gInit(int w, int h, int fullscreen, int enableaudio) {
  if (Config.changeFullscreenToBorderless && fullscreen == 2) {
    fullscreen = 1;
    Log.i("[gInit] Fullscreen changed to Borderless Window (Config setting).\n");
  }
  internal_sanitizeWindowSize("gInit", w, h);
  Config.realScreenWidth = w;
  Config.realScreenHeight = h;
  Config.fullscreen = (char)fullscreen;
  if (!Config.vsync) Log.i("Vsync disabled.\n");
  // The hint has to be in place before SDL_Init starts the video system, and the override priority
  // lets it win over an environment variable.
  SDL_SetHintWithPriority("SDL_VIDEO_HIGHDPI_DISABLED", "1", SDL_HINT_OVERRIDE);

  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    Log.e("gInit() error: %s\n", SDL_GetError());
    return 0;
  }
  // Audio on its own: a machine without a sound device still runs the game,
  // silently (the mixer then fails to open and says so).
  if (enableaudio && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log.e("gInit() audio error: %s\n", SDL_GetError());
    SDL_ClearError();
  }
  // SDL reads these attributes when the window and context are created, so setting them after
  // internal_createWindow would have no effect on this window.
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_ACCELERATED_VISUAL, 1);
  internal_logSDLError("gInit() error: %s\n");

  float ddpi = 0, hdpi = 0, vdpi = 0;
  if (SDL_GetDisplayDPI(0, &ddpi, &hdpi, &vdpi) == 0) {
    // 96 dots per inch counts as 1.0, so a display reporting 144 gives 1.5.
    Config.dpi = hdpi / 96.0f;
  } else {
    Log.i("gInit() Get DisplayDPI failed! Assumed 1.00.\n");
    Config.dpi = 1.0f;
    SDL_ClearError();
  }

  internal_validateDisplay("[gInit] screenDisplay out or range! Set to 0.\n");
  int ww = w, wh = h;
  Uint32 flags = internal_windowFlags(fullscreen, 0, ww, wh);
  // In borderless mode internal_windowFlags has replaced the size with the desktop's, so it is
  // stored again before the scale and the viewport are computed from it.
  Config.realScreenWidth = ww;
  Config.realScreenHeight = wh;
  if (!internal_createWindow("Unnamed window", flags, ww, wh)) {
    Log.fe("gInit() Could not create window: %s\n", SDL_GetError());
    return 0;
  }
  internal_logSDLError("gInit() error: %s\n");

  graphics_internal_ScreenRescaleCalculations();
  gEngineUpdateWindow();
  gEngineClearScreenAndDepthBuffer();

  // The new* settings start out equal to the ones in effect, so a comparison between the two sets
  // finds no pending change after start-up.
  Config.newScreenWidth = Config.realScreenWidth;
  Config.newScreenHeight = Config.realScreenHeight;
  Config.newFullscreen = Config.fullscreen;
  Config.newVsync = Config.vsync;
  Config.newConfineMouseToWindow = Config.confineMouseToWindow;

  int actualW = 0, actualH = 0;
  SDL_GetWindowSize(graphics_window, &actualW, &actualH);
  bool inconsistent = fullscreen != 1 && (actualW != ww || actualH != wh);
  if (inconsistent) Log.i("gInit() Window size inconsistent! HighDPI problem?\n");

  internal_logDriverInfo();
  // IMG_Init returns the formats it managed to load, so the PNG bit is tested rather than
  // comparing with zero.
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
    Log.e("SDL_image could not initialize! SDL_image Error: %s\n", IMG_GetError());
  SDL_version linked;
  SDL_GetVersion(&linked);
  const SDL_version* img = IMG_Linked_Version();
  Log.i("SDL version: %d.%d.%d, SDL_image version: %d.%d.%d\n", linked.major, linked.minor,
        linked.patch, img->major, img->minor, img->patch);
  internal_logSDLError("gInit() error: %s\n");

  if (inconsistent) {
    Log.i("gInit() Failed HighDPI detected. Disabled fullscreen and changed to borderless. Forced "
          "gChangeResolution().\n");
    Config.changeFullscreenToBorderless = 1;
    gChangeResolution(Config.screenWidth, Config.screenHeight);
  }

  internal_sizeRegistry(ENGINEGRAPHICS_FIRST_SIZE);
  EngineGraphics.initialised = true;
  if (Config.enableBasicOptimization)
    EngineGraphicsTextureAtlasManager.init(graphics_maxTextureSize, 4096, false);
  // Called last, when SDL's game controller subsystem, the window and the registry are all ready.
  if (gControllersInitHook) gControllersInitHook();
  return 1;
}

// Derives the interface size from the window size and sends the complete base GL state. That state
// belongs to the context, so this must run after each window creation, as gInit and
// gChangeResolution do. Without a window it returns at once.
void gEngineUpdateWindow() {
  if (!graphics_window) return;
  Config.screenWidth = Config.realScreenWidth;
  Config.screenHeight = Config.realScreenHeight;
  if (Config.screenScale != 1.0f) {
    // 0.715 is roughly 1 / 1.4, the inverse of the scale that gEngineSetup2DMode applies. A
    // 1920x1080 window gives an interface of 1372x772, which the 1.4 scale stretches back over the
    // window.
    Config.screenWidth = (int)(Config.realScreenWidth * 0.715);
    Config.screenHeight = (int)(Config.realScreenHeight * 0.715);
  }
  Log.i("gUpdateWindow(%dx%d) (scale:%.2f %dx%d)\n", Config.realScreenWidth,
        Config.realScreenHeight, Config.screenScale, Config.screenWidth, Config.screenHeight);

  glClearColor(0, 0, 0, 0);
  glDepthFunc(GL_LEQUAL);
  glClearDepth(1.0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glShadeModel(GL_SMOOTH);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  glEnable(GL_LINE_SMOOTH);
  glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glViewport(0, 0, Config.realScreenWidth, Config.realScreenHeight);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // The max keeps a height of 0 from dividing by zero. This perspective projection is only the
  // base state; gEngineSetup2DMode replaces it for 2D drawing.
  gluPerspective(60.0, (double)Config.realScreenWidth / std::max(1, Config.realScreenHeight), 1.0,
                 1024.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // A fresh context has no texture bound and its own current colour, so what the caches remember
  // from before no longer holds.
  EngineGraphics.forgetTextureState();

  char title[256];
  snprintf(title, sizeof title, "%s %s", GAMENAME, GAMEVERSION);
  SDL_SetWindowTitle(graphics_window, title);
  // A missing icon file is tolerated: the window keeps its default icon, and any error text left
  // behind is logged and cleared at the end of the function.
  if (SDL_Surface* icon = IMG_Load("data/images/system/icon.png")) {
    SDL_SetWindowIcon(graphics_window, icon);
    SDL_FreeSurface(icon);
  }
  // The mouse is confined only when the setting is on and the window is borderless or fullscreen;
  // an ordinary window never grabs it.
  SDL_SetWindowGrab(graphics_window,
                    (Config.confineMouseToWindow && Config.fullscreen != 0) ? SDL_TRUE : SDL_FALSE);
  const char* err = SDL_GetError();
  if (err && err[0]) {
    Log.i("gUpdateWindow() '%s'\n", err);
    SDL_ClearError();
  }
}

// Prepares pixel coordinates with the origin at the top left. GL applies the last matrix first, so
// a point is scaled, nudged by 0.375, turned over and then moved up by the viewport height. With
// height 1080 and scale 1.4, y = 100 becomes 140, then 140.375, then 939.625 counted from the
// bottom.
void gEngineSetup2DMode() {
  graphics_render_flush();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  GLint vp[4];
  glGetIntegerv(GL_VIEWPORT, vp);
  glOrtho(0, vp[2], 0, vp[3], -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // Turn y over first, so the 0.375 nudge happens in the game's own y-down
  // space: fills then cover exactly their rows and lines land on their row.
  if (EngineGraphics.glfliporthomode) {
    glTranslatef(0.0f, (float)vp[3], 0.0f);
    glScalef(1.0f, -1.0f, 1.0f);
  }
  glTranslatef(0.375f, 0.375f, 0.0f);
  if (Config.screenScale != 0.0f) glScalef(Config.screenScale, Config.screenScale, 1.0f);
  glColor4ub(255, 255, 255, 255);
  glLineWidth((float)EngineGraphics.linewidth);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_FOG);
  glDisable(GL_LIGHTING);
  glDisable(GL_COLOR_LOGIC_OP);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_TEXTURE_1D);
  glDisable(GL_TEXTURE_2D);
  // Has to stay after the direct GL calls above. They change the colour and the texture switch
  // behind the caches, and this makes the caches forget what they held.
  EngineGraphics.resetPerFrame();
}

// Rebuilds both name lists from the registry, lowest id first. emplace keeps the entry already
// there, so if two slots share a name the lower id answers, just as a scan from the front of
// DrawCacheName would.
static void internal_rebuildNamedImageCache() {
  DrawCacheName.clear();
  graphics_nameIndex.clear();
  for (int id = 1; id < GRAPHICS_NUM_OBJECT; id++) {
    const CEngineGraphicsDrawObject& d = Draw[(size_t)id];
    if (d.status > 0 && !d.filename.empty()) {
      DrawCacheName.push_back({d.filename, id});
      graphics_nameIndex.emplace(d.filename, id);
    }
  }
  EngineGraphics.reqRecreateNamedImageCache = false;
}

// Moves the counters into their prevframe copies before clearing them, so statistics read during a
// frame describe the complete frame before it. The per-tracker counters have no such copy and
// start again from 0.
void gEngineNewFrame() {
  graphics_render_flush();
  CEngineGraphics& g = EngineGraphics;
  g.cnt_prevframe_bindtexture = g.cnt_bindtexture;
  g.cnt_prevframe_tris = g.cnt_tris;
  g.cnt_prevframe_optimized_tris = g.cnt_optimized_tris;
  g.cnt_bindtexture = g.cnt_tris = g.cnt_optimized_tris = 0;
  for (int& t : g.cnt_bindtexturetracker) t = 0;
  g.resetPerFrame();
  // unload only raises a flag, so unloading many images costs one rebuild here instead of one for
  // each image.
  if (g.reqRecreateNamedImageCache) internal_rebuildNamedImageCache();
  if (Config.enableBasicOptimization) EngineGraphicsTextureAtlasManager.newFrame();
}

void gEngineSwapBuffers() {
  if (graphics_window) SDL_GL_SwapWindow(graphics_window);
}

void gEngineClearScreenAndDepthBuffer() { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }

// Call only after the old context is gone. The names are zeroed and not passed to
// glDeleteTextures, because the new context may hand out the same numbers and the wrong textures
// would then be deleted. A zero name makes graphics_internal_texture upload again from the kept
// pixels.
void gInvalidateTextureAll() {
  Log.i("gInvalidateTextureAll() called.\n");
  // The old context took its textures with it: forget the names, keep the pixels.
  for (int id = 1; id < GRAPHICS_NUM_OBJECT; id++) {
    CEngineGraphicsDrawObject& d = Draw[(size_t)id];
    if (d.status != ENGINEGRAPHICS_STATUS_OK2_LOADED) continue;
    d.textureNearest = d.textureLinear = d.textureCustomNearestReversed = 0;
  }
  EngineGraphics.forgetTextureState();
}

// Replaces window and context completely. The order matters: old context and window go first, the
// scale is computed from the new size, the new context receives its base state, and only then do
// images, glyphs and atlases drop texture names that died with the old context. Returns 1 on
// success.
int gChangeResolution(int w, int h) {
  Log.i("Change resolution %d x %d\n", w, h);
  internal_sanitizeWindowSize("gChangeResolution", w, h);
  Config.realScreenWidth = w;
  Config.realScreenHeight = h;
  if (graphics_context) SDL_GL_DeleteContext(graphics_context);
  graphics_context = nullptr;
  if (graphics_window) SDL_DestroyWindow(graphics_window);
  graphics_window = nullptr;
  internal_validateDisplay("[gChangeResolution] screenDisplay out or range! Set to 0.\n");
  graphics_internal_ScreenRescaleCalculations();
  if (Config.changeFullscreenToBorderless && Config.fullscreen == 2) {
    Config.fullscreen = 1;
    Log.i("[gChangeResolution] Fullscreen changed to Borderless Window (Config setting).\n");
  }
  int ww = w, wh = h;
  Uint32 flags = internal_windowFlags(Config.fullscreen, Config.screenDisplay, ww, wh);
  if (!internal_createWindow("Unnamed(res.changed) window", flags, ww, wh)) {
    Log.fe("gChangeResolution() Could not create window: %s\n", SDL_GetError());
    // Without a window nothing can be drawn, so SDL is shut down as a whole and the caller learns
    // of it through the 0.
    SDL_Quit();
    return 0;
  }
  gEngineUpdateWindow();
  gInvalidateTextureAll();
  if (gDropGlyphTexturesHook) gDropGlyphTexturesHook();
  EngineGraphicsTextureAtlasManager.invalidateAllTextures();
  // Relative mode is switched off first, because SDL ignores a request for the mode it is already
  // in; going off and on applies it to the new window.
  if (SDL_GetRelativeMouseMode()) {
    SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_SetRelativeMouseMode(SDL_TRUE);
  }
  return 1;
}

// Walks the display modes in SDL's order and calls visit(keptIndex, mode) for
// each one that qualifies; stops when visit returns true. -1 on an SDL error.
template <typename Visit>
static int internal_walkVideoModes(const char* who, int minw, int minh, int minrefresh, Visit visit) {
  int count = SDL_GetNumDisplayModes(Config.screenDisplay);
  if (count < 0) {
    Log.e("%s : SDL_GetDisplayMode failed: %s\n", who, SDL_GetError());
    return -1;
  }
  // SDL lists modes of one size next to each other, highest refresh rate first, so remembering the
  // last kept size is enough to drop repeats. With 1920x1080 at 144, 1920x1080 at 60 and 1280x720
  // at 60, and limits that admit all three, the 144 Hz mode gets index 0 and 1280x720 gets index
  // 1.
  int kept = 0, lastW = -1, lastH = -1;
  for (int i = 0; i < count; i++) {
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(Config.screenDisplay, i, &m) != 0) {
      Log.e("%s : SDL_GetDisplayMode failed: %s\n", who, SDL_GetError());
      return -1;
    }
    if (SDL_BITSPERPIXEL(m.format) < 24 || m.w < minw || m.h < minh || m.refresh_rate < minrefresh)
      continue;
    if (m.w == lastW && m.h == lastH) continue;
    lastW = m.w;
    lastH = m.h;
    if (visit(kept, m)) return kept;
    kept++;
  }
  return kept;
}

// The visitor never stops the walk, so the result is the full number of qualifying modes, or -1 on
// an SDL error. Valid ids for gGetCompatibleVideoMode run from 0 to this number minus one,
// provided the same limits are passed to both.
int gCountCompatibleVideoModes(int minw, int minh, int minrefreshrate) {
  internal_validateDisplay("[gCountCompatibleVideoModes] screenDisplay out or range! Set to 0.\n");
  return internal_walkVideoModes("gCountCompatibleVideoModes", minw, minh, minrefreshrate,
                                 [](int, const SDL_DisplayMode&) { return false; });
}

// Returns 1 when the id was found, -1 on an SDL error and -2 when fewer modes qualify. The three
// outputs are zeroed first, so they hold 0 in both failure cases.
int gGetCompatibleVideoMode(int id, int minw, int minh, int minrefreshrate, int& w, int& h,
                            int& refreshrate) {
  internal_validateDisplay("[gGetCompatibleVideoMode] screenDisplay out or range! Set to 0.\n");
  w = h = refreshrate = 0;
  bool found = false;
  int r = internal_walkVideoModes("gGetCompatibleVideoMode", minw, minh, minrefreshrate,
                                  [&](int kept, const SDL_DisplayMode& m) {
                                    if (kept != id) return false;
                                    w = m.w;
                                    h = m.h;
                                    refreshrate = m.refresh_rate;
                                    found = true;
                                    return true;
                                  });
  if (r < 0) return -1;
  return found ? 1 : -2;
}

// Textures are deleted while the context still exists, since GL calls need one; context and window
// follow. SDL itself is not shut down here.
void gQuit() {
  EngineGraphicsTextureAtlasManager.quit();
  Log.i("[graphics] statistics - images used total:%d\n", EngineGraphics.highestImageIdUsed);
  for (int id = 1; id < GRAPHICS_NUM_OBJECT; id++) Draw[(size_t)id].deleteTextures();
  if (graphics_context) SDL_GL_DeleteContext(graphics_context);
  graphics_context = nullptr;
  if (graphics_window) SDL_DestroyWindow(graphics_window);
  graphics_window = nullptr;
  IMG_Quit();
}

// Opens a stretch in which the caller may use GL directly, starting untextured and in white. The
// raw colour call bypasses internal_color, so the cached colour is marked unknown. Pair it with
// gEndDirectOpenGLMode.
void gBeginDirectOpenGLMode() {
  graphics_render_flush();
  graphics_enabletexture2d(0);
  glColor4ub(255, 255, 255, 255);
  graphics_glColorKnown = false;
}

// Restores texturing, colour and line width, then forgets the caches, since the caller may have
// bound or enabled anything in between. Other state the caller changed, such as matrices or
// blending, is left as it is.
void gEndDirectOpenGLMode() {
  glDisable(GL_TEXTURE_2D);
  glColor4ub(255, 255, 255, 255);
  glLineWidth((float)EngineGraphics.linewidth);
  EngineGraphics.forgetTextureState();
}

// ---------------------------------------------------------------- registry

void CEngineGraphicsDrawObject::deleteTextures() {
  unsigned* names[3] = {&textureNearest, &textureLinear, &textureCustomNearestReversed};
  for (unsigned* t : names) {
    if (*t == 0) continue;
    // GL falls back to texture 0 when the bound name is deleted; keep the cache honest.
    if (EngineGraphics.bind_texture2d == *t) EngineGraphics.bind_texture2d = 0;
    glDeleteTextures(1, t);
    *t = 0;
  }
}

// Frees textures and usually pixels, but keeps id, filename and size, so the next use decodes the
// file again through internal_loaded. With unloadOnlyFiles set, an ordinary image made in memory
// keeps its pixels and its loaded status, because no file could bring them back.
void CEngineGraphicsDrawObject::unload(bool unloadOnlyFiles) {
  if (status < ENGINEGRAPHICS_STATUS_OK2_LOADED) {
    Log.e("[graphics] unload image invalid status (%d).\n", status);
    return;
  }
  if (!filename.empty()) EngineGraphics.reqRecreateNamedImageCache = true;
  deleteTextures();
  bool keepPixels = unloadOnlyFiles && !isLoadedFromFile && specialType == 0;
  if (!keepPixels) {
    if (!isLoadedFromFile && specialType == 0)
      Log.i("[graphics][unload] unloaded image which was not from a file (created) and not system "
            "image\n");
    image.clear();
    image.shrink_to_fit();
    status = ENGINEGRAPHICS_STATUS_OK1_RESERVED;
  }
  // The atlas holds its own copy of the picture, so its slot is released too. Zeroing atlasId
  // makes the next atlas blit add the image afresh.
  if (atlasId != 0) {
    EngineGraphicsTextureAtlasManager.invalidate(atlasId, atlasSlot);
    atlasId = 0;
    atlasSlot = 0;
  }
}

// Lowest free id from 1 up; grows the registry by one step when it is full.
static int internal_assignId(const char* who) {
  for (int pass = 0; pass < 2; pass++) {
    for (int id = 1; id < GRAPHICS_NUM_OBJECT; id++) {
      if (Draw[(size_t)id].status != ENGINEGRAPHICS_STATUS_EMPTY) continue;
      if (id > EngineGraphics.highestImageIdUsed) EngineGraphics.highestImageIdUsed = id;
      return id;
    }
    if (GRAPHICS_NUM_OBJECT == 0) {
      internal_sizeRegistry(ENGINEGRAPHICS_FIRST_SIZE);
    } else {
      Log.i("[%s] resize (insufficient slots).\n", who);
      internal_sizeRegistry(GRAPHICS_NUM_OBJECT + ENGINEGRAPHICS_DEFAULT_RESIZE);
    }
  }
  return 0;
}

// Both lists must change together. A name that is already indexed keeps its earlier id, because
// emplace does not overwrite.
static void internal_addName(const std::string& name, int id) {
  DrawCacheName.push_back({name, id});
  graphics_nameIndex.emplace(name, id);
}

// Looks the name up and registers it on first sight, so a file keeps one id however often it is
// drawn. Returns 0 for a null name, and when a first load attempted here does not succeed.
int gGetImageIdFromFilename(const char* filename) {
  if (!filename) return 0;
  if (GRAPHICS_NUM_OBJECT == 0) internal_sizeRegistry(ENGINEGRAPHICS_FIRST_SIZE);
  if (EngineGraphics.highestImageIdUsed >= GRAPHICS_NUM_OBJECT) {
    Log.fe("gGetImageIdFromFilename: broken Id system! Check the graphics engine code. "
           "TERMINATED.\n");
    return 0;
  }
  auto found = graphics_nameIndex.find(filename);
  if (found != graphics_nameIndex.end()) return found->second;

  int id = internal_assignId("gGetImageIdFromFilename");
  if (id == 0) return 0;
  internal_addName(filename, id);
  CEngineGraphicsDrawObject& d = Draw[(size_t)id];
  // Starts from a clean slot, then records the filter and resize settings in force now. They are
  // stored with the image, so a decode that happens in a later frame still uses them.
  d = CEngineGraphicsDrawObject{};
  d.filename = filename;
  d.resizeIfNeeded = EngineGraphics.loadautoresizemode != 0;
  d.filtersBitMask = EngineGraphics.filtersBitMask;
  d.status = ENGINEGRAPHICS_STATUS_OK1_RESERVED;
  int result = 1;
  // With preloadmode 0 the file is only registered, and the first draw or query decodes it through
  // internal_loaded.
  if (EngineGraphics.preloadmode) result = graphics_internal_preloadIMG(id);
  if (Config.logGraphics)
    Log.i("[notice] gGetImageIdFromFilename: '%s', assigned Id #%d.\n", filename, id);
  if (result != 1) {
    Log.i("[autoload] gGetImageIdFromFilename: '%s'. Result %d (should be 1).\n", filename, result);
    return 0;
  }
  return id;
}

// Marks the ids from fromid to toid, both included, as reserved, so that internal_assignId will
// not hand them out. Slots already in use are skipped and counted. The result is then 0, but the
// free slots in the range stay reserved.
int gReserveImageIdRange(int fromid, int toid) {
  if (fromid < 1 || toid < 1) {
    Log.e("gReserveIdRange(%d,%d) - Id out of range\n", fromid, toid);
    return 0;
  }
  if (toid < fromid) {
    Log.e("gReserveIdRange(%d,%d) - idiotic range\n", fromid, toid);
    return 0;
  }
  // The registry grows by at least toid slots, which puts index toid safely inside it.
  if (toid >= GRAPHICS_NUM_OBJECT)
    internal_sizeRegistry(std::max(GRAPHICS_NUM_OBJECT, ENGINEGRAPHICS_FIRST_SIZE) + toid);
  int taken = 0;
  for (int id = fromid; id <= toid; id++) {
    CEngineGraphicsDrawObject& d = Draw[(size_t)id];
    if (d.status != ENGINEGRAPHICS_STATUS_EMPTY) {
      taken++;
      continue;
    }
    d.status = ENGINEGRAPHICS_STATUS_OK1_RESERVED;
    if (id > EngineGraphics.highestImageIdUsed) EngineGraphics.highestImageIdUsed = id;
  }
  Log.i("[notice] gReserveIdRange(%d,%d) reserved image Ids range (errors: %d)\n", fromid, toid, taken);
  if (taken) {
    Log.e("gReserveIdRange(%d,%d) - %d of those image Id slots are already taken. Reserved all "
          "possible slots, those taken were skipped.\n",
          fromid, toid, taken);
    return 0;
  }
  return 1;
}

// Makes an image without a file. Both sizes 0 only reserve the id; both positive give a zeroed,
// fully transparent buffer, for example 64x32 makes 8192 bytes. A negative size or a single zero
// returns the slot to empty and answers 0.
int gCreateNewImage(int w, int h, const char* name) {
  int id = internal_assignId("gCreateNewImage");
  if (id == 0) return 0;
  CEngineGraphicsDrawObject& d = Draw[(size_t)id];
  d = CEngineGraphicsDrawObject{};
  d.status = ENGINEGRAPHICS_STATUS_OK1_RESERVED;
  if (w < 0 || h < 0) {
    Log.e("gCreateNewImage - w or h is negative!\n");
    d.status = ENGINEGRAPHICS_STATUS_EMPTY;
    return 0;
  }
  if ((w == 0) != (h == 0)) {
    Log.e("gCreateNewImage - need to declare both w and h (invalid w or h)\n");
    d.status = ENGINEGRAPHICS_STATUS_EMPTY;
    return 0;
  }
  if (name && strlen(name) > 1) {
    // The leading colon marks the image as having no file, which is how internal_loaded knows not
    // to look for one. A name without it is logged and dropped, and the image is still created,
    // unnamed.
    if (name[0] == ':') {
      d.filename = name;
      internal_addName(name, id);
    } else {
      Log.e("gCreateNewImage(%s) - invalid custom name (all custom names must start with ':' to "
            "avoid conflict with physical filenames)\n",
            name);
    }
  }
  if (w > 0) {
    d.w = w;
    d.h = h;
    // Widening to size_t before multiplying keeps the product of large sides from overflowing int.
    d.image.resize((size_t)w * (size_t)h * 4);
    d.status = ENGINEGRAPHICS_STATUS_OK2_LOADED;
  }
  return id;
}

int gCreateNewImage(const char* name) { return gCreateNewImage(0, 0, name); }

// Affects images registered after this call, not ones already known, and lasts until resetPerFrame
// clears it.
void gExSetFilters(unsigned mask) { EngineGraphics.filtersBitMask = mask; }

// ---------------------------------------------------------------- decoding

static bool internal_endsWith(const std::string& s, const char* tail) {
  size_t n = strlen(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// The slot must be a whole multiple of the file, by a power of two up to 32. A 64 slot with a 16
// file gives 4 and passes; 48 gives 3 and fails; 60 leaves a remainder and fails. A file larger
// than its slot fails as well.
static bool internal_validResizeFactor(int slot, int file) {
  if (file <= 0 || slot % file != 0) return false;
  int f = slot / file;
  return f == 1 || f == 2 || f == 4 || f == 8 || f == 16 || f == 32;
}

// Turns magenta pixels transparent by clearing alpha alone; their colour bytes stay. The near
// filter also takes 254, 0, 255, while the exact one wants 255, 0, 255 and skips BMPs. When both
// are set the near test is the one used.
static void internal_applyFilters(CEngineGraphicsDrawObject& d, bool isBmp) {
  unsigned mask = d.filtersBitMask;
  if (!(mask & (GRAPHICS_FILTER_MAGENTA_NEAR | GRAPHICS_FILTER_MAGENTA_EXACT))) return;
  for (size_t i = 0; i + 3 < d.image.size(); i += 4) {
    uint8_t* p = &d.image[i];
    if (mask & GRAPHICS_FILTER_MAGENTA_NEAR) {
      if (p[0] > 253 && p[1] == 0 && p[2] > 253) p[3] = 0;
    } else if (!isBmp && p[0] == 255 && p[1] == 0 && p[2] == 255) {
      p[3] = 0;
    }
  }
}

// Copies a decoded surface into the slot's RGBA buffer (file size fw x fh).
static void internal_surfaceToRGBA(CEngineGraphicsDrawObject& d, SDL_Surface* s, bool isBmp) {
  int fw = s->w, fh = s->h;
  std::vector<uint8_t> px((size_t)fw * fh * 4);
  int bpp = s->format->BytesPerPixel;
  // A BMP surface often stores blue first. If the red mask is not the lowest byte, the first and
  // third bytes are exchanged on the way into the RGBA buffer.
  bool swapRB = isBmp && s->format->Rmask != 0xFF;
  for (int y = 0; y < fh; y++) {
    // Rows are found through pitch, not width times bytes per pixel, because SDL may pad the end
    // of a row.
    const uint8_t* src = (const uint8_t*)s->pixels + (size_t)y * s->pitch;
    uint8_t* dst = &px[(size_t)y * fw * 4];
    for (int x = 0; x < fw; x++, src += bpp, dst += 4) {
      if (bpp == 4) {
        memcpy(dst, src, 4);
        if (dst[3] == 0) dst[0] = dst[1] = dst[2] = 0;
        continue;
      }
      // Colour key in the surface's own byte order: first byte against r, third against b.
      bool keyed = isBmp ? (src[0] == (swapRB ? d.b : d.r) && src[1] == d.g &&
                            src[2] == (swapRB ? d.r : d.b))
                         : (src[0] == d.r && src[1] == d.g && src[2] == d.b);
      if (keyed) {
        dst[0] = dst[1] = dst[2] = dst[3] = 0;
        continue;
      }
      dst[0] = swapRB ? src[2] : src[0];
      dst[1] = src[1];
      dst[2] = swapRB ? src[0] : src[2];
      dst[3] = 255;
    }
  }
  // The enlargement factors per axis. With a 16 wide file in a 32 wide slot fx is 2, so slot
  // column 5 reads file column 2. At factor 1 on both axes the buffer is handed over by swap
  // without another copy.
  int fx = d.w / fw, fy = d.h / fh;
  if (fx == 1 && fy == 1) {
    d.image.swap(px);
    return;
  }
  // Enlarged by replication: every file pixel fills an fx by fy block.
  d.image.assign((size_t)d.w * d.h * 4, 0);
  for (int y = 0; y < d.h; y++)
    for (int x = 0; x < d.w; x++)
      memcpy(&d.image[((size_t)y * d.w + x) * 4], &px[((size_t)(y / fy) * fw + x / fx) * 4], 4);
}

// Decodes the slot's file into RGBA pixels and moves it from reserved to loaded; a slot in another
// state is refused. It makes no texture, so it needs no GL work. The id must be valid, as it is
// used as an index unchecked.
int graphics_internal_preloadIMG(int id) {
  CEngineGraphicsDrawObject& d = Draw[(size_t)id];
  if (d.status != ENGINEGRAPHICS_STATUS_OK1_RESERVED) {
    if (EngineGraphics.loadStatusMessages < 99) {
      EngineGraphics.loadStatusMessages++;
      Log.e("graphics_internal_preloadIMG(#%d)[%s] invalid status (S=%d) (this error is reported "
            "max 99 times (%d)))\n",
            id, d.filename.c_str(), d.status, EngineGraphics.loadStatusMessages);
    }
    return 0;
  }
  d.isLoadedFromFile = true;
  bool isBmp = internal_endsWith(d.filename, "bmp");
  SDL_Surface* s = IMG_Load(d.filename.c_str());
  if (!s) {
    Log.e("[gLoad][%s]: unknown error, probably missing file (%s)\n", d.filename.c_str(),
          IMG_GetError());
    SDL_ClearError();
    d.status = ENGINEGRAPHICS_STATUS_LOADFAILED;
    return 0;
  }
  // A size of -1 by -1 means not yet known, so the file decides. After an unload the earlier size
  // is still set, and a changed file then has to match it or, if resizing is allowed, divide it.
  if (d.w == -1 && d.h == -1) {
    d.w = s->w;
    d.h = s->h;
  }
  // Replaces s only when the conversion worked, so s stays a usable surface that is freed exactly
  // once further down.
  auto convert = [&](Uint32 format) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, format, 0);
    if (c) {
      SDL_FreeSurface(s);
      s = c;
    }
  };
  // Palette and other low-depth images are expanded first: BMPs to three bytes, which the
  // colour-key path expects, and the rest to four so that transparency survives.
  if (s->format->BitsPerPixel < 24) convert(isBmp ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32);
  if (!isBmp && s->format->Rmask != 0xFF) {
    Log.e("[LoadPNG] warning: format other than RGBx format, will be displayed incorrectly \"%s\".\n",
          d.filename.c_str());
    convert(s->format->BytesPerPixel == 3 ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32);
  }
  int bpp = s->format->BytesPerPixel;
  if (!isBmp && bpp != 3 && bpp != 4)
    Log.e("[LoadPNG] warning: it's not truecolor (RGB/RGBA), will break (palette images not "
          "supported) \"%s\".\n",
          d.filename.c_str());
  if (isBmp && bpp == 4) {
    Log.e("[LoadBMP] warning: alpha channel detected, will break \"%s\".\n", d.filename.c_str());
    // Our BMPs are colour-keyed; dropping the alpha byte keeps the picture right.
    convert(SDL_PIXELFORMAT_RGB24);
  } else if (isBmp && bpp != 3) {
    Log.e("[LoadBMP] warning: the image is not truecolor... this will probably break \"%s\".\n",
          d.filename.c_str());
  }
  bool sameSize = d.w == s->w && d.h == s->h;
  // Without permission to resize, slot and file must agree exactly. The surface is freed before
  // leaving, here and in the check below, and the status stays reserved.
  if (!d.resizeIfNeeded && !sameSize) {
    Log.e("[LoadIMG] Invalid width or height provided (if you reloaded the image and it has "
          "different resolution it won't work), loading terminated \"%s\"\n",
          d.filename.c_str());
    SDL_FreeSurface(s);
    return 0;
  }
  if (d.resizeIfNeeded && !(internal_validResizeFactor(d.w, s->w) &&
                            internal_validResizeFactor(d.h, s->h))) {
    Log.e("[LoadIMG] Invalid resize parameters (only x2 and x4 supported (NOTE: maybe also "
          "x8,x16,x32 but needs testing)), loading terminated \"%s\"\n",
          d.filename.c_str());
    SDL_FreeSurface(s);
    return 0;
  }
  // Some surfaces may only be read while locked. The flag records that the lock was really taken,
  // so the unlock below always has its partner.
  bool locked = SDL_MUSTLOCK(s) && SDL_LockSurface(s) == 0;
  internal_surfaceToRGBA(d, s, isBmp);
  if (locked) SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  // The filters work on the finished RGBA buffer, so they have to come after the conversion and
  // before the slot is marked loaded.
  internal_applyFilters(d, isBmp);
  d.status = ENGINEGRAPHICS_STATUS_OK2_LOADED;
  if (Config.logGraphics)
    Log.i("[notice] gLoad: #%d '%s' (%dx%d)\n", id, d.filename.c_str(), d.w, d.h);
  return 1;
}

// Loaded pixels for id, decoding a registered file first; null when there are none.
static CEngineGraphicsDrawObject* internal_loaded(int id) {
  CEngineGraphicsDrawObject& d = Draw[(size_t)id];
  if (d.status <= ENGINEGRAPHICS_STATUS_OK1_RESERVED) {
    // A reserved slot without a file (a fixed id, an image made in memory) has
    // nothing to decode; everything else goes through the loader, which also
    // reports slots in the wrong state.
    bool noFile = d.filename.empty() || d.filename[0] == ':';
    if (!(d.status == ENGINEGRAPHICS_STATUS_OK1_RESERVED && noFile)) graphics_internal_preloadIMG(id);
  }
  return d.status == ENGINEGRAPHICS_STATUS_OK2_LOADED ? &d : nullptr;
}

// Binds through the cached helpers, so the cache stays true and the new texture is left bound.
// Clamping to the edge stops linear filtering from mixing in pixels from the opposite border. Must
// run outside glBegin and glEnd.
static unsigned internal_upload(const uint8_t* pixels, int w, int h, bool linear) {
  unsigned t = 0;
  glGenTextures(1, &t);
  graphics_enabletexture2d(1);
  graphics_bindtexture2d(t, 0);
  GLint filter = linear ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  return t;
}

// Makes the texture on first request and remembers it. The filter is part of a GL texture, so
// nearest and linear are two separate textures, and an image drawn both ways is uploaded twice.
// Returns 0 while the image has no pixels.
unsigned graphics_internal_texture(int id, bool linear) {
  CEngineGraphicsDrawObject& d = Draw[(size_t)id];
  unsigned& t = linear ? d.textureLinear : d.textureNearest;
  if (t == 0 && d.hasPixels()) t = internal_upload(d.image.data(), d.w, d.h, linear);
  return t;
}

// A third texture with the rows in bottom-to-top order: for a height of 3, row 0 is taken from
// source row 2. It is built once and kept until deleteTextures; the stored pixels are not changed.
static unsigned internal_textureReversed(int id) {
  CEngineGraphicsDrawObject& d = Draw[(size_t)id];
  if (d.textureCustomNearestReversed || !d.hasPixels()) return d.textureCustomNearestReversed;
  if (Config.screenScale != 1.0f)
    Log.i("graphics_internal_CreateTextureNearestReversed - does not support scaling!\n");
  std::vector<uint8_t> rows(d.image.size());
  size_t stride = (size_t)d.w * 4;
  for (int y = 0; y < d.h; y++)
    memcpy(&rows[(size_t)y * stride], &d.image[(size_t)(d.h - 1 - y) * stride], stride);
  d.textureCustomNearestReversed = internal_upload(rows.data(), d.w, d.h, false);
  return d.textureCustomNearestReversed;
}

// The texture getters hand out GL names only for images that exist and have loaded.
static bool internal_textureRequestValid(int id) {
  if (!internal_validId(id)) {
    Log.e("gGetImageGLTexture(%d) - invalid Id\n", id);
    return false;
  }
  if (!internal_loaded(id)) {
    Log.e("gGetImageGLTexture(%d) failed.\n", id);
    return false;
  }
  return true;
}

unsigned gExGetImageGLTextureNearest(int id) {
  return internal_textureRequestValid(id) ? graphics_internal_texture(id, false) : 0;
}

unsigned gExGetImageGLTextureCustomReversed(int id) {
  return internal_textureRequestValid(id) ? internal_textureReversed(id) : 0;
}

// ---------------------------------------------------------------- image tools

int gCopyImageToImage(int srcID, int x, int y, int w, int h, int dstID, int dx, int dy) {
  if (!internal_validId(srcID)) {
    Log.e("gCopyImageToImage - invalid src id #%d\n", srcID);
    return 0;
  }
  CEngineGraphicsDrawObject* src = internal_loaded(srcID);
  if (!src) {
    Log.e("gCopyImageToImage - invalid src #%d status\n", srcID);
    return 0;
  }
  if (!internal_validId(dstID)) {
    Log.e("gCopyImageToImage - invalid dst id #%d\n", dstID);
    return 0;
  }
  CEngineGraphicsDrawObject* dst = internal_loaded(dstID);
  if (!dst) {
    Log.e("gCopyImageToImage - invalid dst #%d status\n", dstID);
    return 0;
  }
  if (x < 0 || y < 0 || w <= 0 || h <= 0 || x >= src->w || y >= src->h) {
    Log.e("gCopyImageToImage(#%d,#%d) - src invalid boundaries (%d,%d,%d,%d) (srcW:%d,srcH:%d)\n",
          srcID, dstID, x, y, w, h, src->w, src->h);
    return 0;
  }
  if (x + w > src->w || y + h > src->h) {
    Log.e("gCopyImageToImage(#%d,#%d) - src area invalid\n", srcID, dstID);
    return 0;
  }
  if (dx < 0 || dy < 0 || dx >= dst->w || dy >= dst->h) {
    Log.e("gCopyImageToImage(#%d,#%d) - dst invalid boundaries (x=%d,y=%d,w=%d,h=%d)\n", srcID,
          dstID, dx, dy, w, h);
    return 0;
  }
  if (dx + w > dst->w || dy + h > dst->h) {
    Log.e("gCopyImageToImage(#%d,#%d) - src area too big, won't fit on dst image\n", srcID, dstID);
    return 0;
  }
  bool skipKey = EngineGraphics.mode[GRAPHICSMODE_COPYIMAGE_SRCTRANSPARENCY_COLORKEY2550255] != 0;
  bool skipAlpha0 = EngineGraphics.mode[GRAPHICSMODE_COPYIMAGE_SRCTRANSPARENCY_ALPHA0] != 0;
  bool extrude = EngineGraphics.mode[GRAPHICSMODE_COPYIMAGE_POSTPROCESSING_EXTRUDE2550255] != 0;
  for (int row = 0; row < h; row++) {
    const uint8_t* s = &src->image[((size_t)(y + row) * src->w + x) * 4];
    uint8_t* t = &dst->image[((size_t)(dy + row) * dst->w + dx) * 4];
    // With no special mode on, a whole row goes in one copy, 40 bytes for a width of 10. The pixel
    // loop below is needed only when single pixels can be skipped or altered.
    if (!skipKey && !skipAlpha0 && !extrude) {
      memcpy(t, s, (size_t)w * 4);
      continue;
    }
    for (int col = 0; col < w; col++, s += 4, t += 4) {
      bool isKey = s[0] == 255 && s[1] == 0 && s[2] == 255;
      // Skipping is decided first, so a skipped pixel leaves the destination as it was. If key
      // pixels are not skipped, extrude copies their magenta colour but sets alpha to 0.
      if ((skipKey && isKey) || (skipAlpha0 && s[3] == 0)) continue;
      memcpy(t, s, 4);
      if (extrude && isKey) t[3] = 0;
    }
  }
  // The target's textures still show the old pixels; dropping them makes the next request upload
  // the changed ones. The source was only read and keeps its own.
  dst->deleteTextures();
  return 1;
}

// May decode the file first, since size and pixels are unknown before that. Errors return 0, which
// is also a legal channel value, so a caller cannot tell them apart by the result.
int gGetImageVariable(int variable, int imageid, int x, int y) {
  if (!internal_validId(imageid)) {
    Log.e("gGetImageVariable(%d) - invalid id #%d\n", variable, imageid);
    return 0;
  }
  CEngineGraphicsDrawObject* d = internal_loaded(imageid);
  if (!d) {
    Log.fe("gGetImageVariable: something is very wrong!\n");
    return 0;
  }
  switch (variable) {
    case GRAPHICS_IMAGE_WIDTH: return d->w;
    case GRAPHICS_IMAGE_HEIGHT: return d->h;
    case GRAPHICS_IMAGE_R:
    case GRAPHICS_IMAGE_G:
    case GRAPHICS_IMAGE_B:
    case GRAPHICS_IMAGE_A:
      if (x < 0 || y < 0 || x >= d->w || y >= d->h) {
        Log.e("gGetImageVariable invalid x,y (%d,%d)\n", x, y);
        return 0;
      }
      // Relies on the R, G, B and A constants being consecutive: their distance from
      // GRAPHICS_IMAGE_R is the byte offset inside the pixel, 0 to 3.
      return d->image[((size_t)y * d->w + x) * 4 + (size_t)(variable - GRAPHICS_IMAGE_R)];
    default:
      Log.e("gGetImageVariable: invalid command (%d)\n", variable);
      return 0;
  }
}

// The surface borrows the caller's buffer instead of copying it, so the buffer must live until the
// surface is freed. Names ending in lower-case .png are written as PNG, others as BMP. Returns 0
// on success, unlike the public functions that call it.
static int internal_savePixels(const uint8_t* rgba, int w, int h, const char* filename) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom((void*)rgba, w, h, 32, w * 4,
                                                      SDL_PIXELFORMAT_RGBA32);
  if (!s) return -1;
  int r = internal_endsWith(filename, ".png") ? IMG_SavePNG(s, filename) : SDL_SaveBMP(s, filename);
  SDL_FreeSurface(s);
  return r;
}

int gExSaveImage(int id, const char* filename) {
  if (!internal_validId(id) || !internal_loaded(id)) {
    Log.e("gSaveImage(#%d) - invalid id\n", id);
    return 0;
  }
  const CEngineGraphicsDrawObject& d = Draw[(size_t)id];
  int r = internal_savePixels(d.image.data(), d.w, d.h, filename);
  if (r != 0) {
    Log.e("gSaveImage(%s) saving failed!:%d\n", filename, r);
    return 0;
  }
  return 1;
}

// Reads the back buffer, so call it after drawing and before gEngineSwapBuffers; after the swap
// its contents are no longer defined.
int gTakeScreenshot(const char* filename) { return gTakeScreenshotOfBuffer(filename, 0); }

int gTakeScreenshotOfBuffer(const char* filename, int front) {
  graphics_render_flush();
  int w = Config.realScreenWidth, h = Config.realScreenHeight;
  if (!graphics_window || w <= 0 || h <= 0) return 0;
  std::vector<uint8_t> px((size_t)w * h * 4);
  // The frame being drawn is in the back buffer until it is presented.
  glReadBuffer(front ? GL_FRONT : GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  std::vector<uint8_t> rows(px.size());
  size_t stride = (size_t)w * 4;
  for (int y = 0; y < h; y++) {
    // GL delivers the bottom row first, so the rows are turned over: at height 1080, image row 0
    // comes from row 1079. Alpha is then forced to 255, because blending leaves arbitrary alpha in
    // the frame and the saved picture would be partly transparent.
    memcpy(&rows[(size_t)y * stride], &px[(size_t)(h - 1 - y) * stride], stride);
    for (size_t i = 3; i < stride; i += 4) rows[(size_t)y * stride + i] = 255;
  }
  int r = internal_savePixels(rows.data(), w, h, filename);
  if (r != 0) {
    Log.e("gSaveImage(%s) saving failed!:%d\n", filename, r);
    return 0;
  }
  return 1;
}

// Drops what can be read again from files, so the next use decodes it afresh; ordinary images made
// in memory keep their pixels and lose only their textures. Atlases are rebuilt because they held
// copies of those pictures.
void gDevUnloadAll() {
  Log.i("gDevUnloadAll() called.\n");
  for (int id = 1; id < GRAPHICS_NUM_OBJECT; id++)
    if (Draw[(size_t)id].status == ENGINEGRAPHICS_STATUS_OK2_LOADED) Draw[(size_t)id].unload(true);
  if (Config.enableBasicOptimization) EngineGraphicsTextureAtlasManager.recreateAllAtlases();
}

int gDevGetImageStatus(int id) {
  if (!internal_validId(id)) return ENGINEGRAPHICS_STATUS_EMPTY;
  return Draw[(size_t)id].status;
}

std::string gDevGetStringObjectInspector(int id) {
  char text[1024];
  int n = snprintf(text, sizeof text, "Images: %d (highest id used: %d)\n", GRAPHICS_NUM_OBJECT,
                   EngineGraphics.highestImageIdUsed);
  if (internal_validId(id)) {
    const CEngineGraphicsDrawObject& d = Draw[(size_t)id];
    // The second line is written from offset n, with the remaining space as its limit, so a very
    // long filename is cut off instead of running past the buffer.
    snprintf(text + n, sizeof text - (size_t)n,
             "#%d '%s' status:%d size:%dx%d textures:%u/%u/%u atlas:%d slot:%d\n", id,
             d.filename.c_str(), d.status, d.w, d.h, d.textureNearest, d.textureLinear,
             d.textureCustomNearestReversed, d.atlasId, d.atlasSlot);
  } else {
    snprintf(text + n, sizeof text - (size_t)n, "#%d invalid id\n", id);
  }
  return text;
}

// Triangles and the bind total come from the previous, complete frame, while Binds1 and Binds2 are
// read from the counters still running in the current one.
std::string gDevGetStringPerformanceStats() {
  char text[256];
  const CEngineGraphics& g = EngineGraphics;
  snprintf(text, sizeof text, "Tris:%d (opt:%d) Binds:%d (Binds1:%d Binds2:%d) ",
           g.cnt_prevframe_tris, g.cnt_prevframe_optimized_tris, g.cnt_prevframe_bindtexture,
           g.cnt_bindtexturetracker[1], g.cnt_bindtexturetracker[2]);
  return text;
}

// ---------------------------------------------------------------- drawing

int gBlit(int id, int x, int y) {
  if (!internal_validId(id)) return gBlit(id, x, y, 0, 0);
  CEngineGraphicsDrawObject* d = internal_loaded(id);
  if (!d) return 0;
  return gBlit(id, x, y, d->w, d->h);
}

int gBlit(int id, int x, int y, int w, int h) {
  // An id of 0 is what a failed lookup returns, so it is passed over without a log line; otherwise
  // a missing image would write one in every frame.
  if (id <= 0) return 0;
  if (id >= GRAPHICS_NUM_OBJECT) {
    Log.e("gBlit - invalid Id #%d (%d,%d)\n", id, x, y);
    return 0;
  }
  CEngineGraphicsDrawObject* d = internal_loaded(id);
  if (!d) return 0;
  // Linear filtering is used when the interface is scaled, or in the smart mode when the drawn
  // width differs from the image's, such as a 64 wide image drawn 128 wide. Only the width is
  // compared.
  bool linear = Config.screenScale != 1.0f ||
                (EngineGraphics.mode[GRAPHICSMODE_SMARTTEXTUREFILTERBLIT] && w != d->w);
  // The atlas path serves nearest-filtered blits only. An image is added on its first draw, and
  // slot 0 means that adding failed. If the atlas does not draw it, the code falls through to the
  // image's own texture.
  if (Config.enableExperimentalOptimization && !linear) {
    CEngineGraphicsTextureAtlasManager& tam = EngineGraphicsTextureAtlasManager;
    if (d->atlasId == 0) {
      int slot = tam.add(tam.defaultAtlasIdN, id);
      d = &Draw[(size_t)id];  // adding may create the page image and move the registry
      d->atlasSlot = slot;
      if (slot != 0) d->atlasId = tam.defaultAtlasIdN;
      else Log.e("gBlit - atlasId still invalid after adding (TA.D:%d)!\n", tam.defaultAtlasIdN);
    }
    if (tam.blit(d->atlasId, d->atlasSlot, x, y, w, h)) return 1;
    // Fetched again in case the registry moved while the atlas was at work.
    d = &Draw[(size_t)id];
  }
  unsigned t = graphics_internal_texture(id, linear);
  if (!t) return 0;
  float u1 = 0, v1 = 0, u2 = 1, v2 = 1;
  // Flipping swaps texture coordinates, not corners, so the quad keeps its winding and is not
  // culled.
  if (EngineGraphics.mode[GRAPHICSMODE_FLIPHORIZONTAL]) std::swap(u1, u2);
  if (EngineGraphics.mode[GRAPHICSMODE_FLIPVERTICAL]) std::swap(v1, v2);
  graphics_render_texquad(t, (float)x, (float)y, (float)w, (float)h, u1, v1, u2, v2, 0);
  return 1;
}

int gBlit(const char* filename, int x, int y) { return gBlit(gGetImageIdFromFilename(filename), x, y); }

int gBlit(const char* filename, int x, int y, int w, int h) {
  return gBlit(gGetImageIdFromFilename(filename), x, y, w, h);
}

// x, y, w, h say where to draw; sx, sy to ex, ey is the source area in image pixels, with ex and
// ey just past its last column and row. In a 128 wide image, 32 to 64 gives u from 0.25 to 0.5. It
// uses the image's own texture, never the atlas.
int gBlitPart(int id, int x, int y, int w, int h, int sx, int sy, int ex, int ey) {
  if (!internal_validId(id)) {
    if (id != 0) Log.e("gBlitPart - invalid id #%d (%d,%d)\n", id, x, y);
    return 0;
  }
  CEngineGraphicsDrawObject* d = internal_loaded(id);
  if (!d) return 0;
  if (EngineGraphics.mode[GRAPHICSMODE_FLIPHORIZONTAL])
    Log.i("gBlitPart FLIPHORIZONTAL not implemented. Rendered incorrectly (no flip).\n");
  if (EngineGraphics.mode[GRAPHICSMODE_FLIPVERTICAL])
    Log.i("gBlitPart FLIPVERTICAL not implemented. Rendered incorrectly (no flip).\n");
  bool linear = Config.screenScale != 1.0f ||
                (EngineGraphics.mode[GRAPHICSMODE_SMARTTEXTUREFILTERBLIT] && w != ex - sx);
  unsigned t = graphics_internal_texture(id, linear);
  if (!t) return 0;
  float fw = (float)d->w, fh = (float)d->h;
  graphics_render_texquad(t, (float)x, (float)y, (float)w, (float)h, sx / fw, sy / fh, ex / fw,
                          ey / fh, 0);
  return 1;
}

static void internal_currentColors(int c1[4], int c2[4]) {
  const CEngineGraphics& g = EngineGraphics;
  c1[0] = g.r; c1[1] = g.g; c1[2] = g.b; c1[3] = g.a;
  c2[0] = g.r2; c2[1] = g.g2; c2[2] = g.b2; c2[3] = g.a2;
}

void gFillRect(int x, int y, int w, int h) {
  int c1[4], c2[4];
  internal_currentColors(c1, c2);
  // With the gradient mode on, the secondary colour goes to the bottom corners; otherwise both
  // ends get the primary colour and the fill is flat.
  graphics_render_quad((float)x, (float)y, (float)w, (float)h, c1,
                       EngineGraphics.mode[GRAPHICSMODE_GRADIENTHORIZONTAL] ? c2 : c1);
}

// The colour given here stays the current one for later draws; the same holds for the gRect
// overload that takes a colour.
void gFillRect(int x, int y, int w, int h, int r, int g, int b, int a) {
  gSetColor(r, g, b, a);
  gFillRect(x, y, w, h);
}

// The frame lies inside the w by h area: with x = 10 and w = 5 the right edge is column 14. The
// edges are one-pixel fills, so gSetLineWidth does not affect them, though the interface scale
// does.
void gRect(int x, int y, int w, int h) {
  gFillRect(x, y, w, 1);
  gFillRect(x, y + h - 1, w, 1);
  gFillRect(x, y, 1, h);
  gFillRect(x + w - 1, y, 1, h);
}

void gRect(int x, int y, int w, int h, int r, int g, int b, int a) {
  gSetColor(r, g, b, a);
  gRect(x, y, w, h);
}

void gLine(int sx, int sy, int ex, int ey) {
  int c1[4], c2[4];
  internal_currentColors(c1, c2);
  graphics_render_line((float)sx, (float)sy, (float)ex, (float)ey, c1,
                       EngineGraphics.mode[GRAPHICSMODE_MULTICOLORLINE] ? c2 : c1);
}

// The width is remembered as well as sent, so that gEndDirectOpenGLMode can put it back after
// outside GL code has changed it.
void gSetLineWidth(int width) {
  graphics_render_flush();
  EngineGraphics.linewidth = width;
  glLineWidth((float)width);
}

void gSetColor(int r, int g, int b) { gSetColor(r, g, b, 255); }

// Only stores the colour; GL receives it with the next draw. Clamping here is what lets
// internal_color pack the channels without overlap.
void gSetColor(int r, int g, int b, int a) {
  EngineGraphics.r = internal_clamp255(r);
  EngineGraphics.g = internal_clamp255(g);
  EngineGraphics.b = internal_clamp255(b);
  EngineGraphics.a = internal_clamp255(a);
}

// White is filled in first, so it is the result when there is no hook or no name.
void gLookupColor(const char* name, int& r, int& g, int& b) {
  r = g = b = 255;
  if (gColorLookupHook && name) gColorLookupHook(name, r, g, b);
}

void gSetColor(const char* name) {
  int r, g, b;
  gLookupColor(name, r, g, b);
  gSetColor(r, g, b, 255);
}

// Scales the current colour and stores the result, so repeated calls add up. Alpha is kept,
// fractions are cut off and gSetColor limits the rest: 200 times 1.5 is 300 and ends as 255.
void gModifyColor(float factor) {
  CEngineGraphics& e = EngineGraphics;
  gSetColor((int)(e.r * factor), (int)(e.g * factor), (int)(e.b * factor), e.a);
}

void gSetSecondaryColor(int r, int g, int b) { gSetSecondaryColor(r, g, b, 255); }

void gSetSecondaryColor(int r, int g, int b, int a) {
  EngineGraphics.r2 = internal_clamp255(r);
  EngineGraphics.g2 = internal_clamp255(g);
  EngineGraphics.b2 = internal_clamp255(b);
  EngineGraphics.a2 = internal_clamp255(a);
}

void gSetSecondaryColor(const char* name) {
  int r, g, b;
  gLookupColor(name, r, g, b);
  gSetSecondaryColor(r, g, b, 255);
}

// The factor acts on the values passed in, not on the stored secondary colour, so calling it
// repeatedly does not build up. Alpha is not scaled, and negative results become 0 in
// gSetSecondaryColor.
void gSetSecondaryColorModified(int r, int g, int b, int a, float factor) {
  if (factor != 1.0f) {
    r = std::min(255, (int)(r * factor));
    g = std::min(255, (int)(g * factor));
    b = std::min(255, (int)(b * factor));
  }
  gSetSecondaryColor(r, g, b, a);
}

// Most modes are just stored and read when something is drawn. Clipping is the exception, since it
// must switch GL's scissor test at once; a value other than 0 or 1 is stored but leaves the test
// as it was.
void gSetMode(int mode, int value) {
  EngineGraphics.setMode(mode, value);
  if (mode != GRAPHICSMODE_CLIPPING) return;
  graphics_render_flush();
  if (value == 1)
    glEnable(GL_SCISSOR_TEST);
  else if (value == 0)
    glDisable(GL_SCISSOR_TEST);
}

int gGetMode(int mode) { return EngineGraphics.getMode(mode); }

// Takes interface pixels from the top left, while GL wants window pixels from the bottom left. In
// a 1080 high window, sy 100 and h 200 give a lower edge of 780; when scaled they become 140 and
// 280, which gives 660. It sets the rectangle only, and gSetMode turns clipping on or off.
void gClipping(int sx, int sy, int w, int h) {
  graphics_render_flush();
  if (Config.screenScale != 1.0f) {
    sx = (int)(sx * 1.4);
    sy = (int)(sy * 1.4);
    w = (int)(w * 1.4);
    h = (int)(h * 1.4);
  }
  glScissor(sx, Config.realScreenHeight - sy - h, w, h);
}

int gGetVariable(int param, int subparam) {
  const CEngineGraphics& g = EngineGraphics;
  switch (param) {
    case GRAPHICS_COUNTBINDTEXTURE:
      // Subparam 0 asks for all binds so far in this frame, 1 to 9 for one tracker, and anything
      // else yields -1, which no counter reaches by counting up from 0.
      if (subparam == 0) return g.cnt_bindtexture;
      if (subparam >= 1 && subparam <= 9) return g.cnt_bindtexturetracker[subparam];
      return -1;
    case GRAPHICS_CURRENTCOLOR_R: return g.r;
    case GRAPHICS_CURRENTCOLOR_G: return g.g;
    case GRAPHICS_CURRENTCOLOR_B: return g.b;
    case GRAPHICS_CURRENTCOLOR_A: return g.a;
    default:
      Log.e("gGetVariable: invalid command (%d)\n", param);
      return 0;
  }
}
