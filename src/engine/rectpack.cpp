/*
 * Packs rectangles into a fixed bin in rows of shelves. An insert first offers the size to a
 * guillotine map of given-up strips, then to the open shelves, then opens a new shelf, and at last
 * repeats all of that with the sides swapped. Shelves and map use the same bin coordinates, so a
 * region may belong to only one of them at a time: a strip enters the map once its shelf can no
 * longer reach it. init must run first, because it sets the bin size that the fit tests compare
 * against.
 */
#include "engine/rectpack.h"

#include <algorithm>
#include <climits>

bool DisjointRectCollection::disjoint(const Rect& a, const Rect& b) {
  // An empty rectangle covers no pixels, so it overlaps nothing. The comparisons below use <=, so
  // rectangles that merely touch also count as disjoint: x 0 with width 10 and x 10 do not
  // collide.
  if (a.width == 0 || a.height == 0 || b.width == 0 || b.height == 0) return true;
  return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
         b.y + b.height <= a.y;
}

bool DisjointRectCollection::add(const Rect& r) {
  for (const Rect& held : rects)
    if (!disjoint(held, r)) return false;
  rects.push_back(r);
  return true;
}

// ---- guillotine waste map ----

void GuillotineBinPack::init(int width, int height) {
  binWidth = width;
  binHeight = height;
  usedRectangles.clear();
  freeRectangles.clear();
  disjointRects.clear();
  if (width > 0 && height > 0) freeRectangles.push_back({0, 0, width, height});
}

void GuillotineBinPack::addFreeRectangle(const Rect& r) {
  // An exact fit makes a split piece of width or height 0; dropping it here keeps empty entries
  // out of the free list.
  if (r.width > 0 && r.height > 0) freeRectangles.push_back(r);
}

// Lower is better for every heuristic; the "worst" ones negate their "best" twin.
static long long internal_freeRectScore(const Rect& f, int w, int h,
                                        GuillotineBinPack::FreeRectChoiceHeuristic choice) {
  // insert has already skipped free rectangles that are too small, so neither leftover is
  // negative.
  long long leftoverW = f.width - w;
  long long leftoverH = f.height - h;
  long long area = (long long)f.width * f.height - (long long)w * h;
  long long shortSide = std::min(leftoverW, leftoverH);
  long long longSide = std::max(leftoverW, leftoverH);
  switch (choice) {
    case GuillotineBinPack::RectBestAreaFit: return area;
    case GuillotineBinPack::RectBestShortSideFit: return shortSide;
    case GuillotineBinPack::RectBestLongSideFit: return longSide;
    case GuillotineBinPack::RectWorstAreaFit: return -area;
    case GuillotineBinPack::RectWorstShortSideFit: return -shortSide;
    case GuillotineBinPack::RectWorstLongSideFit: return -longSide;
  }
  return area;
}

// True when the cut runs along the placed rectangle's bottom edge, so the piece
// below spans the whole free rectangle and the piece to the right is only as
// high as the placed one.
static bool internal_splitHorizontally(const Rect& f, int w, int h,
                                       GuillotineBinPack::GuillotineSplitHeuristic split) {
  // Example: placing 40x20 in a free 100x60 leaves 60 and 40. A horizontal cut gives 100x40 and
  // 60x20, the larger being 4000; a vertical cut gives 60x60 and 40x40, the larger being 3600.
  // SplitMaximizeArea therefore cuts horizontally and SplitMinimizeArea vertically.
  long long leftoverW = f.width - w;
  long long leftoverH = f.height - h;
  long long largestIfHorizontal = std::max((long long)f.width * leftoverH, leftoverW * h);
  long long largestIfVertical = std::max(leftoverW * f.height, (long long)w * leftoverH);
  switch (split) {
    case GuillotineBinPack::SplitShorterLeftoverAxis: return leftoverW <= leftoverH;
    case GuillotineBinPack::SplitLongerLeftoverAxis: return leftoverW > leftoverH;
    case GuillotineBinPack::SplitMinimizeArea: return largestIfHorizontal <= largestIfVertical;
    case GuillotineBinPack::SplitMaximizeArea: return largestIfHorizontal >= largestIfVertical;
    case GuillotineBinPack::SplitShorterAxis: return f.width <= f.height;
    case GuillotineBinPack::SplitLongerAxis: return f.width > f.height;
  }
  return true;
}

Rect GuillotineBinPack::insert(int width, int height, bool merge, FreeRectChoiceHeuristic choice,
                               GuillotineSplitHeuristic split) {
  if (width <= 0 || height <= 0) return {};
  int best = -1;
  long long bestScore = LLONG_MAX;
  for (int i = 0; i < (int)freeRectangles.size(); i++) {
    const Rect& f = freeRectangles[i];
    if (width > f.width || height > f.height) continue;
    long long score = internal_freeRectScore(f, width, height, choice);
    // The strict comparison keeps the earliest free rectangle on a tie.
    if (score < bestScore) {
      bestScore = score;
      best = i;
    }
  }
  if (best < 0) return {};

  // A copy, because the erase and the additions below would leave a reference into the vector
  // dangling.
  Rect f = freeRectangles[best];
  Rect placed{f.x, f.y, width, height};
  Rect right, below;
  if (internal_splitHorizontally(f, width, height, split)) {
    right = {f.x + width, f.y, f.width - width, height};
    below = {f.x, f.y + height, f.width, f.height - height};
  } else {
    right = {f.x + width, f.y, f.width - width, f.height};
    below = {f.x, f.y + height, width, f.height - height};
  }
  freeRectangles.erase(freeRectangles.begin() + best);
  addFreeRectangle(right);
  addFreeRectangle(below);
  // Merging waits until both pieces are in the list, so they can join older neighbours too.
  if (merge) mergeFreeList();
  usedRectangles.push_back(placed);
  return placed;
}

// Grows a to cover b when the two share a whole edge, leaving the removal of b to the caller.
// {0,0,40,20} and {0,20,40,10} become {0,0,40,30}; with differing widths the union would not be a
// rectangle, so nothing changes.
static bool internal_tryMerge(Rect& a, const Rect& b) {
  if (a.x == b.x && a.width == b.width) {
    if (a.y + a.height == b.y) { a.height += b.height; return true; }
    if (b.y + b.height == a.y) { a.y = b.y; a.height += b.height; return true; }
  }
  if (a.y == b.y && a.height == b.height) {
    if (a.x + a.width == b.x) { a.width += b.width; return true; }
    if (b.x + b.width == a.x) { a.x = b.x; a.width += b.width; return true; }
  }
  return false;
}

void GuillotineBinPack::mergeFreeList() {
  bool merged = true;
  // The search restarts after a merge, since the grown rectangle may now match one it was compared
  // with before. Each merge removes an entry, so the loop ends.
  while (merged) {
    merged = false;
    for (size_t i = 0; i < freeRectangles.size() && !merged; i++)
      for (size_t j = i + 1; j < freeRectangles.size(); j++)
        if (internal_tryMerge(freeRectangles[i], freeRectangles[j])) {
          freeRectangles.erase(freeRectangles.begin() + j);
          merged = true;
          break;
        }
  }
}

unsigned GuillotineBinPack::usedArea() const {
  unsigned area = 0;
  for (const Rect& r : usedRectangles) area += (unsigned)(r.width * r.height);
  return area;
}

// ---- shelves ----

void ShelfBinPack::init(int width, int height, bool wasteMapOn) {
  binWidth = width;
  binHeight = height;
  currentY = 0;
  usedSurfaceArea = 0;
  useWasteMap = wasteMapOn;
  shelves.clear();
  // The waste map starts empty: it only ever receives strips the shelves gave up.
  wasteMap.init(width, height);
  wasteMap.freeRectangles.clear();
}

bool ShelfBinPack::fitsOnShelf(const Shelf& shelf, int width, int height) const {
  return height <= shelf.height && shelf.currentX + width <= binWidth;
}

// The caller must have tested the fit; nothing is checked here. Rectangles are laid left to right,
// with currentX as the first free column.
Rect ShelfBinPack::placeOnShelf(Shelf& shelf, int width, int height) {
  Rect r{shelf.currentX, shelf.startY, width, height};
  shelf.currentX += width;
  shelf.usedRectangles.push_back(r);
  // The strip above a lower rectangle would be lost to the shelf: keep it.
  if (useWasteMap && height < shelf.height)
    wasteMap.addFreeRectangle({r.x, r.y + height, width, shelf.height - height});
  usedSurfaceArea += (unsigned)(width * height);
  return r;
}

bool ShelfBinPack::canStartNewShelf(int height) const { return currentY + height <= binHeight; }

void ShelfBinPack::startNewShelf(int height, ShelfChoiceHeuristic method) {
  // Next-fit never returns to an older shelf, so the unused end of the shelf it
  // leaves can join the waste map. The other choices keep looking at every
  // shelf; giving the end away there would hand out the same pixels twice.
  if (useWasteMap && method == ShelfNextFit && !shelves.empty()) {
    Shelf& last = shelves.back();
    wasteMap.addFreeRectangle({last.currentX, last.startY, binWidth - last.currentX, last.height});
    // With currentX at the bin's edge, fitsOnShelf refuses any further rectangle here, so the
    // strip now belongs to the map alone.
    last.currentX = binWidth;
  }
  Shelf s;
  s.startY = currentY;
  // The first rectangle fixes the shelf's height for good; taller ones must go elsewhere.
  s.height = height;
  currentY += height;
  shelves.push_back(s);
}

// Lower is better; -1 when the shelf cannot take the rectangle.
static long long internal_shelfScore(const ShelfBinPack::Shelf& s, int binWidth, int w, int h,
                                     ShelfBinPack::ShelfChoiceHeuristic method) {
  // Example: a shelf 32 high with 100 pixels left, offered 40x20, has 60 left in width, 3200 - 800
  // = 2400 in area and 12 in height.
  long long widthLeft = binWidth - s.currentX - w;
  long long areaLeft = (long long)(binWidth - s.currentX) * s.height - (long long)w * h;
  switch (method) {
    case ShelfBinPack::ShelfNextFit:
    case ShelfBinPack::ShelfFirstFit: return 0;
    case ShelfBinPack::ShelfBestAreaFit: return areaLeft;
    case ShelfBinPack::ShelfWorstAreaFit: return -areaLeft;
    case ShelfBinPack::ShelfBestHeightFit: return s.height - h;
    case ShelfBinPack::ShelfBestWidthFit: return widthLeft;
    case ShelfBinPack::ShelfWorstWidthFit: return -widthLeft;
  }
  return 0;
}

Rect ShelfBinPack::tryShelves(int width, int height, ShelfChoiceHeuristic method) {
  if (useWasteMap) {
    Rect r = wasteMap.insert(width, height, true, GuillotineBinPack::RectBestShortSideFit,
                             GuillotineBinPack::SplitMaximizeArea);
    if (r.height > 0) {
      // placeOnShelf does not run on this path, so the area is counted here.
      usedSurfaceArea += (unsigned)(width * height);
      return r;
    }
  }
  // Next-fit looks at the last shelf alone. With no shelves this gives -1, which the loop raises
  // to 0 and then does not run.
  int first = method == ShelfNextFit ? (int)shelves.size() - 1 : 0;
  int best = -1;
  long long bestScore = 0;
  for (int i = std::max(first, 0); i < (int)shelves.size(); i++) {
    if (!fitsOnShelf(shelves[i], width, height)) continue;
    long long score = internal_shelfScore(shelves[i], binWidth, width, height, method);
    // The best < 0 test takes the first shelf that fits whatever its score; the worst-fit scores
    // can be negative, so no score value could mark "none yet".
    if (best < 0 || score < bestScore) {
      best = i;
      bestScore = score;
    }
    // Reached only after a shelf has fitted, so first-fit still passes over the shelves that
    // refused.
    if (method == ShelfFirstFit || method == ShelfNextFit) break;
  }
  if (best >= 0) return placeOnShelf(shelves[best], width, height);
  // canStartNewShelf tests the height alone; without the width test a shelf would be opened for a
  // rectangle wider than the bin.
  if (width <= binWidth && canStartNewShelf(height)) {
    startNewShelf(height, method);
    return placeOnShelf(shelves.back(), width, height);
  }
  return {};
}

Rect ShelfBinPack::insert(int width, int height, ShelfChoiceHeuristic method) {
  if (width <= 0 || height <= 0) return {};
  Rect r = tryShelves(width, height, method);
  // Turned by a quarter only as a last resort; the caller sees the swapped size.
  if (r.height == 0 && width != height) r = tryShelves(height, width, method);
  return r;
}

float ShelfBinPack::occupancy() const {
  if (binWidth <= 0 || binHeight <= 0) return 0.0f;
  // The product is taken in float, so large bins cannot overflow int. One 64x64 image in a 256x256
  // bin gives 4096 / 65536 = 0.0625.
  return (float)usedSurfaceArea / ((float)binWidth * (float)binHeight);
}
