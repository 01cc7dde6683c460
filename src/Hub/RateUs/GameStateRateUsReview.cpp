/*
 * Runs a follow-up popup from its first click subscription to its teardown. OnRun subscribes and
 * then awaits Flow, which shows the window and loops over clicks until the derived state asks to
 * leave. Clicks travel through a one-event slot that the subscription fills and Flow empties.
 * Release drops the subscription and the screen whether Flow ends normally or throws.
 */
#include "Hub/RateUs/GameStateRateUsReview.h"

#include <optional>
#include <utility>

#include "Hub/RateUs/GameStateRateUsBadReview.h"
#include "Hub/RateUs/GameStateRateUsGoodReview.h"
#include "Hub/RateUs/RateUsReviewScreen.h"
#include "Hub/RateUs/RateUsScreen.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

template <typename TContext, typename TScreen>
GameStateRateUsReview<TContext, TScreen>::GameStateRateUsReview(std::shared_ptr<IScreenSystem> screenSystem,
                                                                std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clicks)
    : _screenSystem(std::move(screenSystem)), _clicks(std::move(clicks)) {}

template <typename TContext, typename TScreen>
Task<> GameStateRateUsReview<TContext, TScreen>::OnRun(CancellationToken token) {
    _clickSubscription = _clicks->Subscribe([this](const ButtonClickedMessage& click) { _lastButtonEvent.Set(click); });
    // Not a guard object: a frame destroyed at shutdown must not reach back into the state.
    try {
        co_await this->EndOnCancellation(Flow(token), token);
    } catch (...) {
        Release();
        throw;
    }
    Release();
}

template <typename TContext, typename TScreen>
Task<> GameStateRateUsReview<TContext, TScreen>::Flow(CancellationToken token) {
    _view = _screenSystem->template CreateScreen<TScreen>();
    if (_view.IsNull()) co_return;
    if (auto* stars = dynamic_cast<RateUsScreen*>(_screenSystem->template GetScreen<RateUsScreen>())) stars->HideImmediate();
    co_await _view->Show(token);
    while (!token.IsCancellationRequested()) {
        const std::optional<ButtonClickedMessage> click = co_await _lastButtonEvent.WaitForInput(token);
        if (!click) break;
        const bool leave = co_await ProcessUserInput(click->screenName, click->buttonName, token);
        // Cleared after the handling, not before it, so a click that arrived while
        // ProcessUserInput was running, such as a second tap on the same button, is not handled as
        // a new one.
        _lastButtonEvent.Clear();
        if (leave) break;
    }
    // Unsubscribed before the hide animation, so taps on the closing window are no longer
    // recorded.
    _clickSubscription.Dispose();
    if (token.IsCancellationRequested() || _view.IsNull()) co_return;
    co_await _view->Hide(token);
}

template <typename TContext, typename TScreen>
void GameStateRateUsReview<TContext, TScreen>::Release() {
    _clickSubscription.Dispose();
    if (!_view.IsNull()) _screenSystem->DisposeScreen(platform::ObjectRef<MenuScreen>(_view.Get()));
    _view = {};
}

// The template's members are defined in this source file, so each context and screen pair must be
// instantiated here or its derived state will not link.
template class GameStateRateUsReview<GameStateRateUsBadReviewContext, RateUsBadReviewScreen>;
template class GameStateRateUsReview<GameStateRateUsGoodReviewContext, RateUsGoodReviewScreen>;

}  // namespace quorvex
