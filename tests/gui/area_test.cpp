/*
 * Checks the store of named layout entries, from its binary file form to the values that screens
 * receive and the editor that changes them. LayoutBytes spells files out byte by byte, and the
 * tests load them into the global Area, which both fixtures replace with a fresh object before and
 * after each test. Lookups work on the domain chosen last with arSelectDomain, so a test has to
 * select one before it asks for entries, and again after a rebuild, which deselects it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ttfont.h"
#include "gui/area.h"
#include "scratch_folder.h"

namespace {

// Builds layout files byte by byte, so the tests state the format themselves.
struct LayoutBytes {
    std::vector<uint8_t> bytes;
    // Writes the low byte first, so 2 becomes 02 00 00 00. The cast to unsigned keeps the shifts
    // well defined for negative input: -1 becomes four FF bytes.
    LayoutBytes& int32(int32_t v)
    {
        for (int i = 0; i < 4; i++)
            bytes.push_back((uint8_t)((uint32_t)v >> (8 * i)));
        return *this;
    }
    // A name takes 33 bytes whatever its length. strncpy cannot reach the last byte, so a
    // terminator is left even after 32 characters.
    LayoutBytes& name(const char* s)
    {
        char padded[33] = {};
        std::strncpy(padded, s, 32);
        for (char ch : padded)
            bytes.push_back((uint8_t)ch);
        return *this;
    }
    // A record is 68 bytes: 33 of name, 3 of padding that bring the integers to offset 36, four
    // unused integers from 36 and the four values from 52.
    LayoutBytes& entry(const char* s, int v1, int v2, int v3, int v4)
    {
        name(s);
        bytes.insert(bytes.end(), 3, 0);
        for (int i = 0; i < 4; i++)
            int32(0);
        return int32(v1).int32(v2).int32(v3).int32(v4);
    }
};

// Two domains: "research" with two entries, "newspaper" with none.
LayoutBytes sampleLayout()
{
    // The result is 214 bytes: 4 for the domain count, 37 + 2 x 68 for "research" and 37 for
    // "newspaper". Tests below cut or patch it by offset, so a change here shifts them.
    LayoutBytes f;
    f.int32(2).name("research").int32(2).entry("icon", 10, 20, 0, 0).entry("progressbar", 1, 2, 3, 4);
    f.name("newspaper").int32(0);
    return f;
}

class Areas : public ::testing::Test {
protected:
    void SetUp() override
    {
        logCaptureInit();
        Area = CArea();
    }
    void TearDown() override { Area = CArea(); }
};

TEST_F(Areas, LoadsEntriesOfTheSelectedDomain)
{
    std::vector<uint8_t> bytes = sampleLayout().bytes;
    ASSERT_EQ(Area.Storage.loadFromMemory(bytes.data(), bytes.size(), "test"), 1);
    ASSERT_EQ(Area.Storage.Domain.size(), 2u);
    arSelectDomain("research");
    int a = -1, b = -1, c = -1, d = -1;
    arDefine4("progressbar", a, b, c, d);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(d, 4);
    arDefine2("icon", a, b);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, 20);
    EXPECT_EQ(c, 3); // arDefine2 leaves the rest alone
}

TEST_F(Areas, MissingEntryGivesZerosAndIsSavedWithThem)
{
    ScratchFolder folder;
    std::vector<uint8_t> bytes = sampleLayout().bytes;
    ASSERT_EQ(Area.Storage.loadFromMemory(bytes.data(), bytes.size(), "test"), 1);
    arSelectDomain("newspaper");
    size_t mark = logMark();
    int a = 7, b = 7, c = 7, d = 7;
    arDefine4("picture", a, b, c, d);
    EXPECT_EQ(a + b + c + d, 0);
    EXPECT_TRUE(loggedSince(mark, "[StorageInt:0] getVariables() add entry 'picture' as #0\n"));
    ASSERT_EQ(Area.saveToFile("data/saved.dat"), 1);

    LayoutBytes expected = sampleLayout();
    // The last domain is empty, so its count is the final four bytes. Dropping them leaves 210,
    // and a count of 1 plus a 68-byte record gives 282.
    expected.bytes.resize(expected.bytes.size() - 4); // newspaper's entry count
    expected.int32(1).entry("picture", 0, 0, 0, 0);
    std::string saved = folder.read("data/saved.dat");
    EXPECT_EQ(std::vector<uint8_t>(saved.begin(), saved.end()), expected.bytes);

    // Asking again finds the new entry instead of adding another.
    size_t again = logMark();
    arDefine4("picture", a, b, c, d);
    EXPECT_FALSE(loggedSince(again, "add entry"));
    EXPECT_EQ(Area.Storage.Domain[1].Entry.size(), 1u);
}

TEST_F(Areas, DomainsAreCreatedOnFirstUseAndNamesAreChecked)
{
    size_t mark = logMark();
    int a = 5;
    arDefine1("window", a);
    // Without a selected domain the variable keeps its old value, unlike a missing entry, which is
    // written as 0.
    EXPECT_EQ(a, 5);
    EXPECT_TRUE(loggedSince(mark, "[StorageInt:0] no domain selected \"window\"\n"));

    arSelectDomain("office-demand");
    arSelectDomain("view-car");
    arSelectDomain("office-demand");
    EXPECT_EQ(Area.Storage.Domain.size(), 2u);
    EXPECT_EQ(Area.Storage.currentDomain, 0);

    // 33 characters are one more than the name field holds beside its terminator. The refused call
    // leaves the earlier selection in force.
    std::string tooLong(33, 'x');
    arSelectDomain(tooLong.c_str());
    EXPECT_TRUE(loggedSince(mark, "domain name is too long!"));
    EXPECT_EQ(Area.Storage.Domain.size(), 2u);
    EXPECT_EQ(Area.Storage.currentDomain, 0);

    // A name that cannot be stored gives zeros and is not added every time.
    a = 5;
    arDefine1(tooLong.c_str(), a);
    arDefine1(tooLong.c_str(), a);
    EXPECT_EQ(a, 0);
    EXPECT_TRUE(loggedSince(mark, "nameID is too long!"));
    EXPECT_TRUE(Area.Storage.Domain[0].Entry.empty());
    std::string longest(32, 'y');
    arDefine1(longest.c_str(), a);
    EXPECT_EQ(Area.Storage.Domain[0].Entry.size(), 1u);
}

// A rebuild removes one all-zero entry per domain by putting the last entry in its place, so the
// order is not kept. The list one, zero1, two, zero2, last becomes one, last, two, zero2. The
// second pass finds zero2, which is itself the last, and just drops it.
TEST_F(Areas, RebuildMovesTheLastEntryIntoTheFirstEmptyOne)
{
    CStorageInt& s = Area.Storage;
    int v[4];
    s.selectDomain("a");
    for (const char* n : {"one", "zero1", "two", "zero2", "last"})
        s.getVariables(n, 4, v);
    // The non-zero values sit in different slots, so an emptiness check that looked at the first
    // value alone would wrongly drop "two" and "last".
    s.Domain[0].Entry[0].value[0] = 1;
    s.Domain[0].Entry[2].value[3] = 2;
    s.Domain[0].Entry[4].value[1] = 3;
    s.selectDomain("b");
    s.getVariables("only", 4, v);
    s.selectDomain("c");

    s.rebuild();
    EXPECT_EQ(s.currentDomain, -1);
    const auto& a = s.Domain[0].Entry;
    ASSERT_EQ(a.size(), 4u);
    EXPECT_STREQ(a[1].name, "last");
    EXPECT_STREQ(a[3].name, "zero2");
    EXPECT_TRUE(s.Domain[1].Entry.empty()); // its only entry was all zeros
    EXPECT_TRUE(s.Domain[2].Entry.empty());

    s.rebuild(); // one entry per domain per press
    ASSERT_EQ(s.Domain[0].Entry.size(), 3u);
    EXPECT_STREQ(s.Domain[0].Entry[2].name, "two");
}

TEST_F(Areas, SaveAndLoadRoundTrip)
{
    ScratchFolder folder;
    std::vector<uint8_t> bytes = sampleLayout().bytes;
    // The index is 4 + 33 + 4 + 40 = 81: domain count, domain name, entry count, then 40 bytes
    // into the first record. The var fields begin at record offset 36, so offset 40 is the low
    // byte of var[1].
    bytes[4 + 33 + 4 + 40] = 9; // a non-zero unused var survives too
    folder.write("data/interface-area.dat", std::string(bytes.begin(), bytes.end()));
    arInit();
    ASSERT_EQ(Area.Storage.Domain.size(), 2u);
    EXPECT_EQ(Area.Storage.Domain[0].Entry[0].var[1], 9);
    ASSERT_EQ(Area.saveToFile("data/copy.dat"), 1);
    EXPECT_EQ(folder.read("data/copy.dat"), std::string(bytes.begin(), bytes.end()));

    size_t mark = logMark();
    // A failed load also empties the storage: the two domains read above are gone afterwards, not
    // kept as a fallback.
    EXPECT_EQ(Area.loadFromFile("data/none.dat"), -3);
    EXPECT_TRUE(loggedSince(mark, "arLoad(data/none.dat) file not found.\n"));
    EXPECT_TRUE(Area.Storage.Domain.empty());
}

TEST_F(Areas, MalformedFilesAreRefusedAndScreensGetZeros)
{
    std::vector<uint8_t> good = sampleLayout().bytes;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty file", {}});
    cases.push_back({"cut inside the count", {2, 0}});
    cases.push_back({"negative domain count", LayoutBytes().int32(-1).bytes});
    cases.push_back({"domain count beyond the file", LayoutBytes().int32(1000000).name("a").int32(0).bytes});
    cases.push_back({"entry count beyond the file", LayoutBytes().int32(1).name("a").int32(2).entry("x", 1, 1, 1, 1).bytes});
    cases.push_back({"negative entry count", LayoutBytes().int32(1).name("a").int32(-5).bytes});
    // At 68 bytes a record this count goes past the 32-bit range, so a size check done in 32-bit
    // arithmetic would wrap.
    cases.push_back({"huge entry count", LayoutBytes().int32(1).name("a").int32(0x7fffffff).bytes});
    // The last 37 bytes are the "newspaper" header, so dropping 50 also takes 13 from the
    // "progressbar" record.
    cases.push_back({"cut inside the last record", std::vector<uint8_t>(good.begin(), good.end() - 50)});
    cases.push_back({"second domain header cut", std::vector<uint8_t>(good.begin(), good.end() - 2)});

    for (const Case& c : cases) {
        // Starting each case empty means that a domain found after the load could only be a
        // leftover part of the malformed file.
        Area = CArea();
        ScratchFolder folder;
        folder.write("data/interface-area.dat", std::string(c.bytes.begin(), c.bytes.end()));
        size_t mark = logMark();
        EXPECT_LT(Area.loadFromFile("data/interface-area.dat"), 0) << c.what;
        EXPECT_TRUE(loggedSince(mark, "is malformed")) << c.what;
        EXPECT_TRUE(Area.Storage.Domain.empty()) << c.what;
        arSelectDomain("research");
        int a = 3, b = 3;
        arDefine2("icon", a, b);
        EXPECT_EQ(a + b, 0) << c.what;
    }
}

TEST_F(Areas, MoveShiftsTheTextCursorAndItsLineStart)
{
    std::vector<uint8_t> bytes = sampleLayout().bytes;
    ASSERT_EQ(Area.Storage.loadFromMemory(bytes.data(), bytes.size(), "test"), 1);
    arSelectDomain("research");
    tSetPosition(100, 50);
    arMove("icon");
    EXPECT_EQ(tGetX(), 110);
    EXPECT_EQ(tGetY(), 70);
    // This moves the cursor but not the line start, which arMove shifted from 100 to 110, so the
    // newline does not return to 300.
    tSetPositionCurrentOnly(300, 70);
    tNewline();
    EXPECT_EQ(tGetX(), 110); // a new line starts under the moved position
    arMove("not-there"); // a new entry of zeros: no move
    EXPECT_EQ(tGetX(), 110);
}

TEST_F(Areas, NamesWithoutTerminatorAreCutAt32Characters)
{
    LayoutBytes f;
    f.int32(1);
    // The 33 bytes fill the whole name field, so reading it as a C string would run on past its
    // end unless the loader cuts it.
    f.bytes.insert(f.bytes.end(), 33, 'd'); // no NUL at all
    f.int32(0);
    ASSERT_EQ(Area.Storage.loadFromMemory(f.bytes.data(), f.bytes.size(), "test"), 1);
    EXPECT_EQ(std::string(Area.Storage.Domain[0].name), std::string(32, 'd'));
}

} // namespace

namespace {

class AreaEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        logCaptureInit();
        Area = CArea();
        std::vector<uint8_t> bytes = sampleLayout().bytes;
        ASSERT_EQ(Area.Storage.loadFromMemory(bytes.data(), bytes.size(), "test"), 1);
        arSelectDomain("research");
    }
    void TearDown() override { Area = CArea(); }
};

TEST_F(AreaEditor, KeysChangeTheShownEntry)
{
    // Variables count from 1, so variable 2 is value[1]. Shift turns the step from 1 into 10.
    struct Case {
        int key, shift, variable, delta;
    } cases[] = {
        {SDLK_q, 0, 1, +1}, {SDLK_a, 1, 1, -10}, {SDLK_w, 0, 2, +1}, {SDLK_s, 0, 2, -1},
        {SDLK_e, 1, 3, +10}, {SDLK_d, 0, 3, -1}, {SDLK_r, 0, 4, +1}, {SDLK_f, 1, 4, -10},
        {SDLK_UP, 0, 2, +1}, {SDLK_LEFT, 1, 2, -10}, // arrows work on the chosen variable
    };
    arEditorSelectVariable(2);
    for (const Case& c : cases) {
        // The values change in place, so a copy is needed to compare with. Checking all four
        // catches a key that also moves another variable.
        int before[4];
        std::copy(arEditorCurrentEntry()->value, arEditorCurrentEntry()->value + 4, before);
        EXPECT_EQ(arEditorHandleKey(c.key, c.shift), 1);
        for (int v = 1; v <= 4; v++)
            EXPECT_EQ(arEditorCurrentEntry()->value[v - 1], before[v - 1] + (v == c.variable ? c.delta : 0))
                << "key " << c.key << " variable " << v;
    }
    EXPECT_EQ(arEditorHandleKey(SDLK_z, 0), 0);
}

TEST_F(AreaEditor, StepsThroughEntriesClearsAndRebuilds)
{
    EXPECT_STREQ(arEditorCurrentEntry()->name, "icon");
    arEditorStepEntry(+1);
    EXPECT_STREQ(arEditorCurrentEntry()->name, "progressbar");
    arEditorStepEntry(+1);
    EXPECT_STREQ(arEditorCurrentEntry()->name, "icon"); // wraps around
    arEditorStepEntry(-1);
    EXPECT_STREQ(arEditorCurrentEntry()->name, "progressbar");

    arEditorStepEntry(-1);
    arEditorClearEntry(); // "icon" becomes all zeros...
    arEditorRebuildAll(); // ...and the last entry takes its place
    arSelectDomain("research");
    ASSERT_EQ(Area.Storage.Domain[0].Entry.size(), 1u);
    EXPECT_STREQ(arEditorCurrentEntry()->name, "progressbar");

    arSelectDomain("newspaper"); // no entries: nothing to edit, nothing breaks
    EXPECT_EQ(arEditorCurrentEntry(), nullptr);
    EXPECT_EQ(arEditorHandleKey(SDLK_q, 0), 1);
}

TEST_F(AreaEditor, HoldsTheKeyboardOnlyWhenAsked)
{
    SIMPLEKEY = SDLK_q;
    arNewFrame();
    EXPECT_EQ(Area.editorKey, SDLK_q);
    EXPECT_EQ(SIMPLEKEY, SDLK_q); // the screens still see it

    Area.editorExclusiveKeyFocus = 1;
    // With exclusive focus the key is copied for the editor first and then cleared for the
    // screens. In the other order the editor would get 0.
    SIMPLEKEY = SDLK_w;
    arNewFrame();
    EXPECT_EQ(Area.editorKey, SDLK_w);
    EXPECT_EQ(SIMPLEKEY, 0);
}

TEST_F(AreaEditor, PanelSitsInTheChosenCorner)
{
    Area.Storage.currentDomain = -1;
    // Positions run clockwise from the top left. The small panel is 300 x 118, so its right-hand x
    // is 1024 - 300 = 724 and its lower y is 768 - 118 = 650.
    struct Case {
        int position, x, y;
    } cases[] = {{0, 0, 0}, {1, 724, 0}, {2, 724, 650}, {3, 0, 650}};
    for (const Case& c : cases) {
        Area.editorPosition = c.position;
        CAreaEditorRect r = arEditorPanelRect(1024, 768);
        EXPECT_EQ(r.x, c.x) << c.position;
        EXPECT_EQ(r.y, c.y) << c.position;
        EXPECT_EQ(r.w, 300);
        EXPECT_EQ(r.h, 118);
    }
    // The loop ended at position 3, so the step to the next corner wraps to 0.
    arEditorRelocate();
    EXPECT_EQ(Area.editorPosition, 0);
    Area.editorShowMoreOptions = 1;
    EXPECT_EQ(arEditorPanelRect(1024, 768).h, 167);
    arSelectDomain("research");
    CAreaEditorRect open = arEditorPanelRect(1024, 768);
    EXPECT_EQ(open.w, 800);
    EXPECT_EQ(open.h, 300);
}

} // namespace
