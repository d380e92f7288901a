// Car names from the name lists, car picture names and the office list orderings.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "core/random.h"
#include "game/carnames.h"
#include "game/game.h"
#include "game/gamemodes.h"
#include "support/log_capture.h"

namespace {

// Checks the path from name text to car name: bytes are split into a list in NameGenerator, and
// getRandomCarName draws from the list chosen by the company's carnameGenerator, passing over
// names that models in Model already carry. Picture names and the office list comparisons are
// checked separately at the end. NameGenerator, Model, Owner and SELECTED_REGION are globals that
// outlive a test, so a test has to set up the ones it depends on.
constexpr int TEST_LIST = 5;  // the list no file fills

void loadText(int t, const std::string& text) {
  NameGenerator.loadTableFromMemory(t, text.data(), static_cast<int>(text.size()), 0);
}

// A game with only the "none" model and the player using the test list.
void freshGame() {
  NameGenerator.status = 1;  // the tests fill the lists themselves
  Model.assign(1, CModel());
  Model[0].status = -1;
  Owner[PLAYEROWNERID].carnameGenerator = TEST_LIST;
  setRandomSeed(7);
}

// A drawn name counts as taken only once a model carries it, so tests that need distinct draws
// call this after each one.
void addModelNamed(const char* name) {
  CModel m;
  m.status = 1;
  m.setNameRaw(name);
  m.setName(name);
  Model.push_back(m);
}

TEST(NameListParsing, RunsOfPrintableBytesAreNames) {
  const std::string line251(251, 'n'), line252(252, 'n');
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> names;
  };
  // A name needs a byte that ends it. In "Vega\r\n\r\nRigel\r\n" the first \r closes Vega, and the
  // line end bytes after it enclose no text, so no empty names appear.
  const Case cases[] = {
      {"one per line", "Vega\nRigel\n", {"Vega", "Rigel"}},
      {"last line without a line end is lost", "Vega\nRigel", {"Vega"}},
      {"Windows line ends and blank lines", "Vega\r\n\r\nRigel\r\n", {"Vega", "Rigel"}},
      {"spaces belong to the name, tabs end it", "Big Dipper\nCor\tCaroli\n",
       {"Big Dipper", "Cor", "Caroli"}},
      {"251 bytes is the longest name", line251 + "\nVega\n", {line251, "Vega"}},
      {"a longer line is skipped", line252 + "\nVega\n", {"Vega"}},
      {"empty data", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    loadText(TEST_LIST, c.text);
    EXPECT_EQ(NameGenerator.table[TEST_LIST], c.names);
  }
}

TEST(NameListParsing, ErrorsAreLoggedAndNeverCrash) {
  LogCapture log;
  loadText(TEST_LIST, std::string(300, 'x') + "\n");
  EXPECT_TRUE(log.contains("CNameGenerator: error, string too long"));
  // Lists are numbered 0 to 5, so 6 is the first number out of range.
  NameGenerator.loadTable(6, "data/carnames/names_stars.txt", 0);
  EXPECT_TRUE(log.contains("NameGenerator t out of range - ABORTED\n"));
  NameGenerator.loadTable(TEST_LIST, "data/carnames/no_such_list.txt", 0);
  EXPECT_TRUE(NameGenerator.table[TEST_LIST].empty());
  NameGenerator.status = 1;
  EXPECT_STREQ(NameGenerator.custom(TEST_LIST), "ERROR");
  EXPECT_TRUE(log.contains("NameGenerator - name table(5) empty\n"));
  EXPECT_STREQ(NameGenerator.custom(-1), "ERROR");
  EXPECT_STREQ(NameGenerator.custom(6), "ERROR");
  EXPECT_TRUE(log.contains("NameGenerator: invalid t:6 - ABORTED\n"));
}

TEST(ShippedNameLists, EveryListIsLongAndUsable) {
  NameGenerator.init();
  for (int t = 0; t <= 4; t++) {
    SCOPED_TRACE(t);
    const auto& list = NameGenerator.table[t];
    // Lists 1 to 4 need at least 300 entries because ShippedListsLastForHundredsOfModels draws 300
    // different names from each.
    EXPECT_GE(list.size(), t == 0 ? 200u : 300u);
    std::set<std::string> seen;
    for (const std::string& name : list) {
      EXPECT_GE(name.size(), 3u) << name;
      EXPECT_LE(name.size(), 16u) << name;
      // isspace needs a value in the unsigned char range; a plain char could be negative for bytes
      // above 127.
      EXPECT_TRUE(std::none_of(name.begin(), name.end(),
                               [](unsigned char c) { return std::isspace(c); }))
          << name;
      // Compares the spelling in the file, so entries that differ only in case pass here although
      // they would give the same car name.
      EXPECT_TRUE(seen.insert(name).second) << "twice: " << name;
    }
  }
}

TEST(RandomCarName, NeverRepeatsWithinAGame) {
  freshGame();
  // lower-case and odd-case entries: the stored form is what must not repeat
  loadText(TEST_LIST, "vega\nRIGEL\nmiRA\nDeneb\nspica\n");
  std::set<std::string> names;
  for (int i = 0; i < 5; i++) {
    std::string name = getRandomCarName(PLAYEROWNERID);
    EXPECT_TRUE(names.insert(name).second) << "repeated " << name;
    addModelNamed(name.c_str());
  }
  EXPECT_EQ(names, (std::set<std::string>{"Vega", "Rigel", "Mira", "Deneb", "Spica"}));
  LogCapture log;
  EXPECT_STREQ(getRandomCarName(PLAYEROWNERID), "!ERROR!");
  EXPECT_TRUE(log.contains("getRandomCarName(1) Car name generation failed!\n"));
}

TEST(RandomCarName, ShippedListsLastForHundredsOfModels) {
  NameGenerator.init();
  for (int style = 1; style <= 4; style++) {
    SCOPED_TRACE(style);
    // Drops the models of the previous style, whose names would otherwise still count as taken.
    Model.assign(1, CModel());
    Owner[PLAYEROWNERID].carnameGenerator = style;
    setRandomSeed(style);
    std::set<std::string> names;
    for (int i = 0; i < 300; i++) {
      const std::string name = getRandomCarName(PLAYEROWNERID);
      ASSERT_NE(name, "!ERROR!") << "after " << i << " models";
      ASSERT_TRUE(names.insert(name).second) << "repeated " << name;
      addModelNamed(name.c_str());
    }
  }
}

TEST(RandomCarName, RejectsUnfitNames) {
  freshGame();
  const std::string seventeen(17, 'q'), sixteen(16, 'q');
  struct Case {
    const char* what;
    std::string list;
    const char* result;
  };
  const Case cases[] = {
      {"two characters", "ab\n", "!ERROR!"},
      {"white space inside", "Big Dipper\n", "!ERROR!"},
      {"seventeen characters", seventeen + "\n", "!ERROR!"},
      {"three characters", "abc\n", "Abc"},
      {"sixteen characters", sixteen + "\n", "Qqqqqqqqqqqqqqqq"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The list holds one entry and no model is added, so the outcome depends on that entry alone:
    // it must have 3 to 16 characters and no white space, and it comes back with a capital first
    // letter and the rest in lower case.
    loadText(TEST_LIST, c.list);
    EXPECT_STREQ(getRandomCarName(PLAYEROWNERID), c.result);
  }
}

TEST(RandomCarName, InvalidCompanyOrEmptyList) {
  freshGame();
  LogCapture log;
  EXPECT_STREQ(getRandomCarName(0), "!!!");
  EXPECT_STREQ(getRandomCarName(OWNER_NUM), "!!!");
  EXPECT_TRUE(log.contains("getRandomCarName(0) invalid oid!\n"));
  // an empty list gives "ERROR" names: one model may take it, then generation fails
  loadText(TEST_LIST, "");
  // The "ERROR" from the empty list goes through the same checks as a real name: five letters fit
  // the 3 to 16 limit, and the case change makes it "Error".
  EXPECT_STREQ(getRandomCarName(PLAYEROWNERID), "Error");
  addModelNamed("Error");
  EXPECT_STREQ(getRandomCarName(PLAYEROWNERID), "!ERROR!");
}

TEST(CarPictures, EraByYearAndBodyByType) {
  struct Case {
    int type, year;
    const char* stem;
  };
  // The years sit on both sides of each change of era: 1919 and 1920, 1949 and 1950, 1989 and
  // 1990. Types 1 and 2 share the minicar picture, while 0 and 6 fall back to the sedan.
  const Case cases[] = {
      {1, 1905, "data/images/cars/era2/era2-minicar"},
      {2, 1919, "data/images/cars/era2/era2-minicar"},
      {3, 1920, "data/images/cars/era3/era3-coupe"},
      {4, 1949, "data/images/cars/era3/era3-sedan"},
      {6, 1950, "data/images/cars/era4/era4-sedan"},  // undefined body type
      {5, 1989, "data/images/cars/era4/era4-hatchback"},
      {7, 1990, "data/images/cars/era5/era5-sportscar"},
      {8, 2020, "data/images/cars/era5/era5-limousine"},
      {9, 1985, "data/images/cars/era4/era4-van"},
      {10, 1930, "data/images/cars/era3/era3-pickup"},
      {0, 1900, "data/images/cars/era2/era2-sedan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stem);
    EXPECT_STREQ(getCarTypeImageName(c.type, c.year), c.stem);
  }
}

TEST(OfficeOrdering, SortsModelIndices) {
  Model.assign(4, CModel());
  // model: owner, year, quality, type, sales, price, brand; region 2 figures reversed
  struct Row {
    int owner, year, quality, carType, sold, basePrice, brand;
  };
  const Row rows[] = {{0, 0, 0, 0, 0, 0, 0},
                      {2, 1910, 50, 4, 100, 900, 30},
                      {1, 1920, 70, 3, 300, 700, 10},
                      {2, 1930, 60, 7, 200, 800, 20}};
  for (int i = 1; i < 4; i++) {
    CModel& m = Model[i];
    m.owner = rows[i].owner;
    m.year = rows[i].year;
    m.quality = rows[i].quality;
    m.carType = rows[i].carType;
    m.sold_lastturn = rows[i].sold;
    m.basePrice = rows[i].basePrice;
    m.brand = rows[i].brand;
    // Mirrored figures reverse the order: sales of 100, 300 and 200 become 900, 700 and 800, so a
    // comparison that reads the wrong set gives a different result.
    m.region[2].sold_lastturn = 1000 - rows[i].sold;
    m.region[2].price = 2000 - rows[i].basePrice;
    m.region[2].brand = 100 - rows[i].brand;
  }
  auto sorted = [](bool (*less)(const int&, const int&)) {
    std::vector<int> ids = {1, 2, 3};
    std::stable_sort(ids.begin(), ids.end(), less);
    return ids;
  };
  using V = std::vector<int>;
  // Region 0 selects the figures on the model itself. Price and owner sort from low to high, the
  // other keys from high to low.
  SELECTED_REGION = 0;
  EXPECT_EQ(sorted(officeSortModelByYear), (V{3, 2, 1}));
  EXPECT_EQ(sorted(officeSortModelByRating), (V{2, 3, 1}));
  EXPECT_EQ(sorted(officeSortModelByType), (V{3, 1, 2}));
  EXPECT_EQ(sorted(officeSortModelBySales), (V{2, 3, 1}));
  EXPECT_EQ(sorted(officeSortModelByPrice), (V{2, 3, 1}));
  EXPECT_EQ(sorted(officeSortModelByBrand), (V{1, 3, 2}));
  // Models 1 and 3 both belong to owner 2. The stable sort would keep 1 before 3 if they compared
  // equal, so this result needs a second key in the comparison.
  EXPECT_EQ(sorted(officeSortModelByOwner), (V{2, 3, 1}));
  SELECTED_REGION = 2;
  EXPECT_EQ(sorted(officeSortModelBySales), (V{1, 3, 2}));
  EXPECT_EQ(sorted(officeSortModelByPrice), (V{1, 3, 2}));
  EXPECT_EQ(sorted(officeSortModelByBrand), (V{2, 3, 1}));
  SELECTED_REGION = 0;
}

}  // namespace
