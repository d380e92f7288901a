/*
 * Copies small images into a shared page image and draws them as parts of one texture. A slot
 * advances in stages: the packer gives it an area, its pixels are copied to the page image, and a
 * later rebuild marks it as present on the texture. A blit before that draws nothing and requests
 * the rebuild, which newFrame carries out. Index 0 is a placeholder in the page list and in the
 * slot list of a created page, so 0 can stand for failure.
 */
#include "engine/textureatlas.h"

#include <cstdio>

#include "engine/corebridge.h"
#include "engine/graphics.h"

CEngineGraphicsTextureAtlasManager EngineGraphicsTextureAtlasManager;

// ---------------------------------------------------------------- one page

int CEngineGraphicsTextureAtlas::add(int imageId) {
  if (atlasImageId <= 0) {
    Log.e("[textureAtlas][add] something is very wrong!\n");
    return 0;
  }
  if (imageId <= 0) {
    Log.e("[textureAtlas][add] imageId<=0 (#%d)!?\n", imageId);
    return 0;
  }
  CEngineGraphicsTextureAtlasSlot s;
  s.imageId = imageId;
  s.w = gGetImageVariable(GRAPHICS_IMAGE_WIDTH, imageId, 0, 0);
  s.h = gGetImageVariable(GRAPHICS_IMAGE_HEIGHT, imageId, 0, 0);
  // The slot is stored before the checks, so a refused image still gets an index; its isIgnored
  // flag then makes blit return 0 at once.
  slot.push_back(s);
  int n = (int)slot.size() - 1;
  CEngineGraphicsTextureAtlasSlot& sl = slot.back();

  if (imageId == atlasImageId) {
    sl.isIgnored = true;
    Log.i("[textureAtlas][add] #%d - attempted to add self (atlasImage as image) :) Image set to "
          "isIgnored=1\n",
          imageId);
    return n;
  }
  if (sl.w > TEXTUREATLAS_MAX_IMAGE_SIDE || sl.h > TEXTUREATLAS_MAX_IMAGE_SIDE || sl.w <= 0 ||
      sl.h <= 0) {
    sl.isIgnored = true;
    return n;
  }
  Rect r = RBP.insert(sl.w, sl.h, ShelfBinPack::ShelfFirstFit);
  sl.x = r.x;
  sl.y = r.y;
  sl.isOnArea = true;
  // The packer may answer with a turned rectangle, such as 40x100 for 100x40, or with height 0
  // when it is full. The copy below cannot turn pixels, so any size but the requested one rules
  // the image out.
  if (r.width != sl.w || r.height != sl.h) {
    sl.isOnArea = false;
    sl.isIgnored = true;
    if (r.width == sl.h && r.height == sl.w)
      Log.i("[textureAtlas][add] #%d - failed - RBP attempted to rotate image which is not "
            "supported (image ignored)\n",
            imageId);
    else if (r.width < 0 || r.height < 0)
      Log.w("[textureAtlas][add] #%d - failed - negative W/H (error with RBP, lack of space?)\n",
            imageId);
    else
      Log.w("[textureAtlas][add] #%d - failed - probably out of space? (w=%d,h=%d) "
            "(x=%d,y=%d,w=%d,h=%d)\n",
            imageId, sl.w, sl.h, r.x, r.y, r.width, r.height);
    return n;
  }
  int copied = gCopyImageToImage(imageId, 0, 0, sl.w, sl.h, atlasImageId, sl.x, sl.y);
  // Fetched again by index, so the writes below do not depend on a reference taken before the copy
  // call.
  CEngineGraphicsTextureAtlasSlot& after = slot[(size_t)n];
  if (copied) {
    // isOnTexture stays false: the page's texture may date from before this copy, so the slot has
    // to wait for a rebuild.
    after.isOnImage = true;
    countImageObjects++;
  } else {
    Log.w("[textureAtlas][add] failed - image copy failed\n");
  }
  return n;
}

int CEngineGraphicsTextureAtlas::blit(int atlasSlot, int x, int y, int bw, int bh) {
  // The index is not checked here; the manager's blit does that before calling.
  CEngineGraphicsTextureAtlasSlot& s = slot[(size_t)atlasSlot];
  if (s.isIgnored) return 0;
  if (s.isOnTexture) {
    // The quad below is drawn unmirrored, so flipped drawing is declined and 0 tells the caller
    // that nothing was drawn.
    if (gGetMode(GRAPHICSMODE_FLIPHORIZONTAL) || gGetMode(GRAPHICSMODE_FLIPVERTICAL)) return 0;
    unsigned t = graphics_internal_texture(atlasImageId, false);
    if (!t) return 0;
    // Exact texel edges: with the nearest filter no neighbour bleeds in.
    float fw = (float)w, fh = (float)h;
    // Texture coordinates are page fractions: a slot at x 64, 32 wide, on a 256 page runs from
    // 0.25 to 0.375.
    graphics_render_texquad(t, (float)x, (float)y, (float)bw, (float)bh, s.x / fw, s.y / fh,
                            (s.x + s.w) / fw, (s.y + s.h) / fh, 0);
    return 1;
  }
  if (s.isOnImage) {
    // Both flags are needed: newFrame does nothing without the manager's, and then rebuilds just
    // the pages that carry their own.
    reqRebuildAtlasTexture = true;
    EngineGraphicsTextureAtlasManager.reqRecreateAtlasCheck = 1;
    return 0;
  }
  Log.e("[textureAtlas][blit] - is not on image - ABORTED!\n");
  return 0;
}

// Uploads nothing itself. It drops the page's old textures and marks the copied slots as drawable;
// the next blit asks graphics_internal_texture for the page's texture.
void CEngineGraphicsTextureAtlas::rebuildTexture() {
  if (atlasImageId > 0 && atlasImageId < GRAPHICS_NUM_OBJECT)
    Draw[(size_t)atlasImageId].deleteTextures();
  countTextureObjects = 0;
  for (CEngineGraphicsTextureAtlasSlot& s : slot)
    if (s.isOnImage) {
      s.isOnTexture = true;
      countTextureObjects++;
    }
  reqRebuildAtlasTexture = false;
}

void CEngineGraphicsTextureAtlas::reset() {
  w = h = 0;
  atlasImageId = 0;
  countImageObjects = countTextureObjects = 0;
  reqRebuildAtlasTexture = false;
  RBP.init(0, 0, false);
  // Slot 0 is refilled with a blank entry, so the first image added gets index 1.
  slot.assign(1, CEngineGraphicsTextureAtlasSlot{});
}

// ---------------------------------------------------------------- manager

int CEngineGraphicsTextureAtlasManager::init(int maxTextureSize, int pageSize, bool border) {
  maxSize = maxTextureSize;
  size = pageSize;
  isBorder = border;
  if (border) Log.i("[textureAtlas] Init - border not supported\n");
  // One small page serves the whole run: small images only, cheap to rebuild.
  size = TEXTUREATLAS_PAGE_SIZE;
  Log.i("[textureAtlas] Init (%dx%d)\n", size, size);
  // Stays 0 when the page could not be created, an id that add and blit refuse.
  defaultAtlasIdN = createNewAtlas(size, size);
  return 1;
}

int CEngineGraphicsTextureAtlasManager::createNewAtlas(int w, int h) {
  if (w < 128 || h < 128) {
    Log.e("[textureAtlas][Manager::createNewAtlas] invalid (too low) w & h (%d,%d)\n", w, h);
    return 0;
  }
  // Fills index 0 before the first page, so real ids start at 1.
  if (atlasList.empty()) atlasList.emplace_back();
  int id = (int)atlasList.size();
  char name[32];
  snprintf(name, sizeof name, ":textureatlas%d", id);
  int imageId = gCreateNewImage(w, h, name);
  if (imageId <= 0) return 0;
  Draw[(size_t)imageId].specialType = 1;
  atlasList.emplace_back();
  CEngineGraphicsTextureAtlas& page = atlasList.back();
  // Has to come before the assignments below, because reset zeroes the size and the image id.
  page.reset();
  page.w = w;
  page.h = h;
  page.atlasImageId = imageId;
  page.RBP.init(w, h, true);
  return id;
}

int CEngineGraphicsTextureAtlasManager::add(int atlasId, int imageId) {
  if (atlasId <= 0 || atlasId >= (int)atlasList.size()) {
    Log.e("[textureAtlas][Manager::add] invalid atlasId (%d)\n", atlasId);
    return 0;
  }
  return atlasList[(size_t)atlasId].add(imageId);
}

int CEngineGraphicsTextureAtlasManager::blit(int atlasId, int atlasSlot, int x, int y, int w, int h) {
  if (atlasId <= 0 || atlasId >= (int)atlasList.size()) {
    Log.e("[textureAtlas][Manager::blit] invalid atlasId (%d)\n", atlasId);
    return 0;
  }
  CEngineGraphicsTextureAtlas& page = atlasList[(size_t)atlasId];
  if (atlasSlot <= 0 || atlasSlot >= (int)page.slot.size()) {
    Log.e("[textureAtlas][Manager::blit] - atlasSlot illegal - ABORTED!\n");
    return 0;
  }
  return page.blit(atlasSlot, x, y, w, h);
}

// Serves the requests blit has collected since the last call. However many slots asked, a page is
// rebuilt once.
void CEngineGraphicsTextureAtlasManager::newFrame() {
  if (!reqRecreateAtlasCheck) return;
  for (size_t id = 1; id < atlasList.size(); id++) {
    if (!atlasList[id].reqRebuildAtlasTexture) continue;
    Log.i("[textureAtlas] recreateAtlasTexture #%d\n", (int)id);
    atlasList[id].rebuildTexture();
  }
  reqRecreateAtlasCheck = 0;
}

void CEngineGraphicsTextureAtlasManager::invalidateAllTextures() {
  for (CEngineGraphicsTextureAtlas& page : atlasList) {
    // isOnImage is kept, so nothing is packed or copied again: the next blit of such a slot just
    // requests a rebuild.
    for (CEngineGraphicsTextureAtlasSlot& s : page.slot) s.isOnTexture = false;
    page.countTextureObjects = 0;
  }
}

void CEngineGraphicsTextureAtlasManager::recreateAllAtlases() {
  Log.i("[textureAtlas][Manager::recreateAllAtlases] called\n");
  // Emptied pages keep their place in the list, and with atlasImageId 0 they refuse new images.
  // init then appends a new page, so the default id moves on, from 1 to 2 the first time.
  for (CEngineGraphicsTextureAtlas& page : atlasList) page.reset();
  init(maxSize, size, isBorder);
}

// The area stays taken: an unloaded image is packed anew at its next draw.
void CEngineGraphicsTextureAtlasManager::invalidate(int atlasId, int atlasSlot) {
  (void)atlasId;
  (void)atlasSlot;
}

void CEngineGraphicsTextureAtlasManager::quit() { Log.i("[textureAtlas] Quit\n"); }
