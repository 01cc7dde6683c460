#pragma once

#include <optional>

#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"

#include "SellX/Badges/IBadgePlacementProvider.h"

namespace quorvex {

// The badge layer of the hub: seven areas under one root that slides in and out with two
// timelines. A new view starts visible and in view.
class BadgePlacementView final : public platform::Component, public IBadgePlacementProvider {
public:
    BadgePlacementView() = default;
    BadgePlacementView(const BadgePlacementView& other);

    bool IsVisible() const override { return _isVisible; }
    bool IsInView() const override { return _isInView; }
    void Show() override;
    void Hide() override;
    platform::Transform* GetPlacementRoot(BadgePlacement placement) const override;
    platform::Transform* GetBadgeOverlayParent() const override { return _badgeOverlayParent.Get(); }
    std::optional<std::string> GetPlacementContext(BadgePlacement placement) const override;
    platform::Task<> ShowAllAnimated(platform::CancellationToken token) override;
    platform::Task<> HideAllAnimated(platform::CancellationToken token) override;
    void TeleportOutside() override;
    void TeleportInside() override;
    void SetMetagameVisible(bool visible) override;
    void Dispose() override;

    static void DescribeFields(platform::Fields<BadgePlacementView>& fields);

    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    platform::ObjectRef<platform::GameObject> _badgesRoot;
    platform::ObjectRef<platform::Transform> _badgeOverlayParent;
    platform::ObjectRef<platform::TimelineAsset> _showTimeline;
    platform::ObjectRef<platform::TimelineAsset> _hideTimeline;
    platform::ObjectRef<platform::GameObject> _metagameRoot;
    platform::ObjectRef<platform::Transform> _leftBadges;
    platform::ObjectRef<platform::Transform> _rightBadges;
    platform::ObjectRef<platform::Transform> _saleBadges;
    platform::ObjectRef<platform::Transform> _bottomRightBadges;
    platform::ObjectRef<platform::Transform> _bottomLeftBadges;
    platform::ObjectRef<platform::Transform> _topRightBadges;
    platform::ObjectRef<platform::Transform> _topLeftBadges;

private:
    void CancelSwitch();
    void SetRootActive(bool active);
    // Puts the timeline on the director from its first frame and plays it; false without either.
    bool PlayTimeline(platform::TimelineAsset* timeline);
    void JumpToEnd(platform::TimelineAsset* timeline);
    // True when the timeline played to its end, false when the wait was cancelled.
    platform::Task<bool> WaitWhilePlaying(platform::CancellationToken token);

    bool _isVisible = true;
    bool _isInView = true;
    std::optional<platform::CancellationTokenSource> _switchVisibilityCancellation;
};

}  // namespace quorvex
