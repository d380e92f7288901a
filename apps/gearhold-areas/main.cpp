// gearhold-areas: converts the layout-area file data/interface-area.dat to and
// from a readable text listing, so that layout changes can be reviewed as text.
//
//   gearhold-areas compile LISTING DAT   text listing -> binary layout file
//   gearhold-areas list DAT LISTING      binary layout file -> text listing
//
// Listing: "#" starts a comment; "domain NAME" opens a domain; every other
// line is an entry of the open domain: "NAME V1 V2 V3 V4", optionally
// followed by "var A B C D" for the four unused values the file also keeps.
// A name with blanks, or an empty one, is written in double quotes.
// Exit codes: 0 done, 1 a file could not be read or written, 2 a bad listing
// or a malformed layout file.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gui/storageint.h"

namespace {

// Splits a line into tokens; "..." keeps blanks inside a token. Returns
// false on an unclosed quote. A "#" outside quotes ends the line.
bool tokenize(const std::string& line, std::vector<std::string>& out)
{
    out.clear();
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            i++;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos)
                return false;
            out.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            size_t end = line.find_first_of(" \t\r#\"", i);
            if (end == std::string::npos)
                end = line.size();
            out.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return true;
}

bool parseInt(const std::string& text, int& out)
{
    if (text.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != 0 || v < INT_MIN || v > INT_MAX)
        return false;
    out = (int)v;
    return true;
}

bool copyName(const std::string& name, char* out)
{
    if (name.size() > (size_t)STORAGEINT_NAME_MAX || name.find('"') != std::string::npos ||
        name.find('\n') != std::string::npos)
        return false;
    std::memset(out, 0, STORAGEINT_NAME_SIZE);
    std::memcpy(out, name.data(), name.size());
    return true;
}

int compileListing(const char* listingPath, CStorageInt& store)
{
    std::ifstream in(listingPath);
    if (!in) {
        std::fprintf(stderr, "gearhold-areas: cannot read %s\n", listingPath);
        return 1;
    }
    std::string line;
    std::vector<std::string> t;
    int number = 0;
    auto bad = [&](const char* why) {
        std::fprintf(stderr, "%s:%d: %s\n", listingPath, number, why);
        return 2;
    };
    while (std::getline(in, line)) {
        number++;
        if (!tokenize(line, t))
            return bad("unclosed quote");
        if (t.empty())
            continue;
        if (t[0] == "domain") {
            if (t.size() != 2)
                return bad("expected: domain NAME");
            CStorageInt::CDomain domain;
            if (!copyName(t[1], domain.name))
                return bad("domain name longer than 32 characters or holding a quote");
            store.Domain.push_back(domain);
            continue;
        }
        if (store.Domain.empty())
            return bad("entry before the first domain line");
        if (t.size() != 5 && !(t.size() == 10 && t[5] == "var"))
            return bad("expected: NAME V1 V2 V3 V4 [var A B C D]");
        CStorageInt::CEntry entry;
        if (!copyName(t[0], entry.name))
            return bad("entry name longer than 32 characters or holding a quote");
        for (int i = 0; i < 4; i++)
            if (!parseInt(t[1 + i], entry.value[i]))
                return bad("value is not a 32-bit integer");
        for (int i = 0; t.size() == 10 && i < 4; i++)
            if (!parseInt(t[6 + i], entry.var[i]))
                return bad("var is not a 32-bit integer");
        store.Domain.back().Entry.push_back(entry);
    }
    return 0;
}

std::string quoted(const char* name)
{
    std::string s = name;
    if (s.empty() || s.find_first_of(" \t#") != std::string::npos || s == "domain" || s == "var")
        return "\"" + s + "\"";
    return s;
}

std::string listing(const CStorageInt& store)
{
    std::ostringstream out;
    out << "# Layout areas: \"domain NAME\", then per entry NAME V1 V2 V3 V4 [var A B C D]\n";
    for (const CStorageInt::CDomain& domain : store.Domain) {
        out << "\ndomain " << quoted(domain.name) << "\n";
        for (const CStorageInt::CEntry& e : domain.Entry) {
            out << "  " << quoted(e.name);
            for (int v : e.value)
                out << " " << v;
            if (e.var[0] || e.var[1] || e.var[2] || e.var[3]) {
                out << " var";
                for (int v : e.var)
                    out << " " << v;
            }
            out << "\n";
        }
    }
    return out.str();
}

int usage()
{
    std::fprintf(stderr, "usage: gearhold-areas compile LISTING DAT | list DAT LISTING\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return usage();
    std::string command = argv[1];
    CStorageInt store;
    if (command == "compile") {
        int result = compileListing(argv[2], store);
        if (result != 0)
            return result;
        if (storageintWriteFile(argv[3], store.saveToMemory()) < 0) {
            std::fprintf(stderr, "gearhold-areas: cannot write %s\n", argv[3]);
            return 1;
        }
        return 0;
    }
    if (command == "list") {
        std::vector<uint8_t> data;
        if (storageintReadFile(argv[2], data) < 0) {
            std::fprintf(stderr, "gearhold-areas: cannot read %s\n", argv[2]);
            return 1;
        }
        if (store.loadFromMemory(data.data(), data.size(), argv[2]) < 0)
            return 2;
        std::ofstream out(argv[3], std::ios::binary);
        out << listing(store);
        out.close();
        if (!out) {
            std::fprintf(stderr, "gearhold-areas: cannot write %s\n", argv[3]);
            return 1;
        }
        return 0;
    }
    return usage();
}
