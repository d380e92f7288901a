#pragma once
// A plain screen for every top-level mode whose screen function does not exist yet.
void placeholderInstallModes();
