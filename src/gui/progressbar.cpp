/*
 * Turns a percentage or a tick level into a list of coloured rectangles and fills them in order.
 * The layout functions compute the list without drawing, and the render functions pass it to the
 * graphics layer. Colours and modes live in the global ProgressBar, so a setting stays in force
 * for later bars until it is changed. Later rectangles cover earlier ones, which is why the order
 * of the list matters.
 */
#include "gui/progressbar.h"

#include <algorithm>

#include "engine/graphics.h"
#include "engine/ttfont.h"
#include "gui/resources.h"

CProgressBar ProgressBar;

namespace {

// Scales a colour by a factor and caps it at 255: a channel of 220 at 1.25 would be 275 and
// becomes 255, while 101 at 0.5 is cut down to 50.
CProgressBarFill fill(int x, int y, int w, int h, const CProgressBar::CColor& c, double factor)
{
    int r = std::min(255, (int)(c.r * factor));
    int g = std::min(255, (int)(c.g * factor));
    int b = std::min(255, (int)(c.b * factor));
    return {x, y, w, h, r, g, b};
}

// The bar body, then in fancy mode a lighter top row and a darker bottom row.
void shadedBar(std::vector<CProgressBarFill>& out, int x, int y, int w, int h, const CProgressBar::CColor& c,
               bool shaded, int row)
{
    out.push_back(fill(x, y, w, h, c, 1.0));
    if (!shaded)
        return;
    out.push_back(fill(x, y, w, row, c, 1.25));
    out.push_back(fill(x, y + h - row, w, row, c, 0.5));
}

CProgressBar::CColor currentTextColor()
{
    return {tGetParam(TEXT_CURRENTCOLOR_R, 0), tGetParam(TEXT_CURRENTCOLOR_G, 0), tGetParam(TEXT_CURRENTCOLOR_B, 0)};
}

// Moves the selection of the shared colour table as a side effect, so a colour selected before
// this call has to be selected again.
CProgressBar::CColor namedColor(const char* name)
{
    colorSelect(name);
    return {colorGetR(), colorGetG(), colorGetB()};
}

} // namespace

std::vector<CProgressBarFill> progressbarLayout(float percent, int sx, int sy, int w, int h)
{
    const CProgressBar& bar = ProgressBar;
    // Any progress at all shows at least one percent.
    if (percent > 0 && percent < 1)
        percent = 1;
    if (percent > 100)
        percent = 100;

    std::vector<CProgressBarFill> out;
    // The border is a full rectangle that the background then covers, except for a rim of
    // bar.scale pixels on each side.
    out.push_back(fill(sx, sy, w, h, bar.colorborder, 1.0));
    int ix = sx + bar.scale;
    int iy = sy + bar.scale;
    int iw = w - 2 * bar.scale;
    int ih = h - 2 * bar.scale;
    // The background is shaded only when fancy and two-value mode are both on; the foreground
    // needs fancy mode alone.
    shadedBar(out, ix, iy, iw, ih, bar.colorbg, bar.fancymode && bar.twovaluesmode, bar.scale);
    // The width is cut down to whole pixels: a bar 102 wide with scale 1 has 100 inside, so 33.9
    // percent fills 33. A result of 0 adds no foreground, not even the shading rows.
    int filled = (int)(iw * (double)percent / 100.0);
    if (filled > 0)
        shadedBar(out, ix, iy, filled, ih, bar.colorfg, bar.fancymode != 0, bar.scale);
    return out;
}

std::vector<CProgressBarFill> progressbarLayoutGraphicalTmp(int level, int sx, int sy, int w, int h)
{
    (void)w;
    const int ticks = 9;
    // A level of 12 is drawn as 9 and a level of -1 as 0.
    level = std::clamp(level, 0, ticks);
    std::vector<CProgressBarFill> out;
    auto tick = [&](int n, const CProgressBar::CColor& c) {
        // Ticks are 3 pixels wide but start 2 apart, so neighbours share a column. Tick 1 starts
        // at sx and tick 9 at sx + 16, which makes the meter 19 pixels wide whatever w says.
        out.push_back(fill(sx + 2 * n - 2, sy, 3, h, c, 1.0));
        out.push_back(fill(sx + 2 * n - 1, sy + 1, 1, h - 2, c, 0.8));
    };
    for (int n = 1; n <= ticks; n++)
        tick(n, ProgressBar.colorbg);
    // Drawn after all the background ticks, so the last lit tick keeps its right column, which it
    // shares with the next unlit one.
    for (int n = 1; n <= level; n++)
        tick(n, ProgressBar.colorfg);
    return out;
}

void progressbarSetMode(int mode, int value)
{
    switch (mode) {
    case PROGRESSBAR_FANCY: ProgressBar.fancymode = value; break;
    case PROGRESSBAR_TWOVALUES: ProgressBar.twovaluesmode = value; break;
    // This value is both the border width and the height of the shading rows. It is stored
    // unchecked, and a bar needs more than twice this size in each direction to have an inside.
    case PROGRESSBAR_PIXELSIZE: ProgressBar.scale = value; break;
    default: break;
    }
}

void progressbarSetForegroundColor(int r, int g, int b) { ProgressBar.colorfg = {r, g, b}; }
void progressbarSetForegroundColor(const char* name) { ProgressBar.colorfg = namedColor(name); }
void progressbarSetBackgroundColor(int r, int g, int b) { ProgressBar.colorbg = {r, g, b}; }
void progressbarSetBackgroundColor(const char* name) { ProgressBar.colorbg = namedColor(name); }
void progressbarSetBorderColor(int r, int g, int b) { ProgressBar.colorborder = {r, g, b}; }
void progressbarSetBorderColor(const char* name) { ProgressBar.colorborder = namedColor(name); }
void progressbarSetForegroundColorToCurrentTextColor() { ProgressBar.colorfg = currentTextColor(); }
void progressbarSetBackgroundColorToCurrentTextColor() { ProgressBar.colorbg = currentTextColor(); }

static void drawFills(const std::vector<CProgressBarFill>& fills)
{
    for (const CProgressBarFill& f : fills)
        gFillRect(f.x, f.y, f.w, f.h, f.r, f.g, f.b, 255);
}

void progressbarRender(float percent, int sx, int sy, int w, int h)
{
    drawFills(progressbarLayout(percent, sx, sy, w, h));
}

void progressbarRenderGraphicalTmp(int level, int sx, int sy, int w, int h)
{
    drawFills(progressbarLayoutGraphicalTmp(level, sx, sy, w, h));
}
