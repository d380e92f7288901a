/*
 * Runs the player's factory for a quarter and moves design projects on. endturnWorkers settles
 * hiring, skill, strikes and unions; factoryEndTurn then rates the lines, builds the cars and
 * books materials, upkeep and wages as one expense. The steps meet in the Game record: the skill
 * bonus, the strike state and the efficiency are set by one method and read by
 * factoryLineProduction, so another order would build with old values. developmentEndTurn counts
 * the designs down and has a finished car design turned into a model.
 */
#include "sim/factory.h"

#include "core/config.h"
#include "core/random.h"
#include "core/translation.h"
#include "game/game.h"
#include "game/inflation.h"
#include "game/report.h"
#include "sim/carcomponent.h"

namespace {

// Efficiency of the lines: every distinct body type and model in production
// costs complexity points; the free points cover a small range.
constexpr int COMPLEXITY_PER_BODYTYPE = 15;
constexpr int COMPLEXITY_PER_MODEL = 8;
constexpr int PRODUCTION_STRATEGY_FREE_POINTS = 30;
constexpr int EFFICIENCY_BEST = 50;
constexpr int EFFICIENCY_WORST = -60;

CAssemblyLine clearedLine()
{
    CAssemblyLine l;
    l.clear();
    return l;
}

void assignLine(int line, int model, int workers)
{
    AssemblyLine[(size_t)line].model = model;
    AssemblyLine[(size_t)line].workers = workers;
}

// Skill moves toward the limit the wage level supports.
float driftSkill(float skill, int limit)
{
    // Each step is capped at the limit, so skill cannot overshoot. From 20 toward 50 it gains 1,
    // then 2 more because 21 is far below, giving 23; training adds 3. From 100 it drops 2, then 4
    // more, to 94.
    const float L = (float)limit;
    if (skill < L) skill = std::min(skill + 1, L);
    if (skill > L) skill = std::max(skill - 2, L);
    if (1.5 * skill < L) skill = std::min(skill + 2, L);
    if (skill > 1.5 * L) skill = std::max(skill - 4, L);
    if (Game.isStrategy(STRATEGY_TRAINING) && skill < L) skill = std::min(skill + 3, L);
    return skill;
}

void hireAndFire()
{
    // Wage level 4 brings newcomers in at 16. Thirty workers at skill 40 joined by ten of them
    // average (1200 + 160) / 40 = 34. The fired leave after the averaging, so they do not change
    // it.
    float newcomerSkill = 10 + 2 * (Game.workersWages - 1);
    int total = Game.workers + Game.reqHireWorkers;
    if (total != 0)
        Game.workersSkill = (Game.workers * (double)Game.workersSkill + Game.reqHireWorkers * (double)newcomerSkill) / total;
    else
        Game.workersSkill = 0;
    Game.workers += Game.reqHireWorkers;
    Game.workers -= Game.reqFireWorkers;
    if (Game.workers < 0) Game.workers = 0;
}

void strikeStep()
{
    Game.strike = 0;
    if (Game.laborUnions <= 0 || !(Game.workersWages <= 3 || Game.reqFireWorkers > 0)) return;
    // Wage level 2 gives 5. The first roll, against half of that, stops all production; if it
    // misses, a second roll against the full 5 halves production. The chance is zero up to 4 turns
    // after the last strike and halved up to 8.
    float chance = 2 * (4 - Game.workersWages) + 1;
    int sinceLast = Game.turn - Game.lastStrike;
    if (sinceLast <= 4) chance = 0;
    if (sinceLast <= 8) chance = chance / 2;
    if (Game.isStrategy(STRATEGY_LABORUNIONS)) chance = chance / 2;
    if (chance / 2 >= random(1, 100)) {
        Game.strike = 2;
        Game.lastStrike = Game.turn;
        addReport(REPORT_WORKERS, _blank("Strike!!! All production halted."));
        Game.popupSmallEvent = 11;
    } else if (chance >= random(1, 100)) {
        Game.strike = 1;
        Game.lastStrike = Game.turn;
        addReport(REPORT_WORKERS, _blank("Strike! Production output halved."));
        Game.popupSmallEvent = 10;
    }
}

void unionStep()
{
    if (!Gamerules.enableLaborUnions) return;
    // A wage cut from level 4 to 2 gives 4 + 10 = 14. Without a union that is the percentage for
    // one to form; with a union of strength 2 it is (14 - 2) / 2 = 6 for it to grow, so strong
    // unions grow more slowly.
    int u = Game.workersWages <= 3 ? 2 * (4 - Game.workersWages) : 0;
    if (Game.prevWorkersWages > Game.workersWages) u += 5 * (Game.prevWorkersWages - Game.workersWages);
    u -= Game.laborUnions;
    if (Game.isStrategy(STRATEGY_LABORUNIONS)) u = 0;
    if (u <= 0) return;
    if (Game.laborUnions > 0) {
        if (random(1, 100) <= u / Game.laborUnions) {
            Game.laborUnions += 1;
            addReport(REPORT_WORKERS, _blank("Labor union in our company got more support among workers!"));
        }
    } else if (random(1, 100) <= u) {
        Game.laborUnions = 1;
        addReport(REPORT_WORKERS, _blank("Workers formed a labor union in our company!"));
        Game.popupSmallEvent = 20;
    }
}

int materialsCost(int costmaterials, const CModel& m, int cars)
{
    float product = getInflation(0) * ((double)m.cost * cars);
    costmaterials = (double)product + costmaterials;
    return costmaterials;
}

}  // namespace

void factoryNewgame()
{
    AssemblyLine.clear();
    for (int n = 0; n < 3; n++) AssemblyLine.push_back(clearedLine());
    AssemblyLine[1].level = 2;
    if (Settings.enableStartWithCarsAndComponents || Settings.enableStartWithDeveloperStuff) assignLine(1, 1, 3);
    if (Settings.enableStartWithDeveloperStuff) {
        AssemblyLine.push_back(clearedLine());
        AssemblyLine.push_back(clearedLine());
        assignLine(2, 2, 1);
        assignLine(3, 3, 1);
    }
    factoryUpdateBonuses();
}

int factoryUpdateBonuses()
{
    // Flags are cleared and then set line by line, so several lines building one model count it
    // once.
    for (int k = 0; k < MODELTYPE_NUM; k++) ModelKind[k].factoryIsProducingIt = 0;
    for (CModel& m : Model) m.factoryIsProducingIt = 0;
    for (const CAssemblyLine& l : AssemblyLine) {
        if (l.level == 0 || l.model == 0) continue;
        CModel& m = Model[(size_t)l.model];
        m.factoryIsProducingIt = 1;
        ModelKind[m.carType].factoryIsProducingIt = 1;
    }
    int bodyTypes = 0;
    for (int k = 0; k < MODELTYPE_NUM; k++) bodyTypes += ModelKind[k].factoryIsProducingIt ? 1 : 0;
    int models = 0;
    for (const CModel& m : Model) models += m.factoryIsProducingIt ? 1 : 0;

    for (int& p : Game.factoryproduction_complexitypts) p = 0;
    Game.factoryproduction_complexityfactor[1] = bodyTypes;
    Game.factoryproduction_complexitypts[1] = COMPLEXITY_PER_BODYTYPE * bodyTypes;
    Game.factoryproduction_complexityfactor[2] = models;
    Game.factoryproduction_complexitypts[2] = COMPLEXITY_PER_MODEL * models;

    int pts = -Game.factoryFreeComplexityPts;
    if (Game.isStrategy(STRATEGY_PRODUCTION)) pts -= PRODUCTION_STRATEGY_FREE_POINTS;
    for (int p : Game.factoryproduction_complexitypts) pts += p;
    Game.factoryproduction_complexityptstotal = std::max(0, pts);

    // Three models of two body types cost 2 * 15 + 3 * 8 = 54 points. With 20 free points 34
    // remain, three full tens, and efficiency is 50 - 15 = 35. The floor of -60 is reached at 220
    // points.
    int efficiency = pts <= 0 ? EFFICIENCY_BEST : EFFICIENCY_BEST - 5 * (pts / 10);
    Game.factoryEfficiency = std::max(EFFICIENCY_WORST, efficiency);
    return Game.factoryEfficiency;
}

int factoryLineProduction(int line)
{
    const CAssemblyLine& l = AssemblyLine[(size_t)line];
    if (l.model == 0) return 0;
    // Three workers at level 2 build 120 cars; overtime makes it 150, efficiency 50 gives 225, and
    // with no skill bonus a partial strike leaves 112. Each step cuts to a whole number, so
    // reordering them can change the result.
    int p = l.workers * 10 * (l.level + 2);
    if (Owner[PLAYEROWNERID].factoryOvertime) p = p * 1.25;
    p = p * (Game.factoryEfficiency + 100) / 100.0;
    p = p * (Game.workersProductionBonus + 100) / 100.0;
    if (Game.strike == 1) p = p * 0.5;
    if (Game.strike > 1) p = 0;
    p = p * (10.0 * OwnerCache[PLAYEROWNERID].techEffect[TECHEFFECT_PRODUCTION] + 100) / 100.0;
    if (Game.isStrategy(STRATEGY_PRODUCTION)) p = p * 1.1;
    return p;
}

int factoryUpkeepCost()
{
    int upkeep = 0;
    for (const CAssemblyLine& l : AssemblyLine) {
        if (l.level == 0) continue;
        float product = getInflation(0) * ((l.level + 3) * 100 * (double)Gamerules.factoryUpkeepMultiplier);
        int basecost = product;
        // An idle line pays a quarter: level 2 costs 500 before inflation and the multiplier, or
        // 125 without a model or workers.
        if (l.model == 0 || l.workers == 0) basecost = basecost / 4;
        upkeep += basecost;
    }
    return upkeep;
}

int factoryWagesCost()
{
    float daily = getInflation(0) * (Gamerules.factoryWorkersWagesMultiplier * 0.4);
    // Paid for all hired workers, on a line or not, and during strikes as well. Level 4 is the
    // base rate and each level moves pay by 20 percent, so level 2 costs 60 percent.
    int cost = Game.workers * 12000 * (double)daily * (1 + (Game.workersWages - 4) * 0.2);
    if (Owner[PLAYEROWNERID].factoryOvertime) cost = cost * 1.5;
    if (Game.isStrategy(STRATEGY_COSTCUTTING)) cost = cost * 0.95;
    return cost;
}

void factoryEndTurn()
{
    factoryUpdateBonuses();
    for (CModel& m : Model) m.produced_lastturn = 0;
    int costmaterials = 0;
    for (size_t n = 1; n < AssemblyLine.size(); n++) {
        CAssemblyLine& l = AssemblyLine[n];
        if (l.model == 0) continue;
        int p = factoryLineProduction((int)n);
        CModel& m = Model[(size_t)l.model];
        costmaterials = materialsCost(costmaterials, m, p);
        m.storage += p;
        m.produced_lastturn += p;
        l.production = p;
    }
    int expenses = costmaterials + factoryUpkeepCost() + factoryWagesCost();
    Game.budget[BUDGETEXPENSES_FACTORY] += expenses;
    Game.money -= expenses;
}

void endturnWorkers()
{
    hireAndFire();
    // Wage level 4 supports skill 50, which gives a production bonus of 50 / 2 - 20 = 5 percent;
    // skill 40 is the neutral point.
    int limit = 10 * (Game.workersWages + 1);
    if (Game.isStrategy(STRATEGY_TRAINING)) limit += 20;
    Game.workersSkill = driftSkill(Game.workersSkill, limit);
    Game.workersProductionBonus = Game.workersSkill / 2.0 - 20;
    strikeStep();
    unionStep();
    // Cleared last, as strikeStep still reads the firing request and unionStep compares with the
    // old wage level.
    Game.reqHireWorkers = Game.reqFireWorkers = 0;
    Game.prevWorkersWages = Game.workersWages;
}

void developmentEndTurn()
{
    for (size_t i = 0; i < Component.size(); i++) {
        CComponent& c = Component[i];
        // A timer at 0 is skipped, so a finished design completes just once.
        if (c.status == 0 || c.designTimer <= 0) continue;
        c.designTimer -= 1;
        if (c.designTimer != 0) continue;
        bool players = c.owner == PLAYEROWNERID;
        if (c.type == 1 && players) addReport(REPORT_DESIGN, _blank("Finished development of a new engine."));
        if (c.type == 2 && players) addReport(REPORT_DESIGN, _blank("Finished development of a new chassis."));
        if (c.type == 3) {
            ccmFinishCarComponentDevelopment((int)i, Game.year);
            // the model list may have grown: the reference above is stale now
            if (Component[i].owner == PLAYEROWNERID) addReport(REPORT_DESIGN, _blank("Finished development of a new car."));
        }
    }
}
