#pragma once
// Translation catalogues and the ISO 8859 -> Unicode tables of the current language.
// Every English text the game shows goes through _(); the font engine maps each byte of
// a translated text to a code point through ConvertISOToUNICODE.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

// The catalogue of the selected language, read whole from a GNU .mo file.
class CSimpleGetText {
public:
  // message id (the English text) -> translation; an empty translation means "use the id"
  std::map<std::string, std::string> translationMap;

  // Empties the map, then reads the catalogue; returns the number of pairs read,
  // or a negative number (map left empty) when the file is missing or malformed.
  int loadTranslation(const char* path);
  // The same for a catalogue already in memory; `name` only appears in the log.
  int loadTranslationFromMemory(const uint8_t* data, size_t size, const char* name);
  // path = localePath + language + "/" + domainName + "-" + language + ".mo"
  int loadTranslation(const char* localePath, const char* language, const char* domainName);
  // The translation, or `text` itself when there is none. The pointer stays valid until
  // the next catalogue load.
  const char* getText(const char* text);
  void testDumpStringsToLogs();
};
extern CSimpleGetText SimpleGetText;

const char* _(const char* text);
// Marks a text for the translation tools; it is translated later, where it is shown.
inline const char* _blank(const char* text) { return text; }

// One character set: the Unicode code point of every byte value (0 = no character).
struct CConvertISOToUNICODEMapping {
  bool is_table_initialized = false;
  uint32_t table[256] = {};
};

class CConvertISOToUNICODE {
public:
  // slot N holds ISO 8859-N; slot 0 is unused
  CConvertISOToUNICODEMapping mapping[17];
  int mappingID = 0;
  // get() on a slot whose file was missing is reported once per selection, not once per
  // glyph per frame
  bool reportedGetBeforeLoad = false;

  // name is "8859-N"; loads data/locale/8859-N.TXT on first selection.
  // Returns 1 when a loaded table is selected, 0 otherwise.
  int selectCharacterEncoding(const char* name);
  uint32_t get(unsigned char byte);
  // Reads one mapping file into slot `slot`; returns 1 on success, 0 when unreadable.
  int loadTable(int slot, const char* path);
  int loadTableFromStream(int slot, std::istream& in, const char* name);
};
extern CConvertISOToUNICODE ConvertISOToUNICODE;

enum enum_lang { LANG_en_EN = 1 };

// Selects a language by its symbol ("de_DE"): sets Settings.languageID, switches the
// character encoding for the languages that need one and loads the catalogue.
// Returns the language id.
int setLanguage(const char* symbol);
// The language id of a symbol (1 for English and every symbol not in the table).
int translationLanguageId(const char* symbol);
// The encoding name ("8859-5") a symbol selects, or nullptr when it keeps the current one.
const char* translationEncodingOf(const char* symbol);

// The encoding the last language selection chose ("" before any): the font engine starts
// after the settings have chosen the language, and takes this over then.
const char* translationSelectedEncoding();

// Set by the font engine at start-up: called with the encoding name whenever a language
// selects one, so that glyphs of the old character set are dropped. Null in headless tools.
extern void (*gTranslationEncodingHook)(const char* encodingName);
