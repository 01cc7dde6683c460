/*
 * Reads the particle settings from content and hands them out by clip. The codec turns clip names
 * into enum values, DescribeFields binds the controller templates and one parameter set for each
 * clip that has its own, and GetTranslationParams picks a set from those members.
 */
#include "GameParticles/GameParticleConfiguration.h"

#include "platform/Exceptions.h"
#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/scene/Fields.h"

namespace platform {

// Content names a clip as the code does ("ResourceToCoins").
template <>
struct FieldCodec<quorvex::ParticleClip> {
    static constexpr FieldKind kind = FieldKind::Value;
    static void Read(const FixtureJson& json, quorvex::ParticleClip& value, FixtureContext& context) {
        const auto text = FieldJson::ReadText(json, context);
        const auto clip = quorvex::ParticleClipNames.Parse(text);
        // The next line dereferences the parse result, so it depends on Fail not returning for an
        // unknown name.
        if (!clip) context.Fail("unknown particle clip \"" + text + "\"");
        value = *clip;
    }
    static void Remap(quorvex::ParticleClip&, const ObjectRemap&) {}
    static void ForEachObject(const quorvex::ParticleClip&, const std::function<void(Object*)>&) {}
};

}  // namespace platform

namespace quorvex {

// The strings are the keys used in content, so renaming one here means renaming it in the content
// too.
void GameParticleConfiguration::TranslationParams::DescribeFields(platform::Fields<TranslationParams>& fields) {
    using P = TranslationParams;
    fields.Add("translateX", &P::translateX)
        .Add("translateY", &P::translateY)
        .Add("explosionSimulationTime", &P::explosionSimulationTime)
        .Add("particlesSpawnDelay", &P::particlesSpawnDelay)
        .Add("particlesAmount", &P::particlesAmount)
        .Add("maximumParticlesSpawned", &P::maximumParticlesSpawned)
        .Add("useCurveSpawnDelay", &P::useCurveSpawnDelay)
        .Add("customSpawnDelay", &P::customSpawnDelay);
}

void GameParticleConfiguration::DescribeFields(platform::Fields<GameParticleConfiguration>& fields) {
    using C = GameParticleConfiguration;
    fields.Add("controllerPrefabs", &C::controllerPrefabs)
        .Add("startToCoinsParams", &C::startToCoinsParams)
        .Add("resourceToCoins", &C::resourceToCoins)
        .Add("resourceToGems", &C::resourceToGems)
        .Add("resourceToEnergy", &C::resourceToEnergy)
        .Add("resourceToExperience", &C::resourceToExperience)
        .Add("resourceToRemnant", &C::resourceToRemnant)
        .Add("resourceToQuestToken", &C::resourceToQuestToken);
}

PLATFORM_REGISTER_TYPE(GameParticleConfiguration)

ParticleControllerPrefabs GameParticleConfiguration::GetControllerPrefabs() const { return controllerPrefabs; }

const GameParticleConfiguration::TranslationParams& GameParticleConfiguration::GetTranslationParams(
    ParticleClip clip) const {
    // The result refers to a member, so it is valid only as long as this configuration. A new clip
    // with parameters needs a member, a key in DescribeFields and a case here.
    switch (clip) {
        case ParticleClip::StartToCoins: return startToCoinsParams;
        case ParticleClip::ResourceToCoins: return resourceToCoins;
        case ParticleClip::ResourceToGems: return resourceToGems;
        case ParticleClip::ResourceToEnergy: return resourceToEnergy;
        case ParticleClip::ResourceToExperience: return resourceToExperience;
        case ParticleClip::ResourceToRemnant: return resourceToRemnant;
        case ParticleClip::ResourceToQuestToken: return resourceToQuestToken;
        default:
            // A reference cannot stand for "none", so a clip without a set has to throw;
            // CollectToCoins is one that ends up here.
            throw platform::ArgumentOutOfRangeException({},
                "[MetagameParticleControllerFlyToUI] Could not find parameter of type " + ToString(clip));
    }
}

}  // namespace quorvex
