#pragma once
// Horizontal progress bars and the small nine-tick meter.
#include <vector>

enum enum_progressbarmode {
    PROGRESSBAR_FANCY = 1,
    PROGRESSBAR_TWOVALUES = 2,
    PROGRESSBAR_PIXELSIZE = 3,
};

class CProgressBar {
public:
    struct CColor {
        int r = 0, g = 0, b = 0;
    };
    CColor colorbg, colorfg, colorborder;
    int fancymode = 1;
    int twovaluesmode = 0;
    int scale = 1; // border width in pixels
};

extern CProgressBar ProgressBar;

// One filled rectangle of a bar, in drawing order.
struct CProgressBarFill {
    int x, y, w, h;
    int r, g, b;
};

// The rectangles progressbarRender fills, without drawing them.
std::vector<CProgressBarFill> progressbarLayout(float percent, int sx, int sy, int w, int h);
std::vector<CProgressBarFill> progressbarLayoutGraphicalTmp(int level, int sx, int sy, int w, int h);

void progressbarRender(float percent, int sx, int sy, int w, int h);
void progressbarRenderGraphicalTmp(int level, int sx, int sy, int w, int h);
void progressbarSetMode(int mode, int value);
void progressbarSetForegroundColor(int r, int g, int b);
void progressbarSetForegroundColor(const char* name);
void progressbarSetBackgroundColor(int r, int g, int b);
void progressbarSetBackgroundColor(const char* name);
void progressbarSetBorderColor(int r, int g, int b);
void progressbarSetBorderColor(const char* name);
void progressbarSetForegroundColorToCurrentTextColor();
void progressbarSetBackgroundColorToCurrentTextColor();
