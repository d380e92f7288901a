// One frame of a busy page through the toolkit: a page with its title bar, rows of
// automatically placed buttons (the count is the argument), two scrollers, a word-wrapped
// paragraph and the per-frame reset. Needs an X display (Xvfb is fine).
//   bench_gui_frame
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>

#include "core/config.h"
#include "engine/graphics.h"
#include "engine/ttfont.h"
#include "gui/gui.h"
#include "gui/interface.h"

namespace {

bool openWindow()
{
    static int state = 0;
    if (state)
        return state > 0;
    if (chdir(GH_SOURCE_DIR) != 0)
        return false;
    snprintf(Config.prefPath, sizeof Config.prefPath, "/tmp/");
    Config.vsync = 0;
    state = gInit(1024, 768, 0, 0) ? 1 : -1;
    if (state > 0) {
        tInit();
        GUI.init();
    }
    return state > 0;
}

const char* const PARAGRAPH = "At each end of turn the simulation sells cars to the buyers of every region, "
                              "books income and expenses, advances research, production and development, "
                              "and may trigger world events and labour unrest.";

void drawPage(int buttons)
{
    beginPageEx(0, 0, 1000, 700);
    tPrintRaw("Benchmark page");
    tSetPosition(INTERFACE_SX + 10, INTERFACE_SY + 10);
    static const char* const captions[] = {"Price", "Regions", "Sell", "Build", "Design", "Research"};
    for (int i = 0; i < buttons; i++) {
        if (i % 8 == 0 && i)
            GUI.newline();
        GUI.addButton(1000 + i, captions[i % 6]);
        if (GUI.checkEvent(1000 + i))
            benchmark::DoNotOptimize(i);
    }
    static int top[2] = {};
    for (int s = 0; s < 2; s++)
        top[s] = interfaceScroller(900 + s * 40, 100, 500, top[s], 0, 200, 20, 1, 1, 1, 0);
    tSetPosition(INTERFACE_SX + 10, 520);
    interfacePrintAutoNewline(PARAGRAPH, 400, 0);
    GUI.clearAll();
    interfaceReset();
}

void BM_GuiPageFrame(benchmark::State& state)
{
    if (!openWindow()) {
        state.SkipWithError("no window (needs an X display with OpenGL)");
        return;
    }
    int buttons = (int)state.range(0);
    for (int i = 0; i < 2; i++) { // warm-up: glyphs and images made
        gEngineSetup2DMode();
        drawPage(buttons);
        gEngineNewFrame();
    }
    for (auto _ : state) {
        gEngineSetup2DMode();
        drawPage(buttons);
        graphics_render_flush();
    }
    state.SetItemsProcessed(state.iterations() * buttons);
}
BENCHMARK(BM_GuiPageFrame)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

} // namespace
