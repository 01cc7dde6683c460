/*
 * Quest side of a live event: daily, weekly and achievement quests with their progress, tokens and
 * chests, plus the screen rows that show them. Initialize supplies the event and SetupQuests the
 * screen, so either can be absent when a method runs. What must last is kept as texts in the
 * event's state bag and goes through ReadText and WriteText, while the quests on offer, the row
 * references and the callback live only in this object.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/FunctionChain.h"
#include "platform/scene/ObjectRef.h"

#include "Base/OrderedMap.h"
#include "Contracts/ISellXProxyService.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/QuestEvent/IQuestTrackingPersistenceService.h"
#include "Game/QuestEvent/IQuestsEventSystem.h"
#include "Game/TimeSystem/ITimeSystem.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"
#include "Shared/Templates/Components/Quests/QuestComponent.h"
#include "Shared/Templates/Components/Quests/QuestInfoComponent.h"
#include "Shared/Templates/Contracts/TemplateDataBag.h"
#include "Shared/Templates/QuestEventConfiguration.h"

namespace quorvex {

// Keeps no copy of the quest state: every query parses the bound event's state bag again and
// every change writes a whole text back, so the live-ops state saves it with the event.
class QuestsEventSystem final : public IQuestsEventSystem {
public:
    // Keys of the bound event's state bag.
    static constexpr const char* CompletedQuestsKey = "CompletedQuests";
    // These strings are the stored names, so changing one leaves values already saved under the
    // old name unread.
    static constexpr const char* QuestProgressKey = "QuestProgress";
    static constexpr const char* DailyQuestTokensKey = "DailyQuestTokens";
    static constexpr const char* WeeklyQuestTokensKey = "WeeklyQuestTokens";
    static constexpr const char* DailyQuestIdsKey = "DailyQuestIds";
    static constexpr const char* WeeklyQuestIdsKey = "WeeklyQuestIds";
    static constexpr const char* AchievementTiersKey = "AchievementTiers";
    static constexpr const char* ClaimedDailyChestsKey = "ClaimedDailyChests";
    static constexpr const char* ClaimedWeeklyChestsKey = "ClaimedWeeklyChests";
    static constexpr const char* LastDailyRefreshKey = "LastDailyRefresh";
    static constexpr const char* LastWeeklyRefreshKey = "LastWeeklyRefresh";

    // This limit is in milliseconds, so 30'000 is half a minute, while QuestUpdateSeconds below is
    // in seconds; convert before comparing the two.
    static constexpr int64_t FastRefreshMilliseconds = 30'000;
    static constexpr double QuestUpdateSeconds = 5.0;

    // The event is not among the arguments: _questEvent stays empty until Initialize supplies it.
    QuestsEventSystem(std::shared_ptr<IGameAnalyticsSystem> gameAnalyticsSystem,
                      std::shared_ptr<const QuestEventConfiguration> questConfiguration,
                      std::shared_ptr<ISellXProxyService> sellXProxyService, std::shared_ptr<IResourceParserSystem> resourceParserSystem,
                      std::shared_ptr<IQuestTrackingPersistenceService> questTrackingPersistenceService,
                      std::shared_ptr<ITimeSystem> timeSystem);

    // Each call has to be matched by a Cleanup, because every Initialize leaves one more entry in
    // _questTokenTargets until it is undone.
    void Initialize(std::shared_ptr<ISellXQuestsEvent> questEvent,
                    std::shared_ptr<const IResourceLocatorsController> resourceLocatorsController) override;
    void SetupQuests(QuestInfoComponent* questInfo) override;
    void UpdateComponents() override;
    void UpdateAnimationComponents() override;
    void UpdateFinishedTextComponents() override;
    void CheckQuestRefreshes() override;
    void CompleteQuest(const std::string& questId, platform::CancellationToken cancellationToken) override;
    void ClaimAllQuestsOfType(QuestType questType, platform::CancellationToken cancellationToken) override;
    std::vector<std::string> GetAllClaimableRewards(QuestType questType) override;
    QuestComponent* GetQuestFromComponent(DynamicComponent* clickedComponent) override;
    std::optional<QuestDefinition> GetQuestDefinition(const std::string& questId) override;
    bool IsChestClaimed(QuestType questType, int32_t chestIndex) override;
    void ClaimChest(QuestType questType, int32_t chestIndex) override;
    void Cleanup() override;
    void SetDebugFastRefresh(bool enabled) override;
    // There is room for one listener: a second call replaces the first callback, and an empty
    // function removes it.
    void SetOnQuestsRefreshedCallback(std::function<void()> callback) override { _onQuestsRefreshed = std::move(callback); }
    platform::Task<> WaitForQuestUpdate(platform::CancellationToken cancellationToken) override;
    platform::DateTime GetNextDailyRefreshTime() override;
    platform::DateTime GetNextWeeklyRefreshTime() override;
    int64_t GetQuestTokensByType(QuestType questType) override;
    bool AreAllAvailableQuestsCompleted(QuestType questType) override;

    // The quests on offer by type, none before the first generation.
    const std::map<QuestType, std::vector<QuestDefinition>>* availableQuests() const {
        // The pointer leads into this object's own optional, so the caller must not keep it past a
        // reset of the selection or the life of the system.
        return _availableQuests ? &*_availableQuests : nullptr;
    }
    // The progress the state bag holds for a quest, 0 when none.
    int32_t GetQuestProgress(const std::string& questId) const;

private:
    using Entries = std::vector<std::pair<std::string, int32_t>>;

    // State-bag texts; while no event is bound reads are empty and writes are dropped.
    std::string ReadText(const char* key) const;
    void WriteText(const char* key, const std::string& value);
    std::vector<std::string> ReadIdList(const char* key) const;
    // The set drops repeats and sorts the ids, so the order in the stored text is lost here.
    // WriteCompletedQuests takes a list instead and leaves the order to its caller.
    std::set<std::string> ReadCompletedQuests() const;
    void WriteCompletedQuests(const std::vector<std::string>& ids);
    // A list of pairs keeps the stored order and does not itself prevent two entries with the same
    // id.
    Entries ReadEntries(const char* key) const;
    void WriteEntries(const char* key, const Entries& entries);
    // The bag has chest keys for the daily and weekly types only; there is none for achievements.
    std::set<int32_t> ReadChests(QuestType questType) const;
    int64_t ReadStamp(const char* key) const;
    void WriteStamp(const char* key, const platform::DateTime& now);

    void LoadQuestState();
    void RefreshQuests(QuestType questType);
    void GenerateAvailableQuests();
    // The bag keeps bare ids for the daily and weekly selections, so the full definitions have to
    // come from the configured list passed in.
    std::vector<QuestDefinition> SelectionFromIds(const std::vector<std::string>& ids, const std::vector<QuestDefinition>& configured,
                                                  const std::set<std::string>& completed) const;
    // Being const, it hands its picks back and leaves storing them in _availableQuests to a caller
    // that may change the object.
    std::vector<QuestDefinition> GetRandomQuests(const std::vector<QuestDefinition>& candidates) const;
    std::vector<QuestDefinition> GenerateProgressiveAchievements() const;
    // The base comes in as const and the result is a separate value, so the configured definition
    // is not altered by building a tier from it.
    static QuestDefinition CreateQuestDefinitionForTier(const QuestDefinition& base, int32_t tier);
    void RefreshAchievementProgression(const std::string& achievementId, QuestComponent* row);
    static platform::DateTime GetLastSundayMidnight(const platform::DateTime& value);
    // Completed ids and progress each share one text across all quest types, so only the entries
    // of the given type may go; blanking the whole text would also lose the other types.
    void RemoveCompletedQuestsByType(QuestType questType);
    void RemoveQuestProgressByType(QuestType questType);
    // Claimed chests have a key per type, so one type's text can be emptied without touching the
    // other's.
    void ClearClaimedChests(QuestType questType);
    void SetQuestProgress(const std::string& questId, int32_t progress);
    void AddQuestTokens(QuestType questType, int64_t amount);
    int64_t GetTokenAmountFromReward(const std::string& rewardResourceString);
    void UpdateQuestTokensText(QuestType questType);
    void UpdateRedPipIndicators();
    bool HasClaimableQuests(QuestType questType);
    // The completed set is passed in so that a pass over many quests can parse the bag once and
    // reuse the result, instead of parsing it again for each quest.
    bool IsClaimable(const QuestDefinition& quest, const std::set<std::string>& completed) const;
    void ClearAllQuests();
    void CreateQuestComponent(const QuestDefinition& quest, QuestComponent* rowTemplate, platform::GameObject* spawnParent);
    void SetQuestClaimed(const std::string& questId);
    void RemoveQuestFromAvailable(const QuestDefinition& quest);
    void AdvanceAchievementTier(const QuestDefinition& achievement);
    platform::ObjectRef<platform::Transform> GetQuestTokenTarget() const;
    QuestComponent* LiveRow(const std::string& questId) const;
    QuestInfoComponent* BoundQuestInfo() const { return _questInfo.Get(); }
    // Both halves are needed: a screen can be bound before the first generation, and quests can
    // exist with no screen. An empty map still counts as generated, since only its presence is
    // tested.
    bool CanUpdateScreen() const { return BoundQuestInfo() && _availableQuests.has_value(); }
    QuestInfoComponent::IsChestClaimed ChestClaimedPredicate();

    std::shared_ptr<IGameAnalyticsSystem> _gameAnalyticsSystem;
    std::shared_ptr<const QuestEventConfiguration> _questConfiguration;
    std::shared_ptr<ISellXProxyService> _sellXProxyService;
    std::shared_ptr<IResourceParserSystem> _resourceParserSystem;
    std::shared_ptr<IQuestTrackingPersistenceService> _questTrackingPersistenceService;
    std::shared_ptr<ITimeSystem> _timeSystem;
    std::shared_ptr<ISellXQuestsEvent> _questEvent;
    // Keys Daily, Weekly, Achievement: every pass over the types follows that order.
    std::optional<std::map<QuestType, std::vector<QuestDefinition>>> _availableQuests;
    std::shared_ptr<const IResourceLocatorsController> _resourceLocatorsController;
    platform::ObjectRef<QuestInfoComponent> _questInfo;
    OrderedMap<std::string, platform::ObjectRef<QuestComponent>> _questComponents;
    // No state-bag key exists for this flag, so a new instance starts with it off.
    bool _debugFastRefresh = false;
    // May be empty, and calling an empty std::function throws, so test it before the call.
    std::function<void()> _onQuestsRefreshed;
    // One entry per Initialize not yet undone by a Cleanup.
    std::vector<ISellXProxyService::QuestTokenTarget::Id> _questTokenTargets;
    // The one-entry bags the token counters resolve against.
    TemplateDataBag _questTokenBags[2];
};

}  // namespace quorvex
