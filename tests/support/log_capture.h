#pragma once
// Watches the in-memory log from the moment it is made, so a test can ask whether a
// given line was written since.

#include <cstddef>
#include <string>

#include "core/log.h"

class LogCapture {
public:
  LogCapture() : start(EngineLogInternal.errors.size()) {}

  bool contains(const std::string& text) const {
    for (size_t i = start; i < EngineLogInternal.errors.size(); i++)
      if (EngineLogInternal.errors[i].text.find(text) != std::string::npos) return true;
    return false;
  }

private:
  size_t start;
};
