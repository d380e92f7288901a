#pragma once
// Log lines of the game records. They go to the game's log once it is linked in; until
// then they are written to standard error.

void gameLogWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void gameLogError(const char* format, ...) __attribute__((format(printf, 1, 2)));
