// The sales run takes shortcuts (a short list of the best nine, repeated
// passes done at once, models that cannot reach the list passed over). Here
// it is checked against the rules followed literally, model by model and pass
// by pass, on random worlds with ties, stock limits and prices on both sides
// of the accepted price.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "game/inflation.h"
#include "sim/market.h"
#include "sim/sim_world.h"

namespace {

// The rules as written: score every candidate, sort the whole list (equal
// scores keep model order), then up to 40 passes walking it from the top.
void sellCarsLiterally() {
  // Has to come before the scoring, which reads m.quality.
  for (CModel& m : Model) endturnUpdateCarQuality(&m);
  for (int o = 0; o < OWNER_NUM; o++)
    for (int r = 1; r < REGION_NUM; r++) {
      COwner::CORegion& reg = Owner[o].region[r];
      reg.clearEndTurn();
      // With 8 offices the multiplier is 1 + 0.08 + 0.08 = 1.16. For the player, the dealership
      // strategy lifts 8 to 10 (1.2) and distribution then adds 5 (1.25). Beyond 20 offices it
      // stays at 1.3. There is no lower limit, so a strongly negative count makes it negative.
      int n = reg.saleOffice;
      if (o == PLAYEROWNERID) {
        if (Game.isStrategy(STRATEGY_DEALERSHIP) && n <= 9) n = 10;
        if (Game.isStrategy(STRATEGY_DISTRIBUTION)) n += 5;
      }
      reg.salesMultiplierFromOffices = 1 + 0.01 * std::min(n, 20) + 0.01 * std::min(n, 10);
    }
  for (CModel& m : Model) {
    if (m.status != 1) continue;
    m.sold_lastturn = 0;
    m.income_lastturn = 0;
    for (int r = 1; r < REGION_NUM; r++) {
      m.region[r].sold_lastturn = 0;
      m.region[r].additionalcost = 0;
      // The tariff applies only outside the owner's home region. It lowers the income per car
      // further down but plays no part in the score.
      if (r != Owner[m.owner].homeregion) m.region[r].additionalcost = Region[r].tariff;
    }
    // Rivals get a stock that demand will not exhaust, so in effect only the player can run out of
    // cars. The number stays in storage afterwards and is compared as well.
    if (m.owner != PLAYEROWNERID) m.storage = 10000000;
  }
  for (int r = 1; r < REGION_NUM; r++) {
    // Built once per region. A model that sells out stays listed, and keeps its rank, with a
    // volume of zero.
    std::vector<int> list;
    for (int i = 0; i < (int)Model.size(); i++)
      if (Model[i].status == 1 && Model[i].region[r].available) list.push_back(i);
    for (int w = 0; w < 3; w++) {
      for (int k = 1; k < MODELTYPE_NUM; k++) {
        const CModelKind& mk = ModelKind[k];
        // A kind is still asked for up to 20 years after year_to.
        if (mk.status == 0 || Game.year < mk.year_from || Game.year > mk.year_to + 20) continue;
        // The cast to float rounds the product before it is cut to an int. Without it P could come
        // out one lower or higher and move a price across a limit.
        int P = (int)(float)(getInflation(0) * (mk.relativeCost * 600.0));
        P = (int)(P / (double)Region[r].priceSensitivity);
        if (w == 0) P = P * 2;
        if (w == 2) P = (int)(P * 0.6);
        int D = (int)((double)Game.worldDemand * Region[r].demand * RegionCache[r].demandTable[k][w]);
        if (w == 0) D = (int)(D * 0.25);
        if (w == 2) D = D * 3;
        for (int i : list) {
          CModel& m = Model[i];
          m.score = 0;
          // A model from 1950 scores until 1969 and is left at zero from 1970 on.
          if (!(Game.year < m.year + 20)) continue;
          const int yearTo = ModelKind[m.carType].year_to;
          // The age factors multiply up. A model 16 years old gets 0.8 * 0.5 * 0.5 = 0.2, one in
          // its first year 1.2, one dated next year 1.44, each before the check against the kind's
          // end year.
          double a = 1;
          if (Game.year < m.year) a *= 1.2;
          if (Game.year < m.year + 1) a *= 1.2;
          if (Game.year > m.year + 5) a *= 0.8;
          if (Game.year > m.year + 10) a *= 0.5;
          if (Game.year > m.year + 15) a *= 0.5;
          if (Game.year > yearTo) a *= 0.25;
          if (Game.year > yearTo + 10) a = 0;
          // A sum of up to 50 gives the floor of 0.5; above that it grows in proportion, so 100
          // gives 1.0.
          const double x = (m.region[r].brand + m.quality + (double)Owner[m.owner].brandSegmentValue[w]) / 50.0;
          const double f = x < 1 ? 0.5 : 0.5 * x;
          // The score is a float, so every assignment from here on rounds. Merging or reordering
          // these steps can change its last bits, and the test compares those.
          m.score = f * a;
          if (m.carType != k) m.score = m.score / 5.0;
          // With P at 1000, a price of 1200 halves the score, and the ratio below then takes it to
          // 1000/1200 of that. From 1501 it is zero. A price of 0 counts as 1 in the ratio, which
          // avoids a division by zero.
          if (m.region[r].price > P) m.score = m.score / 2.0;
          if (m.region[r].price > 1.5 * P) m.score = 0;
          if (m.owner == PLAYEROWNERID && Game.isStrategy(STRATEGY_SALES)) m.score = m.score * 1.2;
          m.score = m.score * (double)Owner[m.owner].region[r].salesMultiplierFromOffices;
          m.score = m.score * (P / (double)std::max(1, m.region[r].price));
        }
        std::vector<int> sorted = list;
        std::stable_sort(sorted.begin(), sorted.end(), endturnSortModelScore);
        const float H = sorted.empty() ? 0 : Model[sorted[0]].score;
        // Also guards the division by H below.
        if (H <= 0) continue;
        // D of 60 gives 20 per pass, while 57 would give 19 and so uses the full 57. The later dpi
        // / 10 is an integer division: a D of 8 yields 0, so nothing sells until pass 21, when
        // each model in reach begins to sell one car at a time.
        int dpi = D / 3;
        if (dpi <= 19) dpi = D;
        for (int i = 1; i <= 40 && D >= 1; i++) {
          for (int order = 0; order < (int)sorted.size(); order++) {
            CModel& m = Model[sorted[order]];
            const float s = m.score;
            // The list is sorted, so the first model that falls short ends the pass. Only the best
            // nine take part, and the first three passes ask for a third of the top score where
            // later ones accept a fifth.
            if (s <= 0 || order >= 9 || s < H / 5.0 || D < 1 || (i <= 3 && s < H / 3.0)) break;
            int volume = (int)(s / (double)H * (double)(dpi / 10));
            if (volume == 0 && i > 20) volume = 1;
            // Comes after the minimum of one car, so an empty stock still sells nothing. Volume is
            // not limited by D, which may drop below zero; the D < 1 check then stops the sales.
            volume = std::min(volume, m.storage);
            if (volume < 0) volume = 0;
            m.storage -= volume;
            D -= volume;
            const int income = (m.region[r].price - m.region[r].additionalcost) * volume;
            m.sold_lastturn += volume;
            m.sold_total += volume;
            m.region[r].sold_lastturn += volume;
            m.region[r].sold_total += volume;
            Owner[m.owner].region[r].sold_lastturn += volume;
            m.income_lastturn += income;
            Owner[m.owner].region[r].income_lastturn += income;
            // Only the player's sales reach the money and the budget. Rivals have theirs in the
            // model and region figures alone.
            if (m.owner == PLAYEROWNERID) {
              Game.money += income;
              Game.budget[BUDGETINCOME_SALES] += income;
            }
          }
        }
      }
    }
  }
}

// The same seed must give the same world twice, since both sales runs start from it. Random
// numbers are drawn in a fixed sequence, so adding or moving a pick changes everything drawn after
// it.
void buildRandomWorld(unsigned seed) {
  simtest::resetWorld();
  std::mt19937 rng(seed);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  Game.year = pick(1920, 2015);
  Game.worldDemand = (float)pick(1, 80) / 10.0f;
  Game.desiredMinimumTopSpeed = (float)pick(0, 120);
  Game.desiredMinimumFuelDistance = (float)pick(0, 5);
  Owner[1].curStrategy = pick(0, 12);
  const int owners = pick(2, 8);
  // About one office count in 21 is negative. Without a strategy bonus, -60 gives a multiplier of
  // 1 - 0.6 - 0.6 = -0.2 and thus scores below zero.
  for (int o = 1; o <= owners; o++) {
    Owner[o].status = 1;
    Owner[o].homeregion = pick(1, 6);
    // now and then a broken save's negative office count
    for (int r = 1; r < REGION_NUM; r++) Owner[o].region[r].saleOffice = pick(0, 20) ? pick(0, 25) : -pick(51, 90);
    for (float& v : Owner[o].brandSegmentValue) v = (float)(5 * pick(0, 4));
  }
  for (int k = 1; k < MODELTYPE_NUM; k++) {
    ModelKind[k].status = pick(0, 5) > 0;
    ModelKind[k].year_from = pick(1900, 1990);
    ModelKind[k].year_to = ModelKind[k].year_from + pick(5, 80);
    // About one kind in 31 gets a negative cost, and with it a negative accepted price.
    ModelKind[k].relativeCost = (float)(pick(0, 30) ? pick(5, 20) : -pick(1, 5)) / 10.0f;
  }
  for (int r = 1; r < REGION_NUM; r++) {
    Region[r].tariff = pick(0, 40);
    Region[r].demand = (float)pick(5, 20) / 10.0f;
    Region[r].priceSensitivity = (float)pick(8, 12) / 10.0f;
    for (int k = 1; k < MODELTYPE_NUM; k++)
      for (int w = 0; w < 3; w++) RegionCache[r].demandTable[k][w] = pick(0, 150);
  }
  const float level = getInflation(0);
  const int models = pick(20, 160);
  for (int i = 0; i < models; i++) {
    CModel m;
    m.clear();
    m.status = pick(0, 9) > 0 ? 1 : 0;
    m.owner = pick(1, owners);
    // Reaches from next year's models to ones 22 years old, on both sides of the 20 year limit.
    m.year = Game.year - pick(-1, 22);
    m.carType = pick(1, MODELTYPE_NUM - 1);
    m.storage = pick(0, 3) == 0 ? 0 : pick(0, 400);
    // coarse values so that equal scores happen
    m.rating[RATING_HANDLING] = (float)(10 * pick(0, 6));
    m.rating[RATINGSPEC_TOPSPEED] = (float)pick(40, 200);
    m.rating[RATINGSPEC_FUELDISTANCE] = (float)pick(2, 9);
    // The price is 200 to 1400 times the inflation level, while kinds with a positive cost accept
    // 300 to 1200 times that level before the regional and segment factors. Regions share this
    // base price, apart from an occasional 0.
    const int base = (int)(level * 100 * pick(2, 14));
    for (int r = 1; r < REGION_NUM; r++) {
      m.region[r].available = pick(0, 3) > 0;
      m.region[r].brand = 10 * pick(0, 5);
      m.region[r].price = pick(0, 30) == 0 ? 0 : base;
    }
    Model.push_back(m);
  }
}

// Holds copies, because the second run rebuilds and changes the same global tables.
struct Snapshot {
  std::vector<CModel> models;
  COwner owners[OWNER_HARD_NUM];
  long long money;
  int salesIncome;
};

Snapshot takeSnapshot() {
  Snapshot s;
  s.models = Model;
  std::copy(std::begin(Owner), std::end(Owner), std::begin(s.owners));
  s.money = Game.money;
  s.salesIncome = Game.budget[BUDGETINCOME_SALES];
  return s;
}

class MarketShortcuts : public simtest::World {};

// The world is built twice from one seed, since a sales run uses up stock and demand figures
// cannot be compared on a world already sold from. The seed in each message is enough to replay a
// failing world.
TEST_F(MarketShortcuts, SameSalesAsTheLiteralRules) {
  for (unsigned seed = 1; seed <= 80; seed++) {
    buildRandomWorld(seed);
    sellCarsLiterally();
    const Snapshot expected = takeSnapshot();
    buildRandomWorld(seed);
    endturnSellCars();
    const Snapshot got = takeSnapshot();

    ASSERT_EQ(got.money, expected.money) << "seed " << seed;
    ASSERT_EQ(got.salesIncome, expected.salesIncome) << "seed " << seed;
    for (size_t i = 0; i < Model.size(); i++) {
      const CModel& a = got.models[i];
      const CModel& b = expected.models[i];
      ASSERT_EQ(a.sold_lastturn, b.sold_lastturn) << "seed " << seed << " model " << i;
      ASSERT_EQ(a.storage, b.storage) << "seed " << seed << " model " << i;
      ASSERT_EQ(a.income_lastturn, b.income_lastturn) << "seed " << seed << " model " << i;
      // bit for bit: the score is saved with the game
      ASSERT_EQ(std::bit_cast<uint32_t>(a.score), std::bit_cast<uint32_t>(b.score)) << "seed " << seed << " model " << i;
      for (int r = 1; r < REGION_NUM; r++) ASSERT_EQ(a.region[r].sold_lastturn, b.region[r].sold_lastturn);
    }
    // Goes through the whole table, so sales booked to a company that is not in play would show up
    // too.
    for (int o = 0; o < OWNER_HARD_NUM; o++)
      for (int r = 1; r < REGION_NUM; r++) {
        ASSERT_EQ(got.owners[o].region[r].sold_lastturn, expected.owners[o].region[r].sold_lastturn);
        ASSERT_EQ(got.owners[o].region[r].income_lastturn, expected.owners[o].region[r].income_lastturn);
      }
  }
}

}  // namespace
