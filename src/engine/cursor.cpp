/*
 * Keeps a table of colour cursors loaded from image files and tracks which one is shown. The two
 * public loaders split the ids into a system and a custom range and share loadInternal. Selecting
 * needs a loaded slot.
 */
#include "engine/cursor.h"

#include <SDL.h>
#include <SDL_image.h>

#include "core/log.h"

CEngineCursor Cursor[ENGINE_CURSOR_MAX + 1];
int ENGINE_CURSOR_ACTIVE = -1;

namespace {

bool idInRange(int id)
{
    if (id < 0 || id > ENGINE_CURSOR_MAX) {
        Log.e("[cursor] Cursor ID out of range %d\n", id);
        return false;
    }
    return true;
}

// Resets the slot but leaves ENGINE_CURSOR_ACTIVE alone; the callers put that right.
void freeCursor(int id)
{
    if (Cursor[id].cursor)
        SDL_FreeCursor(Cursor[id].cursor);
    Cursor[id] = CEngineCursor();
}

int loadInternal(int id, const char* filename, int hotx, int hoty)
{
    SDL_Surface* surface = IMG_Load(filename);
    if (!surface) {
        Log.e("[cursor] load failed (#%d) - surface is NULL (file not found?)\n", id);
        // Cleared because the error is already logged here; left pending, engineLoop would report
        // it again.
        SDL_ClearError();
        return 0;
    }
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, hotx, hoty);
    SDL_FreeSurface(surface);
    if (!cursor) {
        Log.e("[cursor] load failed (#%d) - create cursor failed\n", id);
        SDL_ClearError();
        return 0;
    }
    // Reloading a slot replaces its cursor; the shown one is swapped too.
    bool shown = ENGINE_CURSOR_ACTIVE == id;
    // The old cursor goes only once the new one exists, so a failed reload leaves the slot as it
    // was.
    freeCursor(id);
    Cursor[id].cursor = cursor;
    Cursor[id].status = 1;
    if (shown)
        SDL_SetCursor(cursor);
    return 1;
}

} // namespace

int cursorSystemLoad(int id, const char* filename, int hotx, int hoty)
{
    if (!idInRange(id))
        return 0;
    if (id > ENGINE_CURSOR_SYSTEM_LAST) {
        Log.e("[cursor] Invalid ID. System Mouse Cursor must be defined with 1-9 range (#%d) (use cursorLoad())\n", id);
        return 0;
    }
    return loadInternal(id, filename, hotx, hoty);
}

int cursorLoad(int id, const char* filename, int hotx, int hoty)
{
    if (!idInRange(id))
        return 0;
    if (id <= ENGINE_CURSOR_SYSTEM_LAST) {
        Log.e("[cursor] Invalid ID. Custom Mouse Cursor must be defined with 10-ENGINE_CURSOR_MAX range (#%d) (use "
              "cursorSystemLoad())\n",
              id);
        return 0;
    }
    return loadInternal(id, filename, hotx, hoty);
}

// Choosing the shown id again returns at once, so calling this on each frame costs little. A slot
// that is not loaded leaves the current cursor in place.
void cursorSelect(int id)
{
    if (!idInRange(id) || id == ENGINE_CURSOR_ACTIVE)
        return;
    if (Cursor[id].status != 1) {
        Log.e("[cursor] cursor #%d not loaded!\n", id);
        return;
    }
    SDL_SetCursor(Cursor[id].cursor);
    ENGINE_CURSOR_ACTIVE = id;
}

int cursorGet()
{
    return ENGINE_CURSOR_ACTIVE;
}

void cursorInit()
{
    cursorSystemLoad(1, "data/images/system/mouse.png", 0, 0);
    cursorSystemLoad(2, "data/images/system/mouse-input.png", 0, 0);
    // The hot spot (6, 0) is the image pixel that marks the click point, here six pixels in from
    // the left edge.
    cursorSystemLoad(3, "data/images/system/mouse-hyperlink.png", 6, 0);
    cursorSelect(1);
    SDL_ShowCursor(SDL_ENABLE);
    Log.i("Default cursors initialized.\n");
}

void cursorQuit()
{
    // SDL's default goes up first so that no cursor is freed while shown. This needs SDL still
    // running, and the -1 below lets a later cursorInit select cursor 1 again.
    SDL_SetCursor(SDL_GetDefaultCursor());
    for (int id = 0; id <= ENGINE_CURSOR_MAX; id++)
        freeCursor(id);
    ENGINE_CURSOR_ACTIVE = -1;
}
