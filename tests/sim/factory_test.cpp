/*
 * Checks factory output, costs and efficiency, the quarterly workforce step and the finishing of
 * design projects. The factory and workforce tests build a small world in the globals Game, Owner,
 * Model and AssemblyLine, call a step and compare the outcome with numbers worked out beforehand.
 * Entry 0 of Model and AssemblyLine is a placeholder there, so real entries start at 1 and model 0
 * on a line stands for no model. The strike and union tests repeat the step's random draws from
 * the same seed to predict its result.
 */
#include <gtest/gtest.h>

#include "core/config.h"
#include "core/random.h"
#include "game/game.h"
#include "game/report.h"
#include "sim/carcomponent.h"
#include "sim/factory.h"
#include "simtest.h"

namespace {

// A bare factory: the placeholder model plus `models` models spread over
// `bodyTypes` body types, no lines yet.
void resetFactory(int models = 1, int bodyTypes = 1)
{
    simTestInit();
    Game.clearPartial();
    Game.year = 1950;
    Owner[PLAYEROWNERID].factoryOvertime = 0;
    Owner[PLAYEROWNERID].curStrategy = 0;
    OwnerCache[PLAYEROWNERID].techEffect[TECHEFFECT_PRODUCTION] = 0;
    Gamerules.clear();
    Model.clear();
    CModel placeholder;
    placeholder.clear();
    placeholder.status = -1;
    Model.push_back(placeholder);
    for (int n = 0; n < models; n++) {
        CModel m;
        m.clear();
        m.status = 1;
        m.owner = PLAYEROWNERID;
        // Deals the body types out in turn: three models over two types get 1, 2, 1. bodyTypes
        // must be at least 1, or the modulo divides by zero.
        m.carType = 1 + n % bodyTypes;
        m.cost = 100;
        Model.push_back(m);
    }
    AssemblyLine.clear();
    CAssemblyLine zero;
    zero.clear();
    zero.level = 0;
    AssemblyLine.push_back(zero);
}

int addLine(int model, int level, int workers)
{
    CAssemblyLine l;
    l.clear();
    l.model = model;
    l.level = level;
    l.workers = workers;
    AssemblyLine.push_back(l);
    return (int)AssemblyLine.size() - 1;
}

struct ProductionCase {
    const char* what;
    int level, workers, efficiency, bonus, strike;
    bool overtime;
    float tech;
    int strategy;
    int cars;
};

TEST(FactoryProduction, LineOutputFollowsEveryFactor)
{
    // With five workers a line of level 1, 2 or 3 makes 150, 200 or 250 cars at efficiency 0, and
    // the factors multiply. Level 2 at efficiency 50 gives 200 x 1.5 = 300, so overtime makes 300
    // x 1.25 = 375, a bonus of 5 makes 315 and the production strategy 330. The partial strike
    // turns 225 into 112, as fractions are dropped.
    const ProductionCase cases[] = {
        {"level 2, efficiency 40", 2, 5, 40, 0, 0, false, 0, 0, 280},
        {"general strike", 1, 5, 50, 0, 2, false, 0, 0, 0},
        {"partial strike halves", 1, 5, 50, 0, 1, false, 0, 0, 112},
        {"overtime", 2, 5, 50, 0, 0, true, 0, 0, 375},
        {"production technology", 2, 5, 0, 0, 0, false, 1.0f, 0, 220},
        {"skilled workers", 2, 5, 50, 5, 0, false, 0, 0, 315},
        {"unskilled workers", 2, 5, 50, -15, 0, false, 0, 0, 255},
        {"production strategy", 2, 5, 50, 0, 0, false, 0, STRATEGY_PRODUCTION, 330},
        {"worst efficiency", 3, 5, -60, 0, 0, false, 0, 0, 100},
        {"no workers", 2, 0, 50, 0, 0, false, 0, 0, 0},
    };
    for (const ProductionCase& c : cases) {
        SCOPED_TRACE(c.what);
        resetFactory();
        int line = addLine(1, c.level, c.workers);
        Game.factoryEfficiency = c.efficiency;
        Game.workersProductionBonus = c.bonus;
        Game.strike = c.strike;
        Owner[PLAYEROWNERID].factoryOvertime = c.overtime ? 1 : 0;
        OwnerCache[PLAYEROWNERID].techEffect[TECHEFFECT_PRODUCTION] = c.tech;
        Owner[PLAYEROWNERID].curStrategy = c.strategy;
        EXPECT_EQ(factoryLineProduction(line), c.cars);
    }
}

TEST(FactoryProduction, EndTurnStocksCarsAndPaysForThem)
{
    resetFactory(2, 2);
    Game.workers = 10;
    int a = addLine(1, 2, 5);
    addLine(2, 1, 5);
    addLine(0, 1, 0);  // a built line without a model makes nothing
    Game.money = 1000000;
    factoryEndTurn();
    // two models of two body types: 46 - 30 free points = 16, efficiency 45
    EXPECT_EQ(Game.factoryEfficiency, 45);
    EXPECT_EQ(AssemblyLine[(size_t)a].production, 290);
    EXPECT_EQ(Model[1].storage, 290);
    EXPECT_EQ(Model[1].produced_lastturn, 290);
    EXPECT_EQ(Model[2].storage, 217);
    EXPECT_EQ(AssemblyLine[3].production, 0);
    // The cars themselves cost money on top of upkeep and wages, and the whole sum leaves the
    // balance under this one budget entry.
    EXPECT_GT(Game.budget[BUDGETEXPENSES_FACTORY], factoryUpkeepCost() + factoryWagesCost());
    EXPECT_EQ(1000000 - Game.money, Game.budget[BUDGETEXPENSES_FACTORY]);
}

TEST(FactoryCosts, IdleLinesCostAQuarterOfTheirUpkeep)
{
    resetFactory();
    addLine(1, 2, 5);
    int working = factoryUpkeepCost();
    // Without this, an upkeep of zero would satisfy the quarter checks below.
    ASSERT_GT(working, 0);
    AssemblyLine[1].model = 0;
    EXPECT_EQ(factoryUpkeepCost(), working / 4);
    AssemblyLine[1].model = 1;
    AssemblyLine[1].workers = 0;
    EXPECT_EQ(factoryUpkeepCost(), working / 4);
    AssemblyLine[1].level = 0;  // no line built: no upkeep at all
    EXPECT_EQ(factoryUpkeepCost(), 0);
}

TEST(FactoryCosts, GeneralStrikeStillPaysUpkeepAndWages)
{
    resetFactory();
    addLine(1, 1, 5);
    Game.workers = 5;
    Game.strike = 2;
    Game.money = 0;
    factoryEndTurn();
    EXPECT_EQ(Model[1].storage, 0);
    EXPECT_GT(factoryWagesCost(), 0);
    // With no cars built there is nothing to pay but upkeep and wages; money started at 0, so its
    // negative is the amount spent.
    EXPECT_EQ(-Game.money, (long long)factoryUpkeepCost() + factoryWagesCost());
}

TEST(FactoryCosts, WagesRiseWithTheLevelAndOvertime)
{
    resetFactory();
    Game.workers = 20;
    Game.workersWages = 4;
    int normal = factoryWagesCost();
    Game.workersWages = 6;  // +40 %
    EXPECT_NEAR(factoryWagesCost(), normal * 1.4, 2);
    Game.workersWages = 4;
    Owner[PLAYEROWNERID].factoryOvertime = 1;
    // Overtime adds half to the wages, though it adds just a quarter to the output (375 cars
    // against 300).
    EXPECT_NEAR(factoryWagesCost(), normal * 1.5, 1);
    Game.workers = 0;
    EXPECT_EQ(factoryWagesCost(), 0);
}

struct EfficiencyCase {
    int models, bodyTypes, strategy;
    int points, efficiency;
};

TEST(FactoryEfficiency, ComplexityPointsLowerEfficiency)
{
    // A model in production adds 8 points and a body type 15, less 30 free points, or 60 with the
    // production strategy. 8 models of 5 types give 64 + 75 - 30 = 109. Efficiency starts at 50
    // and loses 5 for each full 10 points, here 50 - 50 = 0, and does not sink below -60.
    const EfficiencyCase cases[] = {
        {1, 1, 0, 0, 50},     // 23 - 30: below the free points
        {3, 2, 0, 24, 40},
        {8, 5, 0, 109, 0},
        {15, 10, 0, 240, -60},  // would be -70
        {3, 2, STRATEGY_PRODUCTION, 0, 50},
        {8, 5, STRATEGY_PRODUCTION, 79, 15},
        {0, 0, 0, 0, 50},
    };
    for (const EfficiencyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.models << " models of " << c.bodyTypes << " types");
        // The row without models has 0 body types, which resetFactory() cannot divide by.
        resetFactory(c.models, std::max(1, c.bodyTypes));
        for (int m = 1; m <= c.models; m++) addLine(m, 1, 1);
        addLine(0, 1, 1);
        Owner[PLAYEROWNERID].curStrategy = c.strategy;
        EXPECT_EQ(factoryUpdateBonuses(), c.efficiency);
        EXPECT_EQ(Game.factoryEfficiency, c.efficiency);
        EXPECT_EQ(Game.factoryproduction_complexityptstotal, c.points);
        EXPECT_EQ(Game.factoryproduction_complexityfactor[1], c.bodyTypes);
        EXPECT_EQ(Game.factoryproduction_complexityfactor[2], c.models);
    }
}

TEST(FactoryNewgame, StartingLines)
{
    resetFactory(3, 3);
    Settings.enableStartWithCarsAndComponents = 1;
    Settings.enableStartWithDeveloperStuff = 0;
    factoryNewgame();
    ASSERT_EQ(AssemblyLine.size(), 3u);
    EXPECT_EQ(AssemblyLine[1].level, 2);
    EXPECT_EQ(AssemblyLine[1].model, 1);
    EXPECT_EQ(AssemblyLine[1].workers, 3);
    EXPECT_EQ(AssemblyLine[2].model, 0);
    EXPECT_EQ(Model[1].factoryIsProducingIt, 1);

    Settings.enableStartWithDeveloperStuff = 1;
    // The developer option brings two more lines; the first of them builds model 3, which exists
    // because resetFactory() made three.
    factoryNewgame();
    ASSERT_EQ(AssemblyLine.size(), 5u);
    EXPECT_EQ(AssemblyLine[3].model, 3);
    EXPECT_EQ(AssemblyLine[3].workers, 1);
    Settings.enableStartWithDeveloperStuff = 0;

    Settings.enableStartWithCarsAndComponents = 0;
    factoryNewgame();
    EXPECT_EQ(AssemblyLine[1].model, 0);
    Settings.enableStartWithCarsAndComponents = 1;
}

void resetWorkers(int workers, float skill, int wages)
{
    resetFactory();
    Gamerules.enableLaborUnions = 0;
    Game.workers = workers;
    Game.workersSkill = skill;
    // Equal old and new wages keep the union step from seeing a pay cut. With the union rule off
    // and no union, no strike draw disturbs the skill numbers.
    Game.workersWages = Game.prevWorkersWages = wages;
    Game.laborUnions = 0;
}

TEST(Workforce, SkillSettlesAtWhatTheWagesSupport)
{
    resetWorkers(10, 30, 4);
    for (int q = 0; q < 40; q++) endturnWorkers();
    EXPECT_FLOAT_EQ(Game.workersSkill, 50);
    EXPECT_EQ(Game.workersProductionBonus, 5);

    // wage level 1: -6 a quarter while above 32, then -2 down to 20
    Game.workersWages = 1;
    const float expected[] = {44, 38, 32, 30, 28, 26, 24, 22, 20, 20};
    for (float e : expected) {
        endturnWorkers();
        EXPECT_FLOAT_EQ(Game.workersSkill, e);
    }
    EXPECT_EQ(Game.workersProductionBonus, -10);
}

TEST(Workforce, TrainingRaisesTheLimit)
{
    resetWorkers(10, 50, 4);
    Owner[PLAYEROWNERID].curStrategy = STRATEGY_TRAINING;
    endturnWorkers();
    EXPECT_FLOAT_EQ(Game.workersSkill, 54);  // +1, then +3 toward 70
    // More quarters than the climb needs, so this also shows that the skill stops at 70, where
    // wage level 4 without training stops at 50.
    for (int q = 0; q < 20; q++) endturnWorkers();
    EXPECT_FLOAT_EQ(Game.workersSkill, 70);
}

TEST(Workforce, HiringMixesSkillAndFiringStopsAtZero)
{
    resetWorkers(10, 50, 1);
    // New workers arrive with skill 10: (10 x 50 + 10 x 10) / 20 = 30. From 30 the drift is
    // already the slow one of 2 a quarter.
    Game.reqHireWorkers = 10;
    endturnWorkers();
    EXPECT_EQ(Game.workers, 20);
    EXPECT_FLOAT_EQ(Game.workersSkill, 28);  // 30 from the mix, then the drift toward 20
    EXPECT_EQ(Game.reqHireWorkers, 0);

    // Asking for more dismissals than the 20 workers must end at 0 and still use up the request.
    Game.reqFireWorkers = 50;
    endturnWorkers();
    EXPECT_EQ(Game.workers, 0);
    EXPECT_EQ(Game.reqFireWorkers, 0);

    resetWorkers(0, 50, 4);  // nobody left: skill 0, then it climbs
    endturnWorkers();
    EXPECT_FLOAT_EQ(Game.workersSkill, 3);
}

struct StrikeCase {
    const char* what;
    int wages, unions, fire, sinceLast, strategy;
    int generalMax, partialMax;  // strike when draw 1 <= generalMax, else draw 2 <= partialMax
    bool draws;
};

TEST(Workforce, StrikeChances)
{
    // The limit for a general strike is half of that for a partial one, rounded down: chance 7
    // gives 3 and 7, chance 3 gives 1 and 3. A limit of 0 cannot be met because draws start at 1,
    // so a negative chance uses up draws without a strike.
    const StrikeCase cases[] = {
        {"wage 3, chance 3", 3, 1, 0, 20, 0, 1, 3, true},
        {"wage 1, chance 7", 1, 2, 0, 20, 0, 3, 7, true},
        {"within four turns", 3, 1, 0, 4, 0, 0, 0, true},
        {"within eight turns: halved", 3, 1, 0, 6, 0, 0, 1, true},
        {"union strategy halves", 2, 1, 0, 20, STRATEGY_LABORUNIONS, 1, 2, true},
        {"wage 5 with layoffs: negative chance", 5, 1, 3, 20, 0, 0, 0, true},
        {"wage 5 without layoffs: no draw", 5, 1, 0, 20, 0, 0, 0, false},
        {"no union: no draw", 1, 0, 0, 20, 0, 0, 0, false},
    };
    for (const StrikeCase& c : cases) {
        SCOPED_TRACE(c.what);
        int seen[3] = {0, 0, 0};
        for (int seed = 1; seed <= 1000; seed++) {
            resetWorkers(10, 50, c.wages);
            Game.laborUnions = c.unions;
            Game.reqFireWorkers = c.fire;
            Game.turn = 100;
            Game.lastStrike = 100 - c.sinceLast;
            Owner[PLAYEROWNERID].curStrategy = c.strategy;
            setRandomSeed(seed);
            // Looks ahead at the numbers the step will draw; seeding again below hands
            // endturnWorkers() the same ones. This ties the test to the order of draws: general
            // strike first, partial strike second, nothing before them.
            int d1 = random(1, 100);
            int d2 = random(1, 100);
            int expected = d1 <= c.generalMax ? 2 : (d2 <= c.partialMax ? 1 : 0);
            setRandomSeed(seed);
            endturnWorkers();
            ASSERT_EQ(Game.strike, expected) << "seed " << seed;
            seen[expected]++;
            if (expected) {
                EXPECT_EQ(Game.lastStrike, 100);
            }
            if (expected) {
                EXPECT_EQ(Game.popupSmallEvent, expected == 2 ? 11 : 10);
            }
            // without a draw the random sequence is left untouched
            int next = random(1, 100);
            if (!c.draws) {
                EXPECT_EQ(next, d1);
            }
        }
        // Guards against a row that passes because no seed led to a strike.
        if (c.generalMax > 0) {
            EXPECT_GT(seen[2], 0);
        }
        if (c.partialMax > 0) {
            EXPECT_GT(seen[1], 0);
        }
    }
}

TEST(Workforce, UnionsFormAndGrowOnLowWages)
{
    struct UnionCase {
        const char* what;
        int wages, prevWages, unions;
        int threshold;  // the union step's draw must be at most this
        int strikeDraws;
    };
    // Wage 3 alone gives a chance of 2 in 100, while a cut from 4 to 2 raises it to 14. A union
    // that already exists lowers it: 13 for the same cut.
    const UnionCase cases[] = {
        {"wage 3 forms a union", 3, 3, 0, 2, 0},
        {"a cut from 4 to 2", 2, 4, 0, 14, 0},
        {"an existing union grows", 2, 4, 1, 13, 2},
        {"stronger unions grow slower", 1, 1, 2, 2, 2},
        {"wage 4: nothing", 4, 4, 0, 0, 0},
    };
    for (const UnionCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (int seed = 1; seed <= 300; seed++) {
            resetWorkers(10, 50, c.wages);
            Gamerules.enableLaborUnions = 1;
            Game.prevWorkersWages = c.prevWages;
            Game.laborUnions = c.unions;
            // A last strike this recent brings the strike chance to 0, so with a union both strike
            // draws miss and exactly two numbers are used up. A general strike on the first draw
            // could shift the sequence.
            Game.turn = Game.lastStrike = 50;  // no strike can follow
            setRandomSeed(seed);
            // Skips the draws of the strike step, which come before the union draw.
            for (int i = 0; i < c.strikeDraws; i++) random(1, 100);
            int draw = random(1, 100);
            setRandomSeed(seed);
            endturnWorkers();
            int expected = c.unions + (draw <= c.threshold ? 1 : 0);
            ASSERT_EQ(Game.laborUnions, expected) << "seed " << seed;
            if (c.unions == 0 && expected == 1) {
                EXPECT_EQ(Game.popupSmallEvent, 20);
            }
            // The step must record the wage it saw, or the same cut would count again next turn.
            EXPECT_EQ(Game.prevWorkersWages, c.wages);
        }
    }
}

}  // namespace

namespace {

// type is 1 for an engine, 2 for a chassis and 3 for a car. A car also needs its parts, taken from
// its owner's iNewEngine and iNewChassis, and gets body type 4 so the test can recognise it in the
// model.
int newDesign(int owner, int type, int timer)
{
    int id = ccCreateComponent(owner, type);
    CComponent& c = Component[(size_t)id];
    c.designTimer = timer;
    if (type == 3) {
        c.carType = 4;
        c.iComponentEngine = Owner[owner].iNewEngine;
        c.iComponentChassis = Owner[owner].iNewChassis;
    }
    return id;
}

int reportsTitled(const char* title)
{
    int n = 0;
    for (const auto& r : ReportPage.rep) n += r.title == title ? 1 : 0;
    return n;
}

TEST(DesignProjects, FinishedDesignsAreReportedAndCarsBecomeModels)
{
    simTestNewGame(8, 1950);
    const int rival = 2;
    ASSERT_EQ(Owner[rival].status, 1);
    int engine = newDesign(PLAYEROWNERID, 1, 2);
    int chassis = newDesign(PLAYEROWNERID, 2, 1);
    int car = newDesign(PLAYEROWNERID, 3, 1);
    int theirs = newDesign(rival, 1, 1);
    int shelved = newDesign(PLAYEROWNERID, 1, 1);
    // Status 0 takes the design out of work, so its timer must stay at 1.
    Component[(size_t)shelved].status = 0;
    // Clears earlier reports, so the counts below come from developmentEndTurn() alone.
    reportsClearAll();

    developmentEndTurn();
    EXPECT_EQ(Component[(size_t)engine].designTimer, 1);
    EXPECT_EQ(Component[(size_t)chassis].designTimer, 0);
    EXPECT_EQ(Component[(size_t)theirs].designTimer, 0);
    EXPECT_EQ(Component[(size_t)shelved].designTimer, 1);
    EXPECT_EQ(reportsTitled("Finished development of a new engine."), 0);  // the rival's is not news
    EXPECT_EQ(reportsTitled("Finished development of a new chassis."), 1);
    EXPECT_EQ(reportsTitled("Finished development of a new car."), 1);
    const int model = Component[(size_t)car].iModel;
    ASSERT_GT(model, 0);
    EXPECT_EQ(Model[(size_t)model].owner, PLAYEROWNERID);
    EXPECT_EQ(Model[(size_t)model].carType, 4);
    // Counted after the car has become a model, so the next turn must leave the size alone.
    const size_t models = Model.size();

    developmentEndTurn();
    EXPECT_EQ(reportsTitled("Finished development of a new engine."), 1);
    EXPECT_EQ(Model.size(), models);  // nothing finishes twice
    EXPECT_EQ(Component[(size_t)car].iModel, model);
    // The engine finished one turn ago; with its timer run out it must not be reported again.
    developmentEndTurn();
    EXPECT_EQ(reportsTitled("Finished development of a new engine."), 1);
}

}  // namespace
