/*
 * Runs the terms popup as one state: it listens for button clicks, puts the screen under the
 * overlay root, and loops until the accept button or a cancellation ends it. Button clicks go into
 * a one-entry slot that the loop reads, so they are handled between waits. Link clicks are handled
 * directly in their callback and never end the loop. The subscriptions and the screen live in
 * members, and one cleanup step releases them on success and on failure alike.
 */
#include "Hub/Terms/GameStateTermsAndPrivacy.h"

#include <optional>
#include <utility>

#include "Hub/CustomerSupport/ICustomerSupportSystem.h"
#include "Hub/Terms/TermsAndPrivacyScreen.h"
#include "UI/Widgets/TextLinkHandler.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

GameStateTermsAndPrivacy::GameStateTermsAndPrivacy(Dependencies dependencies) : _deps(std::move(dependencies)) {}

Task<> GameStateTermsAndPrivacy::OnRun(CancellationToken token) {
    _clickSubscription = _deps.clicks->Subscribe([this](const ButtonClickedMessage& click) { _lastButtonEvent.Set(click); });
    // Not a guard object: a frame destroyed at shutdown must not reach back into the state.
    try {
        co_await EndOnCancellation(RunScreen(token), token);
    } catch (...) {
        Release();
        throw;
    }
    Release();
}

Task<> GameStateTermsAndPrivacy::RunScreen(CancellationToken token) {
    Report("accepted terms and privacy");
    _termsScreen = _deps.screenSystem->CreateScreen<TermsAndPrivacyScreen>();
    TermsAndPrivacyScreen* screen = _termsScreen.Get();
    // Without a screen the run ends normally, with nothing marked as accepted.
    if (!screen) co_return;
    if (_deps.uiRoot) {
        const UIRootResponse root = _deps.uiRoot->Invoke(UIRootRequest{UIRootRequest::RootType::Overlay});
        screen->SetupForOverlay(root.rootTransform.Get());
    }
    if (auto* links = screen->FindInChildren<TextLinkHandler>(true))
        _linkSubscription = links->SubscribeOnClickedOnLink([this](int32_t linkIndex) { OnClickedOnLinkEvent(linkIndex); });
    co_await screen->Show(token);

    while (!token.IsCancellationRequested()) {
        const std::optional<ButtonClickedMessage> click = co_await _lastButtonEvent.WaitForInput(token);
        if (!click) break;
        const bool leave = ProcessUserInput(click->screenName, click->buttonName);
        // The handled click must leave the slot, so that the next pass waits for a new one.
        _lastButtonEvent.Clear();
        if (leave) break;
    }
    // Acceptance is already stored by now; a cancellation here skips only the closing animation,
    // and Release still disposes the screen.
    if (token.IsCancellationRequested() || _termsScreen.IsNull()) co_return;
    co_await _termsScreen->Hide(token);
}

// Only the button name decides; the screen name is ignored.
bool GameStateTermsAndPrivacy::ProcessUserInput(const std::string&, const std::string& buttonName) {
    if (buttonName != "AcceptButton") return false;
    _deps.playerStateSystem->SetTermsAndPrivacyAsAccepted();
    return true;
}

void GameStateTermsAndPrivacy::OnClickedOnLinkEvent(int32_t linkIndex) {
    const bool terms = linkIndex == 0;
    if (!_deps.customerSupport) GameLogger::LogWarning("[GameStateTermsAndPrivacy] No customer support to open the page");
    else if (terms) _deps.customerSupport->ShowTerms();
    else _deps.customerSupport->ShowPrivacyPolicy();
    Report(terms ? "clicked terms" : "clicked privacy");
}

void GameStateTermsAndPrivacy::Report(const char* eventName) {
    if (!_deps.report) return;
    AnalyticsReportEventRequest report;
    report.eventName = eventName;
    report.immediate = false;
    _deps.report->Invoke(report);
}

void GameStateTermsAndPrivacy::Release() {
    // The subscriptions go first, so neither callback can run while the screen is being disposed.
    // The null check covers a run that ended before the screen existed.
    _clickSubscription.Dispose();
    _linkSubscription.Dispose();
    if (!_termsScreen.IsNull()) _deps.screenSystem->DisposeScreen(platform::ObjectRef<MenuScreen>(_termsScreen.Get()));
    _termsScreen = {};
}

}  // namespace quorvex
