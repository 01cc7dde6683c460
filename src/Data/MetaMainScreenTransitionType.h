/*
 * Names hub page switches as from-to pairs. No value leads to Evolve or Store, and None is 12, so
 * a zero-initialised variable reads as FromCharacterToMeta.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class MetaMainScreenTransitionType : int32_t {
    FromCharacterToMeta = 0,
    FromCharacterToTrials = 1,
    FromMetaToCharacter = 2,
    FromMetaToTrials = 3,
    FromTrialsToCharacter = 4,
    FromTrialsToMeta = 5,
    FromEvolveToCharacter = 6,
    FromEvolveToMeta = 7,
    FromEvolveToTrials = 8,
    FromStoreToCharacter = 9,
    FromStoreToTrials = 10,
    FromStoreToMeta = 11,
    None = 12,
};

}  // namespace quorvex
