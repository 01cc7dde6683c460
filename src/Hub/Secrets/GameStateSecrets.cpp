/*
 * Runs the secrets list from opening to disposal. Present starts listening for clicks, creates the
 * screen, and lets ShowAndWait fill it, show it and pass each click to ProcessUserInput until one
 * asks to close. Clean-up then follows in one order for a normal close, an error or a
 * cancellation: stop the clicks, hide, dispose, rethrow. _secretsScreen carries the screen between
 * these steps and is looked up again after waits, while _popup keeps the pending click and the
 * services.
 */
#include "Hub/Secrets/GameStateSecrets.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"

#include "Hub/Secrets/SecretsScreen.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

platform::Task<> GameStateSecrets::OnRun(platform::CancellationToken token) { return EndOnCancellation(Present(token), token); }

platform::Task<> GameStateSecrets::Present(platform::CancellationToken token) {
    _popup.SubscribeClicks();
    const auto screens = _popup.services().screenSystem;
    SecretsScreen* created = nullptr;
    try {
        if (screens) created = screens->CreateScreen<SecretsScreen>();
    } catch (const platform::Exception& error) {
        GameLogger::LogException(error);
    }
    // Covers a missing screen system, a creation error that was logged above, and a null result.
    // The state then ends normally, with the click subscription released.
    if (!created) {
        _popup.DisposeClicks();
        co_return;
    }
    _secretsScreen = created;

    // The exception is stored because C++ forbids co_await inside a catch block, and hiding the
    // screen has to be awaited.
    std::exception_ptr failure;
    try {
        platform::Task<> shown = ShowAndWait(token);
        co_await std::move(shown);
    } catch (...) {
        failure = std::current_exception();
    }
    _popup.DisposeClicks();
    try {
        if (auto* live = _secretsScreen.Get()) {
            platform::Task<> hidden = live->Hide(token);
            co_await std::move(hidden);
        }
    } catch (...) {
        // The first failure wins: an error from hiding is kept only if showing and waiting
        // succeeded.
        if (!failure) failure = std::current_exception();
    }
    // A created screen implies that screens is set, so no null check is needed here.
    screens->DisposeScreen(platform::ObjectRef<MenuScreen>(_secretsScreen.Get()));
    _secretsScreen = nullptr;
    if (failure) std::rethrow_exception(failure);
}

platform::Task<> GameStateSecrets::ShowAndWait(platform::CancellationToken token) {
    _popup.Report("pop_up_secrets_screen_opened", {});
    _popup.Haptic(HapticFeedbackData::ActionsUsingHaptic::ActionDenied, token);
    // The rows are added before the window is shown, so it opens already filled.
    FillLists(*_secretsScreen);
    platform::Task<> shown = _secretsScreen->Show(token);
    co_await std::move(shown);
    std::function<platform::Task<bool>(std::string)> handler = [this, token](std::string buttonName) {
        return ProcessUserInput(std::move(buttonName), token);
    };
    platform::Task<> input = _popup.RunInputLoop(std::move(handler), token);
    co_await std::move(input);
}

// Nothing here removes rows, so a second fill of the same screen would double them. With
// configured ids 1, 2, 3 and 2 found, the riddles come out as 1, 3, 2 and the totems as 2 alone. A
// found id that is not configured gives no row.
void GameStateSecrets::FillLists(SecretsScreen& screen) {
    const auto& configuration = _popup.services().secretsConfiguration;
    if (!configuration) return;
    const std::vector<int32_t> found = _popup.FoundSecrets();
    const auto isFound = [&found](int32_t id) { return std::find(found.begin(), found.end(), id) != found.end(); };
    const auto& secrets = configuration->_secretsData;
    // Unsolved riddles first, then the solved ones, each in the configured order.
    for (const int32_t id : secrets.Keys()) {
        if (isFound(id)) continue;
        const SecretData& secret = secrets.At(id);
        screen.AddRiddle(_popup.Localize(secret.riddleDescLocXKey), secret.icon, secret.frameSprite, secret.lockedColor, false);
    }
    for (const int32_t id : secrets.Keys()) {
        if (!isFound(id)) continue;
        const SecretData& secret = secrets.At(id);
        screen.AddRiddle(_popup.Localize(secret.totemSolvedLocXKey), secret.icon, secret.frameSprite, platform::Color::white(), true);
    }
    for (const int32_t id : secrets.Keys()) {
        if (!isFound(id)) continue;
        const SecretData& secret = secrets.At(id);
        screen.AddTotem(_popup.Localize(secret.totemTitleLocXKey), _popup.Description(secret), secret.icon, secret.frameSprite);
    }
}

platform::Task<bool> GameStateSecrets::ProcessUserInput(std::string buttonName, platform::CancellationToken token) {
    // True ends the input loop; an unknown button name falls through to false and leaves the popup
    // open.
    if (buttonName == "BackButton" || buttonName == "CloseButton") co_return true;
    if (buttonName == "SwitchButton" || buttonName == "TotemsSwitchButton") {
        if (auto* live = _secretsScreen.Get()) live->SwitchScreen();
    } else if (buttonName == "QuestionButton") {
        platform::Task<> panel = _popup.RunQuestionsPanel(_secretsScreen.Get(), token);
        co_await std::move(panel);
    }
    co_return false;
}

}  // namespace quorvex
