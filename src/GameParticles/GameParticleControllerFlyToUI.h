#pragma once

#include <vector>

#include "GameParticles/GameParticleConfiguration.h"
#include "GameParticles/ParticleControllerBase.h"
#include "platform/math/Vector4.h"

namespace quorvex {

// Particles burst out of the source, then fly along the clip's curves into the target.
class GameParticleControllerFlyToUI : public ParticleControllerBase {
public:
    GameParticleControllerFlyToUI() = default;
    GameParticleControllerFlyToUI(const GameParticleControllerFlyToUI& other) = default;

    void SetClip(ParticleClip clip) { _particleClip = clip; }
    ParticleClip clip() const { return _particleClip; }
    platform::Task<> Emit(ParticleEmissionData emissionData, platform::CancellationToken cancellationToken) override;
    const GameParticleConfiguration::TranslationParams& GetTranslationParams(ParticleClip clip) const;

    static void DescribeFields(platform::Fields<GameParticleControllerFlyToUI>& fields);

protected:
    void OnInitialized() override;
    void OnUpdate() override;

private:
    bool _wasInitialized = false;
    // Per particle: where its flight began (x, y, z; -9999 until recorded) and its emission time (w).
    std::vector<platform::Vector4> _customData;
    const GameParticleConfiguration* _castConfig = nullptr;
    ParticleClip _particleClip{};
};

}  // namespace quorvex
