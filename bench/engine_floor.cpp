// The floor for bench_engine_render: a bare SDL2 + OpenGL 1.x loop issuing
// the same primitives with no renderer in between, one texture per image
// ("per-image") or all images in one shared texture ("shared", what the atlas
// achieves). Needs an X display.
#include <SDL.h>
#include <SDL_opengl.h>
#include <benchmark/benchmark.h>

#include <cstring>

#include "engine_scene.h"

namespace {

const BenchScene scene;
SDL_Window* window = nullptr;
// Indexed like scene.images, so a blit's image number picks its texture directly.
std::vector<GLuint> textures;         // one per image
GLuint shared = 0;                    // every image side by side in one texture
// Texture coordinates of each image inside the shared texture. There is no list for the top edge
// because every image starts at v = 0.
std::vector<float> sharedU0, sharedU1, sharedV1;
int sharedW = 0, sharedH = 0;

GLuint upload(int w, int h, const uint8_t* rgba) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  // No mipmaps are uploaded, and the default minifying filter needs them; without this setting the
  // texture would be incomplete and not drawn.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return t;
}

// Creates the window, context and textures on the first call; the second benchmark run reuses
// them. The uploads need a current context, so they come last.
bool open() {
  if (window) return true;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            BenchScene::WIDTH, BenchScene::HEIGHT, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) return false;
  // Turns off waiting for the display's refresh, which would otherwise cap the frame rate being
  // measured.
  SDL_GL_SetSwapInterval(0);
  glViewport(0, 0, BenchScene::WIDTH, BenchScene::HEIGHT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Puts the origin at the top left with y growing downwards, one unit per pixel, so scene
  // coordinates are used as they are.
  glOrtho(0, BenchScene::WIDTH, BenchScene::HEIGHT, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (const BenchScene::Image& im : scene.images) textures.push_back(upload(im.w, im.h, im.rgba.data()));
  // Images of 32x32 and 64x16 make a 96x32 texture: the second one starts at u = 32/96, ends at u
  // = 1 and reaches down to v = 16/32. The space below a shorter image stays zero.
  for (const BenchScene::Image& im : scene.images) {
    sharedW += im.w;
    if (im.h > sharedH) sharedH = im.h;
  }
  std::vector<uint8_t> all((size_t)sharedW * sharedH * 4);
  int x = 0;
  for (const BenchScene::Image& im : scene.images) {
    // Copied row by row because a row of the shared texture is wider than a row of the image.
    for (int row = 0; row < im.h; row++)
      memcpy(&all[((size_t)row * sharedW + x) * 4], &im.rgba[(size_t)row * im.w * 4], (size_t)im.w * 4);
    sharedU0.push_back((float)x / sharedW);
    sharedU1.push_back((float)(x + im.w) / sharedW);
    sharedV1.push_back((float)im.h / sharedH);
    x += im.w;
  }
  shared = upload(sharedW, sharedH, all.data());
  return true;
}

void quad(GLuint texture, float x, float y, float w, float h, float u0, float u1, float v1) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glBegin(GL_QUADS);
  glTexCoord2f(u0, 0);
  glVertex2f(x, y);
  glTexCoord2f(u0, v1);
  glVertex2f(x, y + h);
  glTexCoord2f(u1, v1);
  glVertex2f(x + w, y + h);
  glTexCoord2f(u1, 0);
  glVertex2f(x + w, y);
  glEnd();
}

// Both variants issue the same shapes in the same order; only the texture and its coordinates
// differ, so their times can be compared.
void drawScene(bool useShared) {
  size_t box = 0;
  glEnable(GL_TEXTURE_2D);
  glColor4ub(255, 255, 255, 255);
  for (size_t i = 0; i < scene.blits.size(); i++) {
    const BenchScene::Blit& b = scene.blits[i];
    const BenchScene::Image& im = scene.images[b.image];
    if (useShared)
      quad(shared, b.x, b.y, im.w, im.h, sharedU0[b.image], sharedU1[b.image], sharedV1[b.image]);
    else
      quad(textures[b.image], b.x, b.y, im.w, im.h, 0, 1, 1);
    // A box follows every fourth blit, after i = 3, 7, 11 and so on, which breaks up the runs of
    // textured quads.
    if (i % 4 == 3 && box < scene.boxes.size()) {
      const BenchScene::Box& r = scene.boxes[box++];
      glDisable(GL_TEXTURE_2D);
      glColor4ub(r.r, r.g, r.b, r.a);
      glBegin(GL_QUADS);
      glVertex2f(r.x, r.y);
      glVertex2f(r.x, r.y + r.h);
      glVertex2f(r.x + r.w, r.y + r.h);
      glVertex2f(r.x + r.w, r.y);
      glEnd();
      // The current colour multiplies the texture, so it must be white again or the next images
      // would be tinted like the box.
      glColor4ub(255, 255, 255, 255);
      glEnable(GL_TEXTURE_2D);
    }
  }
  // Lines are plain colour, so texturing is off; they all go into a single glBegin batch.
  glDisable(GL_TEXTURE_2D);
  glColor4ub(255, 255, 0, 255);
  glBegin(GL_LINES);
  for (const BenchScene::Line& l : scene.lines) {
    glVertex2f(l.sx, l.sy);
    glVertex2f(l.ex, l.ey);
  }
  glEnd();
}

void BM_FloorFrame(benchmark::State& state) {
  if (!open()) {
    state.SkipWithError("no window (needs an X display with OpenGL)");
    return;
  }
  bool useShared = state.range(0) != 0;
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT);
    drawScene(useShared);
    SDL_GL_SwapWindow(window);
  }
  // kIsRate divides the frame count by the elapsed time.
  state.counters["fps"] = benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
  state.counters["binds"] = useShared ? 1 : (double)scene.blits.size();
  // Each quad counts as two triangles.
  state.counters["tris"] = 2.0 * (scene.blits.size() + scene.boxes.size());
  state.SetLabel(useShared ? "shared texture" : "per-image textures");
}
// Argument 0 runs one texture per image, 1 the shared texture. Wall-clock time is used because CPU
// time would leave out any waiting for the graphics hardware.
BENCHMARK(BM_FloorFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
