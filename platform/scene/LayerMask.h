#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// The 32 named layers. The names come from content (SetNames); until then the game's own table
// stands: 0 "Default", 5 "UI", 6 "Offscreen", 7 "Enemies", 8 "SkyEnemies", 9 "EnemyProjectiles",
// 10 "PlayerBullets", 11 "Wall", 12 "BossSlash".
class LayerMask {
public:
    int32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(int32_t mask) : value(mask) {}

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // "" for a layer without a name or outside 0-31.
    static std::string LayerToName(int layer);
    // The bits of the named layers; unknown names add nothing.
    static int32_t GetMask(std::initializer_list<std::string_view> names);

    static void SetNames(const std::array<std::string, 32>& names);
    static std::array<std::string, 32> DefaultNames();

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1) != 0; }
};

}  // namespace platform
