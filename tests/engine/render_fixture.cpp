/*
 * Opens the shared game window for tests and wraps each render test in one engine frame:
 * SetUpTestSuite opens the window, SetUp resets the renderer switches and begins the frame,
 * TearDown resets them again and swaps buffers. Pixels have to be read between those two, because
 * they come from the back buffer. The window state and the scratch folder name are function-local
 * statics, so they last as long as the process.
 */
#include "render_fixture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/corebridge.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "log_capture.h"

namespace fs = std::filesystem;

bool RenderWindow::open() {
  static int state = 0;  // 0 not tried, 1 open, -1 failed
  // Once gInit has run, its result is final: a failure is remembered as -1 and later calls return
  // false without trying again.
  if (state) return state > 0;
  // The game reads data/ relative to the game folder.
  if (chdir(GH_SOURCE_DIR) != 0) return false;
  logCaptureInit();
  Config.vsync = 0;
  Config.enableBasicOptimization = 1;
  Config.minScreenWidth = 320;
  Config.minScreenHeight = 240;
  state = gInit(640, 480, 0, 0) ? 1 : -1;
  return state > 0;
}

void RenderWindow::beginFrame() {
  gEngineSetup2DMode();
  glClearColor(0, 0, 0, 1);
  gEngineClearScreenAndDepthBuffer();
  gSetColor(255, 255, 255, 255);
}

void RenderWindow::endFrame() {
  gEngineNewFrame();
  gEngineSwapBuffers();
}

Rgba RenderWindow::pixel(int x, int y) {
  glFinish();
  glReadBuffer(GL_BACK);
  unsigned char p[4] = {};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // OpenGL counts rows from the bottom, so y is flipped: with a real height of 480, y = 0 reads
  // row 479.
  glReadPixels(x, Config.realScreenHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
  return {p[0], p[1], p[2], p[3]};
}

void RenderWindow::save(const char* artefactName) {
  gTakeScreenshot(artefactFile(artefactName).c_str());
}

std::string scratchFolder() {
  static std::string dir;
  if (dir.empty()) {
    const char* base = std::getenv("GH_TEST_SCRATCH");
    fs::path root = base && *base ? fs::path(base) : fs::temp_directory_path();
    // The process id keeps test programs that run at the same time out of each other's files.
    fs::path p = root / ("engine-test-" + std::to_string(getpid()));
    fs::create_directories(p);
    dir = p.string();
  }
  return dir;
}

std::string artefactFile(const char* name) {
  const char* dir = std::getenv("GH_ARTEFACTS");
  fs::path base = dir && *dir ? fs::path(dir) : fs::path(scratchFolder());
  fs::create_directories(base);
  return (base / name).string();
}

std::string makeImage(const std::string& name, const std::string& convertArgs) {
  std::string path = scratchFolder() + "/" + name;
  // convertArgs ends with the output coder ("PNG32:", "BMP3:"), so the file
  // name is glued straight onto it.
  std::string command = "convert " + convertArgs + path + " 2>/dev/null";
  if (std::system(command.c_str()) != 0) return "";
  return path;
}

void RenderTest::SetUpTestSuite() { ASSERT_TRUE(RenderWindow::open()) << "needs an X display with OpenGL"; }

void RenderTest::SetUp() {
  // Clears modes 1 to 99; entry 0 is left as it is.
  for (int m = 1; m < 100; m++) EngineGraphics.mode[m] = 0;
  gSetMode(GRAPHICSMODE_CLIPPING, 0);
  Config.enableExperimentalOptimization = 0;
  gSetSecondaryColor(255, 255, 255, 255);
  RenderWindow::beginFrame();
}

void RenderTest::TearDown() {
  for (int m = 1; m < 100; m++) EngineGraphics.mode[m] = 0;
  Config.enableExperimentalOptimization = 0;
  RenderWindow::endFrame();
}

::testing::AssertionResult colorNear(const Rgba& got, const Rgba& want, int tolerance) {
  // Alpha is not compared. With the default tolerance of 8, a wanted 100 accepts 92 to 108.
  for (int c = 0; c < 3; c++)
    if (std::abs(got[c] - want[c]) > tolerance)
      return ::testing::AssertionFailure() << "got (" << got[0] << "," << got[1] << "," << got[2]
                                           << ") want (" << want[0] << "," << want[1] << ","
                                           << want[2] << ")";
  return ::testing::AssertionSuccess();
}
