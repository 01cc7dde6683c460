/*
 * Shows and hides a display either at once or as a cancellable task that the caller can await, and
 * plays reactions to gear and store gains.
 */
#pragma once

#include "Data/SelectedBottomHudComponent.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

class IHudScreen {
public:
    virtual ~IHudScreen() = default;

    virtual bool IsShowing() = 0;
    virtual void ShowImmediate() = 0;
    virtual platform::Task<> ShowAllAnimated(platform::CancellationToken cancellationToken) = 0;
    virtual void HideImmediate() = 0;
    virtual platform::Task<> HideAllAnimated(platform::CancellationToken cancellationToken) = 0;
    virtual void GearGainAnimation() = 0;
    virtual void StoreGainAnimation() = 0;
    // Only the bottom bar has locked buttons to shake.
    virtual platform::Task<> PlayLockShakeAnimationSequence(SelectedBottomHudComponent, platform::CancellationToken) {
        // An already finished task, so awaiting it on a screen without this override does not hold
        // the caller up.
        return platform::Task<>::Completed();
    }
};

}  // namespace quorvex
