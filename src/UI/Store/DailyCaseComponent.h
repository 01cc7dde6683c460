/*
 * Declares a shop case whose scene references are public and described by name, while its progress
 * stays private and changes through methods. A special slot begins with SetAsSpecialSlot; until
 * then the charge, cooldown and free-button calls return without effect. The animation tasks share
 * one director, so starting one replaces what another was playing. The token handed to a method is
 * passed on to the waits it starts.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/compat/DateTime.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"

namespace quorvex {

// One case of the daily shop: closed with a title and a price, opened by an animation chain once
// bought. The special slot is claimed free, then through ads, with a five-minute cooldown before
// its last claim. Shows states only; the hub decides.
class DailyCaseComponent : public platform::Component {
public:
    DailyCaseComponent() = default;
    DailyCaseComponent(const DailyCaseComponent& other) = default;

    platform::ObjectRef<platform::TextLabel> _itemTitle;
    platform::ObjectRef<platform::TextLabel> _priceText;
    // This object, the unavailable notice, the free label and the timer are the special slot's
    // four states; one is shown at a time.
    platform::ObjectRef<platform::GameObject> _adObject;
    platform::ObjectRef<platform::GameObject> _adsUnavailableObject;
    platform::ObjectRef<platform::GameObject> _buttonExclaimerDot;
    platform::ObjectRef<platform::GameObject> _discountRibbon;
    // Hidden when the opening chain starts.
    platform::ObjectRef<platform::GameObject> _pointerShadow;
    platform::ObjectRef<platform::GameObject> _freeLabel;
    platform::ObjectRef<platform::GameObject> _timerObject;
    platform::ObjectRef<platform::TextLabel> _timerText;
    platform::ObjectRef<platform::Transform> _resourceSpawnPoint;
    platform::ObjectRef<platform::GameObject> _buyButton;
    // Shared by the four timelines below, so its wrap mode carries over from one to the next
    // unless it is set again.
    platform::ObjectRef<platform::PlayableDirector> _director;
    platform::ObjectRef<platform::TimelineAsset> _caseOpenAnimation;
    platform::ObjectRef<platform::TimelineAsset> _caseOpenedIdleAnimation;
    platform::ObjectRef<platform::TimelineAsset> _casePointerAnimation;
    platform::ObjectRef<platform::TimelineAsset> _caseAcquiredAnimation;
    // Handed out through the getter; the class itself does not wait on it.
    float _pointerDelayBetweenCases = 0.0f;

    // Null when the reference is unset or its object is gone, so callers need to check.
    platform::Transform* GetResourceSpawnPoint() const { return _resourceSpawnPoint.Get(); }
    float GetPointerDelayBetweenCases() const { return _pointerDelayBetweenCases; }
    void UpdatePrice(bool isWithCoins, int64_t amount);
    void UpdateTitle(std::string title);

    // The callback runs when a countdown reaches zero, not when it is cancelled or the component
    // is destroyed. An empty one is allowed.
    void SetAsSpecialSlot(int32_t chargesUsed, platform::DateTime timerStart, std::function<void()> onTimerCompleted,
                          platform::CancellationToken cancellationToken);
    void UpdateSpecialSlotUI(platform::CancellationToken cancellationToken);
    // Up to 3 charges.
    void IncrementSpecialSlotCharges(platform::CancellationToken cancellationToken);
    int32_t GetSpecialSlotChargesUsed() const { return _specialSlotChargesUsed; }
    // The caller decides when a cooldown begins; adding a charge does not start a new one.
    void StartCooldownTimer(platform::CancellationToken cancellationToken);
    // Counts down once per second of game time against the wall clock.
    platform::Task<> UpdateTimerUI(platform::CancellationToken cancellationToken);
    void EnableBuyButton();
    void EnableAdButton();
    void EnableFreeButton();
    void ShowAdsUnavailable();

    // Completes once the opening has played; the idle loop that follows runs on its own.
    platform::Task<> PlayCaseOpenAnimationChain(platform::CancellationToken cancellationToken);
    platform::Task<> PlayCaseAcquiredAnimation(platform::CancellationToken cancellationToken);
    // Shows the end pose at once and, unlike the played version, throws without a director.
    void FastForwardCaseAcquiredAnimation();
    // Sets state without playing anything, for a case that is already acquired when it is shown.
    void SetAcquiredState(bool isAcquired);
    void ResetToClosedState();
    bool IsOpen() const { return _isOpen; }
    bool IsAcquired() const { return _isAcquired; }
    bool IsTimerRunning() const { return _isTimerRunning; }
    void PlayCasePointerAnimation();
    void PlayOpenedIdleAnimation(platform::CancellationToken cancellationToken);
    // Looping or not depends on the wrap mode set beforehand.
    platform::Task<> PlayAnimation(platform::TimelineAsset* timeline, platform::CancellationToken cancellationToken);

    static void DescribeFields(platform::Fields<DailyCaseComponent>& fields);

private:
    void StartTimerLoop(const platform::CancellationToken& cancellationToken);
    void StartOpenedIdle(const platform::CancellationToken& cancellationToken);

    // Raised one at a time up to 3, but SetAsSpecialSlot stores its argument unchecked.
    int32_t _specialSlotChargesUsed = 0;
    // UTC, because it is subtracted from UtcNow.
    platform::DateTime _specialSlotTimerStart;
    bool _isSpecialSlot = false;
    // Doubles as the loop's run condition, so it has to be set before the loop is started.
    bool _isTimerRunning = false;
    std::function<void()> _onTimerCompleted;
    bool _isOpen = false;
    bool _isAcquired = false;
};

}  // namespace quorvex
