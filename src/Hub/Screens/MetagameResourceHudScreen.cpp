/*
 * Keeps the hub's resource counters, energy refill countdown, player level, profile and score
 * display in step with the game. Inject supplies the balance handler and the subscriptions; from
 * then on a currency message moves one counter, while a language change or ShowAllImmediate
 * refills them all through UpdateAllLabels. CounterOf is the one mapping from a resource to its
 * counter. Numbers and gain or spend effects are separate paths, so a caller wanting both has to
 * trigger both. Most scene references are tested before use, so an unset one simply leaves its
 * part out.
 */
#include "Hub/Screens/MetagameResourceHudScreen.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "Constants/AnimationNames.h"
#include "Constants/ForgetContexts.h"
#include "Utils/TaskExtensions.h"
#include "Utils/TimerHelper.h"
#include "UI/ScreenReferences.h"
#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/compat/TimeSpan.h"
#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

constexpr const char* kEnergyPercentageProperty = "_EnergyPercentage";
// A counter at -1 draws behind content at order 0, and one at 999 draws in front of anything with
// a lower order.
constexpr int32_t kBackSortingOrder = -1;
constexpr int32_t kFrontSortingOrder = 999;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;

// The order UpdateAllLabels asks the balances in.
constexpr std::array<ResourceType, 5> kHudResources{ResourceType::Coins, ResourceType::Gems, ResourceType::Energy,
                                                    ResourceType::Experience, ResourceType::Remnant};

// Gives each count-up its own context to be reported under. Remnant takes the default branch:
// HandleCurrencyChanged has already dropped types that have no counter.
const char* CountUpContext(ResourceType wallet) {
    switch (wallet) {
        case ResourceType::Coins: return ForgetContexts::MetagameResourceHudScreen1;
        case ResourceType::Energy: return ForgetContexts::MetagameResourceHudScreen2;
        case ResourceType::Gems: return ForgetContexts::MetagameResourceHudScreen3;
        case ResourceType::Experience: return ForgetContexts::MetagameResourceHudScreen4;
        default: return ForgetContexts::MetagameResourceHudScreen5;
    }
}

// For references that point to a component: switches the whole game object the component sits on.
template <typename T>
void SetObjectActiveIfPresent(const platform::ObjectRef<T>& component, bool active) {
    if (auto* present = component.Get()) present->gameObject()->SetActive(active);
}

// Takes the first entry with the id. The fallback covers both an unknown id and an entry whose
// sprite is unset, so a half-filled configuration still shows a picture.
template <typename Entry>
platform::ObjectRef<platform::Sprite> SpriteOf(const std::vector<Entry>& entries, int32_t id,
                                              const platform::ObjectRef<platform::Sprite>& fallback) {
    auto found = std::find_if(entries.begin(), entries.end(), [id](const Entry& entry) { return entry.id == id; });
    if (found == entries.end() || found->sprite.IsNull()) return fallback;
    return found->sprite;
}

}  // namespace

// Copies the scene references and tuning values. The balance handler and the two subscriptions are
// left out, as the subscriptions' callbacks point at the original screen, so a copy needs its own
// Inject call before it follows the wallet. A new scene field has to be added here by hand or
// copies will lack it.
MetagameResourceHudScreen::MetagameResourceHudScreen(const MetagameResourceHudScreen& other)
    : MenuScreen(other),
      IResourceHudScreen(other),
      _rectTransform(other._rectTransform),
      _coinsAnimator(other._coinsAnimator),
      _coinsAnimatedCounter(other._coinsAnimatedCounter),
      _gemsAnimator(other._gemsAnimator),
      _gemsAnimatedCounter(other._gemsAnimatedCounter),
      _energyAnimator(other._energyAnimator),
      _energyAnimatedCounter(other._energyAnimatedCounter),
      _energyRefillCounter(other._energyRefillCounter),
      _energyProgressBarMaterial(other._energyProgressBarMaterial),
      _energyRefillDirector(other._energyRefillDirector),
      _turnOnEnergyRefillTimerTimeline(other._turnOnEnergyRefillTimerTimeline),
      _turnOffEnergyRefillTimerTimeline(other._turnOffEnergyRefillTimerTimeline),
      _playerLevelProgressBar(other._playerLevelProgressBar),
      _playerLevelText(other._playerLevelText),
      _experienceAnimator(other._experienceAnimator),
      _experienceAnimatedCounter(other._experienceAnimatedCounter),
      _remnantAnimator(other._remnantAnimator),
      _remnantAnimatedCounter(other._remnantAnimatedCounter),
      _scoreContent(other._scoreContent),
      _scoreButtonText(other._scoreButtonText),
      _scoreTimelineDirector(other._scoreTimelineDirector),
      _scoreDisplayTimeline(other._scoreDisplayTimeline),
      _scaleUpCurve(other._scaleUpCurve),
      _scaleUpTargetFactor(other._scaleUpTargetFactor),
      _scaleUpDuration(other._scaleUpDuration),
      _playerProfilePicture(other._playerProfilePicture),
      _playerProfileFrame(other._playerProfileFrame),
      _leaderboardButton(other._leaderboardButton),
      _patrolButton(other._patrolButton),
      _patrolRedPip(other._patrolRedPip) {}

void MetagameResourceHudScreen::OnAwake() { gameObject()->SetActive(false); }

// Ends both subscriptions with the screen, so that messages stop being delivered to it.
void MetagameResourceHudScreen::OnDestroying() {
    _currencyMessage.Dispose();
    _languageChangedSubscription.Dispose();
}

// Either subscriber may be null, in which case that kind of message is just not followed. The
// handler and the formatter are in place before the subscriptions start, so a message that arrives
// right away finds them ready.
void MetagameResourceHudScreen::Inject(std::shared_ptr<CurrencySubscriber> currencySubscriber,
                                       std::shared_ptr<LanguageSubscriber> languageChangedSubscriber,
                                       std::shared_ptr<FormatHandler> resourceFormattingHandler,
                                       std::shared_ptr<BalanceHandler> currencyRequestHandler) {
    _currencyRequestHandler = std::move(currencyRequestHandler);
    // The formatter is passed on by copy because several counters share it; moving it would leave
    // the later ones with an empty pointer.
    for (ResourceType type : kHudResources)
        if (auto* counter = CounterOf(type)) counter->Inject(resourceFormattingHandler);
    // The callbacks hold an object reference rather than a bare this and look it up for each
    // message, so one that outlives the screen does nothing.
    const platform::ObjectRef<MetagameResourceHudScreen> self = this;
    if (currencySubscriber) {
        _currencyMessage = currencySubscriber->Subscribe([self](const CurrencyChangedMessage& message) {
            if (auto* screen = self.Get()) screen->HandleCurrencyChanged(message);
        });
    }
    if (languageChangedSubscriber) {
        _languageChangedSubscription = languageChangedSubscriber->Subscribe([self](const LanguageChangedMessage&) {
            if (auto* screen = self.Get()) screen->UpdateAllLabels();
        });
    }
}

void MetagameResourceHudScreen::StretchScreen() { MenuScreen::StretchScreen(_rectTransform.Get()); }

// Unlike ShowImmediate, this also sets the showing flag, turns on the coins, gems and energy
// counters and refreshes the numbers. The experience and remnant counters keep whatever visibility
// they had.
void MetagameResourceHudScreen::ShowAllImmediate() {
    _isShowing = true;
    gameObject()->SetActive(true);
    ToggleCoinsVisibility(true);
    ToggleGemsVisibility(true);
    ToggleEnergyVisibility(true);
    // Balances may have changed while the HUD was hidden, so all five are read afresh and set
    // without a count-up.
    UpdateAllLabels();
}

// Leaves the single counters' visibility alone, as hiding the parent object is enough.
void MetagameResourceHudScreen::HideAllImmediate() {
    gameObject()->SetActive(false);
    _isShowing = false;
}

// Switches the object and nothing else: the showing flag and the labels stay as they are, which
// suits a brief hide and show by the caller.
void MetagameResourceHudScreen::ShowImmediate() { gameObject()->SetActive(true); }

void MetagameResourceHudScreen::HideImmediate() { gameObject()->SetActive(false); }

// There is no animated form here. The finished task lets an awaiting caller go straight on, and
// neither the object nor the flag changes.
platform::Task<> MetagameResourceHudScreen::ShowAllAnimated(platform::CancellationToken) { return platform::Task<>::Completed(); }

platform::Task<> MetagameResourceHudScreen::HideAllAnimated(platform::CancellationToken) { return platform::Task<>::Completed(); }

void MetagameResourceHudScreen::ToggleCoinsVisibility(bool active) {
    if (auto* counter = _coinsAnimatedCounter.Get()) counter->SetActive(active);
}

void MetagameResourceHudScreen::ToggleGemsVisibility(bool active) {
    if (auto* counter = _gemsAnimatedCounter.Get()) counter->SetActive(active);
}

void MetagameResourceHudScreen::ToggleEnergyVisibility(bool active) {
    if (auto* counter = _energyAnimatedCounter.Get()) counter->SetActive(active);
}

// The order the counter had before is not remembered. A caller that moves a counter has to choose
// the back or front order itself when it is done.
void MetagameResourceHudScreen::SendCoinsToBack() {
    if (auto* counter = _coinsAnimatedCounter.Get()) counter->SetSortingOrder(kBackSortingOrder);
}

void MetagameResourceHudScreen::SendGemsToBack() {
    if (auto* counter = _gemsAnimatedCounter.Get()) counter->SetSortingOrder(kBackSortingOrder);
}

void MetagameResourceHudScreen::SendEnergyToBack() {
    if (auto* counter = _energyAnimatedCounter.Get()) counter->SetSortingOrder(kBackSortingOrder);
}

void MetagameResourceHudScreen::BringCoinsToFront() {
    if (auto* counter = _coinsAnimatedCounter.Get()) counter->SetSortingOrder(kFrontSortingOrder);
}

void MetagameResourceHudScreen::BringGemsToFront() {
    if (auto* counter = _gemsAnimatedCounter.Get()) counter->SetSortingOrder(kFrontSortingOrder);
}

void MetagameResourceHudScreen::BringEnergyToFront() {
    if (auto* counter = _energyAnimatedCounter.Get()) counter->SetSortingOrder(kFrontSortingOrder);
}

// Works on the counter's game object directly, where the coins, gems and energy toggles go through
// the counter's own SetActive.
void MetagameResourceHudScreen::HandleRemnantResourceVisual(bool shouldActive) {
    SetObjectActiveIfPresent(_remnantAnimatedCounter, shouldActive);
}

void MetagameResourceHudScreen::SetLeaderboardButtonVisibility(bool isVisible) {
    SetActiveIfPresent(_leaderboardButton, isVisible);
}

void MetagameResourceHudScreen::SetPatrolButtonVisibility(bool isVisible) { SetActiveIfPresent(_patrolButton, isVisible); }

void MetagameResourceHudScreen::SetPatrolRedPipActive(bool isActive) { SetActiveIfPresent(_patrolRedPip, isActive); }

// Null means either a resource this HUD does not show or a counter left unset in the scene.
// Callers treat the two alike and skip it.
AnimatedResourceCounterComponent* MetagameResourceHudScreen::CounterOf(ResourceType resourceType) const {
    switch (resourceType) {
        case ResourceType::Coins: return _coinsAnimatedCounter.Get();
        case ResourceType::Gems: return _gemsAnimatedCounter.Get();
        case ResourceType::Energy: return _energyAnimatedCounter.Get();
        case ResourceType::Experience: return _experienceAnimatedCounter.Get();
        case ResourceType::Remnant: return _remnantAnimatedCounter.Get();
        default: return nullptr;
    }
}

void MetagameResourceHudScreen::UpdateLabel(int64_t value, ResourceType resourceType) {
    if (auto* counter = CounterOf(resourceType)) counter->SetValue(value);
}

// Does nothing until Inject has supplied the handler. After that it asks for one balance per
// resource and sets it at once, which also replaces any text made before a language change.
void MetagameResourceHudScreen::UpdateAllLabels() {
    if (!_currencyRequestHandler) return;
    for (ResourceType type : kHudResources) {
        const CurrencyBalanceResponse balance = _currencyRequestHandler->Invoke(CurrencyBalanceRequest{type, {}});
        // The visible balance is the figure HandleCurrencyChanged also uses, so both paths bring a
        // counter to the same number.
        UpdateLabel(balance.visibleBalance, type);
    }
}

// Reacts to the two visual phases and drops the others, so a wallet change reaches the counter
// when it is meant to be seen.
void MetagameResourceHudScreen::HandleCurrencyChanged(const CurrencyChangedMessage& message) {
    if (message.updatePhase != PlayerWalletUpdate::Visual && message.updatePhase != PlayerWalletUpdate::ForcedVisual) return;
    AnimatedResourceCounterComponent* counter = CounterOf(message.wallet);
    if (!counter) return;
    // A balance that falls or stays equal is set at once, and one that rises counts up. With a
    // logic value of 100, a message for 80 jumps to 80, while one for 150 runs up to 150 over
    // CountUpSeconds.
    if (counter->logicValue() >= message.visibleBalance) {
        counter->SetValue(message.visibleBalance);
        return;
    }
    // Not awaited, so the message handler returns while the number is still running. The empty
    // token means this screen does not cancel the count-up.
    TaskExtensions::ForgetQuietly(counter->AnimateValue(message.visibleBalance, CountUpSeconds, {}),
                                  CountUpContext(message.wallet));
}

void MetagameResourceHudScreen::Trigger(const platform::ObjectRef<platform::Animator>& animator, const char* trigger) {
    // A reward that lands after the hub has gone (a level started meanwhile) finds counters
    // whose animators have lost their controller: there is nothing left to animate.
    auto* present = animator.Get();
    if (present && present->runtimeAnimatorController()) present->SetTrigger(trigger);
}

// The gain and spend methods fire a trigger on the counter's animator and leave its number alone;
// that changes through HandleCurrencyChanged or UpdateLabel.
void MetagameResourceHudScreen::CoinsGainAnimation() { Trigger(_coinsAnimator, AnimationNames::RESOURCE_COUNTER_GAIN); }

void MetagameResourceHudScreen::CoinsSpendAnimation() { Trigger(_coinsAnimator, AnimationNames::RESOURCE_COUNTER_SPEND); }

void MetagameResourceHudScreen::GemsGainAnimation() { Trigger(_gemsAnimator, AnimationNames::RESOURCE_COUNTER_GAIN); }

void MetagameResourceHudScreen::GemsSpendAnimation() { Trigger(_gemsAnimator, AnimationNames::RESOURCE_COUNTER_SPEND); }

void MetagameResourceHudScreen::EnergyGainAnimation() { Trigger(_energyAnimator, AnimationNames::RESOURCE_COUNTER_GAIN); }

void MetagameResourceHudScreen::EnergySpendAnimation() { Trigger(_energyAnimator, AnimationNames::RESOURCE_COUNTER_SPEND); }

void MetagameResourceHudScreen::ExperienceGainAnimation() {
    Trigger(_experienceAnimator, AnimationNames::RESOURCE_COUNTER_GAIN);
}

void MetagameResourceHudScreen::RemnantGainAnimation() { Trigger(_remnantAnimator, AnimationNames::RESOURCE_COUNTER_GAIN); }

// Plays on the remnant counter's animator, so on screen it looks the same as a remnant gain.
void MetagameResourceHudScreen::ReviveTokensGainAnimation() {
    Trigger(_remnantAnimator, AnimationNames::RESOURCE_COUNTER_GAIN);
}

void MetagameResourceHudScreen::UpdatePlayerLevel(int32_t level) {
    if (auto* label = _playerLevelText.Get()) label->SetText(std::to_string(level));
}

// Sets the bar without animation. The amount is remembered even when there is no bar to draw it.
void MetagameResourceHudScreen::SetProgressBarLevel(int32_t currentAmount, int32_t maxAmount) {
    if (auto* bar = _playerLevelProgressBar.Get()) bar->SetProgress(static_cast<float>(currentAmount), maxAmount);
    _currentXpLevelOnProgressBar = currentAmount;
}

// Empties the bar against the new maximum, for example to start a fresh level before the next fill
// is animated.
void MetagameResourceHudScreen::SetProgressBarXpLevelToZero(int32_t maxAmount) {
    if (auto* bar = _playerLevelProgressBar.Get()) bar->SetProgress(0.0f, maxAmount);
    _currentXpLevelOnProgressBar = 0;
}

// Hands back the bar's own task instead of being a coroutine, so nothing of this screen is used
// once the animation runs. The remembered amount is not updated here. Without a bar the task is
// already finished and an awaiting caller is not held up.
platform::Task<> MetagameResourceHudScreen::UpdatePlayerLevelProgressBar(int32_t currentAmount, int32_t totalFillAmount,
                                                                         int32_t maxAmount,
                                                                         platform::CancellationToken cancellationToken) {
    auto* bar = _playerLevelProgressBar.Get();
    if (!bar) return platform::Task<>::Completed();
    return bar->SetProgressAnimated(static_cast<float>(currentAmount), static_cast<float>(totalFillAmount), maxAmount,
                                    cancellationToken);
}

// An empty sprite reference is assigned like any other and replaces the current picture.
void MetagameResourceHudScreen::SetPlayerProfilePicture(platform::ObjectRef<platform::Sprite> profileSprite) {
    if (auto* image = _playerProfilePicture.Get()) image->sprite = std::move(profileSprite);
}

void MetagameResourceHudScreen::SetPlayerProfileFrame(platform::ObjectRef<platform::Sprite> frameSprite) {
    if (auto* image = _playerProfileFrame.Get()) image->sprite = std::move(frameSprite);
}

void MetagameResourceHudScreen::LoadPlayerProfileDisplay(platform::ObjectRef<platform::Sprite> profilePicture,
                                                         platform::ObjectRef<platform::Sprite> profileFrame) {
    SetPlayerProfilePicture(std::move(profilePicture));
    SetPlayerProfileFrame(std::move(profileFrame));
}

// Without a configuration the current picture and frame stay as they are.
void MetagameResourceHudScreen::LoadPlayerProfileFromIds(int32_t avatarId, int32_t frameId,
                                                         const PlayerProfileConfiguration* playerProfileConfig) {
    if (!playerProfileConfig) return;
    // Picture and frame are resolved separately: a known avatar with an unknown frame id shows the
    // chosen picture in the default frame.
    LoadPlayerProfileDisplay(
        SpriteOf(playerProfileConfig->_profilePictures, avatarId, playerProfileConfig->_defaultProfilePicture),
        SpriteOf(playerProfileConfig->_profileFrames, frameId, playerProfileConfig->_defaultFrame));
}

// Writes the countdown text. From a day upwards the hours are not wrapped: 90061 seconds gives
// 90061 / 3600 = 25 hours, 1501 % 60 = 1 minute and 1 second, so "25:01:01". A negative value such
// as -5 is shown as zero.
void MetagameResourceHudScreen::UpdateEnergyRefillCounter(int64_t secondsRemaining) {
    auto* label = _energyRefillCounter.Get();
    if (!label) return;
    // The pass that refills can work out a moment already past; the countdown stops at zero.
    const int64_t seconds = std::max<int64_t>(secondsRemaining, 0);
    // 86399 seconds is the last value formatted by the helper; 86400 already takes the whole-hours
    // form below. The callback returns each key unchanged, so no text is looked up in this step.
    if (seconds < kSecondsPerDay) {
        label->SetText(TimerHelper::FormatTimeSpan(platform::TimeSpan::FromSeconds(static_cast<double>(seconds)), true, false,
                                                   [](const std::string& key) { return key; }));
        return;
    }
    // A day and more keeps counting whole hours rather than switching to days.
    label->SetText(platform::Format("{0:D2}:{1:D2}:{2:D2}", seconds / kSecondsPerHour, (seconds / 60) % 60, seconds % 60));
}

// Accepts plain digits with an optional minus sign: "90" is 90 seconds, and "-5" parses and is
// then shown as zero. Spaces or a plus sign in front are refused.
void MetagameResourceHudScreen::UpdateEnergyRefillCounter(const std::string& secondsRemaining) {
    int64_t seconds = 0;
    const char* begin = secondsRemaining.data();
    const char* end = begin + secondsRemaining.size();
    const auto [at, error] = std::from_chars(begin, end, seconds);
    // The error code catches empty text, text that does not start with a number and values too
    // large for 64 bits. The position check catches leftovers, as in "90s", where parsing stops at
    // the s.
    if (error != std::errc() || at != end)
        throw platform::FormatException("The energy refill time \"" + secondsRemaining + "\" is not a whole number of seconds.");
    UpdateEnergyRefillCounter(seconds);
}

// Writes the value to the material as given, with no clamping, so the range is up to the caller.
void MetagameResourceHudScreen::UpdateProgressBar(float fillAmount) {
    if (auto* material = _energyProgressBarMaterial.Get()) material->SetFloat(kEnergyPercentageProperty, fillAmount);
}

// Takes the number the counter stands at during a count-up. Each call copies one moment, so it has
// to be repeated while the counter runs for the bar to keep pace.
void MetagameResourceHudScreen::UpdateEnergyProgressBar() {
    if (auto* counter = _energyAnimatedCounter.Get()) UpdateProgressBar(static_cast<float>(counter->currentAnimatedValue()));
}

// Turns the countdown on or off together with its timeline. The label's own active flag is the
// state, so a call for the state it is already in returns without playing anything.
platform::Task<> MetagameResourceHudScreen::TryShowEnergyRefillCounter(bool shouldShow,
                                                                       platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<MetagameResourceHudScreen>();
    const platform::ObjectRef<platform::TextLabel> countdown = _energyRefillCounter;
    // activeSelf is the label's own switch and ignores its parents, so a hidden HUD does not make
    // a countdown that is on look as if it were off.
    if (countdown.IsNull() || countdown->gameObject()->activeSelf() == shouldShow) co_return;
    // The order mirrors itself: turning on plays the timeline first and then reveals the label,
    // turning off hides the label first and then plays the timeline. The label is therefore not
    // switched on while either one runs.
    if (shouldShow) {
        co_await PlayRefillTimeline(_turnOnEnergyRefillTimerTimeline, cancellationToken);
        // Looked up again because the label may have been destroyed while the timeline played.
        if (auto* label = countdown.Get()) label->gameObject()->SetActive(true);
    } else {
        countdown->gameObject()->SetActive(false);
        co_await PlayRefillTimeline(_turnOffEnergyRefillTimerTimeline, cancellationToken);
    }
}

// Lets the caller choose the timeline. It runs on the same director as the countdown's on and off
// timelines, so starting one replaces whichever of them is playing.
platform::Task<> MetagameResourceHudScreen::PlayEnergyRefillAnimation(platform::ObjectRef<platform::TimelineAsset> timeline,
                                                                      platform::CancellationToken cancellationToken) {
    return PlayRefillTimeline(std::move(timeline), cancellationToken);
}

// The timeline is taken by value and the director is copied into a local, so nothing is read from
// the screen after the wait begins.
platform::Task<> MetagameResourceHudScreen::PlayRefillTimeline(platform::ObjectRef<platform::TimelineAsset> timeline,
                                                               platform::CancellationToken cancellationToken) {
    const platform::ObjectRef<platform::PlayableDirector> director = _energyRefillDirector;
    if (auto* player = director.Get()) {
        player->SetPlayableAsset(timeline.Get());
        player->Play();
    }
    // Waits on the director's playback rather than on a fixed length.
    auto playing = platform::WaitWhilePlaying(director, cancellationToken);
    co_await playing;
}

void MetagameResourceHudScreen::SetScoreText(const std::string& scoreText) {
    if (auto* label = _scoreButtonText.Get()) label->SetText(scoreText);
}

// Plain digits without grouping: 12500 becomes "12500". A caller that wants another format passes
// its own string.
void MetagameResourceHudScreen::SetScoreText(int32_t score) { SetScoreText(std::to_string(score)); }

// The text is set before the content is switched on, so an earlier score does not flash up.
platform::Task<> MetagameResourceHudScreen::ShowScoreDisplay(int32_t score, platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<MetagameResourceHudScreen>();
    SetScoreText(score);
    SetActiveIfPresent(_scoreContent, true);
    co_await PlayScoreDisplayAnimation(cancellationToken);
}

// Needs both the director and the timeline. If either is unset it ends at once, and
// ShowScoreDisplay still leaves the score visible.
platform::Task<> MetagameResourceHudScreen::PlayScoreDisplayAnimation(platform::CancellationToken cancellationToken) {
    const platform::ObjectRef<platform::PlayableDirector> director = _scoreTimelineDirector;
    if (director.IsNull() || _scoreDisplayTimeline.IsNull()) co_return;
    director->SetPlayableAsset(_scoreDisplayTimeline.Get());
    director->Play();
    auto playing = platform::WaitWhilePlaying(director, cancellationToken);
    co_await playing;
}

// Scales an object from its present size towards that size times the factor: from 1 with a factor
// of 1.2, a curve value of 0.5 gives 1 + 0.2 * 0.5 = 1.1. Nothing here scales it back, so a second
// run on the same object starts from the size the first one left.
platform::Task<> MetagameResourceHudScreen::ShowResourcesScaleUpAnimation(platform::ObjectRef<platform::GameObject> obj,
                                                                          platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<MetagameResourceHudScreen>();
    if (obj.IsNull()) co_return;
    const platform::Vector3 start = obj->transform()->localScale();
    const platform::Vector3 end = start * _scaleUpTargetFactor;
    // Copied so the length stays fixed for the whole run. Zero skips the loop and leaves the scale
    // untouched.
    const float duration = _scaleUpDuration;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // The curve's result is clamped, not just its input, so a curve that overshoots 1 still
        // cannot push the object past its end size.
        const float t = std::clamp(_scaleUpCurve.Evaluate(elapsed / duration), 0.0f, 1.0f);
        // The object can be destroyed between frames, so it is looked up again before each write.
        auto* target = obj.Get();
        if (!target) co_return;
        target->transform()->SetLocalScale(start + (end - start) * t);
        // Time advances after the write, so the first frame shows the curve's value at 0.
        elapsed += platform::Runtime::Current().deltaTime();
        // The token is handed to the frame wait, the one place in the loop where a cancellation
        // can take effect.
        co_await platform::NextFrame(platform::Phase::Update, cancellationToken);
    }
}

void MetagameResourceHudScreen::DescribeFields(platform::Fields<MetagameResourceHudScreen>& fields) {
    using R = MetagameResourceHudScreen;
    // Lists the same members as the copy constructor, each under its own name. A new scene field
    // belongs in both places.
    fields.Add("_rectTransform", &R::_rectTransform)
        .Add("_coinsAnimator", &R::_coinsAnimator)
        .Add("_coinsAnimatedCounter", &R::_coinsAnimatedCounter)
        .Add("_gemsAnimator", &R::_gemsAnimator)
        .Add("_gemsAnimatedCounter", &R::_gemsAnimatedCounter)
        .Add("_energyAnimator", &R::_energyAnimator)
        .Add("_energyAnimatedCounter", &R::_energyAnimatedCounter)
        .Add("_energyRefillCounter", &R::_energyRefillCounter)
        .Add("_energyProgressBarMaterial", &R::_energyProgressBarMaterial)
        .Add("_energyRefillDirector", &R::_energyRefillDirector)
        .Add("_turnOnEnergyRefillTimerTimeline", &R::_turnOnEnergyRefillTimerTimeline)
        .Add("_turnOffEnergyRefillTimerTimeline", &R::_turnOffEnergyRefillTimerTimeline)
        .Add("_playerLevelProgressBar", &R::_playerLevelProgressBar)
        .Add("_playerLevelText", &R::_playerLevelText)
        .Add("_experienceAnimator", &R::_experienceAnimator)
        .Add("_experienceAnimatedCounter", &R::_experienceAnimatedCounter)
        .Add("_remnantAnimator", &R::_remnantAnimator)
        .Add("_remnantAnimatedCounter", &R::_remnantAnimatedCounter)
        .Add("_scoreContent", &R::_scoreContent)
        .Add("_scoreButtonText", &R::_scoreButtonText)
        .Add("_scoreTimelineDirector", &R::_scoreTimelineDirector)
        .Add("_scoreDisplayTimeline", &R::_scoreDisplayTimeline)
        .Add("_scaleUpCurve", &R::_scaleUpCurve)
        .Add("_scaleUpTargetFactor", &R::_scaleUpTargetFactor)
        .Add("_scaleUpDuration", &R::_scaleUpDuration)
        .Add("_playerProfilePicture", &R::_playerProfilePicture)
        .Add("_playerProfileFrame", &R::_playerProfileFrame)
        .Add("_leaderboardButton", &R::_leaderboardButton)
        .Add("_patrolButton", &R::_patrolButton)
        .Add("_patrolRedPip", &R::_patrolRedPip);
}

PLATFORM_REGISTER_TYPE(MetagameResourceHudScreen)

}  // namespace quorvex
