/*
 * Declares a tooltip component that pairs scene references with the target it follows. Call Inject
 * and SetPosition to place it, then Show, and finally Hide, which ends the object's life. Show and
 * Hide return tasks that finish early when there is nothing to animate.
 */
#pragma once

#include <string>

#include "platform/render/Camera.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The small text beside the pointing finger; destroyed when it has hidden.
class GamePointerHintTooltipView : public platform::Component {
public:
    // One director plays the appear, idle and disappear timelines in turn, so starting one
    // replaces the one before it.
    platform::ObjectRef<platform::PlayableDirector> _timelinePlayer;
    // Optional: when it is empty, the component's own transform is positioned.
    platform::ObjectRef<platform::RectTransform> _tooltipRoot;
    platform::ObjectRef<platform::TextLabel> _tooltipText;

    // Needed before the tooltip can be placed; until then placement does nothing.
    void Inject(platform::RectTransform* canvasRectT, platform::Camera* uiCamera);
    void SetText(const std::string& localizedText);
    void SetPosition(platform::Transform* locator, bool isTargetPositionInCanvas, platform::Vector2 localOffset);
    // The task covers the appear timeline only, since the idle one loops without being awaited.
    platform::Task<> Show(platform::TimelineAsset* appearTimeline, platform::TimelineAsset* idleTimeline,
                          platform::CancellationToken cancellationToken);
    // Unless cancelled, this destroys the game object, so do not use the view after the task
    // completes.
    platform::Task<> Hide(platform::TimelineAsset* disappearTimeline, platform::CancellationToken cancellationToken);
    platform::Task<> PlayTimeline(platform::TimelineAsset* timelineAsset, platform::CancellationToken cancellationToken);

    static void DescribeFields(platform::Fields<GamePointerHintTooltipView>& fields);

protected:
    // Follows the target, and goes with it.
    void OnLateUpdate() override;

private:
    void Place(platform::Transform* locator);
    // The coroutines are static and take an ObjectRef, so after a wait they can tell whether the
    // view still exists.
    static platform::Task<> ShowAsync(platform::ObjectRef<GamePointerHintTooltipView> self,
                                      platform::ObjectRef<platform::TimelineAsset> appear,
                                      platform::ObjectRef<platform::TimelineAsset> idle, platform::CancellationToken token);
    static platform::Task<> HideAsync(platform::ObjectRef<GamePointerHintTooltipView> self,
                                      platform::ObjectRef<platform::TimelineAsset> disappear,
                                      platform::CancellationToken token);

    platform::ObjectRef<platform::RectTransform> _canvasRectT;
    platform::ObjectRef<platform::Camera> _uiCamera;
    // Weak link to the followed object: its destruction is noticed, not prevented.
    platform::ObjectRef<platform::Transform> _target;
    bool _targetInCanvas = false;
    // Kept with the target so that each late update applies the same shift.
    platform::Vector2 _localOffset;
};

}  // namespace quorvex
