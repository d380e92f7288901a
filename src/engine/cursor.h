#pragma once
// Mouse cursors made from our own images: ids 1..9 are the system cursors
// (1 arrow, 2 text input, 3 hyperlink), 10..32 cursors of the screens.
typedef struct SDL_Cursor SDL_Cursor;

constexpr int ENGINE_CURSOR_MAX = 32;
constexpr int ENGINE_CURSOR_SYSTEM_LAST = 9;

struct CEngineCursor {
    SDL_Cursor* cursor = nullptr;
    int status = 0; // 1 once loaded
};

extern CEngineCursor Cursor[ENGINE_CURSOR_MAX + 1];
extern int ENGINE_CURSOR_ACTIVE; // the shown id, -1 before the first selection

int cursorSystemLoad(int id, const char* filename, int hotx, int hoty);
int cursorLoad(int id, const char* filename, int hotx, int hoty);
void cursorSelect(int id);
int cursorGet();
void cursorInit();
void cursorQuit();
