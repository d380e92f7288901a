/*
 * Plays one turn for the computer companies. For each active one it works out which body types it
 * may build, renews ageing engines and chassis, sometimes designs a new model from them, and then
 * sets its sales regions and offices. The order counts: a design reads the active flags and
 * current components settled just before it, and offices grow only in open regions. Retirement and
 * launch run once after the loop, because a launch reads the regions each owner has by then.
 */
#include "sim/ai.h"

#include "core/log.h"
#include "core/random.h"
#include "game/game.h"
#include "sim/carcomponent.h"

namespace {

constexpr int AI_COMPONENT_MAX_AGE = 6;      // years before a component may be replaced
constexpr int AI_REPLACE_CHANCE = 24;        // percent per turn, components and new models
constexpr int AI_MODEL_LIFETIME = 12;        // years on sale
constexpr int AI_OPEN_TARIFF_LIMIT = 39;     // highest tariff a company still sells under
constexpr int AI_MAKEMODEL_TRIES = 100;

bool sizeAllowed(int ambition, int sizeclass)
{
    if (ambition == AIMODELS_POPULAR) return sizeclass <= 2;
    if (ambition == AIMODELS_LUXURY) return sizeclass > 1;
    return true;
}

bool buildableIn(const CModelKind& k, int year)
{
    return k.status != 0 && k.year_from <= year && year <= k.year_to;
}

void chooseBodyTypes(COwner& o)
{
    for (int k = 1; k < MODELTYPE_NUM; k++) {
        const CModelKind& kind = ModelKind[k];
        o.aimodel_active[k] = 0;
        if (buildableIn(kind, Game.year) && sizeAllowed(o.aiambition_models, kind.sizeclass)) o.aimodel_active[k] = 1;
    }
}

// The comparison is strict: with a limit of 6, a component of 1900 counts as old from 1907, not in
// 1906.
bool componentIsOld(int index)
{
    return Component[(size_t)index].year < Game.year - AI_COMPONENT_MAX_AGE;
}

void renewComponents(int oid, COwner& o)
{
    if (componentIsOld(o.iNewEngine) && random(1, 100) <= AI_REPLACE_CHANCE)
        o.iNewEngine = ccAutoCreateEngine(oid, Game.year, CCAUTO_ENGINE_C, 2);
    if (componentIsOld(o.iNewChassis) && random(1, 100) <= AI_REPLACE_CHANCE)
        o.iNewChassis = ccAutoCreateChassis(oid, Game.year, CCAUTO_CHASSIS_D, 2);
}

void chooseRegions(COwner& o)
{
    // The flags are rebuilt each turn, so a region whose tariff rises above the limit can close
    // again; the home region opens whatever its tariff.
    for (int r = 1; r < REGION_NUM; r++) o.region[r].available = 0;
    o.region[o.homeregion].available = 1;
    int reach = o.aiambition_regions;
    if (reach == AIREGIONS_WEALTHYREGIONS || reach == AIREGIONS_WORLDWIDE) {
        o.region[REGION_EUROPE].available = 1;
        o.region[REGION_NORTHAMERICA].available = 1;
        if (Game.year > 1949 && Region[REGION_ASIA].tariff <= AI_OPEN_TARIFF_LIMIT) o.region[REGION_ASIA].available = 1;
    }
    if (reach == AIREGIONS_WORLDWIDE) {
        for (int r = 1; r < REGION_NUM; r++) {
            if (Game.year > 1919 && Region[r].tariff <= AI_OPEN_TARIFF_LIMIT) o.region[r].available = 1;
        }
    }
}

void growOffices(COwner& o)
{
    // Integer division: 1955 gives 5 + 10 = 15. The home region halves its count before comparing,
    // so it can reach 30 offices where the others stop at 15.
    const int X = (Game.year - 1900) / 10 + 10;
    for (int r = 1; r < REGION_NUM; r++) {
        COwner::CORegion& reg = o.region[r];
        if (!reg.available) continue;
        if (reg.saleOffice < 1) reg.saleOffice += 1;
        if (reg.saleOffice < X && random(1, 100) <= 25) reg.saleOffice += 1;
        if (r == o.homeregion && reg.saleOffice / 2 < X && random(1, 100) <= 30) reg.saleOffice += 1;
    }
}

void retireAndLaunchModels()
{
    // the placeholder entry 0 (status -1, year 0) must never turn into a free slot
    for (CModel& m : Model) {
        if (m.owner == PLAYEROWNERID || m.status <= 0) continue;
        // Status 0 also frees the slot, which internal_makeCar may reuse.
        if (Game.year >= m.year + AI_MODEL_LIFETIME) m.status = 0;
    }
    for (CModel& m : Model) {
        if (m.owner == PLAYEROWNERID || m.status == 0 || m.year != Game.year) continue;
        for (int r = 1; r < REGION_NUM; r++) {
            // This loop only adds flags and skips older models, so a region closed later stays set
            // on them.
            if (Owner[m.owner].region[r].available) m.region[r].available = 1;
        }
    }
}

// The first tries insist on body types whose newest model is old; later
// tries accept ever younger ones, the last twenty any active type.
bool ageAccepted(int tries, int age)
{
    // Try 10 rejects an age of 5, since it needs more than 7; try 25 accepts it, since the
    // strictest limit left is 4.
    return (tries > 19 || age > 7) && (tries > 39 || age > 4) && (tries > 59 || age > 2) && (tries > 79 || age > 0);
}

}  // namespace

int aiMakeModel(int oid, int year, int modelcategory)
{
    COwner& o = Owner[oid];
    // Each rejected draw uses up a try, which is what relaxes the age rule.
    for (int cnt = 0; cnt < AI_MAKEMODEL_TRIES; cnt++) {
        int a = random(1, 19);
        const CModelKind& kind = ModelKind[a];
        if (!o.aimodel_active[a] || !buildableIn(kind, year)) continue;
        if (modelcategory != 0 && kind.category != modelcategory) continue;
        if (!ageAccepted(cnt, year - o.aimodel_newestyear[a])) continue;
        return ccmAutoDesignModel(oid, year, a);
    }
    Log.w("[ai] Model not found!\n");
    return 0;
}

void aiEndTurn()
{
    for (int oid = 1; oid < OWNER_NUM; oid++) {
        if (oid == PLAYEROWNERID || Owner[oid].status == 0) continue;
        COwner& o = Owner[oid];
        chooseBodyTypes(o);
        renewComponents(oid, o);
        if (random(1, 100) <= AI_REPLACE_CHANCE) aiMakeModel(oid, Game.year, 0);
        // the model list may have grown; `o` is an owner, which stays put
        chooseRegions(o);
        growOffices(o);
    }
    retireAndLaunchModels();
}
