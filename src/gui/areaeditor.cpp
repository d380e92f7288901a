/*
 * Draws the layout editor's panel and changes the entries of the selected domain in Area.Storage
 * while the game runs. arDisplayEditor() runs once a frame: it applies the held key, prints the
 * current entry and then places the buttons, whose clicks call the same arEditor operations as the
 * keys. Editor state such as the shown entry, the edited variable and the step lives in Area, so
 * it carries over from frame to frame.
 */
#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "core/config.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/ttfont.h"
#include "gui/area.h"
#include "gui/gui.h"

namespace {

struct PanelSize {
    int w, h;
};

PanelSize panelSize()
{
    // The row of entry buttons ends 480 pixels from the panel's left edge, so an open domain needs
    // the wide panel. Without one, only the second button row asks for more height.
    if (Area.Storage.currentDomain >= 0)
        return {800, 300};
    return Area.editorShowMoreOptions ? PanelSize{300, 167} : PanelSize{300, 118};
}

// The result points into the store and is fetched anew for each operation; a pointer kept across a
// reload or a change of the domain list could dangle.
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
    // With a domain open on a 1920 x 1080 screen, corner 2 gives x = 1920 - 800 = 1120 and y =
    // 1080 - 300 = 780.
    PanelSize size = panelSize();
    bool right = Area.editorPosition == 1 || Area.editorPosition == 2;
    bool bottom = Area.editorPosition == 2 || Area.editorPosition == 3;
    return {right ? screenWidth - size.w : 0, bottom ? screenHeight - size.h : 0, size.w, size.h};
}

void arEditorRelocate()
{
    Area.editorPosition = (Area.editorPosition + 1) % 4;
}

// Also writes the clamped index back to Area: with 5 entries, an index of 12 becomes 4. The
// pointer leads to the stored entry itself, so writing through it changes the layout.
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
    // In C++ the remainder of a negative number is negative, hence the added n. Stepping back from
    // entry 0 of 5 gives (-1 + 5) % 5 = 4.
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
    // Variables count from 1, the value array from 0. Only the entry in memory changes; the Save
    // button writes the file.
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

// A bound key returns 1 even when there is no entry to change. With a step of 10, Shift and Down
// take 100 off the edited variable.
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

namespace {

// Button ids of the editor, far from the small ids the screens use.
enum {
    AREA_BUTTON_PREV = 30001,
    AREA_BUTTON_NEXT,
    AREA_BUTTON_VAR1, // ..VAR4
    // Leaves 30003 to 30006 for the four variable buttons, since entryButtons() computes their ids
    // as AREA_BUTTON_VAR1 + v - 1.
    AREA_BUTTON_MINUS = AREA_BUTTON_VAR1 + 4,
    AREA_BUTTON_PLUS,
    AREA_BUTTON_STEP,
    AREA_BUTTON_KEYS,
    AREA_BUTTON_CLEAR,
    AREA_BUTTON_REBUILD,
    AREA_BUTTON_LOAD,
    AREA_BUTTON_SAVE,
    AREA_BUTTON_RELOCATE,
    AREA_BUTTON_HIDE,
    AREA_BUTTON_MORE,
    AREA_BUTTON_HELP,
};

// Adds the button and asks for its click in one call, so the caller can act on it inside an if.
bool button(int id, int x, int y, int w, const char* caption)
{
    GUI.addButton(id, x, y, w, 20, caption);
    return GUI.checkEvent(id) != 0;
}

// Relocate, Hide, More options, Help; with more options also Rebuild, Load, Save.
void panelButtons(const CAreaEditorRect& panel, int y)
{
    int x = panel.x + 8;
    if (button(AREA_BUTTON_RELOCATE, x, y, 70, "Relocate"))
        arEditorRelocate();
    if (button(AREA_BUTTON_HIDE, x + 74, y, 50, "Hide"))
        Area.enableEditor = 0;
    if (button(AREA_BUTTON_MORE, x + 128, y, 60, Area.editorShowMoreOptions ? "Less" : "More"))
        Area.editorShowMoreOptions = !Area.editorShowMoreOptions;
    if (button(AREA_BUTTON_HELP, x + 192, y, 50, "Help"))
        Area.editorShowHelp = !Area.editorShowHelp;
    // A click on More has already flipped the switch, so the second row appears in this same
    // frame, while the panel's frame keeps the size it was drawn with until the next one.
    if (!Area.editorShowMoreOptions)
        return;
    y += 24;
    if (button(AREA_BUTTON_REBUILD, x, y, 150, "Rebuild all domains"))
        arEditorRebuildAll();
    if (button(AREA_BUTTON_LOAD, x + 154, y, 50, "Load"))
        Area.loadFromFile(AREA_FILENAME);
    if (button(AREA_BUTTON_SAVE, x + 208, y, 50, "Save"))
        Area.saveToFile(AREA_FILENAME);
}

// The entry controls of an open domain.
void entryButtons(const CAreaEditorRect& panel, int y)
{
    int x = panel.x + 8;
    if (button(AREA_BUTTON_PREV, x, y, 24, "<"))
        arEditorStepEntry(-1);
    if (button(AREA_BUTTON_NEXT, x + 28, y, 24, ">"))
        arEditorStepEntry(+1);
    x += 64;
    static const char* const VARIABLES[] = {"1", "2", "3", "4"};
    for (int v = 1; v <= 4; v++) {
        // The colour has to be set before the button is added and restored after it, so that only
        // the edited variable stands out.
        if (v == Area.editorEditedVariable)
            GUI.setButtonColor(90, 140, 90);
        if (button(AREA_BUTTON_VAR1 + v - 1, x, y, 24, VARIABLES[v - 1]))
            arEditorSelectVariable(v);
        GUI.restoreDefaultButtonColor();
        x += 28;
    }
    // Shift multiplies by ten here as in arEditorHandleKey(), so buttons and keys change a value
    // by the same amount.
    int step = Area.editorStep * ((SIMPLEKEYMOD & KMOD_SHIFT) ? 10 : 1);
    if (button(AREA_BUTTON_MINUS, x + 8, y, 24, "-"))
        arEditorChange(Area.editorEditedVariable, -step);
    if (button(AREA_BUTTON_PLUS, x + 36, y, 24, "+"))
        arEditorChange(Area.editorEditedVariable, +step);
    char caption[32];
    std::snprintf(caption, sizeof caption, "Step %d", Area.editorStep);
    // Cycles 1, 10, 100 and back to 1; with Shift the largest change is therefore 1000.
    if (button(AREA_BUTTON_STEP, x + 68, y, 70, caption))
        Area.editorStep = Area.editorStep >= 100 ? 1 : Area.editorStep * 10;
    if (button(AREA_BUTTON_KEYS, x + 142, y, 90, Area.editorExclusiveKeyFocus ? "Keys: editor" : "Keys: game"))
        Area.editorExclusiveKeyFocus = !Area.editorExclusiveKeyFocus;
    if (button(AREA_BUTTON_CLEAR, x + 236, y, 60, "Clear"))
        arEditorClearEntry();
}

} // namespace

// The panel's frame and read-outs. Its buttons ("<>", the variable choice,
// "Clear", "Rebuild all domains", "Load", "Save", "Relocate", "Hide") are
// placed here by the toolkit's button system and call the operations above.
void arDisplayEditor()
{
    if (!Area.enableEditor)
        return;
    // Applied before the read-outs are printed, so they show the new value at once. Changes made
    // by the buttons come after the text and show in the next frame.
    if (Area.editorExclusiveKeyFocus && Area.editorKey)
        arEditorHandleKey(Area.editorKey, (SIMPLEKEYMOD & KMOD_SHIFT) != 0);

    CAreaEditorRect panel = arEditorPanelRect(Config.screenWidth, Config.screenHeight);
    gFillRect(panel.x, panel.y, panel.w, panel.h, 20, 24, 32, 220);
    gRect(panel.x, panel.y, panel.w, panel.h, 150, 170, 200, 255);

    // Remembered so that text drawn after the editor keeps its font size.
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
        tPrint("Keys: arrows, Q/A W/S E/D R/F (x10 with Shift)%s", Area.editorExclusiveKeyFocus ? " - held by the editor" : "");
        entryButtons(panel, panel.y + 100);
    }
    // With a domain open, the entry buttons fill panel.y + 100 to 120, so the general row starts
    // below them at 130.
    int rowY = s.currentDomain < 0 ? panel.y + 40 : panel.y + 130;
    panelButtons(panel, rowY);
    if (Area.editorShowHelp) {
        // A row is 20 high and the second one starts 24 lower, ending at 44; offsets 28 and 52
        // both leave 8 pixels above the help text.
        tSetPosition(panel.x + 8, rowY + (Area.editorShowMoreOptions ? 52 : 28));
        tPrint(AREA_EDITOR_HELP);
    }
    tSetFontSize(oldSize);
}
