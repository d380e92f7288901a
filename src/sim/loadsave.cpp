/*
 * Writes the running game to a save file and reads it back, and holds the whole-file helpers that
 * the high scores use too. gameSave lays the records out in memory in a fixed order, lets the
 * report store add itself at the end, and renames a temporary file over the old one. gameLoad
 * reads the same order into a CLoadStage, checks it and only then copies it over the globals, so a
 * refused file leaves the running game as it was. After that come the reports, the conversion for
 * older versions and a final update.
 */
#include "sim/loadsave.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <type_traits>

#include "core/config.h"
#include "core/file.h"
#include "core/log.h"
#include "game/game.h"
#include "game/report.h"
#include "sim/newgame.h"
#include "sim/research.h"

CSaveGlobal SaveGlobal;
// Called before gameLoad returns a refusal; it may stay null.
void (*loadsaveOnRefused)() = nullptr;
CSaveFileHeader SaveFileHeader;

namespace {

const char SAVE_SIGNATURE[6] = {'G', 'H', '1', 'S', 'A', 'V'};
// Files from before this version carry no report store.
constexpr int SAVEVERSION_FIRST_WITH_REPORTS = 18;

// Records go to and from the file with memcpy, which is defined just for types like these.
static_assert(std::is_trivially_copyable_v<CGame>);
static_assert(std::is_trivially_copyable_v<CGamerules>);
static_assert(std::is_trivially_copyable_v<CRegion>);
static_assert(std::is_trivially_copyable_v<CModelKind>);
static_assert(std::is_trivially_copyable_v<COwner>);
static_assert(std::is_trivially_copyable_v<CAssemblyLine>);
static_assert(std::is_trivially_copyable_v<CModel>);
static_assert(std::is_trivially_copyable_v<CComponent>);
// The sizes are part of the file format: a record that grows would shift everything after it and
// make existing saves unreadable.
static_assert(sizeof(CGame) == 7944 && sizeof(CGamerules) == 836 && sizeof(CRegion) == 41628);
static_assert(sizeof(CModelKind) == 480 && sizeof(COwner) == 3932 && sizeof(CAssemblyLine) == 100);
static_assert(sizeof(CModel) == 936 && sizeof(CComponent) == 936);

// offset counts from the start of the record, so {84, 4} clears bytes 84 to 87. The ranges must
// follow any change of layout, or they would wipe real fields.
struct PaddingRange {
    size_t offset, length;
};
// Alignment gaps inside the records: written as zeros whatever memory holds.
const PaddingRange HEADER_PADDING[] = {{6, 2}, {41, 3}};
const PaddingRange GAME_PADDING[] = {{84, 4}, {2684, 4}, {2700, 4}};
const PaddingRange OWNER_PADDING[] = {{525, 3}, {3577, 3}, {3734, 2}, {3771, 1}, {3787, 1}};

// Clears the gaps in the copy, not in the record, so the live data is left alone and the same
// field values give the same bytes.
template <typename T, size_t N>
void appendRecord(std::vector<uint8_t>& out, const T& record, const PaddingRange (&padding)[N])
{
    size_t at = out.size();
    out.resize(at + sizeof(T));
    std::memcpy(out.data() + at, &record, sizeof(T));
    for (const PaddingRange& p : padding) std::memset(out.data() + at + p.offset, 0, p.length);
}

template <typename T>
void appendRecord(std::vector<uint8_t>& out, const T& record)
{
    size_t at = out.size();
    out.resize(at + sizeof(T));
    std::memcpy(out.data() + at, &record, sizeof(T));
}

void appendInt(std::vector<uint8_t>& out, int v)
{
    appendRecord(out, v);
}

// Sequential reader over a file image that refuses to run past its end.
struct CByteReader {
    const uint8_t* data;
    size_t size;
    size_t pos = 0;

    // Cannot wrap around, because take and skip never move pos past size.
    size_t left() const { return size - pos; }
    bool take(void* dst, size_t n)
    {
        // Comparing with what is left avoids the overflow that pos + n could give. A refused read
        // leaves pos and dst untouched.
        if (n > left()) return false;
        std::memcpy(dst, data + pos, n);
        pos += n;
        return true;
    }
    bool skip(size_t n)
    {
        if (n > left()) return false;
        pos += n;
        return true;
    }
    bool readInt(int& v) { return take(&v, sizeof(v)); }
    // A record count must be non-negative and fit into what is left.
    bool readCount(int& n, size_t recordSize)
    {
        // Dividing avoids an overflow in n * recordSize. With 1000 bytes left after the count, a
        // list of 936-byte records may claim one entry at most.
        return readInt(n) && n >= 0 && (size_t)n <= left() / recordSize;
    }
};

// Everything a save file holds, read apart from the running game.
struct CLoadStage {
    CSaveFileHeader header;
    CGame game;
    CGamerules gamerules;
    CRegion region[REGION_NUM];
    CModelKind modelKind[MODELTYPE_NUM];
    // The highest company index, not a count: ownerMax + 1 records are in use.
    int ownerMax = 0;
    COwner owner[OWNER_HARD_NUM];
    std::vector<CAssemblyLine> lines;
    std::vector<CModel> models;
    std::vector<CComponent> components;
    // Where the report store begins, so that loadReports can skip straight to it.
    size_t reportOffset = 0;
    bool hasReports = false;
};

template <typename T>
bool readList(CByteReader& in, std::vector<T>& list)
{
    int n = 0;
    if (!in.readCount(n, sizeof(T))) return false;
    // The count has been checked against the file size, so a damaged one cannot cause a huge
    // allocation.
    list.resize((size_t)n);
    return n == 0 || in.take(list.data(), (size_t)n * sizeof(T));
}

// The report store: only walked here, so that a damaged block is caught
// before anything changes; the store reads it itself afterwards.
constexpr int REPORT_STRING_MAX = 1024;

bool walkReportString(CByteReader& in)
{
    int len = 0;
    // A string is its length, its characters and one closing byte: length 5 skips 6 bytes, and an
    // empty string still takes one.
    return in.readInt(len) && len >= 0 && len < REPORT_STRING_MAX && in.skip((size_t)len + 1);
}

bool walkReportBlock(CByteReader& in)
{
    // The nine numbers are the datatype, six more fields, one string length and the subtext count;
    // the extra byte closes an empty string. That makes 37 bytes, which bounds the count before
    // the loop.
    constexpr size_t SMALLEST_REPORT = 9 * sizeof(int) + 1;
    int count = 0;
    if (!in.readCount(count, SMALLEST_REPORT)) return false;
    for (int i = 0; i < count; i++) {
        int datatype = 0;
        if (!in.readInt(datatype) || !in.skip(6 * sizeof(int))) return false;
        if (datatype > 0 && !in.skip(3 * sizeof(int))) return false;
        if (!walkReportString(in)) return false;
        int numSubtext = 0;
        if (!in.readInt(numSubtext) || numSubtext < 0 || numSubtext > 3) return false;
        for (int s = 0; s < numSubtext; s++) {
            if (!walkReportString(in)) return false;
        }
    }
    return true;
}

bool inRange(int v, int low, int high)
{
    return v >= low && v <= high;
}

// References that index the game's tables. A file of ours always keeps them
// inside; anything else would read outside a table once the game runs.
const char* checkReferences(const CLoadStage& s)
{
    const int nModels = (int)s.models.size();
    const int nComponents = (int)s.components.size();
    // Index 0 passes the checks below, so both lists need at least that entry.
    if (nModels < 1 || nComponents < 1) return "model or component list without its first entry";
    const CGame& g = s.game;
    if (!inRange(g.iLastSelectedEngine, 0, nComponents - 1) || !inRange(g.iLastSelectedChassis, 0, nComponents - 1))
        return "selected component out of range";
    // endturnRunningCosts uses the level as an index into researchBudgetCostTable.
    if (!inRange(g.researchBudgetLevel, 0, 5)) return "research budget level out of range";
    for (int v : g.availableStrategy) {
        if (!inRange(v, 0, STRATEGY_NUM - 1)) return "offered strategy out of range";
    }
    for (int o = 0; o <= s.ownerMax; o++) {
        const COwner& w = s.owner[o];
        // Slots with status 0 are not held to a home region, but their other references are still
        // checked.
        if (w.status != 0 && !inRange(w.homeregion, 1, REGION_NUM - 1)) return "company home region out of range";
        if (!inRange(w.curStrategy, 0, STRATEGY_NUM - 1)) return "company strategy out of range";
        if (!inRange(w.iNewEngine, 0, nComponents - 1) || !inRange(w.iNewChassis, 0, nComponents - 1))
            return "company component out of range";
    }
    for (const CAssemblyLine& l : s.lines) {
        // The factory code uses this as an index into Model without a check of its own; 0 means no
        // model.
        if (!inRange(l.model, 0, nModels - 1)) return "assembly line model out of range";
    }
    for (const CModel& m : s.models) {
        if (!inRange(m.owner, 0, OWNER_HARD_MAX)) return "model owner out of range";
        if (!inRange(m.carType, 0, MODELTYPE_NUM - 1)) return "model body type out of range";
        if (!inRange(m.iComponentEngine, 0, nComponents - 1) || !inRange(m.iComponentChassis, 0, nComponents - 1) ||
            !inRange(m.iComponentUnfinishedCar, 0, nComponents - 1))
            return "model component out of range";
    }
    for (const CComponent& c : s.components) {
        if (!inRange(c.owner, 0, OWNER_HARD_MAX)) return "component owner out of range";
        if (!inRange(c.carType, 0, MODELTYPE_NUM - 1)) return "component body type out of range";
        if (!inRange(c.iComponentEngine, 0, nComponents - 1) || !inRange(c.iComponentChassis, 0, nComponents - 1))
            return "component part out of range";
        if (!inRange(c.iModel, 0, nModels - 1)) return "component model out of range";
    }
    return nullptr;
}

// Reads the body of a file whose header passed. Returns null or the reason.
const char* readBody(CByteReader& in, CLoadStage& s)
{
    // The order has to mirror gameSave record by record, since nothing in the file marks where one
    // ends.
    if (!in.take(&s.game, sizeof(s.game)) || !in.take(&s.gamerules, sizeof(s.gamerules)) ||
        !in.take(s.region, sizeof(s.region)) || !in.take(s.modelKind, sizeof(s.modelKind)))
        return "file ends inside the game records";
    if (!in.readInt(s.ownerMax)) return "file ends before the companies";
    // Has to precede the read below, which would otherwise run past the fixed owner array.
    if (!inRange(s.ownerMax, 0, OWNER_HARD_MAX)) return "company count out of range";
    if (!in.take(s.owner, (size_t)(s.ownerMax + 1) * sizeof(COwner))) return "file ends inside the companies";
    if (!readList(in, s.lines)) return "assembly line count does not fit the file";
    if (!readList(in, s.models)) return "model count does not fit the file";
    if (!readList(in, s.components)) return "component count does not fit the file";
    s.hasReports = s.header.saveversion >= SAVEVERSION_FIRST_WITH_REPORTS;
    if (s.hasReports) {
        s.reportOffset = in.pos;
        if (!walkReportBlock(in)) return "damaged report store";
    }
    return checkReferences(s);
}

int headerResult(const CSaveFileHeader& h)
{
    // The signature comes first, as the version means nothing in a foreign file. gameLoad uses the
    // negated result as an index into its table of reasons, so the three codes must stay -1, -2
    // and -3 in this order.
    if (!h.validate()) return GAMELOAD_BADSIGNATURE;
    if (h.saveversion < SaveGlobal.minimumsaveversion) return GAMELOAD_TOOOLD;
    if (h.saveversion > SaveGlobal.maximumsaveversion) return GAMELOAD_TOONEW;
    return 1;
}

void commitStage(CLoadStage& s)
{
    newgameClearOnGameLoad();
    Game = s.game;
    Gamerules = s.gamerules;
    for (int r = 0; r < REGION_NUM; r++) Region[r] = s.region[r];
    for (int k = 0; k < MODELTYPE_NUM; k++) ModelKind[k] = s.modelKind[k];
    // All slots are cleared, as the loop below fills them just up to OWNER_MAX and companies of
    // the previous game would remain above it.
    for (int o = 0; o < OWNER_HARD_NUM; o++) Owner[o].clear();
    OWNER_MAX = s.ownerMax;
    OWNER_NUM = OWNER_MAX + 1;
    for (int o = 0; o <= OWNER_MAX; o++) Owner[o] = s.owner[o];
    // Swapping hands the lists over without a copy. The stage then holds the old ones, while its
    // header and report offset stay valid for the steps that follow.
    AssemblyLine.swap(s.lines);
    Model.swap(s.models);
    Component.swap(s.components);
}

// Fixes for files of older versions; the last four run for every file.
void convertLoadedGame(int version)
{
    // The blocks build on each other: a file of version 14 skips the first four and passes through
    // all the rest, so their order matters.
    if (version <= 3) {
        for (int o = 1; o < OWNER_NUM; o++) Owner[o].brandGlobalBudget = 2;
    }
    if (version <= 4) Game.worldDemandModifier = 1;
    if (version <= 5) {
        for (CComponent& c : Component) c.rating[RATINGSPEC_PERFORMANCE] = c.year >= 1950 ? 0 : -40;
        for (int o = 0; o < OWNER_HARD_NUM; o++) {
            for (int t = 0; t < 256; t++) {
                Owner[o].techCurrent[t] = 0;
                Owner[o].techProgress[t] = 0;
            }
        }
        Game.researchBudgetLevel = 2;
        researchTechnologiesNewgame();
    }
    if (version <= 13) {
        Game.reqFireWorkers = Game.reqHireWorkers = 0;
        // Equal wages keep unionStep from seeing a cut, and skill 50 is the limit endturnWorkers
        // works out for wage level 4 without training.
        Game.prevWorkersWages = Game.workersWages = 4;
        Game.workersSkill = 50;
        Game.laborUnions = 0;
        Gamerules.enableLaborUnions = 1;
        int workers = 0;
        for (size_t n = 1; n < AssemblyLine.size(); n++) workers += AssemblyLine[n].workers;
        Game.workers = workers;
    }
    if (version <= 14) {
        Game.secretaryOption[GAMESECRETARY_ENABLE_QUARTERLYREPORTPOPUP] = 1;
        Game.relativeDifficulty = 1;
        // endturnScore multiplies by this, so 1 leaves the score unchanged.
        Game.scoreMultiplier = 1;
    }
    if (version <= 20) {
        for (CModelKind& k : ModelKind) {
            if (k.weightModifier == 0) k.weightModifier = 1;
            if (k.speedModifier == 0) k.speedModifier = 1;
        }
    }
    if (version <= 21) {
        // below 0 once truncated, i.e. -1 or less (a damaged value that is no number at all counts too)
        if (!(Game.workersSkill > -1.0f)) Game.workersSkill = 0;
        // Below -100 the factor in factoryLineProduction would turn negative and lines would build
        // negative numbers of cars.
        if (Game.workersProductionBonus < -100) Game.workersProductionBonus = 0;
        Log.i("[load][convert] WorkersSkill:%f\n", Game.workersSkill);
    }
    if (version <= 22) {
        for (CModelKind& k : ModelKind) k.bodyCostModifier = k.relativeCost;
    }
    if (version <= 23) {
        for (CModel& m : Model) m.iComponentUnfinishedCar = 0;
        for (CComponent& c : Component) c.iModel = 0;
    }
}

int loadReports(const char* filename, const CLoadStage& s)
{
    // Cleared in either case, so the reports of the previous game do not carry over.
    reportsClearAll();
    if (!s.hasReports) return GAMELOAD_OK;
    // The game itself is already in place here; this result tells the caller that just the reports
    // could not be read.
    int result = GAMELOAD_REPORTS;
    if (fOpenRead(filename)) {
        if (fSkip((int)s.reportOffset) && reportLoad() == 1) result = GAMELOAD_OK;
        fClose();
    }
    return result;
}

}  // namespace

CLocalTime loadsaveLocalTime()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void CSaveFileHeader::updateDateAndTime()
{
    const CLocalTime t = loadsaveLocalTime();
    year = t.year;
    month = t.month;
    day = t.day;
    hour = t.hour;
    minute = t.minute;
    second = t.second;
}

void CSaveFileHeader::clear()
{
    // Does not leave a blank header: after zeroing, it is stamped with the state of the current
    // game and the present time.
    std::memset(this, 0, sizeof(*this));
    std::memcpy(signature, SAVE_SIGNATURE, sizeof(signature));
    saveversion = SaveGlobal.currentsaveversion;
    logstatus = (char)Log.status;
    gamemode = Game.gameMode;
    difficulty = Game.difficulty;
    turn = Game.turn;
    gameyear = Game.year;
    updateDateAndTime();
}

void CSaveFileHeader::setVersion(int aMajor, int aMinor, int aPatch)
{
    major = aMajor;
    minor = aMinor;
    path = aPatch;
}

int CSaveFileHeader::validate() const
{
    return std::memcmp(signature, SAVE_SIGNATURE, sizeof(signature)) == 0 ? 1 : 0;
}

bool loadsaveSortByDate(const CSaveFileList& a, const CSaveFileList& b)
{
    const CSaveFileHeader& x = a.header;
    const CSaveFileHeader& y = b.header;
    const int ax[] = {x.year, x.month, x.day, x.hour, x.minute, x.second};
    const int bx[] = {y.year, y.month, y.day, y.hour, y.minute, y.second};
    for (int i = 0; i < 6; i++) {
        // The first field that differs decides, newest first; equal dates give false, as sorting
        // requires.
        if (ax[i] != bx[i]) return ax[i] > bx[i];
    }
    return false;
}

void loadsaveUseFolder(const char* folder)
{
    std::snprintf(Config.prefPath, sizeof(Config.prefPath), "%s", folder);
    // folder must end in a slash, as the subfolder is attached directly: data/ becomes data/save/.
    std::snprintf(Config.savePath, sizeof(Config.savePath), "%ssave/", folder);
    std::error_code ec;
    std::filesystem::create_directories(Config.savePath, ec);
    Config.writeLogsToRootFolder = 0;
}

int loadsaveReadWholeFile(const char* path, std::vector<uint8_t>& out)
{
    out.clear();
    std::error_code ec;
    // -2 tells the caller that there is no such file, apart from -1 for one that cannot be read;
    // highscoreLoad relies on the difference. On -1, out may hold part of the file.
    if (!std::filesystem::is_regular_file(path, ec)) return -2;
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return -1;
    uint8_t chunk[65536];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof(chunk), f)) > 0) out.insert(out.end(), chunk, chunk + n);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    return failed ? -1 : 0;
}

int loadsaveWriteWholeFile(const char* path, const std::vector<uint8_t>& bytes)
{
    // The temporary file lies in the same folder, so the rename swaps it in as one step and path
    // holds either the old or the new content.
    std::string temp = std::string(path) + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        Log.e("[save] %s could not be created.\n", temp.c_str());
        return -1;
    }
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing flushes the last buffered bytes and can fail too. It stands first so that the file
    // is closed even after a failed write.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), path) != 0) {
        Log.e("[save] %s could not be written; the previous file is kept.\n", path);
        std::remove(temp.c_str());
        return -1;
    }
    return 0;
}

int gameSave(const char* filename)
{
    Log.i("[gameSave] %s\n", filename);
    CSaveFileHeader header;
    header.clear();
    header.setVersion(Game.version_major, Game.version_minor, Game.version_patch);

    std::vector<uint8_t> bytes;
    bytes.reserve(sizeof(header) + sizeof(CGame) + sizeof(Region) +
                  (Model.size() + Component.size()) * sizeof(CModel) + 200000);
    appendRecord(bytes, header, HEADER_PADDING);
    appendRecord(bytes, Game, GAME_PADDING);
    appendRecord(bytes, Gamerules);
    for (int r = 0; r < REGION_NUM; r++) appendRecord(bytes, Region[r]);
    for (int k = 0; k < MODELTYPE_NUM; k++) appendRecord(bytes, ModelKind[k]);
    // The highest index goes out, followed by one record more than that number.
    appendInt(bytes, OWNER_MAX);
    for (int o = 0; o <= OWNER_MAX; o++) appendRecord(bytes, Owner[o], OWNER_PADDING);
    appendInt(bytes, (int)AssemblyLine.size());
    for (const CAssemblyLine& l : AssemblyLine) appendRecord(bytes, l);
    appendInt(bytes, (int)Model.size());
    for (const CModel& m : Model) appendRecord(bytes, m);
    appendInt(bytes, (int)Component.size());
    for (const CComponent& c : Component) appendRecord(bytes, c);

    // The report store writes itself into the open file, so the whole file goes
    // through the shared writer, into a temporary file first.
    std::string temp = std::string(filename) + ".tmp";
    if (!fOpenWrite(temp.c_str())) {
        Log.e("[gameSave] %s could not be created.\n", temp.c_str());
        return -1;
    }
    bool written = fWrite(bytes.data(), (int)bytes.size()) == 1;
    bool reportsWritten = written && reportSave() == 1;
    // Closed before the size is taken, so that buffered bytes are counted.
    fClose();
    std::error_code ec;
    // The store's count alone is four bytes: a shorter file means the disk ran full.
    uintmax_t size = std::filesystem::file_size(temp, ec);
    written = written && !ec && size >= bytes.size() + sizeof(int);
    if (!written || !reportsWritten) {
        std::remove(temp.c_str());
        Log.e("[gameSave] %s Failed; the previous file is kept.\n", filename);
        // Tells a failed report store from a failed write; either way the old save remains.
        return written ? GAMELOAD_REPORTS : -1;
    }
    if (std::rename(temp.c_str(), filename) != 0) {
        std::remove(temp.c_str());
        Log.e("[gameSave] %s Failed (rename); the previous file is kept.\n", filename);
        return -1;
    }
    return 0;
}

int gameLoadHeader(const char* filename)
{
    std::memset(&SaveFileHeader, 0, sizeof(SaveFileHeader));
    std::FILE* f = std::fopen(filename, "rb");
    if (f) {
        size_t n = std::fread(&SaveFileHeader, 1, sizeof(SaveFileHeader), f);
        std::fclose(f);
        if (n != sizeof(SaveFileHeader)) std::memset(&SaveFileHeader, 0, sizeof(SaveFileHeader));
    }
    // -9 covers a missing file, one shorter than the header and a stored version of 0. A result of
    // 1 vouches for the header alone, not for the body.
    if (SaveFileHeader.saveversion == 0) return -9;
    return headerResult(SaveFileHeader);
}

int gameLoad(const char* filename)
{
    Log.i("[gameLoad] %s\n", filename);
    std::vector<uint8_t> bytes;
    if (loadsaveReadWholeFile(filename, bytes) != 0) {
        Log.e("[gameLoad] %s Failed - file could not be read\n", filename);
        if (loadsaveOnRefused) loadsaveOnRefused();
        return GAMELOAD_MALFORMED;
    }
    // Kept on the heap, as each region record alone takes 41,628 bytes.
    auto stage = std::make_unique<CLoadStage>();
    CByteReader in{bytes.data(), bytes.size()};
    if (!in.take(&stage->header, sizeof(stage->header))) {
        Log.e("[gameLoad] %s Failed - file ends inside the header\n", filename);
        if (loadsaveOnRefused) loadsaveOnRefused();
        return GAMELOAD_MALFORMED;
    }
    int h = headerResult(stage->header);
    if (h < 0) {
        static const char* const reasons[] = {"", "ValidationFailed", "minimumsaveversion", "maximumsaveversion"};
        Log.e("[gameLoad] %s Failed - %s\n", filename, reasons[-h]);
        if (loadsaveOnRefused) loadsaveOnRefused();
        return h;
    }
    if (const char* reason = readBody(in, *stage)) {
        Log.e("[gameLoad] %s Failed - malformed file (%s)\n", filename, reason);
        if (loadsaveOnRefused) loadsaveOnRefused();
        return GAMELOAD_MALFORMED;
    }

    // Taken first, because commitStage overwrites Game; the music type from before the load ends
    // up in lastMusicType.
    int musicType = Game.musicType;
    commitStage(*stage);
    int result = loadReports(filename, *stage);
    convertLoadedGame(stage->header.saveversion);
    Game.lastMusicType = musicType;
    newgameUpdateOnGameLoad();
    return result;
}
