#pragma once
// Command line of the headless simulator.
#include <string>

struct CSimOptions {
    bool hasSeed = false;
    unsigned int seed = 0;
    int startYear = 1905;
    int difficulty = 4;
    int homeRegion = 1;
    int inflationMode = 3;
    bool noWars = false;
    bool noCrises = false;
    bool noUnions = false;
    bool noBankruptcy = false;
    bool noStartCars = false;
    std::string loadFile;
    int turns = -1;      // -1: not given
    int untilYear = -1;  // -1: not given
    std::string saveFile;
    std::string csvFile;
    std::string logFile;
    bool bench = false;
    bool endless = false;  // the sandbox mode: turns go on after 2020
    bool help = false;
};

extern const char* SIM_USAGE;

// Fills `o` from the arguments. Returns 1, or 0 with the reason in `error`.
int simParseOptions(int argc, char** argv, CSimOptions& o, std::string& error);
