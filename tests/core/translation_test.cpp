// Catalogues here are made by GNU msgfmt from small .po texts, so the reader is checked
// against the real tool's output; faults are then cut or patched into those files.
#include "core/translation.h"

#include "core/config.h"
#include "core/log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The entry with the empty id is the catalogue header. msgfmt leaves out "Untranslated" because
// its text is empty, so the compiled file holds four entries. msgfmt sorts by id, which puts
// "Zebra" last; the duplicate test depends on that.
const char* SAMPLE_PO = R"(msgid ""
msgstr ""
"Project-Id-Version: gearhold-test\n"
"Content-Type: text/plain; charset=ISO-8859-1\n"

msgid "Factory"
msgstr "Fabrik"

msgid "End Turn"
msgstr "Runde beenden"

msgid "Untranslated"
msgstr ""

msgid "Zebra"
msgstr "Zebra-DE"
)";

// The process id in the name keeps test programs that run at the same time apart. All tests of one
// process share the folder, so a file name used twice is overwritten. An unset or empty
// GH_TEST_SCRATCH falls back to the system's temporary folder.
fs::path scratchDir() {
  const char* base = std::getenv("GH_TEST_SCRATCH");
  fs::path dir = fs::path(base && *base ? base : fs::temp_directory_path().string()) /
                 ("translation_test_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  return dir;
}

// Compiles `po` with msgfmt and returns the .mo path.
fs::path compileCatalogue(const std::string& name, const std::string& po) {
  fs::path dir = scratchDir();
  fs::path poPath = dir / (name + ".po");
  fs::path moPath = dir / (name + ".mo");
  // The stream is a temporary object that closes at the end of this statement, so the text is
  // completely on disk before msgfmt starts.
  std::ofstream(poPath, std::ios::binary) << po;
  // The single quotes keep a path with blanks together as one shell argument.
  std::string command = "msgfmt -o '" + moPath.string() + "' '" + poPath.string() + "'";
  // EXPECT is used because ASSERT works only in functions that return void. If msgfmt is not
  // installed, the test goes on and fails again at loading.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return moPath;
}

// istreambuf_iterator delivers every byte unchanged, whereas istream_iterator would skip bytes
// that look like white space. A file that cannot be opened gives an empty vector.
std::vector<uint8_t> readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

fs::path writeBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
  fs::path path = scratchDir() / name;
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               std::streamsize(bytes.size()));
  return path;
}

// Reads four bytes with the lowest first: 10 00 00 00 in hex gives 16. Each byte is widened before
// the shift so that the top byte does not run into the sign bit of an int. There is no range
// check, so at + 3 must lie inside the data.
uint32_t le32(const std::vector<uint8_t>& d, size_t at) {
  return uint32_t(d[at]) | uint32_t(d[at + 1]) << 8 | uint32_t(d[at + 2]) << 16 |
         uint32_t(d[at + 3]) << 24;
}

// The reverse of le32: the value 0x0102 is stored as 02 01 00 00. It overwrites bytes in place and
// never makes the vector longer.
void putLe32(std::vector<uint8_t>& d, size_t at, uint32_t v) {
  for (int i = 0; i < 4; i++) d[at + i] = uint8_t(v >> (8 * i));
}

// The log goes to the scratch folder, never into the source tree.
struct ScratchLog : ::testing::Environment {
  // Runs once before the first test. The format adds the slash that prefPath needs, since the log
  // file name is joined to it directly.
  void SetUp() override {
    std::snprintf(Config.prefPath, sizeof Config.prefPath, "%s/", scratchDir().string().c_str());
    Config.writeLogsToRootFolder = 0;
  }
};
// Initialised before main, so the environment is registered by the time the tests run. GoogleTest
// takes ownership of the object, so it must not be deleted here.
const auto* const scratchLog = ::testing::AddGlobalTestEnvironment(new ScratchLog);

// Searches the complete list, which these tests never clear. A match can therefore come from an
// earlier test, so the text searched for should be specific.
bool logged(const std::string& text) {
  for (const auto& entry : EngineLogInternal.errors)
    if (entry.text.find(text) != std::string::npos) return true;
  return false;
}

class TranslationTest : public ::testing::Test {
protected:
  // SimpleGetText is global; emptying the map makes the next test start without a catalogue.
  void TearDown() override { SimpleGetText.translationMap.clear(); }
};

}  // namespace

TEST_F(TranslationTest, LooksUpTextsOfAMsgfmtCatalogue) {
  const char* beforeLoad = "Factory";
  // EXPECT_EQ on two char pointers compares addresses, not text. It proves that an unknown id is
  // handed back as it came, without a copy.
  EXPECT_EQ(_(beforeLoad), beforeLoad) << "no catalogue: the caller's own pointer comes back";
  EXPECT_STREQ(_(""), "");

  fs::path mo = compileCatalogue("sample", SAMPLE_PO);
  EXPECT_EQ(SimpleGetText.loadTranslation(mo.string().c_str()), 4) << "header + 3 translated";

  EXPECT_STREQ(_("Factory"), "Fabrik");
  EXPECT_STREQ(_("End Turn"), "Runde beenden");
  EXPECT_STREQ(_("Zebra"), "Zebra-DE");
  const char* unknown = "Not in the catalogue";
  EXPECT_EQ(_(unknown), unknown);
  EXPECT_EQ(_(unknown), unknown) << "the empty entry added by the first lookup keeps English";
  // A search is used because the header holds further lines besides this one. Before loading, the
  // same lookup of "" gave an empty string.
  EXPECT_NE(std::strstr(_(""), "Project-Id-Version: gearhold-test"), nullptr)
      << "the header is stored under the empty id";
}

TEST_F(TranslationTest, PathFromLocaleLanguageAndDomain) {
  fs::path mo = compileCatalogue("sample", SAMPLE_PO);
  fs::path localeDir = scratchDir() / "locale";
  fs::create_directories(localeDir / "de_DE");
  // The path is built from the prefix, the language, and the domain joined to the language: "gh"
  // and "de_DE" give "de_DE/gh-de_DE.mo". Without overwrite_existing, copy_file would throw if the
  // file were already there.
  fs::copy_file(mo, localeDir / "de_DE" / "gh-de_DE.mo", fs::copy_options::overwrite_existing);
  std::string prefix = localeDir.string() + "/";
  EXPECT_GT(SimpleGetText.loadTranslation(prefix.c_str(), "de_DE", "gh"), 0);
  EXPECT_STREQ(_("Factory"), "Fabrik");
}

TEST_F(TranslationTest, MissingFileLeavesEnglishAndDropsTheOldCatalogue) {
  fs::path mo = compileCatalogue("sample", SAMPLE_PO);
  // A good catalogue is loaded first, so that the empty map below shows the old texts were dropped
  // and not that there never were any.
  ASSERT_GT(SimpleGetText.loadTranslation(mo.string().c_str()), 0);
  EXPECT_LT(SimpleGetText.loadTranslation((scratchDir() / "absent.mo").string().c_str()), 0);
  EXPECT_TRUE(SimpleGetText.translationMap.empty());
  EXPECT_TRUE(logged("[CSimpleGetText][loadTranslation] error opening mo file '"));
  EXPECT_STREQ(_("Factory"), "Factory");
}

TEST_F(TranslationTest, FirstOfDuplicateIdsWins) {
  // msgfmt refuses duplicate ids, so point the id of "Zebra" (sorted last) at the
  // string of "End Turn": the catalogue then holds "End Turn" twice.
  std::vector<uint8_t> bytes = readBytes(compileCatalogue("dup", SAMPLE_PO));
  // In a .mo file the number of strings stands at byte 8, the offset of the id table at byte 12
  // and that of the translation table at byte 16. Each table entry takes 8 bytes, first the length
  // and then the offset of the text, which explains the i * 8 + 4 below.
  uint32_t count = le32(bytes, 8), ids = le32(bytes, 12);
  int endTurn = -1;
  for (uint32_t i = 0; i < count; i++) {
    const char* id = reinterpret_cast<const char*>(bytes.data() + le32(bytes, ids + i * 8 + 4));
    if (std::strcmp(id, "End Turn") == 0) endTurn = int(i);
  }
  ASSERT_GE(endTurn, 0);
  // If "End Turn" were the last entry, the patch below would copy it onto itself and no duplicate
  // would arise.
  ASSERT_LT(uint32_t(endTurn), count - 1);
  size_t last = ids + (count - 1) * 8;
  // Only the length and offset of the last id change; its translation is still "Zebra-DE". If the
  // later entry won, "End Turn" would therefore read "Zebra-DE".
  putLe32(bytes, last, le32(bytes, ids + endTurn * 8));
  putLe32(bytes, last + 4, le32(bytes, ids + endTurn * 8 + 4));

  EXPECT_GT(SimpleGetText.loadTranslation(writeBytes("dup-patched.mo", bytes).string().c_str()), 0);
  EXPECT_STREQ(_("End Turn"), "Runde beenden");
  // No entry has the id "Zebra" any more, so the lookup returns the English text.
  EXPECT_STREQ(_("Zebra"), "Zebra");
}

TEST_F(TranslationTest, MalformedCataloguesAreRefusedWhole) {
  const std::vector<uint8_t> good = readBytes(compileCatalogue("good", SAMPLE_PO));
  const uint32_t count = le32(good, 8), ids = le32(good, 12), translations = le32(good, 16);
  // Offset of the last translation's text, taken from the last entry of the translation table. It
  // marks where to cut so that both tables stay whole and only this string is damaged.
  const size_t lastString = le32(good, translations + (count - 1) * 8 + 4);

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // Changes one 32-bit field in a fresh copy, so each case carries exactly one fault and the good
  // bytes stay as they were.
  auto patched = [&](size_t at, uint32_t value) {
    std::vector<uint8_t> b = good;
    putLe32(b, at, value);
    return b;
  };
  auto cut = [&](size_t size) { return std::vector<uint8_t>(good.begin(), good.begin() + size); };
  // Each row breaks one check the loader must make before it uses a number from the file. cut(10)
  // ends inside the count field at byte 8, and cut(ids + 12) ends in the middle of the second
  // 8-byte table entry. The count 0xFFFFFFFF times 8 does not fit into 32 bits, so a size check in
  // 32-bit arithmetic would work with a wrapped number. An offset equal to the file size leaves no
  // room even for the closing zero byte.
  std::vector<Case> cases = {
      {"empty file", {}},
      {"cut inside the header", cut(10)},
      {"cut inside the id table", cut(ids + 12)},
      {"cut inside the last string", cut(lastString + 2)},
      {"count far past the end", patched(8, 0x10000000)},
      {"count that overflows 32 bits when multiplied", patched(8, 0xFFFFFFFF)},
      {"id table outside the file", patched(12, uint32_t(good.size()))},
      {"translation table outside", patched(16, 0xFFFFFFF0)},
      {"string offset outside", patched(ids + 4, uint32_t(good.size() + 100))},
      {"string offset at the very end", patched(translations + 4, uint32_t(good.size()))},
  };
  // a last string without its zero byte: drop the final NUL of the file
  std::vector<uint8_t> noNul = good;
  while (!noNul.empty() && noNul.back() == 0) noNul.pop_back();
  ASSERT_GT(lastString, 0u);
  // Added only if part of the last string is still there after the zero bytes are gone; otherwise
  // the case would test a missing string instead of a missing terminator.
  if (noNul.size() > lastString) cases.push_back({"last string without zero byte", noNul});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path path = writeBytes("bad.mo", c.bytes);
    EXPECT_LT(SimpleGetText.loadTranslation(path.string().c_str()), 0);
    // No entry may remain from the part read before the fault was found, otherwise a damaged file
    // would give a half-translated game.
    EXPECT_TRUE(SimpleGetText.translationMap.empty());
    EXPECT_STREQ(_("Factory"), "Factory");
  }
  EXPECT_TRUE(logged("malformed mo file"));
  // The status only rises during a run, so an earlier and worse problem may already have set it
  // above 2.
  EXPECT_GE(Log.status, 2) << "a refused catalogue is an error";
}

TEST_F(TranslationTest, DumpListsEveryPairInTheLog) {
  ASSERT_GT(SimpleGetText.loadTranslation(compileCatalogue("dump", SAMPLE_PO).string().c_str()), 0);
  SimpleGetText.testDumpStringsToLogs();
  EXPECT_TRUE(logged("[CSimpleGetText][testDumpStringsToLogs] Factory = Fabrik\n"));
  EXPECT_TRUE(logged("[CSimpleGetText][testDumpStringsToLogs] End Turn = Runde beenden\n"));
  // Two blanks precede the equals sign because the id printed between them is empty.
  EXPECT_TRUE(logged("[CSimpleGetText][testDumpStringsToLogs]  = Project-Id-Version")) << "the header";
}

TEST(CharsetTable, ReadsTheShippedTables) {
  // A converter of its own, not the global one, so that no table is loaded yet and the flags
  // checked at the end reflect only the selections made here.
  CConvertISOToUNICODE convert;
  struct Case {
    const char* name;
    unsigned char byte;
    uint32_t codePoint;
  };
  // code points written out from the published character charts
  const Case cases[] = {
      {"8859-1", 'A', 0x41}, {"8859-1", 0xE4, 0xE4},   {"8859-1", 0x80, 0x80},
      {"8859-2", 0xB3, 0x142 /* l with stroke */},    {"8859-2", 0xA1, 0x104},
      {"8859-5", 0xB0, 0x410 /* Cyrillic A */},       {"8859-5", 0xEF, 0x44F},
      {"8859-5", 'z', 'z'},
  };
  // Several rows name the same set, so selecting a set whose table is already loaded must also
  // return 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " byte " + std::to_string(c.byte));
    ASSERT_EQ(convert.selectCharacterEncoding(c.name), 1);
    EXPECT_EQ(convert.get(c.byte), c.codePoint);
  }
  // The index into mapping is the part number itself, so "8859-1" uses entry 1; entry 3 belongs to
  // a set that no row selects.
  EXPECT_TRUE(convert.mapping[1].is_table_initialized);
  EXPECT_FALSE(convert.mapping[3].is_table_initialized) << "tables load on first selection only";
}

TEST(CharsetTable, RefusesPartNumbersOutsideOneToSixteen) {
  CConvertISOToUNICODE convert;
  // Selects a valid set first, so there is a selection that the refused names could wrongly
  // replace.
  ASSERT_EQ(convert.selectCharacterEncoding("8859-5"), 1);
  // Covers the numbers just outside both ends, a negative one, and names with no part number at
  // all.
  for (const char* name : {"8859-0", "8859-17", "8859--1", "8859", "", "latin"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(convert.selectCharacterEncoding(name), 0);
    EXPECT_EQ(convert.mappingID, 5) << "a refused name keeps the selected set";
  }
}

TEST(CharsetTable, MissingOrOddFilesGiveNoCharacters) {
  CConvertISOToUNICODE convert;
  EXPECT_EQ(convert.get('A'), 0u) << "nothing selected yet";
  EXPECT_EQ(convert.selectCharacterEncoding("8859-16"), 0) << "no table shipped for 8859-16";
  // Counted after the failed selection, so the single new entry has to come from the get calls in
  // the loop. They ask for 224 bytes and may report the missing table only once.
  size_t before = EngineLogInternal.errors.size();
  for (int byte = 32; byte < 256; byte++) EXPECT_EQ(convert.get((unsigned char)byte), 0u);
  EXPECT_EQ(EngineLogInternal.errors.size(), before + 1) << "reported once, not per byte";

  fs::path path = scratchDir() / "odd.TXT";
  // Mixes valid lines with comments, a blank line, plain words, a byte value above 255 and a
  // number above the highest Unicode code point. Blanks and tabs both separate the columns. Bad
  // lines are skipped without giving up the table, so loading still returns 1.
  std::ofstream(path) << "# header\n#\n0x41 0x0041 # A\n\nnot a line\n0x1FF 0x20AC\n0xC0\t0x20AC\t# euro\n"
                         "0x42 0x7FFFFFFF\n";
  ASSERT_EQ(convert.loadTable(4, path.string().c_str()), 1);
  // loadTable fills entry 4 but does not select it, so the test sets the selection by hand.
  convert.mappingID = 4;
  EXPECT_EQ(convert.get('A'), 0x41u);
  EXPECT_EQ(convert.get(0xC0), 0x20ACu);
  // Cut down to eight bits, 0x1FF would become 0xFF, so this is the byte where a missing range
  // check would show.
  EXPECT_EQ(convert.get(0xFF), 0u) << "a byte value past 255 must not land in the table";
  EXPECT_EQ(convert.get('B'), 0u) << "no such code point";
  EXPECT_EQ(convert.get('C'), 0u) << "bytes not listed have no character";
}

TEST(Language, TableChoosesIdAndCharacterSet) {
  struct Case {
    const char* symbol;
    int id;
    const char* encoding;
  };
  // A symbol that is not in the table, including the empty one, counts as English: id 1 and no
  // character set of its own.
  const Case cases[] = {{"en_EN", 1, nullptr},   {"de_DE", 2, "8859-1"}, {"fr_FR", 3, "8859-1"},
                        {"es_ES", 4, "8859-1"},  {"pt_BR", 5, "8859-1"}, {"ru_RU", 6, "8859-5"},
                        {"pl_PL", 7, "8859-2"},  {"xx_XX", 1, nullptr},  {"", 1, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.symbol);
    EXPECT_EQ(translationLanguageId(c.symbol), c.id);
    if (c.encoding)
      EXPECT_STREQ(translationEncodingOf(c.symbol), c.encoding);
    else
      EXPECT_EQ(translationEncodingOf(c.symbol), nullptr);
  }
}

TEST(Language, RussianThenEnglishKeepsTheCyrillicSet) {
  // Static, because a lambda without captures can still use it; a normal local variable would have
  // to be captured.
  static std::string lastEncoding;
  gTranslationEncodingHook = [](const char* name) { lastEncoding = name; };
  EXPECT_EQ(setLanguage("ru_RU"), 6);
  EXPECT_EQ(Settings.languageID, 6);
  EXPECT_EQ(lastEncoding, "8859-5");
  // Emptied so that the check below can tell whether selecting English passed another encoding
  // name to the hook.
  lastEncoding.clear();
  EXPECT_EQ(setLanguage("en_EN"), 1);
  EXPECT_EQ(Settings.languageID, 1);
  EXPECT_EQ(lastEncoding, "") << "English keeps the encoding selected before";
  // Entry 5 is the Cyrillic set that Russian selected. English text still works with it, as the
  // next check shows for 'H'.
  EXPECT_EQ(ConvertISOToUNICODE.mappingID, 5);
  EXPECT_EQ(ConvertISOToUNICODE.get('H'), uint32_t('H')) << "the lower half is ASCII";
  EXPECT_STREQ(_("Factory"), "Factory");
  // The hook is global and has to be removed before other tests change the language.
  gTranslationEncodingHook = nullptr;
}

TEST(Language, SymbolsThatAreNoLanguageNeverReachAPath) {
  // a symbol from the configuration file becomes part of a path: "../x" must not load
  fs::path mo = compileCatalogue("sample", SAMPLE_PO);
  // A catalogue is in place before the odd symbol arrives, so the empty map at the end shows that
  // setLanguage dropped it and loaded nothing instead.
  ASSERT_GT(SimpleGetText.loadTranslation(mo.string().c_str()), 0);
  // The symbol is looked up in the language table first. It is not there, so the result is
  // English, which needs no catalogue file.
  EXPECT_EQ(setLanguage("../../etc"), 1);
  EXPECT_TRUE(SimpleGetText.translationMap.empty());
}
