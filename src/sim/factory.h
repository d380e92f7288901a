#pragma once
// The player's factory: assembly lines, production and its costs, the
// workforce with its skill, strikes and unions, and design projects.

// Empties the factory and builds the starting lines.
void factoryNewgame();
// Recomputes the complexity points and Game.factoryEfficiency, which it returns.
int factoryUpdateBonuses();
// One quarter of production, materials, upkeep and wages.
void factoryEndTurn();
// One quarter of hiring, firing, skill, strikes and unions.
void endturnWorkers();
// Advances every design project by one quarter.
void developmentEndTurn();

// Pieces of the quarter, exposed for the factory screens and the tests.
// Cars one line builds this quarter (0 for a line without a model).
int factoryLineProduction(int line);
// Machine upkeep of all lines, and the wages of all hired workers, this quarter.
int factoryUpkeepCost();
int factoryWagesCost();
