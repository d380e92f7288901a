#pragma once
// The market: what buyers think of every car model (quality, brand), the
// regional prices, marketing budgets and brand values, and the quarter's sales.

class CModel;

// Recomputes m->quality from its ratings and today's buyer expectations.
// Does nothing unless m->status is 1.
void endturnUpdateCarQuality(CModel* m);

// Recomputes the brand of Model[id] and its per-region brands (status 1 only).
void endturnUpdateCarBrand(int id);

// Per-region selling prices of every model from base price, regional price
// modifier and import tariff.
void endturnUpdateModelRegion();

// The quarter's sales in every region, segment and body type.
void endturnSellCars();

// Order of the sales list: higher score first.
bool endturnSortModelScore(const int& l, const int& r);

// Moves every company's brand values one step toward their budget targets,
// refreshes every model's brand and charges the player's marketing bill.
void endturnMarketing();

// The player's marketing cost for one quarter. Stored in
// budget[BUDGETEXPENSES_MARKETING] (replacing, not adding) and returned; it
// does not touch the cash, so the office screen can call it for an estimate.
int endturnUpdateMarketingCost();

// Effective budget level of a line of level b under global level gb.
int endturnMarketingEffectiveLevel(int b, int gb);

// Cost of one budget line of level b under global level gb, at today's prices.
float endturnMarketingCalculateBudgetCost_Internal(int b, int gb);

// The next value of brand value v under a line of level b and global level gb.
int endturnMarketingCalculateValue_Internal(int v, int b, int gb);
