#pragma once

namespace quorvex {

// Physics layer names as the content's layer table spells them.
struct LayerNames {
    static constexpr const char* LAYER_ENEMIES = "Enemies";
    static constexpr const char* LAYER_SKY_ENEMIES = "SkyEnemies";
    static constexpr const char* LAYER_ENEMY_PROJECTILES = "EnemyProjectiles";
    static constexpr const char* LAYER_SLASH = "BossSlash";
};

}  // namespace quorvex
