#pragma once

#include "UI/Screens/ScreenSystem.h"

namespace quorvex {

// The root scope's screen system. Every screen of the game has its template in a child scope's
// system, so this one knows none: it answers the lookups of the root's own services and refuses
// to create a screen.
class RootScreenSystem final : public ScreenSystem {
public:
    using ScreenSystem::ScreenSystem;

protected:
    const platform::GameObject* GetPrefabFromConfig(const ScreenClass& screenClass) override;
};

}  // namespace quorvex
