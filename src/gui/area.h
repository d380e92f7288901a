#pragma once
// Named layout areas: every screen selects its domain and reads the positions
// and sizes of its boxes by name, so the layout lives in data, not in code,
// and can be changed in the running game with the developer editor.
#include "gui/storageint.h"

#define AREA_FILENAME "data/interface-area.dat"

class CArea {
public:
    CStorageInt Storage;
    int enableEditor = 1;
    int editorPosition = 0;        // screen corner of the editor panel, 0..3
    int editorEditedVariable = 1;  // 1..4
    int editorKey = 0;             // key of this frame, kept for the editor
    int editorExclusiveKeyFocus = 0;
    int editorShowMoreOptions = 0;
    int editorShowHelp = 0;
    int currentDomain = -1;
    int currentNameID = 0;         // entry shown in the editor
    int editorStep = 1;            // change per key press or button

    int saveToFile(const char* filename);
    int loadFromFile(const char* filename);
};

extern CArea Area;

void arInit();
void arQuit();
void arSelectDomain(const char* name);
void arDefine1(const char* idname, int& p1);
void arDefine2(const char* idname, int& p1, int& p2);
void arDefine3(const char* idname, int& p1, int& p2, int& p3);
void arDefine4(const char* idname, int& p1, int& p2, int& p3, int& p4);
// Keeps this frame's key for the editor and hides it from the screens while
// the editor holds the keyboard.
void arNewFrame();
// The editor panel: its frame and read-outs, and this frame's key applied.
void arDisplayEditor();
// Moves the text cursor and its line start right by the entry's first value
// and down by its second.
void arMove(const char* name);

// ---- developer layout editor ---------------------------------------------------
// The editor works on the domain the screen selected this frame. Its panel is
// drawn with the toolkit's buttons; these are the operations behind them.

#define AREA_EDITOR_HELP "Area editor is used for changing variables (typically GUI elements) on the fly."

struct CAreaEditorRect {
    int x, y, w, h;
};

// The panel in the corner `editorPosition` (0 top left, 1 top right,
// 2 bottom right, 3 bottom left) of a screen of this size.
CAreaEditorRect arEditorPanelRect(int screenWidth, int screenHeight);
void arEditorRelocate();
// The entry the editor shows, or null when the domain has none.
CStorageInt::CEntry* arEditorCurrentEntry();
void arEditorStepEntry(int direction);
void arEditorSelectVariable(int variable);
void arEditorChange(int variable, int delta);
void arEditorClearEntry();
void arEditorRebuildAll();
// One key of this frame: arrows change the edited variable, Q/A, W/S, E/D and
// R/F variables 1 to 4; with Shift the step counts ten times. Returns 1 when
// the key was the editor's.
int arEditorHandleKey(int key, int shift);
