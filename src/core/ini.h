#pragma once
// The one INI reader and writer: launchsettings.ini, the user configuration file and
// the data tables all go through it. Sections and keys match in any letter case, blanks
// around keys and values are ignored, one pair of quotes around a value is dropped, and
// a missing file, section or key gives the default. Writes update a key in place and
// keep every other line; a file that cannot be written keeps its old content.

class CIniSystem {
public:
  int logme = 0;  // non-zero: every read and write is logged
};
extern CIniSystem IniSystem;

// The longest value returned; longer values are cut.
constexpr int INI_VALUE_MAX = 999;
// Reads rotate through this many buffers: a returned text stays valid for the next
// INI_BUFFER_COUNT - 1 reads.
constexpr int INI_BUFFER_COUNT = 50;

// The value, or defaultvalue (null counts as "") when the file, section or key is missing.
const char* iniGetString(const char* filename, const char* section, const char* name,
                         const char* defaultvalue);
// The value through atoi / atof: leading digits count, anything unreadable gives 0.
int iniGetInt(const char* filename, const char* section, const char* name, const char* defaultvalue);
float iniGetFloat(const char* filename, const char* section, const char* name,
                  const char* defaultvalue);

// Write one key, creating the file, section or key as needed. 1 on success, 0 (with a
// log line) when the file could not be written; the old file then stays as it was.
int iniSaveString(const char* filename, const char* section, const char* name, const char* value);
int iniSaveInt(const char* filename, const char* section, const char* name, int value);      // "%d"
int iniSaveFloat(const char* filename, const char* section, const char* name, float value);  // "%f"
// Writes reach the file at once; kept for callers that flush after a batch of saves.
void iniFlush();
