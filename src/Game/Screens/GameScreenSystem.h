#pragma once

#include <span>

#include "Game/Screens/ConfiguredScreenSystem.h"
#include "Game/Screens/GameScreenConfiguration.h"

namespace quorvex {

// The screen system of the game scope: the game layer's full-screen menus, each class with its
// template in GameScreenConfiguration. The level and the hub have systems of their own.
class GameScreenSystem final : public ConfiguredScreenSystem<GameScreenSystem, GameScreenConfiguration> {
public:
    using ConfiguredScreenSystem::ConfiguredScreenSystem;

    static std::span<const Row> Rows();
};

}  // namespace quorvex
