/*
 * Links the screens to the shared Area object, whose Storage holds the named layout numbers. A
 * screen calls arSelectDomain() first, then the arDefine functions, which fetch an entry through
 * defineN().
 */
#include "gui/area.h"

#include "core/log.h"
#include "engine/engine.h"
#include "engine/ttfont.h"

CArea Area;

int CArea::saveToFile(const char* filename)
{
    Log.i("arSave(\"%s\").\n", filename);
    return Storage.SaveToFile(filename);
}

int CArea::loadFromFile(const char* filename)
{
    Log.i("arLoad(\"%s\").\n", filename);
    int result = Storage.LoadFromFile(filename);
    if (result == -3)
        Log.e("arLoad(%s) file not found.\n", filename);
    // The editor's position is reset even when the load failed.
    currentDomain = -1;
    currentNameID = 0;
    return result;
}

void arInit()
{
    Area.loadFromFile(AREA_FILENAME);
}

void arQuit()
{
}

void arSelectDomain(const char* name)
{
    Area.Storage.selectDomain(name);
}

namespace {

// Only the values the store actually gives are copied, so with no domain
// selected the caller's variables stay as they were.
void defineN(const char* idname, int count, int* const* targets)
{
    // Four slots match the largest arDefine function; a higher count would overrun the array.
    int values[4] = {};
    if (!Area.Storage.getVariables(idname, count, values))
        return;
    for (int i = 0; i < count; i++)
        *targets[i] = values[i];
}

} // namespace

void arDefine1(const char* idname, int& p1)
{
    int* t[] = {&p1};
    defineN(idname, 1, t);
}

void arDefine2(const char* idname, int& p1, int& p2)
{
    int* t[] = {&p1, &p2};
    defineN(idname, 2, t);
}

void arDefine3(const char* idname, int& p1, int& p2, int& p3)
{
    int* t[] = {&p1, &p2, &p3};
    defineN(idname, 3, t);
}

void arDefine4(const char* idname, int& p1, int& p2, int& p3, int& p4)
{
    int* t[] = {&p1, &p2, &p3, &p4};
    defineN(idname, 4, t);
}

void arMove(const char* name)
{
    // The zeros matter: when the store gives no values, the cursor stays put.
    int dx = 0, dy = 0;
    arDefine2(name, dx, dy);
    tSetPosition(tGetX() + dx, tGetY() + dy);
}

void arNewFrame()
{
    // The key must be copied before it is cleared, or the editor would receive 0.
    Area.editorKey = SIMPLEKEY;
    if (Area.editorExclusiveKeyFocus)
        SIMPLEKEY = 0;
}
