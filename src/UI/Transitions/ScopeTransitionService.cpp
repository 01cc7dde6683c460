/*
 * Answers requests to show or hide a transition screen and to time a transition. A show request
 * picks a template from the configuration, reuses or copies a screen under the overlay root, and
 * returns the task of its show animation; a hide request works on whichever screen is current. The
 * timer is independent of the screens and is marked as interrupted by focus events. Disposing the
 * service cancels the token that the screen animations were given.
 */
#include "UI/Transitions/ScopeTransitionService.h"

#include "Utils/Logging/GameLogger.h"
#include "platform/Exceptions.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace quorvex {

ScopeTransitionService::ScopeTransitionService(
    platform::ObjectRef<ScopeTransitionScreenConfiguration> screenConfig, std::shared_ptr<IUIRootService> uiRoot,
    std::shared_ptr<ITransitionable::SoundHandler> playSoundHandler,
    const std::shared_ptr<platform::ISubscriber<AppLifetimeEventMessage>>& lifetimeSubscriber)
    : _uiRoot(std::move(uiRoot)), _screenConfig(std::move(screenConfig)), _playSoundHandler(std::move(playSoundHandler)) {
    // The subscriber is optional. Without it the timer still measures, but it is not marked as
    // interrupted.
    if (lifetimeSubscriber) {
        // The callback captures this, so the subscription must not outlive the service; Dispose
        // ends it.
        _lifetimeSubscription =
            lifetimeSubscriber->Subscribe([this](const AppLifetimeEventMessage& message) { OnLifetimeEvent(message); });
    }
}

TransitionScreenResponse ScopeTransitionService::Invoke(const TransitionScreenRequest& request) {
    const ScopeTransitionScreenConfiguration& config = *_screenConfig;
    TransitionScreenBase* screenTemplate = config.blackTransitionScreen.Get();
    // The fade is used only when it is both requested and configured; otherwise the black template
    // stays selected.
    if (request.transitiontype == TransitionType::FtueFade && config.ftueFadeTransitionScreen.Get())
        screenTemplate = config.ftueFadeTransitionScreen.Get();
    switch (request.action) {
        case TransitionAction::Hide: {
            // The transition type of the request plays no part in hiding: the screen shown last is
            // the one hidden.
            TransitionScreenBase* screen = _activeScreen.Get();
            // A screen already hidden has nothing to hide: its timeline would never run, and the
            // wait for its end would never end.
            if (!screen || !screen->gameObject()->activeInHierarchy()) return {platform::Task<>::Completed()};
            return {screen->HideAnimated(_serviceCts.Token())};
        }
        case TransitionAction::Show:
            // Throws straight from this call, not through the returned task, when there is no
            // screen to show.
            Instantiate(screenTemplate, request.transitiontype);
            return {_activeScreen.Get()->ShowAnimated(_serviceCts.Token())};
    }
    // Reached only by a number outside the enum, since both named actions return above.
    throw platform::InvalidEnumArgumentException("The value of argument 'action' (" +
                                                 std::to_string(static_cast<int32_t>(request.action)) +
                                                 ") is invalid for Enum type 'TransitionAction'.");
}

// Makes sure _activeScreen holds a usable screen, then names it, moves it last and activates it. A
// current screen of the right kind is reused. With a null template the current screen is kept even
// if it is of the other kind, and the call fails only when there is none at all.
void ScopeTransitionService::Instantiate(TransitionScreenBase* screenTemplate, TransitionType type) {
    if (!_activeScreen.Get() || !IsScreenForTransitionType(type)) {
        // A screen of the other kind made earlier stays where it is, no longer used.
        if (screenTemplate) {
            platform::GameObject* copy =
                platform::Instantiate(screenTemplate->gameObject(), _uiRoot->GetOverlayRootTransform(), false);
            _activeScreen = copy->GetComponent<TransitionScreenBase>();
            // The handler goes to the copy, since copying a screen does not carry it over.
            if (TransitionScreenBase* screen = _activeScreen.Get()) screen->ResolvePlaySoundHandler(_playSoundHandler);
        }
    }
    TransitionScreenBase* screen = _activeScreen.Get();
    if (!screen) {
        GameLogger::LogError("[ScopeTransitionService] : Could not add Transition Screen, missing reference");
        throw platform::MissingReferenceException("[ScopeTransitionService] : Could not add Transition Screen, missing reference");
    }
    const ScopeTransitionScreenConfiguration& config = *_screenConfig;
    const platform::GameObject* named = type == TransitionType::FtueFade && config.ftueFadeTransitionScreen.Get()
                                            ? config.ftueFadeTransitionScreen->gameObject()
                                            : (config.blackTransitionScreen.Get() ? config.blackTransitionScreen->gameObject()
                                                                                  : nullptr);
    // The name is taken from the template in the configuration, so a copy does not keep a name of
    // its own. Without a template the name is left alone.
    if (named) screen->gameObject()->name = named->name;
    // Done at every show, not just after copying: siblings added since a reused screen was last
    // shown would otherwise come after it.
    screen->transform()->SetAsLastSibling();
    // Must come before ShowAnimated, because the hide animation leaves a reused screen inactive
    // and the timeline of an inactive object does not run.
    screen->gameObject()->SetActive(true);
}

// Judges by the class of the current screen, not by the type it was requested with. No screen, or
// a type outside the enum, gives false.
bool ScopeTransitionService::IsScreenForTransitionType(TransitionType type) const {
    TransitionScreenBase* screen = _activeScreen.Get();
    if (!screen) return false;
    switch (type) {
        case TransitionType::FtueFade: return dynamic_cast<FadeTransitionScreen*>(screen) != nullptr;
        case TransitionType::BlackScreen: return dynamic_cast<BlackTransitionScreen*>(screen) != nullptr;
    }
    return false;
}

// Begin starts the timer, discarding one that is running; any other action ends it. For example,
// Begin at 12:00:00, focus regained at 12:00:03 and an end at 12:00:05 give true, interrupted and
// 5 seconds. A second end finds no timer and gives false, false and zero.
TransitionTimerResponse ScopeTransitionService::Invoke(const TransitionTimerRequest& request) {
    if (request.action == TransitionTimerAction::Begin) {
        _timer = TransitionTimer{platform::DateTime::Now(), false};
        return {true, false, platform::TimeSpan::Zero};
    }
    if (!_timer) return {false, false, platform::TimeSpan::Zero};
    TransitionTimerResponse response{true, _timer->interrupted, platform::DateTime::Now() - _timer->start};
    // Cleared only after the response has been built from it, so one Begin can be read once.
    _timer.reset();
    return response;
}

void ScopeTransitionService::OnLifetimeEvent(const AppLifetimeEventMessage& message) {
    // Regaining focus means the player was away, and that time is part of the measured span. The
    // flag lets the receiver tell such a span apart.
    if (message.evt == AppLifetimeEvent::GainedFocus && _timer) _timer->interrupted = true;
}

void ScopeTransitionService::Dispose() {
    // Cancels running animations, the idle loop included, as their tokens are linked to this
    // source.
    _serviceCts.Cancel();
    _lifetimeSubscription.Dispose();
}

void ScopeTransitionScreenConfiguration::DescribeFields(platform::Fields<ScopeTransitionScreenConfiguration>& fields) {
    fields.Add("blackTransitionScreen", &ScopeTransitionScreenConfiguration::blackTransitionScreen)
        .Add("ftueFadeTransitionScreen", &ScopeTransitionScreenConfiguration::ftueFadeTransitionScreen);
}

PLATFORM_REGISTER_TYPE(ScopeTransitionScreenConfiguration)

}  // namespace quorvex
