#pragma once
// A store of named integer quadruples grouped in named domains. The layout
// areas of every screen live in one of these, loaded from and saved to the
// binary file data/interface-area.dat.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Names are NUL-terminated in 33 bytes, so at most 32 characters are used.
constexpr int STORAGEINT_NAME_SIZE = 33;
constexpr int STORAGEINT_NAME_MAX = STORAGEINT_NAME_SIZE - 1;
// On disk: 4-byte domain count; per domain the 33-byte name and a 4-byte
// entry count, then that many 68-byte entry records.
constexpr int STORAGEINT_DOMAIN_HEADER_SIZE = STORAGEINT_NAME_SIZE + 4;
constexpr int STORAGEINT_ENTRY_RECORD_SIZE = 68;

class CStorageInt {
public:
    struct CEntry {
        char name[STORAGEINT_NAME_SIZE] = {};
        int var[4] = {};    // unused, but kept in the file
        int value[4] = {};  // for screen elements usually x, y, w and h
    };
    struct CDomain {
        char name[STORAGEINT_NAME_SIZE] = {};
        int var[4] = {};    // unused and not stored
        std::vector<CEntry> Entry;
    };

    int clientID = 0;
    std::vector<CDomain> Domain;
    int currentDomain = -1;
    std::string strCurrentDomain;

    void clear();
    // Selects the domain of this name, appending an empty one if there is none.
    // Returns 1, or 0 when the name is too long (the selection is unchanged).
    int selectDomain(const char* name);
    // Copies the first `count` (1..4) values of the entry into out[]. A missing
    // entry is created with zeros. Returns 1 when out[] was set, else 0.
    int getVariables(const char* name, int count, int* out);
    // The entry of this name in the selected domain, or null.
    CEntry* findEntry(const char* name);
    // One step of tidying: in every domain the first all-zero entry is replaced
    // by the domain's last entry. Deselects the domain.
    void rebuild();

    // The file format, from and to memory. loadFromMemory refuses (returns a
    // negative code, leaves the store empty and logs why) a buffer whose counts
    // or records run past its end.
    int loadFromMemory(const uint8_t* data, size_t size, const char* filename);
    std::vector<uint8_t> saveToMemory() const;
    // 1 on success; -3 when the file does not exist, other negatives on errors.
    int LoadFromFile(const char* filename);
    int SaveToFile(const char* filename) const;
};

int storageintReadFile(const char* filename, std::vector<uint8_t>& out);
int storageintWriteFile(const char* filename, const std::vector<uint8_t>& data);
