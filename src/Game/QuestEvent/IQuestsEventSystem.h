#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/compat/DateTime.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "SellX/ISellXQuestsEvent.h"
#include "Shared/Templates/QuestDefinition.h"
#include "Shared/Templates/QuestType.h"
#include "Utils/IResourceLocatorsController.h"

namespace quorvex {

class DynamicComponent;
class QuestComponent;
class QuestInfoComponent;

// The daily and weekly quests and the achievements of a live-ops quests event, driven by the
// quests popup: selection, renewal at local midnight (weekly on Sunday), progress, claims, tokens
// and chests, and the rows and counters of the quest screen. It grants no resources itself.
class IQuestsEventSystem {
public:
    virtual ~IQuestsEventSystem() = default;

    // Binds the event and the hub's reward targets, merges the tracked counts and renews what is due.
    virtual void Initialize(std::shared_ptr<ISellXQuestsEvent> questEvent,
                            std::shared_ptr<const IResourceLocatorsController> resourceLocatorsController) = 0;
    virtual void SetupQuests(QuestInfoComponent* questInfo) = 0;
    virtual void UpdateComponents() = 0;
    virtual void UpdateAnimationComponents() = 0;
    virtual void UpdateFinishedTextComponents() = 0;
    virtual void CheckQuestRefreshes() = 0;
    // Does not test claimability: its callers do. A reward that does not parse raises the
    // parser's error after the claim itself was recorded.
    virtual void CompleteQuest(const std::string& questId, platform::CancellationToken cancellationToken) = 0;
    virtual void ClaimAllQuestsOfType(QuestType questType, platform::CancellationToken cancellationToken) = 0;
    virtual std::vector<std::string> GetAllClaimableRewards(QuestType questType) = 0;
    // The row whose claim or go-now button was tapped.
    virtual QuestComponent* GetQuestFromComponent(DynamicComponent* clickedComponent) = 0;
    // The configured definition, not a tier's copy.
    virtual std::optional<QuestDefinition> GetQuestDefinition(const std::string& questId) = 0;
    // Chest numbers start at 1.
    virtual bool IsChestClaimed(QuestType questType, int32_t chestIndex) = 0;
    virtual void ClaimChest(QuestType questType, int32_t chestIndex) = 0;
    virtual void Cleanup() = 0;
    // Renews every 30 s instead of at midnight; only where the debug-build rule allows.
    virtual void SetDebugFastRefresh(bool enabled) = 0;
    virtual void SetOnQuestsRefreshedCallback(std::function<void()> callback) = 0;
    // Ends after 5 s of real time; cancellation ends it quietly.
    virtual platform::Task<> WaitForQuestUpdate(platform::CancellationToken cancellationToken) = 0;
    // On the local clock.
    virtual platform::DateTime GetNextDailyRefreshTime() = 0;
    virtual platform::DateTime GetNextWeeklyRefreshTime() = 0;
    virtual int64_t GetQuestTokensByType(QuestType questType) = 0;
    virtual bool AreAllAvailableQuestsCompleted(QuestType questType) = 0;
};

}  // namespace quorvex
