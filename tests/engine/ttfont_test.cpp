// The font engine with real fonts in a real GL window (Xvfb in the test run): what is
// measured, where the cursor goes, how many quads reach the renderer and which pixels light.
#include "engine/ttfont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <SDL_opengl.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include "core/log.h"
#include "engine/graphics.h"
#include "core/translation.h"
#include "render_fixture.h"
#include "text_window.h"

namespace {

// Returns what one print adds to the running quad counter, so earlier drawing does not matter. The
// text goes through %s to keep percent signs in it from being read as a format, and the cursor is
// left behind the text.
int quadsFor(const char* text) {
  int before = textQuadsDrawn();
  tSetPosition(10, 10);
  tPrint("%s", text);
  return textQuadsDrawn() - before;
}

}  // namespace

TEST_F(FontEngineTest, StartsWithTheDefaultFontOfFontsIni) {
  EXPECT_STREQ(tGetFontName(), DEFAULT_FONT);
  EXPECT_EQ(tGetFontSize(), 16);
  ASSERT_NE(FontEngine.Font[FontEngine.iCurrentFont].ttf_font, nullptr);
}

TEST_F(FontEngineTest, MeasuresSumsOfAdvances) {
  EXPECT_EQ(tStrlen(""), 0);
  int space = tStrlen(" ");
  EXPECT_GT(space, 0);
  EXPECT_EQ(tStrlen("    "), 4 * space);
  // The literal is split before the b because a hex escape takes in every hex digit that follows,
  // and \x1fb would be one number.
  EXPECT_EQ(tStrlen("a\x01\x02\x1f" "b"), tStrlen("ab")) << "control bytes add nothing";
  // The halves add up to the whole word, so no kerning may be applied where r meets h.
  EXPECT_EQ(tStrlen("Gearhold"), tStrlen("Gear") + tStrlen("hold"));
  EXPECT_GT(tStrlen("W"), tStrlen("i"));
}

TEST_F(FontEngineTest, PrintingAdvancesTheCursorByTheMeasuredWidth) {
  tSetPosition(40, 50);
  tPrint("Price: %d%%", 12);
  EXPECT_EQ(tGetX(), 40 + tStrlen("Price: 12%"));
  EXPECT_EQ(tGetY(), 50);
  tSetPosition(40, 50);
  tPrintRaw("100%d");
  EXPECT_EQ(tGetX(), 40 + tStrlen("100%d")) << "raw printing keeps the percent sign";
  tSetPosition(40, 50);
  tPrint("a\tb\x01");
  EXPECT_EQ(tGetX(), 40 + tStrlen("ab")) << "control bytes do not move the cursor";
  tSetPosition(40, 50);
  tPrint(nullptr);
  tPrintRaw("");
  EXPECT_EQ(tGetX(), 40);
}

TEST_F(FontEngineTest, NewlineReturnsToTheLineStartOneSizeLower) {
  tSetPosition(50, 60);
  tPrint("A\nB");
  EXPECT_EQ(tGetX(), 50 + tStrlen("B"));
  EXPECT_EQ(tGetY(), 60 + 16);
  EXPECT_GT(window.litPixels(50, 60, 20, 16), 0) << "A on the first line";
  EXPECT_GT(window.litPixels(50, 76, 20, 18), 0) << "B on the second line";
  // The strip begins 2 pixels past A and ends at row 74, above the second line at 76, so B cannot
  // light it.
  EXPECT_EQ(window.litPixels(50 + tStrlen("A") + 2, 60, 40, 14), 0) << "nothing after A";
}

TEST_F(FontEngineTest, WrapsWordsBetweenTheMargins) {
  const char* text = "The quick brown fox jumps over the lazy dog and keeps running";
  tSetPosition(100, 20);
  tBeginAutoline(100, 200);
  tPrint("%s", text);
  tEndAutoline();
  // The cursor stays at the top of the last line: at y = 52 this gives (52 - 20) / 16 + 1 = 3
  // lines.
  int lines = (tGetY() - 20) / 16 + 1;
  EXPECT_GE(lines, 3);
  EXPECT_EQ(window.litPixels(201, 0, 440, 480), 0) << "no word runs past the right margin";
  EXPECT_EQ(window.litPixels(0, 0, 99, 480), 0) << "no word starts left of the margin";
  for (int line = 0; line < lines; line++)
    EXPECT_GT(window.litPixels(100, 20 + line * 16, 12, 16), 0) << "line " << line << " starts at 100";

  window.clear();
  tSetPosition(100, 300);
  tBeginAutoline(100, 200);
  tPrint("Extraordinarilylongwordwithoutspaces");
  tEndAutoline();
  // Guards the test itself: if the word fitted into the 100 pixels between the margins, the checks
  // around this one would show nothing about overflow.
  ASSERT_GT(tStrlen("Extraordinarilylongwordwithoutspaces"), 100);
  EXPECT_GT(window.litPixels(201, 300, 300, 40), 0) << "a word wider than the margins overflows";
  EXPECT_EQ(tGetX(), 100 + tStrlen("Extraordinarilylongwordwithoutspaces"))
      << "and stays whole on one line";
}

TEST_F(FontEngineTest, SameNameAndSizeReuseTheSlot) {
  tSetFont(DEFAULT_FONT, 22);
  int first = FontEngine.iCurrentFont;
  // Going to another font in between makes the next request a real search of the table and not a
  // repeat of the current font.
  tSetFont("opensans/OpenSans-Bold.ttf", 22);
  tSetFont(DEFAULT_FONT, 22);
  EXPECT_EQ(FontEngine.iCurrentFont, first);
  EXPECT_EQ(FontEngine.fontHeight, 22);
  tSetFontSize(23);
  EXPECT_NE(FontEngine.iCurrentFont, first) << "another size takes another slot";
  EXPECT_STREQ(tGetFontName(), DEFAULT_FONT);
  // Comparing slot numbers would not reveal a second copy elsewhere in the table, so the slots in
  // use with this name and height are counted.
  int slots = 0;
  for (const auto& font : FontEngine.Font)
    if (font.status && font.name == DEFAULT_FONT && font.height == 22) slots++;
  EXPECT_EQ(slots, 1);
}

TEST_F(FontEngineTest, MissingFontTakesASlotAndDrawsNothing) {
  tSetFont("no/such-font.ttf", 16);
  // A status of 1 only says that the slot is taken. It does not promise a loaded font, so printing
  // and measuring have to cope with a slot whose file was missing.
  EXPECT_EQ(FontEngine.Font[FontEngine.iCurrentFont].status, 1);
  EXPECT_EQ(quadsFor("abc"), 0);
  EXPECT_EQ(tStrlen("abc"), 0);
}

TEST_F(FontEngineTest, ShadowModesDrawTheElementRepeatedly) {
  struct Case {
    int mode, size, quadsPerGlyph;
  };
  // The counts are the letter itself plus its shadow copies. Mode 1 adds eight for each step of
  // size (1 + 8 * 2 = 17), mode 2 adds one for each step (1 + 3 = 4), and mode 3 adds six at size
  // 2.
  const Case cases[] = {{0, 1, 1}, {1, 2, 17}, {1, 1, 9}, {1, 0, 1},
                        {2, 1, 2}, {2, 3, 4},  {3, 2, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " size " + std::to_string(c.size));
    tSetShadowMode(c.mode);
    tSetShadowSize(c.size);
    EXPECT_EQ(quadsFor("A"), c.quadsPerGlyph);
    EXPECT_EQ(quadsFor("A B"), 2 * c.quadsPerGlyph) << "spaces draw nothing";
  }
}

TEST_F(FontEngineTest, DropShadowLandsBelowRightInTheShadowColour) {
  tSetShadowMode(2);
  tSetShadowSize(3);
  // A pure green shadow under a pure red letter lets each pixel be sorted by channel. The gap
  // between the limits 64 and 128 leaves out edge pixels where the two colours mix.
  tSetShadowColor(0, 255, 0);
  tSetColor(255, 0, 0);
  tSetPosition(20, 20);
  tPrint("I");
  std::vector<uint8_t> pixels = window.readPixels();
  int green = 0, red = 0, greenRight = 0;
  for (int y = 0; y < 60; y++)
    for (int x = 0; x < 60; x++) {
      const uint8_t* p = &pixels[(size_t(y) * window.width + x) * 4];
      if (p[1] > 128 && p[0] < 64) {
        green++;
        // The letter starts at 20 and its advance ends at 20 + tStrlen("I"), so green beyond that
        // can only be shadow.
        if (x > 20 + tStrlen("I")) greenRight++;
      }
      if (p[0] > 128 && p[1] < 64) red++;
    }
  EXPECT_GT(red, 0);
  EXPECT_GT(green, 0);
  EXPECT_GT(greenRight, 0) << "the shadow reaches right of the letter";
}

TEST_F(FontEngineTest, CurlyQuotesPrintAndMeasureAsStraightOnes) {
  EXPECT_EQ(tStrlen("\x91" "a\x92"), tStrlen("'a'"));
  EXPECT_EQ(tStrlen("\x93" "a\x94"), tStrlen("\"a\""));
  tSetPosition(10, 10);
  tPrint("\x93" "x\x92");
  tSetPosition(10, 100);
  tPrint("\"x'");
  std::vector<uint8_t> pixels = window.readPixels();
  size_t row = size_t(window.width) * 4;
  // Both texts start at x = 10, so whole window rows can be compared, 90 rows apart.
  for (int y = 0; y < 30; y++)
    ASSERT_EQ(std::memcmp(&pixels[(10 + y) * row], &pixels[(100 + y) * row], row), 0) << "row " << y;
  EXPECT_GT(window.litPixels(0, 10, 100, 30), 0);
  // Curly quotes were already measured and printed above. Doing both once more means that a
  // message logged at each use would be counted at least twice.
  tPrint("\x91" "again\x92");
  tStrlen("\x93" "again\x94");
  auto count = [](const char* text) {
    int n = 0;
    for (const auto& entry : EngineLogInternal.errors) n += entry.text.find(text) != std::string::npos;
    return n;
  };
  EXPECT_EQ(count("[CFontCache::printChar] Used extended ASCII simulator"), 1) << "once a run";
  EXPECT_EQ(count("[CFontCache::getStringLen] Used extended ASCII simulator"), 1);
}

TEST_F(FontEngineTest, EncodingSwitchDropsGlyphsAndAsciiStillPrints) {
  tSetPosition(10, 10);
  tPrint("Hello 123");
  std::vector<uint8_t> before = window.readPixels();
  // Status 2 marks a glyph that has been made and 0 one that has not. The switch must take the
  // glyphs of all fonts back to 0, because a byte may stand for another letter in the new
  // encoding.
  ASSERT_EQ(FontEngine.Font[FontEngine.iCurrentFont].fontcache.Glyph['H'].status, 2);

  tSetCharacterEncoding("8859-5");
  EXPECT_STREQ(tGetCharacterEncoding(), "8859-5");
  for (const auto& font : FontEngine.Font)
    for (const auto& glyph : font.fontcache.Glyph) ASSERT_EQ(glyph.status, 0);
  for (const char* encoding : {"8859-5", "", "8859-2"}) {
    SCOPED_TRACE(encoding);
    tSetCharacterEncoding(encoding);
    window.clear();
    tSetPosition(10, 10);
    tPrint("Hello 123");
    EXPECT_EQ(window.readPixels(), before) << "the lower half of every table is ASCII";
  }
}

TEST_F(FontEngineTest, CyrillicAndPolishBytesRenderTheirLetters) {
  struct Case {
    const char* encoding;
    const char* word;         // ISO 8859 bytes
    uint16_t firstCodePoint;  // the letter the first byte stands for
  };
  // In 8859-5 the first letter lies at a fixed distance from its byte, 0xBF + 0x360 = 0x41F. In
  // 8859-2 the byte 0xA3 stands for 0x141, which that distance would miss, so the two cases need
  // different tables.
  const Case cases[] = {
      {"8859-5", "\xbf\xe0\xd8\xd2\xd5\xe2", 0x41F},  // Privet
      {"8859-2", "\xa3\xf3\x64\xbc", 0x141},          // Lodz with its marks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.encoding);
    tSetCharacterEncoding(c.encoding);
    window.clear();
    tSetPosition(10, 10);
    tPrint("%s", c.word);
    EXPECT_GT(window.litPixels(10, 10, 200, 24), 30) << "glyphs, not blanks";
    EXPECT_GT(tStrlen(c.word), 20);
    auto& font = FontEngine.Font[FontEngine.iCurrentFont];
    // The cast is needed where char is signed: there 0xBF would be a negative index.
    EXPECT_EQ(font.fontcache.Glyph[(unsigned char)c.word[0]].status, 2);
    int minx, maxx, miny, maxy, advance;
    // The font is asked for the Unicode letter directly. An equal right edge shows that the glyph
    // cached under the byte was made from that letter and not from the byte's own number.
    ASSERT_EQ(TTF_GlyphMetrics(font.ttf_font, c.firstCodePoint, &minx, &maxx, &miny, &maxy, &advance), 0);
    EXPECT_EQ(font.fontcache.Glyph[(unsigned char)c.word[0]].maxx, maxx)
        << "metrics come from the mapped letter";
  }
}

TEST_F(FontEngineTest, UnmappedBytesPrintWithZeroWidth) {
  tSetCharacterEncoding("8859-1");
  ConvertISOToUNICODE.mapping[1].table[0xE9] = 0;  // pretend the table lacks the byte
  // Glyphs are kept once they are made, so they are dropped here to have \xe9 looked up in the
  // changed table.
  tUnloadAll();
  EXPECT_EQ(tStrlen("\xe9\xe9"), 0);
  EXPECT_EQ(quadsFor("\xe9"), 0);
  ConvertISOToUNICODE.mapping[1].is_table_initialized = false;  // reload for later users
}

TEST_F(FontEngineTest, NewGLContextDropsGlyphsWhichAreRemadeOnNextUse) {
  int width = tStrlen("Gearhold");
  ASSERT_NE(gDropGlyphTexturesHook, nullptr) << "the renderer calls this after a new context";
  // Called directly in place of a real context change. The cached glyphs must all go, since their
  // textures belong to the old context, and the width measured afterwards has to match the one
  // taken before.
  gDropGlyphTexturesHook();
  for (const auto& font : FontEngine.Font)
    for (const auto& glyph : font.fontcache.Glyph) ASSERT_EQ(glyph.status, 0);
  EXPECT_EQ(tStrlen("Gearhold"), width);
  // SetUp() turned the shadow off, so eight letters make eight quads.
  EXPECT_EQ(quadsFor("Gearhold"), 8);
}

TEST_F(FontEngineTest, ColoursClampAndSmartColourDerivesTheShadow) {
  tSetColor(300, -5, 128);
  EXPECT_EQ(tGetParam(TEXT_CURRENTCOLOR_R, 0), 255);
  EXPECT_EQ(tGetParam(TEXT_CURRENTCOLOR_G, 0), 0);
  EXPECT_EQ(tGetParam(TEXT_CURRENTCOLOR_B, 0), 128);
  tSetAlpha(100);
  EXPECT_EQ(tGetParam(TEXT_CURRENTCOLOR_A, 0), 100);
  // Setting the alpha of the text also sets that of the shadow.
  EXPECT_EQ(FontEngine.sdlShadowColor.a, 100);
  // Each component is multiplied by 1.5 and capped: 100 gives 150, 200 gives 300 and so 255, 30
  // gives 45. The shadow is a third of the capped result, 50, 85 and 15; dividing before the cap
  // would make its green 100.
  tSetSmartColor(100, 200, 30, 1.5f);
  EXPECT_EQ(tGetParam(TEXT_CURRENTCOLOR_R, 0), 150);
  EXPECT_EQ(tGetParam(TEXT_CURRENTCOLOR_G, 0), 255);
  EXPECT_EQ(tGetParam(TEXT_CURRENTCOLOR_B, 0), 45);
  EXPECT_EQ(FontEngine.sdlShadowColor.r, 50);
  EXPECT_EQ(FontEngine.sdlShadowColor.g, 85);
  EXPECT_EQ(FontEngine.sdlShadowColor.b, 15);
  tSetShadowMode(3);
  EXPECT_EQ(tGetParam(TEXT_CURRENTSHADOWMODE, 0), 3);
  // An unknown parameter number reads as 0.
  EXPECT_EQ(tGetParam(12345, 0), 0);
}

TEST_F(FontEngineTest, SettingsFileBesideTheFontChangesAdvanceAndTheJ) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("ttfont_settings_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The two copies hold the same font and differ only in the settings file beside one of them, so
  // a difference in behaviour has to come from that file.
  fs::copy_file("data/fonts/opensans/OpenSans-Regular.ttf", dir / "Plain.ttf",
                fs::copy_options::overwrite_existing);
  fs::copy_file("data/fonts/opensans/OpenSans-Regular.ttf", dir / "Tuned.ttf",
                fs::copy_options::overwrite_existing);
  std::ofstream(dir / "Tuned.ttf.settings.ini") << "[font]\noverrideAdvanceWithWidth = 0\ncenterLetter_J = 1\n";
  // Font names are looked up from data/fonts, so the temporary folder has to be written as a path
  // relative to it.
  std::string base = fs::relative(dir, "data/fonts").string() + "/";

  tSetFont((base + "Plain.ttf").c_str(), 16);
  auto& plain = FontEngine.Font[FontEngine.iCurrentFont];
  EXPECT_EQ(plain.isOverrideAdvanceWithWidth, 1) << "without a settings file the bitmap width is the advance";
  EXPECT_EQ(plain.fontcache.Glyph['j'].iscentred, 0);
  // Measuring makes the glyph; its width and advance can be compared only after that.
  tStrlen("j");
  EXPECT_EQ(plain.fontcache.Glyph['j'].advance, plain.fontcache.Glyph['j'].w);

  tSetFont((base + "Tuned.ttf").c_str(), 16);
  auto& tuned = FontEngine.Font[FontEngine.iCurrentFont];
  EXPECT_EQ(tuned.isOverrideAdvanceWithWidth, 0);
  EXPECT_EQ(tuned.fontcache.Glyph['j'].iscentred, 1);
  int minx, maxx, miny, maxy, advance;
  ASSERT_EQ(TTF_GlyphMetrics(tuned.ttf_font, 'W', &minx, &maxx, &miny, &maxy, &advance), 0);
  EXPECT_EQ(tStrlen("WW"), 2 * advance) << "the font's own advance";

  // a centred j is drawn half its width to the left of the cursor
  tSetPosition(100, 100);
  tPrint("j");
  // Looks only at the columns left of the cursor: for a j that is 6 wide, x from 97 to 99.
  EXPECT_GT(window.litPixels(100 - tuned.fontcache.Glyph['j'].w / 2, 100, tuned.fontcache.Glyph['j'].w / 2, 24), 0);
  fs::remove_all(dir);
}

TEST_F(FontEngineTest, ChoosingALanguageSwitchesTheFontEncoding) {
  // Makes the glyph for a, so that its status of 0 further down means it was dropped and not that
  // it never existed.
  tPrint("abc");
  setLanguage("ru_RU");
  EXPECT_STREQ(tGetCharacterEncoding(), "8859-5");
  EXPECT_EQ(FontEngine.Font[FontEngine.iCurrentFont].fontcache.Glyph['a'].status, 0) << "glyphs dropped";
  setLanguage("en_EN");
  EXPECT_STREQ(tGetCharacterEncoding(), "8859-5") << "English keeps the set chosen before";
  setLanguage("pl_PL");
  EXPECT_STREQ(tGetCharacterEncoding(), "8859-2");
}

TEST_F(FontEngineTest, DeveloperLogListingPrintsTaggedEntries) {
  Log.fe("[test] first listed\n");
  Log.fe("[test] second listed\n");
  Log.fe("[test] third, past the range\n");
  // Tests before this one may have logged fatal entries too, so the range is counted from the end
  // of the list. With 5 in total the call asks for entries 2 to 3, counted from 0 with both ends
  // included: the first two logged here. Entry 4, the third, stays out.
  int fatal = 0;
  for (const auto& entry : EngineLogInternal.errors) fatal += entry.severity == 3;
  tSetPosition(20, 30);
  EXPECT_EQ(Log.devShowErrorLogs(1, fatal - 3, fatal - 2, 3), fatal);
  EXPECT_EQ(tGetX(), 20);
  EXPECT_EQ(tGetY(), 30 + 2 * 16) << "two entries, each ending its own line";
  int tagged = tStrlen("[fatal error][test] second listed");
  EXPECT_GT(window.litPixels(20 + tagged - 10, 30 + 16, 10, 16), 0) << "tag and text on one line";
  EXPECT_EQ(window.litPixels(20 + tagged + 2, 30 + 16, 100, 16), 0);
  // below the descenders of the second line, where the third would stand
  EXPECT_EQ(window.litPixels(0, 30 + 32 + 8, 640, 30), 0) << "the third entry is outside the range";

  tSetPosition(20, 30);
  // The range now covers far more than exists, yet the return value is the same: it is the number
  // of entries of that severity, not of those shown.
  EXPECT_EQ(Log.devShowErrorLogs(0, 0, 1000, 3), fatal);
  EXPECT_EQ(tGetY(), 30) << "display mode 0 only counts";
}

TEST_F(FontEngineTest, SolidFontsDrawWithoutAntialiasing) {
  auto intermediatePixels = [&](int size) {
    tSetFont(DEFAULT_FONT, size);
    window.clear();
    tSetPosition(10, 10);
    tPrint("Round shapes: O Q @ %%");
    int soft = 0;
    std::vector<uint8_t> pixels = window.readPixels();
    // White text on black has equal components, so red alone is enough. Values between 20 and 235
    // are neither background nor full letter and count as soft edges.
    for (size_t i = 0; i < pixels.size(); i += 4)
      if (pixels[i] > 20 && pixels[i] < 235) soft++;
    return soft;
  };
  EXPECT_GT(intermediatePixels(30), 50) << "blended glyphs have soft edges";
  // The mode is taken when a font is made. The next size is therefore 31: asking for 30 again
  // would find the existing blended font.
  tSetAntiAliasingMode(0);
  int solid = intermediatePixels(31);
  // Switched back before the checks, so that fonts made by later tests are blended again.
  tSetAntiAliasingMode(1);
  EXPECT_EQ(solid, 0) << "a font made after switching is drawn solid";
  EXPECT_GT(window.litPixels(10, 10, 300, 40), 100);
}

TEST_F(FontEngineTest, LanguageChosenBeforeStartUpReachesTheFonts) {
  // start-up reads the settings, and so picks the language, before the text engine exists
  gTranslationEncodingHook = nullptr;
  setLanguage("ru_RU");
  EXPECT_STREQ(tGetCharacterEncoding(), "") << "nobody told the fonts yet";
  // With the hook gone the language change was not passed on, so tInit() itself has to pick up the
  // language that is already set.
  tInit();
  EXPECT_STREQ(tGetCharacterEncoding(), "8859-5");
  window.clear();
  tSetPosition(10, 10);
  tPrint("\xbf\xe0\xd8\xd2\xd5\xe2");
  auto& font = FontEngine.Font[FontEngine.iCurrentFont];
  int minx, maxx, miny, maxy, advance;
  ASSERT_EQ(TTF_GlyphMetrics(font.ttf_font, 0x41F, &minx, &maxx, &miny, &maxy, &advance), 0);
  EXPECT_EQ(font.fontcache.Glyph[0xBF].maxx, maxx) << "the first byte is drawn as a Cyrillic letter";
}

TEST_F(FontEngineTest, MakingASlotAgainReplacesTheOldFontAndItsGlyphs) {
  // start-up makes slot 1 again when the text engine is started a second time
  const int slot = 200, reference = 201;
  // A second slot at 40 pixels supplies the width that the remade slot has to reach, without
  // relying on a fixed number.
  ASSERT_EQ(FontEngine.createFont(reference, DEFAULT_FONT, 40), 1);
  FontEngine.setFont(reference);
  const int wanted = tStrlen("W");
  ASSERT_EQ(FontEngine.createFont(slot, DEFAULT_FONT, 12), 1);
  FontEngine.setFont(slot);
  const int small = tStrlen("W");  // makes the glyph at 12 pixels
  // If both sizes measured the same, a glyph left over from the 12-pixel font could not be told
  // from a new one.
  ASSERT_LT(small, wanted);
  ASSERT_EQ(FontEngine.createFont(slot, DEFAULT_FONT, 40), 1);
  FontEngine.setFont(slot);
  EXPECT_EQ(tStrlen("W"), wanted) << "the 12-pixel glyph was kept";
  EXPECT_EQ(tGetFontSize(), 40);
}

namespace {

// A copy of the regular font with its line metrics (ascender and descender of the
// horizontal header, in font units of a 2048 em) set to other values, so that the
// sizes below land on every kind of vertical nudge. Returns the name to ask tSetFont for.
std::string fontWithLineMetrics(int ascender, int descender) {
  namespace fs = std::filesystem;
  // The path is relative to the game folder, which became the working folder when the window was
  // opened.
  std::ifstream in("data/fonts/opensans/OpenSans-Regular.ttf", std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Font files store the high byte first: 0x06 0xCC reads as 1740. The cast to uint8_t keeps bytes
  // above 0x7F from turning negative.
  auto u16 = [&](size_t at) { return (uint8_t(bytes[at]) << 8) | uint8_t(bytes[at + 1]); };
  auto put16 = [&](size_t at, int v) {
    bytes[at] = char((v >> 8) & 0xff);
    bytes[at + 1] = char(v & 0xff);
  };
  // A 12-byte header, with the number of tables at offset 4, is followed by records of 16 bytes,
  // so record 3 starts at 12 + 48 = 60. A file that could not be read has no bytes, counts as
  // having no tables and skips the loop.
  for (size_t table = 0, tables = bytes.size() > 12 ? u16(4) : 0; table < tables; table++) {
    size_t record = 12 + 16 * table;
    if (std::memcmp(&bytes[record], "hhea", 4) != 0) continue;
    // The record keeps the table's position as four bytes from offset 8 on, put together here from
    // two halves.
    size_t header = (size_t(u16(record + 8)) << 16) | u16(record + 10);
    put16(header + 4, ascender);
    put16(header + 6, descender);
  }
  fs::path dir = fs::temp_directory_path() / ("ttfont_metrics_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // Both values go into the name, so variants do not overwrite each other: 1638 and -410 give
  // Metrics1638_410.ttf.
  std::string file = "Metrics" + std::to_string(ascender) + "_" + std::to_string(-descender) + ".ttf";
  std::ofstream(dir / file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  return fs::relative(dir / file, "data/fonts").string();
}

// Lit pixels per window row of a 640x480 frame.
std::vector<int> litRows(const std::vector<uint8_t>& pixels, int width) {
  // Four bytes make a pixel and width pixels make a row: at width 640, byte 5120 is pixel 1280 and
  // falls in row 2.
  std::vector<int> rows(pixels.size() / 4 / size_t(width), 0);
  for (size_t i = 0; i < pixels.size(); i += 4)
    if (pixels[i] > 64) rows[i / 4 / size_t(width)]++;
  return rows;
}

}  // namespace

TEST_F(FontEngineTest, EveryLineIsNudgedByTheFontsVerticalAdjustment) {
  // The nudge worked out from each font's ascent and descent at that size; the printed
  // rows are compared with the same text printed with no nudge at all.
  const std::string tight = fontWithLineMetrics(1638, -410);  // one em from top to bottom
  const std::string balanced = fontWithLineMetrics(1740, -410);  // 21 pixels from top to bottom at 20
  struct Case {
    std::string font;
    int size, nudge;
  };
  // The nudge expected is one pixel at most, whatever the sum: the -5 of the first case becomes
  // -1.
  const Case cases[] = {
      {DEFAULT_FONT, 16, -1},  // ascent 18, descent -4: 16 - 4 - 18 + 1 = -5
      {DEFAULT_FONT, 9, 0},    // ascent 10, descent -2 gives -2, but small sizes stay put
      {tight, 10, 1},          // ascent 8, descent -2: 10 - 2 - 8 + 1 = 1
      {tight, 9, 0},           // ascent 8, descent -1 gives 1, but small sizes stay put
      {balanced, 20, 0},       // ascent 17, descent -4: 20 - 4 - 17 + 1 = 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font + " size " + std::to_string(c.size));
    tSetFont(c.font.c_str(), c.size);
    CFontEngine::CFont& font = FontEngine.Font[FontEngine.iCurrentFont];
    ASSERT_NE(font.ttf_font, nullptr);
    window.clear();
    tSetPosition(40, 100);
    tPrint("HIH\nHIH");
    EXPECT_EQ(tGetY(), 100 + c.size) << "the cursor itself is not nudged";
    std::vector<int> nudged = litRows(window.readPixels(), window.width);

    // The second print uses the same font with the adjustment set to 0 and serves as the
    // reference. The value is put back straight after printing, since the slot is shared with
    // later tests that ask for the same font and size.
    const int adjusty = font.adjusty;
    font.adjusty = 0;
    window.clear();
    tSetPosition(40, 100);
    tPrint("HIH\nHIH");
    font.adjusty = adjusty;
    std::vector<int> plain = litRows(window.readPixels(), window.width);

    // Two empty frames would match at any shift, so the reference has to contain text: at size 16,
    // more than 8 lit rows.
    ASSERT_GT(std::count_if(plain.begin(), plain.end(), [](int n) { return n > 0; }), c.size / 2);
    int shift = -99;
    // Looks for the one offset that lays the nudged rows over the plain ones. Text moved up by a
    // pixel has in row 99 what the reference has in row 100, so s = -1 fits. Three rows are left
    // out at each end to keep row + s inside the frame, and -99 remains when no offset fits.
    for (int s = -3; s <= 3 && shift == -99; s++) {
      bool same = true;
      for (int row = 3; row + 3 < int(plain.size()) && same; row++) same = nudged[row + s] == plain[row];
      if (same) shift = s;
    }
    EXPECT_EQ(shift, c.nudge) << "both lines move by the nudge, and only by it";
  }
  // Both altered fonts lie in the same folder, so removing the parent of one removes the other as
  // well.
  std::filesystem::remove_all((std::filesystem::path("data/fonts") / tight).parent_path());
}

TEST_F(FontEngineTest, GlyphsAreFilteredOnlyWhileTheScreenIsRescaled) {
  // Solid glyphs have hard edges, so any grey at their edges comes from the texture
  // filter: nearest on a 1:1 screen, linear when the big interface stretches the text.
  tSetAntiAliasingMode(0);
  // The antialiasing mode stays with the font it was made with, so this needs a size that no
  // earlier test has used; the assertion below catches a blended font found in the table.
  tSetFont(DEFAULT_FONT, 29);
  tSetAntiAliasingMode(1);
  ASSERT_EQ(FontEngine.Font[FontEngine.iCurrentFont].antialiasingmode, 0);
  auto greyAtTheEdges = [](const std::vector<uint8_t>& pixels) {
    int grey = 0;
    for (size_t i = 0; i < pixels.size(); i += 4)
      if (pixels[i] > 20 && pixels[i] < 235) grey++;
    return grey;
  };
  auto printAndRead = [](int w, int h) {
    RenderWindow::beginFrame();
    tSetPosition(10, 10);
    tPrint("Round shapes: O Q @ %%");
    std::vector<uint8_t> pixels(size_t(w) * h * 4);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Reads the top left part of the window. GL counts from the bottom, so 80 rows of a 480-high
    // window start at 400. The rows arrive upside down, which does not matter for counting grey
    // pixels.
    glReadPixels(0, Config.realScreenHeight - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  };
  std::vector<uint8_t> unscaled = printAndRead(600, 80);
  EXPECT_GT(window.litPixels(10, 10, 400, 40), 100);
  EXPECT_EQ(greyAtTheEdges(unscaled), 0);

  Config.enableScreenRescale = 1;
  ASSERT_EQ(gChangeResolution(1920, 1080), 1);
  ASSERT_NE(Config.screenScale, 1.0f);
  // The area grows by 1.4 in both directions, 600 to 840 and 80 to 112, to take in the stretched
  // text.
  std::vector<uint8_t> scaled = printAndRead(840, 112);
  // Scale and size are restored before the grey pixels are checked, because TextWindow and the
  // tests after this one count on 640x480.
  Config.enableScreenRescale = 0;
  ASSERT_EQ(gChangeResolution(640, 480), 1);
  ASSERT_EQ(Config.screenScale, 1.0f);

  EXPECT_GT(greyAtTheEdges(scaled), 100) << "stretched glyphs are drawn filtered";
  // the glyphs were remade for the new window and are made again for the old one
  EXPECT_EQ(greyAtTheEdges(printAndRead(600, 80)), 0);
}

TEST_F(FontEngineTest, WhenEverySlotIsTakenTheCurrentFontStays) {
  // missing files still take their slots, which fills the table quickly
  for (int i = 0; i < 256; i++) tSetFont(("no/such-font-" + std::to_string(i)).c_str(), 12);
  for (const auto& font : FontEngine.Font) ASSERT_EQ(font.status, 1);
  // This font already has its slot from SetUp(), so it can still be chosen. Size 99 would need a
  // new slot, and with none left the request has to change nothing.
  tSetFont(DEFAULT_FONT, 16);
  int current = FontEngine.iCurrentFont;
  tSetFont(DEFAULT_FONT, 99);
  EXPECT_EQ(FontEngine.iCurrentFont, current);
  EXPECT_EQ(tGetFontSize(), 16);
  EXPECT_GT(tStrlen("still printing"), 0);
}
