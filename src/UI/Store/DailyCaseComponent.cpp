/*
 * Draws a shop case from a few flags and drives its timelines through one shared director. For the
 * special slot, the number of used charges picks which of four objects is visible, and a detached
 * loop counts the cooldown down and reports its end through a callback. The open and acquired
 * flags are set before their animations start, so calls arriving in the meantime already see the
 * new state. Missing scene objects mostly throw, while a missing director is mostly tolerated.
 */
#include "UI/Store/DailyCaseComponent.h"

#include "Utils/TaskExtensions.h"
#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

constexpr double CooldownSeconds = 300.0;
constexpr int32_t MaximumCharges = 3;

// Turns an unset or destroyed reference into an exception at the point of use instead of a null
// dereference.
platform::GameObject& Required(const platform::ObjectRef<platform::GameObject>& object) {
    auto* found = object.Get();
    if (!found) throw platform::NullReferenceException();
    return *found;
}

platform::PlayableDirector* Player(const platform::ObjectRef<platform::PlayableDirector>& director) {
    return director.Get();
}

}  // namespace

void DailyCaseComponent::UpdatePrice(bool isWithCoins, int64_t amount) {
    auto* label = _priceText.Get();
    if (!label) throw platform::NullReferenceException();
    // The sprite tag puts an inline icon before the amount: 50 with coins gives "<sprite=1> x50".
    label->SetText(std::string(isWithCoins ? "<sprite=1> x" : "<sprite=2> x") + std::to_string(amount));
}

void DailyCaseComponent::UpdateTitle(std::string title) {
    auto* label = _itemTitle.Get();
    if (!label) throw platform::NullReferenceException();
    label->gameObject()->SetActive(true);
    label->SetText(std::move(title));
}

// Stores the whole slot state before drawing, because UpdateSpecialSlotUI reads it. Passing 2
// charges with a start that is still recent resumes a running cooldown.
void DailyCaseComponent::SetAsSpecialSlot(int32_t chargesUsed, platform::DateTime timerStart,
                                          std::function<void()> onTimerCompleted,
                                          platform::CancellationToken cancellationToken) {
    _specialSlotChargesUsed = chargesUsed;
    _specialSlotTimerStart = timerStart;
    _onTimerCompleted = std::move(onTimerCompleted);
    _isSpecialSlot = true;
    UpdateSpecialSlotUI(std::move(cancellationToken));
}

// Maps used charges to a state: 0 free, 1 ad, 2 countdown or ad, anything else unavailable. With 2
// charges and a start 100 seconds ago the countdown resumes at 200 seconds; from 300 seconds on
// the ad button shows.
void DailyCaseComponent::UpdateSpecialSlotUI(platform::CancellationToken cancellationToken) {
    if (!_isSpecialSlot) return;
    switch (_specialSlotChargesUsed) {
        case 0: EnableFreeButton(); return;
        case 1: EnableAdButton(); return;
        case 2:
            if ((platform::DateTime::UtcNow() - _specialSlotTimerStart).TotalSeconds() < CooldownSeconds) {
                Required(_timerObject).SetActive(true);
                Required(_freeLabel).SetActive(false);
                Required(_adObject).SetActive(false);
                Required(_adsUnavailableObject).SetActive(false);
                // Must be true before the loop starts, since UpdateTimerUI ends as soon as it
                // reads false.
                _isTimerRunning = true;
                StartTimerLoop(cancellationToken);
            } else {
                EnableAdButton();
            }
            return;
        default: ShowAdsUnavailable(); return;
    }
}

// Once 3 charges are used, further calls change nothing. Reaching 2 does not set a start time; the
// stored one decides between countdown and ad button, and StartCooldownTimer is what renews it.
void DailyCaseComponent::IncrementSpecialSlotCharges(platform::CancellationToken cancellationToken) {
    if (!_isSpecialSlot || _specialSlotChargesUsed >= MaximumCharges) return;
    ++_specialSlotChargesUsed;
    UpdateSpecialSlotUI(std::move(cancellationToken));
}

// Restarts the cooldown from the current UTC time and shows the countdown whatever the number of
// used charges.
void DailyCaseComponent::StartCooldownTimer(platform::CancellationToken cancellationToken) {
    if (!_isSpecialSlot) return;
    _specialSlotTimerStart = platform::DateTime::UtcNow();
    Required(_freeLabel).SetActive(false);
    Required(_adObject).SetActive(false);
    Required(_timerObject).SetActive(true);
    Required(_adsUnavailableObject).SetActive(false);
    _isTimerRunning = true;
    StartTimerLoop(cancellationToken);
}

// Runs the countdown without a caller awaiting it; cancellation is an expected end here, so it is
// suppressed before the task is detached.
void DailyCaseComponent::StartTimerLoop(const platform::CancellationToken& cancellationToken) {
    TaskExtensions::Forget(platform::SuppressCancellationThrow(UpdateTimerUI(cancellationToken)),
                           "DailyCaseComponent1");
}

// Recomputes the remaining time from the stored start on each pass, so late delays do not add up.
// 61 seconds after the start, 239 remain and the label reads 03:59.
platform::Task<> DailyCaseComponent::UpdateTimerUI(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<DailyCaseComponent>();
    while (_isTimerRunning) {
        // The component can be destroyed during the delay below, so this is tested before its
        // scene references are used.
        if (IsDestroyed()) {
            _isTimerRunning = false;
            co_return;
        }
        const auto remaining =
            platform::TimeSpan::FromSeconds(CooldownSeconds) - (platform::DateTime::UtcNow() - _specialSlotTimerStart);
        if (remaining <= platform::TimeSpan::Zero) {
            // Cleared before the callback, so a handler sees the timer as stopped and a cooldown
            // it starts is not switched off afterwards.
            _isTimerRunning = false;
            if (_onTimerCompleted) _onTimerCompleted();
            co_return;
        }
        if (auto* text = _timerText.Get()) {
            text->SetText(platform::Format("{0:D2}:{1:D2}", remaining.Minutes(), remaining.Seconds()));
        }
        co_await platform::Delay(1.0, cancellationToken);
    }
}

// Does nothing on an acquired case, so a late refresh cannot bring the button back.
void DailyCaseComponent::EnableBuyButton() {
    if (!_isAcquired) Required(_buyButton).SetActive(true);
}

// Serves ordinary cases too: those just get the ad object shown, and a missing one is tolerated.
// The special slot also hides its other three states and throws if one of them is missing.
void DailyCaseComponent::EnableAdButton() {
    if (auto* ad = _adObject.Get()) ad->SetActive(true);
    if (!_isSpecialSlot) return;
    Required(_freeLabel).SetActive(false);
    Required(_timerObject).SetActive(false);
    Required(_adsUnavailableObject).SetActive(false);
}

void DailyCaseComponent::EnableFreeButton() {
    if (!_isSpecialSlot) return;
    Required(_freeLabel).SetActive(true);
    Required(_adObject).SetActive(false);
    Required(_timerObject).SetActive(false);
    Required(_adsUnavailableObject).SetActive(false);
}

// An ordinary case gets the notice on top of what it already shows; the special slot swaps its
// other states out for it.
void DailyCaseComponent::ShowAdsUnavailable() {
    Required(_adsUnavailableObject).SetActive(true);
    if (!_isSpecialSlot) return;
    Required(_freeLabel).SetActive(false);
    Required(_adObject).SetActive(false);
    Required(_timerObject).SetActive(false);
}

// Starts the timeline with the wrap mode the director already has, so callers set that first. The
// task then waits for as long as the director plays.
platform::Task<> DailyCaseComponent::PlayAnimation(platform::TimelineAsset* timeline,
                                                   platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<DailyCaseComponent>();
    platform::ObjectRef<platform::PlayableDirector> director = _director;
    if (auto* player = director.Get()) player->Play(timeline);
    auto wait = platform::WaitWhilePlaying(director, cancellationToken);
    co_await wait;
}

void DailyCaseComponent::PlayCasePointerAnimation() {
    auto* player = Player(_director);
    // An opened or acquired case keeps its current animation; the pointer loop belongs to the
    // closed state.
    if (_isOpen || _isAcquired || !player) return;
    player->Stop();
    player->Play(_casePointerAnimation.Get());
    player->extrapolationMode = platform::DirectorWrapMode::Loop;
    player->Play();
}

// Sets Loop first because the opening chain leaves the director on None. The task is detached, as
// a looping timeline does not finish by itself.
void DailyCaseComponent::StartOpenedIdle(const platform::CancellationToken& cancellationToken) {
    if (auto* player = Player(_director)) player->extrapolationMode = platform::DirectorWrapMode::Loop;
    TaskExtensions::Forget(
        platform::SuppressCancellationThrow(PlayAnimation(_caseOpenedIdleAnimation.Get(), cancellationToken)),
        "DailyCaseComponent2");
}

platform::Task<> DailyCaseComponent::PlayCaseOpenAnimationChain(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<DailyCaseComponent>();
    // Set before the first await, so PlayCasePointerAnimation refuses to interrupt the opening.
    _isOpen = true;
    Required(_pointerShadow).SetActive(false);
    auto* player = Player(_director);
    if (!player) co_return;
    // With None the timeline stops at its end, which lets the await below finish; under Loop the
    // idle would not get its turn.
    player->extrapolationMode = platform::DirectorWrapMode::None;
    player->Stop();
    co_await PlayAnimation(_caseOpenAnimation.Get(), cancellationToken);
    // The director is looked up again because it may have been destroyed while the opening played.
    if (Player(_director)) StartOpenedIdle(cancellationToken);
}

void DailyCaseComponent::PlayOpenedIdleAnimation(platform::CancellationToken cancellationToken) {
    StartOpenedIdle(cancellationToken);
}

platform::Task<> DailyCaseComponent::PlayCaseAcquiredAnimation(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<DailyCaseComponent>();
    // From here on EnableBuyButton is a no-op. The open flag is left as it was.
    _isAcquired = true;
    Required(_buyButton).SetActive(false);
    auto* player = Player(_director);
    if (!player) co_return;
    player->extrapolationMode = platform::DirectorWrapMode::None;
    player->Stop();
    co_await PlayAnimation(_caseAcquiredAnimation.Get(), cancellationToken);
}

// Jumps to the final pose by evaluating the timeline at its full duration, without playing it. The
// flags stay untouched; SetAcquiredState handles those.
void DailyCaseComponent::FastForwardCaseAcquiredAnimation() {
    auto* player = Player(_director);
    if (!player) throw platform::NullReferenceException();
    auto* timeline = _caseAcquiredAnimation.Get();
    player->SetPlayableAsset(timeline);
    player->SetTime(timeline ? timeline->duration : 0.0);
    player->Evaluate();
}

// True also marks the case open and hides the buy button. False clears just the acquired flag;
// ResetToClosedState clears both flags.
void DailyCaseComponent::SetAcquiredState(bool isAcquired) {
    _isAcquired = isAcquired;
    if (!isAcquired) return;
    Required(_buyButton).SetActive(false);
    _isOpen = true;
}

void DailyCaseComponent::ResetToClosedState() {
    // Drives the director directly, since PlayCasePointerAnimation would return early while either
    // flag is still set.
    if (auto* player = Player(_director)) {
        player->Stop();
        player->extrapolationMode = platform::DirectorWrapMode::Loop;
        player->Play(_casePointerAnimation.Get());
    }
    _isOpen = false;
    _isAcquired = false;
}

// Ties each name to its member. The charges, timer start and flags are runtime state and are not
// listed.
void DailyCaseComponent::DescribeFields(platform::Fields<DailyCaseComponent>& fields) {
    fields.Add("_itemTitle", &DailyCaseComponent::_itemTitle)
        .Add("_priceText", &DailyCaseComponent::_priceText)
        .Add("_adObject", &DailyCaseComponent::_adObject)
        .Add("_adsUnavailableObject", &DailyCaseComponent::_adsUnavailableObject)
        .Add("_buttonExclaimerDot", &DailyCaseComponent::_buttonExclaimerDot)
        .Add("_discountRibbon", &DailyCaseComponent::_discountRibbon)
        .Add("_pointerShadow", &DailyCaseComponent::_pointerShadow)
        .Add("_freeLabel", &DailyCaseComponent::_freeLabel)
        .Add("_timerObject", &DailyCaseComponent::_timerObject)
        .Add("_timerText", &DailyCaseComponent::_timerText)
        .Add("_resourceSpawnPoint", &DailyCaseComponent::_resourceSpawnPoint)
        .Add("_buyButton", &DailyCaseComponent::_buyButton)
        .Add("_director", &DailyCaseComponent::_director)
        .Add("_caseOpenAnimation", &DailyCaseComponent::_caseOpenAnimation)
        .Add("_caseOpenedIdleAnimation", &DailyCaseComponent::_caseOpenedIdleAnimation)
        .Add("_casePointerAnimation", &DailyCaseComponent::_casePointerAnimation)
        .Add("_caseAcquiredAnimation", &DailyCaseComponent::_caseAcquiredAnimation)
        .Add("_pointerDelayBetweenCases", &DailyCaseComponent::_pointerDelayBetweenCases);
}

PLATFORM_REGISTER_TYPE(DailyCaseComponent)

}  // namespace quorvex
