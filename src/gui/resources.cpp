/*
 * Looks up colours, integer variables and texts by name, reading each from its INI file on first
 * use and answering from a list afterwards. The three tables work alike: search the list, append
 * on a miss, and remember the index as selected. Colours take two steps, since colorSelect sets
 * the selection that the channel getters then read. Unloading empties a table, so the next lookup
 * goes to the file again. Number formatting and opening web addresses stand apart from the tables.
 */
#include "gui/resources.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "core/ini.h"
#include "core/log.h"
#include "engine/graphics.h"
#include "engine/ttfont.h"

CColorEngine ColorEngine;
CVariableEngine VariableEngine;
CTextLoaderEngine TextLoaderEngine;

// ---- colours -----------------------------------------------------------------

void colorSelect(const char* name)
{
    std::deque<CColorEngine::CCol>& list = ColorEngine.ColorList;
    for (size_t i = 0; i < list.size(); i++) {
        if (list[i].name == name) {
            ColorEngine.selected = (int)i;
            return;
        }
    }
    // The entry is added whatever the file gave, so a name is looked up in the file once and not
    // on every frame.
    CColorEngine::CCol col;
    col.name = name;
    col.r = iniGetInt(COLOR_FILENAME, name, "r", "0");
    col.g = iniGetInt(COLOR_FILENAME, name, "g", "0");
    col.b = iniGetInt(COLOR_FILENAME, name, "b", "0");
    col.status = 1;
    list.push_back(col);
    ColorEngine.selected = (int)list.size() - 1;
}

namespace {

// Adapts the table to the hook's form. It changes the selected colour like any colorSelect call
// and reports success in every case.
int lookupByReference(const char* name, int& r, int& g, int& b)
{
    colorSelect(name);
    r = colorGetR();
    g = colorGetG();
    b = colorGetB();
    return 1;
}

} // namespace

void colorInstallHooks()
{
    gColorLookupHook = lookupByReference;
}

// Gives null before the first selection and after an unload; the channel getters turn that into 0,
// which is black.
static CColorEngine::CCol* selectedColor()
{
    int id = ColorEngine.selected;
    if (id < 0 || id >= (int)ColorEngine.ColorList.size())
        return nullptr;
    return &ColorEngine.ColorList[id];
}

int colorGetR()
{
    CColorEngine::CCol* col = selectedColor();
    return col ? col->r : 0;
}

int colorGetG()
{
    CColorEngine::CCol* col = selectedColor();
    return col ? col->g : 0;
}

int colorGetB()
{
    CColorEngine::CCol* col = selectedColor();
    return col ? col->b : 0;
}

void colorUnloadAll()
{
    ColorEngine.ColorList.clear();
    ColorEngine.selected = -1;
}

// Changes the entry in memory as well as the file, so the next lookup shows the new colour without
// a reload. Without a selected colour nothing is changed or saved.
void colorSetDevOnly(int r, int g, int b)
{
    CColorEngine::CCol* col = selectedColor();
    if (!col)
        return;
    col->r = r;
    col->g = g;
    col->b = b;
    iniSaveInt(COLOR_FILENAME, col->name.c_str(), "r", r);
    iniSaveInt(COLOR_FILENAME, col->name.c_str(), "g", g);
    iniSaveInt(COLOR_FILENAME, col->name.c_str(), "b", b);
}

void colorEditorSetAndSave(int r, int g, int b)
{
    colorSetDevOnly(r, g, b);
}

// Counts the colours looked up so far, not those in the file. Valid ids for colorEditorGetName run
// from 0 to one less than this.
int colorEditorGenNum()
{
    return (int)ColorEngine.ColorList.size();
}

const char* colorEditorGetName(int id)
{
    if (id < 0 || id >= (int)ColorEngine.ColorList.size()) {
        Log.e("[color] getName Id out of range!\n");
        return "???";
    }
    return ColorEngine.ColorList[id].name.c_str();
}

// ---- variables -----------------------------------------------------------------

int getVariable(const char* name)
{
    std::deque<CVariableEngine::CVariable>& list = VariableEngine.VariableList;
    for (size_t i = 0; i < list.size(); i++) {
        if (list[i].name == name) {
            VariableEngine.selected = (int)i;
            return list[i].value;
        }
    }
    CVariableEngine::CVariable var;
    var.name = name;
    var.value = iniGetInt(VARIABLE_FILENAME, name, "v", "0");
    var.status = 1;
    list.push_back(var);
    VariableEngine.selected = (int)list.size() - 1;
    return var.value;
}

void variableUnloadAll()
{
    VariableEngine.VariableList.clear();
    VariableEngine.selected = -1;
}

// ---- text sets -------------------------------------------------------------------

std::string replaceAll(std::string str, const std::string& from, const std::string& to)
{
    // An empty search text is found at every position, so without this test the loop would not
    // end.
    if (from.empty())
        return str;
    size_t pos = 0;
    while ((pos = str.find(from, pos)) != std::string::npos) {
        str.replace(pos, from.size(), to);
        // Stepping over the inserted text keeps it from being searched again; replacing "a" with
        // "aa" would otherwise go on forever.
        pos += to.size();
    }
    return str;
}

// The same name may occur in several sets, so both must match. The set is a file name without
// folder and extension: "abc" is read from data/abc.ini.
const char* textloaderSelect(const char* set, const char* name)
{
    std::deque<CTextLoaderEngine::CText>& list = TextLoaderEngine.TextList;
    for (size_t i = 0; i < list.size(); i++) {
        if (list[i].name == name && list[i].file == set) {
            TextLoaderEngine.selected = (int)i;
            return list[i].text.c_str();
        }
    }
    std::string path = std::string("data/") + set + ".ini";
    CTextLoaderEngine::CText text;
    text.file = set;
    text.name = name;
    // The files write a line break as the two characters backslash and n.
    text.text = replaceAll(iniGetString(path.c_str(), name, "text", ""), "\\n", "\n");
    list.push_back(text);
    TextLoaderEngine.selected = (int)list.size() - 1;
    Log.i("[notice][textloader] \"%s\" '%s' - '%s' #%d loaded.\n", path.c_str(), set, name,
          TextLoaderEngine.selected);
    return list.back().text.c_str();
}

void textloaderUnloadAll()
{
    TextLoaderEngine.TextList.clear();
    TextLoaderEngine.selected = -1;
}

// Text pointers and colour names handed out earlier are no longer valid after this and must be
// fetched again.
void resourcesDevReload()
{
    colorUnloadAll();
    variableUnloadAll();
    textloaderUnloadAll();
    Log.i("[resources] colours, variables and texts unloaded\n");
}

// ---- number formatting -----------------------------------------------------------

const char* my_number_format(long long n)
{
    static char buffers[128][64];
    static int next = 0;
    char* out = buffers[next];
    next = (next + 1) % 128;

    // Work on the magnitude as unsigned, so the most negative value has one too.
    unsigned long long magnitude = n < 0 ? 0ULL - (unsigned long long)n : (unsigned long long)n;
    char digits[32];
    int len = std::snprintf(digits, sizeof digits, "%llu", magnitude);
    int pos = 0;
    if (n < 0)
        out[pos++] = '-';
    for (int i = 0; i < len; i++) {
        // A comma goes in wherever the digits still to come are a multiple of three. For 1234567
        // that is before the digits at index 1 and 4, giving 1,234,567. The test on i prevents a
        // leading comma, as in 123.
        if (i > 0 && (len - i) % 3 == 0)
            out[pos++] = ',';
        out[pos++] = digits[i];
    }
    out[pos] = 0;
    return out;
}

const char* my_number_format(int n)
{
    return my_number_format((long long)n);
}

// ---- web addresses -----------------------------------------------------------------

int engineOpenUrl(const char* url)
{
    // Only web addresses: the address is handed to the desktop's opener,
    // which would just as happily open a local file or a program.
    if (!url || (std::strncmp(url, "http://", 7) != 0 && std::strncmp(url, "https://", 8) != 0)) {
        Log.e("[engine] engineOpenUrl(\"%s\") refused: not an http or https address\n", url ? url : "");
        return 0;
    }
    // SDL returns 0 on success here. On failure its error text is cleared after logging, so that a
    // later SDL_GetError does not report this one again.
    if (SDL_OpenURL(url) != 0) {
        Log.e("[engine] engineOpenUrl(\"%s\") failed: %s\n", url, SDL_GetError());
        SDL_ClearError();
        return 0;
    }
    Log.i("[engine] engineOpenUrl(\"%s\")\n", url);
    return 1;
}
