/*
 * Checks progress bars by the list of filled rectangles that the layout functions return, so
 * nothing has to be drawn. The layout reads its colours and modes from the global ProgressBar,
 * which must therefore be set up before each call. The fixture resets it before and after each
 * test and gives it three colours that can be told apart in the list.
 */
#include <gtest/gtest.h>

#include "engine/ttfont.h"
#include "gui/progressbar.h"

namespace {

class ProgressBars : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgressBar = CProgressBar();
        progressbarSetBorderColor(1, 1, 1);
        progressbarSetBackgroundColor(100, 100, 100);
        progressbarSetForegroundColor(200, 40, 0);
    }
    void TearDown() override { ProgressBar = CProgressBar(); }

    // Width of the bar's foreground body, 0 when none is drawn.
    static int filledWidth(const std::vector<CProgressBarFill>& fills)
    {
        // The body is found by its colour and height, not by its index, as the list's length
        // varies.
        for (const CProgressBarFill& f : fills)
            if (f.r == 200 && f.g == 40 && f.h > 1)
                return f.w;
        return 0;
    }
};

TEST_F(ProgressBars, PercentToFilledWidth)
{
    // Inner width 200: border 1 on each side of 202.
    struct Case {
        float percent;
        int width;
    } cases[] = {{0, 0}, {0.5f, 2}, {0.99f, 2}, {1, 2}, {50, 100}, {33.3f, 66}, {100, 200}, {150, 200}, {-10, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(filledWidth(progressbarLayout(c.percent, 10, 10, 202, 12)), c.width) << c.percent;
}

TEST_F(ProgressBars, BorderInnerAreaAndFancyRows)
{
    progressbarSetMode(PROGRESSBAR_PIXELSIZE, 2);
    // The border of 2 leaves 104 - 4 = 100 by 14 - 4 = 10.
    std::vector<CProgressBarFill> fills = progressbarLayout(50, 0, 0, 104, 14);
    ASSERT_EQ(fills.size(), 5u); // border, background, foreground with its two rows
    EXPECT_EQ(fills[0].w, 104);
    EXPECT_EQ(fills[0].r, 1);
    EXPECT_EQ(fills[1].x, 2);
    EXPECT_EQ(fills[1].w, 100);
    EXPECT_EQ(fills[1].h, 10);
    EXPECT_EQ(fills[2].w, 50);
    // Lighter top row, capped at 255; darker bottom row.
    EXPECT_EQ(fills[3].y, 2);
    EXPECT_EQ(fills[3].h, 2);
    // The top row is 1.25 times the foreground (200 to 250, 40 to 50), the bottom row half of it.
    EXPECT_EQ(fills[3].r, 250);
    EXPECT_EQ(fills[3].g, 50);
    EXPECT_EQ(fills[4].y, 10);
    EXPECT_EQ(fills[4].r, 100);

    progressbarSetMode(PROGRESSBAR_TWOVALUES, 1);
    fills = progressbarLayout(50, 0, 0, 104, 14);
    ASSERT_EQ(fills.size(), 7u); // the background gets its rows too
    EXPECT_EQ(fills[2].r, 125);
    EXPECT_EQ(fills[3].r, 50);

    progressbarSetMode(PROGRESSBAR_FANCY, 0);
    EXPECT_EQ(progressbarLayout(50, 0, 0, 104, 14).size(), 3u);
}

TEST_F(ProgressBars, ColoursFromTheTextColour)
{
    // The text colour is read at the call, so each colour is set first.
    tSetColor(12, 34, 56);
    progressbarSetForegroundColorToCurrentTextColor();
    tSetColor(7, 8, 9);
    progressbarSetBackgroundColorToCurrentTextColor();
    EXPECT_EQ(ProgressBar.colorfg.g, 34);
    EXPECT_EQ(ProgressBar.colorbg.b, 9);
    EXPECT_EQ(ProgressBar.colorborder.r, 1);
}

TEST_F(ProgressBars, NineTickMeter)
{
    for (int level : {0, 4, 9, 12}) {
        std::vector<CProgressBarFill> fills = progressbarLayoutGraphicalTmp(level, 100, 50, 30, 8);
        int shown = level > 9 ? 9 : level;
        // Each tick is two rectangles, nine background ticks first: level 4 gives 2 * (9 + 4) =
        // 26, and level 12 counts as 9.
        ASSERT_EQ((int)fills.size(), 2 * (9 + shown)) << level;
        EXPECT_EQ(fills[16].x, 100 + 2 * 9 - 2); // ninth background tick
        EXPECT_EQ(fills[17].x, 100 + 2 * 9 - 1);
        EXPECT_EQ(fills[17].h, 6);
        EXPECT_EQ(fills[17].r, 80);
    }
}

} // namespace
