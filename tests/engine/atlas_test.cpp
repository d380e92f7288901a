// Texture atlas: small images move into the shared page one frame after their
// first draw; the bind counters show which path drew them.
#include "engine/corebridge.h"
#include "engine/graphics.h"
#include "engine/textureatlas.h"
#include "log_capture.h"
#include "render_fixture.h"

namespace {

// Fixture for drawing through the shared atlas page. A test draws the same images over several
// frames and reads the bind count: one bind per image means they were drawn from their own
// textures, a single bind for several images means the atlas served them.
class Atlas : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // Set again for each test, because the pixel comparison test switches it off halfway through.
    Config.enableExperimentalOptimization = 1;
  }
  // Three small images of different colours, fresh for each test.
  std::vector<int> smallImages(const char* tag) {
    const char* colours[] = {"red", "lime", "blue"};
    std::vector<int> ids;
    for (int i = 0; i < 3; i++) {
      // The tag keeps the file names of different tests apart, for example firstframe-red.png and
      // unload-red.png.
      std::string name = std::string(tag) + "-" + colours[i] + ".png";
      std::string path = makeImage(name, std::string("-size 8x6 xc:") + colours[i] + " PNG32:");
      ids.push_back(gGetImageIdFromFilename(path.c_str()));
      EXPECT_GT(ids.back(), 0);
    }
    return ids;
  }
  // One frame drawing every image; returns the binds that frame counted.
  int frame(const std::vector<int>& ids, const char* artefact = nullptr) {
    RenderWindow::beginFrame();
    // The images are 8 pixels wide and start 20 apart, at x 10, 30 and 50, so they never overlap.
    for (size_t i = 0; i < ids.size(); i++) gBlit(ids[i], 10 + 20 * (int)i, 10);
    // Read straight after the draws, so that nothing the pixel reads, the saving or endFrame may
    // bind gets into the count.
    int binds = gGetVariable(GRAPHICS_COUNTBINDTEXTURE, 0);
    lastPixels.clear();
    // The sample point lies 3 pixels right and 2 down inside the image, away from its edges: x 13,
    // 33 and 53 at y 12.
    for (size_t i = 0; i < ids.size(); i++) lastPixels.push_back(RenderWindow::pixel(13 + 20 * (int)i, 12));
    if (artefact) RenderWindow::save(artefact);
    RenderWindow::endFrame();
    return binds;
  }
  // Colours sampled by the latest frame() call, in the order of its ids. The next call replaces
  // them, so a test that compares two frames must copy them first.
  std::vector<Rgba> lastPixels;
};

TEST_F(Atlas, FirstFrameDrawsOrdinarilyThenFromTheAtlas) {
  std::vector<int> ids = smallImages("firstframe");
  EXPECT_EQ(frame(ids), 3) << "each image binds its own texture";
  // Copied here because the second frame overwrites lastPixels.
  std::vector<Rgba> ordinary = lastPixels;
  EXPECT_EQ(frame(ids, "atlas-second-frame.png"), 1) << "one atlas texture for all";
  for (size_t i = 0; i < ids.size(); i++) {
    EXPECT_TRUE(colorNear(lastPixels[i], ordinary[i])) << "image " << i;
    EXPECT_NE(Draw[ids[i]].atlasId, 0);
  }
  // The placement lasts: a third frame still needs only the atlas texture.
  EXPECT_EQ(frame(ids), 1);
}

TEST_F(Atlas, AtlasDrawMatchesTheOrdinaryDrawPixelForPixel) {
  // Edges that differ from the inside: a sub-rectangle one texel off shows at once.
  std::string a = makeImage("edges-a.png",
                            "-size 8x6 xc:red -fill lime -draw 'line 7,0 7,5' -fill blue "
                            "-draw 'line 0,5 7,5' -fill yellow -draw 'point 0,0' PNG32:");
  // A different width from the first image, with a black left column, so the two cannot be
  // mistaken for each other.
  std::string b = makeImage("edges-b.png", "-size 5x6 xc:white -fill black -draw 'line 0,0 0,5' PNG32:");
  std::vector<int> ids = {gGetImageIdFromFilename(a.c_str()), gGetImageIdFromFilename(b.c_str())};
  // Draws both images in one frame and returns the bind count with the pixels of both, row by row.
  // Stretched, the first image covers x 10 to 33 and the second starts at 50, so they stay apart.
  // Both are 6 high, which is why only the width is asked for.
  auto grab = [&](bool stretched) {
    std::vector<Rgba> px;
    RenderWindow::beginFrame();
    for (size_t i = 0; i < ids.size(); i++) {
      int w = gGetImageVariable(GRAPHICS_IMAGE_WIDTH, ids[i], 0, 0), h = 6;
      int x = 10 + 40 * (int)i;
      gBlit(ids[i], x, 10, stretched ? w * 3 : w, stretched ? h * 3 : h);
      for (int y = 10; y < 10 + (stretched ? h * 3 : h); y++)
        for (int xx = x; xx < x + (stretched ? w * 3 : w); xx++) px.push_back(RenderWindow::pixel(xx, y));
    }
    int binds = gGetVariable(GRAPHICS_COUNTBINDTEXTURE, 0);
    RenderWindow::endFrame();
    return std::make_pair(binds, px);
  };
  gSetMode(GRAPHICSMODE_SMARTTEXTUREFILTERBLIT, 0);  // stretched draws stay on the nearest texture
  // The order matters: the first call draws from the images' own textures, and only the calls
  // after it find them on the atlas.
  auto ordinary = grab(false);
  auto atlas = grab(false);
  auto atlasStretched = grab(true);
  EXPECT_EQ(ordinary.first, 2);
  EXPECT_EQ(atlas.first, 1);
  ASSERT_EQ(ordinary.second.size(), atlas.second.size());
  for (size_t i = 0; i < ordinary.second.size(); i++)
    ASSERT_TRUE(colorNear(atlas.second[i], ordinary.second[i], 0)) << "pixel " << i;
  // With the atlas off, the same stretched draw gives the reference for the stretched atlas pixels
  // taken above.
  Config.enableExperimentalOptimization = 0;
  auto plainStretched = grab(true);
  ASSERT_EQ(plainStretched.second.size(), atlasStretched.second.size());
  for (size_t i = 0; i < plainStretched.second.size(); i++)
    ASSERT_TRUE(colorNear(atlasStretched.second[i], plainStretched.second[i], 0)) << "stretched pixel " << i;
}

TEST_F(Atlas, ImagesOver128PixelsAreIgnored) {
  struct Case {
    const char* size;
    // The limit applies to width and height separately and includes 128: 129x10 and 10x129 are
    // ignored, 128x128 is packed.
    bool ignored;
  } cases[] = {{"129x10", true}, {"10x129", true}, {"128x128", false}};
  CEngineGraphicsTextureAtlas& page = EngineGraphicsTextureAtlasManager.atlasList[EngineGraphicsTextureAtlasManager.defaultAtlasIdN];
  for (const Case& c : cases) {
    std::string path = makeImage(std::string("big") + c.size + ".png", std::string("-size ") + c.size + " xc:red PNG32:");
    int id = gGetImageIdFromFilename(path.c_str());
    // Taken before the draw, since that first draw is what packs the image and uses up area.
    unsigned areaBefore = page.RBP.usedSurfaceArea;
    gBlit(id, 0, 0);
    // An ignored image gets a slot too; the refusal is recorded in the slot's flags, not by the
    // lack of a slot.
    ASSERT_GT(Draw[id].atlasSlot, 0) << c.size;
    const CEngineGraphicsTextureAtlasSlot& s = page.slot[Draw[id].atlasSlot];
    EXPECT_EQ(s.isIgnored, c.ignored) << c.size;
    EXPECT_EQ(s.isOnArea, !c.ignored) << c.size;
    // Works in both directions: the area must stay the same for an ignored image and must change
    // for a packed one.
    EXPECT_EQ(page.RBP.usedSurfaceArea == areaBefore, c.ignored) << c.size << ": never packed";
  }
}

TEST_F(Atlas, FlippedImagesAreDrawnTheOrdinaryWay) {
  std::string path = makeImage(
      "atlas-flip.png", "-size 4x4 xc:blue -fill red -draw 'rectangle 0,0 1,3' PNG32:");
  std::vector<int> ids = {gGetImageIdFromFilename(path.c_str())};
  frame(ids);
  frame(ids);  // now on the atlas texture
  RenderWindow::beginFrame();
  gSetMode(GRAPHICSMODE_FLIPHORIZONTAL, 1);
  gBlit(ids[0], 10, 10, 4, 4);
  EXPECT_EQ(gGetVariable(GRAPHICS_COUNTBINDTEXTURE, 0), 1);
  // A count of 1 fits either path, so the bound texture itself shows that the image's own one was
  // used.
  EXPECT_EQ(EngineGraphics.bind_texture2d, Draw[ids[0]].textureNearest);
  // The left two columns are red and the right two blue, so the flip puts blue at x 10 and red at
  // x 13.
  EXPECT_TRUE(colorNear(RenderWindow::pixel(10, 11), {0, 0, 255, 255}));
  EXPECT_TRUE(colorNear(RenderWindow::pixel(13, 11), {255, 0, 0, 255}));
  gSetMode(GRAPHICSMODE_FLIPHORIZONTAL, 0);
  RenderWindow::endFrame();
}

TEST_F(Atlas, UnloadedImageIsPackedAgainInANewArea) {
  std::vector<int> ids = smallImages("unload");
  frame(ids);
  frame(ids);
  CEngineGraphicsTextureAtlas& page = EngineGraphicsTextureAtlasManager.atlasList[EngineGraphicsTextureAtlasManager.defaultAtlasIdN];
  // A copy, not a reference: the old position must survive the unload and the second packing.
  const CEngineGraphicsTextureAtlasSlot first = page.slot[Draw[ids[1]].atlasSlot];
  Draw[ids[1]].unload(true);
  EXPECT_EQ(Draw[ids[1]].atlasId, 0);
  EXPECT_EQ(gDevGetImageStatus(ids[1]), ENGINEGRAPHICS_STATUS_OK1_RESERVED);
  frame(ids);  // decoded again, packed again, drawn the ordinary way
  // The slot number is read afresh from the image, as packing again may have given it another one.
  const CEngineGraphicsTextureAtlasSlot& again = page.slot[Draw[ids[1]].atlasSlot];
  EXPECT_TRUE(again.x != first.x || again.y != first.y);
  EXPECT_EQ(frame(ids), 1);
  EXPECT_TRUE(colorNear(lastPixels[1], {0, 255, 0, 255}));
}

TEST_F(Atlas, ResolutionChangeDrawsOneOrdinaryFrameThenTheRebuiltAtlas) {
  std::vector<int> ids = smallImages("reschange");
  frame(ids);
  EXPECT_EQ(frame(ids), 1);
  ASSERT_EQ(gChangeResolution(700, 500), 1);
  // The new resolution costs one frame of three separate binds before the atlas serves the images
  // again.
  EXPECT_EQ(frame(ids), 3);
  EXPECT_EQ(frame(ids), 1);
  EXPECT_TRUE(colorNear(lastPixels[2], {0, 0, 255, 255}));
  // Leaves the window at 640x480 for whatever runs next.
  gChangeResolution(640, 480);
}

TEST_F(Atlas, FullPageLeavesLaterImagesIgnored) {
  CEngineGraphicsTextureAtlasManager& tam = EngineGraphicsTextureAtlasManager;
  // A 256x256 page holds exactly two by two tiles of 128x128, so the fifth tile cannot fit.
  int page = tam.createNewAtlas(256, 256);
  ASSERT_GT(page, 0);
  std::string path = makeImage("tile128.png", "-size 128x128 xc:gray PNG32:");
  int placed = 0, ignored = 0;
  size_t mark = logMark();
  for (int i = 0; i < 5; i++) {
    // A new image per round, so that each add() asks for room of its own.
    int img = gCreateNewImage(128, 128, nullptr);
    ASSERT_EQ(gCopyImageToImage(gGetImageIdFromFilename(path.c_str()), 0, 0, 128, 128, img, 0, 0), 1);
    int slot = tam.add(page, img);
    // add() gives a valid slot even when the page is full; isIgnored tells whether the image was
    // placed.
    ASSERT_GT(slot, 0);
    (tam.atlasList[page].slot[slot].isIgnored ? ignored : placed)++;
  }
  EXPECT_EQ(placed, 4);
  EXPECT_EQ(ignored, 1);
  EXPECT_TRUE(loggedSince(mark, "probably out of space?"));
  // The ignored fifth image is not counted.
  EXPECT_EQ(tam.atlasList[page].countImageObjects, 4);
  EXPECT_TRUE(tam.atlasList[page].slot[tam.add(page, tam.atlasList[page].atlasImageId)].isIgnored)
      << "a page never packs itself";
  // A side of 127 is refused, and unknown page or image numbers below give 0 as well.
  EXPECT_EQ(tam.createNewAtlas(127, 256), 0);
  EXPECT_EQ(tam.add(9999, 1), 0);
  EXPECT_EQ(tam.blit(page, 9999, 0, 0, 1, 1), 0);
}

TEST_F(Atlas, DeveloperUnloadRecreatesTheDefaultPage) {
  std::vector<int> ids = smallImages("devunload");
  frame(ids);
  frame(ids);
  // Noted before the unload, because the manager then holds the number of the new page.
  int oldPage = EngineGraphicsTextureAtlasManager.defaultAtlasIdN;
  gDevUnloadAll();
  EXPECT_NE(EngineGraphicsTextureAtlasManager.defaultAtlasIdN, oldPage);
  // The images start over as well: one frame from their own textures, then the new page.
  EXPECT_EQ(frame(ids), 3);
  EXPECT_EQ(frame(ids), 1);
  EXPECT_TRUE(colorNear(lastPixels[0], {255, 0, 0, 255}));
}

}  // namespace
