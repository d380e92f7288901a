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
// Moves the text cursor and its line start right by the entry's first value
// and down by its second.
void arMove(const char* name);
