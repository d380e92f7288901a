#pragma once
// Car names, car pictures and the orderings of the office's model lists.
// Every new car model gets a random name from one of the lists in data/carnames/; each
// company draws from the list of its name style (COwner::carnameGenerator).

#include <string>
#include <vector>

constexpr int NAMEGENERATOR_TABLE_NUM = 6;
// Longest name a list line may hold; longer lines are skipped.
constexpr int NAMEGENERATOR_NAME_MAX = 251;
// Limits of an acceptable car name.
constexpr int CARNAME_MIN_LEN = 3;
constexpr int CARNAME_MAX_LEN = 16;

class CNameGenerator {
public:
  int status = 0;     // 1 once the lists are loaded
  int logdetail = 0;  // 1: log every name read
  std::vector<std::string> table[NAMEGENERATOR_TABLE_NUM];
  std::vector<unsigned char> tableisused[NAMEGENERATOR_TABLE_NUM];

  // Loads lists 0..4 from data/carnames/.
  void init();
  // Replaces list t with the names of a file, one per line. A file that cannot be read
  // leaves the list empty.
  void loadTable(int t, const char* filename, int modeunique);
  // Replaces list t with the names found in a block of bytes.
  void loadTableFromMemory(int t, const char* data, int len, int modeunique);
  // A random name of list t, or "ERROR" when t is invalid or the list is empty. The text
  // lives in a buffer the next call overwrites.
  const char* custom(int t);
};
extern CNameGenerator NameGenerator;

// A new model name for company oid that no model of the game carries yet; "!!!" for an
// invalid company, "!ERROR!" when no name could be found. Callers copy the result.
const char* getRandomCarName(int oid);

// Path stem of a car picture: era folder by year, then the body name.
const char* getCarTypeImageName(int cartype, int cartypeyear);

// Orderings of model indices for the office lists: true when l is listed before r. With
// SELECTED_REGION set, sales, price and brand compare that region's figures.
bool officeSortModelByYear(const int& l, const int& r);
bool officeSortModelByRating(const int& l, const int& r);
bool officeSortModelByType(const int& l, const int& r);
bool officeSortModelBySales(const int& l, const int& r);
bool officeSortModelByPrice(const int& l, const int& r);
bool officeSortModelByBrand(const int& l, const int& r);
bool officeSortModelByOwner(const int& l, const int& r);
