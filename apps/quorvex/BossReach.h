#pragma once

namespace quorvex {

// How near the autoplay fights a boss. A boss hits hard and wide, so a weapon that fires at what
// is far fights it from further off; one that hits only inside the sweep around the player (the
// bat) reaches a boss only beside it, so the player closes in and is pushed off only from nearer
// still.
struct BossReach {
    // A boss pushes the player away from the threat radius, and is closed in on no nearer than the
    // fight distance.
    static constexpr float ThreatRadius = 4.0f;
    static constexpr float FightDistance = 5.0f;
    static constexpr float SweepThreatRadius = 0.9f;
    static constexpr float SweepFightDistance = 1.3f;

    static float Threat(bool sweepsOnly) { return sweepsOnly ? SweepThreatRadius : ThreatRadius; }
    static float Fight(bool sweepsOnly) { return sweepsOnly ? SweepFightDistance : FightDistance; }
};

}  // namespace quorvex
