/*
 * Runs the star popup and the review popup that follows it. Flow checks that the rate-us system
 * wants the popup, opens it, waits for one button and turns that into a star count, which then
 * decides the cooldown, the follow-up state and the analytics events. OnRun wraps Flow and
 * releases the subscription and the screen whether Flow ends normally or throws.
 */
#include "Hub/RateUs/GameStateRateUs.h"

#include <utility>

#include "platform/compat/Guid.h"

#include "Constants/ForgetContexts.h"
#include "Game/GameAnalyticsSystem/Funnel/GameAnalyticsExtension.h"
#include "Game/GameManager/IGameManager.h"
#include "Hub/RateUs/GameStateRateUsBadReview.h"
#include "Hub/RateUs/GameStateRateUsGoodReview.h"
#include "Hub/RateUs/RateUsScreen.h"
#include "Hub/RateUs/IRateUsSystem.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

// 1 to 5 for "Star1" to "Star5", 0 for any other button.
int32_t StarsOf(const std::string& button) {
    // The size is checked first so that button[4] exists. "Star3" gives '3' - '0' = 3, "Star10"
    // fails on its size of 6 and "Star9" on the digit range.
    if (button.size() == 5 && button.starts_with("Star") && button[4] >= '1' && button[4] <= '5') return button[4] - '0';
    return 0;
}

bool IsDismissal(const std::string& button) {
    return button == "RateUsNotNowButton" || button == "BackButton" || button == "CloseButton";
}

}  // namespace

GameStateRateUs::GameStateRateUs(std::shared_ptr<IScreenSystem> screenSystem, std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clicks,
                                 std::weak_ptr<IGameManager> gameManager, std::shared_ptr<IGameAnalyticsSystem> gameAnalyticsSystem,
                                 std::shared_ptr<LastRatingHandler> lastRating)
    : _screenSystem(std::move(screenSystem)),
      _clicks(std::move(clicks)),
      _gameManager(std::move(gameManager)),
      _gameAnalyticsSystem(std::move(gameAnalyticsSystem)),
      _lastRating(std::move(lastRating)) {}

Task<> GameStateRateUs::OnRun(CancellationToken token) {
    // Not a guard object: a frame destroyed at shutdown must not reach back into the state.
    try {
        co_await EndOnCancellation(Flow(token), token);
    } catch (...) {
        Release();
        throw;
    }
    Release();
}

Task<> GameStateRateUs::Flow(CancellationToken token) {
    const Context& c = context();
    if (!c.rateUsSystem) co_return;
    // Read once before the opening is registered and the cooldown starts, so the final report
    // carries the value that held at opening.
    const bool enabled = c.rateUsSystem->ShouldTriggerFlow();
    if (!enabled) co_return;
    _clickSubscription = _clicks->Subscribe([this](const ButtonClickedMessage& click) { _lastButtonEvent.Set(click); });
    _rateUsScreen = _screenSystem->CreateScreen<RateUsScreen>();
    if (_rateUsScreen.IsNull()) co_return;
    // Not awaited, so a button can be taken while the popup is still appearing.
    TaskExtensions::ForgetQuietly(_rateUsScreen->Show(token), ForgetContexts::GameStateRateUs2);

    _currentFunnelId = platform::Guid::NewGuid().ToString();
    if (_gameAnalyticsSystem) GameAnalyticsExtension::ReportRateUsOpened(*_gameAnalyticsSystem, c.source, _currentFunnelId);
    c.rateUsSystem->RegisterRateUsOpen();

    const std::optional<std::string> button = co_await ProcessUserInput(token);
    // Cancelled while waiting: nothing of this opening is stored or reported.
    if (!button) co_return;
    // A name that is neither a dismissal nor a star also gives 0, so an unknown button ends the
    // popup just as a dismissal does.
    const int32_t stars = IsDismissal(*button) ? 0 : StarsOf(*button);
    // Started before the follow-up is awaited, so it is in place even if that wait is cancelled or
    // throws. The cast loses nothing, as stars lies between 0 and 5.
    c.rateUsSystem->StartRateUsCooldown(static_cast<uint8_t>(stars));
    co_await PushFollowUp(stars, token);

    Report(stars > 0 ? "rated" : "dismissed", stars, enabled);
    // Called ahead of the one in OnRun so that the popup is gone before the close is registered;
    // the later call then finds an empty reference.
    Release();
    c.rateUsSystem->RegisterRateUsClose();
}

Task<std::optional<std::string>> GameStateRateUs::ProcessUserInput(CancellationToken token) {
    // Drops a click stored earlier, even one left from a previous run, so that only a press from
    // now on counts as the answer.
    _lastButtonEvent.Clear();
    const std::optional<ButtonClickedMessage> click = co_await _lastButtonEvent.WaitForInput(token);
    if (!click) co_return std::nullopt;
    co_return click->buttonName;
}

Task<> GameStateRateUs::PushFollowUp(int32_t stars, CancellationToken token) {
    if (stars < 1) co_return;
    auto manager = _gameManager.lock();
    // With the manager gone the follow-up is skipped, and Flow still goes on to report the rating.
    if (!manager) co_return;
    const Context& c = context();
    if (stars <= 3) {
        GameStateRateUsBadReviewContext bad{c.rateUsSystem};
        auto review = manager->EnqueuePushState<GameStateRateUsBadReview>(std::move(bad), token);
        co_await std::move(review);
        co_return;
    }
    GameStateRateUsGoodReviewContext good;
    good.rateUsSystem = c.rateUsSystem;
    good.gameAnalyticsSystem = _gameAnalyticsSystem;
    good.starRatingReceived = stars;
    good.currentFunnelId = _currentFunnelId;
    good.metaGameViewSystem = c.metaGameViewSystem;
    good.resourceHudScreen = c.resourceHudScreen;
    // The manager is held only while the push waits, never by the state itself.
    auto review = manager->EnqueuePushState<GameStateRateUsGoodReview>(std::move(good), token);
    co_await std::move(review);
}

// Sends one general event and, for a rating, a second one by its side of the split: 5 stars add
// the positive event, 2 stars the contact-us event, and a dismissal with 0 adds none. Without a
// last-rating handler the previous-rating values are those of a default response.
void GameStateRateUs::Report(const std::string& interaction, int32_t stars, bool enabled) {
    if (!_gameAnalyticsSystem) return;
    const PlayerStateGetRateUsLastRatingResponse last = _lastRating ? _lastRating->Invoke({}) : PlayerStateGetRateUsLastRatingResponse{};
    IGameAnalyticsSystem& analytics = *_gameAnalyticsSystem;
    GameAnalyticsExtension::ReportRateUsRate(analytics, context().source, _currentFunnelId, interaction, stars, last.hoursFromPreviousRateFlow,
                                             last.starsFromPreviousRateFlow, enabled);
    if (stars >= 4) GameAnalyticsExtension::ReportRateUsPositiveRate(analytics, _currentFunnelId, enabled);
    else if (stars >= 1) GameAnalyticsExtension::ReportRateUsNegativeContactUs(analytics, _currentFunnelId, enabled);
}

void GameStateRateUs::Release() {
    _clickSubscription.Dispose();
    if (auto* screen = _rateUsScreen.Get()) {
        screen->Hide({});
        _screenSystem->DisposeScreen(platform::ObjectRef<MenuScreen>(screen));
    }
    _rateUsScreen = {};
}

}  // namespace quorvex
