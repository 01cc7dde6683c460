/*
 * Runs the quit confirmation from opening to teardown. A subscription stores button clicks in a
 * one-event slot; the loop in RunScreen waits on that slot, passes the click to ProcessUserInput
 * and ends when the answer is true or the token is cancelled. OnRun calls Release on both the
 * normal and the exception path, so neither the subscription nor the popup is left behind.
 */
#include "Hub/Quit/GameStateQuit.h"

#include <optional>
#include <utility>

#include "platform/runtime/Runtime.h"

#include "Hub/Quit/QuitScreen.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

GameStateQuit::GameStateQuit(std::shared_ptr<IScreenSystem> screenSystem, std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clicks,
                             std::shared_ptr<ReportHandler> report, std::shared_ptr<HapticHandler> haptics)
    : _screenSystem(std::move(screenSystem)), _clicks(std::move(clicks)), _report(std::move(report)), _haptics(std::move(haptics)) {}

Task<> GameStateQuit::OnRun(CancellationToken token) {
    // The callback captures this, so the subscription must be disposed before the state goes away;
    // Release does that.
    _clickSubscription = _clicks->Subscribe([this](const ButtonClickedMessage& click) { _lastButtonEvent.Set(click); });
    // Not a guard object: a frame destroyed at shutdown must not reach back into the state.
    try {
        co_await EndOnCancellation(RunScreen(token), token);
    } catch (...) {
        Release();
        throw;
    }
    Release();
}

Task<> GameStateQuit::RunScreen(CancellationToken token) {
    _quitScreen = _screenSystem->CreateScreen<QuitScreen>();
    if (_quitScreen.IsNull()) co_return;
    if (_haptics) _haptics->Invoke(HapticServiceActivateRequest{HapticFeedbackData::ActionsUsingHaptic::ActionDenied, 0, {}});
    Report("pop_up_quit_opened");
    if (auto* shown = dynamic_cast<QuitScreen*>(_screenSystem->GetScreen<QuitScreen>())) {
        shown->HideImmediate();
        shown->Show(token);
    }
    while (!token.IsCancellationRequested()) {
        const std::optional<ButtonClickedMessage> click = co_await _lastButtonEvent.WaitForInput(token);
        if (!click) break;
        const bool leave = ProcessUserInput(click->screenName, click->buttonName);
        // Empties the slot once the click is handled, so that the next wait needs a new press.
        _lastButtonEvent.Clear();
        if (leave) break;
    }
}

bool GameStateQuit::ProcessUserInput(const std::string&, const std::string& buttonName) {
    if (buttonName == "CloseButton" || buttonName == "BackButton") {
        Report("pop_up_quit_closed");
        return true;
    }
    if (buttonName == "QuitButton") {
        Report("game_closed");
        // The popup stays as it is: the application ends at the end of this frame.
        platform::Runtime::Current().Quit();
    }
    // The quit button ends up here too, as does an unknown name, and the loop goes on waiting.
    return false;
}

void GameStateQuit::Report(const char* source) {
    if (!_report) return;
    AnalyticsReportEventRequest report;
    report.eventName = "pop_up_quit";
    report.properties["source"] = std::string(source);
    report.immediate = false;
    _report->Invoke(report);
}

// Without a screen only the subscription is dropped. The reference is cleared last, so a second
// call finds nothing to hide.
void GameStateQuit::Release() {
    _clickSubscription.Dispose();
    if (auto* screen = _quitScreen.Get()) {
        screen->Hide({});
        _screenSystem->DisposeScreen(platform::ObjectRef<MenuScreen>(screen));
    }
    _quitScreen = {};
}

}  // namespace quorvex
