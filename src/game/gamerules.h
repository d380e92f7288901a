#pragma once
// Rule switches of the running game, chosen on the new-game set-up pages and saved with
// the game. Layout is part of the save-file format.

#include <cstddef>
#include <type_traits>

class CGamerules {
public:
  char setup[32] = {};
  float factoryUpkeepMultiplier = 0;
  float factoryWorkersWagesMultiplier = 0;
  int enableWars = 0;
  int enableEconomicCrises = 0;
  int enableLaborUnions = 0;
  int enableBankruptcy = 0;
  int enableRESERVED1 = 0;
  int enableRESERVED2 = 0;
  int reserved[193] = {};

  CGamerules() { clear(); }
  // Every feature on, both multipliers 1.
  void clear();
};

extern CGamerules Gamerules;

static_assert(std::is_trivially_copyable_v<CGamerules>);
static_assert(std::is_standard_layout_v<CGamerules>);
static_assert(sizeof(CGamerules) == 836);
static_assert(offsetof(CGamerules, factoryUpkeepMultiplier) == 32);
static_assert(offsetof(CGamerules, reserved) == 64);
