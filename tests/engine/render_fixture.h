#pragma once
// A real game window (gInit) for the renderer, atlas and loop tests, with
// pixel read-back of the frame being drawn and test images made by ImageMagick.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using Rgba = std::array<int, 4>;

struct RenderWindow {
  // Opens the window once per test program (640x480, windowed, no audio).
  static bool open();
  // Starts a frame: 2D set-up and a black screen.
  static void beginFrame();
  // Ends a frame the way the loop does (counters roll over, atlas rebuilds).
  static void endFrame();
  // Pixel at window coordinates (top-left origin) of the frame being drawn.
  static Rgba pixel(int x, int y);
  static void save(const char* artefactName);
};

// Runs ImageMagick's convert with these arguments, writing to a fresh file
// named `name` in the test scratch folder; returns its path ("" on failure).
std::string makeImage(const std::string& name, const std::string& convertArgs);
std::string scratchFolder();
std::string artefactFile(const char* name);

class RenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;
};

// True when each component is within tolerance of the expected one.
::testing::AssertionResult colorNear(const Rgba& got, const Rgba& want, int tolerance = 8);
