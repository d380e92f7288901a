// gearhold-sim: plays a game headless, the player idle, for studying the
// economy, balance work, tests and benchmarks.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/file.h"
#include "core/log.h"
#include "core/random.h"
#include "game/game.h"
#include "options.h"
#include "sim/endturn.h"
#include "sim/loadsave.h"
#include "sim/newgame.h"

namespace {

namespace fs = std::filesystem;

// EXIT_REFUSED is kept for a save that gameLoad rejects; a missing data folder, a failed temporary
// folder or an output that cannot be written gives EXIT_FAILED.
enum { EXIT_DONE = 0, EXIT_FAILED = 1, EXIT_USAGE = 2, EXIT_REFUSED = 3 };

// One CSV line, taken right after an end of turn. sold is indexed by owner id, and -1 marks a
// company whose status was 0 at that moment; writeCsv relies on this to choose its columns.
struct CTurnRow {
    int turn, year, quarter;
    long long cash, loan;
    float worldDemand;
    int sold[OWNER_HARD_NUM];
};

int carsSoldLastTurn(int oid)
{
    int sold = 0;
    // Region index 0 is left out of the total.
    for (int r = 1; r < REGION_NUM; r++) sold += Owner[oid].region[r].sold_lastturn;
    return sold;
}

int modelsOnSale(int oid)
{
    int n = 0;
    for (const CModel& m : Model) n += (m.status == 1 && m.owner == oid) ? 1 : 0;
    return n;
}

CTurnRow currentRow()
{
    // The braces fill the fields in declaration order, so reordering CTurnRow means reordering
    // this line too. The closing {} zeroes sold, and slots from OWNER_NUM up stay 0.
    CTurnRow row{Game.turn, Game.year, Game.quarter, Game.money, Game.loan, Game.worldDemand, {}};
    for (int o = 0; o < OWNER_NUM; o++) row.sold[o] = Owner[o].status ? carsSoldLastTurn(o) : -1;
    return row;
}

// The game's files live beside data/: the working folder, or the source tree
// this program was built from.
bool findGameFolder()
{
    std::error_code ec;
    // A data folder in the working folder wins, and then the working folder is not changed.
    if (fs::is_directory("data", ec)) return true;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    std::vector<fs::path> candidates;
    // For /g/build/bin/gearhold-sim this tries /g first, then /g/build. If the link cannot be
    // read, both are dropped.
    if (!ec) candidates = {exe.parent_path().parent_path().parent_path(), exe.parent_path().parent_path()};
#ifdef GH_SOURCE_DIR
    candidates.push_back(GH_SOURCE_DIR);
#endif
    for (const fs::path& p : candidates) {
        if (fs::is_directory(p / "data", ec)) {
            // Moving here lets relative names such as data/... resolve for the rest of the run.
            fs::current_path(p, ec);
            return !ec;
        }
    }
    return false;
}

// The simulator keeps its log and any scratch files away from the player's own.
std::string makeScratchFolder()
{
    std::string pattern = (fs::temp_directory_path() / "gearhold-sim.XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back(0);
    // mkdtemp overwrites the six X's in place, which is why the pattern was copied to a writable
    // buffer ending in 0. The slash added below lets callers append a file name directly.
    if (!mkdtemp(buf.data())) return "";
    return std::string(buf.data()) + "/";
}

// Runs between initGame and newGame, and for a new game only. The options say what to leave out
// while the settings say what to enable, so each flag is inverted.
void applySetup(const CSimOptions& o)
{
    Game.startYear = o.startYear;
    Game.difficulty = o.difficulty;
    Settings.setup_homeregion = o.homeRegion;
    Settings.inflationMode = o.inflationMode;
    Settings.setupEnableWars = o.noWars ? 0 : 1;
    Settings.setupEnableEconomicCrises = o.noCrises ? 0 : 1;
    Settings.setupEnableLaborUnions = o.noUnions ? 0 : 1;
    Settings.setupEnableBankruptcy = o.noBankruptcy ? 0 : 1;
    Settings.enableStartWithCarsAndComponents = o.noStartCars ? 0 : 1;
    // never write an autosave into the player's save folder
    Settings.autoSaveFrequency = 0;
}

bool keepPlaying(const CSimOptions& o, int played)
{
    if (Game.gameOver) return false;
    // A turn limit of 0 or more takes precedence. With a year limit, play stops once that year is
    // reached: --until-year 1910 plays while the year is 1909 or earlier, and a save already in
    // 1910 plays nothing.
    if (o.turns >= 0) return played < o.turns;
    return Game.year < o.untilYear;
}

int writeCsv(const std::string& path, const std::vector<CTurnRow>& rows)
{
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return 0;
    std::vector<int> companies;
    // A company gets a column if it was active in at least one row, so one that appears or closes
    // midway is listed with 0 for its inactive turns. The player is skipped because player_sold is
    // already a fixed column.
    for (int o = 1; o < OWNER_NUM; o++) {
        bool seen = false;
        for (const CTurnRow& r : rows) seen = seen || r.sold[o] >= 0;
        if (o != PLAYEROWNERID && seen) companies.push_back(o);
    }
    std::fprintf(f, "turn,year,quarter,cash,loan,world_demand,player_sold");
    // Quotes keep a comma inside a company name from starting a new column.
    for (int o : companies) std::fprintf(f, ",\"%s\"", Owner[o].name);
    std::fprintf(f, "\n");
    for (const CTurnRow& r : rows) {
        std::fprintf(f, "%d,%d,%d,%lld,%lld,%.4f,%d", r.turn, r.year, r.quarter, r.cash, r.loan, r.worldDemand,
                     std::max(0, r.sold[PLAYEROWNERID]));
        for (int o : companies) std::fprintf(f, ",%d", std::max(0, r.sold[o]));
        std::fprintf(f, "\n");
    }
    // Closing writes out what is still buffered, so a failure at this point also makes the
    // function return 0.
    return std::fclose(f) == 0 ? 1 : 0;
}

void printSummary()
{
    std::printf("Date: %d Q%d, turn %d\n", Game.year, Game.quarter, Game.turn);
    std::printf("Cash: %lld  Loan: %lld\n", Game.money, Game.loan);
    std::printf("%-24s %8s %10s\n", "Company", "Models", "Sold");
    for (int o = 1; o < OWNER_NUM; o++) {
        if (!Owner[o].status) continue;
        std::printf("%-24s %8d %10d\n", Owner[o].name, modelsOnSale(o), carsSoldLastTurn(o));
    }
}

// Takes the times by value, so sorting leaves the caller's list in playing order.
void printBench(std::vector<long long> times)
{
    if (times.empty()) {
        std::printf("bench: 0 ends of turn\n");
        return;
    }
    std::sort(times.begin(), times.end());
    long long total = 0;
    for (long long t : times) total += t;
    size_t n = times.size();
    // Nearest rank, rounded up and made zero-based: 200 times give (19800 + 99) / 100 = 198, so
    // index 197; a single time gives index 0. The median below is the upper middle value when n is
    // even.
    size_t p99 = std::min(n - 1, (size_t)((n * 99 + 99) / 100) - 1);
    std::printf("bench: %zu ends of turn, min %lld us, median %lld us, p99 %lld us, max %lld us, total %lld us\n", n,
                times.front(), times[n / 2], times[p99], times.back(), total);
}

// The reason a file was refused: the last warning or error of the log.
std::string lastProblem()
{
    // Walks from the newest entry back, so the message closest to the refusal is found first.
    for (auto it = EngineLogInternal.errors.rbegin(); it != EngineLogInternal.errors.rend(); ++it) {
        if (it->severity >= LOG_WARNING) return it->text;
    }
    return "no reason logged\n";
}

// Hands the log to --log FILE and removes the scratch folder.
int finish(const std::string& scratch, const CSimOptions& o, int exitCode)
{
    // The order matters: flush so the file is complete, copy it, then delete the folder that holds
    // it. A failed copy is reported but leaves the exit code as it was.
    Log.flush();
    std::error_code ec;
    if (!o.logFile.empty()) {
        fs::copy_file(scratch + "logs.txt", o.logFile, fs::copy_options::overwrite_existing, ec);
        if (ec) std::fprintf(stderr, "gearhold-sim: could not write the log to %s\n", o.logFile.c_str());
    }
    fs::remove_all(scratch, ec);
    return exitCode;
}

}  // namespace

int main(int argc, char** argv)
{
    CSimOptions o;
    std::string error;
    if (!simParseOptions(argc, argv, o, error)) {
        std::fprintf(stderr, "gearhold-sim: %s\n%s", error.c_str(), SIM_USAGE);
        return EXIT_USAGE;
    }
    if (o.help) {
        std::printf("%s", SIM_USAGE);
        return EXIT_DONE;
    }
    // With neither limit given, the game is just created or loaded, then saved and summarised.
    if (o.turns < 0 && o.untilYear < 0) o.turns = 0;
    // file names on the command line are taken from where the program was started
    std::error_code ec;
    auto absolute = [&](std::string& p) {
        // An empty name means the option was not given and has to stay empty. This must happen
        // before findGameFolder, which may change the working folder.
        if (!p.empty()) p = fs::absolute(p, ec).string();
    };
    absolute(o.loadFile);
    absolute(o.saveFile);
    absolute(o.csvFile);
    absolute(o.logFile);
    if (!findGameFolder()) {
        std::fprintf(stderr, "gearhold-sim: cannot find the game's data/ folder\n");
        return EXIT_FAILED;
    }
    std::string scratch = makeScratchFolder();
    if (scratch.empty()) {
        std::fprintf(stderr, "gearhold-sim: cannot create a temporary folder\n");
        return EXIT_FAILED;
    }
    // finish looks for logs.txt in this same folder.
    loadsaveUseFolder(scratch.c_str());

    unsigned int seed = o.hasSeed ? o.seed : (unsigned int)std::time(nullptr);
    // the program version the game records and save headers carry, as the game sets it
    gameSetProgramVersion();
    initGame();
    // Seeding after initGame keeps any random draws made there from shifting the sequence newGame
    // sees.
    setRandomSeed((int)seed);
    if (!o.loadFile.empty()) {
        int r = gameLoad(o.loadFile.c_str());
        // GAMELOAD_REPORTS is the one negative result that still lets play go on.
        if (r < 0 && r != GAMELOAD_REPORTS) {
            std::fprintf(stderr, "gearhold-sim: %s refused (code %d): %s", o.loadFile.c_str(), r, lastProblem().c_str());
            return finish(scratch, o, EXIT_REFUSED);
        }
        // A loaded game skips applySetup, so autosaving is turned off here as well.
        Settings.autoSaveFrequency = 0;
    } else {
        std::printf("Seed: %u\n", seed);
        applySetup(o);
        newGame();
    }

    // Set after loading or newGame so that neither can overwrite it. Without the option the flag
    // is left as they set it.
    if (o.endless) Game.endlessMode = 1;

    std::vector<CTurnRow> rows;
    std::vector<long long> times;
    int played = 0;
    while (keepPlaying(o, played)) {
        int before = Game.turn;
        auto t0 = std::chrono::steady_clock::now();
        endTurn();
        auto t1 = std::chrono::steady_clock::now();
        // An unchanged turn number means endTurn did not advance the game. Without this stop,
        // --until-year could loop forever; the stalled call adds neither a time nor a CSV row.
        if (Game.turn == before) {
            std::printf("The game does not go on after %d (no sandbox mode).\n", Game.year - 1);
            break;
        }
        times.push_back(std::chrono::duration_cast<std::chrono::microseconds>(t1 - t0).count());
        if (!o.csvFile.empty()) rows.push_back(currentRow());
        played++;
    }
    if (Game.gameOver) std::printf("Game over in %d Q%d, score %d\n", Game.year, Game.quarter, Game.score);

    int exitCode = EXIT_DONE;
    // gameSave reports success as 0, while writeCsv reports it as 1. A failed save is remembered
    // in exitCode, and the CSV and summary are still produced.
    if (!o.saveFile.empty() && gameSave(o.saveFile.c_str()) != 0) {
        std::fprintf(stderr, "gearhold-sim: could not write %s\n", o.saveFile.c_str());
        exitCode = EXIT_FAILED;
    }
    if (!o.csvFile.empty() && !writeCsv(o.csvFile, rows)) {
        std::fprintf(stderr, "gearhold-sim: could not write %s\n", o.csvFile.c_str());
        exitCode = EXIT_FAILED;
    }
    printSummary();
    if (o.bench) printBench(times);
    return finish(scratch, o, exitCode);
}
