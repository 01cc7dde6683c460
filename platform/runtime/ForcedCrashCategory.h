#pragma once

#include <cstdint>

namespace platform {

// How a forced crash ends the process; the first is the default.
enum class ForcedCrashCategory : uint8_t { AccessViolation, FatalError, Abort, PureVirtualFunction };

inline constexpr int ForcedCrashCategoryCount = 4;

const char* ForcedCrashCategoryName(ForcedCrashCategory category);

}  // namespace platform
