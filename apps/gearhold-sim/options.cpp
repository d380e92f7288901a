/*
 * Turns the command line into a CSimOptions by looking each argument up in tables that pair an
 * option name with a pointer to the member it sets. Flags are tried first and take one argument;
 * the seed, whole numbers and file names also use up the argument after them. Parsing stops at the
 * first problem and leaves its reason in the error text, so the options may then be partly filled.
 * A new option of an existing kind needs a member and a table row, plus its line in the usage
 * text.
 */
#include "options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

const char* SIM_USAGE =
    "usage: gearhold-sim [--seed N] [--start-year Y] [--difficulty D] [--home-region R] [--inflation M]\n"
    "                    [--no-wars] [--no-crises] [--no-unions] [--no-bankruptcy] [--no-start-cars]\n"
    "                    [--load FILE] [--turns N | --until-year Y] [--save FILE] [--csv FILE] [--bench]\n"
    "                    [--log FILE] [--endless]\n";

namespace {

// Both limits are inclusive and must fit an int, because the parsed value is cast to one when
// stored.
struct IntOption {
    const char* name;
    long long low, high;
    int CSimOptions::*field;
};

// Years stay inside the price-level table; the rest are the ranges the setup screens offer.
const IntOption INT_OPTIONS[] = {
    {"--start-year", 1850, 2020, &CSimOptions::startYear},
    {"--difficulty", 1, 9, &CSimOptions::difficulty},
    {"--home-region", 1, 6, &CSimOptions::homeRegion},
    {"--inflation", 1, 4, &CSimOptions::inflationMode},
    {"--turns", 0, 100000, &CSimOptions::turns},
    {"--until-year", 1850, 2110, &CSimOptions::untilYear},
};

struct FlagOption {
    const char* name;
    bool CSimOptions::*field;
};

const FlagOption FLAG_OPTIONS[] = {
    {"--no-wars", &CSimOptions::noWars},
    {"--no-crises", &CSimOptions::noCrises},
    {"--no-unions", &CSimOptions::noUnions},
    {"--no-bankruptcy", &CSimOptions::noBankruptcy},
    {"--no-start-cars", &CSimOptions::noStartCars},
    {"--bench", &CSimOptions::bench},
    {"--endless", &CSimOptions::endless},
    {"--help", &CSimOptions::help},
};

struct TextOption {
    const char* name;
    std::string CSimOptions::*field;
};

const TextOption TEXT_OPTIONS[] = {
    {"--load", &CSimOptions::loadFile},
    {"--save", &CSimOptions::saveFile},
    {"--csv", &CSimOptions::csvFile},
    {"--log", &CSimOptions::logFile},
};

// Accepts a decimal number only if it fills the whole text and lies in the range: "12x" fails
// because strtoll stops at the x. A null text, which is what an option at the end of the line
// passes, fails too. On failure out is left untouched.
int parseInteger(const char* text, long long low, long long high, long long& out)
{
    if (!text || !*text) return 0;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || *end != 0 || v < low || v > high) return 0;
    out = v;
    return 1;
}

}  // namespace

int simParseOptions(int argc, char** argv, CSimOptions& o, std::string& error)
{
    for (int i = 1; i < argc; i++) {
        const char* arg = argv[i];
        // Only a look ahead; the index moves past the value once an option has used it.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        bool known = false;
        for (const FlagOption& f : FLAG_OPTIONS) {
            if (std::strcmp(arg, f.name) == 0) {
                o.*f.field = true;
                known = true;
            }
        }
        // Flags have no value, so they must skip the extra step at the end of the loop.
        if (known) continue;
        // The seed stays out of INT_OPTIONS because its range goes beyond int and it must also set
        // hasSeed, which tells a given 0 from no seed at all.
        if (std::strcmp(arg, "--seed") == 0) {
            long long v = 0;
            if (!parseInteger(value, 0, 4294967295LL, v)) {
                error = "--seed needs a number from 0 to 4294967295";
                return 0;
            }
            o.seed = (unsigned int)v;
            o.hasSeed = true;
            i++;
            continue;
        }
        for (const IntOption& n : INT_OPTIONS) {
            if (std::strcmp(arg, n.name) != 0) continue;
            long long v = 0;
            if (!parseInteger(value, n.low, n.high, v)) {
                error = std::string(n.name) + " needs a number from " + std::to_string(n.low) + " to " +
                        std::to_string(n.high);
                return 0;
            }
            o.*n.field = (int)v;
            known = true;
        }
        if (!known) {
            for (const TextOption& t : TEXT_OPTIONS) {
                if (std::strcmp(arg, t.name) != 0) continue;
                if (!value || !*value) {
                    error = std::string(t.name) + " needs a file name";
                    return 0;
                }
                o.*t.field = value;
                known = true;
            }
        }
        if (!known) {
            error = std::string("unknown argument '") + arg + "'";
            return 0;
        }
        // Steps over the value just used. In "--turns 8 --bench", this moves to 8 and the loop
        // then moves on to --bench.
        i++;
    }
    // Both start at -1 and accept no negative value, so 0 or more means given. Checking after the
    // loop makes the order of the two irrelevant.
    if (o.turns >= 0 && o.untilYear >= 0) {
        error = "--turns and --until-year exclude each other";
        return 0;
    }
    return 1;
}
