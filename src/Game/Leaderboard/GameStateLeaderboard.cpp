/*
 * Runs the leaderboard popup from its creation to its disposal. The score is pushed first, then
 * the current tab is loaded and the screen shown, and a loop waits for either a click or the
 * approaching weekly reset. The click handler only stores the latest click; the loop polls it,
 * acts on it and clears it. Opening, switching tabs and refreshing share one load path, which a
 * flag keeps from overlapping and which ends in the same closing step on success and failure.
 * Screen pointers are resolved again after suspensions, because the screen can disappear during
 * them.
 */
#include "Game/Leaderboard/GameStateLeaderboard.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAny.h"

#include "Constants/ForgetContexts.h"
#include "Game/Leaderboard/ILeaderboardService.h"
#include "Game/Leaderboard/LeaderboardScoreUpdateService.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/TimeSystem/ITimeSystem.h"
#include "UI/Busy/IBusySpinnerSystem.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::CancellationTokenSource;
using platform::Task;

namespace {

// This is the last rank that earns a reward: counts 3, 7 and 40 give 50. It matches the highest
// bound in GetRewardStringForRank, so the two must change together.
int32_t MaxRewardedPlayers(const LeaderboardData& data) {
    return data.weeklyRewardTier1Count + data.weeklyRewardTier2Count + data.weeklyRewardTier3Count;
}

}  // namespace

GameStateLeaderboard::GameStateLeaderboard(Dependencies dependencies) : _deps(std::move(dependencies)) {}

LeaderboardData GameStateLeaderboard::Configuration() const {
    return _deps.leaderboardData ? _deps.leaderboardData->GetData(0) : LeaderboardData{};
}

// Without a localization handler the text is empty, whereas the countdown's own lookup falls back
// to the key.
std::string GameStateLeaderboard::Localize(const std::string& key) const {
    return _deps.localization ? _deps.localization->Invoke(LocalizedStringRequest(key)).localizedText : std::string();
}

Task<> GameStateLeaderboard::OnRun(CancellationToken token) {
    // The handler captures this, so the subscription has to be disposed before the object goes;
    // the early exit below and Cleanup both do so. A second click before the first is handled
    // replaces it.
    _clickSubscription = _deps.clicks->Subscribe([this](const ButtonClickedMessage& click) { _lastButtonEvent = click; });
    _leaderboardScreen = _deps.screenSystem->CreateScreen<LeaderboardScreen>();
    if (_leaderboardScreen.IsNull()) {
        _clickSubscription.Dispose();
        co_return;
    }
    // The popup must never be left behind: whatever ends the run, the screen and the countdown
    // go with it.
    try {
        co_await RunPopup(token);
    } catch (const platform::OperationCanceledException&) {
    } catch (const std::exception& error) {
        GameLogger::LogError("[GameStateLeaderboard] The leaderboard popup failed: " + platform::MessageOf(error));
    }
    // Cleanup stands after the handlers, not inside them, because C++ does not allow co_await in a
    // catch block. Both handlers therefore swallow their exception and fall through to here.
    co_await Cleanup(token);
}

Task<> GameStateLeaderboard::RunPopup(CancellationToken token) {
    // The push precedes the first load so that the lists are read after the player's new score was
    // sent.
    co_await PushPlayerScore(token);
    LeaderboardScreen* screen = _leaderboardScreen.Get();
    if (!screen) co_return;
    screen->SetLocalCountryFlag(context().countryCode.value_or(""));
    if (context().showGlobalTab) screen->ShowGlobalTab();
    else screen->ShowLocalTab();
    co_await LoadLeaderboardData(token);
    if (auto* shown = _leaderboardScreen.Get()) co_await shown->Show(token);

    // Linking lets the countdown stop with the run's token or on its own from Cleanup. Nobody
    // awaits it, so cancelling this source is what ends its loop.
    _timerCancellationTokenSource = CancellationTokenSource::CreateLinkedTokenSource({token});
    TaskExtensions::ForgetQuietly(UpdateLeaderboardTimer(_timerCancellationTokenSource->Token()), ForgetContexts::LeaderboardScreen1);

    while (!token.IsCancellationRequested()) {
        // Each round has its own source, because WhenAny returns when the first wait finishes and
        // the other would keep polling. Cancelling the source afterwards stops the loser. Index 0
        // is a click, index 1 the reset, which closes the popup.
        CancellationTokenSource pass = CancellationTokenSource::CreateLinkedTokenSource({token});
        int32_t winner = -1;
        bool cancelled = false;
        try {
            winner = co_await platform::WhenAny(WaitForInput(pass.Token()), WaitForLeaderboardReset(pass.Token()));
        } catch (const platform::OperationCanceledException&) {
            cancelled = true;
        }
        pass.Cancel();
        pass.Dispose();
        if (cancelled || winner == 1) break;
        // A copy is needed: ProcessUserInput keeps a reference to the click across its awaits,
        // while the handler may overwrite the member at any of them. The reset afterwards also
        // drops clicks that arrived during processing.
        const std::optional<ButtonClickedMessage> click = _lastButtonEvent;
        bool close = false;
        if (click) close = co_await ProcessUserInput(*click, token);
        _lastButtonEvent.reset();
        if (close) break;
    }
}

Task<> GameStateLeaderboard::PushPlayerScore(CancellationToken token) {
    if (!_deps.scoreUpdate) co_return;
    // A failed push costs the player nothing but a stale record: the lists still load.
    try {
        co_await _deps.scoreUpdate->UpdatePlayerDataInLeaderboard(context().countryCode.value_or(""), token);
    } catch (const platform::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        GameLogger::LogError("[GameStateLeaderboard] The score push failed: " + platform::MessageOf(error));
    }
}

Task<> GameStateLeaderboard::WaitForInput(CancellationToken token) {
    co_await platform::WaitUntil([this] { return _lastButtonEvent.has_value(); }, token);
}

// True means the popup should close. The close buttons are checked before the screen, so closing
// works even when the screen is gone. Tabs are switched before loading because the load asks the
// screen which tab is current.
Task<bool> GameStateLeaderboard::ProcessUserInput(const ButtonClickedMessage& click, CancellationToken token) {
    const std::string& button = click.buttonName;
    LeaderboardScreen* screen = _leaderboardScreen.Get();
    if (button == "CloseButton" || button == "BackButton") co_return true;
    if (!screen) co_return false;
    if (button == "GlobalSwitchButton") {
        screen->ShowGlobalTab();
        co_await LoadLeaderboardData(token);
    } else if (button == "LocalSwitchButton") {
        screen->ShowLocalTab();
        co_await LoadLeaderboardData(token);
    } else if (button == "LeaderboardRefreshButton") {
        co_await LoadLeaderboardData(token);
    } else if (button == "InfoButton") {
        screen->ShowInfoWindow();
    } else if (button == "CloseButtonInfo") {
        screen->HideInfoWindow();
    }
    co_return false;
}

// A call during a running load returns at once. The cache is cleared first so that a refresh gets
// new data; repeated rank lookups within one load can then share the cached answer.
Task<> GameStateLeaderboard::LoadLeaderboardData(CancellationToken token) {
    if (_isLoadingLeaderboard) co_return;
    _isLoadingLeaderboard = true;
    if (_deps.busySpinner) _deps.busySpinner->Show();
    try {
        _deps.leaderboard->ClearCache();
        LeaderboardScreen* screen = _leaderboardScreen.Get();
        const LeaderboardType tab = screen ? screen->CurrentTab() : LeaderboardType::Global;
        const int32_t maxRewardedPlayers = MaxRewardedPlayers(Configuration());
        const std::string currentPlayerId = _deps.playerState->GetUserId();
        // Only a code never given falls back: an empty one stays empty.
        const std::string playerCountry = context().countryCode.value_or("US");
        if (tab == LeaderboardType::Global) {
            // The old rank has to be read before the new one overwrites it. Lower is better, so
            // 120 followed by 95 plays the animation, while a previous rank of 0 counts as unknown
            // and plays nothing.
            const int32_t previousRank = _deps.playerState->GetLastPlaceKnownLeaderboard();
            const LeaderboardRanks ranks = co_await _deps.leaderboard->GetPlayerRanks(currentPlayerId, token);
            const int32_t currentRank = ranks.first;
            _deps.playerState->SetLastPlaceKnownLeaderboard(currentRank);
            co_await LoadGlobalLeaderboardWithCurrentPlayer(maxRewardedPlayers, currentPlayerId, token);
            if (previousRank >= 1 && currentRank >= 1 && currentRank < previousRank)
                co_await PlayRankAdvancementAnimations(currentRank, maxRewardedPlayers, currentPlayerId, token);
        } else {
            co_await LoadLocalLeaderboardWithCurrentPlayer(maxRewardedPlayers, currentPlayerId, playerCountry, token);
        }
    } catch (...) {
        // Without this call a failed load would leave the spinner up and the flag set, and every
        // later load would return immediately.
        EndLoad();
        throw;
    }
    EndLoad();
}

// Releases the load, then handles the info window once per object, after the first load even if
// that failed. The window opens when the context asks for it or the tutorial is not completed. A
// missing completion query counts as not completed.
void GameStateLeaderboard::EndLoad() {
    if (_deps.busySpinner) _deps.busySpinner->Hide();
    _isLoadingLeaderboard = false;
    if (_hasShownInitialInfoWindow) return;
    const bool completed =
        _deps.getTutorialCompleted && _deps.getTutorialCompleted->Invoke({TutorialType::LeaderboardTutorial}).isCompleted;
    LeaderboardScreen* screen = _leaderboardScreen.Get();
    if ((context().showInfoWindow || !completed) && screen) screen->ShowInfoWindow();
    if (!completed) {
        if (_deps.setTutorialCompleted) _deps.setTutorialCompleted->Invoke({TutorialType::LeaderboardTutorial});
        if (_deps.analytics) {
            AnyMap properties;
            properties["tutorial_step"] = ToString(TutorialType::LeaderboardTutorial);
            _deps.analytics->Invoke(GameAnalyticsRequest{"tutorial step completed", std::move(properties), false});
        }
        if (_deps.tutorialStepComplete) _deps.tutorialStepComplete->Publish({TutorialType::LeaderboardTutorial});
    }
    _hasShownInitialInfoWindow = true;
}

platform::TimeSpan GameStateLeaderboard::TimeUntilReset() const {
    const platform::DateTime now = _deps.timeSystem->GetUtTimeNow();
    return LeaderboardScreen::GetNextLeaderboardResetTime(now) - now;
}

Task<> GameStateLeaderboard::UpdateLeaderboardTimer(CancellationToken token) {
    // The task runs unawaited, so it holds its own screen reference and resolves it on each tick;
    // a vanished screen just misses the update.
    const platform::ObjectRef<LeaderboardScreen> screen = _leaderboardScreen;
    auto localization = _deps.localization;
    const auto localise = [localization](const std::string& key) {
        return localization ? localization->Invoke(LocalizedStringRequest(key)).localizedText : key;
    };
    while (!token.IsCancellationRequested()) {
        const platform::TimeSpan left = TimeUntilReset();
        const std::string text = left > platform::TimeSpan::Zero ? LeaderboardScreen::FormatTimeUntilReset(left, localise) : "0";
        if (auto* live = screen.Get()) live->UpdateTimerText(text);
        co_await platform::Delay(TimerRefreshSeconds, token);
    }
}

// Polls the clock instead of sleeping once for the whole span. From 95 seconds left it waits 30
// twice, reaching 35, then checks every second until the margin is reached.
Task<> GameStateLeaderboard::WaitForLeaderboardReset(CancellationToken token) {
    while (true) {
        token.ThrowIfCancellationRequested();
        const double left = TimeUntilReset().TotalSeconds();
        if (left <= ResetMarginSeconds) co_return;
        co_await platform::Delay(left <= 60.0 ? 1.0 : 30.0, token);
    }
}

// The subscription and the countdown are released before the screen check, so they go even if the
// screen is already gone. A cancelled token skips or cuts short the hiding, but the screen is
// still disposed.
Task<> GameStateLeaderboard::Cleanup(CancellationToken token) {
    LeaderboardScreen* screen = _leaderboardScreen.Get();
    _clickSubscription.Dispose();
    if (_timerCancellationTokenSource) {
        _timerCancellationTokenSource->Cancel();
        _timerCancellationTokenSource->Dispose();
        _timerCancellationTokenSource.reset();
    }
    if (!screen) co_return;
    if (!token.IsCancellationRequested()) {
        try {
            co_await screen->Hide(token);
        } catch (const platform::OperationCanceledException&) {
        }
    }
    if (auto* live = _leaderboardScreen.Get())
        _deps.screenSystem->DisposeScreen(platform::ObjectRef<MenuScreen>(live));
    _leaderboardScreen = {};
}

}  // namespace quorvex
