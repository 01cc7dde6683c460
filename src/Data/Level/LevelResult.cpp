/*
 * Turns a level result into text through a constexpr table. Undefined has a row of its own, so it
 * gives "Undefined" and not "3".
 */
#include "Data/Level/LevelResult.h"

#include "platform/core/EnumNames.h"

namespace quorvex {

constexpr auto kLevelResultNames = platform::MakeEnumNames<LevelResult>({
    {LevelResult::Abort, "Abort"}, {LevelResult::CompleteWin, "CompleteWin"},
    {LevelResult::CompleteLose, "CompleteLose"}, {LevelResult::Undefined, "Undefined"}
});

std::string ToString(LevelResult value) { return kLevelResultNames.NameOrNumber(value); }

}  // namespace quorvex
