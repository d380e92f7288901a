#pragma once
// Shared set-up of the simulation tests: a fresh game in a scratch folder.
#include <cstdint>
#include <string>
#include <vector>

// Once per test program: the static world, and config paths in a scratch folder.
void simTestInit();
// The scratch folder (ends with "/").
const std::string& simTestFolder();
// A new game with the given seed and start year, everything else at its defaults.
void simTestNewGame(int seed, int startYear);
std::vector<uint8_t> simTestReadFile(const std::string& path);
void simTestWriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
// The running game as a save file image.
std::vector<uint8_t> simTestSaveBytes();
// Zeroes the parts of a save image that legitimately change between two
// saves of the same game: the time of saving and the log status.
void simTestMaskHeader(std::vector<uint8_t>& bytes);
