/*
 * Declares the finger component, its scene references and the state that links a show with a later
 * hide. Inject must come first, because placement needs the canvas and camera. The same object is
 * then shown and hidden repeatedly, with late updates keeping it on its current target.
 */
#pragma once

#include <memory>
#include <optional>

#include "Data/AnchorPresets.h"
#include "Data/PivotPresets.h"
#include "Messages/Audio/Sound.h"
#include "platform/math/Vector2.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/render/Camera.h"
#include "platform/render/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Canvas.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The one pointing finger of the game, moved onto each target in turn.
class GamePointerHintView : public platform::Component {
public:
    using SoundHandler = platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>;

    GamePointerHintView() = default;
    // Copies only the references set up in the scene. The target, hide state, canvas, camera and
    // sound handler start empty, so a copy needs its own Inject and does not cancel the original's
    // hide.
    GamePointerHintView(const GamePointerHintView& other)
        : platform::Component(other),
          _pointerParent(other._pointerParent),
          _pointer(other._pointer),
          _animator(other._animator),
          _canvas(other._canvas) {}

    // The parent carries the position over the target, while the pointer below it carries offset,
    // rotation and flip, so following does not disturb the hint's shape.
    platform::ObjectRef<platform::RectTransform> _pointerParent;
    platform::ObjectRef<platform::RectTransform> _pointer;
    platform::ObjectRef<platform::Animator> _animator;
    platform::ObjectRef<platform::Canvas> _canvas;

    void Inject(platform::RectTransform* canvasRectT, platform::Camera* uICamera, std::shared_ptr<SoundHandler> soundHandler);
    // Starts a complete hint; the task ends when the enter animation is over or cancelled.
    platform::Task<> ShowWithParams(PivotPresets pointerPivot, AnchorPresets pointerAnchor, PivotPresets parentPivot,
                                    platform::Vector2 pointerOffset, float rotation, bool flipY,
                                    platform::Transform* locator, bool isTargetPositionInCanvas,
                                    platform::CancellationToken cancellationToken);
    // Also makes the locator the followed target, so its effect lasts beyond this call.
    void SetParentLocation(platform::Transform* locator, bool isTargetPositionInCanvas);
    platform::Task<> Show(platform::CancellationToken cancellationToken);
    // Deactivates the object rather than destroying it, so a later Show can use it again.
    platform::Task<> Hide(platform::CancellationToken cancellationToken);
    bool IsPlayingEnter() const;
    bool IsPlayingExit() const;

    static void DescribeFields(platform::Fields<GamePointerHintView>& fields);

protected:
    void OnCreate() override;
    // Keeps the finger on its target, and takes it away once the target is destroyed.
    void OnLateUpdate() override;

private:
    // Holds shared ownership of the view and its own hide source, so it can outlast a change of
    // _hideCts.
    static platform::Task<> HideAsync(std::shared_ptr<GamePointerHintView> self, platform::CancellationTokenSource hideCts,
                                      platform::CancellationToken token);

    platform::ObjectRef<platform::RectTransform> _canvasRectT;
    platform::ObjectRef<platform::Transform> _target;
    // Passed to the position conversion on each update, so it must be changed together with
    // _target.
    bool _targetInCanvas = false;
    // Empty until the first Hide. Show cancels it but does not replace it; the next Hide makes a
    // new one.
    std::optional<platform::CancellationTokenSource> _hideCts;
    std::shared_ptr<SoundHandler> _soundHandler;
    platform::ObjectRef<platform::Camera> _uiCamera;
};

}  // namespace quorvex
