#include "GameParticles/GameParticleConfiguration.h"

#include "platform/Exceptions.h"

namespace quorvex {

const GameParticleConfiguration::TranslationParams& GameParticleConfiguration::GetTranslationParams(
    ParticleClip clip) const {
    switch (clip) {
        case ParticleClip::StartToCoins: return startToCoinsParams;
        case ParticleClip::ResourceToCoins: return resourceToCoins;
        case ParticleClip::ResourceToGems: return resourceToGems;
        case ParticleClip::ResourceToEnergy: return resourceToEnergy;
        case ParticleClip::ResourceToExperience: return resourceToExperience;
        case ParticleClip::ResourceToRemnant: return resourceToRemnant;
        case ParticleClip::ResourceToQuestToken: return resourceToQuestToken;
        default:
            throw platform::ArgumentOutOfRangeException({},
                "[MetagameParticleControllerFlyToUI] Could not find parameter of type " + ToString(clip));
    }
}

}  // namespace quorvex
