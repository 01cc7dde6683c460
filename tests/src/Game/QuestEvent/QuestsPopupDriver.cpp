/*
 * Stands in for the quests popup in tests, turning its taps, tabs, opening and closing into calls
 * on the quests system and parser it is given. Open binds the event and the panel and registers
 * for refreshes, the tap methods work on that binding, and Close undoes it. Whatever the screen
 * would show goes out as a bag of text values through the resolve callback, at the opening and
 * again after each refresh. The event is kept between openings, so a second Open finds the state
 * left by the first.
 */
#include "src/Game/QuestEvent/QuestsPopupDriver.h"

#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/compat/Parse.h"

#include "Resource/SimpleResourceGroup.h"
#include "Shared/Templates/Components/Quests/QuestComponent.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

// The popup's countdowns take a moment in UTC, while the system answers in local time.
std::string UtcMilliseconds(const platform::DateTime& local) { return std::to_string(local.ToUniversalTime().ToUnixMilliseconds()); }

const char* Flag(bool value) { return value ? "true" : "false"; }

}  // namespace

QuestsPopupDriver::QuestsPopupDriver(std::shared_ptr<IQuestsEventSystem> questsEventSystem,
                                     std::shared_ptr<IResourceParserSystem> resourceParserSystem,
                                     std::shared_ptr<FakeQuestsEvent> questEvent)
    : _questsEventSystem(std::move(questsEventSystem)),
      _resourceParserSystem(std::move(resourceParserSystem)),
      _questEvent(questEvent ? std::move(questEvent) : std::make_shared<FakeQuestsEvent>()) {}

void QuestsPopupDriver::Open(QuestInfoComponent* questInfo, std::shared_ptr<const IResourceLocatorsController> resourceLocators,
                             ResolveTemplate resolveTemplate) {
    _questInfo = questInfo;
    _resolveTemplate = std::move(resolveTemplate);
    // Clears a fast refresh left on from an earlier opening, before Initialize looks at the
    // refresh times.
    _questsEventSystem->SetDebugFastRefresh(false);
    _questsEventSystem->Initialize(_questEvent, std::move(resourceLocators));
    // Registered after Initialize, so a renewal made during the opening does not come through
    // Refresh; the resolve below shows its result anyway. The callback holds a bare this, which
    // Close releases.
    _questsEventSystem->SetOnQuestsRefreshedCallback([this] { Refresh(); });
    _questsEventSystem->SetupQuests(questInfo);
    if (questInfo) questInfo->SwitchToScreen(QuestType::Daily);
    if (_resolveTemplate) _resolveTemplate(TemplateData());
    _questsEventSystem->UpdateComponents();
    // The opening animation is not played: its end is now.
    _questsEventSystem->UpdateAnimationComponents();
    GameLogger::LogInformation("[QuestsPopup] Opened");
}

void QuestsPopupDriver::Refresh() {
    ++_refreshesSeen;
    if (_resolveTemplate) _resolveTemplate(TemplateData());
}

platform::Task<> QuestsPopupDriver::RunRefreshChecks(platform::CancellationToken cancellationToken) {
    while (!cancellationToken.IsCancellationRequested()) {
        co_await _questsEventSystem->WaitForQuestUpdate(cancellationToken);
        // A cancelled wait returns without an exception, so the token is looked at again here;
        // otherwise one more check would run after the cancel, perhaps on a closed popup.
        if (cancellationToken.IsCancellationRequested()) co_return;
        _questsEventSystem->CheckQuestRefreshes();
    }
}

void QuestsPopupDriver::SwitchTab(QuestType questType) {
    if (QuestInfoComponent* questInfo = _questInfo.Get()) questInfo->SwitchToScreen(questType);
    _questsEventSystem->UpdateComponents();
}

std::shared_ptr<IResourceGroup> QuestsPopupDriver::ClaimRow(QuestType questType, platform::CancellationToken cancellationToken) {
    // Read before the claim, because afterwards these quests are no longer claimable and their
    // rewards could not be listed.
    const auto rewards = _questsEventSystem->GetAllClaimableRewards(questType);
    if (rewards.empty()) return nullptr;
    auto combined = std::make_shared<SimpleResourceGroup>();
    for (const std::string& reward : rewards) {
        // All rewards are parsed before anything is claimed, so a text that fails to parse throws
        // while the quests are still unclaimed. The items are gathered into one flat group:
        // questtokens:5 and coins:100 give one group with two items.
        const auto group = _resourceParserSystem->Parse(reward);
        for (const auto& item : group->Items()) combined->Items().push_back(item);
        for (const auto& child : group->ChildGroups()) combined->ChildGroups().push_back(child);
    }
    _questsEventSystem->ClaimAllQuestsOfType(questType, std::move(cancellationToken));
    return combined;
}

bool QuestsPopupDriver::TapChest(const std::string& chestName, platform::CancellationToken cancellationToken) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Splits at each underscore, and the last part is added before the loop ends: Daily_Chest_1
    // becomes Daily, Chest and 1. The third part is the chest number, and a first part other than
    // Daily means weekly.
    for (size_t at = chestName.find('_'); ; at = chestName.find('_', start)) {
        parts.push_back(chestName.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    int32_t chestIndex = 0;
    if (parts.size() < 3 || !platform::Parse::TryInt32(parts[2], chestIndex)) return false;
    const QuestType questType = parts[0] == "Daily" ? QuestType::Daily : QuestType::Weekly;
    QuestInfoComponent* questInfo = _questInfo.Get();
    // A claimed chest is turned away before its tokens are looked at, since claiming does not take
    // tokens away here and the total would still be enough.
    if (!questInfo || _questsEventSystem->IsChestClaimed(questType, chestIndex)) return false;
    const auto tokens = static_cast<int32_t>(_questsEventSystem->GetQuestTokensByType(questType));
    if (!questInfo->CanClaimChest(questType, chestIndex, tokens)) return false;
    questInfo->PlayChestOpenAnimation(questType, chestIndex, std::move(cancellationToken));
    _questsEventSystem->ClaimChest(questType, chestIndex);
    return true;
}

std::optional<MainScreenTo> QuestsPopupDriver::TapGoNow(DynamicComponent* button) {
    QuestComponent* row = _questsEventSystem->GetQuestFromComponent(button);
    if (!row) return std::nullopt;
    // The destination comes from the system's definition for the row's id, so a row whose quest is
    // no longer known gives no destination.
    const auto definition = _questsEventSystem->GetQuestDefinition(row->questId());
    if (!definition) return std::nullopt;
    return definition->toScreen;
}

TemplateDataBag QuestsPopupDriver::TemplateData() {
    // Asked from the system on each call, so the bag shows the state of this moment. Each token
    // total is used twice, for the label and for the progress bar, and thus the two agree.
    const std::string daily = std::to_string(_questsEventSystem->GetQuestTokensByType(QuestType::Daily));
    const std::string weekly = std::to_string(_questsEventSystem->GetQuestTokensByType(QuestType::Weekly));
    return {
        {"DailyQuestTokens.Text", daily},
        {"WeeklyQuestTokens.Text", weekly},
        {"DailiesProgressBar.CurrentValue", daily},
        {"WeekliesProgressBar.CurrentValue", weekly},
        {"Daily_EndsIn.EndTime", UtcMilliseconds(_questsEventSystem->GetNextDailyRefreshTime())},
        {"Weekly_EndsIn.EndTime", UtcMilliseconds(_questsEventSystem->GetNextWeeklyRefreshTime())},
        {"DailiesFinishedText.Enabled", Flag(_questsEventSystem->AreAllAvailableQuestsCompleted(QuestType::Daily))},
        {"WeekliesFinishedText.Enabled", Flag(_questsEventSystem->AreAllAvailableQuestsCompleted(QuestType::Weekly))},
        {"AchievementsFinishedText.Enabled", Flag(_questsEventSystem->AreAllAvailableQuestsCompleted(QuestType::Achievement))},
    };
}

void QuestsPopupDriver::Close() {
    // The callback goes first, so nothing that happens during Cleanup can resolve the template of
    // a closing popup. The refresh count is kept across openings.
    _questsEventSystem->SetOnQuestsRefreshedCallback(nullptr);
    _questsEventSystem->Cleanup();
    _questInfo = nullptr;
    _resolveTemplate = nullptr;
    GameLogger::LogInformation("[QuestsPopup] Closed");
}

}  // namespace quorvex
