// Whole games, seeded, checked against what must hold on every turn.
#include <gtest/gtest.h>

#include "core/config.h"
#include "game/game.h"
#include "sim/endturn.h"
#include "sim/loadsave.h"
#include "simtest.h"

namespace {

// The cast widens the first operand, so the subtraction is done in 64 bits even for totals near
// the int limit. It reads lastBudget, so it describes a quarter only once endTurn has closed it.
long long bookedThisQuarter()
{
    return (long long)Game.lastBudget[BUDGET_TOTALINCOME] - Game.lastBudget[BUDGET_TOTALEXPENSES];
}

// Bankruptcy is switched off so that a poor company cannot end the run before 2020. A failed
// ASSERT returns from this helper only; the calling test carries on with its next line.
void playCenturyChecked(int seed, int startYear)
{
    simTestNewGame(seed, startYear);
    Gamerules.enableBankruptcy = 0;
    int turns = 0;
    while (Game.year < 2020 && !Game.gameOver) {
        long long before = Game.money;
        int turn = Game.turn;
        endTurn();
        ASSERT_EQ(Game.turn, turn + 1);
        ASSERT_EQ(Game.money - before, bookedThisQuarter()) << "turn " << Game.turn << ", " << Game.year;
        for (size_t m = 0; m < Model.size(); m++) {
            ASSERT_GE(Model[m].storage, 0) << "model " << m << " in " << Game.year;
            if (Model[m].status == 1) {
                ASSERT_GE(Model[m].owner, 1);
            }
        }
        ASSERT_GE(Game.workers, 0);
        turns++;
    }
    EXPECT_EQ(Game.year, 2020);
    // From 1980 that is 40 * 4 - 1 = 159 turns, from 1905 it is 459.
    EXPECT_EQ(turns, (2020 - startYear) * 4 - 1);  // newGame already ended the first quarter
    int rivals = 0;
    for (int o = 2; o < OWNER_NUM; o++) rivals += Owner[o].status ? 1 : 0;
    EXPECT_GE(rivals, 7);
}

TEST(WholeGame, CenturyFrom1905BooksEveryAmount)
{
    playCenturyChecked(1905, 1905);
}

TEST(WholeGame, From1980BooksEveryAmount)
{
    playCenturyChecked(77, 1980);
    // A nonzero factory expense shows that the balance check covered real bookings and not just an
    // empty budget.
    EXPECT_NE(Game.lastBudget[BUDGETEXPENSES_FACTORY], 0);
}

std::vector<uint8_t> playAndSave(int seed, int startYear, int turns)
{
    // as a fresh program would start: a new game keeps names and crests of the last one
    Game = CGame();
    for (COwner& o : Owner) o = COwner();
    simTestNewGame(seed, startYear);
    for (int t = 0; t < turns; t++) endTurn();
    auto bytes = simTestSaveBytes();
    simTestMaskHeader(bytes);
    return bytes;
}

TEST(WholeGame, SameSeedSameGame)
{
    auto a = playAndSave(99, 1930, 40);
    // playAndSave resets the globals first, so the second run inherits nothing from the first. The
    // run with seed 100 then proves that the comparison is able to fail.
    auto b = playAndSave(99, 1930, 40);
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == b);
    auto c = playAndSave(100, 1930, 40);
    EXPECT_FALSE(a == c);
}

TEST(WholeGame, A2020GameRoundTrips)
{
    playCenturyChecked(5, 1980);
    std::string path = simTestFolder() + "late.sav";
    ASSERT_EQ(gameSave(path.c_str()), 0);
    ASSERT_EQ(gameLoad(path.c_str()), 0);
    auto once = simTestSaveBytes();
    // The second load starts from the state the first one left, so anything a load fails to
    // overwrite would show up as a difference.
    ASSERT_EQ(gameLoad(path.c_str()), 0);
    auto twice = simTestSaveBytes();
    simTestMaskHeader(once);
    simTestMaskHeader(twice);
    EXPECT_TRUE(once == twice);
    // and the loaded game plays on
    long long before = Game.money;
    endTurn();
    EXPECT_EQ(Game.money - before, bookedThisQuarter());
}

}  // namespace
