/*
 * Shows one announcement screen, reports it to analytics and waits for a touch or the back button
 * before disposing of the screen. OnRun wraps Announce so that cancellation ends the state, and
 * Announce owns the screen from creation to disposal. The screen's animation runs beside the wait
 * as a forgotten task, so neither holds up the other.
 */
#include "Hub/FeatureUnlock/GameStateMetaFeatureUnlock.h"

#include "platform/Exceptions.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Hub/FeatureUnlock/MetaFeatureUnlockScreen.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/Scene/QuorvexInput.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

std::string GameStateMetaFeatureUnlockContext::ToString() const {
    return std::string("feature unlock ") + GameStateMetaFeatureUnlock::FeatureName(selectedBottomHudComponent);
}

// The text goes both into the context's description and into the analytics property, so changing a
// name also changes the reported value.
const char* GameStateMetaFeatureUnlock::FeatureName(SelectedBottomHudComponent component) {
    switch (component) {
        case SelectedBottomHudComponent::Store: return "Store";
        case SelectedBottomHudComponent::Character: return "Character";
        case SelectedBottomHudComponent::Play: return "Play";
        case SelectedBottomHudComponent::Trials: return "Trials";
        case SelectedBottomHudComponent::Evolve: return "Evolve";
    }
    // A value outside the cases still gets a string, so the concatenation in ToString never meets
    // a null pointer.
    return "Unknown";
}

platform::Task<> GameStateMetaFeatureUnlock::OnRun(platform::CancellationToken cancellationToken) {
    return EndOnCancellation(Announce(cancellationToken), cancellationToken);
}

platform::Task<> GameStateMetaFeatureUnlock::Announce(platform::CancellationToken cancellationToken) {
    // The screen system outlives the wait even when this state object does not.
    const std::shared_ptr<IScreenSystem> screens = _screenSystem;
    MetaFeatureUnlockScreen* created = nullptr;
    try {
        if (screens) created = screens->CreateScreen<MetaFeatureUnlockScreen>();
    } catch (const platform::Exception& error) {
        // After a logged failure the pointer stays null, and the state then ends normally with
        // nothing shown and nothing reported.
        GameLogger::LogException(error);
    }
    if (!created) co_return;
    // The reference is taken before the wait, so that disposal afterwards does not go through the
    // raw pointer.
    const platform::ObjectRef<MetaFeatureUnlockScreen> screen = created;
    const SelectedBottomHudComponent feature = context().selectedBottomHudComponent;
    if (_report) {
        AnyMap properties;
        properties["feature_unlock_screen_type"] = std::string(FeatureName(feature));
        _report->Invoke(AnalyticsReportEventRequest{"showed_meta_feature_unlock", std::move(properties), false});
    }
    TaskExtensions::ForgetQuietly(created->ShowScreen(feature, cancellationToken), ForgetContexts::GameStateMetaFeatureUnlock1);
    try {
        co_await platform::WaitUntil([] { return QuorvexInput::AnyTouchOrBackButton(); }, cancellationToken);
    } catch (...) {
        // Whatever ends the wait early, cancellation included, must still remove the screen; the
        // rethrow then lets OnRun's wrapper see the cause.
        screens->DisposeScreen(platform::ObjectRef<MenuScreen>(screen));
        throw;
    }
    screens->DisposeScreen(platform::ObjectRef<MenuScreen>(screen));
}

}  // namespace quorvex
