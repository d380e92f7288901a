// Printing and measuring a page of text with every glyph already cached: 40 lines of 50
// characters. Needs an X display (Xvfb) for the GL context the glyph textures live in.
#include <benchmark/benchmark.h>

#include <string>

#include <SDL_opengl.h>

#include "core/config.h"
#include "engine/graphics.h"
#include "engine/ttfont.h"


namespace {

std::string makePage() {
  const std::string words = "Gearhold Motor Works builds the Model T of 1908 with a quiet engine, ";
  std::string page;
  for (int line = 0; line < 40; line++) {
    std::string text;
    for (size_t i = 0; text.size() < 49; i++) text += words[(line * 7 + i) % words.size()];
    page += text + "\n";
  }
  return page;  // 40 * 50 = 2000 characters
}

// The game's own window and 2D set-up, as the frame loop leaves them for a screen.
bool openWindow() {
  static int state = 0;  // 0 not tried, 1 open, -1 failed
  if (state) return state > 0;
  Config.vsync = 0;
  Config.minScreenWidth = 320;
  Config.minScreenHeight = 240;
  state = gInit(800, 800, 0, 0) ? 1 : -1;
  if (state < 0) return false;
  gEngineSetup2DMode();
  tInit();
  return true;
}

void BM_PrintPage(benchmark::State& state) {
  if (!openWindow()) {
    state.SkipWithError("no GL window (is DISPLAY set?)");
    return;
  }
  const std::string page = makePage();
  tPrintRaw(page.c_str());  // fill the cache
  glFinish();
  int trisBefore = EngineGraphics.cnt_tris;
  for (auto _ : state) {
    tSetPosition(10, 10);
    tPrintRaw(page.c_str());
  }
  glFinish();
  state.counters["quads_per_page"] =
      benchmark::Counter(double(EngineGraphics.cnt_tris - trisBefore) / 2.0 / double(state.iterations()));
  state.counters["chars"] = double(page.size());
}
BENCHMARK(BM_PrintPage)->Unit(benchmark::kMicrosecond);

void BM_MeasurePage(benchmark::State& state) {
  if (!openWindow()) {
    state.SkipWithError("no GL window (is DISPLAY set?)");
    return;
  }
  const std::string page = makePage();
  tStrlen(page.c_str());
  for (auto _ : state) benchmark::DoNotOptimize(tStrlen(page.c_str()));
}
BENCHMARK(BM_MeasurePage)->Unit(benchmark::kMicrosecond);

}  // namespace
