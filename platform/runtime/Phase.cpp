/*
 * Maps each frame phase to its printable name through a table built at compile time, with "Update"
 * as the fallback passed to the lookup.
 */
#include "platform/runtime/Phase.h"

#include "platform/core/EnumNames.h"

namespace platform {

constexpr auto kPhaseNames = MakeEnumNames<Phase>({
    {Phase::Begin, "Begin"}, {Phase::FixedUpdate, "FixedUpdate"}, {Phase::Update, "Update"},
    {Phase::LateUpdate, "LateUpdate"}, {Phase::EndOfFrame, "EndOfFrame"}, {Phase::LastEndOfFrame, "LastEndOfFrame"}
});

const char* PhaseName(Phase phase) { return kPhaseNames.NameOr(phase, "Update").data(); }

}  // namespace platform
