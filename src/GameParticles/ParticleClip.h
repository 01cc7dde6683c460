#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/EnumNames.h"

namespace quorvex {

enum class ParticleClip : int32_t {
    CollectToCoins = 2,
    StartToCoins = 3,
    ResourceToCoins = 6,
    ResourceToGems = 7,
    ResourceToEnergy = 8,
    ResourceToExperience = 9,
    ResourceToRemnant = 10,
    ResourceToReviveTokens = 11,
    ResourceToQuestToken = 12,
};

inline constexpr auto ParticleClipNames = platform::MakeEnumNames<ParticleClip>({
    {ParticleClip::CollectToCoins, "CollectToCoins"},
    {ParticleClip::StartToCoins, "StartToCoins"},
    {ParticleClip::ResourceToCoins, "ResourceToCoins"},
    {ParticleClip::ResourceToGems, "ResourceToGems"},
    {ParticleClip::ResourceToEnergy, "ResourceToEnergy"},
    {ParticleClip::ResourceToExperience, "ResourceToExperience"},
    {ParticleClip::ResourceToRemnant, "ResourceToRemnant"},
    {ParticleClip::ResourceToReviveTokens, "ResourceToReviveTokens"},
    {ParticleClip::ResourceToQuestToken, "ResourceToQuestToken"},
});

// Every clip the code emits; the content check looks each up among the configured controllers.
// Revive tokens are left out: their clip has no flight parameters, so they land without one.
inline constexpr ParticleClip EMITTED[] = {
    ParticleClip::ResourceToCoins,      ParticleClip::ResourceToGems,       ParticleClip::ResourceToEnergy,
    ParticleClip::ResourceToExperience, ParticleClip::ResourceToQuestToken,
};

// A member outside the table is written as its number.
inline std::string ToString(ParticleClip clip) {
    if (auto name = ParticleClipNames.Find(clip)) return std::string(*name);
    return std::to_string(static_cast<int32_t>(clip));
}

// The optional id that tells apart several controllers of one clip; absent and absent are equal.
using ParticleClipId = std::optional<std::string>;

}  // namespace quorvex
