#pragma once
// Small tables read from data files on first use and kept for the run:
// named colours, integer variables and text sets; plus number formatting
// and opening a web address.
#include <cstdint>
#include <deque>
#include <string>

#define COLOR_FILENAME "data/color.ini"
#define VARIABLE_FILENAME "data/variable.ini"

class CColorEngine {
public:
    struct CCol {
        std::string name;
        int r = 0, g = 0, b = 0;
        int status = 0;
    };
    int selected = -1;
    std::deque<CCol> ColorList;
};

class CVariableEngine {
public:
    struct CVariable {
        std::string name;
        int value = 0;
        int status = 0;
    };
    int selected = -1;
    std::deque<CVariable> VariableList;
};

class CTextLoaderEngine {
public:
    struct CText {
        std::string file;
        std::string name;
        std::string text;
    };
    int selected = -1;
    // A deque keeps the texts in place as the list grows, so the pointers
    // handed out by textloaderSelect stay valid for the run.
    std::deque<CText> TextList;
};

extern CColorEngine ColorEngine;
extern CVariableEngine VariableEngine;
extern CTextLoaderEngine TextLoaderEngine;

void colorSelect(const char* name);
// Lets the renderer and the font engine take colours by name from this table.
void colorInstallHooks();
int colorGetR();
int colorGetG();
int colorGetB();
void colorUnloadAll();
void colorSetDevOnly(int r, int g, int b);
void colorEditorSetAndSave(int r, int g, int b);
int colorEditorGenNum();
const char* colorEditorGetName(int id);

// The developer reload: colours, variables and texts are read again on next use.
void resourcesDevReload();

int getVariable(const char* name);
void variableUnloadAll();

const char* textloaderSelect(const char* set, const char* name);
void textloaderUnloadAll();
std::string replaceAll(std::string str, const std::string& from, const std::string& to);

// Thousands separated by commas; the text lives in one of 128 rotating
// buffers and stays valid for the next 127 calls.
const char* my_number_format(int n);
const char* my_number_format(long long n);

// Opens an http or https address in the user's browser; 1 on success.
int engineOpenUrl(const char* url);
