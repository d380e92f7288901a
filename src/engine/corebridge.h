// The core services the engine uses: log, configuration, INI reader, files,
// timer and random numbers. The INI block is a small stand-in with the same
// names until the core INI reader exists; delete it then.
#pragma once

#include "core/config.h"
#include "core/log.h"

#if __has_include("core/ini.h")
#include "core/ini.h"
#else
#define GH_ENGINE_STANDIN_INI 1
const char* iniGetString(const char* filename, const char* section, const char* name,
                         const char* defaultvalue);
int iniGetInt(const char* filename, const char* section, const char* name, const char* defaultvalue);
float iniGetFloat(const char* filename, const char* section, const char* name, const char* defaultvalue);
int iniSaveString(const char* filename, const char* section, const char* name, const char* value);
int iniSaveInt(const char* filename, const char* section, const char* name, int value);
int iniSaveFloat(const char* filename, const char* section, const char* name, float value);
#endif

#include "core/file.h"
#include "core/random.h"
#include "core/timer.h"
