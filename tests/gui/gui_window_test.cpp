// Drawing through the real renderer in a real window (Xvfb under ./test):
// pixels are read back from the frame, and a screenshot is kept to look at.
#include <gtest/gtest.h>

#include <SDL_opengl.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/config.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/ttfont.h"
#include "gui/area.h"
#include "gui/gui.h"
#include "gui/progressbar.h"
#include "log_capture.h"

namespace {

std::string artefact(const char* name)
{
    const char* dir = std::getenv("GH_ARTEFACTS");
    std::filesystem::path folder = dir && dir[0] ? dir : std::filesystem::temp_directory_path().string();
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

class GuiWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        logCaptureInit();
        Config.enableScreenRescale = 0;
        ASSERT_EQ(gInit(1024, 768, 0, 0), 1) << "needs an X display with OpenGL";
        tInit();
        CGUIInterface::init();
    }
    static void TearDownTestSuite()
    {
        tQuit();
        gQuit();
    }
    void SetUp() override
    {
        GUI.clearAll();
        gEngineSetup2DMode();
        gEngineClearScreenAndDepthBuffer();
        ProgressBar = CProgressBar();
    }
    // The pixel at logical (x, y), read from the frame being drawn.
    static std::array<int, 3> pixel(int x, int y)
    {
        graphics_render_flush();
        unsigned char p[4] = {};
        glReadBuffer(GL_BACK);
        glReadPixels(x, Config.realScreenHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return {p[0], p[1], p[2]};
    }
};

using RGB = std::array<int, 3>;

TEST_F(GuiWindow, ProgressBarsAtHalfAndZeroPercent)
{
    progressbarSetBorderColor(255, 255, 255);
    progressbarSetBackgroundColor(0, 0, 160);
    progressbarSetForegroundColor(0, 160, 0);
    progressbarRender(0.5f, 100, 100, 202, 12); // inner 200 wide: 1 percent is 2 pixels
    progressbarRender(0.0f, 100, 130, 202, 12);
    progressbarRender(50.0f, 100, 160, 202, 12);
    progressbarSetBackgroundColor(90, 60, 20);
    progressbarSetForegroundColor(240, 200, 40);
    progressbarRenderGraphicalTmp(5, 100, 190, 30, 10);
    EXPECT_TRUE(gTakeScreenshot(artefact("gui-progressbars.png").c_str()));

    EXPECT_EQ(pixel(100, 105), (RGB{255, 255, 255})); // border
    EXPECT_EQ(pixel(101, 105), (RGB{0, 160, 0}));
    EXPECT_EQ(pixel(102, 105), (RGB{0, 160, 0}));
    EXPECT_EQ(pixel(103, 105), (RGB{0, 0, 160}));
    EXPECT_EQ(pixel(101, 135), (RGB{0, 0, 160})); // zero: no foreground at all
    EXPECT_EQ(pixel(200, 165), (RGB{0, 160, 0}));
    EXPECT_EQ(pixel(201, 165), (RGB{0, 0, 160}));
    EXPECT_EQ(pixel(101, 161), (RGB{0, 200, 0})); // lighter top row
    EXPECT_EQ(pixel(109, 195), (RGB{192, 160, 32})); // fifth tick, inner line at 0.8
    EXPECT_EQ(pixel(111, 195), (RGB{72, 48, 16}));   // sixth tick: background only
}

TEST_F(GuiWindow, LayoutEditorPanelInItsCorner)
{
    Area = CArea();
    Area.editorPosition = 1;
    Area.editorShowHelp = 1;
    arSelectDomain("research");
    int a = 0, b = 0;
    arDefine2("progressbar", a, b);
    arEditorChange(1, 60);
    arDisplayEditor();
    EXPECT_TRUE(gTakeScreenshot(artefact("gui-area-editor.png").c_str()));
    // The 800x300 panel of an open domain, at the top right corner.
    EXPECT_EQ(pixel(1023 - 799, 150), (RGB{150, 170, 200}));
    EXPECT_EQ(pixel(1023 - 801, 150), (RGB{0, 0, 0}));
    Area = CArea();
}

// One frame of the editor with a left click released at (x, y).
void clickEditorAt(int x, int y)
{
    MOUSEX = x;
    MOUSEY = y;
    MOUSECLICKEDSTARTX = x;
    MOUSECLICKEDSTARTY = y;
    MOUSEBUTTON = 0;
    MOUSECLICKED = 1;
    arDisplayEditor();
    GUI.clearAll();
    MOUSECLICKED = 0;
    MOUSEX = MOUSEY = -100;
}

TEST_F(GuiWindow, LayoutEditorButtonsActOnTheShownEntry)
{
    Area = CArea();
    arSelectDomain("research");
    int a = 0, b = 0;
    arDefine2("icon", a, b);
    arDefine2("name", a, b);
    const int row = 110, lower = 140; // entry buttons and panel buttons, top-left panel
    auto entry = [] { return arEditorCurrentEntry(); };

    clickEditorAt(20, row); // "<" wraps to the last entry
    EXPECT_STREQ(entry()->name, "name");
    clickEditorAt(48, row); // ">"
    EXPECT_STREQ(entry()->name, "icon");
    clickEditorAt(72 + 3 * 28 + 10, row); // "4"
    EXPECT_EQ(Area.editorEditedVariable, 4);
    clickEditorAt(230, row); // "+"
    clickEditorAt(230, row);
    clickEditorAt(202, row); // "-"
    EXPECT_EQ(entry()->value[3], 1);
    clickEditorAt(280, row); // "Step 1" becomes 10
    clickEditorAt(230, row);
    EXPECT_EQ(entry()->value[3], 11);
    clickEditorAt(360, row); // keys to the editor
    EXPECT_EQ(Area.editorExclusiveKeyFocus, 1);
    clickEditorAt(440, row); // "Clear"
    EXPECT_EQ(entry()->value[3], 0);

    clickEditorAt(40, lower); // "Relocate"
    EXPECT_EQ(Area.editorPosition, 1);
    Area.editorPosition = 0;
    clickEditorAt(100, lower); // "Hide"
    EXPECT_EQ(Area.enableEditor, 0);
    Area = CArea();
}

} // namespace
