// The renderer drawing the synthetic frame through gBlit/gFillRect/gLine, with
// the texture atlas off and on. Needs an X display (Xvfb is fine).
//   bench_engine_render            (compare with bench_engine_floor)
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>

#include "engine/corebridge.h"
#include "engine/graphics.h"
#include "engine_scene.h"

namespace {

// Times whole frames of one fixed scene, once for each argument. The scene is built during static
// initialisation, openWindow creates the window and images on first use, and drawScene issues the
// draw calls in a fixed order. Both runs share all of these, so only the switch set from the
// argument differs.
const BenchScene scene;
std::vector<int> imageIds;

// A result of 1 or -1 stays in state, so a later run does not create the images twice; a failed
// chdir leaves 0 and is tried again.
bool openWindow() {
  static int state = 0;
  if (state) return state > 0;
  if (chdir(GH_SOURCE_DIR) != 0) return false;
  snprintf(Config.prefPath, sizeof Config.prefPath, "/tmp/");
  Config.vsync = 0;
  Config.enableBasicOptimization = 1;
  state = gInit(BenchScene::WIDTH, BenchScene::HEIGHT, 0, 0) ? 1 : -1;
  for (const BenchScene::Image& im : scene.images) {
    int id = gCreateNewImage(im.w, im.h, nullptr);
    memcpy(Draw[id].image.data(), im.rgba.data(), im.rgba.size());
    imageIds.push_back(id);
  }
  return state > 0;
}

void drawScene() {
  size_t box = 0;
  for (size_t i = 0; i < scene.blits.size(); i++) {
    const BenchScene::Blit& b = scene.blits[i];
    gBlit(imageIds[b.image], b.x, b.y);
    // True at i = 3, 7 and so on to 1999: 500 times for 2000 blits, which uses each of the 500
    // boxes once.
    if (i % 4 == 3 && box < scene.boxes.size()) {
      const BenchScene::Box& r = scene.boxes[box++];
      gFillRect(r.x, r.y, r.w, r.h, r.r, r.g, r.b, r.a);
      gSetColor(255, 255, 255, 255);
    }
  }
  gSetColor(255, 255, 0, 255);
  for (const BenchScene::Line& l : scene.lines) gLine(l.sx, l.sy, l.ex, l.ey);
  gSetColor(255, 255, 255, 255);
}

void BM_RendererFrame(benchmark::State& state) {
  if (!openWindow()) {
    state.SkipWithError("no window (needs an X display with OpenGL)");
    return;
  }
  // Set before the warm-up, so those frames already run in the mode that is then timed.
  Config.enableExperimentalOptimization = (char)state.range(0);
  // Two warm-up frames: textures made, images moved into the atlas.
  for (int i = 0; i < 2; i++) {
    gEngineSetup2DMode();
    drawScene();
    gEngineNewFrame();
    gEngineSwapBuffers();
  }
  for (auto _ : state) {
    gEngineSetup2DMode();
    gEngineClearScreenAndDepthBuffer();
    drawScene();
    gEngineNewFrame();
    gEngineSwapBuffers();
  }
  state.counters["fps"] = benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
  state.counters["binds"] = EngineGraphics.cnt_prevframe_bindtexture;
  state.counters["tris"] = EngineGraphics.cnt_prevframe_tris;
  state.SetLabel(state.range(0) ? "atlas on" : "atlas off");
}
// Wall time drives the iteration count and the fps rate, so waiting off the CPU counts too.
BENCHMARK(BM_RendererFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
