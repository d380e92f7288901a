#include "sim/market.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "core/log.h"
#include "core/config.h"
#include "game/game.h"
#include "game/inflation.h"

namespace {

bool validOwner(int oid) { return oid >= 0 && oid < OWNER_HARD_NUM; }
bool validBodyType(int k) { return k >= 0 && k < MODELTYPE_NUM; }

int ownerLoopEnd() { return std::clamp(OWNER_NUM, 0, (int)OWNER_HARD_NUM); }

}  // namespace

void endturnUpdateCarQuality(CModel* m) {
  if (!m || m->status != 1) return;
  if (!validBodyType(m->carType)) {
    Log.e("[endturnUpdateCarQuality] model %s has an invalid body type %d\n", m->name, m->carType);
    return;
  }
  const int y = Game.year;
  const CModelKind& mk = ModelKind[m->carType];
  const float* rt = m->rating;

  float q = 100.0 + rt[RATING_HANDLING] + rt[RATING_COMFORT] + rt[RATING_SAFETY] + rt[RATING_RELIABILITY] +
            rt[RATING_AESTHETICS] + 10.0 * rt[RATING_EXTRAS];
  if (y >= Settings.ecologyStartYear) q = q + (double)rt[RATING_ECOLOGY];
  if (y >= Settings.ecologyConcernStartYear) q = q + (double)rt[RATING_ECOLOGY];
  q = q + rt[RATING_FUELECONOMY] / 2.0;
  if (Settings.fuelConcernStartYear <= y && y < Settings.fuelConcernEndYear)
    q = q + (double)rt[RATING_FUELECONOMY];
  q = q + rt[RATINGSPEC_CARGO] / 50.0;

  // Buyers shun cars that are too slow or cannot go far enough on a tank.
  const float ts = (double)Game.desiredMinimumTopSpeed * mk.desiredMinimumTopSpeedMultiplier;
  if (ts > rt[RATINGSPEC_TOPSPEED]) q = q * 0.5;
  if (ts > 1.5 * rt[RATINGSPEC_TOPSPEED]) q = q * 0.1;
  const float fd = (double)Game.desiredMinimumFuelDistance * mk.desiredMinimumFuelDistanceMultiplier;
  if (fd > rt[RATINGSPEC_FUELDISTANCE]) q = q * 0.5;
  if (fd > 3.0 * rt[RATINGSPEC_FUELDISTANCE]) q = q * 0.1;

  m->quality = (int)q;
}

void endturnUpdateCarBrand(int id) {
  if (id < 0 || id >= (int)Model.size()) return;
  CModel& m = Model[id];
  if (m.status != 1) return;
  if (!validOwner(m.owner) || !validBodyType(m.carType)) {
    Log.e("[endturnUpdateCarBrand] model #%d has an invalid owner %d or body type %d\n", id, m.owner,
          m.carType);
    return;
  }
  const COwner& o = Owner[m.owner];
  m.brand = (int)o.brandCarTypeValue[m.carType];
  for (int r = 1; r < REGION_NUM; r++) m.region[r].brand = (int)(m.brand + (double)o.brandRegionValue[r]);
}

void endturnUpdateModelRegion() {
  for (CModel& m : Model) {
    if (m.status == 0 || !validOwner(m.owner)) continue;
    const COwner& o = Owner[m.owner];
    for (int r = 1; r < REGION_NUM; r++) {
      if (!m.region[r].available) continue;
      // Integer arithmetic as the office screens show it; wide so that large
      // late-game prices cannot overflow on the way.
      long long price = (long long)m.basePrice * (o.region[r].priceModifier + 100) / 100;
      if (r != o.homeregion) price = price * (Region[r].tariff + 100) / 100;
      m.region[r].price = (int)price;
    }
  }
}

int endturnMarketingEffectiveLevel(int b, int gb) {
  switch (gb) {
    case 0:
      return 0;
    case 1:
      return b / 2;
    case 3: {
      int e = 2 * b;
      if (e > 4 && e != 6) e = 6;
      return e;
    }
    default:
      return b;
  }
}

float endturnMarketingCalculateBudgetCost_Internal(int b, int gb) {
  const float cost = getInflation(0) * (double)(500 * endturnMarketingEffectiveLevel(b, gb));
  return cost;
}

int endturnMarketingCalculateValue_Internal(int v, int b, int gb) {
  static const int targets[7] = {0, 20, 40, 60, 80, 90, 100};
  const int level = endturnMarketingEffectiveLevel(b, gb);
  const int t = (level >= 1 && level <= 6) ? targets[level] : 0;
  // A tenth of the gap plus one per quarter, never overshooting.
  if (v > t) {
    v -= (v - t) / 10 + 1;
    if (v < t) v = t;
  } else if (v < t) {
    v += (t - v) / 10 + 1;
    if (v > t) v = t;
  }
  return std::clamp(v, 0, 100);
}

int endturnUpdateMarketingCost() {
  const COwner& p = Owner[PLAYEROWNERID];
  const int g = p.brandGlobalBudget;
  float cost = 0;
  for (int n = 0; n < SEGMENT_NUM; n++)
    cost = cost + 3.0 * endturnMarketingCalculateBudgetCost_Internal(p.brandSegmentBudget[n], g);
  for (int r = 1; r < REGION_NUM; r++)
    cost = cost + 2.0 * endturnMarketingCalculateBudgetCost_Internal(p.brandRegionBudget[r], g);
  for (int n = 0; n < MODELTYPE_NUM; n++)
    if (ModelKind[n].status == 1)
      cost = cost + (double)endturnMarketingCalculateBudgetCost_Internal(p.brandCarTypeBudget[n], g);
  if (Game.isStrategy(STRATEGY_MARKETING)) cost = cost / 2.0;
  if (Game.isStrategy(STRATEGY_COSTCUTTING)) cost = cost * 0.95;
  const int result = (int)((double)Settings.marketingCostMultiplier * cost);
  Game.budget[BUDGETEXPENSES_MARKETING] = result;
  return result;
}

void endturnMarketing() {
  // The only place the bill is paid; the office screen's call is an estimate.
  const int cost = endturnUpdateMarketingCost();
  Game.money -= cost;

  for (int oid = 0; oid < ownerLoopEnd(); oid++) {
    COwner& o = Owner[oid];
    if (o.status != 1) continue;
    const int g = o.brandGlobalBudget;
    for (int n = 0; n < SEGMENT_NUM; n++)
      o.brandSegmentValue[n] =
          endturnMarketingCalculateValue_Internal((int)o.brandSegmentValue[n], o.brandSegmentBudget[n], g);
    for (int r = 1; r < REGION_NUM; r++)
      o.brandRegionValue[r] =
          endturnMarketingCalculateValue_Internal((int)o.brandRegionValue[r], o.brandRegionBudget[r], g);
    for (int n = 0; n < MODELTYPE_NUM; n++) {
      if (ModelKind[n].status != 1) continue;
      // Nobody advertises a body type that is no longer built.
      if (Game.year > ModelKind[n].year_to) o.brandCarTypeBudget[n] = 0;
      o.brandCarTypeValue[n] =
          endturnMarketingCalculateValue_Internal((int)o.brandCarTypeValue[n], o.brandCarTypeBudget[n], g);
    }
  }
  for (int i = 0; i < (int)Model.size(); i++)
    if (Model[i].status == 1) endturnUpdateCarBrand(i);
}

bool endturnSortModelScore(const int& l, const int& r) { return Model[l].score > Model[r].score; }

namespace {

constexpr int kPasses = 40;
constexpr int kModelsPerPass = 9;

void updateOfficeMultipliers() {
  const bool dealership = Game.isStrategy(STRATEGY_DEALERSHIP);
  const bool distribution = Game.isStrategy(STRATEGY_DISTRIBUTION);
  for (int oid = 0; oid < ownerLoopEnd(); oid++) {
    for (int r = 1; r < REGION_NUM; r++) {
      COwner::CORegion& reg = Owner[oid].region[r];
      reg.clearEndTurn();
      int n = reg.saleOffice;
      if (oid == PLAYEROWNERID) {
        if (dealership && n <= 9) n = 10;
        if (distribution) n += 5;
      }
      reg.salesMultiplierFromOffices = 1 + 0.01 * std::min(n, 20) + 0.01 * std::min(n, 10);
    }
  }
}

void resetModelSales() {
  for (CModel& m : Model) {
    if (m.status != 1 || !validOwner(m.owner)) continue;
    m.sold_lastturn = 0;
    m.income_lastturn = 0;
    const int home = Owner[m.owner].homeregion;
    for (int r = 1; r < REGION_NUM; r++) {
      m.region[r].sold_lastturn = 0;
      m.region[r].additionalcost = 0;
      if (r != home) m.region[r].additionalcost = Region[r].tariff;
    }
    // Computer companies' stock never runs out.
    if (m.owner != PLAYEROWNERID) m.storage = 10000000;
  }
}

// Age of a model as buyers see it this year; fixed for the whole sales run.
double ageFactor(const CModel& m) {
  const int y = Game.year;
  const int yearTo = ModelKind[m.carType].year_to;
  double a = 1;
  if (y < m.year) a *= 1.2;
  if (y < m.year + 1) a *= 1.2;
  if (y > m.year + 5) a *= 0.8;
  if (y > m.year + 10) a *= 0.5;
  if (y > m.year + 15) a *= 0.5;
  if (y > yearTo) a *= 0.25;
  if (y > yearTo + 10) a = 0;
  return a;
}

// What the sales loop needs of one model in one region, copied once per
// region so that the many (segment, body type) rounds stay in a small array.
struct Candidate {
  int model;
  int carType;
  int price;
  bool salesBonus;
  bool young;             // under 20 years: only those get a score at all
  float fa[SEGMENT_NUM];  // desirability times age factor, per wealth segment
  float multiplier;
  // Upper bound of the score per unit of accepted price, per segment, for a
  // model of the right body type; see RegionMarket.
  double perPrice[SEGMENT_NUM];
};

// What does not depend on the region, worked out once per model for the
// whole sales run.
struct OnSale {
  int model;
  double age;  // ageFactor
  bool young;
};

Candidate makeCandidate(const OnSale& s, int r, bool salesStrategy) {
  const CModel& m = Model[s.model];
  const COwner& o = Owner[m.owner];
  Candidate c;
  c.model = s.model;
  c.carType = m.carType;
  c.price = m.region[r].price;
  c.salesBonus = salesStrategy && m.owner == PLAYEROWNERID;
  c.multiplier = o.region[r].salesMultiplierFromOffices;
  c.young = s.young;
  const double a = s.age;
  for (int w = 0; w < SEGMENT_NUM; w++) {
    const double x = (m.region[r].brand + m.quality + (double)o.brandSegmentValue[w]) / 50.0;
    const double f = x < 1 ? 0.5 : 0.5 * x;
    c.fa[w] = c.young ? (float)(f * a) : 0.0f;
    c.perPrice[w] = c.fa[w] * (c.salesBonus ? 1.2 : 1.0) * c.multiplier / std::max(1, c.price);
  }
  return c;
}

// The score of one model for one (segment, body type) up to its price index;
// every step rounds to float as the score field does.
float scoreBeforePriceIndex(const Candidate& c, int w, int k, int acceptedPrice) {
  float score = c.fa[w];
  if (score == 0) return 0;
  if (c.carType != k) score = score / 5.0;
  if (c.price > acceptedPrice) score = score / 2.0;
  if (c.price > 1.5 * acceptedPrice) return 0;
  if (c.salesBonus) score = score * 1.2;
  score = score * (double)c.multiplier;
  return score;
}

float applyPriceIndex(float score, int price, int acceptedPrice) {
  // A free or negative price must not divide by zero or flip the sign.
  const double priceIndex = acceptedPrice / (double)std::max(1, price);
  score = score * priceIndex;
  return score;
}

int acceptedPriceFor(int r, int w, int k) {
  int p = (int)(float)(getInflation(0) * ((double)ModelKind[k].relativeCost * 600.0));
  p = (int)(p / (double)Region[r].priceSensitivity);
  if (w == SEGMENT_LUXURY) p = p * 2;
  if (w == SEGMENT_MASSMARKET) p = (int)(p * 0.6);
  return p;
}

int demandFor(int r, int w, int k) {
  int d = (int)((double)Game.worldDemand * Region[r].demand * RegionCache[r].demandTable[k][w]);
  if (w == SEGMENT_LUXURY) d = (int)(d * 0.25);
  if (w == SEGMENT_MASSMARKET) d = d * 3;
  return d;
}

// One entry of the sales list: a candidate position and its score.
struct Ranked {
  int pos;
  float score;
};

// The score as the sales list needs it: right for every score that can be
// positive; the shortcuts for a zero score may leave its sign.
float exactScore(const Candidate& c, int w, int k, int acceptedPrice) {
  const float partial = scoreBeforePriceIndex(c, w, k, acceptedPrice);
  return partial != 0 ? applyPriceIndex(partial, c.price, acceptedPrice) : partial;
}

// The score step by step without shortcuts, for the value the model keeps.
float storedScore(const Candidate& c, int w, int k, int acceptedPrice) {
  if (!c.young) return 0;
  float score = c.fa[w];
  if (c.carType != k) score = score / 5.0;
  if (c.price > acceptedPrice) score = score / 2.0;
  if (c.price > 1.5 * acceptedPrice) score = 0;
  if (c.salesBonus) score = score * 1.2;
  score = score * (double)c.multiplier;
  return applyPriceIndex(score, c.price, acceptedPrice);
}

// Higher score first; equal scores keep the candidate order (model index), so
// the list is what a stable sort of the whole candidate list would give.
bool rankedBefore(float score, int pos, const Ranked& other) {
  return score > other.score || (score == other.score && pos < other.pos);
}

// The sales list of one (segment, body type). Only the best nine models can
// be reached in a pass and a score of 0 ends the walk, so only the best nine
// with a score are kept.
struct SalesList {
  Ranked top[kModelsPerPass];
  int count = 0;

  bool full() const { return count == kModelsPerPass; }
  void offer(int pos, float score) {
    if (score <= 0) return;
    if (full() && !rankedBefore(score, pos, top[count - 1])) return;
    int i = full() ? count - 1 : count++;
    while (i > 0 && rankedBefore(score, pos, top[i - 1])) {
      top[i] = top[i - 1];
      i--;
    }
    top[i] = Ranked{pos, score};
  }
};

// Candidates of one region, arranged so that a round need not score them
// all: the models of the round's body type are scored one by one; the others
// (a fifth of the score) are visited from the highest possible score down
// and the visit ends once even that bound cannot reach the list.
struct RegionMarket {
  std::vector<Candidate> cands;
  std::vector<int> byType[MODELTYPE_NUM];

  // Per segment, the candidates with the highest score bounds, best first,
  // and the highest bound of all the others. Most rounds are decided inside
  // this short list; only the rest fall back to a walk over every candidate.
  static constexpr int kBoundHead = 24;
  struct BoundHead {
    std::pair<double, int> items[kBoundHead];
    int count = 0;
    double restMax = -1;  // bounds are never negative; -1: nothing outside the head
  };
  BoundHead heads[SEGMENT_NUM];
  // The candidates outside the head that can score at all, kept together so
  // that the rare full walk stays cheap.
  struct Rest {
    double perPrice;
    int price;
    int pos;
  };
  std::vector<Rest> rest[SEGMENT_NUM];
  std::vector<char> inHead;

  void arrange() {
    for (auto& list : byType) list.clear();
    for (int pos = 0; pos < (int)cands.size(); pos++) byType[cands[pos].carType].push_back(pos);
    for (int w = 0; w < SEGMENT_NUM; w++) buildHead(w);
  }

  void buildHead(int w) {
    BoundHead& h = heads[w];
    h.count = 0;
    h.restMax = -1;
    for (int pos = 0; pos < (int)cands.size(); pos++) {
      if (cands[pos].fa[w] <= 0) continue;  // never scores
      const double b = cands[pos].perPrice[w];
      if (h.count == kBoundHead && !(b > h.items[kBoundHead - 1].first)) {
        h.restMax = std::max(h.restMax, b);
        continue;
      }
      if (h.count == kBoundHead) h.restMax = std::max(h.restMax, h.items[kBoundHead - 1].first);
      int i = h.count < kBoundHead ? h.count++ : kBoundHead - 1;
      while (i > 0 && b > h.items[i - 1].first) {
        h.items[i] = h.items[i - 1];
        i--;
      }
      h.items[i] = {b, pos};
    }
    inHead.assign(cands.size(), 0);
    for (int i = 0; i < h.count; i++) inHead[h.items[i].second] = 1;
    rest[w].clear();
    for (int pos = 0; pos < (int)cands.size(); pos++)
      if (!inHead[pos] && cands[pos].fa[w] > 0) rest[w].push_back({cands[pos].perPrice[w], cands[pos].price, pos});
  }

  void rank(int w, int k, int acceptedPrice, SalesList& list) const {
    list.count = 0;
    for (int pos : byType[k]) list.offer(pos, exactScore(cands[pos], w, k, acceptedPrice));

    // A model of another body type scores at most a fifth of its bound times
    // the accepted price; six float roundings move a score by far less than
    // the margin, so nothing that could enter the list is passed over. A
    // model priced above one and a half times the accepted price scores 0.
    const double bound = 0.2 * acceptedPrice * (1 + 1e-5);
    const long long priceLimit2 = 3LL * acceptedPrice;
    auto cannotEnter = [&](double perPrice) {
      return acceptedPrice > 0 && list.full() && bound * perPrice < list.top[kModelsPerPass - 1].score;
    };
    auto tryOffer = [&](int pos) {
      const Candidate& c = cands[pos];
      if (c.carType == k || 2LL * c.price > priceLimit2) return;
      list.offer(pos, exactScore(c, w, k, acceptedPrice));
    };

    const BoundHead& h = heads[w];
    for (int i = 0; i < h.count; i++) {
      if (cannotEnter(h.items[i].first)) return;  // the head is sorted: nothing later can either
      tryOffer(h.items[i].second);
    }
    if (h.restMax < 0 || cannotEnter(h.restMax)) return;
    for (const Rest& e : rest[w]) {
      if (2LL * e.price > priceLimit2 || cannotEnter(e.perPrice)) continue;
      tryOffer(e.pos);
    }
  }
};

// One model of a sales list while its passes run; the model's record is
// written once at the end.
struct Seller {
  int id;
  int volume;  // cars per pass before the stock limit and the late-pass minimum
  int storage;
  int sold;
};

// The quarter's income fields are ints of the save file; with hyper-inflation a big
// seller's quarter can pass their range, so they stop at the limit instead of wrapping
// round to a loss. The cash is 64-bit and takes the exact amount.
void addIncome(int& total, long long amount) {
  total = (int)std::clamp<long long>(total + amount, INT_MIN, INT_MAX);
}

void bookSales(const Seller& s, int r) {
  if (s.sold == 0) return;
  CModel& m = Model[s.id];
  m.storage = s.storage;
  const long long income =
      ((long long)m.region[r].price - m.region[r].additionalcost) * s.sold;
  m.sold_lastturn += s.sold;
  m.sold_total += s.sold;
  m.region[r].sold_lastturn += s.sold;
  m.region[r].sold_total += s.sold;
  addIncome(m.income_lastturn, income);
  COwner::CORegion& reg = Owner[m.owner].region[r];
  reg.sold_lastturn += s.sold;
  addIncome(reg.income_lastturn, income);
  if (m.owner == PLAYEROWNERID) {
    Game.money += income;
    addIncome(Game.budget[BUDGETINCOME_SALES], income);
  }
}

// From pass 21 on every model reached sells at least one car.
int passVolume(const Seller& s, bool late) { return s.volume == 0 && late ? 1 : s.volume; }

// How many of the next passes (at most `remaining`) would each run in full
// with every model taking its whole volume: enough stock for all of them and
// the demand lasting up to the last model of each. 0 when the next pass must
// be walked model by model (a stock or demand limit, or a faulty volume that
// has to be logged).
int identicalPasses(const Seller* sellers, int reach, bool late, int demand, int remaining) {
  long long perPass = 0;
  int last = 0;
  for (int order = 0; order < reach; order++) {
    const int volume = passVolume(sellers[order], late);
    if (volume < 0 || sellers[order].storage < volume) return 0;
    perPass += volume;
    last = volume;
  }
  if (perPass == 0) return remaining;
  // The last model is reached while demand - (perPass - last) is at least 1.
  const long long beforeLast = perPass - last;
  if (demand - beforeLast < 1) return 0;
  long long passes = (demand - beforeLast - 1) / perPass + 1;
  for (int order = 0; order < reach; order++) {
    const int volume = passVolume(sellers[order], late);
    if (volume > 0 && sellers[order].storage < passes * volume) passes = sellers[order].storage / volume;
  }
  return (int)std::min<long long>(passes, remaining);
}

// Up to 40 passes over the sales list; every pass the best models take their
// share of the per-pass demand, weaker ones only once the strong are served.
void sellDemand(const std::vector<Candidate>& cands, const SalesList& list, int r, int demand) {
  if (list.count == 0 || demand < 1) return;
  const float best = list.top[0].score;
  if (best <= 0) return;
  int perPass = demand / 3;
  if (perPass <= 19) perPass = demand;

  // The list is sorted, so the models reached in a pass are a prefix of it:
  // those at a fifth of the best score or more, and in the first three passes
  // only those at a third or more.
  Seller sellers[kModelsPerPass];
  int reached = 0, reachedEarly = 0;
  for (int order = 0; order < list.count; order++) {
    const float s = list.top[order].score;
    if (s <= 0 || s < best / 5.0) break;
    if (!(s < best / 3.0)) reachedEarly = order + 1;
    const int id = cands[list.top[order].pos].model;
    sellers[reached++] = Seller{id, (int)(s / (double)best * (double)(perPass / 10)), Model[id].storage, 0};
  }

  for (int pass = 1; pass <= kPasses && demand >= 1;) {
    // Passes 1-3, 4-20 and 21-40 each repeat the same sales while no stock
    // limit and no end of demand interferes; those repeats are done at once.
    const int phaseEnd = pass <= 3 ? 3 : (pass <= 20 ? 20 : kPasses);
    const int reach = pass <= 3 ? reachedEarly : reached;
    const bool late = pass > 20;
    const int repeats = identicalPasses(sellers, reach, late, demand, phaseEnd - pass + 1);
    if (repeats > 0) {
      for (int order = 0; order < reach; order++) {
        Seller& s = sellers[order];
        const int volume = passVolume(s, late) * repeats;
        s.storage -= volume;
        s.sold += volume;
        demand -= volume;
      }
      pass += repeats;
      continue;
    }
    for (int order = 0; order < reach && demand >= 1; order++) {
      Seller& s = sellers[order];
      int volume = passVolume(s, late);
      if (volume < 0)
        Log.fe("endTurn() sell cars - volume is negative (%d) (model:#%d (%s), score:%.2f, order:%d) "
               "(highestscore %f, demandperiteration:%d)!!!!\n",
               volume, s.id, Model[s.id].name, (double)list.top[order].score, order, (double)best, perPass);
      volume = std::min(volume, s.storage);
      if (volume < 0) {
        Log.e("endTurn() sell cars - volume is negative (%d) (probably caused by storage) - SET TO =0.\n",
              volume);
        volume = 0;
      }
      s.storage -= volume;
      demand -= volume;
      s.sold += volume;
    }
    pass++;
  }
  for (int order = 0; order < reached; order++) bookSales(sellers[order], r);
}

bool bodyTypeOnMarket(int k) {
  const CModelKind& mk = ModelKind[k];
  return mk.status != 0 && Game.year >= mk.year_from && Game.year <= mk.year_to + 20;
}

}  // namespace

void endturnSellCars() {
  for (int i = 0; i < (int)Model.size(); i++) endturnUpdateCarQuality(&Model[i]);
  updateOfficeMultipliers();
  resetModelSales();

  const bool salesStrategy = Game.isStrategy(STRATEGY_SALES);
  int lastK = 0;
  for (int k = 1; k < MODELTYPE_NUM; k++)
    if (bodyTypeOnMarket(k)) lastK = k;

  // Kept from quarter to quarter so that their lists keep their room.
  static std::vector<OnSale> onSale;
  static RegionMarket market;
  onSale.clear();
  for (int i = 0; i < (int)Model.size(); i++) {
    const CModel& m = Model[i];
    if (m.status != 1 || !validOwner(m.owner) || !validBodyType(m.carType)) continue;
    onSale.push_back(OnSale{i, ageFactor(m), Game.year < m.year + 20});
  }
  SalesList list;
  for (int r = 1; r < REGION_NUM; r++) {
    market.cands.clear();
    for (const OnSale& s : onSale)
      if (Model[s.model].region[r].available) market.cands.push_back(makeCandidate(s, r, salesStrategy));
    market.arrange();
    for (int w = 0; w < SEGMENT_NUM; w++) {
      for (int k = 1; k < MODELTYPE_NUM; k++) {
        if (!bodyTypeOnMarket(k)) continue;
        const int accepted = acceptedPriceFor(r, w, k);
        market.rank(w, k, accepted, list);
        sellDemand(market.cands, list, r, demandFor(r, w, k));
      }
    }
    // The score field keeps the region's last round, as the office lists show it.
    if (lastK) {
      const int accepted = acceptedPriceFor(r, SEGMENT_NUM - 1, lastK);
      for (const Candidate& c : market.cands)
        Model[c.model].score = storedScore(c, SEGMENT_NUM - 1, lastK, accepted);
    }
  }
}
