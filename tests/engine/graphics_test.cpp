// Renderer: known scenes drawn into the real window and read back.
#include <SDL_opengl.h>

#include <filesystem>

#include "engine/corebridge.h"
#include "engine/graphics.h"
#include "log_capture.h"
#include "render_fixture.h"

namespace {

// Channels are in the order red, green, blue, alpha, so the tests index a read-back pixel with 0
// for red and 2 for blue. BLACK doubles as the expected value wherever nothing was drawn.
const Rgba RED{255, 0, 0, 255}, LIME{0, 255, 0, 255}, BLUE{0, 0, 255, 255},
    YELLOW{255, 255, 0, 255}, BLACK{0, 0, 0, 255}, WHITE{255, 255, 255, 255};

// 4x4: red top-left, lime top-right, yellow bottom-left, blue bottom-right.
std::string quadrantImage() {
  // Being static, the file is made on the first call and its path reused afterwards. Tests asking
  // for the quadrants therefore use the same spelling and share one registry id. The blue corner
  // is not painted by a draw command: it is what remains of the blue canvas.
  static std::string path = makeImage(
      "quadrants.png",
      "-size 4x4 xc:blue -fill red -draw 'rectangle 0,0 1,1' -fill lime -draw 'rectangle 2,0 3,1' "
      "-fill yellow -draw 'rectangle 0,2 1,3' PNG32:");
  return path;
}

// EXPECT rather than ASSERT, because gtest's ASSERT macros need a function returning void and this
// one returns the id.
int quadrantId() {
  int id = gGetImageIdFromFilename(quadrantImage().c_str());
  EXPECT_GT(id, 0);
  return id;
}

class Renderer : public RenderTest {};

TEST_F(Renderer, BlitAtOwnSizeAndStretchedKeepsTheQuadrants) {
  int id = quadrantId();
  // Without a size the 4x4 image covers 20 to 23 in both directions, so 24,24 is the first pixel
  // beyond its corner. The second blit enlarges each source pixel to 10x10 and covers 100 to 139.
  ASSERT_EQ(gBlit(id, 20, 20), 1);
  ASSERT_EQ(gBlit(id, 100, 100, 40, 40), 1);
  RenderWindow::save("renderer-blit.png");

  // The stretched copy is probed one pixel in from its edges (101 and 138) and two pixels beyond
  // them (141), which keeps the check independent of how the outermost row is sampled.
  struct Case {
    int x, y;
    Rgba want;
  } cases[] = {
      {20, 20, RED},     {23, 20, LIME},     {20, 23, YELLOW},   {23, 23, BLUE},   {24, 24, BLACK},
      {101, 101, RED},   {138, 101, LIME},   {101, 138, YELLOW}, {138, 138, BLUE}, {141, 141, BLACK},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(colorNear(RenderWindow::pixel(c.x, c.y), c.want)) << "at " << c.x << "," << c.y;
}

TEST_F(Renderer, FlipModesMirrorTheImage) {
  int id = quadrantId();
  // The two probed corners tell all four flip combinations apart. With h = 1 and v = 0, for
  // example, the lime top-right quadrant moves to the top left and the yellow bottom-left one to
  // the bottom right.
  struct Case {
    int h, v;
    Rgba topLeft, bottomRight;
  } cases[] = {{0, 0, RED, BLUE}, {1, 0, LIME, YELLOW}, {0, 1, YELLOW, LIME}, {1, 1, BLUE, RED}};
  int x = 10;
  for (const Case& c : cases) {
    gSetMode(GRAPHICSMODE_FLIPHORIZONTAL, c.h);
    gSetMode(GRAPHICSMODE_FLIPVERTICAL, c.v);
    // The 8x8 copy spans x to x + 7 and rows 10 to 17, hence the far probe at x + 7, 17. A step of
    // 20 keeps the four copies apart, so each is read against its own pixels.
    gBlit(id, x, 10, 8, 8);
    EXPECT_TRUE(colorNear(RenderWindow::pixel(x, 10), c.topLeft)) << "flip " << c.h << c.v;
    EXPECT_TRUE(colorNear(RenderWindow::pixel(x + 7, 17), c.bottomRight)) << "flip " << c.h << c.v;
    x += 20;
  }
  RenderWindow::save("renderer-flips.png");
}

TEST_F(Renderer, ColorModulatesAndAlphaBlends) {
  int id = quadrantId();
  gFillRect(0, 0, 100, 100, 0, 0, 255, 255);
  // Alpha 128 gives 255 * 128 / 255 = 128 red, and lets 255 - 128 = 127 of the blue behind show
  // through. The tolerance of 8 leaves room for rounding in the driver.
  gSetColor(255, 255, 255, 128);
  gBlit(id, 10, 10, 8, 8);  // half red over blue
  // Modulation multiplies channel by channel: yellow (255,255,0) times (0,255,255) gives
  // (0,255,0). The probe at 30,17 lies in the yellow bottom-left quadrant. Alpha goes back to 255
  // here, so no blending disturbs the result.
  gSetColor(0, 255, 255, 255);
  gBlit(id, 30, 10, 8, 8);  // yellow loses its red
  Rgba blended = RenderWindow::pixel(10, 10);
  EXPECT_NEAR(blended[0], 128, 8);
  EXPECT_NEAR(blended[2], 127, 8);
  EXPECT_TRUE(colorNear(RenderWindow::pixel(30, 17), LIME));
}

// The colour changes from top to bottom in this mode, so the probes share column 50 and differ in
// row. Halfway down, red has dropped to about 128.
TEST_F(Renderer, GradientFillRunsFromColourToSecondaryColour) {
  gSetMode(GRAPHICSMODE_GRADIENTHORIZONTAL, 1);
  gSetSecondaryColor(0, 0, 255);
  gFillRect(0, 0, 100, 100, 255, 0, 0, 255);
  gSetMode(GRAPHICSMODE_GRADIENTHORIZONTAL, 0);
  // The secondary colour is still blue here. A plain red result near the bottom edge, at row 98,
  // shows that the mode decides whether it is used.
  gFillRect(200, 0, 100, 100, 255, 0, 0, 255);
  RenderWindow::save("renderer-gradient.png");
  Rgba top = RenderWindow::pixel(50, 1), mid = RenderWindow::pixel(50, 50),
       bottom = RenderWindow::pixel(50, 98);
  EXPECT_GT(top[0], 240);
  EXPECT_LT(top[2], 15);
  EXPECT_GT(bottom[2], 240);
  EXPECT_LT(bottom[0], 15);
  EXPECT_NEAR(mid[0], 128, 12);
  EXPECT_TRUE(colorNear(RenderWindow::pixel(250, 98), RED)) << "mode off: plain fill";
}

TEST_F(Renderer, MulticolourLineFadesAlongItsLength) {
  gSetMode(GRAPHICSMODE_MULTICOLORLINE, 1);
  gSetColor(255, 0, 0);
  gSetSecondaryColor(0, 0, 255);
  gLine(10, 200, 310, 200);
  gSetMode(GRAPHICSMODE_MULTICOLORLINE, 0);
  gLine(10, 220, 310, 220);
  // The probes sit 5 pixels in from the ends of a 300 pixel line, where only about 1/60 of the
  // other colour is mixed in. Comparing red with blue by a margin of 100 avoids depending on exact
  // interpolation.
  Rgba start = RenderWindow::pixel(15, 200), end = RenderWindow::pixel(305, 200),
       plainEnd = RenderWindow::pixel(305, 220);
  EXPECT_GT(start[0], start[2] + 100);
  EXPECT_GT(end[2], end[0] + 100);
  EXPECT_GT(plainEnd[0], plainEnd[2] + 100);
}

TEST_F(Renderer, ClippingLimitsDrawingOnlyWhileTheModeIsOn) {
  // The rectangle is x, y, width, height, so it lets through columns 0 to 49 and rows 0 to 39.
  // Pixel 49,39 is the last one inside, while column 50 and row 40 are the first ones cut off.
  gClipping(0, 0, 50, 40);
  gSetMode(GRAPHICSMODE_CLIPPING, 1);
  gFillRect(0, 0, 100, 100, 255, 255, 255, 255);
  EXPECT_TRUE(colorNear(RenderWindow::pixel(49, 39), WHITE));
  EXPECT_TRUE(colorNear(RenderWindow::pixel(50, 20), BLACK));
  EXPECT_TRUE(colorNear(RenderWindow::pixel(20, 40), BLACK));
  gSetMode(GRAPHICSMODE_CLIPPING, 0);
  // This fill lies wholly outside the clip rectangle, which has not been changed. It can appear
  // only if switching the mode off really lifts the limit.
  gFillRect(200, 0, 100, 100, 255, 255, 255, 255);
  EXPECT_TRUE(colorNear(RenderWindow::pixel(290, 90), WHITE));
}

TEST_F(Renderer, RectOutlineOfOnePixelWidthIsASingleLine) {
  // Width and height count the border pixels: x 10 with width 20 ends at column 29, y 10 with
  // height 10 at row 19. An outline one pixel too large or too small would miss the corner probe.
  gRect(10, 10, 20, 10, 255, 255, 255, 255);
  // At width 1 the left and right sides fall on the same column. The neighbours 39 and 41 are read
  // to prove that neither side slips outward.
  gRect(40, 10, 1, 10, 255, 255, 255, 255);
  EXPECT_TRUE(colorNear(RenderWindow::pixel(10, 10), WHITE));
  EXPECT_TRUE(colorNear(RenderWindow::pixel(29, 19), WHITE));
  EXPECT_TRUE(colorNear(RenderWindow::pixel(20, 15), BLACK)) << "outline only";
  EXPECT_TRUE(colorNear(RenderWindow::pixel(40, 15), WHITE));
  EXPECT_TRUE(colorNear(RenderWindow::pixel(41, 15), BLACK));
  EXPECT_TRUE(colorNear(RenderWindow::pixel(39, 15), BLACK));
}

// Transparency decided at load time, on files written by ImageMagick.
TEST_F(Renderer, ColourKeyAndFiltersDecideTransparency) {
  // Rows differ in file depth, probe colour and filter bits. Magenta (255,0,255) turns clear by
  // itself in 24-bit files, but stays opaque in a 32-bit one until filter 0x10 is set. That filter
  // wants the exact colour, so (254,0,254) stays at alpha 255, while 0x01 clears the near match as
  // well.
  struct Case {
    const char* name;
    const char* args;  // pixel 0 is the probe, pixel 1 is plain red
    unsigned filters;
    int wantAlpha;
  } cases[] = {
      {"key24.bmp", "-size 2x1 xc:red -fill magenta -draw 'point 0,0' -type TrueColor BMP3:", 0, 0},
      {"key24.png", "-size 2x1 xc:red -fill magenta -draw 'point 0,0' PNG24:", 0, 0},
      {"key32.png", "-size 2x1 xc:red -fill magenta -draw 'point 0,0' PNG32:", 0, 255},
      {"key32f10.png", "-size 2x1 xc:red -fill magenta -draw 'point 0,0' PNG32:", 0x10, 0},
      {"near32f10.png", "-size 2x1 xc:red -fill 'rgb(254,0,254)' -draw 'point 0,0' PNG32:", 0x10, 255},
      {"near32f01.png", "-size 2x1 xc:red -fill 'rgb(254,0,254)' -draw 'point 0,0' PNG32:", 0x01, 0},
      {"near24f01.bmp", "-size 2x1 xc:red -fill 'rgb(254,0,254)' -draw 'point 0,0' -type TrueColor BMP3:",
       0x01, 0},
      {"clear32.png", "-size 2x1 xc:red -alpha set -fill 'rgba(10,20,30,0)' -draw 'color 0,0 point' PNG32:",
       0, 0},
  };
  for (const Case& c : cases) {
    // Each row needs a file name of its own: a repeated path would return the image already
    // registered, loaded under an earlier row's filters.
    std::string path = makeImage(c.name, c.args);
    ASSERT_FALSE(path.empty()) << c.name;
    // The filters act while the file is being loaded, so they must be set before the lookup. They
    // are cleared straight after it, before any assertion can leave the test.
    gExSetFilters(c.filters);
    int id = gGetImageIdFromFilename(path.c_str());
    gExSetFilters(0);
    ASSERT_GT(id, 0) << c.name;
    EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_A, id, 0, 0), c.wantAlpha) << c.name;
    EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_A, id, 1, 0), 255) << c.name;
    EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_R, id, 1, 0), 255) << c.name;
    // BMP files store blue first. Reading 255 for red and 0 for blue from the plain red pixel
    // shows that the channels were put in order on loading.
    EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_B, id, 1, 0), 0) << c.name << ": colour order";
    if (c.wantAlpha == 0) {
      // Both sides are booleans, so one line checks both directions: red must be 0 without filters
      // and nonzero with them. In clear32.png the probe is written with red 10 and alpha 0, and
      // its red must still read 0.
      EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_R, id, 0, 0) == 0, c.filters == 0)
          << c.name << ": keyed pixels are cleared, filtered ones keep their colour";
    }
  }
}

TEST_F(Renderer, TransparentKeyPixelsDoNotCoverTheBackground) {
  // Columns 0 and 1 are magenta, 2 and 3 lime. Stretched to 8 pixels from x = 10, the clear half
  // covers 10 to 13 and the lime half 14 to 17, so the probes at 11 and 16 lie well inside each.
  std::string path = makeImage(
      "keyed-blit.bmp", "-size 4x4 xc:lime -fill magenta -draw 'rectangle 0,0 1,3' -type TrueColor BMP3:");
  gFillRect(0, 0, 50, 50, 0, 0, 255, 255);
  // Blits are multiplied by the current colour, so it is set to white to leave the image's own
  // colours unchanged.
  gSetColor(255, 255, 255);
  ASSERT_EQ(gBlit(path.c_str(), 10, 10, 8, 8), 1);
  EXPECT_TRUE(colorNear(RenderWindow::pixel(11, 12), BLUE));
  EXPECT_TRUE(colorNear(RenderWindow::pixel(16, 12), LIME));
}

TEST_F(Renderer, RegistryGivesOneIdPerPathSpelling) {
  std::string path = quadrantImage();
  int id = gGetImageIdFromFilename(path.c_str());
  EXPECT_EQ(gGetImageIdFromFilename(path.c_str()), id);
  // The extra "/./" names the same file on disk, yet the registry compares the spelling and not
  // the file. The picture ends up registered twice, under two ids.
  std::string other = std::filesystem::path(path).parent_path().string() + "/./quadrants.png";
  int second = gGetImageIdFromFilename(other.c_str());
  EXPECT_GT(second, 0);
  EXPECT_NE(second, id);
}

TEST_F(Renderer, MissingFileGivesZeroThenTheFailedSlotWhichDrawsNothing) {
  std::string missing = scratchFolder() + "/no-such-image.png";
  EXPECT_EQ(gGetImageIdFromFilename(missing.c_str()), 0);
  // The first failed lookup leaves a slot behind under that name, and the second finds it. A
  // positive id is therefore no proof of a loaded picture; the status tells the two apart.
  int failed = gGetImageIdFromFilename(missing.c_str());
  ASSERT_GT(failed, 0);
  EXPECT_EQ(gDevGetImageStatus(failed), ENGINEGRAPHICS_STATUS_LOADFAILED);
  // The slot is never handed out again.
  int next = gCreateNewImage(1, 1, nullptr);
  EXPECT_NE(next, failed);

  int trisBefore = EngineGraphics.cnt_tris;
  // 120 failing blits pass the limit of 99 reports, so the log mark taken afterwards must stay
  // put. Taken earlier, it would still move with each report.
  for (int i = 0; i < 120; i++) EXPECT_EQ(gBlit(failed, 0, 0), 0);
  size_t mark = logMark();
  EXPECT_EQ(gBlit(failed, 0, 0), 0);
  EXPECT_EQ(gBlit(missing.c_str(), 0, 0), 0);
  EXPECT_EQ(logMark(), mark) << "quiet once reported 99 times";
  for (int id : {0, -3}) EXPECT_EQ(gBlit(id, 0, 0, 10, 10), 0);
  EXPECT_EQ(logMark(), mark) << "id 0 and below are silent";
  // An id beyond the table is refused like the others, but it is logged, unlike 0 and negative
  // ids.
  EXPECT_EQ(gBlit(GRAPHICS_NUM_OBJECT + 5, 0, 0, 10, 10), 0);
  EXPECT_TRUE(loggedSince(mark, "gBlit - invalid Id #"));
  // None of the 125 refused blits may add a triangle to the frame's counter.
  EXPECT_EQ(EngineGraphics.cnt_tris, trisBefore);
}

TEST_F(Renderer, CreatedImagesCheckSizesAndNames) {
  EXPECT_EQ(gCreateNewImage(-1, 4, ":negative"), 0);
  EXPECT_EQ(gCreateNewImage(0, 4, ":half"), 0);
  EXPECT_EQ(gGetImageIdFromFilename(":half"), 0) << "a refused image leaves no name behind";
  // A null name reserves a slot without creating pixels, which is why its status is still RESERVED
  // at the end. The next creation must get the very next id, so the refused sizes above left no
  // gap.
  int freed = gCreateNewImage(nullptr);  // the refused slots were given back
  int named = gCreateNewImage(3, 2, ":canvas");
  ASSERT_GT(named, 0);
  EXPECT_EQ(named, freed + 1);
  EXPECT_EQ(gGetImageIdFromFilename(":canvas"), named);
  EXPECT_EQ(gDevGetImageStatus(named), ENGINEGRAPHICS_STATUS_OK2_LOADED);
  // This name lacks the leading colon of the accepted ones, so the image is created but its
  // filename stays empty and no lookup can find it by that name.
  int unnamed = gCreateNewImage(2, 2, "plainname");
  EXPECT_GT(unnamed, 0) << "the slot is still taken, without a name";
  EXPECT_TRUE(Draw[unnamed].filename.empty());
  EXPECT_EQ(gDevGetImageStatus(freed), ENGINEGRAPHICS_STATUS_OK1_RESERVED);
}

TEST_F(Renderer, RegistryGrowsWhenFullAndReservesFixedRanges) {
  int before = GRAPHICS_NUM_OBJECT;
  int last = 0;
  // Id 0 stands for failure and is not handed out, so asking for as many slots as the table has
  // entries must run it full. It then grows once, by the fixed step.
  for (int i = 0; i < before; i++) last = gCreateNewImage(nullptr);
  EXPECT_GE(last, before - 1);
  EXPECT_EQ(GRAPHICS_NUM_OBJECT, before + ENGINEGRAPHICS_DEFAULT_RESIZE);

  // The range ends 10 past the table, so reserving it has to enlarge the table first. Both ends
  // are included: top - 5 to top is six ids.
  int top = GRAPHICS_NUM_OBJECT + 10;
  EXPECT_EQ(gReserveImageIdRange(top - 5, top), 1);
  EXPECT_GT(GRAPHICS_NUM_OBJECT, top);
  EXPECT_EQ(gDevGetImageStatus(top), ENGINEGRAPHICS_STATUS_OK1_RESERVED);
  // Ids top - 1 and top are already reserved, so the call reports failure. It does not undo its
  // work, though: the free id top + 1 stays reserved, as the next check shows.
  EXPECT_EQ(gReserveImageIdRange(top - 1, top + 1), 0) << "two of them were taken";
  EXPECT_EQ(gDevGetImageStatus(top + 1), ENGINEGRAPHICS_STATUS_OK1_RESERVED);
  // A range whose end lies before its start is refused, and so is one that begins at id 0.
  EXPECT_EQ(gReserveImageIdRange(10, 5), 0);
  EXPECT_EQ(gReserveImageIdRange(0, 5), 0);
}

TEST_F(Renderer, ImageVariableReadsRowYColumnX) {
  std::string path = makeImage("wide.png", "-size 3x2 xc:black -fill red -draw 'point 2,1' PNG32:");
  int id = gGetImageIdFromFilename(path.c_str());
  ASSERT_GT(id, 0);
  EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_WIDTH, id, 0, 0), 3);
  EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_HEIGHT, id, 0, 0), 2);
  EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_R, id, 2, 1), 255);
  // Column 1, row 2 is the red pixel's position with its coordinates swapped. The image has rows 0
  // and 1 only, so the answer is 0; code that mixed up x and y would return 255 here.
  EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_R, id, 1, 2), 0) << "out of the image";
  EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_R, id, 1, 1), 0);
}

TEST_F(Renderer, CopyImageHonoursTransparencyModesAndBounds) {
  // The three source pixels are opaque magenta, fully clear green and opaque red. The first two
  // are the ones a mode may skip or alter, and the red one must arrive in every mode.
  std::string path = makeImage(
      "copysrc.png",
      "-size 3x1 xc:red -alpha set -fill magenta -draw 'point 0,0' -fill 'rgba(0,255,0,0)' "
      "-draw 'color 1,0 point' PNG32:");
  int src = gGetImageIdFromFilename(path.c_str());
  ASSERT_GT(src, 0);
  // The destination starts with red 9 and alpha 200, so those values mean "not written". The
  // colour key mode skips magenta (9, 200) but still copies the clear pixel (alpha 0). ALPHA0 does
  // the reverse and leaves 200 under the clear pixel. The extrude mode copies magenta's red but
  // sets its alpha to 0.
  struct Case {
    int mode;
    int wantR0, wantA0;  // destination pixel under the magenta source pixel
    int wantA1;          // under the clear source pixel
  } cases[] = {
      {0, 255, 255, 0},
      {GRAPHICSMODE_COPYIMAGE_SRCTRANSPARENCY_COLORKEY2550255, 9, 200, 0},
      {GRAPHICSMODE_COPYIMAGE_SRCTRANSPARENCY_ALPHA0, 255, 255, 200},
      {GRAPHICSMODE_COPYIMAGE_POSTPROCESSING_EXTRUDE2550255, 255, 0, 0},
  };
  for (const Case& c : cases) {
    int dst = gCreateNewImage(4, 4, nullptr);
    // Pixels are four bytes each, red first and alpha last, hence the step of 4 and the offset 3.
    for (size_t i = 0; i < Draw[dst].image.size(); i += 4) {
      Draw[dst].image[i] = 9;
      Draw[dst].image[i + 3] = 200;
    }
    // Mode 0 in the table means a plain copy, so nothing is switched. Any other mode is turned off
    // again after the copy, since modes persist and would affect the next row.
    if (c.mode) gSetMode(c.mode, 1);
    EXPECT_EQ(gCopyImageToImage(src, 0, 0, 3, 1, dst, 1, 2), 1);
    if (c.mode) gSetMode(c.mode, 0);
    EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_R, dst, 1, 2), c.wantR0) << "mode " << c.mode;
    EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_A, dst, 1, 2), c.wantA0) << "mode " << c.mode;
    EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_A, dst, 2, 2), c.wantA1) << "mode " << c.mode;
    EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_R, dst, 3, 2), 255) << "mode " << c.mode;
    EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_A, dst, 0, 2), 200) << "outside the block";
  }
  int dst = gCreateNewImage(4, 4, nullptr);
  // Each row breaks one bound, for example source columns 1 + 3 = 4 in a 3 wide image, or
  // destination columns 2 + 3 = 5 in a 4 wide one. Such a block is refused outright and not
  // trimmed to fit.
  struct Bad {
    int x, y, w, h, dx, dy;
  } bad[] = {{-1, 0, 1, 1, 0, 0}, {0, 0, 0, 1, 0, 0}, {3, 0, 1, 1, 0, 0}, {1, 0, 3, 1, 0, 0},
             {0, 0, 1, 1, 4, 0}, {0, 0, 3, 1, 2, 0}, {0, 0, 1, 1, -1, 0}};
  for (const Bad& b : bad)
    EXPECT_EQ(gCopyImageToImage(src, b.x, b.y, b.w, b.h, dst, b.dx, b.dy), 0)
        << b.x << "," << b.y << " " << b.w << "x" << b.h << " -> " << b.dx << "," << b.dy;
  EXPECT_EQ(gCopyImageToImage(0, 0, 0, 1, 1, dst, 0, 0), 0);
  // Ids run from 0 to GRAPHICS_NUM_OBJECT - 1, so the count itself is the first invalid one.
  EXPECT_EQ(gCopyImageToImage(src, 0, 0, 1, 1, GRAPHICS_NUM_OBJECT, 0, 0), 0);
}

TEST_F(Renderer, ModesPersistAcrossFramesButLoadFiltersDoNot) {
  gSetMode(GRAPHICSMODE_FLIPHORIZONTAL, 1);
  gExSetFilters(0x10);
  // Crossing a frame border is the point of the test: load filters must be set again in each frame
  // that needs them, whereas a drawing mode stays on until someone turns it off.
  RenderWindow::endFrame();
  RenderWindow::beginFrame();
  EXPECT_EQ(gGetMode(GRAPHICSMODE_FLIPHORIZONTAL), 1);
  EXPECT_EQ(EngineGraphics.filtersBitMask, 0u);
  EXPECT_EQ(gGetMode(0), 0);
  EXPECT_EQ(gGetMode(100), 0);
}

TEST_F(Renderer, ColoursAreClampedAndModifiedInRange) {
  gSetColor(300, -5, 128, 999);
  EXPECT_EQ(gGetVariable(GRAPHICS_CURRENTCOLOR_R, 0), 255);
  EXPECT_EQ(gGetVariable(GRAPHICS_CURRENTCOLOR_G, 0), 0);
  EXPECT_EQ(gGetVariable(GRAPHICS_CURRENTCOLOR_B, 0), 128);
  EXPECT_EQ(gGetVariable(GRAPHICS_CURRENTCOLOR_A, 0), 255);
  gSetColor(100, 200, 50, 77);
  // The factor 2 gives 200, 400 and 100, and the 400 is held at 255. Below, 1.5 turns 200, 100, 50
  // into 300, 150, 75, again capped at 255, while the alpha stays 10 and does not become 15.
  gModifyColor(2.0f);
  EXPECT_EQ(EngineGraphics.r, 200);
  EXPECT_EQ(EngineGraphics.g, 255);
  EXPECT_EQ(EngineGraphics.b, 100);
  EXPECT_EQ(EngineGraphics.a, 77) << "alpha kept";
  gSetSecondaryColorModified(200, 100, 50, 10, 1.5f);
  EXPECT_EQ(EngineGraphics.r2, 255);
  EXPECT_EQ(EngineGraphics.g2, 150);
  EXPECT_EQ(EngineGraphics.b2, 75);
  EXPECT_EQ(EngineGraphics.a2, 10);
  EXPECT_EQ(gGetVariable(GRAPHICS_COUNTBINDTEXTURE, 10), -1);
}

TEST_F(Renderer, CountersRollOverAtTheEndOfTheFrame) {
  int id = quadrantId();
  // Triangles expected for the frame: 2 for the fill, 8 for the outline (four sides of 2 each) and
  // 2 for the blit, 12 in total, which is also the number in the statistics text.
  gFillRect(0, 0, 5, 5);
  gRect(10, 0, 5, 5);
  gBlit(id, 20, 0);
  unsigned reversed = gExGetImageGLTextureCustomReversed(id);
  ASSERT_NE(reversed, 0u);
  // Binding texture 0 also makes sure that the reversed texture is not the current one, so the
  // next call is a real bind and tracker 2 counts exactly one.
  graphics_bindtexture2d(0, 12);  // not a tracker: counted as a bind, in no tracker
  graphics_bindtexture2d(reversed, 2);
  graphics_bindtexture2d(reversed, 2);  // already bound: no bind at all
  // Read before the frame ends, because ending it moves the counters to their previous-frame
  // copies and sets them back to 0.
  int binds = gGetVariable(GRAPHICS_COUNTBINDTEXTURE, 0);
  EXPECT_EQ(gGetVariable(GRAPHICS_COUNTBINDTEXTURE, 2), 1);
  RenderWindow::endFrame();
  EXPECT_EQ(EngineGraphics.cnt_prevframe_tris, 2 + 8 + 2);
  EXPECT_EQ(EngineGraphics.cnt_prevframe_bindtexture, binds);
  EXPECT_EQ(EngineGraphics.cnt_tris, 0);
  EXPECT_EQ(gGetVariable(GRAPHICS_COUNTBINDTEXTURE, 2), 0);
  // rfind with position 0 can match only at the very start, so this is a prefix test. The number
  // of binds that follows is left open.
  EXPECT_EQ(gDevGetStringPerformanceStats().rfind("Tris:12 (opt:0) Binds:", 0), 0u);
  RenderWindow::beginFrame();
}

TEST_F(Renderer, SavedImageAndScreenshotRoundTripThroughTheRegistry) {
  int id = quadrantId();
  std::string saved = scratchFolder() + "/saved.bmp";
  ASSERT_EQ(gExSaveImage(id, saved.c_str()), 1);
  int back = gGetImageIdFromFilename(saved.c_str());
  ASSERT_GT(back, 0);
  // Lime at 3,0 and blue at 3,3 show that neither the rows nor the colour channels were reversed
  // in the saved file.
  EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_G, back, 3, 0), 255);
  EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_B, back, 3, 3), 255);
  EXPECT_EQ(gExSaveImage(0, saved.c_str()), 0);

  // The picture sits in the window's top-left corner. OpenGL counts rows from the bottom, so a
  // screenshot saved without turning the rows round would not have red at 0,0.
  gBlit(id, 0, 0, 8, 8);
  std::string shot = scratchFolder() + "/shot.bmp";
  ASSERT_EQ(gTakeScreenshot(shot.c_str()), 1);
  int shotId = gGetImageIdFromFilename(shot.c_str());
  ASSERT_GT(shotId, 0);
  EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_WIDTH, shotId, 0, 0), Config.realScreenWidth);
  EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_R, shotId, 0, 0), 255);
  EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_B, shotId, 7, 7), 255);
}

// Resolution changes run last in the suite order below; each restores the window.
class RendererResolution : public RenderTest {
 protected:
  void TearDown() override {
    // The rescale switch is read when the resolution changes, so it must be off before the window
    // returns to 640x480. The base class cleans up last, with the normal window already back.
    Config.enableScreenRescale = 0;
    gChangeResolution(640, 480);
    RenderTest::TearDown();
  }
};

TEST_F(RendererResolution, RescaleStartsAt1920x1080) {
  // One pixel below 1920 the scale stays 1. At 1920x1080 it is 1.4, and the logical size is
  // rounded up: 1920 / 1.4 = 1371.4 gives 1372, 1080 / 1.4 = 771.4 gives 772.
  struct Case {
    int w, h;
    float scale;
    int logicalW, logicalH;
  } cases[] = {{1919, 1080, 1.0f, 1919, 1080}, {1920, 1080, 1.4f, 1372, 772}};
  for (const Case& c : cases) {
    Config.enableScreenRescale = 1;
    ASSERT_EQ(gChangeResolution(c.w, c.h), 1);
    EXPECT_FLOAT_EQ(Config.screenScale, c.scale) << c.w;
    EXPECT_EQ(Config.screenWidth, c.logicalW) << c.w;
    EXPECT_EQ(Config.screenHeight, c.logicalH) << c.w;
  }
}

TEST_F(RendererResolution, ScaledBlitCovers140PixelsWithTheLinearTexture) {
  std::string path = makeImage("solid100.png", "-size 100x100 xc:lime PNG32:");
  int id = gGetImageIdFromFilename(path.c_str());
  ASSERT_GT(id, 0);
  Config.enableScreenRescale = 1;
  ASSERT_EQ(gChangeResolution(1920, 1080), 1);
  RenderWindow::beginFrame();
  // Position and size are logical and both are scaled: 100 becomes 140, and the 100 pixel image
  // ends at 280. The probes at 141 and 278 are therefore inside, those at 137 and 282 outside.
  gBlit(id, 100, 100);
  RenderWindow::save("renderer-rescale.png");
  EXPECT_TRUE(colorNear(RenderWindow::pixel(141, 141), LIME));
  EXPECT_TRUE(colorNear(RenderWindow::pixel(278, 278), LIME));
  EXPECT_TRUE(colorNear(RenderWindow::pixel(282, 200), BLACK));
  EXPECT_TRUE(colorNear(RenderWindow::pixel(200, 137), BLACK));
  EXPECT_NE(Draw[id].textureLinear, 0u);
  // Drawing at a scale of 1.4 creates the linear texture alone; the nearest one stays 0 because
  // nothing has asked for it.
  EXPECT_EQ(Draw[id].textureNearest, 0u);
}

TEST_F(RendererResolution, EveryImageDrawsAgainAfterAResolutionChange) {
  std::string path = makeImage("vanishing.png", "-size 4x4 xc:yellow PNG32:");
  int id = gGetImageIdFromFilename(path.c_str());
  int made = gCreateNewImage(2, 2, ":made");
  // Bytes 2 and 3 of each pixel are blue and alpha, so this paints the created image opaque blue.
  // It has no file behind it, so its pixels exist in memory only.
  for (size_t i = 0; i < Draw[made].image.size(); i++) Draw[made].image[i] = (i % 4 == 2 || i % 4 == 3) ? 255 : 0;
  ASSERT_GT(id, 0);
  // Both images are drawn once before the change, so that the second round tests drawing them
  // again and not their first use.
  gBlit(id, 0, 0);
  gBlit(made, 10, 0);
  std::filesystem::remove(path);  // pixels must come from memory now
  ASSERT_EQ(gChangeResolution(800, 600), 1);
  RenderWindow::beginFrame();
  EXPECT_EQ(gBlit(id, 0, 0, 8, 8), 1);
  EXPECT_EQ(gBlit(made, 20, 0, 8, 8), 1);
  EXPECT_TRUE(colorNear(RenderWindow::pixel(4, 4), YELLOW));
  EXPECT_TRUE(colorNear(RenderWindow::pixel(24, 4), BLUE));
}

TEST_F(RendererResolution, VideoModeListEndsAtItsCount) {
  int count = gCountCompatibleVideoModes(0, 0, 0);
  ASSERT_GE(count, 1);
  // Starting from 1 makes it visible that the failing call below writes zeros into all three
  // outputs.
  int w = 1, h = 1, hz = 1;
  EXPECT_EQ(gGetCompatibleVideoMode(0, 0, 0, 0, w, h, hz), 1);
  EXPECT_GT(w, 0);
  // Valid indexes run from 0 to count - 1, so count itself is the first one past the end. It is
  // answered with -2, which lets a caller walk the list until that value appears.
  EXPECT_EQ(gGetCompatibleVideoMode(count, 0, 0, 0, w, h, hz), -2);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(hz, 0);
  EXPECT_EQ(gCountCompatibleVideoModes(100000, 0, 0), 0);
}

}  // namespace
