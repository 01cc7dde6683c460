/*
 * Shows, hides and animates the resource counters. Showing and hiding come in an immediate form
 * and an awaitable one that takes a cancellation token.
 */
#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// The resource counters of the heads-up display, which react as rewards land.
class IResourceHudScreen {
public:
    virtual ~IResourceHudScreen() = default;

    virtual bool IsShowing() = 0;
    virtual platform::Task<> ShowAllAnimated(platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> HideAllAnimated(platform::CancellationToken cancellationToken) = 0;
    virtual void HideImmediate() = 0;
    virtual void ShowImmediate() = 0;
    // Coins have a spend reaction beside their gain reaction; the other counters here have a gain
    // reaction alone. These calls return void, so a caller cannot await their end.
    virtual void CoinsSpendAnimation() = 0;
    virtual void CoinsGainAnimation() = 0;
    virtual void EnergyGainAnimation() = 0;
    virtual void GemsGainAnimation() = 0;
    virtual void ExperienceGainAnimation() = 0;
    virtual void RemnantGainAnimation() = 0;
    virtual void ReviveTokensGainAnimation() = 0;
    // Returns a task, unlike the gain and spend reactions, so the caller can await or cancel it.
    virtual platform::Task<> ShowResourcesScaleUpAnimation(platform::ObjectRef<platform::GameObject> obj,
                                                           platform::CancellationToken cancellationToken) = 0;
};

}  // namespace quorvex
