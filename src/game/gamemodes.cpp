/*
 * Defines the screen-state globals, zero or empty at start, and gives four of them numbered access
 * through one pointer table that setGM and getGM index after the same range check.
 */
#include "game/gamemodes.h"

#include "core/log.h"

int SELECTED_OWNER = 0;
int SELECTED_REGION = 0;
int OWNERFOCUS_MODE = 0;
int OWNERFOCUS_ID = 0;
int MAPINFOCUS = 0;
int MAPNOSCROLL = 0;
int MAPNOZOOM = 0;
int MM_MODE = 0;
int QM_MODE = 0;
int QMS_MODE = 0;
int G_MODE = 0;
int GS_MODE = 0;
int GSS_MODE = 0;
int GSSS_MODE = 0;
int H_MODE = 0;
int HS_MODE = 0;
int MAP_MODE = 0;
int B_MODE = 0;
int BS_MODE = 0;
int BSS_MODE = 0;
int G_MODE_BRANCH = 0;
int G_MODE_VARIABLE1 = 0;
int G_MODE_VARIABLE2 = 0;
int G_MODE_VARIABLE3 = 0;
int CB_MODE = 0;
int CBTYPE = 0;
std::string CB_STRING;

namespace {

// Tiers 1..4 from the outermost in; a tier's change clears every deeper one.
int* const TIERS[] = {&G_MODE, &GS_MODE, &GSS_MODE, &GSSS_MODE};
constexpr int TIER_COUNT = 4;

bool isValidTier(int tier) { return tier >= 1 && tier <= TIER_COUNT; }

} // namespace

void setGM(int tier, int v) {
  // These resets come before the tier check, so even a rejected tier clears them.
  G_MODE_BRANCH = 0;
  G_MODE_VARIABLE1 = 0;
  G_MODE_VARIABLE2 = 0;
  G_MODE_VARIABLE3 = 0;
  H_MODE = 0;
  if (!isValidTier(tier)) {
    Log.e("setGM(%d,%d) invalid tier!\n", tier, v);
    return;
  }
  *TIERS[tier - 1] = v;
  // The 1-based tier is already the 0-based index of the next one: setGM(2, 5) sets GS_MODE, then
  // zeroes TIERS[2] and TIERS[3].
  for (int deeper = tier; deeper < TIER_COUNT; deeper++) {
    *TIERS[deeper] = 0;
  }
}

int getGM(int tier) {
  if (!isValidTier(tier)) {
    Log.e("getGM(%d) invalid tier!\n", tier);
    return 0;
  }
  return *TIERS[tier - 1];
}
