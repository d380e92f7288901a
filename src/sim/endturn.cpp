/*
 * Plays one quarter of the world, with endTurn calling the steps in a fixed order. The steps pass
 * data through the shared Game record: world events set the demand modifier, the demand step
 * applies it, and costs go into both the quarter's budget and the cash. The calendar moves on
 * after endturnBank and aiEndTurn, so those two work in the old quarter and the later steps in the
 * new one. Books are closed after the last cost is booked, and bankruptcy is judged on the balance
 * that remains.
 */
#include "sim/endturn.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/config.h"
#include "core/log.h"
#include "core/random.h"
#include "core/timer.h"
#include "core/translation.h"
#include "game/game.h"
#include "game/inflation.h"
#include "game/report.h"
#include "sim/ai.h"
#include "sim/factory.h"
#include "sim/loadsave.h"
#include "sim/market.h"
#include "sim/newgame.h"
#include "sim/research.h"

void (*endturnOnGameOver)() = nullptr;

namespace {

constexpr int LAST_REGULAR_YEAR = 2020;
constexpr int BOARD_MEETING_INTERVAL = 10;  // years
constexpr int BOARD_OFFERED_SLOTS = 6;

// Packs the date into one number that sorts by time, because the quarter stays between 1 and 4:
// the third quarter of 1914 gives 19143.
int yearQuarter()
{
    return 10 * Game.year + Game.quarter;
}

struct CWorldEvent {
    int year, quarter;
    int newspaper;
    const char* title;
};

// The dates must agree with the ranges in endturnWorldEvents. The closing notice appears in the
// first quarter past the range, such as the fourth of 1918 after a range ending at 19183.
const CWorldEvent WAR_EVENTS[] = {
    {1914, 3, 10, "World War I has started!"},
    {1918, 4, 11, "World War I has end."},
    {1939, 3, 20, "World War II has started!"},
    {1945, 3, 21, "World War II has end."},
};

const CWorldEvent CRISIS_EVENTS[] = {
    {1929, 4, 30, "The Great Depression has started!"},
    {1935, 1, 31, "The Great Depression has end."},
    {1973, 4, 40, "Oil crisis has started!"},
    {1980, 1, 41, "Oil crisis has ended."},
};

template <size_t N>
void announceEvents(const CWorldEvent (&events)[N])
{
    for (const CWorldEvent& e : events) {
        if (Game.year != e.year || Game.quarter != e.quarter) continue;
        Game.popupNewspaper = e.newspaper;
        addReport(REPORT_NEWSPAPER, _blank(e.title));
    }
}

void clearPopups()
{
    Game.popupSmallEvent = 0;
    Game.popupBankruptcyWarning = 0;
    Game.popupEndturn = 0;
    Game.popupBoardOfDirectors = 0;
    Game.popupNewspaper = 0;
}

// Empties these slots so that endturnCloseBooks totals in them just what this end of turn books.
void clearRecurringBudget()
{
    for (int s = 30; s <= 37; s++) Game.budget[s] = 0;
    for (int s = 50; s <= 52; s++) Game.budget[s] = 0;
}

void advanceCalendar()
{
    Game.turn += 1;
    Game.quarter += 1;
    if (Game.quarter > 4) {
        Game.quarter = 1;
        Game.year += 1;
    }
}

void charge(int slot, int cost)
{
    Game.budget[slot] += cost;
    Game.money -= cost;
}

void setPopupsAfterTurn()
{
    Game.popupEndturn = 1;
    if (Settings.disableAllPopups) clearPopups();
    Game.cupDrankThisTurn[0] = 0;
    Game.cupDrankThisTurn[1] = 0;
    if (Game.secretaryOption[GAMESECRETARY_ENABLE_QUARTERLYREPORTPOPUP] == 0) Game.popupEndturn = 0;
}

void autosave()
{
    // The zero test must come first, since it keeps the modulo from dividing by zero.
    if (Settings.autoSaveFrequency == 0 || Game.turn % Settings.autoSaveFrequency != 0 || Game.setupMode != 0) return;
    std::string path = std::string(Config.savePath) + "autosave.sav";
    int status = gameSave(path.c_str());
    Log.i("Autosave (status:%d)\n", status);
}

}  // namespace

void endturnBank()
{
    // The base limit grows by 10,000 a year from 400,000 in 1900. For 1920, f is 1.5 and the base
    // 600,000; after inflation it is cut down to a whole 100,000.
    double f = 1 + (Game.year - 1900) * 0.025;
    double base = f < 1 ? 400000 : f * 100000 * 4;
    long long limit = (double)getInflation(0) * base;
    Game.loanLimit = limit / 100000 * 100000;
    // Interest is charged at the rate stored by the previous call; the rate worked out below first
    // applies next quarter.
    float rate = Game.loanInterest;
    if (Game.isStrategy(STRATEGY_FINANCES)) {
        Game.loanLimit = Game.loanLimit * 2;
        rate = rate / 2;
    }
    float interest = (float)Game.loan * rate / 100;
    if (interest > 0) {
        // the books and the cash move by the same whole amount
        int charged = interest;
        charge(BUDGETEXPENSES_BANKINTEREST, charged);
    }
    // Difficulty up to 3 gives 5 percent, 4 and 5 give 7, 6 gives 9, and above that 11, before the
    // finance strategy halves it.
    float next = 7;
    if (Game.difficulty <= 3) next = 5;
    if (Game.difficulty > 5) next = next + 2;
    if (Game.difficulty > 6) next = next + 2;
    if (Game.isStrategy(STRATEGY_FINANCES)) next = next / 2;
    Game.loanInterest = next;
}

void endturnWorldEvents()
{
    const int yq = yearQuarter();
    if (Gamerules.enableWars) {
        // The modifier is set again in each quarter of the range, which undoes the small recovery
        // made by endturnWorldDemand. Once the range ends, 0.5 climbs back to 1 in about 20
        // quarters.
        if (yq > 19142 && yq <= 19183) Game.worldDemandModifier = 0.5;
        if (yq > 19392 && yq <= 19452) Game.worldDemandModifier = 0.5;
        announceEvents(WAR_EVENTS);
    }
    if (Gamerules.enableEconomicCrises) {
        if (yq > 19293 && Game.year <= 1934) Game.worldDemandModifier = 0.45;
        if (yq > 19733 && Game.year <= 1979) Game.worldDemandModifier = 0.6;
        announceEvents(CRISIS_EVENTS);
    }
}

void endturnWorldDemand()
{
    // 1920 gives 2.0, or 4.0 on difficulty 2. The cap of 8 comes before the modifier, so a slump
    // to 0.45 still bites in late years and leaves at most 3.6.
    Game.worldDemand = std::max(0.1, (Game.year - 1900) * 0.1);
    if (Game.difficulty <= 2) Game.worldDemand = Game.worldDemand * 2;
    if (Game.difficulty > 6) Game.worldDemand = Game.worldDemand * 0.5;
    Game.worldDemand = std::min(Game.worldDemand, 8.0f);
    Game.worldDemand = Game.worldDemand * Game.worldDemandModifier;
    Game.worldDemand = std::min(Game.worldDemand, 12.0f);
    // after an event the demand recovers a little each quarter
    if (Game.worldDemandModifier < 1) Game.worldDemandModifier = std::min(1.0, Game.worldDemandModifier + 0.025);
    if (Game.worldDemandModifier > 1) Game.worldDemandModifier = std::max(1.0, Game.worldDemandModifier - 0.025);
}

void endturnBuyerExpectations()
{
    struct Step {
        int afterYear;
        float speed;
    };
    // Must stay in ascending order: the last row whose year has passed wins, so 1950 passes four
    // rows and ends at 100.
    static const Step SPEEDS[] = {{1904, 40}, {1919, 60}, {1939, 80}, {1949, 100}, {1969, 120}, {1989, 150}};
    Game.desiredMinimumTopSpeed = 20;
    for (const Step& s : SPEEDS) {
        if (Game.year > s.afterYear) Game.desiredMinimumTopSpeed = s.speed;
    }
    Game.desiredMinimumFuelDistance = 3;
    if (yearQuarter() > 19733 && Gamerules.enableEconomicCrises) Game.desiredMinimumFuelDistance = 5;
    if (Game.year > 1979 && Gamerules.enableEconomicCrises) Game.desiredMinimumFuelDistance = 4;
}

void endturnBoardMeeting()
{
    // A newspaper popup of this quarter postpones the meeting, as the date of the last one is left
    // alone and the test runs again next quarter. With the last meeting in 1910, the next is due
    // in 1920.
    if (Game.popupNewspaper != 0 || Game.lastBoardOfDirectors > Game.year - BOARD_MEETING_INTERVAL ||
        Game.setupMode != 0)
        return;
    Game.lastBoardOfDirectors = Game.year;
    Game.popupBoardOfDirectors = 1;
    addReport(REPORT_EVENT, _blank("Board of Directors meeting."));
    const int allowedSlots = std::min(BOARD_OFFERED_SLOTS, AVAILABLESTRATEGY_NUM - 1);
    for (int s = 0; s <= allowedSlots; s++) Game.availableStrategy[s] = 0;
    COwner& player = Owner[PLAYEROWNERID];
    // Offers are filled without repeats: a strategy becomes a candidate for a slot when it is
    // neither the current one nor in an earlier slot.
    for (int slot = 1; slot <= allowedSlots; slot++) {
        for (int strategy = 1; strategy < STRATEGY_NUM; strategy++) {
            if (strategy == player.curStrategy) continue;
            bool offered = false;
            for (int s = 1; s < slot; s++) offered = offered || Game.availableStrategy[s] == strategy;
            if (!offered) chanceAdd(strategy, 1);
        }
        Game.availableStrategy[slot] = chanceGetResult();
    }
    player.curStrategy = Game.availableStrategy[random(1, allowedSlots)];
}

void endturnRunningCosts()
{
    float research = getInflation(0) * (Settings.researchBudgetCostTable[Game.researchBudgetLevel] *
                                         (double)Settings.researchBaseBudgetCost);
    int cost = research;
    if (Game.isStrategy(STRATEGY_COSTCUTTING)) cost = cost * 0.95;
    charge(BUDGETEXPENSES_RESEARCH, cost);

    cost = getInflation(0) * 3000.0;
    if (Game.isStrategy(STRATEGY_FINANCES)) cost = cost / 2;
    if (Game.isStrategy(STRATEGY_COSTCUTTING)) cost = cost * 0.95;
    charge(BUDGETEXPENSES_ADMINISTRATION, cost);

    int regions = 0;
    for (int r = 1; r < REGION_NUM; r++) regions += Owner[PLAYEROWNERID].region[r].saleOffice > 0 ? 1 : 0;
    float distribution = getInflation(0) * (1000.0 * regions);
    cost = distribution;
    charge(BUDGETEXPENSES_DISTRIBUTION, cost);
}

void endturnCloseBooks()
{
    int* b = Game.budget;
    for (int s = 30; s <= 37; s++) b[BUDGET_TOTALEXPENSES] += b[s];
    for (int s = 50; s <= 52; s++) b[BUDGET_TOTALINCOME] += b[s];
    for (int s = 0; s <= 20; s++) b[BUDGET_TOTALEXPENSES] += b[s];
    for (int s = 21; s <= 22; s++) b[BUDGET_TOTALINCOME] += b[s];
    // Copy before clearing: lastBudget keeps the finished quarter, and later bookings start the
    // next one from zero.
    std::copy(std::begin(Game.budget), std::end(Game.budget), std::begin(Game.lastBudget));
    std::fill(std::begin(Game.budget), std::end(Game.budget), 0);
}

int endturnScore()
{
    // With 5,000,000 in cash, a loan of 1,000,000, 20 years played and 2 calls for help: 4,000
    // plus 200 is 4,200, 80 percent of that is 3,360, and a multiplier of 1.5 makes it 5,040.
    long long score = (Game.money - Game.loan) / 1000;
    score += 10 * (Game.year - Game.startYear);
    score = score * (100 - 10 * Game.calledForHelp) / 100.0;
    score = score * (double)Game.scoreMultiplier;
    // a fortune beyond what the score field holds still reads as the best score
    return (int)std::clamp<long long>(score, INT_MIN, INT_MAX);
}

void endturnBankruptcyAndScore()
{
    if (Gamerules.enableBankruptcy) {
        if (Game.money >= 0) Game.bankruptcyInProgress = 0;
        // Tested before the counter goes up, so a limit of 4 allows four quarters in the red in a
        // row and ends the game in the fifth.
        if (Game.money < 0 && Game.bankruptcyInProgress >= Settings.bankruptcyTimeLimit) Game.gameOver = 1;
        if (Game.money < 0) {
            Game.popupBankruptcyWarning = 1;
            Game.bankruptcyInProgress += 1;
        }
    }
    if (Game.retireNextTurn) Game.gameOver = 1;
    // The cheat holds off an end by bankruptcy, but retiring still ends the game.
    if (Game.retireNextTurn || (Game.gameOver && !Settings.cheatDisableGameOver)) {
        Game.score = endturnScore();
        if (endturnOnGameOver) endturnOnGameOver();
    }
}

void endTurn()
{
    // The turn that starts in the last quarter of 2020 still runs and leads into 2021; the next
    // one is refused.
    if (Game.year > LAST_REGULAR_YEAR && Game.endlessMode == 0) {
        Log.i("EndTurn - Max reached! The game does not support gameplay after this year, unless sandbox mode is "
              "activated. ABORTED.\n");
        return;
    }
    timerBeginTracking(0);
    Log.i("[endturn] Begin (turn %d, year %d, quarter %d)\n", Game.turn, Game.year, Game.quarter);
    clearPopups();
    reportsPrepareBeforeEndTurn();
    clearRecurringBudget();

    endturnBank();
    aiEndTurn();
    advanceCalendar();
    newgameWorldProgressEndTurn();
    endturnWorldEvents();
    endturnWorldDemand();
    endturnBuyerExpectations();
    endturnBoardMeeting();

    // Workers come before the factory, since they set the strike state and skill bonus its output
    // depends on. The factory puts its cars into storage before the sales step runs.
    endturnWorkers();
    factoryEndTurn();
    endturnMarketing();
    endturnUpdateModelRegion();
    endturnSellCars();
    developmentEndTurn();
    researchTechnologiesEndturn(0);

    endturnRunningCosts();
    endturnCloseBooks();
    endturnBankruptcyAndScore();
    setPopupsAfterTurn();
    autosave();

    reportsPrepareAfterEndTurn();
    Log.i("[endturn] End (execution time: %dms)\n", timerEndTracking(0));
}
