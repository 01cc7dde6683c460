/*
 * Runs the popup for a missing evolve resource as a coroutine, from creating the screen to
 * disposing of it. OnRun holds the click subscription around RunScreen, and the subscription only
 * records a button name. The loop in RunScreen wakes on that name and lets Handle decide whether
 * the popup ends. The choice made reaches the caller through the shared flags in the context.
 */
#include "Game/Evolve/GameStateEvolveOutOfResource.h"

#include <utility>

#include "Game/Evolve/EvolveOutOfResource.h"
#include "platform/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

// Opening and closing share this event name, and only the source property tells them apart.
constexpr const char* kEventName = "pop_up_evolve_out_of_resource";

}  // namespace

GameStateEvolveOutOfResource::GameStateEvolveOutOfResource(
    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber, std::shared_ptr<IScreenSystem> screenSystem,
    std::shared_ptr<UIRootHandler> uiRoot, std::shared_ptr<ReportHandler> report, std::shared_ptr<LocalizationHandler> localization)
    : _buttonClickedSubscriber(std::move(buttonClickedSubscriber)),
      _screenSystem(std::move(screenSystem)),
      _uiRoot(std::move(uiRoot)),
      _report(std::move(report)),
      _localization(std::move(localization)) {}

// Only the opening says which resource is missing.
void GameStateEvolveOutOfResource::Report(const char* source, bool withMissingResource) {
    AnalyticsReportEventRequest request;
    request.eventName = kEventName;
    request.properties["source"] = std::string(source);
    if (withMissingResource) request.properties["missing resource"] = std::string(context().isMissingCoins ? "coins" : "remnant");
    request.immediate = false;
    _report->Invoke(request);
}

platform::Task<> GameStateEvolveOutOfResource::OnRun(platform::CancellationToken cancellationToken) {
    // A tap meant for a state pushed over this one is not this popup's.
    _clickSubscription = _buttonClickedSubscriber->Subscribe([this](const ButtonClickedMessage& message) {
        // One slot, not a queue: of two clicks before the loop wakes, the later one wins.
        if (!isSuspended()) _lastButton = message.buttonName;
    });
    try {
        co_await RunScreen(cancellationToken);
    } catch (...) {
        // The handler captures this, so the subscription is dropped on the failing path as well as
        // on the normal one below.
        _clickSubscription.Dispose();
        throw;
    }
    _clickSubscription.Dispose();
}

platform::Task<> GameStateEvolveOutOfResource::RunScreen(platform::CancellationToken cancellationToken) {
    _screen = _screenSystem->CreateScreen<EvolveOutOfResource>();
    // Without a screen the state ends at once, with no opening event and both outcome flags left
    // as they were.
    if (_screen.IsNull()) co_return;
    const bool isMissingCoins = context().isMissingCoins;
    _screen->SetupCorrectResource(isMissingCoins);
    Report("pop_up_evolve_out_of_resource_opened", true);

    auto root = _uiRoot->Invoke(UIRootRequest{UIRootRequest::RootType::EvolveVisuals}).rootTransform;
    if (auto* parent = root.Get()) {
        _screen->transform()->SetParent(parent, false);
        parent->gameObject()->SetActive(true);
    }
    const char* titleKey = isMissingCoins ? "EVOLVE.OUT.OF.COINS.POPUP.TITLE" : "EVOLVE.OUT.OF.REMNANT.POPUP.TITLE";
    _screen->UpdateTitleText(_localization->Invoke(LocalizedStringRequest(titleKey)).localizedText);
    co_await _screen->Show(cancellationToken);

    while (!cancellationToken.IsCancellationRequested()) {
        // Drops clicks recorded while the screen was still showing, and keeps an unhandled button
        // from being handled again.
        _lastButton.reset();
        try {
            co_await platform::WaitUntil([this] { return _lastButton.has_value(); }, cancellationToken);
        } catch (const platform::OperationCanceledException&) {
            // Leaves the loop instead of rethrowing, so that the screen is still disposed of
            // below.
            break;
        }
        if (Handle(*_lastButton)) break;
    }
    // A cancelled state skips the awaited hiding and goes straight to disposal.
    if (!cancellationToken.IsCancellationRequested()) co_await _screen->Hide(cancellationToken);
    _screenSystem->DisposeScreen(platform::ObjectRef<MenuScreen>(_screen.Get()));
}

bool GameStateEvolveOutOfResource::Handle(const std::string& buttonName) {
    if (buttonName == "CloseButton" || buttonName == "BackButton") {
        Report("pop_up_evolve_out_of_resource_closed");
        return true;
    }
    // Accepted whichever resource is missing: the button alone picks the outcome, and no event is
    // reported here.
    if (buttonName == "GoToShop") {
        *context().shouldGoToStore = true;
        return true;
    }
    if (buttonName == "GoToTrials") {
        *context().shouldGoToTrials = true;
        return true;
    }
    // Any other button leaves the popup open, and the loop waits for the next click.
    return false;
}

}  // namespace quorvex
