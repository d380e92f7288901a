// Printing and measuring a page of text with every glyph already cached: 40 lines of 50
// characters. Needs an X display (Xvfb) for the GL context the glyph textures live in.
#include <benchmark/benchmark.h>

#include <string>

#include <SDL.h>
#include <SDL_opengl.h>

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

bool openWindow() {
  static bool opened = false;
  if (opened) return true;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 800, 800, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window || !SDL_GL_CreateContext(window)) return false;
  glMatrixMode(GL_PROJECTION);
  glOrtho(0, 800, 800, 0, -1, 1);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  tInit();
  opened = true;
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
