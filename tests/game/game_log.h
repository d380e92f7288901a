#pragma once
// Reads back the in-memory log: which lines were written since a mark, and with which
// severity.

#include <cstddef>
#include <string>
#include <vector>

#include "core/log.h"

inline size_t logMarkNow() { return EngineLogInternal.errors.size(); }

// Severities of the messages equal to `text` logged since `mark`.
inline std::vector<int> loggedSince(size_t mark, const std::string& text) {
  std::vector<int> severities;
  for (size_t i = mark; i < EngineLogInternal.errors.size(); i++) {
    if (EngineLogInternal.errors[i].text == text) {
      severities.push_back(EngineLogInternal.errors[i].severity);
    }
  }
  return severities;
}
