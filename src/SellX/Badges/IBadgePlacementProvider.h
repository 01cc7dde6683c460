#pragma once

#include <optional>
#include <string>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/BadgePlacement.h"

namespace platform {
class Transform;
}  // namespace platform

namespace quorvex {

// The layer of the hub that holds the badge areas, and its show and hide animations.
class IBadgePlacementProvider {
public:
    virtual ~IBadgePlacementProvider() = default;

    // The badges root is shown.
    virtual bool IsVisible() const = 0;
    // The badges are on screen, not slid out.
    virtual bool IsInView() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // None for a value outside the seven areas.
    virtual platform::Transform* GetPlacementRoot(BadgePlacement placement) const = 0;
    virtual platform::Transform* GetBadgeOverlayParent() const = 0;
    virtual std::optional<std::string> GetPlacementContext(BadgePlacement placement) const = 0;
    virtual platform::Task<> ShowAllAnimated(platform::CancellationToken token) = 0;
    virtual platform::Task<> HideAllAnimated(platform::CancellationToken token) = 0;
    virtual void TeleportOutside() = 0;
    virtual void TeleportInside() = 0;
    virtual void SetMetagameVisible(bool visible) = 0;
    virtual void Dispose() = 0;
};

}  // namespace quorvex
