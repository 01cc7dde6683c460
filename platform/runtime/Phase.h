#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Points of the frame at which waits are polled, in frame order.
enum class Phase : uint8_t { Begin, FixedUpdate, Update, LateUpdate, EndOfFrame, LastEndOfFrame };

inline constexpr size_t PhaseCount = 6;

const char* PhaseName(Phase phase);

}  // namespace platform
