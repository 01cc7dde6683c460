/*
 * Describes a bullet by a speed curve common to its levels and a table of what changes per level.
 */
#pragma once

#include "Data/Weapons/BulletDataByLevel.h"
#include "Data/Weapons/PresentationWeaponLevel.h"
#include "platform/core/SerializableDictionary.h"
#include "platform/render/animation/AnimationCurve.h"

namespace quorvex {

struct BulletData {
    platform::AnimationCurve bulletSpeedAnimationCurve;
    platform::SerializableDictionary<PresentationWeaponLevel, BulletDataByLevel> dataByLevel;
};

}  // namespace quorvex
