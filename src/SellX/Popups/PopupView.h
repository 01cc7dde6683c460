#pragma once

#include <memory>

#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Messages/Audio/Sound.h"
#include "UI/WindowAnimator.h"

namespace quorvex {

// The frame of a live-ops popup: a dark overlay, the container the template goes under, and an
// optional window animation.
class PopupView : public platform::Component {
public:
    using SoundHandler = platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>;

    PopupView() = default;
    PopupView(const PopupView& other)
        : Component(other), _container(other._container), _darkOverlay(other._darkOverlay), _windowAnimator(other._windowAnimator) {}

    void Inject(std::shared_ptr<SoundHandler> soundHandler) { _soundHandler = std::move(soundHandler); }
    // playOpenSfx true silences the open sound; false plays it.
    platform::Task<> Show(bool animated, bool playOpenSfx, platform::CancellationToken cancellationToken);
    // Only a visible frame closes, with its sound.
    platform::Task<> Hide(bool animated, platform::CancellationToken cancellationToken);
    void ShowImmediate();
    void HideImmediate();
    platform::Transform* GetContentRoot() const { return _container.Get() ? _container.Get() : transform(); }
    platform::GameObject* GetDarkOverlay() const { return _darkOverlay.Get(); }

    static void DescribeFields(platform::Fields<PopupView>& fields);

    platform::ObjectRef<platform::Transform> _container;
    platform::ObjectRef<platform::GameObject> _darkOverlay;
    platform::ObjectRef<WindowAnimator> _windowAnimator;

private:
    std::shared_ptr<SoundHandler> _soundHandler;
};

}  // namespace quorvex
