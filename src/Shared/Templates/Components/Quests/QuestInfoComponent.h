#pragma once

#include <cstdint>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"

#include "Shared/Templates/Components/ButtonComponent.h"
#include "Shared/Templates/Components/ProgressBar/ProgressBarComponent.h"
#include "Shared/Templates/Components/Quests/QuestChest.h"
#include "Shared/Templates/Components/Quests/QuestComponent.h"
#include "Shared/Templates/QuestType.h"

namespace quorvex {

// The quests panel: three tab pages, the row templates and where they are cloned, token counters
// and bars, chests along the daily and weekly bars, and all-done texts. Tokens fill a bar of 100.
// It only shows what the quests event tells it.
class QuestInfoComponent : public platform::Component {
public:
    using IsChestClaimed = std::function<bool(QuestType questType, int32_t chestIndex)>;

    ButtonComponent* GetNavigationButton(QuestType questType) const;
    DynamicComponent* GetQuestTokensDC(QuestType questType) const;
    DynamicComponent* GetFinishedTextDC(QuestType questType) const;
    platform::GameObject* GetScreenByQuestType(QuestType questType) const;
    std::pair<QuestComponent*, platform::GameObject*> GetSpawnInfoByQuestType(QuestType questType) const;
    platform::GameObject* GetQuestTokenLocator() const { return _questTokenLocator.Get(); }

    // Resolves the finished text alone against "name.Enabled" = "true" or "false".
    void UpdateFinishedTextComponent(QuestType questType, bool areAllQuestsCompleted);
    void UpdateAllFinishedTextComponents(const std::function<bool(QuestType)>& areAllQuestsCompletedFunc);

    std::tuple<float, float, ProgressBarComponent*> GetProgressBarValues(QuestType questType, int32_t oldQuestTokensCount,
                                                                         int32_t newQuestTokensCount) const;
    void SetProgressBarValue(QuestType questType, int32_t oldQuestTokensCount, int32_t newQuestTokensCount);
    void AnimateProgressBarValue(QuestType questType, int32_t oldQuestTokensCount, int32_t newQuestTokensCount,
                                 IsChestClaimed isChestClaimed, platform::CancellationToken cancellationToken);

    void SwitchToScreen(QuestType questType);

    // Chest indices start at 1. A bar without chests has nothing to claim.
    void PlayChestOpenAnimation(QuestType questType, int32_t chestIndex, platform::CancellationToken cancellationToken);
    bool CanClaimChest(QuestType questType, int32_t chestIndex, int32_t currentQuestTokens) const;
    void FastForwardClaimedChests(QuestType questType, const IsChestClaimed& isChestClaimed);
    void UpdateChestGlowAnimations(QuestType questType, int32_t questTokens, const IsChestClaimed& isChestClaimed);

    static void DescribeFields(platform::Fields<QuestInfoComponent>& fields);

    platform::ObjectRef<QuestComponent> _dailyQuestTemplate;
    platform::ObjectRef<QuestComponent> _weeklyQuestTemplate;
    platform::ObjectRef<QuestComponent> _achievementQuestTemplate;
    platform::ObjectRef<platform::GameObject> _dailySpawnParent;
    platform::ObjectRef<platform::GameObject> _weeklySpawnParent;
    platform::ObjectRef<platform::GameObject> _achievementSpawnParent;
    platform::ObjectRef<platform::GameObject> _questTokenLocator;
    platform::ObjectRef<DynamicComponent> _dailyQuestTokensDC;
    platform::ObjectRef<DynamicComponent> _weeklyQuestTokensDC;
    platform::ObjectRef<DynamicComponent> _dailiesFinishedTextDC;
    platform::ObjectRef<DynamicComponent> _weekliesFinishedTextDC;
    platform::ObjectRef<DynamicComponent> _achievementsFinishedTextDC;
    platform::ObjectRef<ButtonComponent> _dailyButton;
    platform::ObjectRef<ButtonComponent> _weeklyButton;
    platform::ObjectRef<ButtonComponent> _achievementButton;
    platform::ObjectRef<platform::GameObject> _dailiesScreen;
    platform::ObjectRef<platform::GameObject> _weekliesScreen;
    platform::ObjectRef<platform::GameObject> _achievementsScreen;
    platform::ObjectRef<ProgressBarComponent> _dailyProgressBar;
    platform::ObjectRef<ProgressBarComponent> _weeklyProgressBar;
    std::vector<platform::ObjectRef<QuestChest>> _dailyChests;
    std::vector<platform::ObjectRef<QuestChest>> _weeklyChests;

private:
    const std::vector<platform::ObjectRef<QuestChest>>& ChestsOf(QuestType questType) const;
    // The tokens each chest needs more than the one before; 0 for a bar without chests.
    int32_t ChestStep(QuestType questType) const;

    // The one-entry bags the finished texts resolve against alone.
    TemplateDataBag _finishedBags[3];
};

}  // namespace quorvex
