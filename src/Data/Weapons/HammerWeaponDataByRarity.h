/*
 * Holds the hammer settings of one rarity: flight speeds, the evo form's geometry and a nested
 * table by level.
 */
#pragma once

#include "Data/Weapons/HammerWeaponDataByLevel.h"
#include "Data/Weapons/PresentationWeaponLevel.h"
#include "platform/core/SerializableDictionary.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/animation/AnimationCurve.h"

namespace quorvex {

struct HammerWeaponDataByRarity {
    platform::AnimationCurve throwSpeedCurve;
    platform::AnimationCurve returnSpeedCurve;
    float evoHammerSpinSpeed = 0;
    platform::Vector3 evoLightningPosition;
    platform::Vector2 evoColliderPositionBottomLeft;
    platform::Vector2 evoColliderPositionBottomRight;
    // Belongs to this rarity alone, so a level limit shared by several rarities has to be entered
    // in each.
    platform::SerializableDictionary<PresentationWeaponLevel, HammerWeaponDataByLevel> dataByLevel;
};

}  // namespace quorvex
