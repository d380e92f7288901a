/*
 * Turns a language symbol into a numeric id, a character table and a text catalogue. setLanguage
 * drives all three and leaves the results in Settings and two global objects, which getText and
 * get consult afterwards. The catalogue is replaced with each selection, while a character table
 * stays in its slot once loaded. Offsets and counts from a catalogue are checked against its size
 * before they are followed.
 */
#include "core/translation.h"

#include "core/config.h"
#include "core/log.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

CSimpleGetText SimpleGetText;
CConvertISOToUNICODE ConvertISOToUNICODE;
void (*gTranslationEncodingHook)(const char* encodingName) = nullptr;

namespace {

// Assembles the bytes one by one, so host byte order and alignment do not matter: 01 02 00 00
// gives 513. The caller must make sure that four bytes exist at the position.
uint32_t readLE32(const std::vector<uint8_t>& data, size_t at) {
  return uint32_t(data[at]) | uint32_t(data[at + 1]) << 8 | uint32_t(data[at + 2]) << 16 |
         uint32_t(data[at + 3]) << 24;
}

// The string a table entry points at, or nullptr when the entry or its zero byte lies
// outside the file.
const char* internal_moString(const std::vector<uint8_t>& data, size_t entryAt) {
  if (entryAt + 8 > data.size()) return nullptr;
  // An entry is a length followed by an offset. The length is not used: the text ends at its first
  // zero byte, so plural forms stored behind that byte are not kept.
  size_t offset = readLE32(data, entryAt + 4);
  if (offset >= data.size()) return nullptr;
  const void* end = std::memchr(data.data() + offset, 0, data.size() - offset);
  if (!end) return nullptr;
  return reinterpret_cast<const char*>(data.data() + offset);
}

bool internal_readWholeFile(const char* path, std::vector<uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  // A failed tellg gives -1; testing it before the resize keeps it from becoming a huge size_t.
  if (!in || size < 0) return false;
  in.seekg(0, std::ios::beg);
  out.resize(size_t(size));
  if (size > 0) in.read(reinterpret_cast<char*>(out.data()), size);
  return bool(in);
}

struct LanguageEntry {
  const char* symbol;
  int languageID;
  const char* encoding;
};

// English has no row: its id comes from the LANG_en_EN fallback, and having no encoding it leaves
// the current character table selected.
const LanguageEntry LANGUAGES[] = {
    {"de_DE", 2, "8859-1"}, {"fr_FR", 3, "8859-1"}, {"es_ES", 4, "8859-1"},
    {"pt_BR", 5, "8859-1"}, {"ru_RU", 6, "8859-5"}, {"pl_PL", 7, "8859-2"},
};

const LanguageEntry* internal_findLanguage(const char* symbol) {
  if (!symbol) return nullptr;
  for (const LanguageEntry& entry : LANGUAGES)
    if (std::strcmp(entry.symbol, symbol) == 0) return &entry;
  return nullptr;
}

// A language symbol becomes part of a file path, so only "xx_XX" shapes are accepted.
bool internal_isLanguageSymbol(const char* symbol) {
  if (!symbol || std::strlen(symbol) != 5) return false;
  return std::islower((unsigned char)symbol[0]) && std::islower((unsigned char)symbol[1]) &&
         symbol[2] == '_' && std::isupper((unsigned char)symbol[3]) &&
         std::isupper((unsigned char)symbol[4]);
}

}  // namespace

int CSimpleGetText::loadTranslation(const char* path) {
  translationMap.clear();
  // The separate probe lets callers tell a file that does not open (-1) from one that opens but
  // cannot be read (-2).
  std::ifstream probe(path, std::ios::binary);
  if (!probe) {
    Log.i("[CSimpleGetText][loadTranslation] error opening mo file '%s'.\n", path);
    return -1;
  }
  probe.close();
  std::vector<uint8_t> data;
  if (!internal_readWholeFile(path, data)) {
    Log.i("[CSimpleGetText][loadTranslation] error reading mo file '%s'.\n", path);
    return -2;
  }
  return loadTranslationFromMemory(data.data(), data.size(), path);
}

int CSimpleGetText::loadTranslationFromMemory(const uint8_t* bytes, size_t size, const char* name) {
  translationMap.clear();
  const std::vector<uint8_t> data(bytes, bytes + size);
  // The last header field used is the four-byte word at offset 16, hence the minimum of 20 bytes.
  if (data.size() < 20) {
    Log.e("[CSimpleGetText][loadTranslation] malformed mo file '%s' (header).\n", name);
    return -3;
  }
  // The 64-bit type keeps the table check from wrapping: a count of 536870912 times 8 is 2^32,
  // which would be 0 in 32 bits and pass.
  uint64_t count = readLE32(data, 8);
  uint64_t idsAt = readLE32(data, 12);
  uint64_t translationsAt = readLE32(data, 16);
  if (idsAt + count * 8 > data.size() || translationsAt + count * 8 > data.size()) {
    Log.e("[CSimpleGetText][loadTranslation] malformed mo file '%s' (tables).\n", name);
    return -3;
  }
  for (uint64_t i = 0; i < count; i++) {
    const char* id = internal_moString(data, size_t(idsAt + i * 8));
    const char* translation = internal_moString(data, size_t(translationsAt + i * 8));
    if (!id || !translation) {
      // half a catalogue would mix languages on screen: all or nothing
      translationMap.clear();
      Log.e("[CSimpleGetText][loadTranslation] malformed mo file '%s' (string %d).\n",
                              name, int(i));
      return -3;
    }
    translationMap.emplace(id, translation);  // the first pair of a duplicate id stays
  }
  // Duplicate ids count once, so this can be lower than the count in the header.
  return int(translationMap.size());
}

int CSimpleGetText::loadTranslation(const char* localePath, const char* language,
                                    const char* domainName) {
  std::string path = std::string(localePath) + language + "/" + domainName + "-" + language + ".mo";
  return loadTranslation(path.c_str());
}

const char* CSimpleGetText::getText(const char* text) {
  if (!text) return text;
  // An unknown text gets an empty entry, so the map also collects untranslated texts and the dump
  // lists them. Map nodes do not move on insertion, which keeps pointers returned earlier valid.
  // For an untranslated text the caller gets its own pointer back, which lives only as long as the
  // caller's buffer.
  auto found = translationMap.try_emplace(text).first;
  if (found->second.empty()) return text;
  return found->second.c_str();
}

void CSimpleGetText::testDumpStringsToLogs() {
  for (const auto& [id, translation] : translationMap)
    Log.i("[CSimpleGetText][testDumpStringsToLogs] %s = %s\n", id.c_str(),
                            translation.c_str());
}

const char* _(const char* text) { return SimpleGetText.getText(text); }

int CConvertISOToUNICODE::selectCharacterEncoding(const char* name) {
  int family = 0, part = 0;
  // "8859-5" gives family 8859 and part 5. The part indexes mapping, so it must lie in 1..16; a
  // rejected name leaves the previous selection in force.
  if (!name || std::sscanf(name, "%d-%d", &family, &part) != 2 || part < 1 || part > 16) {
    Log.i("[CConvertISOToUNICODE::selectCharacterEncoding] outside of legal range! (%d)\n",
                            part);
    return 0;
  }
  // Selected before loading: if the file is missing, get returns 0 for each byte until another
  // table is chosen, and selecting this part again retries the load.
  mappingID = part;
  reportedGetBeforeLoad = false;
  if (!mapping[part].is_table_initialized) {
    Log.i("[CConvertISOToUNICODE::selectCharacterEncoding] Loading charset table: %d-%d\n",
                            family, part);
    // the path is built from the parsed numbers, never from the raw name
    char path[64];
    std::snprintf(path, sizeof path, "data/locale/%d-%d.TXT", family, part);
    loadTable(part, path);
  }
  return mapping[part].is_table_initialized ? 1 : 0;
}

int CConvertISOToUNICODE::loadTable(int slot, const char* path) {
  if (slot < 1 || slot > 16) return 0;
  std::ifstream in(path);
  if (!in) {
    Log.i("[ConvertISOToUNICODE][load] could not open file '%s'\n", path);
    return 0;
  }
  return loadTableFromStream(slot, in, path);
}

int CConvertISOToUNICODE::loadTableFromStream(int slot, std::istream& in, const char* name) {
  if (slot < 1 || slot > 16) return 0;
  CConvertISOToUNICODEMapping& target = mapping[slot];
  // Bytes the file does not list must read as 0, also when a slot is loaded a second time.
  std::memset(target.table, 0, sizeof target.table);
  std::string line;
  bool inHeader = true;
  while (std::getline(in, line)) {
    // Only the leading block of # lines is skipped here; later lines that do not start with two
    // hex numbers are dropped by the sscanf test. A line "0xA1 0x0401" sets table[161] to 1025.
    if (inHeader && !line.empty() && line[0] == '#') continue;
    inHeader = false;
    unsigned long byte = 0, codePoint = 0;
    if (std::sscanf(line.c_str(), "%lx %lx", &byte, &codePoint) != 2) continue;
    if (byte > 255 || codePoint > 0x10FFFF) {
      Log.w("[ConvertISOToUNICODE][load] '%s': entry 0x%lX -> 0x%lX ignored\n",
                              name, byte, codePoint);
      continue;
    }
    target.table[byte] = uint32_t(codePoint);
  }
  target.is_table_initialized = true;
  return 1;
}

uint32_t CConvertISOToUNICODE::get(unsigned char byte) {
  if (mappingID < 1 || mappingID > 16 || !mapping[mappingID].is_table_initialized) {
    if (!reportedGetBeforeLoad) Log.i("[ConvertISOToUNICODE][get] get called before load\n");
    reportedGetBeforeLoad = true;
    return 0;
  }
  return mapping[mappingID].table[byte];
}

int translationLanguageId(const char* symbol) {
  const LanguageEntry* entry = internal_findLanguage(symbol);
  return entry ? entry->languageID : LANG_en_EN;
}

const char* translationEncodingOf(const char* symbol) {
  const LanguageEntry* entry = internal_findLanguage(symbol);
  return entry ? entry->encoding : nullptr;
}

namespace {
char selectedEncoding[16] = "";
}

const char* translationSelectedEncoding() { return selectedEncoding; }

int setLanguage(const char* symbol) {
  int languageID = translationLanguageId(symbol);
  Settings.languageID = languageID;
  if (const char* encoding = translationEncodingOf(symbol)) {
    // The table and the stored name are updated before the hook runs, so a listener that rebuilds
    // glyphs already sees the new selection. The hook is called even when the table could not be
    // loaded.
    ConvertISOToUNICODE.selectCharacterEncoding(encoding);
    std::snprintf(selectedEncoding, sizeof selectedEncoding, "%s", encoding);
    if (gTranslationEncodingHook) gTranslationEncodingHook(encoding);
  }
  // A well-formed symbol without a catalogue file also ends with an empty map, because loading
  // clears it first; texts then appear in English.
  if (internal_isLanguageSymbol(symbol))
    SimpleGetText.loadTranslation("data/locale/", symbol, "gh");
  else
    SimpleGetText.translationMap.clear();
  return languageID;
}
