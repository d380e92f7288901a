#pragma once
// The fixed world (regions, body types, board strategies, technologies) and the building
// of a new game: reset of the game records, the player's and the computer companies,
// the world's history up to the start year. Also the yearly world events the end of
// turn runs at the start of every year.

// Owner slot the next created company takes; newGame sets it to 1.
extern int INITGAME_DEFINEOWNERID;

// The program shell (window, modes, sounds) lives above the simulation. The game
// program sets these at start-up; headless programs leave them empty.
struct CNewgameShellHooks {
  // start-up: mode just changed, layout editing allowed, sound ids assigned
  void (*initShell)() = nullptr;
  // a game was loaded: switch the program to the game mode
  void (*enterGameMode)() = nullptr;
};
extern CNewgameShellHooks NewgameShellHooks;

constexpr const char* NEWGAME_DEFAULT_PLAYER_NAME = "DudorAruz";
constexpr long long NEWGAME_START_MONEY = 1000000;
constexpr int NEWGAME_FIRST_HISTORY_YEAR = 1906;

void initGame();
void newGame();
void newgameSharedWithInit();

void initDefineStrategy(int id, const char* name, const char* desc);
void newgameDefineRegion(int id, const char* name, float demand, float pricesensitivity);
void newgameDefineModelKind(int id, const char* name, char sizeletter, int category,
                            int year_from, int year_to, float relativecost, int passengers,
                            float cargospaceMultiplier, float dmtsMultiplier,
                            float dmfdMultiplier);
void newgameDefineModelKindSpecs(int id, float bodyweightModifier, float speedModifier);
void newgameDefineModelKindDesire(int id, int luxury, int middle, int massmarket);
void newgameDefineModelKindDesireRegionModify(int id, int region, float factor);

// Creates a company in slot INITGAME_DEFINEOWNERID (or the first free one); returns its
// owner id, or 0 when no slot could be used.
int newgameCreateCompany(const char* name, int hq, int ambitionregions, int ambitionmodels);
// Starting engines and chassis of every company.
void newgameCreateStartingComponents();

void newgameWorldProgressEndTurn();
void newgameUpdateOwnerCache();
void newgameClearOnGameLoad();
void newgameUpdateOnGameLoad();

// Steps of newGame, in order; newGame runs them all.
void newgameResetGameState();          // records, lists, reports, rules, names, tables
void newgameCreateCompanies();         // the player, then the computer companies
void newgameStartingCarsAndComponents();
void newgameReplayWorldHistory();      // yearly events from 1906 up to the start year
void newgameRivalsAndFirstTurn();      // computer pre-turns, factory, one silent turn
void newgameFinish();
