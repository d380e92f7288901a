#pragma once
// The computer-run companies: body types, components, new models, regions
// and sales offices, once a turn.

#include "game/game.h"

// The ambitions as the rivals' rules speak of them.
enum {
    AIREGIONS_ONEREGION = AIPLANSR_ONEREGION,
    AIREGIONS_WEALTHYREGIONS = AIPLANSR_WEALTHYREGIONS,
    AIREGIONS_WORLDWIDE = AIPLANSR_WORLDWIDE,
    AIMODELS_TRUCKONLY = AIPLANSM_TRUCKS,
    AIMODELS_POPULAR = AIPLANSM_POPULAR,
    AIMODELS_LUXURY = AIPLANSM_LUXURY,
    AIMODELS_ALL = AIPLANSM_ALL,
};

// One turn for every computer company, then retirement and launch of models.
void aiEndTurn();
// Picks a body type of `modelcategory` (0: any) and designs a model of it for
// company `oid`; returns the model index, or 0 when no body type fits.
int aiMakeModel(int oid, int year, int modelcategory);
