#pragma once

namespace quorvex {

// The sound ids the weapons and the combat system play.
struct WeaponSounds {
    static constexpr const char* HandgunShoot = "handgun_shoot";
    static constexpr const char* GoldenRevolverShoot = "goldenrevolver_shoot";
    static constexpr const char* GoldenRevolverReload = "goldenrevolver_reload";
    static constexpr const char* ShotgunShoot = "shotgun_shoot";
    static constexpr const char* ShotgunReload = "shotgun_reload";
    static constexpr const char* MeleeSwing = "melee_swing";
    static constexpr const char* EnemyHitByBat = "enemy_hit_by_bat";
    static constexpr const char* BananaSplash = "banana_splash";

    // Every name above; the content check looks each up in the sound banks.
    static constexpr const char* PLAYED[] = {
        HandgunShoot, GoldenRevolverShoot, GoldenRevolverReload, ShotgunShoot, ShotgunReload, MeleeSwing,
        EnemyHitByBat, BananaSplash,
    };
};

}  // namespace quorvex
