#include <SDL.h>

#include <algorithm>

#include "core/config.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/ttfont.h"
#include "gui/area.h"

namespace {

struct PanelSize {
    int w, h;
};

PanelSize panelSize()
{
    if (Area.Storage.currentDomain >= 0)
        return {800, 300};
    return Area.editorShowMoreOptions ? PanelSize{300, 167} : PanelSize{300, 118};
}

std::vector<CStorageInt::CEntry>* currentEntries()
{
    CStorageInt& s = Area.Storage;
    if (s.currentDomain < 0 || s.currentDomain >= (int)s.Domain.size())
        return nullptr;
    return &s.Domain[s.currentDomain].Entry;
}

struct KeyBinding {
    SDL_Keycode key;
    int variable; // 0: the edited one
    int direction;
};

const KeyBinding KEYS[] = {
    {SDLK_UP, 0, +1}, {SDLK_RIGHT, 0, +1}, {SDLK_DOWN, 0, -1}, {SDLK_LEFT, 0, -1},
    {SDLK_q, 1, +1},  {SDLK_a, 1, -1},     {SDLK_w, 2, +1},    {SDLK_s, 2, -1},
    {SDLK_e, 3, +1},  {SDLK_d, 3, -1},     {SDLK_r, 4, +1},    {SDLK_f, 4, -1},
};

} // namespace

CAreaEditorRect arEditorPanelRect(int screenWidth, int screenHeight)
{
    PanelSize size = panelSize();
    bool right = Area.editorPosition == 1 || Area.editorPosition == 2;
    bool bottom = Area.editorPosition == 2 || Area.editorPosition == 3;
    return {right ? screenWidth - size.w : 0, bottom ? screenHeight - size.h : 0, size.w, size.h};
}

void arEditorRelocate()
{
    Area.editorPosition = (Area.editorPosition + 1) % 4;
}

CStorageInt::CEntry* arEditorCurrentEntry()
{
    std::vector<CStorageInt::CEntry>* entries = currentEntries();
    if (!entries || entries->empty())
        return nullptr;
    // The screen may have switched domains since the last frame.
    Area.currentNameID = std::clamp(Area.currentNameID, 0, (int)entries->size() - 1);
    return &(*entries)[Area.currentNameID];
}

void arEditorStepEntry(int direction)
{
    std::vector<CStorageInt::CEntry>* entries = currentEntries();
    if (!entries || entries->empty())
        return;
    int n = (int)entries->size();
    Area.currentNameID = ((Area.currentNameID + direction) % n + n) % n;
}

void arEditorSelectVariable(int variable)
{
    Area.editorEditedVariable = std::clamp(variable, 1, 4);
}

void arEditorChange(int variable, int delta)
{
    CStorageInt::CEntry* entry = arEditorCurrentEntry();
    if (!entry || variable < 1 || variable > 4)
        return;
    entry->value[variable - 1] += delta;
}

void arEditorClearEntry()
{
    CStorageInt::CEntry* entry = arEditorCurrentEntry();
    if (!entry)
        return;
    for (int& v : entry->value)
        v = 0;
}

void arEditorRebuildAll()
{
    Area.Storage.rebuild();
    Area.currentNameID = 0;
}

int arEditorHandleKey(int key, int shift)
{
    for (const KeyBinding& binding : KEYS) {
        if (binding.key != key)
            continue;
        int variable = binding.variable ? binding.variable : Area.editorEditedVariable;
        int step = Area.editorStep * (shift ? 10 : 1);
        arEditorChange(variable, binding.direction * step);
        return 1;
    }
    return 0;
}

// The panel's frame and read-outs. Its buttons ("<>", the variable choice,
// "Clear", "Rebuild all domains", "Load", "Save", "Relocate", "Hide") are
// placed here by the toolkit's button system and call the operations above.
void arDisplayEditor()
{
    if (!Area.enableEditor)
        return;
    if (Area.editorExclusiveKeyFocus && Area.editorKey)
        arEditorHandleKey(Area.editorKey, (SIMPLEKEYMOD & KMOD_SHIFT) != 0);

    CAreaEditorRect panel = arEditorPanelRect(Config.screenWidth, Config.screenHeight);
    gFillRect(panel.x, panel.y, panel.w, panel.h, 20, 24, 32, 220);
    gRect(panel.x, panel.y, panel.w, panel.h, 150, 170, 200, 255);

    int oldSize = tGetFontSize();
    tSetFontSize(14);
    tSetColor(255, 255, 255);
    tSetPosition(panel.x + 8, panel.y + 6);
    const CStorageInt& s = Area.Storage;
    if (s.currentDomain < 0) {
        tPrint("Area editor: no domain selected");
    } else {
        tPrint("Domain: %s (%d entries)", s.strCurrentDomain.c_str(), (int)s.Domain[s.currentDomain].Entry.size());
        tNewline();
        const CStorageInt::CEntry* entry = arEditorCurrentEntry();
        if (entry) {
            tPrint("Entry #%d: %s", Area.currentNameID, entry->name);
            tNewline();
            for (int v = 1; v <= 4; v++)
                tPrint("%s%d: %d   ", v == Area.editorEditedVariable ? ">" : " ", v, entry->value[v - 1]);
        }
        tNewline();
        tPrint("Step %d (x10 with Shift)%s", Area.editorStep, Area.editorExclusiveKeyFocus ? ", keys held" : "");
    }
    if (Area.editorShowHelp) {
        tNewline();
        tPrint(AREA_EDITOR_HELP);
    }
    tSetFontSize(oldSize);
}
