/*
 * Reads name lists into tables, draws random car names from them, builds picture paths and
 * compares models for sorted lists. The first draw loads the tables if nobody has called init.
 * getRandomCarName keeps drawing until a name fits the length limits, has no white space and is
 * not carried by a model. The returned texts live in static buffers, one per function, so a caller
 * must copy a text before calling the same function again.
 */
#include "game/carnames.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/file.h"
#include "core/log.h"
#include "core/random.h"
#include "game/game.h"
#include "game/gamemodes.h"

CNameGenerator NameGenerator;

namespace {

constexpr const char* NAME_FILES[] = {
    "data/carnames/nounlist.txt",
    "data/carnames/names_stars.txt",
    "data/carnames/names_animals.txt",
    "data/carnames/names_mythicalcreatures.txt",
    "data/carnames/names_nippon.txt",
};
constexpr int NAME_FILE_NUM = sizeof(NAME_FILES) / sizeof(NAME_FILES[0]);

// A name list file is small; anything bigger is not one of ours.
constexpr int NAME_FILE_MAX_BYTES = 16 * 1024 * 1024;

bool hasWhiteSpace(const char* s) {
  // The cast matters: isspace is undefined for negative values, which a plain char above 127 can
  // be.
  for (; *s; s++)
    if (std::isspace(static_cast<unsigned char>(*s))) return true;
  return false;
}

// "sIRIUS" -> "Sirius": the form every model name is stored and compared in.
std::string normalisedCarName(const char* raw) {
  std::string s(raw);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  return s;
}

bool modelNameTaken(const std::string& name) {
  // Archived models count too, and the comparison is case-sensitive, so name must already be
  // normalised.
  for (const CModel& m : Model)
    if (name == m.nameraw) return true;
  return false;
}

}  // namespace

void CNameGenerator::init() {
  Log.i("CNameGenerator - Initialize - begin\n");
  // Fills tables 0 to 4 only; table 5 has no file here. Status becomes 1 even if files were
  // missing, so custom does not retry them, and a list loaded by hand into 0 to 4 before this is
  // replaced.
  for (int t = 0; t < NAME_FILE_NUM; t++) loadTable(t, NAME_FILES[t], 0);
  Log.i("CNameGenerator - Initialize - end\n");
  status = 1;
}

void CNameGenerator::loadTable(int t, const char* filename, int modeunique) {
  if (t < 0 || t >= NAMEGENERATOR_TABLE_NUM) {
    Log.fe("NameGenerator t out of range - ABORTED\n");
    return;
  }
  // A reader of our own, so a list can be read while the shared file is busy.
  std::vector<char> data;
  CFileRW file;
  if (filename && fExists(filename) && file.OpenRead(filename)) {
    int len = file.len;
    if (len > 0 && len <= NAME_FILE_MAX_BYTES) {
      data.resize(len);
      // A failed read drops the whole buffer, so half a list is never parsed. The parser below
      // still runs with length 0 and empties the old table.
      if (!file.Read(data.data(), len)) data.clear();
    }
    file.Close();
  }
  Log.i("CNameGenerator: load :  Table %d File %s Len %d \n", t, filename ? filename : "",
        static_cast<int>(data.size()));
  loadTableFromMemory(t, data.data(), static_cast<int>(data.size()), modeunique);
}

void CNameGenerator::loadTableFromMemory(int t, const char* data, int len, int modeunique) {
  if (t < 0 || t >= NAMEGENERATOR_TABLE_NUM) {
    Log.fe("NameGenerator t out of range - ABORTED\n");
    return;
  }
  std::vector<std::string>& list = table[t];
  list.clear();
  if (modeunique) tableisused[t].clear();
  // A name is a run of printable bytes (spaces included) ended by a control byte; a
  // run still open at the end of the data has no line end and is not taken.
  int start = 0;
  for (int i = 0; i < len; i++) {
    // Compared unsigned, so accented bytes of 128 and up belong to the name. In "Ab\r\nCd\n" the
    // \r ends "Ab", the \n right after it closes an empty run that is skipped, and the last \n
    // ends "Cd".
    if (static_cast<unsigned char>(data[i]) >= 32) continue;
    int runLen = i - start;
    if (runLen > NAMEGENERATOR_NAME_MAX) {
      Log.e("CNameGenerator: error, string too long\n");
    } else if (runLen > 0) {
      list.emplace_back(data + start, runLen);
      if (logdetail) Log.i("CNameGenerator: %s\n", list.back().c_str());
    }
    start = i + 1;
  }
  // Sized only after parsing, so there is one cleared flag per name kept.
  if (modeunique) tableisused[t].assign(list.size(), 0);
}

const char* CNameGenerator::custom(int t) {
  static std::string result;
  if (status == 0) init();
  if (t < 0 || t >= NAMEGENERATOR_TABLE_NUM) {
    Log.e("NameGenerator: invalid t:%d - ABORTED\n", t);
    return "ERROR";
  }
  // Must come before the draw: an empty list would give an upper bound of -1.
  if (table[t].empty()) {
    Log.e("NameGenerator - name table(%d) empty\n", t);
    return "ERROR";
  }
  result = table[t][random(0, static_cast<int>(table[t].size()) - 1)];
  return result.c_str();
}

const char* getRandomCarName(int oid) {
  static std::string result;
  if (oid < 1 || oid >= OWNER_NUM) {
    Log.e("getRandomCarName(%d) invalid oid!\n", oid);
    return "!!!";
  }
  // At most 5001 draws, so a list whose names are all taken or unsuitable cannot loop forever.
  // Lengths are counted in bytes: 16 passes, 17 does not.
  for (int attempt = 0; attempt <= 5000; attempt++) {
    const char* raw = NameGenerator.custom(Owner[oid].carnameGenerator);
    int len = static_cast<int>(std::strlen(raw));
    if (len < CARNAME_MIN_LEN || len > CARNAME_MAX_LEN || hasWhiteSpace(raw)) continue;
    // compared in the stored form, so a list written in lower case cannot repeat names
    std::string name = normalisedCarName(raw);
    if (modelNameTaken(name)) continue;
    result = name;
    return result.c_str();
  }
  Log.e("getRandomCarName(%d) Car name generation failed!\n", oid);
  return "!ERROR!";
}

const char* getCarTypeImageName(int cartype, int cartypeyear) {
  static char buffer[128];
  // Each limit is the first year of the next era: type 5 gives era3-hatchback in 1949 and
  // era4-hatchback in 1950. Types without a case, such as 4 and 6, are drawn as a sedan.
  const char* era = cartypeyear < 1920   ? "data/images/cars/era2/era2-"
                    : cartypeyear < 1950 ? "data/images/cars/era3/era3-"
                    : cartypeyear < 1990 ? "data/images/cars/era4/era4-"
                                         : "data/images/cars/era5/era5-";
  const char* body;
  switch (cartype) {
    case 1:
    case 2: body = "minicar"; break;
    case 3: body = "coupe"; break;
    case 5: body = "hatchback"; break;
    case 7: body = "sportscar"; break;
    case 8: body = "limousine"; break;
    case 9: body = "van"; break;
    case 10: body = "pickup"; break;
    default: body = "sedan"; break;
  }
  std::snprintf(buffer, sizeof(buffer), "%s%s", era, body);
  return buffer;
}

// --- office list orderings -----------------------------------------------------------

namespace {
int selectedRegion() {
  // 0 stands for no region, so the comparisons below fall back to the model's overall figures and
  // never index region with a bad value.
  return (SELECTED_REGION >= 1 && SELECTED_REGION < REGION_NUM) ? SELECTED_REGION : 0;
}
}  // namespace

// These orderings stay strict, with equal models giving false both ways, as std::sort requires;
// using >= would break it. Both indices must be valid in Model.
bool officeSortModelByYear(const int& l, const int& r) { return Model[l].year > Model[r].year; }

bool officeSortModelByRating(const int& l, const int& r) {
  return Model[l].quality > Model[r].quality;
}

bool officeSortModelByType(const int& l, const int& r) {
  return Model[l].carType > Model[r].carType;
}

bool officeSortModelBySales(const int& l, const int& r) {
  int reg = selectedRegion();
  if (reg) return Model[l].region[reg].sold_lastturn > Model[r].region[reg].sold_lastturn;
  return Model[l].sold_lastturn > Model[r].sold_lastturn;
}

bool officeSortModelByPrice(const int& l, const int& r) {
  // The region is read anew on each comparison, so it must not change during a sort. Unlike sales
  // and brand, price lists the lowest first.
  int reg = selectedRegion();
  if (reg) return Model[l].region[reg].price < Model[r].region[reg].price;
  return Model[l].basePrice < Model[r].basePrice;
}

bool officeSortModelByBrand(const int& l, const int& r) {
  int reg = selectedRegion();
  if (reg) return Model[l].region[reg].brand > Model[r].region[reg].brand;
  return Model[l].brand > Model[r].brand;
}

bool officeSortModelByOwner(const int& l, const int& r) {
  // Groups by company in rising id order, newest model first within a company.
  if (Model[l].owner != Model[r].owner) return Model[l].owner < Model[r].owner;
  return Model[l].year > Model[r].year;
}
