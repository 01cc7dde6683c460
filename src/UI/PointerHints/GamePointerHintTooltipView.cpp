/*
 * Places a tooltip beside a scene target, follows that target on late updates, and plays its
 * appear, idle and disappear timelines on one director. Inject supplies the canvas and camera that
 * placement needs, and SetPosition stores the target that later updates reuse. Show plays the
 * appear timeline to its end and then leaves the idle one looping. Hide plays the disappear
 * timeline and destroys the object, which also happens when the target is destroyed.
 */
#include "UI/PointerHints/GamePointerHintTooltipView.h"

#include "UI/Layout/UIScaleProxy.h"
#include "Utils/Scene/UiRectExtension.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

void GamePointerHintTooltipView::Inject(platform::RectTransform* canvasRectT, platform::Camera* uiCamera) {
    _canvasRectT = canvasRectT;
    _uiCamera = uiCamera;
}

void GamePointerHintTooltipView::SetText(const std::string& localizedText) {
    if (platform::TextLabel* label = _tooltipText.Get()) label->SetText(localizedText);
}

// The arguments are stored before placing, so OnLateUpdate can repeat the same placement while the
// target moves.
void GamePointerHintTooltipView::SetPosition(platform::Transform* locator, bool isTargetPositionInCanvas,
                                             platform::Vector2 localOffset) {
    _target = locator;
    _targetInCanvas = isTargetPositionInCanvas;
    _localOffset = localOffset;
    Place(locator);
}

void GamePointerHintTooltipView::OnLateUpdate() {
    // A null raw() means no target was set. A raw pointer that is set while Get() gives null means
    // the target has been destroyed, which is handled below.
    if (!_target.raw()) return;
    if (platform::Transform* target = _target.Get()) {
        Place(target);
        return;
    }
    // Clearing the target first makes later updates return at the raw() check, so destruction is
    // requested once.
    _target = nullptr;
    platform::Object::Destroy(gameObject());
}

void GamePointerHintTooltipView::Place(platform::Transform* locator) {
    platform::RectTransform* root = _canvasRectT.Get();
    platform::Camera* camera = _uiCamera.Get();
    // Without canvas, camera or locator the tooltip stays where it is; the next late update tries
    // again.
    if (!root || !camera || !locator) return;
    const bool isTargetPositionInCanvas = _targetInCanvas;
    const platform::Vector2 localOffset = _localOffset;
    const platform::Vector2 converted = UiRectExtension::TransformWorldPosToUIPos(
        *root, locator->position(), *camera, isTargetPositionInCanvas, UIScaleProxy::scaleRatio());
    // Without a separate root, the component's own transform is moved instead.
    platform::Transform* positioned = _tooltipRoot.Get();
    if (!positioned) positioned = transform();
    const float z = positioned->localPosition().z;
    // The offset is added after conversion, in canvas units: a target at (100, 50) with offset
    // (10, -20) puts the tooltip at (110, 30). Its depth is kept.
    positioned->SetLocalPosition({localOffset.x + converted.x, localOffset.y + converted.y, z});
}

platform::Task<> GamePointerHintTooltipView::Show(platform::TimelineAsset* appearTimeline,
                                                  platform::TimelineAsset* idleTimeline,
                                                  platform::CancellationToken cancellationToken) {
    gameObject()->SetActive(true);
    // With no director the tooltip simply appears, and the caller gets a finished task.
    if (!_timelinePlayer.Get()) return platform::Task<>::Completed();
    return ShowAsync(this, appearTimeline, idleTimeline, std::move(cancellationToken));
}

platform::Task<> GamePointerHintTooltipView::ShowAsync(platform::ObjectRef<GamePointerHintTooltipView> self,
                                                       platform::ObjectRef<platform::TimelineAsset> appear,
                                                       platform::ObjectRef<platform::TimelineAsset> idle,
                                                       platform::CancellationToken token) {
    if (appear.Get()) {
        co_await self->PlayTimeline(appear.Get(), token);
        // A cancelled show must not start the idle loop.
        if (token.IsCancellationRequested()) co_return;
    }
    // The view and the idle timeline may have been destroyed during the wait, so both are resolved
    // again.
    GamePointerHintTooltipView* view = self.Get();
    platform::TimelineAsset* loop = idle.Get();
    if (!view || !loop) co_return;
    if (platform::PlayableDirector* player = view->_timelinePlayer.Get()) {
        // The loop is started but not awaited, so the show task ends as soon as idling begins.
        player->extrapolationMode = platform::DirectorWrapMode::Loop;
        player->SetPlayableAsset(loop);
        player->Play();
    }
}

platform::Task<> GamePointerHintTooltipView::PlayTimeline(platform::TimelineAsset* timelineAsset,
                                                          platform::CancellationToken cancellationToken) {
    platform::PlayableDirector* player = _timelinePlayer.Get();
    if (!timelineAsset || !player) return platform::Task<>::Completed();
    // Idling leaves the shared director in Loop mode. Without this reset a disappear timeline
    // would repeat and the wait for its end would not finish.
    player->extrapolationMode = platform::DirectorWrapMode::None;
    player->SetPlayableAsset(timelineAsset);
    player->Play();
    platform::ObjectRef<platform::PlayableDirector> playerRef = player;
    return platform::WaitWhilePlaying(playerRef, std::move(cancellationToken)).ToTask();
}

platform::Task<> GamePointerHintTooltipView::Hide(platform::TimelineAsset* disappearTimeline,
                                                  platform::CancellationToken cancellationToken) {
    // With nothing to play, the tooltip is destroyed at once rather than left on screen.
    if (!_timelinePlayer.Get() || !disappearTimeline) {
        platform::Object::Destroy(gameObject());
        return platform::Task<>::Completed();
    }
    return HideAsync(this, disappearTimeline, std::move(cancellationToken));
}

platform::Task<> GamePointerHintTooltipView::HideAsync(platform::ObjectRef<GamePointerHintTooltipView> self,
                                                       platform::ObjectRef<platform::TimelineAsset> disappear,
                                                       platform::CancellationToken token) {
    co_await self->PlayTimeline(disappear.Get(), token);
    // A cancelled hide leaves the object in place; destroying it is then up to a later Hide or the
    // loss of the target.
    if (token.IsCancellationRequested()) co_return;
    if (GamePointerHintTooltipView* view = self.Get()) platform::Object::Destroy(view->gameObject());
}

void GamePointerHintTooltipView::DescribeFields(platform::Fields<GamePointerHintTooltipView>& fields) {
    fields.Add("_timelinePlayer", &GamePointerHintTooltipView::_timelinePlayer)
        .Add("_tooltipRoot", &GamePointerHintTooltipView::_tooltipRoot)
        .Add("_tooltipText", &GamePointerHintTooltipView::_tooltipText);
}

PLATFORM_REGISTER_TYPE(GamePointerHintTooltipView)

}  // namespace quorvex
