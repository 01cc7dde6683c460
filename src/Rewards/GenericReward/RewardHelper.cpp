#include "Rewards/GenericReward/RewardHelper.h"

#include <array>

namespace quorvex {

namespace {

struct SoundRow {
    ResourceType type;
    const char* appear;
    const char* land;
    float delay;
};

constexpr std::array<SoundRow, 4> kTypeRows{{
    {ResourceType::Coins, "general_coin_appear", "general_coin_land", 0.9f},
    {ResourceType::Energy, "general_energy_appear", "general_energy_land", 0.8f},
    {ResourceType::Gems, "general_gem_appear", "general_gem_land", 0.8f},
    {ResourceType::Experience, "general_XP_appear", "general_XP_land", 0.8f},
}};

constexpr const char* kGeneralAppear = "general_resources_fly";
constexpr const char* kGeneralLand = "general_resource_land";
constexpr float kGeneralDelay = 1.0f;

}  // namespace

void RewardHelper::ScheduleRewardSounds(const std::vector<std::shared_ptr<IResourceView>>& resources, MenuScreen* screen,
                                        platform::CancellationToken cancellationToken) {
    if (!screen || screen->IsDestroyed()) return;
    std::array<bool, kTypeRows.size()> fired{};
    bool generalFired = false;
    for (const auto& view : resources) {
        if (!view) continue;
        const ResourceType type = view->GetResourceType();
        bool taken = false;
        for (size_t row = 0; row < kTypeRows.size(); ++row) {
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
