/*
 * Runs the list of maps from opening to closing: it subscribes to button clicks, shows the screen,
 * builds a row for each full group of three chapter records and handles clicks until a row is
 * chosen, the list is closed or the token is cancelled. The click handler only stores a button
 * name; the loop in RunState clears it, waits for a new one and passes it on. A choice goes out
 * twice, into the player state and into the context, where didSelectAnything tells the two endings
 * by button apart.
 */
#include "Hub/Chapters/GameStateMapsList.h"

#include <algorithm>
#include <utility>

#include "Hub/Chapters/MapsListScreen.h"
#include "Utils/IntExtension.h"
#include "Utils/TaskExtensions.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

// The rest of a row's button name is the map's zero-based index.
constexpr const char* kRowPrefix = "chapterListComponent_";

}  // namespace

GameStateMapsList::GameStateMapsList(Dependencies dependencies) : _deps(std::move(dependencies)) {}

platform::Task<> GameStateMapsList::OnRun(platform::CancellationToken cancellationToken) {
    return EndOnCancellation(RunState(cancellationToken), cancellationToken);
}

platform::Task<> GameStateMapsList::RunState(platform::CancellationToken cancellationToken) {
    // Clicks made while the state is suspended are dropped, and a newer click overwrites one not
    // yet handled.
    _clickSubscription = _deps.buttonClickedSubscriber->Subscribe([this](const ButtonClickedMessage& message) {
        if (!isSuspended()) _lastButtonEvent = message.buttonName;
    });
    Report("chapters list opened", {});
    _chaptersListScreen = _deps.screenSystem->CreateScreen<MapsListScreen>();
    // No screen means nothing to clean up but the subscription, and the context is left unwritten.
    if (_chaptersListScreen.IsNull()) {
        _clickSubscription.Dispose();
        co_return;
    }
    // Not awaited, so the rows are built without waiting for the opening animation to finish.
    TaskExtensions::ForgetQuietly(_chaptersListScreen->Show(cancellationToken), "GameStateMapsList1");
    try {
        BuildRows();
        _chaptersListScreen->RegisterAllButtons(true);
        while (!cancellationToken.IsCancellationRequested()) {
            if (!co_await WaitForInput(cancellationToken)) break;
            if (ProcessHasInput(*_lastButtonEvent, cancellationToken)) break;
        }
    } catch (...) {
        Cleanup();
        throw;
    }
    if (auto* screen = _chaptersListScreen.Get(); screen && !cancellationToken.IsCancellationRequested())
        co_await screen->Hide(cancellationToken);
    Cleanup();
}

void GameStateMapsList::BuildRows() {
    auto* screen = _chaptersListScreen.Get();
    const int32_t count = _deps.chapterDataSource->GetDataCollectionLength();
    const int32_t selectedMap = _deps.playerStateSystem->GetCurrentSelectedChapter() / 3;
    const int32_t live = _deps.playerStateSystem->GetCurrentLiveChapter();
    const int32_t mapCount = count / 3;
    // An incomplete last map has no row, so the scroll target is held to the last full map: with 7
    // records there are 2 maps, and selected chapter 6 gives map 2, which becomes 1. Below three
    // records that limit would be -1, so the map is passed unchanged.
    screen->SetupScrollContent(selectedMap < mapCount || count < 3 ? selectedMap : mapCount - 1);
    if (count <= 2) return;
    for (int32_t map = 0; map < mapCount; ++map) {
        auto* row = screen->InstantiateChapterPrefab();
        // Stored even when null, so that a position in this list stays equal to the map index that
        // ProcessHasInput looks up.
        _instantiatedComponents.emplace_back(row);
        if (!row) continue;
        row->UpdateButtonName(map);
        row->UpdateNumber(map);
        // A map opens with its first chapter: live chapter 4 opens map 1, which starts at 3, but
        // not map 2, which starts at 6. ProcessHasInput locks by the same comparison.
        if (live < map * 3 || !_deps.chapterConfiguration) continue;
        level::ChapterData entry;
        if (!_deps.chapterConfiguration->TryGetChapterById(_deps.chapterConfiguration->GetChapterIdFromZeroBasedIndex(map * 3), entry))
            continue;
        const ChapterData record = _deps.chapterDataSource->GetData(map * 3);
        std::string title;
        if (_deps.localization) title = _deps.localization->Invoke(LocalizedStringRequest(record.titleKey)).localizedText;
        row->SetToUnlocked(entry.elementType, entry.levelType, entry.chapterListPrefabSprite.Get(), std::move(title));
        if (map == selectedMap) row->SetToSelected();
    }
}

platform::Task<bool> GameStateMapsList::WaitForInput(platform::CancellationToken cancellationToken) {
    // Clearing first keeps a handled click from being taken again and drops clicks made while the
    // rows were built.
    _lastButtonEvent.reset();
    const bool cancelled = co_await platform::SuppressCancellationThrow(
        platform::WaitUntil([this] { return _lastButtonEvent.has_value(); }, cancellationToken));
    co_return !cancelled;
}

// The name refers into _lastButtonEvent, so it is fully read before the calls below. Other
// buttons, bad row numbers and locked maps return false and keep the list open.
bool GameStateMapsList::ProcessHasInput(const std::string& buttonName, platform::CancellationToken cancellationToken) {
    if (buttonName == "CloseButton" || buttonName == "BackButton") {
        Report("chapters list closed", {});
        *context().didSelectAnything = false;
        return true;
    }
    if (buttonName.rfind(kRowPrefix, 0) != 0) return false;
    const auto [parsed, map] = IntExtension::TryParseAfterPrefix(buttonName, kRowPrefix);
    if (!parsed || map < 0) return false;

    const int32_t selected = _deps.playerStateSystem->GetCurrentSelectedChapter();
    const int32_t live = _deps.playerStateSystem->GetCurrentLiveChapter();
    const bool locked = live < map * 3;
    AnyMap properties;
    properties["new selected chapter"] = map;
    properties["old selected chapter"] = selected;
    properties["live chapter"] = live;
    properties["locked chapter"] = locked;
    // Sent before the lock is acted on, so taps on locked maps are reported too.
    Report("chapters list new chapter select", std::move(properties));

    // The index comes from a button name, so it is checked against the rows that exist.
    auto* row = static_cast<size_t>(map) < _instantiatedComponents.size() ? _instantiatedComponents[static_cast<size_t>(map)].Get() : nullptr;
    if (locked) {
        if (auto* screen = _chaptersListScreen.Get())
            TaskExtensions::ForgetQuietly(screen->PlayLockedChapterFlyText(row ? row->transform() : nullptr, cancellationToken),
                                          "GameStateMapsList2");
        return false;
    }
    // The position of the current selection, but no further than the live chapter on its own map.
    int32_t position = selected % 3 + 1;
    // Earlier maps are fully unlocked and need no limit. With chapter 5 selected the position is
    // 3: a tap on map 0 gives chapter 2, but on map 2 with live chapter 6 the position drops to 1
    // and gives chapter 6.
    if (map == live / 3) position = std::min(position, std::min(3, std::max(1, live - map * 3 + 1)));
    const int32_t index = map * 3 + position - 1;
    _deps.playerStateSystem->SetCurrentSelectedChapter(index);
    if (row) row->SetToSelected();
    *context().newlySelectedChapter = index;
    *context().didSelectAnything = true;
    return true;
}

void GameStateMapsList::Report(const std::string& eventName, AnyMap properties) {
    if (!_deps.report) return;
    AnalyticsReportEventRequest request;
    request.eventName = eventName;
    request.properties = std::move(properties);
    request.immediate = false;
    _deps.report->Invoke(request);
}

void GameStateMapsList::Cleanup() {
    // The screen's object may already be gone, so it is handed back only if it still exists.
    if (auto* screen = _chaptersListScreen.Get()) _deps.screenSystem->DisposeScreen(platform::ObjectRef<MenuScreen>(screen));
    _chaptersListScreen = {};
    _clickSubscription.Dispose();
}

}  // namespace quorvex
