/*
 * Runs the choice between two saves from showing the screen to carrying out the decision. Choose
 * stores the latest click in _lastClick, wakes on it and passes it to ProcessUserInput, which
 * reports the choice and awaits the matching transfer. The transfers share RunSaveStep, which
 * absorbs failures, so the state reaches its end even when a transfer does not succeed. Release
 * then drops the subscription and the screen.
 */
#include "App/Startup/GameStateChooseFileSave.h"

#include <functional>
#include <string>

#include "platform/Exceptions.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

Task<> GameStateChooseFileSave::OnRun(CancellationToken token) { return EndOnCancellation(Choose(token), token); }

Task<> GameStateChooseFileSave::Choose(CancellationToken token) {
    // Subscribed before the screen exists, so no click on it can be missed. The handler captures
    // this and keeps just the newest click; both the early return and Release dispose of it.
    _clickSubscription = _deps.clicks->Subscribe([this](const ButtonClickedMessage& click) { _lastClick = click; });
    _isManuallyCreated = context().spawnInMain;
    _chooseFileSaveScreen = _isManuallyCreated ? CreateScreenInMainScene()
                                               : _deps.screens.screenSystem->CreateScreen<ChooseFileSaveScreen>();
    // Without a screen there is nobody to ask: the device's save counts as chosen and the state
    // ends, with no transfer, report or profile record.
    if (_chooseFileSaveScreen.IsNull()) {
        _fileSaveChosen = 1;
        _clickSubscription.Dispose();
        co_return;
    }
    const auto& c = context();
    _chooseFileSaveScreen->SetFileSaveValues(c.levels.first, c.coins.first, c.gems.first, c.chapters.first, c.levels.second,
                                             c.coins.second, c.gems.second, c.chapters.second);
    _deps.haptics->Invoke(HapticServiceActivateRequest{HapticFeedbackData::ActionsUsingHaptic::ButtonTap, 0, {}});
    LoadingScreenRequest hideSplash;
    hideSplash.action = LoadingScreenRequest::ScreenAction::HideSplashScreen;
    _deps.loadingScreen->Invoke(hideSplash);
    _chooseFileSaveScreen->Show();

    std::function<bool()> clicked = [this] { return _lastClick.has_value(); };
    // Cancellation leaves the loop by break rather than by exception, so Release below still runs.
    while (!token.IsCancellationRequested()) {
        auto wait = platform::WaitUntil(clicked, token);
        // Turns a cancelled wait into true instead of a throw; _lastClick may only be dereferenced
        // when this is false.
        const bool cancelled = co_await platform::SuppressCancellationThrow(std::move(wait));
        if (cancelled) break;
        const bool done = co_await ProcessUserInput(*_lastClick);
        // Cleared after the handling, or the next wait would complete at once on the same click. A
        // click that arrived meanwhile is discarded with it.
        _lastClick.reset();
        if (done) break;
    }
    Release();
}

ChooseFileSaveScreen* GameStateChooseFileSave::CreateScreenInMainScene() {
    return _deps.screens.CreateScreenInMainScene<ChooseFileSaveScreen>(&GameScreenConfiguration::chooseFileSaveScreen);
}

void GameStateChooseFileSave::Release() {
    _clickSubscription.Dispose();
    // Get gives null once the screen is destroyed, in which case there is nothing to hide or hand
    // back. Otherwise _isManuallyCreated must still tell how the screen was made, as the release
    // depends on it.
    if (ChooseFileSaveScreen* screen = _chooseFileSaveScreen.Get()) {
        screen->Hide();
        _deps.screens.Release(platform::ObjectRef<MenuScreen>(screen), _isManuallyCreated);
    }
    _chooseFileSaveScreen = {};
}

void GameStateChooseFileSave::RecordChoice() {
    if (_deps.profile) _deps.profile->SetPlayerChosenFileSave(true);
}

void GameStateChooseFileSave::ReportChoice(const char* which, int64_t level, int64_t coins, int64_t gems, int32_t chapter) {
    AnalyticsReportEventRequest report;
    report.eventName = "file_save_chosen";
    report.properties["file_save"] = std::string(which);
    report.properties["levels"] = std::to_string(level);
    report.properties["coins"] = std::to_string(coins);
    report.properties["gems"] = std::to_string(gems);
    report.properties["chapter"] = std::to_string(chapter);
    _deps.reportEvent->Invoke(report);
}

// Matches the click by button name. Clicks from other buttons reach the subscription too; they
// return false and the wait resumes.
Task<bool> GameStateChooseFileSave::ProcessUserInput(ButtonClickedMessage click) {
    const auto& c = context();
    if (click.buttonName == ChooseFileSaveScreen::LocalSaveButtonName) {
        _fileSaveChosen = 1;
        // Hidden before the transfer is awaited, so the buttons are gone while it runs. Release
        // hides the screen again, which changes nothing.
        if (auto* screen = _chooseFileSaveScreen.Get()) screen->Hide();
        ReportChoice("1", c.levels.first, c.coins.first, c.gems.first, c.chapters.first);
        // Recorded before the transfer starts, so the choice stays marked as made even if the
        // transfer fails.
        RecordChoice();
        // Both branches upload the device's save; they differ in the length of the pause and in
        // whether the app is reset afterwards.
        if (c.shouldRestartOnLocalChoice) co_await RestartGameWithoutConflictScreen();
        else co_await UploadLocalSaveWithoutRestart();
        co_return true;
    }
    if (click.buttonName == ChooseFileSaveScreen::RemoteSaveButtonName) {
        _fileSaveChosen = 2;
        if (auto* screen = _chooseFileSaveScreen.Get()) screen->Hide();
        ReportChoice("2", c.levels.second, c.coins.second, c.gems.second, c.chapters.second);
        RecordChoice();
        // Set only for the cloud save, and ahead of the transfer because that path ends in an app
        // reset.
        AnalyticsSetPropertyRequest switched;
        switched.mode = AnalyticsSetPropertyRequest::PropertyMode::UserProperty;
        switched.properties["switched_account"] = std::string("True");
        _deps.setProperty->Invoke(switched);
        co_await OverwriteLocalStateAndRestart();
        co_return true;
    }
    co_return false;
}

namespace {

// Rethrows to recover the exception's type. The pointer must not be null, which RunSaveStep checks
// first. platform::Exception is tried first so that its own Message is used.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const platform::Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return e.what();
    }
}

}  // namespace

// The member pointer selects upload or overwrite, so both directions share the same logging and
// error handling. A failing transfer skips the pause and the done line and logs errorLine with the
// message, for example "Error uploading local save: " and the reason. No cancellation token is
// passed on, so a transfer once begun is not stopped through the state's token.
Task<> GameStateChooseFileSave::RunSaveStep(Task<> (ISocialLoginSystem::*transfer)(), std::string startLine,
                                            double pause, std::string doneLine, std::string errorLine) {
    std::exception_ptr failure;
    try {
        GameLogger::LogInformation("[GameStateChooseFileSave] " + startLine);
        co_await ((*_deps.socialLogin).*transfer)();
        co_await platform::Delay(pause);
        GameLogger::LogInformation("[GameStateChooseFileSave] " + doneLine);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) GameLogger::LogError("[GameStateChooseFileSave] " + errorLine + ": " + MessageOf(failure));
}

Task<> GameStateChooseFileSave::RestartGameWithoutConflictScreen() {
    co_await RunSaveStep(&ISocialLoginSystem::UploadLocalSaveToServerAsync, "Starting upload local save to server...", 2.0,
                         "Restarting app...", "Error during restart process");
    // Reached after a failed transfer as well, since RunSaveStep returns normally then.
    _deps.appReset->Invoke({});
}

Task<> GameStateChooseFileSave::OverwriteLocalStateAndRestart() {
    co_await RunSaveStep(&ISocialLoginSystem::OverwriteLocalSaveWithRemoteAsync,
                         "Starting overwrite local save with remote...", 2.0, "Restarting app...",
                         "Error during restart process");
    _deps.appReset->Invoke({});
}

// The game carries on in the same session, whether the upload succeeded or was merely logged as
// failed.
Task<> GameStateChooseFileSave::UploadLocalSaveWithoutRestart() {
    co_await RunSaveStep(&ISocialLoginSystem::UploadLocalSaveToServerAsync,
                         "Starting upload local save to server (no restart)...", 1.0,
                         "Local save uploaded successfully, continuing game...", "Error uploading local save");
}

}  // namespace quorvex
