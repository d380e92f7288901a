// The books of an idle player's first quarter, every slot worked out by hand
// from the starting position and the 1905 price level. A new game that loses
// money while the player does nothing is the intended balance; these figures
// show where the money goes, and a change to any constant, starting setting
// or price-level use shows up here as a wrong slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "core/config.h"
#include "game/game.h"
#include "game/inflation.h"
#include "sim/endturn.h"
#include "simtest.h"

namespace {

void newIdleGame()
{
    Settings.inflationMode = INFLATIONMODE_NORMAL;
    Settings.enableStartWithCarsAndComponents = 1;
    Settings.enableStartWithDeveloperStuff = 0;
    simTestNewGame(5, 1905);
}

// The silent end of turn of a new game books the quarter 1905 Q1 -> Q2.
// Price level 1905: 1.01^14 (1886-1899) x 1.03^6 (1900-1905) = 1.372532.
TEST(IdlePlayerBooks, SetupQuarterSlotsAsPriced)
{
    newIdleGame();
    ASSERT_EQ(Game.year, 1905);
    ASSERT_NEAR(getInflation(0), 1.372532, 1e-5);
    const int* b = Game.lastBudget;

    struct Slot {
        int slot;
        int expected;
        const char* why;
    };
    const Slot slots[] = {
        {BUDGETEXPENSES_ADMINISTRATION, 4117, "3000 x 1.372532"},
        {BUDGETEXPENSES_DISTRIBUTION, 1372, "one region with an office: 1000 x 1.372532"},
        {BUDGETEXPENSES_RESEARCH, 27450, "level 2 (factor 1) x 20000 x 1.372532"},
        // segments 1/1/1 at the "Full" global level: 3 x 3 x 500 x p = 6176.4;
        // home region level 4: 2 x 2000 x p = 5490.1
        {BUDGETEXPENSES_MARKETING, 11666, "6176.4 + 5490.1"},
        {BUDGETEXPENSES_BANKINTEREST, 0, "no loan"},
    };
    for (const Slot& s : slots) EXPECT_EQ(b[s.slot], s.expected) << s.why;

    // Line 1: 3 workers x 10 x (level 2 + 2) = 120, x 1.5 for efficiency 50
    // (one model, one body type: 23 points, 30 free), x 1.05 for skill 50.
    ASSERT_GE(Model.size(), 2u);
    const CModel& car = Model[1];
    ASSERT_EQ(car.owner, PLAYEROWNERID);
    EXPECT_EQ(AssemblyLine[1].production, 189);
    EXPECT_EQ(car.produced_lastturn, 189);

    // Upkeep at difficulty 4 (multiplier 3.3): the level-2 line
    // int(5 x 100 x 3.3 x p) = 2264; the placeholder line 0 and the empty
    // line 2 are level 1 without work: int(4 x 100 x 3.3 x p) / 4 = 452 each.
    // Wages: 4 workers x 12000 x p x 0.33 x 0.4 at wage level 4 = 8696.
    const int fixedFactory = 2264 + 452 + 452 + 8696;
    // Materials: the price level times the car's cost for each car made.
    const int materials = (float)(getInflation(0) * ((double)car.cost * 189));
    EXPECT_EQ(b[BUDGETEXPENSES_FACTORY], fixedFactory + materials);

    // The player's car is priced like a computer company's at the default
    // margin of 180 % of cost, at the price level of its model year, and the
    // whole stock sells in the home region, where no tariff applies.
    EXPECT_NEAR(car.basePrice, 1.372532 * car.cost * 1.8, 1.0);
    EXPECT_EQ(car.region[REGION_EUROPE].price, car.basePrice);
    EXPECT_EQ(car.sold_lastturn, 189);
    EXPECT_EQ(car.storage, 0);
    EXPECT_EQ(b[BUDGETINCOME_SALES], 189 * car.basePrice);

    EXPECT_EQ(b[BUDGET_TOTALINCOME], b[BUDGETINCOME_SALES]);
    const int expenses = 4117 + 1372 + 27450 + 11666 + b[BUDGETEXPENSES_FACTORY];
    EXPECT_EQ(b[BUDGET_TOTALEXPENSES], expenses);
    EXPECT_EQ(Game.money, 1000000LL + b[BUDGET_TOTALINCOME] - expenses);
}

// The next quarter costs the same at the same price level: nothing in the
// starting position is charged once only, and the cash moves by the books.
TEST(IdlePlayerBooks, EveryQuarterOfTheYearRepeatsTheBooks)
{
    newIdleGame();
    int first[BUDGET_NUM];
    std::copy(std::begin(Game.lastBudget), std::end(Game.lastBudget), first);
    for (int turn = 0; turn < 2; turn++) {
        const long long before = Game.money;
        endTurn();
        ASSERT_EQ(Game.year, 1905);
        const int* b = Game.lastBudget;
        for (int s : {BUDGETEXPENSES_ADMINISTRATION, BUDGETEXPENSES_DISTRIBUTION, BUDGETEXPENSES_RESEARCH,
                      BUDGETEXPENSES_MARKETING, BUDGETEXPENSES_FACTORY})
            EXPECT_EQ(b[s], first[s]) << "slot " << s;
        EXPECT_EQ(Game.money - before, (long long)b[BUDGET_TOTALINCOME] - b[BUDGET_TOTALEXPENSES]);
    }
}

}  // namespace
