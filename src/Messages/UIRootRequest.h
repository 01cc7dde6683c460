/*
 * Selects by RootType the UI root to fetch. The enum values are fixed explicitly, and a default
 * request means Overlay, the zero value.
 */
#pragma once

#include <cstdint>

namespace quorvex {

// Answered by UIRootService.
struct UIRootRequest {
    enum class RootType : int32_t {
        Overlay = 0,
        Camera = 1,
        Background = 2,
        StoreVisuals = 3,
        CharacterVisuals = 4,
        MetaVisuals = 5,
        EvolveVisuals = 6,
        TrialsVisuals = 7,
        ScreenSpaceRoot = 8,
    };

    RootType rootType{};
};

}  // namespace quorvex
