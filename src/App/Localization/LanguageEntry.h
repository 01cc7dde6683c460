#pragma once

#include <string>

#include "Data/Language.h"

namespace quorvex {

// One row of the built-in localisation table.
struct LanguageEntry {
    std::string key;
    Language language;
};

}  // namespace quorvex
