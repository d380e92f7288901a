// The layout-area reader on arbitrary bytes: it either refuses the input and
// stays empty, or what it read saves and reads back to the same store.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gui/storageint.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CStorageInt store;
    if (store.loadFromMemory(data, size, "fuzz") < 0) {
        if (!store.Domain.empty())
            __builtin_trap();
        return 0;
    }
    std::vector<uint8_t> saved = store.saveToMemory();
    CStorageInt again;
    if (again.loadFromMemory(saved.data(), saved.size(), "fuzz-again") < 0 || again.saveToMemory() != saved)
        __builtin_trap();
    for (const CStorageInt::CDomain& domain : store.Domain) {
        if (!again.selectDomain(domain.name))
            __builtin_trap();
        int values[4];
        for (const CStorageInt::CEntry& entry : domain.Entry)
            again.getVariables(entry.name, 4, values);
    }
    return 0;
}
