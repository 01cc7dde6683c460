#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "Runner.h"

namespace bench_support {

// The content a bench plays: QUORVEX_CONTENT when set, else the folder the runner would find
// (beside the program, above the working folder, or the source tree's), so a bench copied out of
// the build folder runs as the runner does.
inline std::filesystem::path ContentFolder() {
    if (const char* set = std::getenv("QUORVEX_CONTENT"); set && *set) return set;
    if (auto found = quorvex::runner::FindContent()) return *found;
    throw std::runtime_error("no content folder; set QUORVEX_CONTENT");
}

}  // namespace bench_support
