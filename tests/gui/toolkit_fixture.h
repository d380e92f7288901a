#pragma once
// A real window for the toolkit tests: buttons measure their captions with
// the real fonts and draw through the real renderer, so the click rule, the
// placement and the look are checked on what a player would get. Pixels are
// read back from the frame being drawn.
#include <gtest/gtest.h>

#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <vector>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/config.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/ttfont.h"
#include "game/gamemodes.h"
#include "gui/gui.h"
#include "gui/interface.h"
#include "gui/resources.h"
#include "log_capture.h"

using RGB = std::array<int, 3>;

inline std::string toolkitArtefact(const char* name)
{
    const char* dir = std::getenv("GH_ARTEFACTS");
    std::filesystem::path folder = dir && dir[0] ? dir : std::filesystem::temp_directory_path().string();
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

// The pointer and buttons as the frame loop would have left them.
struct MouseState {
    int x = -100, y = -100;
    int button = 0;  // held down: 1 left, 3 right
    int clicked = 0; // released this frame
    int startx = -100, starty = -100;

    void apply() const
    {
        MOUSEX = x;
        MOUSEY = y;
        MOUSEBUTTON = button;
        MOUSECLICKED = clicked;
        MOUSECLICKEDSTARTX = startx;
        MOUSECLICKEDSTARTY = starty;
    }
};

class Toolkit : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        logCaptureInit();
        Config.enableScreenRescale = 0;
        ASSERT_EQ(gInit(1024, 768, 0, 0), 1) << "needs an X display with OpenGL";
        tInit();
    }
    static void TearDownTestSuite()
    {
        tQuit();
        // tQuit closes the TrueType library but leaves the slots pointing at
        // the closed fonts; the next suite's tInit would reuse them.
        for (CFontEngine::CFont& font : FontEngine.Font) {
            font.status = 0;
            font.ttf_font = nullptr;
        }
        gQuit();
    }
    void SetUp() override
    {
        gEngineSetup2DMode();
        gEngineClearScreenAndDepthBuffer();
        GUISystem = CGUISystem();
        GUI.init();
        GUI.setDefaultFont("");
        GUISystem.style.gradient = 0; // flat faces, so a pixel shows the face colour
        tSetFont("opensans/OpenSans-Regular.ttf", 16);
        tSetColor(255, 255, 255);
        tSetPosition(0, 0);
        MouseState().apply();
        MOUSEWHEEL = SIMPLEKEY = SIMPLEKEYMOD = 0;
        G_MODE = GS_MODE = GSS_MODE = GSSS_MODE = G_MODE_BRANCH = H_MODE = 0;
        INTERFACE_INPUTTEXT_MODE = 0;
        INTERFACE_INPUTTEXT_MODE_PREPARETOCLEAR = 0;
        MAPINFOCUS = 0;
    }
    void TearDown() override
    {
        GUI.clearAll();
        interfaceReset();
    }
public:
    // Ends this frame the way the game does and starts a clean one.
    static void nextFrame()
    {
        GUI.clearAll();
        interfaceReset();
        // what the frame loop clears before polling the next events
        MOUSECLICKED = MOUSEWHEEL = SIMPLEKEY = SIMPLEKEYMOD = 0;
        gEngineClearScreenAndDepthBuffer();
        tSetFont("opensans/OpenSans-Regular.ttf", 16);
    }
    static RGB pixel(int x, int y)
    {
        graphics_render_flush();
        unsigned char p[4] = {};
        glReadBuffer(GL_BACK);
        glReadPixels(x, Config.realScreenHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return {p[0], p[1], p[2]};
    }
    // RGBA rows of a logical rectangle, top row first.
    static std::vector<unsigned char> readBlock(int x, int y, int w, int h)
    {
        graphics_render_flush();
        std::vector<unsigned char> rows((size_t)w * h * 4);
        std::vector<unsigned char> flipped(rows.size());
        glReadBuffer(GL_BACK);
        glReadPixels(x, Config.realScreenHeight - y - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
        for (int r = 0; r < h; r++)
            std::copy_n(&flipped[(size_t)(h - 1 - r) * w * 4], (size_t)w * 4, &rows[(size_t)r * w * 4]);
        return rows;
    }
    static const CGUISystem::OButton& element(int id)
    {
        int index = GUISystem.find(id);
        EXPECT_GE(index, 0) << "no element " << id;
        return GUISystem.obj[(size_t)(index < 0 ? 0 : index)];
    }
};
