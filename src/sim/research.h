#pragma once
// Technology research: the technology table, unlocking by year, the player's research
// queue fed by the research budget, and the automatic progress of computer companies.
// Every researched technology adds its effects to OwnerCache[oid].techEffect, which the
// design model and the factory read.

#include "game/game.h"

// Number of technologies defined so far (the last id used).
extern int DEVELOPMENT_DEFINETECH_ID;

// Research points per turn grow with the years: 2 x (1 + (year - 1886) x 0.028) at the
// normal budget.
constexpr double RESEARCH_BASE_POINTS = 2.0;
constexpr double RESEARCH_POINTS_GROWTH_PER_YEAR = 0.028;
constexpr int RESEARCH_POINTS_BASE_YEAR = 1886;
// The Research strategy promises "+10% faster research".
constexpr double RESEARCH_STRATEGY_FACTOR = 1.1;
// Computer companies always have a technology this many years after it appears...
constexpr int RESEARCH_AI_SURE_LAG = 10;
// ...and may have it after a random 3..7 years.
constexpr int RESEARCH_AI_LAG_MIN = 3;
constexpr int RESEARCH_AI_LAG_MAX = 7;
// At a new game the player already owns what is this many years old.
constexpr int RESEARCH_NEWGAME_OWNED_AGE = 5;

void researchTechnologiesInit();
void defineTechEffectName(int id, const char* name, int addCategoryTagToName,
                          const char* shortname);
void defineTech(int specialid, int reqspecialid, int type, const char* name, int era, int year);
void defineTechEffect(int t0, float v0, int t1 = 0, float v1 = 0, int t2 = 0, float v2 = 0);

// Research points of one turn at the current year, budget level and strategy.
double researchPointsPerTurn();
void researchTechnologiesEndturn(int isNewgameMode);
void researchTechnologiesNewgame();
void researchTechPlayer(int id);
void researchUpdateOwnerCacheEffectTable(int oid);

bool researchSortTechByYear(const int& l, const int& r);
bool researchSortAvailableTech(const int& l, const int& r);
bool researchSortResearchedTech(const int& l, const int& r);
