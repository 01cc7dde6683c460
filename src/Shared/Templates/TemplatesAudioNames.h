/*
 * Gathers the sound identifiers as compile-time strings, plus one array that repeats them all so
 * that they can be walked in a loop. The array is kept by hand: a new constant must be added there
 * too, or the walk passes over that sound.
 */
#pragma once

namespace quorvex {

// Sound identifiers of the template code.
struct TemplatesAudioNames {
    static constexpr const char* BOSS_DEATH = "boss_death";
    static constexpr const char* BOSS_ENEMY_SPAWN = "boss_enemy_spawn";
    static constexpr const char* BOSS_GRENADE_EXPLOSION = "boss_grenade_explosion";
    static constexpr const char* BOSS_LASER_BEAM = "boss_laser_beam";
    static constexpr const char* BOSS_MELEE_HIT = "boss_melee_hit";
    static constexpr const char* BOSS_MULTIPLE_PROJECTILES_SPAWN = "boss_multiple_projectiles_spawn";
    // The string says "range" where the constant says RANGED. The string is what gets looked up,
    // so do not align it with the constant alone.
    static constexpr const char* BOSS_PREPARE_TO_RANGED_ATTACK = "boss_prepare_to_range_attack";
    static constexpr const char* BOSS_ROCKET_EXPLOSION = "boss_rocket_explosion";
    static constexpr const char* BOSS_ROCKET_LAUNCH = "boss_rocket_launch";
    // Here the constant is plural and the string singular.
    static constexpr const char* BOSS_SINGLE_PROJECTILES_SPAWN = "boss_single_projectile_spawn";
    static constexpr const char* BOSS_SPAWN = "boss_spawn";
    static constexpr const char* BOSS_TARGET_ACQUIRED = "boss_target_acquired";
    static constexpr const char* ENEMY_DEATH = "enemy_death";
    static constexpr const char* ENEMY_HIT = "enemy_hit";

    // Every name above; the content check looks each up in the sound banks.
    static constexpr const char* PLAYED[] = {
        BOSS_DEATH, BOSS_ENEMY_SPAWN, BOSS_GRENADE_EXPLOSION, BOSS_LASER_BEAM, BOSS_MELEE_HIT,
        BOSS_MULTIPLE_PROJECTILES_SPAWN, BOSS_PREPARE_TO_RANGED_ATTACK, BOSS_ROCKET_EXPLOSION, BOSS_ROCKET_LAUNCH,
        BOSS_SINGLE_PROJECTILES_SPAWN, BOSS_SPAWN, BOSS_TARGET_ACQUIRED, ENEMY_DEATH, ENEMY_HIT,
    };
};

}  // namespace quorvex
