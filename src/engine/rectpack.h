// Rectangle packing for the texture atlas: a shelf packer whose left-over
// strips go into a guillotine "waste map", so the gaps above short images and
// at the end of closed shelves are still used.
#pragma once
#include <vector>

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct RectSize {
  int width = 0, height = 0;
};

// Debug aid: a set of rectangles that must never overlap.
struct DisjointRectCollection {
  std::vector<Rect> rects;
  // Refuses (and returns false for) a rectangle that overlaps one already held.
  bool add(const Rect& r);
  void clear() { rects.clear(); }
  static bool disjoint(const Rect& a, const Rect& b);
};

struct GuillotineBinPack {
  enum FreeRectChoiceHeuristic {
    RectBestAreaFit = 0,
    RectBestShortSideFit = 1,
    RectBestLongSideFit = 2,
    RectWorstAreaFit = 3,
    RectWorstShortSideFit = 4,
    RectWorstLongSideFit = 5,
  };
  enum GuillotineSplitHeuristic {
    SplitShorterLeftoverAxis = 0,
    SplitLongerLeftoverAxis = 1,
    SplitMinimizeArea = 2,
    SplitMaximizeArea = 3,
    SplitShorterAxis = 4,
    SplitLongerAxis = 5,
  };

  int binWidth = 0, binHeight = 0;
  std::vector<Rect> usedRectangles;
  std::vector<Rect> freeRectangles;
  DisjointRectCollection disjointRects;

  // An empty bin: one free rectangle covering it (none for a zero-sized bin).
  void init(int width, int height);
  // Hands a region the caller no longer uses (a shelf's left-over strip) to the map.
  void addFreeRectangle(const Rect& r);
  // Places width x height; a rectangle of height 0 means no room.
  Rect insert(int width, int height, bool merge, FreeRectChoiceHeuristic choice,
              GuillotineSplitHeuristic split);
  // Joins free rectangles that share a whole edge into one.
  void mergeFreeList();
  unsigned usedArea() const;
};

struct ShelfBinPack {
  enum ShelfChoiceHeuristic {
    ShelfNextFit = 0,
    ShelfFirstFit = 1,
    ShelfBestAreaFit = 2,
    ShelfWorstAreaFit = 3,
    ShelfBestHeightFit = 4,
    ShelfBestWidthFit = 5,
    ShelfWorstWidthFit = 6,
  };
  struct Shelf {
    int currentX = 0;
    int startY = 0;
    int height = 0;
    std::vector<Rect> usedRectangles;
  };

  int binWidth = 0, binHeight = 0;
  int currentY = 0;
  unsigned usedSurfaceArea = 0;
  bool useWasteMap = false;
  GuillotineBinPack wasteMap;
  std::vector<Shelf> shelves;

  void init(int width, int height, bool wasteMapOn);
  // Places width x height and returns where; the result is rotated (width and
  // height swapped) when only the turned rectangle fits, and has height 0 when
  // nothing fits.
  Rect insert(int width, int height, ShelfChoiceHeuristic method);
  // Fraction of the bin covered by placed rectangles.
  float occupancy() const;

 private:
  bool fitsOnShelf(const Shelf& shelf, int width, int height) const;
  Rect placeOnShelf(Shelf& shelf, int width, int height);
  bool canStartNewShelf(int height) const;
  void startNewShelf(int height, ShelfChoiceHeuristic method);
  Rect tryShelves(int width, int height, ShelfChoiceHeuristic method);
};
