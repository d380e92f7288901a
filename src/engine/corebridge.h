// The core services the engine layer uses, in one include: configuration,
// log, INI files, file helpers, random numbers and the frame timer.
#pragma once

#include "core/config.h"
#include "core/file.h"
#include "core/ini.h"
#include "core/log.h"
#include "core/random.h"
#include "core/timer.h"
