/*
 * Walks the reward views once in list order and starts sounds on the given screen, the appearing
 * one immediately and the landing one after a delay. A table row or the general pair is used up by
 * the first view that takes it, so a long list cannot stack the same sound.
 */
#include "Rewards/GenericReward/RewardHelper.h"

#include <array>

#include "Constants/AudioNames.h"

namespace quorvex {

namespace {

struct SoundRow {
    ResourceType type;
    const char* appear;
    const char* land;
    float delay;
};

constexpr std::array<SoundRow, 4> kTypeRows{{
    {ResourceType::Coins, AudioNames::GENERAL_COIN_APPEAR, AudioNames::GENERAL_COIN_LAND, 0.9f},
    {ResourceType::Energy, AudioNames::GENERAL_ENERGY_APPEAR, AudioNames::GENERAL_ENERGY_LAND, 0.8f},
    {ResourceType::Gems, AudioNames::GENERAL_GEM_APPEAR, AudioNames::GENERAL_GEM_LAND, 0.8f},
    {ResourceType::Experience, AudioNames::GENERAL_XP_APPEAR, AudioNames::GENERAL_XP_LAND, 0.8f},
}};

constexpr const char* kGeneralAppear = AudioNames::GENERAL_RESOURCES_FLY;
constexpr const char* kGeneralLand = AudioNames::GENERAL_RESOURCE_LAND;
constexpr float kGeneralDelay = 1.0f;

}  // namespace

void RewardHelper::ScheduleRewardSounds(const std::vector<std::shared_ptr<IResourceView>>& resources, MenuScreen* screen,
                                        platform::CancellationToken cancellationToken) {
    // Without a live screen nothing is played, and no row is marked because the flags are local to
    // the call.
    if (!screen || screen->IsDestroyed()) return;
    std::array<bool, kTypeRows.size()> fired{};
    bool generalFired = false;
    for (const auto& view : resources) {
        if (!view) continue;
        const ResourceType type = view->GetResourceType();
        bool taken = false;
        for (size_t row = 0; row < kTypeRows.size(); ++row) {
            // A used row no longer matches, so a second view of its type falls through to the
            // general pair. Coins, Coins, Gems gives the coin pair, then the general pair with its
            // haptic, then the gem pair.
            if (kTypeRows[row].type != type || fired[row]) continue;
            fired[row] = true;
            taken = true;
            screen->PlaySound(kTypeRows[row].appear);
            screen->PlaySoundWithDelay(kTypeRows[row].land, kTypeRows[row].delay, cancellationToken);
            break;
        }
        if (taken || generalFired) continue;
        generalFired = true;
        screen->PlaySound(kGeneralAppear);
        screen->PlaySoundWithDelay(kGeneralLand, kGeneralDelay, cancellationToken);
        screen->GiveHapticFeedbackWithDelay(HapticFeedbackData::ActionsUsingHaptic::ResourcesChanged, kGeneralDelay,
                                            cancellationToken);
    }
}

}  // namespace quorvex
