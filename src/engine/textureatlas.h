// Texture atlas: small images are copied into one shared 256x256 page so that
// runs of small blits bind a single texture. The page is an ordinary image of
// the registry, so its pixels survive the loss of GL textures.
#pragma once
#include <vector>

#include "engine/rectpack.h"

struct CEngineGraphicsTextureAtlasSlot {
  int imageId = 0;
  int w = 0, h = 0;
  int x = 0, y = 0;
  bool isIgnored = false;
  bool isOnArea = false;
  bool isOnImage = false;
  bool isOnTexture = false;
};

using CEngineGraphicsTextureAtlasRBP = ShelfBinPack;

struct CEngineGraphicsTextureAtlas {
  int w = 0, h = 0;
  bool isBorder = false;
  int atlasImageId = 0;
  int countImageObjects = 0;
  int countTextureObjects = 0;
  bool reqRebuildAtlasTexture = false;
  CEngineGraphicsTextureAtlasRBP RBP;
  std::vector<CEngineGraphicsTextureAtlasSlot> slot;

  int add(int imageId);
  int blit(int atlasSlot, int x, int y, int w, int h);
  void rebuildTexture();
  void reset();
};

// Largest side an image may have to be packed.
constexpr int TEXTUREATLAS_MAX_IMAGE_SIDE = 128;
constexpr int TEXTUREATLAS_PAGE_SIZE = 256;

struct CEngineGraphicsTextureAtlasManager {
  std::vector<CEngineGraphicsTextureAtlas> atlasList;
  int maxSize = 0;
  int size = TEXTUREATLAS_PAGE_SIZE;
  bool isBorder = false;
  int reqRecreateAtlasCheck = 0;
  int defaultAtlasIdN = 0;

  int init(int maxTextureSize, int pageSize, bool border);
  int createNewAtlas(int w, int h);
  int add(int atlasId, int imageId);
  int blit(int atlasId, int atlasSlot, int x, int y, int w, int h);
  void newFrame();
  void invalidateAllTextures();
  void recreateAllAtlases();
  void invalidate(int atlasId, int atlasSlot);
  void quit();
};

extern CEngineGraphicsTextureAtlasManager EngineGraphicsTextureAtlasManager;
