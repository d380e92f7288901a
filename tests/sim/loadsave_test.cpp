/*
 * Checks the save file format from both sides: where gameSave puts each value, and what gameLoad
 * accepts, refuses, converts or repairs. Most tests take a good image from simTestSaveBytes, patch
 * a few bytes at offsets worked out by SaveLayout, write it to the test folder and load it. The
 * SaveGame tests share one played game in the global tables, set up once for the suite, so a test
 * that changes those globals has to put them back. State is compared by saving again and masking
 * the header. The last test covers only the ordering of the save list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "game/game.h"
#include "game/report.h"
#include "sim/endturn.h"
#include "sim/loadsave.h"
#include "simtest.h"

namespace {

// Copies the bytes because a save offset need not be aligned for an int. There is no bounds check:
// at + 4 must lie within the vector.
int readInt(const std::vector<uint8_t>& b, size_t at)
{
    int v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

long long readLong(const std::vector<uint8_t>& b, size_t at)
{
    long long v = 0;
    std::memcpy(&v, b.data() + at, 8);
    return v;
}

// Overwrites four bytes in place and never grows the vector, so the target must already exist.
void writeInt(std::vector<uint8_t>& b, size_t at, int v)
{
    std::memcpy(b.data() + at, &v, 4);
}

// Where the parts of a save image begin.
struct SaveLayout {
    // Only the game record has a fixed place, right after the 212 byte header. The other offsets
    // are filled in by the constructor.
    size_t game = 212, gamerules, regions, modelKinds, ownerMax, owners, lineCount, lines, modelCount, models,
           componentCount, components, reports;
    int nOwners, nLines, nModels, nComponents;

    // The order of these lines matters: each table starts where the one before it ends, and that
    // depends on a count read from the image itself. It therefore needs an intact image, and tests
    // build the layout before they damage a count.
    explicit SaveLayout(const std::vector<uint8_t>& b)
    {
        gamerules = game + sizeof(CGame);
        regions = gamerules + sizeof(CGamerules);
        modelKinds = regions + 7 * sizeof(CRegion);
        ownerMax = modelKinds + 20 * sizeof(CModelKind);
        owners = ownerMax + 4;
        // The file stores the highest company index, not the number of records: a stored 8 means 9
        // records, 0 to 8.
        nOwners = readInt(b, ownerMax) + 1;
        lineCount = owners + (size_t)nOwners * sizeof(COwner);
        nLines = readInt(b, lineCount);
        lines = lineCount + 4;
        modelCount = lines + (size_t)nLines * sizeof(CAssemblyLine);
        nModels = readInt(b, modelCount);
        models = modelCount + 4;
        componentCount = models + (size_t)nModels * sizeof(CModel);
        nComponents = readInt(b, componentCount);
        components = componentCount + 4;
        reports = components + (size_t)nComponents * sizeof(CComponent);
    }
    // field is the byte offset inside the record, so model(1, 0) is the start of the second model.
    size_t model(int i, size_t field) const { return models + (size_t)i * sizeof(CModel) + field; }
    size_t component(int i, size_t field) const { return components + (size_t)i * sizeof(CComponent) + field; }
    size_t owner(int i, size_t field) const { return owners + (size_t)i * sizeof(COwner) + field; }
};

class SaveGame : public testing::Test {
protected:
    // Runs once for the whole suite, not before each test. Eight turns give the game some history
    // to save.
    static void SetUpTestSuite()
    {
        simTestNewGame(3, 1960);
        for (int t = 0; t < 8; t++) endTurn();
    }
    std::string path(const char* name) const { return simTestFolder() + name; }
};


// Offsets are written out as numbers here instead of taken from offsetof. A member moved within a
// struct would shift both the writer and offsetof together, and only fixed numbers reveal that old
// files no longer fit.
TEST_F(SaveGame, WrittenFileHasTheRecordLayout)
{
    auto b = simTestSaveBytes();
    ASSERT_FALSE(b.empty());
    SaveLayout at(b);
    EXPECT_EQ(std::memcmp(b.data(), "GH1SAV", 6), 0);
    EXPECT_EQ(readInt(b, 20), 20);
    EXPECT_EQ(readInt(b, 76), Game.turn);
    EXPECT_EQ(readInt(b, 80), Game.year);
    EXPECT_EQ(readInt(b, 72), Game.difficulty);
    EXPECT_EQ(readLong(b, at.game + 88), Game.money);
    EXPECT_EQ(readLong(b, at.game + 2688), Game.loan);
    EXPECT_EQ(readLong(b, at.game + 2704), Game.loanLimit);
    float inflation0 = 0;
    std::memcpy(&inflation0, b.data() + at.game + 112, 4);
    EXPECT_EQ(inflation0, Game.inflationtable[0]);
    EXPECT_EQ(readInt(b, at.game + 4328), 0);  // reserved
    EXPECT_STREQ((const char*)b.data() + at.regions + sizeof(CRegion) + 0, Region[1].name);
    EXPECT_EQ(at.nOwners, OWNER_MAX + 1);
    EXPECT_STREQ((const char*)b.data() + at.owner(1, 532), Owner[1].name);
    EXPECT_EQ(readInt(b, at.owner(1, 564)), 1);
    EXPECT_EQ(readInt(b, at.owner(1, 3792)), Owner[1].curStrategy);
    // The company's regions start at 2960 and take 88 bytes each, with saleOffice 4 bytes in. For
    // home region 3 that is 2960 + 264 + 4 = 3228.
    EXPECT_EQ(readInt(b, at.owner(1, 2960 + 88 * Owner[1].homeregion + 4)), Owner[1].region[Owner[1].homeregion].saleOffice);
    ASSERT_GE(at.nModels, 2);
    EXPECT_EQ(at.nModels, (int)Model.size());
    EXPECT_EQ(at.nComponents, (int)Component.size());
    EXPECT_EQ(at.nLines, (int)AssemblyLine.size());
    // Regions of a model start at 404 and take 24 bytes each, price 8 bytes in, so region 1 has
    // its price at 436.
    EXPECT_EQ(readInt(b, at.model(1, 404 + 24 * 1 + 8)), Model[1].region[1].price);
    float rating = 0;
    std::memcpy(&rating, b.data() + at.component(1, 384 + 4 * RATING_SAFETY), 4);
    EXPECT_EQ(rating, Component[1].rating[RATING_SAFETY]);
    EXPECT_EQ(readInt(b, at.reports), ReportPage.numReport);
    // every alignment gap goes out as zero
    for (size_t p : {6, 7, 41, 42, 43}) EXPECT_EQ(b[p], 0) << "header byte " << p;
    // These gaps sit right before 8 byte values: 84 to 87 before money at 88, 2684 to 2687 before
    // loan at 2688, 2700 to 2703 before loanLimit at 2704. Stray memory there would make equal
    // games give unequal files.
    for (size_t p : {84, 85, 86, 87, 2684, 2687, 2700, 2703}) EXPECT_EQ(b[at.game + p], 0) << "game byte " << p;
    for (int o = 0; o < at.nOwners; o++) {
        for (size_t p : {525, 526, 527, 3577, 3579, 3734, 3735, 3771, 3787}) EXPECT_EQ(b[at.owner(o, p)], 0);
    }
}

TEST_F(SaveGame, LoadingWhatWasSavedGivesTheSameFile)
{
    auto first = simTestSaveBytes();
    simTestWriteFile(path("a.sav"), first);
    ASSERT_EQ(gameLoad(path("a.sav").c_str()), 0);
    auto second = simTestSaveBytes();
    // snapshot.sav is the file simTestSaveBytes leaves in the test folder, here the second image.
    // Loading it and saving again must change nothing more.
    ASSERT_EQ(gameLoad(path("snapshot.sav").c_str()), 0);
    auto third = simTestSaveBytes();
    simTestMaskHeader(second);
    simTestMaskHeader(third);
    EXPECT_TRUE(second == third);

    // the first file differs from the reloaded one only where loading clears links
    simTestMaskHeader(first);
    SaveLayout at(first);
    ASSERT_EQ(first.size(), second.size());
    // The same links are zeroed by hand in the first image, so that the comparison below still
    // covers every other byte after the header.
    for (int m = 0; m < at.nModels; m++) writeInt(first, at.model(m, offsetof(CModel, iComponentUnfinishedCar)), 0);
    for (int c = 0; c < at.nComponents; c++) writeInt(first, at.component(c, offsetof(CComponent, iModel)), 0);
    EXPECT_TRUE(first == second);
    for (const CModel& m : Model) EXPECT_EQ(m.iComponentUnfinishedCar, 0);
    for (const CComponent& c : Component) EXPECT_EQ(c.iModel, 0);
}

TEST_F(SaveGame, FewerCompaniesAreWrittenAndTheRestCleared)
{
    const int ownerMax = OWNER_MAX;
    // The two globals belong together: OWNER_NUM is OWNER_MAX + 1. They are lowered only while the
    // image is written, giving a file with companies 0 to 8.
    OWNER_MAX = 8;
    OWNER_NUM = 9;
    auto b = simTestSaveBytes();
    OWNER_MAX = ownerMax;
    OWNER_NUM = ownerMax + 1;
    SaveLayout at(b);
    EXPECT_EQ(at.nOwners, 9);
    COwner saved20 = Owner[20];
    // Marks a company beyond the file's range as active, so that the zero found after loading
    // proves that the load cleared it.
    Owner[20].status = 1;
    ASSERT_EQ(gameLoad(path("snapshot.sav").c_str()), 0);
    EXPECT_EQ(OWNER_MAX, 8);
    EXPECT_EQ(OWNER_NUM, 9);
    EXPECT_EQ(Owner[20].status, 0);
    EXPECT_EQ(Owner[9].status, 0);
    // back to the full table for the other tests
    OWNER_MAX = ownerMax;
    OWNER_NUM = ownerMax + 1;
    Owner[20] = saved20;
}

// value replaces the four bytes at offset. The two results are kept apart because gameLoadHeader
// and gameLoad answer differently: a good file gives 1 from the first and 0 from the second,
// version 0 gives -9 and -2.
struct HeaderCase {
    const char* what;
    size_t offset;
    int value;
    int headerResult, loadResult;
};

TEST_F(SaveGame, SignatureAndVersionAreChecked)
{
    auto good = simTestSaveBytes();
    const HeaderCase cases[] = {
        {"current", 20, 20, 1, 0},
        {"version 21", 20, 21, -3, -3},
        {"version 2", 20, 2, -2, -2},
        {"version 0", 20, 0, -9, -2},
        {"signature", 0, 0x31534847, -1, -1},  // "GHS1"
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto bytes = good;
        writeInt(bytes, c.offset, c.value);
        simTestWriteFile(path("h.sav"), bytes);
        EXPECT_EQ(gameLoadHeader(path("h.sav").c_str()), c.headerResult);
        // Taken anew for each case, because the accepted file is really loaded and may change the
        // state that later cases start from.
        auto before = simTestSaveBytes();
        EXPECT_EQ(gameLoad(path("h.sav").c_str()), c.loadResult);
        if (c.loadResult != 0) {
            auto after = simTestSaveBytes();
            simTestMaskHeader(before);
            simTestMaskHeader(after);
            EXPECT_TRUE(before == after);
        }
    }
    // An empty file gives the header reader's -9, as version 0 does, while the full load reports
    // -4, the same as for a missing file.
    simTestWriteFile(path("empty.sav"), {});
    EXPECT_EQ(gameLoadHeader(path("empty.sav").c_str()), -9);
    EXPECT_EQ(gameLoad(path("empty.sav").c_str()), -4);
    EXPECT_EQ(gameLoad(path("missing.sav").c_str()), -4);
}

TEST_F(SaveGame, MalformedFilesAreRefusedWithoutTouchingTheGame)
{
    const auto good = simTestSaveBytes();
    const SaveLayout at(good);
    // One way to damage a good image, either by cutting it short or by overwriting one int.
    struct Mutation {
        const char* what;
        size_t offset;  // where to write `value`; SIZE_MAX: cut the file at `value` bytes
        long long value;
    };
    // Most values lie just past a limit. Indices run from 0 to count - 1, so nModels itself is the
    // first model number that does not exist. The cuts end within a record: with 3932 byte
    // companies, 3932 * 2 + 17 stops 17 bytes into the third one.
    const Mutation cases[] = {
        {"inside the header", SIZE_MAX, 100},
        {"inside the game record", SIZE_MAX, (long long)at.game + 5000},
        {"inside the companies", SIZE_MAX, (long long)at.owners + 3932 * 2 + 17},
        {"inside the models", SIZE_MAX, (long long)at.models + 936 + 3},
        {"before the reports", SIZE_MAX, (long long)at.reports},
        {"inside the reports", SIZE_MAX, (long long)good.size() - 3},
        {"company count 32", at.ownerMax, 32},
        {"company count -1", at.ownerMax, -1},
        {"negative line count", at.lineCount, -1},
        {"line count beyond the file", at.lineCount, 0x7fffffff},
        {"model count beyond the file", at.modelCount, 100000},
        {"component count beyond the file", at.componentCount, 1 << 24},
        {"no placeholder model", at.modelCount, 0},
        {"report count beyond the file", at.reports, 1 << 30},
        {"line builds a missing model", at.lines + sizeof(CAssemblyLine) + offsetof(CAssemblyLine, model), at.nModels},
        {"model owner 32", at.model(1, offsetof(CModel, owner)), 32},
        {"model body type 20", at.model(1, offsetof(CModel, carType)), 20},
        {"model body type -1", at.model(1, offsetof(CModel, carType)), -1},
        {"model engine beyond the list", at.model(1, offsetof(CModel, iComponentEngine)), at.nComponents},
        {"component owner -3", at.component(1, offsetof(CComponent, owner)), -3},
        {"component model beyond the list", at.component(1, offsetof(CComponent, iModel)), at.nModels},
        {"company home region 7", at.owner(1, offsetof(COwner, homeregion)), 7},
        {"company home region 0", at.owner(2, offsetof(COwner, homeregion)), 0},
        {"company engine beyond the list", at.owner(2, offsetof(COwner, iNewEngine)), at.nComponents + 5},
        {"strategy 13", at.owner(1, offsetof(COwner, curStrategy)), 13},
        {"research level 6", at.game + offsetof(CGame, researchBudgetLevel), 6},
        {"selected engine beyond the list", at.game + offsetof(CGame, iLastSelectedEngine), at.nComponents},
    };
    // One reference is enough for the whole loop, as no case may change the game. If one did, the
    // cases after it would fail as well.
    auto before = simTestSaveBytes();
    simTestMaskHeader(before);
    for (const Mutation& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh copy, so exactly one fault is present at a time.
        auto bytes = good;
        if (c.offset == SIZE_MAX)
            bytes.resize((size_t)c.value);
        else
            writeInt(bytes, c.offset, (int)c.value);
        simTestWriteFile(path("bad.sav"), bytes);
        EXPECT_EQ(gameLoad(path("bad.sav").c_str()), -4);
        auto after = simTestSaveBytes();
        simTestMaskHeader(after);
        EXPECT_TRUE(before == after);
    }
}

// Relabels a current image as version 13 and plants values that the conversion has to replace. The
// layout stays the current one, so this tests the value changes and not the reading of a different
// record format.
TEST_F(SaveGame, OlderVersionsAreConverted)
{
    auto bytes = simTestSaveBytes();
    SaveLayout at(bytes);
    writeInt(bytes, 20, 13);
    writeInt(bytes, at.game + offsetof(CGame, workersWages), 2);
    writeInt(bytes, at.game + offsetof(CGame, workers), 999);
    simTestWriteFile(path("v13.sav"), bytes);
    ASSERT_EQ(gameLoad(path("v13.sav").c_str()), 0);  // no report store before version 18
    // The planted 999 must give way to the sum of workers over the assembly lines. Counting starts
    // at 1, so entry 0 is left out.
    int assigned = 0;
    for (size_t n = 1; n < AssemblyLine.size(); n++) assigned += AssemblyLine[n].workers;
    EXPECT_EQ(Game.workers, assigned);
    EXPECT_EQ(Game.workersWages, 4);
    EXPECT_FLOAT_EQ(Game.workersSkill, 50);
    EXPECT_EQ(Game.secretaryOption[0], 1);
    // The image still carries its report bytes at the end, yet the load must come back with an
    // empty store.
    EXPECT_EQ(ReportPage.numReport, 0);
}

TEST_F(SaveGame, EveryLoadRepairsTheWorkforce)
{
    const auto good = simTestSaveBytes();
    const SaveLayout at(good);
    // Pairs of skill and bonus on both sides of the limits. A skill of -0.5 stays but -1 becomes
    // 0; a bonus of -100 stays but -101 becomes 0. Ordinary values such as 42 and 7 pass
    // unchanged.
    struct Case {
        float skill;
        int bonus;
        float skillAfter;
        int bonusAfter;
    } cases[] = {{-5, -150, 0, 0}, {-0.5f, -100, -0.5f, -100}, {42, 7, 42, 7}, {-1, -101, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        auto bytes = good;
        std::memcpy(bytes.data() + at.game + offsetof(CGame, workersSkill), &c.skill, 4);
        writeInt(bytes, at.game + offsetof(CGame, workersProductionBonus), c.bonus);
        simTestWriteFile(path("w.sav"), bytes);
        ASSERT_EQ(gameLoad(path("w.sav").c_str()), 0);
        EXPECT_FLOAT_EQ(Game.workersSkill, c.skillAfter);
        EXPECT_EQ(Game.workersProductionBonus, c.bonusAfter);
    }
}

TEST_F(SaveGame, AFailedSaveKeepsTheOldFile)
{
    ASSERT_EQ(gameSave(path("keep.sav").c_str()), 0);
    auto before = simTestReadFile(path("keep.sav"));
    std::filesystem::create_directory(path("keep.sav.tmp"));
    // Changes the game between the two saves, so a write that did reach the old file would alter
    // its bytes. The amount is taken off again below, as the game is shared with the other tests.
    Game.money += 12345;
    EXPECT_LT(gameSave(path("keep.sav").c_str()), 0);
    EXPECT_TRUE(simTestReadFile(path("keep.sav")) == before);
    std::filesystem::remove(path("keep.sav.tmp"));
    Game.money -= 12345;
    EXPECT_LT(gameSave((simTestFolder() + "no/such/folder/x.sav").c_str()), 0);
}

TEST(SaveList, NewestFirst)
{
    // Fills the header by stepping an int pointer on from year, so it relies on the six date
    // fields being ints that lie next to each other, from year down to second.
    auto entry = [](const char* name, std::initializer_list<int> when) {
        CSaveFileList e{};
        e.filename = name;
        int* f = &e.header.year;
        for (int v : when) *f++ = v;
        return e;
    };
    // Each entry tests one level of the comparison. c has the latest month, day and time but the
    // oldest year and must come last; e beats b by the day despite its earlier hour; b beats a by
    // 30 seconds. d against e needs month 11 to rank above 5 as a number.
    std::vector<CSaveFileList> list = {
        entry("a", {2026, 5, 1, 10, 0, 0}),  entry("b", {2026, 5, 1, 10, 0, 30}),
        entry("c", {2025, 12, 31, 23, 59, 59}), entry("d", {2026, 11, 1, 0, 0, 0}),
        entry("e", {2026, 5, 2, 0, 0, 0}),
    };
    std::sort(list.begin(), list.end(), loadsaveSortByDate);
    std::string order;
    for (const auto& e : list) order += e.filename;
    EXPECT_EQ(order, "debac");
}

}  // namespace
