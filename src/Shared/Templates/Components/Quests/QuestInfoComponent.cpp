/*
 * Manages a quest page with daily, weekly and achievement screens: it picks the references that
 * belong to a quest type, fills the token bars and plays the chests along them. Bars and chests
 * share one scale of 100 tokens, so chest thresholds follow from the number of chests. When a bar
 * animation completes, its callback starts the glow of chests that are reached but unclaimed.
 * Claim state is not stored here; callers pass in a function that answers for a quest type and a
 * chest number counted from 1.
 */
#include "Shared/Templates/Components/Quests/QuestInfoComponent.h"

#include <algorithm>

#include "platform/compat/FloatMath.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/SuppressCancellationThrow.h"

#include "Shared/Templates/Contracts/TemplateConstants.h"
#include "Shared/Templates/TemplatesForgetContexts.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

// Both the length of a full bar and the amount ChestStep divides among the chests, so changing it
// moves the bar and the thresholds together.
constexpr float tokensPerBar = 100.0f;

// Takes the chest by shared pointer, so the coroutine frame owns a share of it until the opening
// ends. Cancellation counts as a normal end here; other exceptions pass on to the awaiting side.
platform::Task<> PlayChestOpening(std::shared_ptr<QuestChest> chest, platform::CancellationToken cancellationToken) {
    try {
        co_await chest->PlayChestOpenAnimation(cancellationToken);
    } catch (const platform::OperationCanceledException&) {
    }
}

}  // namespace

ButtonComponent* QuestInfoComponent::GetNavigationButton(QuestType questType) const {
    switch (questType) {
        case QuestType::Daily: return _dailyButton.Get();
        case QuestType::Weekly: return _weeklyButton.Get();
        case QuestType::Achievement: return _achievementButton.Get();
    }
    // Reached for a value outside the three named types. With no default in the switch, compilers
    // can warn when a new quest type is not handled.
    return nullptr;
}

DynamicComponent* QuestInfoComponent::GetQuestTokensDC(QuestType questType) const {
    switch (questType) {
        case QuestType::Daily: return _dailyQuestTokensDC.Get();
        case QuestType::Weekly: return _weeklyQuestTokensDC.Get();
        // Achievements have no token display, so callers have to expect null.
        default: return nullptr;
    }
}

DynamicComponent* QuestInfoComponent::GetFinishedTextDC(QuestType questType) const {
    switch (questType) {
        case QuestType::Daily: return _dailiesFinishedTextDC.Get();
        case QuestType::Weekly: return _weekliesFinishedTextDC.Get();
        case QuestType::Achievement: return _achievementsFinishedTextDC.Get();
    }
    return nullptr;
}

platform::GameObject* QuestInfoComponent::GetScreenByQuestType(QuestType questType) const {
    switch (questType) {
        case QuestType::Daily: return _dailiesScreen.Get();
        case QuestType::Weekly: return _weekliesScreen.Get();
        case QuestType::Achievement: return _achievementsScreen.Get();
    }
    return nullptr;
}

// The row template and the object to spawn under belong together; an unknown type gives null for
// both, and either may also be null when it is not assigned.
std::pair<QuestComponent*, platform::GameObject*> QuestInfoComponent::GetSpawnInfoByQuestType(QuestType questType) const {
    switch (questType) {
        case QuestType::Daily: return {_dailyQuestTemplate.Get(), _dailySpawnParent.Get()};
        case QuestType::Weekly: return {_weeklyQuestTemplate.Get(), _weeklySpawnParent.Get()};
        case QuestType::Achievement: return {_achievementQuestTemplate.Get(), _achievementSpawnParent.Get()};
    }
    return {nullptr, nullptr};
}

void QuestInfoComponent::UpdateFinishedTextComponent(QuestType questType, bool areAllQuestsCompleted) {
    DynamicComponent* text = GetFinishedTextDC(questType);
    if (!text) return;
    // One bag per quest type, held by the component because the text is given its address. With a
    // single shared bag, updating one type would overwrite the data of another.
    TemplateDataBag& bag = _finishedBags[static_cast<int32_t>(questType)];
    bag = {{text->GetDataKey(TemplateConstants::COMPONENT_FIELD_ENABLED), areAllQuestsCompleted ? "true" : "false"}};
    text->UpdateData(&bag);
    text->Resolve();
}

void QuestInfoComponent::UpdateAllFinishedTextComponents(const std::function<bool(QuestType)>& areAllQuestsCompletedFunc) {
    for (QuestType type : {QuestType::Daily, QuestType::Weekly, QuestType::Achievement}) {
        // Asks the function once per type, in the order daily, weekly, achievement.
        UpdateFinishedTextComponent(type, areAllQuestsCompletedFunc(type));
    }
}

std::tuple<float, float, ProgressBarComponent*> QuestInfoComponent::GetProgressBarValues(QuestType questType,
                                                                                        int32_t oldQuestTokensCount,
                                                                                        int32_t newQuestTokensCount) const {
    ProgressBarComponent* bar = questType == QuestType::Daily    ? _dailyProgressBar.Get()
                                : questType == QuestType::Weekly ? _weeklyProgressBar.Get()
                                                                 : nullptr;
    if (!bar) return {0.0f, 0.0f, nullptr};
    // Turns token counts into ratios: 45 tokens give 0.45, and a new count of 130 is held at 1.
    return {static_cast<float>(oldQuestTokensCount) / tokensPerBar, platform::FloatMath::Clamp01(static_cast<float>(newQuestTokensCount) / tokensPerBar),
            bar};
}

void QuestInfoComponent::SetProgressBarValue(QuestType questType, int32_t oldQuestTokensCount, int32_t newQuestTokensCount) {
    auto [oldValue, newValue, bar] = GetProgressBarValues(questType, oldQuestTokensCount, newQuestTokensCount);
    // Places the bar at the old count, which is where AnimateProgressBarValue starts from. The
    // maximum is 1 because the value is already a ratio.
    if (bar) bar->SetValue(oldValue, 1.0f);
}

void QuestInfoComponent::AnimateProgressBarValue(QuestType questType, int32_t oldQuestTokensCount, int32_t newQuestTokensCount,
                                                 IsChestClaimed isChestClaimed, platform::CancellationToken cancellationToken) {
    auto [oldValue, newValue, bar] = GetProgressBarValues(questType, oldQuestTokensCount, newQuestTokensCount);
    if (!bar) return;
    // The bar may outlive this component, and the callback captures a raw this. The weak pointer
    // lets it notice that the component is gone and do nothing.
    std::weak_ptr<platform::Object> alive = weak_from_this();
    bar->SetValueAnimated(
        oldValue, newValue, 1.0f,
        [this, alive, questType, newQuestTokensCount, isChestClaimed = std::move(isChestClaimed)] {
            // Also runs when the token is cancelled, since the bar then jumps to its end and calls
            // back. The glow is thus updated on either way out.
            if (!alive.expired()) UpdateChestGlowAnimations(questType, newQuestTokensCount, isChestClaimed);
        },
        std::move(cancellationToken));
}

void QuestInfoComponent::SwitchToScreen(QuestType questType) {
    // Hides every page before showing one, so no two stay visible together. Unassigned pages are
    // skipped, and a type without a page leaves all of them hidden.
    for (const auto* page : {&_dailiesScreen, &_weekliesScreen, &_achievementsScreen}) {
        if (platform::GameObject* object = page->Get()) object->SetActive(false);
    }
    if (platform::GameObject* page = GetScreenByQuestType(questType)) page->SetActive(true);
}

const std::vector<platform::ObjectRef<QuestChest>>& QuestInfoComponent::ChestsOf(QuestType questType) const {
    // Every type other than Daily gets the weekly list, achievements included, so the chest
    // methods are meaningful for Daily and Weekly only.
    return questType == QuestType::Daily ? _dailyChests : _weeklyChests;
}

int32_t QuestInfoComponent::ChestStep(QuestType questType) const {
    const auto count = static_cast<int32_t>(ChestsOf(questType).size());
    // Integer division: 5 chests give a step of 20, while 3 give 33 and put the last threshold at
    // 99. The check for 0 avoids dividing by zero.
    return count == 0 ? 0 : static_cast<int32_t>(tokensPerBar) / count;
}

void QuestInfoComponent::PlayChestOpenAnimation(QuestType questType, int32_t chestIndex,
                                                platform::CancellationToken cancellationToken) {
    const auto& chests = ChestsOf(questType);
    // Chest numbers start at 1, so 0 is rejected and the list's size is the last valid number.
    if (chestIndex < 1 || chestIndex > static_cast<int32_t>(chests.size())) throw platform::ArgumentOutOfRangeException("index");
    QuestChest* chest = chests[static_cast<size_t>(chestIndex - 1)].Get();
    if (!chest) throw platform::NullReferenceException();
    // Starts the opening without waiting for it. The chest is passed as a shared pointer because
    // this call returns before the animation ends.
    TaskExtensions::Forget(PlayChestOpening(chest->KeepAlive<QuestChest>(), std::move(cancellationToken)),
                           TemplatesForgetContexts::QUEST_INFO_COMPONENT1);
}

bool QuestInfoComponent::CanClaimChest(QuestType questType, int32_t chestIndex, int32_t currentQuestTokens) const {
    // Without chests the step is 0, and any count from 0 up would pass the comparison below.
    if (ChestsOf(questType).empty()) return false;
    // With 4 chests the step is 25, so chest 3 can be claimed from 75 tokens on. Whether it has
    // been claimed already is not checked here.
    return currentQuestTokens >= ChestStep(questType) * chestIndex;
}

void QuestInfoComponent::FastForwardClaimedChests(QuestType questType, const IsChestClaimed& isChestClaimed) {
    const auto& chests = ChestsOf(questType);
    for (size_t i = 0; i < chests.size(); ++i) {
        // The list counts from 0 and the claim function from 1, hence the shift.
        if (!isChestClaimed(questType, static_cast<int32_t>(i + 1))) continue;
        if (QuestChest* chest = chests[i].Get()) chest->FastForwardChestOpenAnimation();
    }
}

void QuestInfoComponent::UpdateChestGlowAnimations(QuestType questType, int32_t questTokens, const IsChestClaimed& isChestClaimed) {
    const platform::GameObject* page = GetScreenByQuestType(questType);
    const auto& chests = ChestsOf(questType);
    // Does nothing while the page is hidden, so a call made before SwitchToScreen shows the page
    // has to be repeated afterwards.
    if (!page || !page->activeInHierarchy() || chests.empty()) return;
    const int32_t step = ChestStep(questType);
    for (size_t i = 0; i < chests.size(); ++i) {
        const auto index = static_cast<int32_t>(i + 1);
        // Skips chests not yet reached and claimed ones; on a claimed chest the loop would replace
        // the opened pose, as both use the same player.
        if (questTokens < step * index || isChestClaimed(questType, index)) continue;
        if (QuestChest* chest = chests[i].Get()) chest->PlayChestGlowAnimationLoop();
    }
}

// Lists the scene references but not _finishedBags, whose entries UpdateFinishedTextComponent
// rebuilds on each call.
void QuestInfoComponent::DescribeFields(platform::Fields<QuestInfoComponent>& fields) {
    using C = QuestInfoComponent;
    fields.Add("_dailyQuestTemplate", &C::_dailyQuestTemplate)
        .Add("_weeklyQuestTemplate", &C::_weeklyQuestTemplate)
        .Add("_achievementQuestTemplate", &C::_achievementQuestTemplate)
        .Add("_dailySpawnParent", &C::_dailySpawnParent)
        .Add("_weeklySpawnParent", &C::_weeklySpawnParent)
        .Add("_achievementSpawnParent", &C::_achievementSpawnParent)
        .Add("_questTokenLocator", &C::_questTokenLocator)
        .Add("_dailyQuestTokensDC", &C::_dailyQuestTokensDC)
        .Add("_weeklyQuestTokensDC", &C::_weeklyQuestTokensDC)
        .Add("_dailiesFinishedTextDC", &C::_dailiesFinishedTextDC)
        .Add("_weekliesFinishedTextDC", &C::_weekliesFinishedTextDC)
        .Add("_achievementsFinishedTextDC", &C::_achievementsFinishedTextDC)
        .Add("_dailyButton", &C::_dailyButton)
        .Add("_weeklyButton", &C::_weeklyButton)
        .Add("_achievementButton", &C::_achievementButton)
        .Add("_dailiesScreen", &C::_dailiesScreen)
        .Add("_weekliesScreen", &C::_weekliesScreen)
        .Add("_achievementsScreen", &C::_achievementsScreen)
        .Add("_dailyProgressBar", &C::_dailyProgressBar)
        .Add("_weeklyProgressBar", &C::_weeklyProgressBar)
        .Add("_dailyChests", &C::_dailyChests)
        .Add("_weeklyChests", &C::_weeklyChests);
}

PLATFORM_REGISTER_TYPE(QuestInfoComponent)

}  // namespace quorvex
