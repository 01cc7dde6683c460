/*
 * Runs the profile popup from creation to disposal: OnRun subscribes and creates the screen,
 * RunPopup serves it until it closes, and Cleanup announces the result and removes it. The message
 * callbacks only fill two pending slots; the loop in RunPopup waits on these and does the work.
 * Choices go to the screen and to the player state, while the ranks are fetched by a separate task
 * that the loop does not wait for.
 */
#include "Hub/Profile/GameStateProfile.h"

#include <numeric>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/compat/Text.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Game/Leaderboard/ILeaderboardService.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Utils/IntExtension.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

constexpr std::string_view AvatarPrefix = "AvatarButton_";
constexpr std::string_view FramePrefix = "FrameButton_";

// Searching backwards from position 0 can only match at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

GameStateProfile::GameStateProfile(Dependencies dependencies) : _deps(std::move(dependencies)) {}

Task<> GameStateProfile::OnRun(CancellationToken token) {
    // Both callbacks capture this, so the subscriptions must be disposed before the state goes
    // away.
    _clickSubscription = _deps.clicks->Subscribe([this](const ButtonClickedMessage& click) { _pendingClick = click; });
    _nameSubscription = _deps.nameChanges->Subscribe([this](const PlayerNameChangedMessage& name) { _pendingName = name; });
    _profileScreen = _deps.screenSystem->CreateScreen<ProfileScreen>();
    // With no screen there is nothing to run or hide: only the subscriptions are undone, and no
    // ProfileUpdatedMessage is sent.
    if (_profileScreen.IsNull()) {
        _clickSubscription.Dispose();
        _nameSubscription.Dispose();
        co_return;
    }
    try {
        co_await RunPopup(token);
    } catch (const platform::OperationCanceledException&) {
        // Cancellation of the state's own token counts as a normal end and goes on to Cleanup; a
        // cancellation from elsewhere is passed on.
        if (!token.IsCancellationRequested()) throw;
    }
    co_await Cleanup(token);
}

Task<> GameStateProfile::RunPopup(CancellationToken token) {
    ProfileScreen* screen = _profileScreen.Get();
    screen->InjectNameChangePublisher(_deps.nameChangedPublisher);
    // Must come before the profile is loaded, since the screen builds its lines through this
    // handler and would otherwise use its fallback texts.
    screen->InjectLocalizationHandler(_deps.localization);
    screen->ShowAvatarSelection(_deps.profileConfiguration.get());
    LoadPlayerProfileBasicData();
    co_await screen->Show(token);
    // Started without waiting, so the player can click and type while the ranks are still on their
    // way.
    TaskExtensions::ForgetQuietly(LoadPlayerRanksInBackground(token), ForgetContexts::ProfileCountryDetection);
    while (!token.IsCancellationRequested()) {
        // Cancellation comes back as true here instead of as an exception, which lets the loop end
        // quietly.
        const bool cancelled = co_await platform::SuppressCancellationThrow(
            platform::WaitUntil([this] { return _pendingClick.has_value() || _pendingName.has_value(); }, token));
        if (cancelled) break;
        bool leave = false;
        // Works on a copy, because the callback may overwrite the slot while the handler runs and
        // the handler holds references to the strings.
        if (const std::optional<ButtonClickedMessage> click = _pendingClick)
            leave = co_await ProcessUserInput(click->screenName, click->buttonName, token);
        // Handled even when the click asked to leave, so a name finished by pressing the close
        // button is still stored.
        if (const std::optional<PlayerNameChangedMessage> name = _pendingName) co_await HandleNameEdit(name->newName);
        // The wait ends as soon as a slot is filled; left set, the same click would be handled
        // again on the next round.
        _pendingClick.reset();
        _pendingName.reset();
        if (leave) break;
    }
}

Task<bool> GameStateProfile::ProcessUserInput(const std::string&, const std::string& buttonName, CancellationToken) {
    ProfileScreen* screen = _profileScreen.Get();
    // Tested before the screen is looked at, so the popup can close even when its screen is
    // already gone.
    if (buttonName == "CloseButton" || buttonName == "BackButton") co_return true;
    if (!screen) co_return false;
    if (buttonName == "IconsSwitchButton") {
        screen->ShowAvatarSelection(_deps.profileConfiguration.get());
    } else if (buttonName == "FrameSwitchButton") {
        screen->ShowFrameSelection(_deps.profileConfiguration.get());
    } else if (StartsWith(buttonName, AvatarPrefix)) {
        // "AvatarButton_4" selects 4; a name whose rest does not parse as a number is ignored.
        if (const auto [parsed, id] = IntExtension::TryParseAfterPrefix(buttonName, AvatarPrefix); parsed) SelectAvatar(id);
    } else if (StartsWith(buttonName, FramePrefix)) {
        if (const auto [parsed, id] = IntExtension::TryParseAfterPrefix(buttonName, FramePrefix); parsed) SelectFrame(id);
    }
    co_return false;
}

void GameStateProfile::LoadPlayerProfileBasicData() {
    if (!_deps.playerState) return;
    ProfileScreen* screen = _profileScreen.Get();
    if (!screen) return;
    IPlayerStateSystem& player = *_deps.playerState;
    const std::string name = player.GetPlayerName();
    const std::vector<int32_t> highScores = player.GetChapterHighscores();
    // The int64_t start value makes the addition run in 64 bits; a plain 0 would make it run in
    // int.
    const int64_t total = std::accumulate(highScores.begin(), highScores.end(), int64_t{0});
    const PlayerProfileConfiguration* config = _deps.profileConfiguration.get();
    // Code and name fall back separately, each only when it has no value.
    const std::string code = context().countryCode.value_or("US");
    const std::string countryName = context().countryName.value_or("United States");
    // Both ranks go in as 0, which the screen shows as unranked until the background task delivers
    // real ones.
    screen->LoadProfile(name.empty() ? "NoName" : name,
                        config ? config->PictureOrDefault(player.GetProfilePictureId()) : platform::ObjectRef<platform::Sprite>(),
                        config ? config->FrameOrDefault(player.GetProfileFrameId()) : platform::ObjectRef<platform::Sprite>(),
                        config ? config->FlagOrDefault(code) : platform::ObjectRef<platform::Sprite>(), countryName, 0, 0,
                        static_cast<int32_t>(total), player.GetPlayerLevel());
}

Task<> GameStateProfile::LoadPlayerRanksInBackground(CancellationToken token) {
    if (!_deps.playerState || _profileScreen.IsNull() || !context().isLeaderboardUnlocked || !_deps.leaderboard) co_return;
    // The screen and the service are held in locals, because the popup may close during the wait
    // and Cleanup empties the member. After the wait only locals are used.
    const platform::ObjectRef<ProfileScreen> screen = _profileScreen;
    auto leaderboard = _deps.leaderboard;
    leaderboard->ClearCache();
    // The linked token fires on whichever comes first: the popup's cancellation or the time limit.
    platform::CancellationTokenSource timeout = platform::CancellationTokenSource::CreateLinkedTokenSource({token});
    timeout.CancelAfter(RanksTimeoutSeconds);
    LeaderboardRanks ranks{0, 0};
    try {
        // The store takes no token: the timeout is a race against the answer.
        platform::Task<LeaderboardRanks> answer = leaderboard->GetPlayerRanks(_deps.playerState->GetUserId(), timeout.Token());
        const bool timedOut = co_await platform::SuppressCancellationThrow(
            platform::WaitUntil([&answer] { return answer.IsCompleted(); }, timeout.Token()));
        // Read only once the answer has completed. A failed answer throws here and lands in the
        // catch below; a timeout leaves both ranks at 0.
        if (!timedOut) ranks = answer.GetResult();
    } catch (...) {
        ranks = {0, 0};
    }
    timeout.Dispose();
    // The screen may have been disposed during the wait, so it is looked up again before it is
    // touched.
    if (auto* live = screen.Get(); live && !live->IsDestroyed()) live->UpdateRanks(ranks.first, ranks.second);
}

// Shows the picture and stores the id as two independent steps: without a screen the id is still
// stored, and without a configuration the picture becomes empty.
void GameStateProfile::SelectAvatar(int32_t avatarId) {
    const PlayerProfileConfiguration* config = _deps.profileConfiguration.get();
    if (ProfileScreen* screen = _profileScreen.Get())
        screen->SetSelectedAvatar(config ? config->PictureOrDefault(avatarId) : platform::ObjectRef<platform::Sprite>());
    if (_deps.playerState) _deps.playerState->SetProfilePictureId(avatarId);
}

void GameStateProfile::SelectFrame(int32_t frameId) {
    const PlayerProfileConfiguration* config = _deps.profileConfiguration.get();
    if (ProfileScreen* screen = _profileScreen.Get())
        screen->SetSelectedFrame(config ? config->FrameOrDefault(frameId) : platform::ObjectRef<platform::Sprite>());
    if (_deps.playerState) _deps.playerState->SetProfileFrameId(frameId);
}

Task<> GameStateProfile::HandleNameEdit(std::string newName) {
    // Trimming serves only this test: a name of nothing but blanks is dropped, any other is stored
    // exactly as received.
    if (platform::Text::Trim(newName).empty() || !_deps.playerState) co_return;
    _deps.playerState->SetPlayerName(newName);
}

Task<> GameStateProfile::Cleanup(CancellationToken token) {
    ProfileScreen* screen = _profileScreen.Get();
    if (!screen) co_return;
    // Sent before the hide animation, so listeners learn the final picture and frame while the
    // popup is still closing.
    if (_deps.profileUpdated && _deps.playerState)
        _deps.profileUpdated->Publish(ProfileUpdatedMessage{_deps.playerState->GetProfilePictureId(),
                                                            _deps.playerState->GetProfileFrameId(), "GameStateProfile"});
    // Disposed before the wait below, so clicks during the hide animation are no longer recorded.
    _clickSubscription.Dispose();
    _nameSubscription.Dispose();
    // After a cancellation the animation is skipped. One that arrives during the animation is
    // swallowed, so the screen is still disposed.
    if (!token.IsCancellationRequested()) {
        try {
            co_await screen->Hide(token);
        } catch (const platform::OperationCanceledException&) {
        }
    }
    // Looked up afresh, because the screen can disappear while it is hiding.
    if (auto* live = _profileScreen.Get()) _deps.screenSystem->DisposeScreen(platform::ObjectRef<MenuScreen>(live));
    _profileScreen = {};
}

}  // namespace quorvex
