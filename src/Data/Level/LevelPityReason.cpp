/*
 * Turns a pity reason into text through a constexpr table; a number without a row, such as 3,
 * comes out as "3".
 */
#include "Data/Level/LevelPityReason.h"

#include "platform/core/EnumNames.h"

namespace quorvex {

constexpr auto kLevelPityReasonNames = platform::MakeEnumNames<LevelPityReason>({
    {LevelPityReason::None, "None"}, {LevelPityReason::AttemptCount, "AttemptCount"},
    {LevelPityReason::TimeFromLastAttempt, "TimeFromLastAttempt"}
});

std::string ToString(LevelPityReason value) { return kLevelPityReasonNames.NameOrNumber(value); }

}  // namespace quorvex
