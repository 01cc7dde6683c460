/*
 * Runs the popup for a newly found secret from start to end. Present checks that the secret is new
 * and configured, creates the screen, lets ShowAndWait fill it and handle input, then closes and
 * disposes of it. Showing and hiding each race against a tap that skips the animation. Once the
 * screen exists, a failure or cancellation is held back until the cleanup is done and then
 * rethrown. The click subscription is released on every path that follows it.
 */
#include "Hub/Secrets/GameStateSecretFound.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/tasks/WhenAny.h"

#include "Constants/AudioNames.h"
#include "Hub/Secrets/SecretFoundScreen.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

// Races the screen's animation against a tap; a tap that wins skips the animation, which runs on.
template <typename Skip>
platform::Task<> RaceAgainstTap(platform::Task<> animation, platform::CancellationToken token, Skip skip) {
    // Linked to the caller's token, so an outer cancellation ends the tap wait as well, while
    // cancelling this source leaves the caller's token alone.
    auto tapSource = platform::CancellationTokenSource::CreateLinkedTokenSource({token});
    // Built outside the await: temporaries inside a co_await expression are not safe with every compiler.
    platform::Task<> tap = WaitForSecretPopupTap(tapSource.Token());
    platform::Task<int32_t> race = platform::WhenAny(std::move(animation), std::move(tap));
    const int32_t winner = co_await std::move(race);
    // When the animation wins, the tap wait is still pending and would otherwise go on listening.
    tapSource.Cancel();
    // The winner is the position in WhenAny: 0 for the animation, 1 for the tap.
    if (winner == 1) skip();
}

}  // namespace

platform::Task<> GameStateSecretFound::OnRun(platform::CancellationToken token) { return EndOnCancellation(Present(token), token); }

platform::Task<> GameStateSecretFound::Present(platform::CancellationToken token) {
    const int32_t secretId = context().secretId;
    const std::vector<int32_t> found = _popup.FoundSecrets();
    // A secret found earlier ends the state before clicks are subscribed or a screen is created,
    // so there is nothing to undo.
    if (std::find(found.begin(), found.end(), secretId) != found.end()) co_return;
    // Looked up before anything shows: an id the configuration lacks has no texts to show.
    const SecretData* secret = _popup.FindSecret(secretId);
    if (!secret) {
        GameLogger::LogWarning("[GameStateSecretFound] Secret " + std::to_string(secretId) + " is not configured");
        co_return;
    }

    _popup.SubscribeClicks();
    const auto screens = _popup.services().screenSystem;
    SecretFoundScreen* created = nullptr;
    try {
        if (screens) created = screens->CreateScreen<SecretFoundScreen>();
    } catch (const platform::Exception& error) {
        GameLogger::LogException(error);
    }
    // Reached both without a screen system and after a logged creation error; the clicks are
    // already subscribed and must be released here.
    if (!created) {
        _popup.DisposeClicks();
        co_return;
    }
    _secretFoundScreen = created;

    // C++ forbids co_await inside a catch block, so the exception is stored and the closing
    // animation is awaited after the handler.
    std::exception_ptr failure;
    try {
        platform::Task<> shown = ShowAndWait(*secret, token);
        co_await std::move(shown);
    } catch (...) {
        failure = std::current_exception();
    }
    _popup.DisposeClicks();
    try {
        platform::Task<> closed = Close(token);
        co_await std::move(closed);
    } catch (...) {
        // The first failure wins; an error while closing counts only if showing went through.
        if (!failure) failure = std::current_exception();
    }
    // The screen may have been destroyed during the waits, so it is looked up again.
    if (auto* live = _secretFoundScreen.Get()) live->StopIdleTimeline();
    screens->DisposeScreen(platform::ObjectRef<MenuScreen>(_secretFoundScreen.Get()));
    _secretFoundScreen = nullptr;
    if (failure) std::rethrow_exception(failure);
}

platform::Task<> GameStateSecretFound::ShowAndWait(const SecretData& secret, platform::CancellationToken token) {
    const int32_t secretId = context().secretId;
    _secretFoundScreen->SetSecretData(secret.icon, secret.frameSprite, _popup.Localize(secret.totemTitleLocXKey),
                                      _popup.Description(secret));
    _popup.Haptic(HapticFeedbackData::ActionsUsingHaptic::SecretFound, token);
    // Sent before the animation starts, so a popup cancelled halfway has already marked its secret
    // as found.
    if (const auto& set = _popup.services().setSecretsHandler) set->Invoke(PlayerStateSetSecretsRequest{secretId, true});
    AnyMap properties;
    properties["secret_found_id"] = secretId;
    _popup.Report(AudioNames::POP_UP_SECRET_FOUND, std::move(properties));
    PlaySound(AudioNames::SECRETS_OPEN_INGAME, token);

    // The lambda keeps its own reference and tests it when called, as the screen can be gone by
    // the time a tap arrives.
    const platform::ObjectRef<SecretFoundScreen> screen = _secretFoundScreen;
    auto skip = [screen] {
        if (auto* live = screen.Get()) live->SkipShowAnimation();
    };
    platform::Task<> shown = RaceAgainstTap(screen->Show(token), token, skip);
    co_await std::move(shown);
    // Captures this, which holds because the input loop is awaited right here.
    std::function<platform::Task<bool>(std::string)> handler = [this, token](std::string buttonName) {
        return ProcessUserInput(std::move(buttonName), token);
    };
    platform::Task<> input = _popup.RunInputLoop(std::move(handler), token);
    co_await std::move(input);
}

platform::Task<> GameStateSecretFound::Close(platform::CancellationToken token) {
    const platform::ObjectRef<SecretFoundScreen> screen = _secretFoundScreen;
    // With the screen already gone, neither the closing sound nor the animation is played.
    if (screen.IsNull()) co_return;
    PlaySound(AudioNames::SECRETS_CLOSE_INGAME, token);
    auto skip = [screen] {
        if (auto* live = screen.Get()) live->SkipHideAnimation();
    };
    platform::Task<> hidden = RaceAgainstTap(screen->Hide(token), token, skip);
    co_await std::move(hidden);
}

// Answers true for the two closing buttons and false for any other name. The questions panel is
// awaited first, so its false comes after the panel has finished.
platform::Task<bool> GameStateSecretFound::ProcessUserInput(std::string buttonName, platform::CancellationToken token) {
    if (buttonName == "BackButton" || buttonName == "CloseButton") co_return true;
    if (buttonName == "QuestionButton") {
        platform::Task<> panel = _popup.RunQuestionsPanel(_secretFoundScreen.Get(), token);
        co_await std::move(panel);
    }
    co_return false;
}

// Without a sound handler the request is dropped silently and the popup carries on.
void GameStateSecretFound::PlaySound(const char* id, platform::CancellationToken token) {
    if (const auto& sounds = _popup.services().playSoundHandler) sounds->Invoke(PlaySoundRequest{id, 0, 0, std::move(token)});
}

}  // namespace quorvex
