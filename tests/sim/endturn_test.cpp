/*
 * Checks the steps at the end of a quarter against worked numbers: world demand, buyer
 * expectations, bank, costs, bookkeeping, bankruptcy and score. The first tests fill the globals
 * Game, Gamerules, Owner and Settings by hand, call a step and read the result back from the same
 * globals. The fixture tests at the end run the whole endTurn() on a new game to check the order
 * of the steps and what carries over to the next turn. The globals outlive a test, so several
 * tests put strategies, offices and settings back by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/config.h"
#include "game/game.h"
#include "sim/endturn.h"
#include "simtest.h"

namespace {

void setDate(int year, int quarter)
{
    Game.year = year;
    Game.quarter = quarter;
}

void resetRules()
{
    simTestInit();
    Game.clearPartial();
    Gamerules.clear();
    // Difficulty 4 leaves demand unscaled: 1950 gives (1950 - 1900) x 0.1 = 5, where difficulty 2
    // gives 8 and 7 gives 2.5.
    Game.difficulty = 4;
}

struct EventCase {
    int year, quarter;
    bool wars, crises;
    float modifierBefore;
    float demandFactor;  // the modifier the demand of that turn uses
    int newspaper;
};

TEST(EndturnWorld, EventsSetTheDemandModifierAndTheNewspaper)
{
    // Rows sit on both sides of an event's first and last quarter. 1934 Q4 and 1945 Q2 enter with
    // a modifier of 1 and still expect 0.45 and 0.5 without a newspaper, so a running crisis or
    // war sets the modifier again and does not rely on the turn that started it.
    const EventCase cases[] = {
        {1914, 2, true, true, 1, 1, 0},
        {1914, 3, true, true, 1, 0.5f, 10},
        {1914, 3, false, true, 1, 1, 0},
        {1918, 3, true, true, 0.5f, 0.5f, 0},
        {1918, 4, true, true, 0.5f, 0.5f, 11},  // the last war turn is 1918 Q3: from here it recovers
        {1929, 4, true, true, 1, 0.45f, 30},
        {1929, 4, true, false, 1, 1, 0},
        {1934, 4, true, true, 1, 0.45f, 0},
        {1935, 1, true, true, 0.45f, 0.45f, 31},
        {1939, 3, true, true, 1, 0.5f, 20},
        {1945, 2, true, true, 1, 0.5f, 0},
        {1945, 3, true, true, 0.5f, 0.5f, 21},
        {1973, 4, true, true, 1, 0.6f, 40},
        {1980, 1, true, true, 0.6f, 0.6f, 41},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << " Q" << c.quarter);
        resetRules();
        Gamerules.enableWars = c.wars;
        Gamerules.enableEconomicCrises = c.crises;
        setDate(c.year, c.quarter);
        Game.worldDemandModifier = c.modifierBefore;
        endturnWorldEvents();
        EXPECT_EQ(Game.popupNewspaper, c.newspaper);
        EXPECT_FLOAT_EQ(Game.worldDemandModifier, c.demandFactor);
        endturnWorldDemand();
        // Demand grows by 0.1 a year from 1900 and is held between 0.1 and 8. For 1914 the base is
        // 1.4, which the war factor 0.5 turns into 0.7.
        float base = std::min(8.0, std::max(0.1, (c.year - 1900) * 0.1));
        EXPECT_NEAR(Game.worldDemand, base * c.demandFactor, 1e-4);
    }
}

TEST(EndturnWorld, DemandRecoversTwentyTurnsAfterTheWar)
{
    resetRules();
    setDate(1914, 3);
    // 1914 Q3 is turn 0, 1918 Q3 (the last war quarter) turn 16
    for (int t = 0; t <= 36; t++) {
        endturnWorldEvents();
        endturnWorldDemand();
        if (t <= 16) {
            EXPECT_NEAR(Game.worldDemand, ((Game.year - 1900) * 0.1) * 0.5, 1e-4) << "turn " << t;
        }
        if (t > 16) {
            // The demand step uses the modifier first and raises it by 0.025 afterwards. Turn 16
            // therefore still sells at 0.5 but leaves 0.525, turn 17 leaves 0.5 + 0.025 x 2 =
            // 0.55, and turn 35 is the first to reach 1.
            EXPECT_NEAR(Game.worldDemandModifier, std::min(1.0, 0.5 + 0.025 * (t - 15)), 1e-5) << "turn " << t;
        }
        EXPECT_LE(Game.worldDemandModifier, 1.0f);
        Game.quarter++;
        if (Game.quarter > 4) {
            Game.quarter = 1;
            Game.year++;
        }
    }
    EXPECT_FLOAT_EQ(Game.worldDemandModifier, 1);
}

TEST(EndturnWorld, DemandByDifficultyAndCaps)
{
    // Two caps apply. The yearly base stops at 8 in 2020, and demand after the modifier stops at
    // 12: 8 x 1.5 just reaches it, while a modifier of 2 is cut back to it. 1890 lands on the
    // floor of 0.1.
    struct Case {
        int year, difficulty;
        float modifier, demand;
    } cases[] = {
        {1890, 4, 1, 0.1f}, {1950, 4, 1, 5}, {1950, 2, 1, 8}, {1950, 7, 1, 2.5f},
        {2020, 4, 1, 8},    {2020, 4, 1.5f, 12}, {2020, 1, 2, 12}, {1920, 4, 0.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << " difficulty " << c.difficulty);
        resetRules();
        setDate(c.year, 2);
        Game.difficulty = c.difficulty;
        Game.worldDemandModifier = c.modifier;
        endturnWorldDemand();
        EXPECT_NEAR(Game.worldDemand, c.demand, 1e-4);
    }
}

TEST(EndturnWorld, BuyerExpectations)
{
    // The range follows the crises rule, the speed does not: with crises off, 1973 Q4 drops from 5
    // to 3 and 1990 from 4 to 3, while their speeds stay the same.
    struct Case {
        int year, quarter;
        bool crises;
        float speed, range;
    } cases[] = {
        {1900, 1, true, 20, 3},  {1905, 1, true, 40, 3},  {1920, 1, true, 60, 3},  {1950, 1, true, 100, 3},
        {1973, 3, true, 120, 3}, {1973, 4, true, 120, 5}, {1973, 4, false, 120, 3}, {1985, 1, true, 120, 4},
        {1990, 1, true, 150, 4}, {1990, 1, false, 150, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << " Q" << c.quarter);
        resetRules();
        Gamerules.enableEconomicCrises = c.crises;
        setDate(c.year, c.quarter);
        endturnBuyerExpectations();
        EXPECT_FLOAT_EQ(Game.desiredMinimumTopSpeed, c.speed);
        EXPECT_FLOAT_EQ(Game.desiredMinimumFuelDistance, c.range);
    }
}

TEST(EndturnBank, InterestAndLoanLimit)
{
    resetRules();
    setDate(1950, 1);
    Game.loan = 0;
    Game.money = 500000;
    endturnBank();
    EXPECT_EQ(Game.budget[BUDGETEXPENSES_BANKINTEREST], 0);
    EXPECT_EQ(Game.money, 500000);
    EXPECT_FLOAT_EQ(Game.loanInterest, 7);
    EXPECT_EQ(Game.loanLimit % 100000, 0);
    EXPECT_GE(Game.loanLimit, 800000);  // 2.25 x 400 000 before the price level, rounded down
    long long limit = Game.loanLimit;

    Game.loan = 100000;
    // Interest is charged at the rate standing when the call begins, here 10 % of 100 000; the
    // call then stores a new rate.
    Game.loanInterest = 10;
    endturnBank();
    EXPECT_EQ(Game.budget[BUDGETEXPENSES_BANKINTEREST], 10000);
    EXPECT_EQ(Game.money, 490000);

    Owner[PLAYEROWNERID].curStrategy = STRATEGY_FINANCES;
    // Set again because the previous call replaced it. The finance strategy halves the charge to 5
    // 000, and the budget entry adds up across calls: 10 000 + 5 000 = 15 000.
    Game.loanInterest = 10;
    endturnBank();
    EXPECT_EQ(Game.budget[BUDGETEXPENSES_BANKINTEREST], 15000);
    EXPECT_EQ(Game.loanLimit, 2 * limit);
    EXPECT_FLOAT_EQ(Game.loanInterest, 3.5f);
    Owner[PLAYEROWNERID].curStrategy = 0;

    const int difficulties[] = {1, 3, 4, 5, 6, 7, 9};
    const float rates[] = {5, 5, 7, 7, 9, 11, 11};
    for (int i = 0; i < 7; i++) {
        Game.difficulty = difficulties[i];
        endturnBank();
        EXPECT_FLOAT_EQ(Game.loanInterest, rates[i]) << "difficulty " << difficulties[i];
    }
}

TEST(EndturnCosts, DistributionCountsRegionsWithOffices)
{
    resetRules();
    setDate(1950, 1);
    for (int r = 1; r < REGION_NUM; r++) Owner[PLAYEROWNERID].region[r].saleOffice = 0;
    Game.researchBudgetLevel = 0;
    Game.money = 0;
    endturnRunningCosts();
    EXPECT_EQ(Game.budget[BUDGETEXPENSES_DISTRIBUTION], 0);
    EXPECT_EQ(Game.budget[BUDGETEXPENSES_RESEARCH], 0);
    int admin = Game.budget[BUDGETEXPENSES_ADMINISTRATION];
    EXPECT_GT(admin, 0);
    EXPECT_EQ(Game.money, -admin);

    resetRules();
    setDate(1950, 1);
    // Distribution is paid per region with an office, not per office: regions 1 and 4 hold four
    // offices together but cost 2 x 1000 against the administration base of 3000. The finance
    // strategy halves administration and leaves the other two costs at full size.
    Owner[PLAYEROWNERID].region[1].saleOffice = 3;
    Owner[PLAYEROWNERID].region[4].saleOffice = 1;
    Owner[PLAYEROWNERID].curStrategy = STRATEGY_FINANCES;
    Game.researchBudgetLevel = 5;
    endturnRunningCosts();
    EXPECT_EQ(Game.budget[BUDGETEXPENSES_ADMINISTRATION], admin / 2);
    EXPECT_NEAR(Game.budget[BUDGETEXPENSES_DISTRIBUTION], 2.0 / 3 * admin, 2);  // 2000 vs 3000 base
    // admin is a rounded figure, and an error of 1 in it grows by 160000 / 3000, about 53, which
    // the tolerance of 60 covers.
    EXPECT_NEAR(Game.budget[BUDGETEXPENSES_RESEARCH], 160000.0 / 3000 * admin, 60);
    for (int r = 1; r < REGION_NUM; r++) Owner[PLAYEROWNERID].region[r].saleOffice = 0;
    Owner[PLAYEROWNERID].curStrategy = 0;
}

TEST(EndturnBooks, ClosingMovesTheQuarterToLastBudget)
{
    resetRules();
    Game.budget[BUDGETEXPENSES_ONETIME_UPGRADE] = 100;
    Game.budget[BUDGETEXPENSES_FACTORY] = 40;
    Game.budget[BUDGETINCOME_SALES] = 500;
    Game.budget[22] = 7;
    endturnCloseBooks();
    EXPECT_EQ(Game.lastBudget[BUDGET_TOTALEXPENSES], 140);
    EXPECT_EQ(Game.lastBudget[BUDGET_TOTALINCOME], 507);
    EXPECT_EQ(Game.lastBudget[BUDGETINCOME_SALES], 500);
    for (int s = 0; s < 60; s++) EXPECT_EQ(Game.budget[s], 0);
}

TEST(EndturnBankruptcy, TheQuarterAfterTheLimitEndsTheGame)
{
    resetRules();
    Settings.bankruptcyTimeLimit = 4;
    // A negative balance adds one to the counter and a positive one sets it back to 0. With a
    // limit of 4 the counter may reach 4, and the fifth negative quarter in a row ends the game.
    const long long money[] = {-1, -1, -1, 5, -1, -1, -1, -1, -1};
    const int counter[] = {1, 2, 3, 0, 1, 2, 3, 4, 5};
    const int over[] = {0, 0, 0, 0, 0, 0, 0, 0, 1};
    for (int q = 0; q < 9; q++) {
        Game.money = money[q];
        endturnBankruptcyAndScore();
        EXPECT_EQ(Game.bankruptcyInProgress, counter[q]) << "quarter " << q;
        EXPECT_EQ(Game.gameOver, over[q]) << "quarter " << q;
        EXPECT_EQ(Game.popupBankruptcyWarning, money[q] < 0 ? 1 : 0);
        Game.popupBankruptcyWarning = 0;
    }
    resetRules();
    Gamerules.enableBankruptcy = 0;
    Game.money = -100;
    for (int q = 0; q < 20; q++) endturnBankruptcyAndScore();
    EXPECT_EQ(Game.gameOver, 0);
    EXPECT_EQ(Game.bankruptcyInProgress, 0);
    Settings.bankruptcyTimeLimit = 8;
}

TEST(EndturnScore, Formula)
{
    // Score is (money - loan) / 1000 plus 10 per year played, less 10 % for each call for help,
    // times the multiplier. The second row gives 4000 + 100 = 4100, then 4100 x 0.7 = 2870. Debt
    // makes it negative, 999 rounds down to 0, and a huge fortune is capped at the largest int.
    struct Case {
        long long money, loan;
        int years, help;
        float multiplier;
        int score;
    } cases[] = {
        {5000000, 1000000, 10, 0, 1, 4100},  {5000000, 1000000, 10, 3, 1, 2870},
        {5000000, 1000000, 10, 10, 1, 0},    {5000000, 1000000, 10, 0, 1.5f, 6150},
        {-2000000, 0, 10, 0, 1, -1900},      {999, 0, 0, 0, 1, 0},
        {4000000000000000LL, 0, 0, 0, 1, 2147483647},
    };
    for (const auto& c : cases) {
        resetRules();
        Game.startYear = 1950;
        Game.year = 1950 + c.years;
        Game.money = c.money;
        Game.loan = c.loan;
        Game.calledForHelp = c.help;
        Game.scoreMultiplier = c.multiplier;
        EXPECT_EQ(endturnScore(), c.score) << c.money << " help " << c.help;
    }
}

TEST(EndturnScore, RetiringEndsTheGameWithTheScore)
{
    resetRules();
    Game.startYear = Game.year = 1950;
    Game.scoreMultiplier = 1;
    Game.money = 3000000;
    Game.retireNextTurn = 1;
    endturnBankruptcyAndScore();
    EXPECT_EQ(Game.gameOver, 1);
    EXPECT_EQ(Game.score, 3000);
}

class EndturnGame : public testing::Test {
protected:
    void SetUp() override
    {
        simTestNewGame(11, 1914);
        Settings.disableAllPopups = 0;
    }
};

TEST_F(EndturnGame, TheYearTurnsBeforeTheEvents)
{
    // One quarter before the war: newspaper 10 belongs to Q3, so endTurn() has to move the date
    // before it looks for events.
    setDate(1914, 2);
    endTurn();
    EXPECT_EQ(Game.quarter, 3);
    EXPECT_EQ(Game.popupNewspaper, 10);
    setDate(1929, 3);
    Game.worldDemandModifier = 1;
    endTurn();
    EXPECT_EQ(Game.popupNewspaper, 30);  // Q3 -> Q4 of 1929

    setDate(1934, 4);
    endTurn();
    EXPECT_EQ(Game.year, 1935);
    EXPECT_EQ(Game.quarter, 1);
    EXPECT_EQ(Game.popupNewspaper, 31);
}

TEST_F(EndturnGame, NoBoardMeetingOnAnEventTurn)
{
    setDate(1914, 2);
    Game.lastBoardOfDirectors = 1900;
    int before = Owner[PLAYEROWNERID].curStrategy;
    endTurn();  // war starts
    EXPECT_EQ(Game.popupBoardOfDirectors, 0);
    // The date of the last meeting stays untouched when a meeting is put off, so it is still due
    // on the next turn.
    EXPECT_EQ(Game.lastBoardOfDirectors, 1900);
    endTurn();
    EXPECT_EQ(Game.popupBoardOfDirectors, 1);
    EXPECT_EQ(Game.lastBoardOfDirectors, 1914);
    std::set<int> offered;
    for (int s = 1; s <= 6; s++) {
        int v = Game.availableStrategy[s];
        EXPECT_GE(v, 1);
        EXPECT_LT(v, STRATEGY_NUM);
        EXPECT_NE(v, before);
        offered.insert(v);
    }
    EXPECT_EQ(offered.size(), 6u);
    EXPECT_EQ(offered.count(Owner[PLAYEROWNERID].curStrategy), 1u);
    endTurn();  // not due again for ten years
    EXPECT_EQ(Game.popupBoardOfDirectors, 0);
}

TEST_F(EndturnGame, AutosaveEveryNthTurn)
{
    const std::string autosave = std::string(Config.savePath) + "autosave.sav";
    for (int frequency : {4, 0}) {
        Settings.autoSaveFrequency = frequency;
        Game.turn = 0;
        for (int t = 1; t <= 12; t++) {
            std::filesystem::remove(autosave);
            endTurn();
            // 0 means no autosave and is tested first, since the modulo would divide by zero. With
            // 4 the saves fall on turns 4, 8 and 12.
            bool expected = frequency != 0 && t % frequency == 0;
            EXPECT_EQ(std::filesystem::exists(autosave), expected) << "turn " << t << " every " << frequency;
        }
    }
    Settings.autoSaveFrequency = 0;
}

TEST_F(EndturnGame, DisabledPopupsKeepTheCounters)
{
    Settings.disableAllPopups = 1;
    Settings.bankruptcyTimeLimit = 8;
    // A debt this deep outweighs a turn's income, so both quarters count as negative. Disabled
    // popups must hide the warning but not stop the counter.
    Game.money = -100000000;
    endTurn();
    EXPECT_EQ(Game.popupBankruptcyWarning, 0);
    EXPECT_EQ(Game.popupEndturn, 0);
    EXPECT_EQ(Game.bankruptcyInProgress, 1);
    Settings.disableAllPopups = 0;
    endTurn();
    EXPECT_EQ(Game.popupBankruptcyWarning, 1);
    EXPECT_EQ(Game.popupEndturn, 1);
    EXPECT_EQ(Game.bankruptcyInProgress, 2);
}

TEST_F(EndturnGame, RefusedAfter2020WithoutSandbox)
{
    setDate(2021, 1);
    Game.endlessMode = 0;
    int turn = Game.turn;
    long long money = Game.money;
    endTurn();
    EXPECT_EQ(Game.turn, turn);
    EXPECT_EQ(Game.money, money);
    Game.endlessMode = 1;
    endTurn();
    EXPECT_EQ(Game.turn, turn + 1);
}

}  // namespace
