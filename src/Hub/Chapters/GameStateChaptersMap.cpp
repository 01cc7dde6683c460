/*
 * Runs the open chapter map from hiding the HUD to disposing the screen. The loop in RunState
 * waits until _lastButton or _lastSwipeDirection holds a value, handles it and waits again, until
 * a close button or cancellation ends it. Handlers that change the selection first set
 * _currentMapOneBased and _currentChapterInMapOneBased, then call UpdateScreenData, which redraws
 * from them, and last move the screen to the new spot. Chapter indexes are zero-based, map and
 * position numbers one-based, with three chapters to a map, so index = (map - 1) * 3 + position -
 * 1.
 */
#include "Hub/Chapters/GameStateChaptersMap.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Constants/ForgetContexts.h"
#include "Contracts/IResourceView.h"
#include "Hub/Chapters/ChaptersMapScreen.h"
#include "Resource/AllowanceResourceGroup.h"
#include "Resource/GearResourceGroup.h"
#include "Resource/GearResourceItem.h"
#include "Resource/AllowanceResourceItem.h"
#include "Resource/SimpleResourceGroup.h"
#include "Resource/SimpleResourceItem.h"
#include "Utils/TaskExtensions.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

// The swipe detector holds the state only through this slot, which the state empties when it
// removes its handler or goes away.
struct GameStateChaptersMap::SwipeSlot {
    // Null once the state has removed its handler or been destroyed; a listener still in the chain
    // then drops the swipe.
    GameStateChaptersMap* owner = nullptr;
};

namespace {

// The handler the state sets: the one it found, then its own; knowing its own type lets the state
// take itself out again while nobody has combined a handler on top of it.
struct ChaptersMapSwipeListener {
    SwipeHandler previous;
    std::shared_ptr<void> slot;
    std::function<void(SwipeDirection)> own;
    void operator()(SwipeDirection direction) const {
        if (previous) previous(direction);
        own(direction);
    }
};

// Highest zero-based chapter index the map lets the player select. A filled configuration decides
// by its largest index; otherwise the record count does, so 9 records give 8. With neither source
// the result is -1, which UpdateScreenData turns into index 0.
int32_t MaxPlayableChapter(const ChapterConfiguration* chapters, IDataSource<ChapterData>* records) {
    if (chapters && chapters->chapters.Count() > 0) {
        int32_t max = 0;
        for (const auto& id : chapters->chapters.Keys()) max = std::max(max, chapters->GetZeroBasedIndexFromChapterId(id));
        return max;
    }
    return records ? records->GetDataCollectionLength() - 1 : -1;
}

constexpr const char* kChapterButtons[] = {"Chapter1_Button", "Chapter2_Button", "Chapter3_Button"};

}  // namespace

// The index is computed from _deps, so _deps has to be declared before it in the class: members
// are initialized in declaration order.
GameStateChaptersMap::GameStateChaptersMap(Dependencies dependencies)
    : _deps(std::move(dependencies)),
      _maxPlayableChapterIndex(MaxPlayableChapter(_deps.chapterConfiguration.get(), _deps.chapterDataSource.get())) {}

GameStateChaptersMap::~GameStateChaptersMap() {
    // A listener may outlive the state inside the detector, so its way back is cut here too, in
    // case RemoveSwipeHandler never ran.
    if (_swipeSlot) _swipeSlot->owner = nullptr;
}

platform::Task<> GameStateChaptersMap::OnRun(platform::CancellationToken cancellationToken) {
    return EndOnCancellation(RunState(cancellationToken), cancellationToken);
}

platform::Task<> GameStateChaptersMap::RunState(platform::CancellationToken cancellationToken) {
    // Subscribed before the screen exists, so a click made during the opening waits in _lastButton
    // for the loop. A newer click replaces an unhandled one.
    _clickSubscription = _deps.buttonClickedSubscriber->Subscribe(
        [this](const ButtonClickedMessage& message) { _lastButton = message.buttonName; });
    const Context& hub = context();
    if (hub.resourceHudScreen) hub.resourceHudScreen->HideImmediate();
    if (hub.hudScreen) hub.hudScreen->HideImmediate();
    if (hub.bottomHudScreen) hub.bottomHudScreen->HideImmediate();

    _chaptersMapScreen = _deps.screenSystem->CreateScreen<ChaptersMapScreen>();
    if (_chaptersMapScreen.IsNull()) {
        _clickSubscription.Dispose();
        co_return;
    }
    auto opening = _deps.selectedMap->Invoke(PlayerStateGetCurrentSelectedMapAndChapterRequest{});
    _chaptersMapScreen->SetChapterLabels(opening.mapNumberOneBased);
    // Positions 2 and 3 slide in from their left neighbour.
    const int32_t from = std::max(opening.chapterNumberInMapOneBased - 1, 1);
    // Position 3 starts from spot 2. Position 1 starts from spot 1 itself, so the snap alone shows
    // and the transition does nothing.
    _chaptersMapScreen->SnapChapterTo(from);
    _chaptersMapScreen->PlayChapterTransition(from, opening.chapterNumberInMapOneBased);
    _chaptersMapScreen->PlayAppearSound();
    AnyMap properties;
    properties["source"] = hub.source;
    Report("chapter map opened", std::move(properties));

    try {
        const int32_t selected = _deps.playerStateSystem->GetCurrentSelectedChapter();
        const int32_t live = _deps.playerStateSystem->GetCurrentLiveChapter();
        opening = _deps.selectedMap->Invoke(PlayerStateGetCurrentSelectedMapAndChapterRequest{});
        _currentMapOneBased = opening.mapNumberOneBased;
        _currentChapterInMapOneBased = opening.chapterNumberInMapOneBased;
        UpdateScreenData(selected, live, cancellationToken);
        AddSwipeHandler();

        while (!cancellationToken.IsCancellationRequested()) {
            const bool cancelled = co_await platform::SuppressCancellationThrow(platform::WaitUntil(
                [this] { return _lastButton.has_value() || _lastSwipeDirection.has_value(); }, cancellationToken));
            if (cancelled) break;
            // A click goes before a swipe; with both pending the swipe stays stored and is handled
            // on a later pass.
            if (!_lastButton) {
                ProcessSwipe(cancellationToken);
                continue;
            }
            const bool shouldEnd = co_await ProcessUserInput(*_lastButton, cancellationToken);
            // Cleared after the handling, not before it, so clicks that arrive meanwhile, such as
            // those made in the maps list while OpenMapsList waits, are dropped instead of acting
            // on this map.
            _lastButton.reset();
            if (shouldEnd) break;
        }
    } catch (...) {
        Cleanup(cancellationToken);
        throw;
    }
    Cleanup(cancellationToken);
}

ChapterData GameStateChaptersMap::RecordOf(int32_t chapterIndex) {
    // An index outside the records, such as -1, yields a default record instead of reaching
    // GetData.
    if (chapterIndex < 0 || chapterIndex >= _deps.chapterDataSource->GetDataCollectionLength()) return {};
    return _deps.chapterDataSource->GetData(chapterIndex);
}

void GameStateChaptersMap::UpdateScreenData(int32_t currentSelectedChapter, int32_t currentLiveChapter,
                                            platform::CancellationToken token) {
    auto* screen = _chaptersMapScreen.Get();
    if (!screen) return;
    int32_t index = std::max(0, currentSelectedChapter);
    // A selection beyond the last playable chapter is pulled back and stored: with a maximum of 8,
    // a selected 10 becomes index 8, map 3, position 3. The map and position fields change too, as
    // the drawing below relies on them.
    const bool clamped = _maxPlayableChapterIndex < currentSelectedChapter;
    if (clamped) {
        index = std::max(0, _maxPlayableChapterIndex);
        _deps.playerStateSystem->SetCurrentSelectedChapter(index);
        _currentMapOneBased = index / 3 + 1;
        _currentChapterInMapOneBased = index % 3 + 1;
    }

    level::ChapterData entry;
    if (_deps.chapterConfiguration) _deps.chapterConfiguration->TryGetChapterById(_deps.chapterConfiguration->GetChapterIdFromZeroBasedIndex(index), entry);
    screen->SetupTypes(entry.elementType, entry.levelType);

    const int32_t map = _currentMapOneBased;
    const bool hasNextMap = map * 3 < _maxPlayableChapterIndex + 1;
    // map * 3 is the zero-based index of the next map's first chapter, so map 2 opens its
    // neighbour once the live chapter reaches 6.
    const bool nextUnlocked = _deps.playerStateSystem->GetCurrentLiveChapter() >= map * 3;
    screen->HandleArrowButtons(map > 1, hasNextMap && nextUnlocked);
    // Has the last word on the right side: the three conditions exclude each other, so exactly one
    // of arrow, locked arrow and no-more-chapters button is switched on.
    screen->SetRightArrowUI(hasNextMap && nextUnlocked, hasNextMap && !nextUnlocked, !hasNextMap);
    screen->SetChapterLabels(map);

    const ChapterData record = RecordOf(index);
    screen->UpdateChaptersMapScreen(Localize(record.titleKey), Localize(record.descriptionKey), index);
    // The background is loaded here only when the map changes; moving between chapters of one map
    // keeps it.
    if (map != _lastMapOneBased) {
        if (const auto& chapters = context().metaChapterSystem)
            TaskExtensions::ForgetQuietly(chapters->LoadChapterAsset(record.metaBgAssetId, index, token),
                                          ForgetContexts::GameStateChapterMap1);
        _lastMapOneBased = map;
    }

    // The preview is the selected chapter's own three rewards, as the level grants them; a
    // preview left under a position the selection has moved from would show another chapter's.
    for (int32_t position = 1; position <= 3; ++position) screen->ClearRewardsParent(position);
    for (const auto* reward : {&record.req1Reward, &record.req2Reward, &record.req3Reward}) PresentRewardItemsIndividually(*reward);

    const bool lastCompleted = _deps.playerStateSystem->GetIsLastChapterCompleted();
    std::array<bool, 3> completed{};
    int32_t current = 0;
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t chapter = (map - 1) * 3 + i;
        // Chapters below the live one count as done. The last chapter needs its own flag, as a
        // live index equal to it cannot tell playing from finished. On map 2 with live 4, chapters
        // 3, 4 and 5 give {true, false, false} and current becomes 2.
        completed[static_cast<size_t>(i)] = chapter < currentLiveChapter || (lastCompleted && chapter == _maxPlayableChapterIndex);
        if (current == 0 && !completed[static_cast<size_t>(i)]) current = i + 1;
    }
    // With all three done current stays 0; the 1 passed instead marks nothing, because completed
    // buttons take the finished sprite first.
    screen->UpdateChapterButtonVisuals(current == 0 ? 1 : current, completed);
    if (clamped) screen->PlayLockedChapterFlyText(false, token);
}

// Wraps each item in a group of its own, so the presenter is called once per item. An empty
// string, a missing presenter or a null group shows nothing.
void GameStateChaptersMap::PresentRewardItemsIndividually(const std::string& rewardString) {
    auto* screen = _chaptersMapScreen.Get();
    if (rewardString.empty() || !screen || !_deps.present) return;
    auto group = _deps.resourceConverter->ConvertAndSquash(_deps.resourceParser->Parse(rewardString));
    if (!group) return;
    for (const auto& item : group->Items()) {
        if (!item || item->GetResourceType() == ResourceType::Trigger) continue;
        std::shared_ptr<IResourceGroup> single;
        if (dynamic_cast<SimpleResourceItem*>(item.get())) single = std::make_shared<SimpleResourceGroup>();
        else if (dynamic_cast<GearResourceItem*>(item.get())) single = std::make_shared<GearResourceGroup>();
        else if (dynamic_cast<AllowanceResourceItem*>(item.get())) single = std::make_shared<AllowanceResourceGroup>();
        else continue;
        single->Items().push_back(item);
        ResourcePresentRequest request;
        request.resourceGroup = single;
        request.parent = screen->GetRewardsParent(_currentChapterInMapOneBased);
        request.resourceViewStyle = ResourceStyle::ChaptersScreen;
        request.resourcePresentationType = ResourcePresentationType::TwoD;
        request.shouldEnableText = true;
        request.withPrefix = false;
        for (const auto& view : _deps.present->Invoke(request).resourceViewObjects)
            if (view) view->ToggleContentVisibility(true);
    }
}

// Returns true when the map should close. The name is taken by value because a new click may
// overwrite _lastButton while OpenMapsList is awaited.
platform::Task<bool> GameStateChaptersMap::ProcessUserInput(std::string input, platform::CancellationToken token) {
    if (input == "CloseButton" || input == "BackButton") {
        Close();
        co_return true;
    }
    for (int32_t k = 1; k <= 3; ++k)
        if (input == kChapterButtons[k - 1]) {
            SelectPosition(k, token);
            co_return false;
        }
    auto* screen = _chaptersMapScreen.Get();
    if (input == "PreviousMapButton") PreviousMap(token);
    else if (input == "NextMapButton") NextMap(token);
    else if (input == "NextMapButtonGreyedOut" && screen) screen->PlayLockedMapFlyText(token);
    else if (input == "NoMoreChapters" && screen) screen->PlayLockedChapterFlyText(false, token);
    else if (input == "GoToChapterListButton") co_await OpenMapsList(token);
    co_return false;
}

void GameStateChaptersMap::SelectPosition(int32_t position, platform::CancellationToken token) {
    const int32_t live = _deps.playerStateSystem->GetCurrentLiveChapter();
    // Map 2, position 3 gives (2 - 1) * 3 + 3 - 1 = 5. The live chapter itself may be selected;
    // anything above it is locked.
    const int32_t target = (_currentMapOneBased - 1) * 3 + position - 1;
    if (target > live) {
        if (auto* screen = _chaptersMapScreen.Get()) screen->PlayLockedChapterFlyText(true, token);
        return;
    }
    const int32_t from = _currentChapterInMapOneBased;
    if (position == from) return;
    _currentChapterInMapOneBased = position;
    _deps.playerStateSystem->SetCurrentSelectedChapter(target);
    UpdateScreenData(_deps.playerStateSystem->GetCurrentSelectedChapter(), live, token);
    if (auto* screen = _chaptersMapScreen.Get()) screen->PlayChapterTransition(from, position);
}

void GameStateChaptersMap::ProcessSwipe(platform::CancellationToken token) {
    const auto direction = _lastSwipeDirection;
    // Emptied before handling, or the wait in RunState would return at once with the same swipe.
    _lastSwipeDirection.reset();
    if (!direction) return;
    const int32_t from = _currentChapterInMapOneBased;
    int32_t position = from;
    if (*direction == SwipeDirection::Left) position = from + 1;
    else if (*direction == SwipeDirection::Right) position = from - 1;
    // Swipes stay within the map: left from position 3 gives 4, clamped to 3. The same chapter is
    // then stored and redrawn, and the transition does nothing for equal spots.
    position = std::clamp(position, 1, 3);
    const int32_t live = _deps.playerStateSystem->GetCurrentLiveChapter();
    const int32_t target = (_currentMapOneBased - 1) * 3 + position - 1;
    if (target > live) {
        if (auto* screen = _chaptersMapScreen.Get()) screen->PlayLockedChapterFlyText(true, token);
        return;
    }
    _currentChapterInMapOneBased = position;
    _deps.playerStateSystem->SetCurrentSelectedChapter(target);
    UpdateScreenData(_deps.playerStateSystem->GetCurrentSelectedChapter(), live, token);
    if (auto* screen = _chaptersMapScreen.Get()) screen->PlayChapterTransition(from, position);
}

void GameStateChaptersMap::PreviousMap(platform::CancellationToken token) {
    const int32_t live = _deps.playerStateSystem->GetCurrentLiveChapter();
    _currentMapOneBased = std::max(1, _currentMapOneBased - 1);
    // Keeps the position: from map 3, position 2 the selection becomes (2 - 1) * 3 + 2 - 1 = 4. On
    // map 1 the map number stays 1.
    _deps.playerStateSystem->SetCurrentSelectedChapter((_currentMapOneBased - 1) * 3 + _currentChapterInMapOneBased - 1);
    UpdateScreenData(_deps.playerStateSystem->GetCurrentSelectedChapter(), live, token);
    if (auto* screen = _chaptersMapScreen.Get()) screen->SnapChapterTo(_currentChapterInMapOneBased);
}

void GameStateChaptersMap::NextMap(platform::CancellationToken token) {
    auto* screen = _chaptersMapScreen.Get();
    if (!screen) return;
    const int32_t live = _deps.playerStateSystem->GetCurrentLiveChapter();
    const int32_t total = _deps.chapterDataSource->GetDataCollectionLength();
    const int32_t firstOfNext = _currentMapOneBased * 3;
    if (firstOfNext >= total) {
        screen->PlayLockedChapterFlyText(false, token);
        return;
    }
    if (firstOfNext > live) {
        screen->PlayLockedMapFlyText(token);
        return;
    }
    // The old one-based number equals the new map's zero-based one, so live / 3 == oldMap means
    // the live chapter is on the new map. With oldMap 2 and live 7 the position is 7 - 6 + 1 = 2;
    // on other maps the old position is kept.
    const int32_t oldMap = _currentMapOneBased;
    const int32_t from = _currentChapterInMapOneBased;
    _currentMapOneBased = oldMap + 1;
    // On the live chapter's map the selection stops at the live chapter.
    const int32_t position = live / 3 == oldMap ? std::clamp(live - firstOfNext + 1, 1, 3) : from;
    _currentChapterInMapOneBased = position;
    _deps.playerStateSystem->SetCurrentSelectedChapter(firstOfNext + position - 1);
    UpdateScreenData(_deps.playerStateSystem->GetCurrentSelectedChapter(), live, token);
    if (position == from) screen->SnapChapterTo(position);
    else screen->PlayChapterTransition(from, position);
}

platform::Task<> GameStateChaptersMap::OpenMapsList(platform::CancellationToken token) {
    const int32_t remembered = _deps.playerStateSystem->GetCurrentSelectedChapter();
    GameStateMapsListContext list;
    // The context goes by value, but its pointers are shared, so the list's answer is readable
    // here after the await. Without a push function didSelectAnything stays false.
    if (_deps.pushMapsList) co_await _deps.pushMapsList(list, token);
    if (!*list.didSelectAnything || *list.newlySelectedChapter == remembered) co_return;
    const int32_t chosen = *list.newlySelectedChapter;
    const int32_t from = _currentChapterInMapOneBased;
    _currentMapOneBased = chosen / 3 + 1;
    _currentChapterInMapOneBased = chosen % 3 + 1;
    UpdateScreenData(chosen, _deps.playerStateSystem->GetCurrentLiveChapter(), token);
    auto* screen = _chaptersMapScreen.Get();
    if (!screen) co_return;
    if (_currentChapterInMapOneBased == from) screen->SnapChapterTo(from);
    else screen->PlayChapterTransition(from, _currentChapterInMapOneBased);
}

void GameStateChaptersMap::Close() {
    Report("chapter map closed", {});
    const Context& hub = context();
    if (hub.resourceHudScreen) hub.resourceHudScreen->ShowImmediate();
    if (hub.hudScreen) hub.hudScreen->ShowImmediate();
    if (hub.bottomHudScreen) hub.bottomHudScreen->ShowImmediate();
}

// Shared by the normal and the failing exit of the loop. It requests the background of the chapter
// selected at the end, then detaches both input sources before the screen they act on is disposed.
void GameStateChaptersMap::Cleanup(platform::CancellationToken token) {
    if (const auto& chapters = context().metaChapterSystem) {
        const int32_t selected = _deps.playerStateSystem->GetCurrentSelectedChapter();
        TaskExtensions::ForgetQuietly(chapters->LoadChapterAsset(RecordOf(selected).metaBgAssetId, selected, token),
                                      ForgetContexts::GameStateChapterMap1);
    }
    _clickSubscription.Dispose();
    RemoveSwipeHandler();
    if (auto* screen = _chaptersMapScreen.Get()) _deps.screenSystem->DisposeScreen(platform::ObjectRef<MenuScreen>(screen));
    _chaptersMapScreen = {};
}

std::string GameStateChaptersMap::Localize(const std::string& key) {
    if (!_deps.localization) return {};
    return _deps.localization->Invoke(LocalizedStringRequest(key)).localizedText;
}

void GameStateChaptersMap::Report(const std::string& eventName, AnyMap properties) {
    if (!_deps.report) return;
    AnalyticsReportEventRequest request;
    request.eventName = eventName;
    request.properties = std::move(properties);
    request.immediate = false;
    _deps.report->Invoke(request);
}

void GameStateChaptersMap::AddSwipeHandler() {
    if (!_deps.swipeDetectionController) return;
    _swipeSlot = std::make_shared<SwipeSlot>();
    _swipeSlot->owner = this;
    // The lambda holds the slot weakly, but the listener beside it holds it strongly, so the lock
    // succeeds as long as the listener lives; the owner check is what tells that the state has
    // gone.
    std::weak_ptr<SwipeSlot> slot = _swipeSlot;
    auto& detector = *_deps.swipeDetectionController;
    detector.SetOnSwipe(ChaptersMapSwipeListener{detector.GetOnSwipe(), _swipeSlot, [slot](SwipeDirection direction) {
                                                     if (auto held = slot.lock(); held && held->owner) held->owner->OnSwipe(direction);
                                                 }});
}

void GameStateChaptersMap::RemoveSwipeHandler() {
    if (!_swipeSlot) return;
    // Emptied first, since the listener may have to stay in the chain, where it then only passes
    // swipes to the previous handler.
    _swipeSlot->owner = nullptr;
    auto& detector = *_deps.swipeDetectionController;
    // The target call gives null when another kind of callable is on top; the slot comparison also
    // rules out the listener of a different instance.
    const auto* top = detector.GetOnSwipe().target<ChaptersMapSwipeListener>();
    // Under a handler combined later this one stays in the chain, emptied.
    if (top && top->slot == _swipeSlot) detector.SetOnSwipe(top->previous);
    _swipeSlot.reset();
}

}  // namespace quorvex
