/*
 * Finds and creates named entries of four integers inside a selected domain, and converts the
 * whole store to and from a binary file. selectDomain has to come first, because getVariables and
 * findEntry work on the current domain. Loading reads the file into a buffer, empties the store
 * and fills it from the buffer with every count checked first; saving builds the buffer and then
 * writes it. Loading and rebuild leave no domain selected, so callers must select again
 * afterwards.
 */
#include "gui/storageint.h"

#include <cstdio>
#include <cstring>

#include "core/log.h"

// Resets clientID as well, so an owner that uses it must set it again after a load.
void CStorageInt::clear()
{
    Domain.clear();
    clientID = 0;
    currentDomain = -1;
    strCurrentDomain.clear();
}

int CStorageInt::selectDomain(const char* name)
{
    // Refused before the search, since a name cut to 32 characters would not match its full form
    // next time and a new domain would be added on each call.
    if (std::strlen(name) > STORAGEINT_NAME_MAX) {
        Log.e("[StorageInt:%d] domain name is too long! \"%s\"\n", clientID, name);
        return 0;
    }
    // Shortcut for repeated selection of the same domain. It relies on strCurrentDomain changing
    // together with currentDomain.
    if (currentDomain >= 0 && strCurrentDomain == name)
        return 1;
    for (size_t i = 0; i < Domain.size(); i++) {
        if (std::strcmp(Domain[i].name, name) == 0) {
            currentDomain = (int)i;
            strCurrentDomain = name;
            return 1;
        }
    }
    CDomain domain;
    std::snprintf(domain.name, sizeof domain.name, "%s", name);
    Domain.push_back(domain);
    currentDomain = (int)Domain.size() - 1;
    strCurrentDomain = name;
    return 1;
}

// The pointer leads into the domain's vector, so it may become invalid as soon as getVariables
// adds an entry or rebuild runs.
CStorageInt::CEntry* CStorageInt::findEntry(const char* name)
{
    if (currentDomain < 0 || currentDomain >= (int)Domain.size())
        return nullptr;
    for (CEntry& entry : Domain[currentDomain].Entry)
        if (std::strcmp(entry.name, name) == 0)
            return &entry;
    return nullptr;
}

int CStorageInt::getVariables(const char* name, int count, int* out)
{
    if (currentDomain < 0 || currentDomain >= (int)Domain.size()) {
        Log.e("[StorageInt:%d] no domain selected \"%s\"\n", clientID, name);
        return 0;
    }
    // The count is held to 0..4, the size of an entry. With more than 4 requested, the rest of
    // out[] is not touched.
    if (count < 0)
        count = 0;
    if (count > 4)
        count = 4;
    CEntry* entry = findEntry(name);
    if (!entry) {
        // A name that cannot be stored whole would never be found again, and
        // a new entry would be added on every frame: give zeros instead.
        if (std::strlen(name) > STORAGEINT_NAME_MAX) {
            Log.e("[StorageInt:_] nameID is too long! \"%s\"\n", name);
            for (int i = 0; i < count; i++)
                out[i] = 0;
            return 1;
        }
        std::vector<CEntry>& list = Domain[currentDomain].Entry;
        CEntry added;
        std::snprintf(added.name, sizeof added.name, "%s", name);
        list.push_back(added);
        Log.i("[StorageInt:%d] getVariables() add entry '%s' as #%d\n", clientID, name, (int)list.size() - 1);
        // Taken after push_back, because growing the vector may move its entries.
        entry = &list.back();
    }
    for (int i = 0; i < count; i++)
        out[i] = entry->value[i];
    return 1;
}

void CStorageInt::rebuild()
{
    for (CDomain& domain : Domain) {
        std::vector<CEntry>& list = domain.Entry;
        for (size_t i = 0; i < list.size(); i++) {
            const int* v = list[i].value;
            if (v[0] == 0 && v[1] == 0 && v[2] == 0 && v[3] == 0) {
                // The last entry fills the gap, so the order changes: A, empty, C, D becomes A, D,
                // C. If the empty entry is itself the last, it is copied onto itself and then
                // dropped.
                list[i] = list.back();
                list.pop_back();
                break;
            }
        }
    }
    // Clearing the name too makes the next selectDomain search the list rather than take its
    // shortcut.
    currentDomain = -1;
    strCurrentDomain.clear();
}

// ---- file format -----------------------------------------------------------

namespace {

// A cursor over the file bytes. Its reading methods do not check for the end; the caller compares
// left() with the size of a record before using them.
struct Reader {
    const uint8_t* data;
    size_t size;
    size_t pos = 0;

    size_t left() const { return size - pos; }
    int32_t int32()
    {
        // Lowest byte first, whatever the machine's own order: 01 02 00 00 gives 513. The bytes
        // are widened to unsigned before shifting, so a top byte of 128 or more does not overflow
        // a signed int.
        uint32_t v = (uint32_t)data[pos] | (uint32_t)data[pos + 1] << 8 | (uint32_t)data[pos + 2] << 16 |
                     (uint32_t)data[pos + 3] << 24;
        pos += 4;
        return (int32_t)v;
    }
    void name(char* out)
    {
        std::memcpy(out, data + pos, STORAGEINT_NAME_SIZE);
        // The last byte is forced to zero, so a name filling all 33 bytes in the file still ends
        // inside its array.
        out[STORAGEINT_NAME_MAX] = 0;
        pos += STORAGEINT_NAME_SIZE;
    }
};

void putInt32(std::vector<uint8_t>& out, int32_t value)
{
    uint32_t v = (uint32_t)value;
    for (int i = 0; i < 4; i++)
        out.push_back((uint8_t)(v >> (8 * i)));
}

// Pads with zeros to the full 33 bytes, so the same name gives the same bytes on every save.
void putName(std::vector<uint8_t>& out, const char* name)
{
    char padded[STORAGEINT_NAME_SIZE] = {};
    std::strncpy(padded, name, STORAGEINT_NAME_MAX);
    out.insert(out.end(), padded, padded + STORAGEINT_NAME_SIZE);
}

} // namespace

int CStorageInt::loadFromMemory(const uint8_t* data, size_t size, const char* filename)
{
    clear();
    Reader in{data, size};
    // Logs the position reached, then empties the store, so domains read before the bad spot are
    // not kept.
    auto refuse = [&](const char* why) {
        Log.e("[StorageInt:%d] %s is malformed (%s at byte %d) - layout not loaded\n", clientID, filename, why,
              (int)in.pos);
        clear();
        return -2;
    };
    if (in.left() < 4)
        return refuse("no domain count");
    int32_t domains = in.int32();
    // Every domain needs at least its header, so a count the file cannot hold is
    // refused before anything is allocated for it.
    if (domains < 0 || (size_t)domains > in.left() / STORAGEINT_DOMAIN_HEADER_SIZE)
        return refuse("domain count beyond the file");
    Domain.reserve((size_t)domains);
    for (int32_t d = 0; d < domains; d++) {
        // Checked again for each domain, because the entries of earlier domains have used up bytes
        // that the first check counted as room for headers.
        if (in.left() < STORAGEINT_DOMAIN_HEADER_SIZE)
            return refuse("domain header beyond the file");
        CDomain domain;
        in.name(domain.name);
        int32_t entries = in.int32();
        // This one check covers the whole loop below: a record is 33 bytes of name, 3 of filler
        // and 8 integers of 4 bytes, 68 together.
        if (entries < 0 || (size_t)entries > in.left() / STORAGEINT_ENTRY_RECORD_SIZE)
            return refuse("entry count beyond the file");
        domain.Entry.resize((size_t)entries);
        for (CEntry& entry : domain.Entry) {
            in.name(entry.name);
            in.pos += 3; // filler up to the 4-byte boundary
            for (int& v : entry.var)
                v = in.int32();
            for (int& v : entry.value)
                v = in.int32();
        }
        Domain.push_back(std::move(domain));
    }
    // Extra bytes only bring a warning; the domains read so far are complete and are kept.
    if (in.left() > 0)
        Log.w("[StorageInt:%d] %s has %d unread bytes at its end\n", clientID, filename, (int)in.left());
    return 1;
}

// Mirrors loadFromMemory field by field, so a change to one needs the same change in the other. An
// empty store gives 4 zero bytes, which load again as no domains.
std::vector<uint8_t> CStorageInt::saveToMemory() const
{
    std::vector<uint8_t> out;
    putInt32(out, (int32_t)Domain.size());
    for (const CDomain& domain : Domain) {
        putName(out, domain.name);
        putInt32(out, (int32_t)domain.Entry.size());
        for (const CEntry& entry : domain.Entry) {
            putName(out, entry.name);
            out.insert(out.end(), 3, 0);
            for (int v : entry.var)
                putInt32(out, v);
            for (int v : entry.value)
                putInt32(out, v);
        }
    }
    return out;
}

int storageintReadFile(const char* filename, std::vector<uint8_t>& out)
{
    out.clear();
    std::FILE* fp = std::fopen(filename, "rb");
    // A failed open gets its own code, so the caller can tell it from a read that broke off.
    if (!fp)
        return -3;
    uint8_t buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, fp)) > 0)
        out.insert(out.end(), buffer, buffer + got);
    // fread returns 0 at the end of the file and on an error alike, so the stream is asked which
    // it was before it is closed. After an error, out may hold the first part of the file.
    int failed = std::ferror(fp);
    std::fclose(fp);
    return failed ? -1 : 1;
}

// Written beside the target and renamed over it, so a failed write never
// leaves a half-written layout file behind.
int storageintWriteFile(const char* filename, const std::vector<uint8_t>& data)
{
    std::string temp = std::string(filename) + ".tmp";
    std::FILE* fp = std::fopen(temp.c_str(), "wb");
    if (!fp)
        return -1;
    size_t put = std::fwrite(data.data(), 1, data.size(), fp);
    // Buffered bytes may reach the disk only at this point, so a full disk can show up here
    // although fwrite reported success.
    int closed = std::fclose(fp);
    // The tests run left to right, so the rename is tried only after both the write and the close
    // succeeded.
    if (put != data.size() || closed != 0 || std::rename(temp.c_str(), filename) != 0) {
        std::remove(temp.c_str());
        return -1;
    }
    return 1;
}

// The store is emptied first, so any failure leaves it empty. A file that cannot be opened returns
// -3 without a log line, a failed read gives -1, and malformed contents give the -2 of
// loadFromMemory.
int CStorageInt::LoadFromFile(const char* filename)
{
    clear();
    std::vector<uint8_t> data;
    int result = storageintReadFile(filename, data);
    if (result == -3)
        return -3;
    if (result < 0) {
        Log.e("[StorageInt:%d] %s could not be read\n", clientID, filename);
        return -1;
    }
    return loadFromMemory(data.data(), data.size(), filename);
}

int CStorageInt::SaveToFile(const char* filename) const
{
    if (storageintWriteFile(filename, saveToMemory()) < 0) {
        Log.e("[StorageInt:%d] %s could not be written\n", clientID, filename);
        return -1;
    }
    return 1;
}
