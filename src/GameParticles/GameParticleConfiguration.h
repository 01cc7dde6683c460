#pragma once

#include <cstdint>

#include "GameParticles/IParticleController.h"
#include "platform/assets/DataAsset.h"
#include "platform/render/animation/AnimationCurve.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

class GameParticleConfiguration : public platform::DataAsset, public IGameParticleConfiguration {
public:
    struct TranslationParams {
        // Share of the way to the target covered at flight progress t in [0, 1].
        platform::AnimationCurve translateX;
        platform::AnimationCurve translateY;
        // Fraction of a particle's lifetime spent in the burst before it flies.
        float explosionSimulationTime = 0.0f;
        float particlesSpawnDelay = 0.0f;
        int32_t particlesAmount = 0;
        // 0: no cap and no curve.
        int32_t maximumParticlesSpawned = 0;
        bool useCurveSpawnDelay = false;
        // The pause as a function of 1 - 1/count.
        platform::AnimationCurve customSpawnDelay;

        static void DescribeFields(platform::Fields<TranslationParams>& fields);
    };

    ParticleControllerPrefabs controllerPrefabs;
    TranslationParams startToCoinsParams;
    TranslationParams resourceToCoins;
    TranslationParams resourceToGems;
    TranslationParams resourceToEnergy;
    TranslationParams resourceToExperience;
    TranslationParams resourceToRemnant;
    TranslationParams resourceToQuestToken;

    // A fresh copy on every call. Defined out of line, so that the class has one type identity
    // for the controllers' cast wherever it is made.
    ParticleControllerPrefabs GetControllerPrefabs() const override;
    // Clips without parameters of their own are refused.
    const TranslationParams& GetTranslationParams(ParticleClip clip) const;

    static void DescribeFields(platform::Fields<GameParticleConfiguration>& fields);
};

}  // namespace quorvex
