// Rectangle packer: placements stay inside the bin, never overlap, and the
// waste map hands out the strips the shelves leave behind.
#include <gtest/gtest.h>

#include <random>

#include "engine/rectpack.h"

namespace {

// The right and bottom edges lie one past the last covered cell, so a rectangle touching the
// border (x + width equal to w) still counts as inside.
bool inside(const Rect& r, int w, int h) {
  return r.x >= 0 && r.y >= 0 && r.x + r.width <= w && r.y + r.height <= h;
}

TEST(ShelfPacker, RandomFillsNeverOverlapForEveryShelfChoice) {
  for (int method = ShelfBinPack::ShelfNextFit; method <= ShelfBinPack::ShelfWorstWidthFit; method++) {
    for (bool waste : {false, true}) {
      ShelfBinPack bin;
      bin.init(256, 256, waste);
      DisjointRectCollection placed;
      // A fixed seed per method makes a failure repeatable, and both waste settings get the same
      // sequence of sizes.
      std::mt19937 rng(1234 + method);
      std::uniform_int_distribution<int> side(1, 40);
      unsigned area = 0;
      for (int i = 0; i < 400; i++) {
        int w = side(rng), h = side(rng);
        Rect r = bin.insert(w, h, (ShelfBinPack::ShelfChoiceHeuristic)method);
        // Height 0 is the packer's answer for "no room". The loop goes on, because a smaller
        // rectangle may still fit later.
        if (r.height == 0) continue;
        bool rotated = r.width == h && r.height == w && w != h;
        EXPECT_TRUE((r.width == w && r.height == h) || rotated);
        ASSERT_TRUE(inside(r, 256, 256)) << "method " << method;
        ASSERT_TRUE(placed.add(r)) << "overlap, method " << method << " waste " << waste << " #" << i;
        area += (unsigned)(w * h);
      }
      EXPECT_EQ(bin.usedSurfaceArea, area);
      // The 400 requests average about 20 x 20, roughly 168000 cells for a bin of 65536, so it
      // does run full. A quarter is a modest floor that even the weakest shelf choice has to
      // reach.
      EXPECT_GT(bin.occupancy(), 0.25f) << "method " << method;
    }
  }
}

TEST(ShelfPacker, WasteMapFillsTheGapAboveALowerRectangle) {
  ShelfBinPack bin;
  bin.init(64, 64, true);
  // The first rectangle sets the shelf height to 20. The next is 8 high and leaves a 20x12 strip
  // above it at 20,8, which the third request fits exactly. Without the waste map it goes to x =
  // 20 + 20 = 40.
  Rect tall = bin.insert(20, 20, ShelfBinPack::ShelfFirstFit);
  Rect low = bin.insert(20, 8, ShelfBinPack::ShelfFirstFit);
  Rect gap = bin.insert(20, 12, ShelfBinPack::ShelfFirstFit);
  EXPECT_EQ(tall.y, 0);
  EXPECT_EQ(low.x, 20);
  EXPECT_EQ(low.y, 0);
  EXPECT_EQ(gap.x, 20) << "in the strip above the low one";
  EXPECT_EQ(gap.y, 8);
  EXPECT_EQ(bin.shelves.size(), 1u);

  ShelfBinPack plain;
  plain.init(64, 64, false);
  plain.insert(20, 20, ShelfBinPack::ShelfFirstFit);
  plain.insert(20, 8, ShelfBinPack::ShelfFirstFit);
  EXPECT_EQ(plain.insert(20, 12, ShelfBinPack::ShelfFirstFit).x, 40) << "without it: further along";
}

TEST(ShelfPacker, FirstFitReturnsToAnEarlierShelf) {
  ShelfBinPack bin;
  bin.init(100, 100, false);
  bin.insert(60, 30, ShelfBinPack::ShelfFirstFit);
  bin.insert(60, 20, ShelfBinPack::ShelfFirstFit);  // too wide for the rest: a new shelf
  // The first shelf is 30 high with columns 60 to 99 free, so 30x25 fits there.
  Rect back = bin.insert(30, 25, ShelfBinPack::ShelfFirstFit);
  EXPECT_EQ(back.x, 60);
  EXPECT_EQ(back.y, 0);
  // The newest shelf starts at y = 30 and is 20 high, too low for 25. Next fit opens another at 30
  // + 20 = 50.
  Rect next = bin.insert(30, 25, ShelfBinPack::ShelfNextFit);
  EXPECT_EQ(next.y, 50) << "next fit only looks at the newest shelf";
}

TEST(ShelfPacker, TurnsARectangleOnlyWhenNothingElseFitsAndSaysWhenFull) {
  ShelfBinPack bin;
  bin.init(64, 32, true);
  Rect upright = bin.insert(10, 20, ShelfBinPack::ShelfFirstFit);
  EXPECT_EQ(upright.width, 10);
  // A height of 40 cannot stand in a bin 32 high, so the rectangle is laid down as 40x10. Callers
  // must read the returned width and height and not assume the ones they asked for.
  Rect turned = bin.insert(10, 40, ShelfBinPack::ShelfFirstFit);
  EXPECT_EQ(turned.width, 40);
  EXPECT_EQ(turned.height, 10);
  Rect none = bin.insert(70, 70, ShelfBinPack::ShelfFirstFit);
  EXPECT_EQ(none.height, 0);
  // A request without width is answered like a full bin, with height 0.
  EXPECT_EQ(bin.insert(0, 5, ShelfBinPack::ShelfFirstFit).height, 0);
}

TEST(GuillotinePacker, MergesFreeRectanglesThatShareAnEdge) {
  GuillotineBinPack g;
  // Initialised with no area, so that the free list can be built by hand.
  g.init(0, 0);
  g.binWidth = g.binHeight = 64;
  g.addFreeRectangle({0, 0, 32, 10});
  g.addFreeRectangle({32, 0, 32, 10});
  g.addFreeRectangle({0, 10, 64, 5});
  // Merging has to chain: the two 32x10 halves first become 64x10, and only then does the 64x5
  // piece below share a full edge, giving 64x15. The insert that follows uses it up exactly.
  g.mergeFreeList();
  ASSERT_EQ(g.freeRectangles.size(), 1u);
  EXPECT_EQ(g.freeRectangles[0].width, 64);
  EXPECT_EQ(g.freeRectangles[0].height, 15);
  Rect r = g.insert(64, 15, true, GuillotineBinPack::RectBestShortSideFit,
                    GuillotineBinPack::SplitMaximizeArea);
  EXPECT_EQ(r.height, 15);
  EXPECT_TRUE(g.freeRectangles.empty());
}

TEST(GuillotinePacker, BestShortSideFitAndMaximiseAreaSplit) {
  GuillotineBinPack g;
  g.init(0, 0);
  g.addFreeRectangle({0, 0, 50, 12});
  g.addFreeRectangle({100, 0, 12, 30});
  // 10x10 leaves a short side of 2 in both; the long side decides nothing here,
  // so the first one wins; then a 10x28 can only go to the tall one.
  Rect a = g.insert(10, 10, false, GuillotineBinPack::RectBestShortSideFit,
                    GuillotineBinPack::SplitMaximizeArea);
  EXPECT_EQ(a.x, 0);
  // Maximise area: the cut keeps the 40x12 strip to the right whole.
  bool wholeStrip = false;
  // After 10x10 is cut from 50x12, the right part is 40 wide and keeps the full height of 12.
  for (const Rect& f : g.freeRectangles) wholeStrip |= f.x == 10 && f.width == 40 && f.height == 12;
  EXPECT_TRUE(wholeStrip);
  Rect b = g.insert(12, 28, false, GuillotineBinPack::RectBestShortSideFit,
                    GuillotineBinPack::SplitMaximizeArea);
  EXPECT_EQ(b.x, 100);
  // The longest free piece left is 40, so a length of 60 fits in neither direction.
  EXPECT_EQ(g.insert(60, 1, false, GuillotineBinPack::RectBestShortSideFit,
                     GuillotineBinPack::SplitMaximizeArea).height, 0);
}

TEST(GuillotinePacker, RandomFillsNeverOverlapForEveryChoiceAndSplit) {
  // The heuristics are run through by number, 36 pairs in all, each with its own seed.
  for (int choice = 0; choice <= 5; choice++)
    for (int split = 0; split <= 5; split++) {
      GuillotineBinPack g;
      g.init(128, 128);
      DisjointRectCollection placed;
      std::mt19937 rng(choice * 10 + split);
      std::uniform_int_distribution<int> side(1, 30);
      for (int i = 0; i < 200; i++) {
        // C++ does not fix which of the two side(rng) calls runs first, so width and height may
        // swap between compilers. The checks below do not depend on it.
        Rect r = g.insert(side(rng), side(rng), true, (GuillotineBinPack::FreeRectChoiceHeuristic)choice,
                          (GuillotineBinPack::GuillotineSplitHeuristic)split);
        if (r.height == 0) continue;
        ASSERT_TRUE(inside(r, 128, 128));
        ASSERT_TRUE(placed.add(r)) << "choice " << choice << " split " << split;
        // Checked after each insertion: a free rectangle that still touched the new one could be
        // given away again later, and the failure would then show up far from its cause.
        for (const Rect& f : g.freeRectangles)
          ASSERT_TRUE(DisjointRectCollection::disjoint(f, r)) << "free space handed out twice";
      }
    }
}

}  // namespace
