#pragma once

#include <cstdint>

#include "platform/di/ContainerBuilder.h"

#include "SellX/Badges/IBadgeSystem.h"

namespace quorvex {

// There are no badges without the live-operations screens; hiding them is only logged.
class StandInBadgeSystem final : public IBadgeSystem {
public:
    static void Register(platform::ContainerBuilder& builder);

    void HideAllImmediate() override;
    void ShowAllImmediate() override {}
    platform::Task<> ShowAllAnimated(platform::CancellationToken) override { return platform::Task<>::Completed(); }
    platform::Task<> HideAllAnimated(platform::CancellationToken) override { return platform::Task<>::Completed(); }
    // No badge is ever tapped: the wait ends only by its token.
    platform::Task<SellXEventScopeId> GetBadgeClick(platform::CancellationToken token) override;
    int32_t hideCount() const { return _hideCount; }

private:
    int32_t _hideCount = 0;
};

}  // namespace quorvex
