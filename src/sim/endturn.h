#pragma once
// The end of a turn: one quarter of the whole world, in a fixed order.

// Runs one end of turn. Refused (logged, nothing changes) after 2020 unless
// the sandbox mode is on.
void endTurn();
// Interest on the loan and the loan limit of the quarter.
void endturnBank();

// Steps of the end of turn, exposed for the tests and the tools.
void endturnWorldEvents();
void endturnWorldDemand();
void endturnBuyerExpectations();
// Holds the board of directors meeting when it is due.
void endturnBoardMeeting();
void endturnRunningCosts();
void endturnCloseBooks();
// Counts the quarters in the red and ends the game when they run out or the
// player retires; sets the final score.
void endturnBankruptcyAndScore();
// The final score of the game as it stands.
int endturnScore();

// Set by the game to switch to the game-over screen; null in headless tools.
extern void (*endturnOnGameOver)();
