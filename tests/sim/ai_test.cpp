/*
 * Plays the computer companies' turns on seeded games and checks their body types, sales offices,
 * regions, and the launch and retirement of models. The tests work directly on the global tables
 * Game, Owner, Region and Model: they set a year, tariff or model by hand, run aiEndTurn or
 * aiMakeModel, and read the tables back. A new game is started for each test, so such edits do not
 * carry over.
 */
#include <gtest/gtest.h>

#include "core/random.h"
#include "game/game.h"
#include "sim/ai.h"
#include "simtest.h"

namespace {

class Rivals : public testing::Test {
protected:
    void SetUp() override { simTestNewGame(21, 1950); }

    // the first active computer company with the given ambitions, or 0
    int rival(int regions, int models)
    {
        // Ids 0 and 1 are never returned, which leaves 0 free to mean that no company matched;
        // callers assert on that before using the id.
        for (int o = 2; o < OWNER_NUM; o++) {
            const COwner& w = Owner[o];
            if (w.status && w.aiambition_regions == regions && (models == 0 || w.aiambition_models == models)) return o;
        }
        return 0;
    }
};

TEST_F(Rivals, ModelRangeDecidesTheBodyTypes)
{
    // One game is carried through all 24 years, so each turn must also drop body types that an
    // earlier turn had made active and that have since gone out of date.
    for (int year = 1905; year <= 2020; year += 5) {
        Game.year = year;
        aiEndTurn();
        for (int o = 2; o < OWNER_NUM; o++) {
            const COwner& w = Owner[o];
            if (!w.status) continue;
            for (int k = 1; k < MODELTYPE_NUM; k++) {
                if (!w.aimodel_active[k]) continue;
                const CModelKind& kind = ModelKind[k];
                EXPECT_TRUE(kind.status && kind.year_from <= year && year <= kind.year_to) << k << " in " << year;
                // Size class 2 is open to both ambitions: luxury makers need more than 1, popular
                // makers at most 2. Companies with other ambitions are held only to the year
                // range.
                if (w.aiambition_models == AIMODELS_LUXURY) {
                    EXPECT_GT(kind.sizeclass, 1) << w.name;
                }
                if (w.aiambition_models == AIMODELS_POPULAR) {
                    EXPECT_LE(kind.sizeclass, 2) << w.name;
                }
            }
        }
    }
}

TEST_F(Rivals, OfficesGrowToTheirLimit)
{
    int o = rival(AIREGIONS_WORLDWIDE, 0);
    ASSERT_NE(o, 0);
    // The year is held at 1950 so that the limit stays put, and 400 turns give the offices time to
    // reach it. The home region's limit is twice that of the others, 30 against 15.
    for (int t = 0; t < 400; t++) {
        Game.year = 1950;  // X = 15
        aiEndTurn();
    }
    const COwner& w = Owner[o];
    for (int r = 1; r < REGION_NUM; r++) {
        if (!w.region[r].available) continue;
        EXPECT_EQ(w.region[r].saleOffice, r == w.homeregion ? 30 : 15) << "region " << r;
    }
}

TEST_F(Rivals, AsiaClosesWhenItsTariffRises)
{
    int o = rival(AIREGIONS_WEALTHYREGIONS, 0);
    ASSERT_NE(o, 0);
    Game.year = 1955;
    Region[REGION_ASIA].tariff = 35;
    aiEndTurn();
    ASSERT_EQ(Owner[o].region[REGION_ASIA].available, 1);
    // Closing a region ends its availability but leaves its offices standing, so the count is kept
    // for comparison after the tariff rises.
    int offices = Owner[o].region[REGION_ASIA].saleOffice;
    // a model launched while Asia was open
    int launched = 0;
    for (size_t m = 1; m < Model.size(); m++) {
        if (Model[m].owner == o && Model[m].status && Model[m].region[REGION_ASIA].available) launched = (int)m;
    }
    Region[REGION_ASIA].tariff = 60;
    aiEndTurn();
    EXPECT_EQ(Owner[o].region[REGION_ASIA].available, 0);
    EXPECT_EQ(Owner[o].region[REGION_ASIA].saleOffice, offices);
    if (launched) {
        EXPECT_EQ(Model[(size_t)launched].region[REGION_ASIA].available, 1);
    }
    for (const CModel& m : Model) {
        if (m.owner == o && m.status && m.year == Game.year) {
            EXPECT_EQ(m.region[REGION_ASIA].available, 0);
        }
    }
}

TEST_F(Rivals, ModelsRetireAfterTwelveYears)
{
    int o = rival(AIREGIONS_WORLDWIDE, 0);
    ASSERT_NE(o, 0);
    // Copying an existing model gives the new entries plausible figures; only status, owner and
    // year matter here.
    CModel m = Model[1];
    m.status = 1;
    m.owner = o;
    m.year = 1930;
    Model.push_back(m);
    // Positions are kept rather than references, because a later push_back may move the whole
    // list.
    size_t theirs = Model.size() - 1;
    m.owner = PLAYEROWNERID;
    Model.push_back(m);
    size_t ours = Model.size() - 1;
    // 1941 is eleven years after 1930, so the model stays; 1942 makes it twelve and retires it.
    Game.year = 1941;
    aiEndTurn();
    EXPECT_EQ(Model[theirs].status, 1);
    Game.year = 1942;
    aiEndTurn();
    EXPECT_EQ(Model[theirs].status, 0);
    EXPECT_EQ(Model[ours].status, 1);  // the player's models are the player's business
    EXPECT_EQ(Model[0].status, -1);    // the placeholder is no model to retire
}

TEST_F(Rivals, NewModelsPreferBodyTypesWithoutARecentModel)
{
    int o = rival(AIREGIONS_WORLDWIDE, AIMODELS_ALL);
    ASSERT_NE(o, 0);
    Game.year = 1960;
    aiEndTurn();
    COwner& w = Owner[o];
    int active = 0;
    for (int k = 1; k < MODELTYPE_NUM; k++) active += w.aimodel_active[k];
    // With a single active type there would be no recent one to pass over, and the preference
    // could not show.
    ASSERT_GE(active, 2);
    // every active type got a model this year except one, eight years ago
    int old = 0;
    for (int k = 1; k < MODELTYPE_NUM; k++) {
        w.aimodel_newestyear[k] = 1960;
        if (w.aimodel_active[k] && !old) old = k;
    }
    w.aimodel_newestyear[old] = 1952;
    for (int seed = 1; seed <= 30; seed++) {
        // Making a model can change the newest years, so they are set afresh for every seed.
        for (int k = 1; k < MODELTYPE_NUM; k++) w.aimodel_newestyear[k] = k == old ? 1952 : 1960;
        // Replays the choice expected of aiMakeModel. Types are drawn from 1 to 19 for up to 100
        // tries: tries 0 to 79 accept only the old type, tries 80 to 99 any active one. If the old
        // type first turns up on try 5 it wins; if it has not by try 79, the next active draw
        // does.
        setRandomSeed(seed);
        int expected = 0;
        for (int cnt = 0; cnt < 100 && !expected; cnt++) {
            int a = random(1, 19);
            if (w.aimodel_active[a] && (a == old || cnt > 79)) expected = a;
        }
        // The same seed gives aiMakeModel the same draws, so this works only while the body type
        // is the first thing it draws.
        setRandomSeed(seed);
        int made = aiMakeModel(o, 1960, 0);
        ASSERT_GT(made, 0);
        EXPECT_EQ(Model[(size_t)made].carType, expected) << "seed " << seed;
        EXPECT_EQ(Model[(size_t)made].owner, o);
    }
}

TEST_F(Rivals, NoActiveBodyTypeMeansNoModel)
{
    int o = rival(AIREGIONS_WORLDWIDE, 0);
    ASSERT_NE(o, 0);
    for (int k = 0; k < 30; k++) Owner[o].aimodel_active[k] = 0;
    size_t models = Model.size();
    EXPECT_EQ(aiMakeModel(o, 1960, 0), 0);
    EXPECT_EQ(Model.size(), models);
    // a category nobody builds is the same
    for (int k = 0; k < 30; k++) Owner[o].aimodel_active[k] = 1;
    // Every type is active again, so the 0 comes from the category passed as the last argument.
    EXPECT_EQ(aiMakeModel(o, 1960, 3), 0);
}

}  // namespace

namespace {

// The starting values lie beyond real years, so the first model replaces both. With no models they
// remain, which is why the year checks assert the count first.
struct RivalModels {
    int count = 0, oldest = 99999, newest = 0;
};

RivalModels rivalModelsAfterNewGame(int seed, int startYear)
{
    simTestNewGame(seed, startYear);
    RivalModels r;
    for (const CModel& m : Model) {
        // Skips the placeholder, whose status is -1, and retired models, whose status is 0.
        if (m.status != 1 || m.owner == PLAYEROWNERID) continue;
        r.count++;
        r.oldest = std::min(r.oldest, m.year);
        r.newest = std::max(r.newest, m.year);
    }
    return r;
}

TEST(RivalHistory, PreTurnsCoverTheNineYearsBeforeTheStart)
{
    // 1886: no history, only the first quarter's turn
    RivalModels early = rivalModelsAfterNewGame(4, 1886);
    ASSERT_GT(early.count, 0);
    EXPECT_EQ(early.oldest, 1886);
    EXPECT_EQ(early.newest, 1886);
    for (int start : {1905, 1919, 1920, 1960}) {
        SCOPED_TRACE(start);
        RivalModels r = rivalModelsAfterNewGame(4, start);
        ASSERT_GT(r.count, 0);
        // For a start in 1905 the oldest surviving model must date from 1897 to 1904, and the
        // newest from 1905 itself.
        EXPECT_GE(r.oldest, start - 8);
        EXPECT_LT(r.oldest, start);
        EXPECT_EQ(r.newest, start);
    }
    // from 1920 on the rivals play two turns a year
    int single = 0, twice = 0;
    // Adding up five seeds evens out the luck of a single game.
    for (int seed = 1; seed <= 5; seed++) {
        single += rivalModelsAfterNewGame(seed, 1919).count;
        twice += rivalModelsAfterNewGame(seed, 1920).count;
    }
    // The bound is one and a half times, not double, which leaves room for chance. The division
    // rounds down: 21 single models give 31, so at least 32 are needed.
    EXPECT_GT(twice, single * 3 / 2);
}

}  // namespace
