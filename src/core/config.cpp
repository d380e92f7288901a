/*
 * Defines the two global records and builds the per-user data path from the environment, using the
 * current folder when HOME is unset too.
 */
#include "core/config.h"

#include <cstdio>
#include <cstdlib>

CConfig Config;
CSettings Settings;

const char* configHeadlessPrefPath() {
  static char path[512];
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (xdg && xdg[0])
    std::snprintf(path, sizeof path, "%s/Gearhold/", xdg);
  else
    std::snprintf(path, sizeof path, "%s/.local/share/Gearhold/", home ? home : ".");
  return path;
}
