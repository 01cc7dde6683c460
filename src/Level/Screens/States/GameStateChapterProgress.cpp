/*
 * Runs the chapter progress step after a level as one coroutine. RunProgress subscribes to button
 * clicks, creates the screen, fills in the tip, the time bar and the rewards of three objectives,
 * shows it and waits for the click that ProcessUserInput accepts. The subscription and the wait
 * loop communicate through _lastButtonEvent. Once the screen exists, a normal end and an exception
 * both go through Cleanup, which starts the hide animation and drops the subscription.
 */
#include "Level/Screens/States/GameStateChapterProgress.h"

#include <utility>

#include "Constants/ForgetContexts.h"
#include "Constants/ScopeNames.h"
#include "Level/Enemies/IEnemySystem.h"
#include "Data/Chapter/ChapterLoseTipsConfiguration.h"
#include "Level/Screens/ChapterProgressScreen.h"
#include "Resource/GearResourceGroup.h"
#include "Resource/GearResourceItem.h"
#include "Resource/SimpleResourceGroup.h"
#include "Resource/SimpleResourceItem.h"
#include "Resource/TriggerResourceItem.h"
#include "Utils/TaskExtensions.h"
#include "platform/Exceptions.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

// The group's own items, then those of its child groups in order: a gear entry parses into a
// child group of its own.
void CollectItems(const IResourceGroup& group, ResourceItemList& items) {
    items.insert(items.end(), group.Items().begin(), group.Items().end());
    for (const auto& child : group.ChildGroups())
        if (child) CollectItems(*child, items);
}

}  // namespace

GameStateChapterProgress::GameStateChapterProgress(Dependencies dependencies) : _deps(std::move(dependencies)) {}

GameStateChapterProgress::~GameStateChapterProgress() = default;

platform::Task<> GameStateChapterProgress::OnRun(platform::CancellationToken cancellationToken) {
    return EndOnCancellation(RunProgress(cancellationToken), cancellationToken);
}

platform::Task<> GameStateChapterProgress::RunProgress(platform::CancellationToken cancellationToken) {
    const Context& ctx = context();
    // Clears a click left from an earlier run before the new subscription can record one.
    _lastButtonEvent.reset();
    _clickSubscription =
        _deps.buttonClickedSubscriber->Subscribe([this](const ButtonClickedMessage& message) { _lastButtonEvent = message; });
    _screen = ctx.screenSystem->CreateScreen<ChapterProgressScreen>();
    if (_screen.IsNull()) {
        // Cleanup is not reached on this path, so the subscription, whose callback points at this
        // state, is ended here.
        _clickSubscription.Dispose();
        co_return;
    }
    // Not a guard object: a frame destroyed at shutdown must not reach back into the state.
    try {
        const std::vector<std::string>& tips = _deps.loseTipsConfiguration->chapterLoseTips;
        if (tips.empty()) throw platform::InvalidOperationException("The chapter lose tips hold no key.");
        // The size itself is passed as the upper bound, so this indexing depends on NextInt
        // excluding it: three tips need 0, 1 or 2.
        const std::string& tipKey = tips[_deps.randomSource->NextInt(0, static_cast<int32_t>(tips.size()))];
        const bool isGameWon = IsGameWon();
        _screen->SetLoseTip(_deps.localizationHandler->Invoke(LocalizedStringRequest(tipKey)).localizedText);
        _screen->SetProgressBar(static_cast<float>(ctx.bestTimeInSeconds), static_cast<float>(ctx.cachedBestTimeInSeconds),
                                isGameWon, cancellationToken);
        const ChapterData chapter = _deps.chapterDataSource->GetData(ctx.selectedChapterIndexToUse);
        PresentRewards(1, chapter.req1Reward);
        PresentRewards(2, chapter.req2Reward);
        PresentRewards(3, chapter.req3Reward);
        co_await _screen->Show(cancellationToken);

        while (!cancellationToken.IsCancellationRequested()) {
            // A click made during Show is already stored by now, so this wait can finish at once.
            co_await platform::WaitUntil([this] { return _lastButtonEvent.has_value(); }, cancellationToken);
            // Copied and cleared before it is judged, so a click on another button makes the loop
            // wait for a new one instead of spinning on the old.
            const ButtonClickedMessage click = *_lastButtonEvent;
            _lastButtonEvent.reset();
            if (ProcessUserInput(click)) break;
        }
    } catch (...) {
        Cleanup(cancellationToken);
        throw;
    }
    Cleanup(cancellationToken);
}

bool GameStateChapterProgress::IsGameWon() {
    // Stays false when the level scope, its container or the enemy system is absent, which leaves
    // the decision to chapter progress.
    bool enemiesWon = false;
    auto scope = _deps.scopeFetcher->Invoke(FetchScopeRequest{ScopeNames::QUORVEX_SCOPE}).scope;
    if (!scope.IsNull() && scope->container())
        if (auto enemies = scope->container()->TryResolve<IEnemySystem>()) enemiesWon = enemies->IsGameWon();

    const Context& ctx = context();
    const int32_t liveChapter = _deps.liveChapterHandler->Invoke({}).currentLiveChapter;
    const int32_t chapterCount = _deps.chapterDataSource->GetDataCollectionLength();
    // With live chapter 3, index 2 counts as won by the first test. With five chapters and live
    // chapter 4, index 4 fails that test, so the second asks whether the last chapter is
    // completed. If neither holds, the enemy system's answer decides.
    return ctx.selectedChapterIndexToUse < liveChapter ||
           (ctx.selectedChapterIndexToUse + 1 == chapterCount && _deps.isLastChapterCompleted()) ||
           enemiesWon;
}

void GameStateChapterProgress::PresentRewards(int32_t rewardIndex, const std::string& rewardBase) {
    if (rewardBase.empty()) return;
    std::shared_ptr<IResourceGroup> rewards = _deps.resourceParser->Parse(rewardBase);
    if (_deps.squashHandler) rewards = _deps.squashHandler->Invoke(ResourceSquashConvertRequest{rewards}).resources;
    if (!rewards) return;
    ResourceItemList items;
    CollectItems(*rewards, items);
    int32_t count = 0;
    for (const auto& item : items) {
        // Triggers are skipped before counting and take no slot, while an item of any other
        // unhandled kind is counted but gets no group, leaving its slot empty. For trigger,
        // simple, unhandled, gear, the simple item goes to slot 1 and the gear to slot 3.
        if (std::dynamic_pointer_cast<TriggerResourceItem>(item)) continue;
        std::shared_ptr<IResourceGroup> group;
        if (std::dynamic_pointer_cast<SimpleResourceItem>(item)) group = std::make_shared<SimpleResourceGroup>();
        else if (std::dynamic_pointer_cast<GearResourceItem>(item)) group = std::make_shared<GearResourceGroup>();
        // One group per item, so that each can be presented under its own parent.
        if (group) group->SetItems({item});
        ++count;
        PresentImmediate(_screen->GetRewardParent(rewardIndex, count), std::move(group));
    }
}

std::vector<std::shared_ptr<IResourceView>> GameStateChapterProgress::PresentImmediate(
    platform::Transform* parent, std::shared_ptr<IResourceGroup> group) {
    if (!_deps.presentHandler || !group) return {};
    ResourcePresentRequest request;
    request.resourceGroup = std::move(group);
    request.parent = platform::ObjectRef<platform::Transform>(parent);
    request.resourceViewStyle = ResourceStyle::ChaptersScreen;
    request.resourcePresentationType = ResourcePresentationType::TwoD;
    request.shouldEnableText = true;
    request.withPrefix = false;
    auto views = _deps.presentHandler->Invoke(request).resourceViewObjects;
    for (const auto& view : views) view->ToggleContentVisibility(true);
    return views;
}

void GameStateChapterProgress::Cleanup(platform::CancellationToken cancellationToken) {
    // The hide animation is not awaited, so the state can end while the screen is still closing.
    if (auto* screen = _screen.Get(); screen && !screen->IsDestroyed())
        TaskExtensions::ForgetQuietly(screen->Hide(std::move(cancellationToken)), ForgetContexts::GameStateChapterProgress1);
    _clickSubscription.Dispose();
}

}  // namespace quorvex
