/*
 * Checks the colour, variable and text tables read from ini files under data/, then text
 * replacement, number formatting and the refusal of URLs. The table tests write an ini file into a
 * ScratchFolder, look names up, and compare the values or the log lines. The tables belong to the
 * whole process and outlive a test, so these tests empty them before the first lookup and again at
 * the end.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/graphics.h"
#include "engine/ttfont.h"
#include "gui/resources.h"
#include "scratch_folder.h"

namespace {

TEST(Colors, FileIsReadOnceAndCachedUntilUnloaded)
{
    ScratchFolder folder;
    colorUnloadAll();
    folder.write("data/color.ini", "[tooltip-bg]\nr=10\ng=20\nb=30\n\n[red]\nr=255\n");
    colorSelect("tooltip-bg");
    EXPECT_EQ(colorGetR(), 10);
    EXPECT_EQ(colorGetG(), 20);
    EXPECT_EQ(colorGetB(), 30);

    // Changing the file does not change a colour already read.
    folder.write("data/color.ini", "[tooltip-bg]\nr=99\ng=99\nb=99\n\n[red]\nr=255\n");
    // Both versions of the file give red the same values, so this holds whether the table reads
    // the whole file at once or one name at a time.
    colorSelect("red");
    EXPECT_EQ(colorGetR(), 255);
    EXPECT_EQ(colorGetG(), 0); // missing keys read as 0
    colorSelect("tooltip-bg");
    EXPECT_EQ(colorGetR(), 10);
    // Two different names were selected; asking for tooltip-bg a second time added no entry.
    EXPECT_EQ(colorEditorGenNum(), 2);

    // Only emptying the table lets the rewritten file show: r goes from 10 to 99.
    colorUnloadAll();
    colorSelect("tooltip-bg");
    EXPECT_EQ(colorGetR(), 99);
    colorUnloadAll();
}

TEST(Colors, RendererAndFontsTakeNamedColoursFromTheTable)
{
    ScratchFolder folder;
    colorUnloadAll();
    folder.write("data/color.ini", "[minihelp-text]\nr=40\ng=36\nb=24\n");
    colorInstallHooks();
    tSetColor("minihelp-text");
    EXPECT_EQ(tGetParam(TEXT_CURRENTCOLOR_R, 0), 40);
    EXPECT_EQ(tGetParam(TEXT_CURRENTCOLOR_B, 0), 24);
    // No colour in the file is -1, so a g of 36 can only have come through the hook.
    int r = -1, g = -1, b = -1;
    ASSERT_NE(gColorLookupHook, nullptr);
    gColorLookupHook("minihelp-text", r, g, b);
    EXPECT_EQ(g, 36);
    EXPECT_EQ(colorEditorGenNum(), 1); // both asked the one cached entry
    // The hook is a global and would stay set for later tests, so it is cleared by hand.
    gColorLookupHook = nullptr;
    colorUnloadAll();
}

TEST(Colors, EditorWritesTheSelectedColourAndRejectsBadIds)
{
    ScratchFolder folder;
    colorUnloadAll();
    folder.write("data/color.ini", "[GUI-scroller]\nr=1\ng=2\nb=3\n");
    colorSelect("GUI-scroller");
    // Changes both the cached entry and the file: g is 50 at once, and the lookup after the unload
    // reads 40 and 60 back from disk.
    colorEditorSetAndSave(40, 50, 60);
    EXPECT_EQ(colorGetG(), 50);
    colorUnloadAll();
    colorSelect("GUI-scroller");
    EXPECT_EQ(colorGetR(), 40);
    EXPECT_EQ(colorGetB(), 60);
    EXPECT_STREQ(colorEditorGetName(0), "GUI-scroller");

    // The table holds one entry, so id 0 is the last valid one and 1 the first past the end. The
    // mark keeps older log lines from satisfying the check.
    size_t mark = logMark();
    EXPECT_STREQ(colorEditorGetName(1), "???");
    EXPECT_STREQ(colorEditorGetName(-1), "???");
    EXPECT_TRUE(loggedSince(mark, "[color] getName Id out of range!\n"));
    colorUnloadAll();
}

TEST(Variables, ReadOnceFromTheVariableFile)
{
    ScratchFolder folder;
    variableUnloadAll();
    folder.write("data/variable.ini", "[menu-width]\nv=420\n\n[empty]\n");
    EXPECT_EQ(getVariable("menu-width"), 420);
    // A section without a v key and an absent section both read as 0, so a caller cannot tell
    // either from a stored zero.
    EXPECT_EQ(getVariable("empty"), 0);
    EXPECT_EQ(getVariable("missing"), 0);
    folder.write("data/variable.ini", "[menu-width]\nv=1\n");
    EXPECT_EQ(getVariable("menu-width"), 420);
    variableUnloadAll();
    EXPECT_EQ(getVariable("menu-width"), 1);
    variableUnloadAll();
}

TEST(TextSets, LineBreakEscapeBecomesARealLineBreak)
{
    ScratchFolder folder;
    textloaderUnloadAll();
    // In these literals \\n puts a backslash and an n into the file, while \n ends an ini line.
    // Only the first kind is the escape under test.
    folder.write("data/minihelp.ini", "[office]\ntext=Sell cars\\nin every region\n\n[plain]\ntext=one line\n");
    folder.write("data/other.ini", "[office]\ntext=another set\n");
    size_t mark = logMark();
    const char* office = textloaderSelect("minihelp", "office");
    EXPECT_STREQ(office, "Sell cars\nin every region");
    EXPECT_TRUE(loggedSince(mark, "[notice][textloader] \"data/minihelp.ini\" 'minihelp' - 'office' #0 loaded.\n"));
    // The same name in another set is another text.
    EXPECT_STREQ(textloaderSelect("other", "office"), "another set");
    EXPECT_STREQ(textloaderSelect("minihelp", "missing"), "");
    // Many more texts later, the first pointer still holds its text.
    for (int i = 0; i < 100; i++)
        textloaderSelect("minihelp", ("name" + std::to_string(i)).c_str());
    EXPECT_STREQ(office, "Sell cars\nin every region");
    // This compares addresses, not characters: a repeated lookup must return the same stored text,
    // because callers may keep the pointer until the unload.
    EXPECT_EQ(textloaderSelect("minihelp", "office"), office);
    textloaderUnloadAll();
}

TEST(DevReload, ColoursVariablesAndTextsAreReadAgain)
{
    ScratchFolder folder;
    // Stands in for the three separate unload calls and drops whatever earlier tests left cached.
    resourcesDevReload();
    folder.write("data/color.ini", "[red]\nr=200\n");
    folder.write("data/variable.ini", "[width]\nv=10\n");
    folder.write("data/minihelp.ini", "[a]\ntext=old\n");
    // These three lookups only fill the tables with the old values; without them the later checks
    // would pass even if the reload did nothing.
    colorSelect("red");
    getVariable("width");
    textloaderSelect("minihelp", "a");
    folder.write("data/color.ini", "[red]\nr=201\n");
    folder.write("data/variable.ini", "[width]\nv=11\n");
    folder.write("data/minihelp.ini", "[a]\ntext=new\n");
    resourcesDevReload();
    colorSelect("red");
    EXPECT_EQ(colorGetR(), 201);
    EXPECT_EQ(getVariable("width"), 11);
    EXPECT_STREQ(textloaderSelect("minihelp", "a"), "new");
    resourcesDevReload();
}

TEST(TextSets, ReplaceAllWorksLeftToRightWithoutRescanning)
{
    // In the aaaa case the pairs at 0 and 2 each become a, giving aa; scanning the result again
    // would shrink it to a. In the aaa case a rescan would never end.
    struct Case {
        const char *str, *from, *to, *expected;
    } cases[] = {
        {"a\\nb\\nc", "\\n", "\n", "a\nb\nc"},
        {"aaa", "a", "aa", "aaaaaa"},   // replaced text is not looked at again
        {"aaaa", "aa", "a", "aa"},
        {"abc", "", "x", "abc"},        // an empty pattern changes nothing
        {"abc", "d", "x", "abc"},
        {"", "a", "b", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(replaceAll(c.str, c.from, c.to), c.expected) << c.str << " / " << c.from;
}

TEST(NumberFormat, GroupsThousandsWithCommas)
{
    // The cases with three or six digits catch a stray comma before the first group, as in -,999.
    // LLONG_MIN has no positive counterpart in long long, so plain negation would overflow.
    struct Case {
        long long n;
        const char* expected;
    } cases[] = {
        {-1234567, "-1,234,567"},
        {999, "999"},
        {1000, "1,000"},
        {0, "0"},
        {-999, "-999"},
        {100000, "100,000"},
        {1000000000000LL, "1,000,000,000,000"},
        {LLONG_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(my_number_format(c.n), c.expected) << c.n;
    EXPECT_STREQ(my_number_format(INT_MIN), "-2,147,483,648");
    EXPECT_STREQ(my_number_format(-1234567), "-1,234,567");
}

TEST(NumberFormat, ResultStaysValidForTheNext127Calls)
{
    // The results rotate through 128 buffers. The 127 calls in the loop use up the others, and the
    // next call writes 5 over the first, so text needed for longer must be copied.
    const char* first = my_number_format(1234);
    for (int i = 0; i < 127; i++)
        my_number_format(i);
    EXPECT_STREQ(first, "1,234");
    my_number_format(5);
    EXPECT_STREQ(first, "5");
}

TEST(OpenUrl, RefusesAnythingButWebAddresses)
{
    // No ScratchFolder is made here, so the log has to be directed to the test's folder before the
    // first message.
    logCaptureInit();
    // httpx begins with the same four letters as http, so comparing only those would let it pass.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "", "httpx://a"}) {
        size_t mark = logMark();
        EXPECT_EQ(engineOpenUrl(url), 0) << url;
        EXPECT_TRUE(loggedSince(mark, "refused")) << url;
    }
    EXPECT_EQ(engineOpenUrl(nullptr), 0);
}

} // namespace
