/*
 * Defines what the transition service needs from a cover: a way to pass in a sound handler, access
 * to its scene object, and cancellable tasks that end when showing or hiding is done.
 */
#pragma once

#include <memory>

#include "Messages/Audio/Sound.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// A full-screen cover shown while the game changes scope.
class ITransitionable {
public:
    using SoundHandler = platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>;

    virtual ~ITransitionable() = default;
    virtual void ResolvePlaySoundHandler(std::shared_ptr<SoundHandler> playSoundHandler) = 0;
    // A raw pointer that passes no ownership to the caller.
    virtual platform::GameObject* sceneObject() const = 0;
    virtual platform::Task<> ShowAnimated(platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> HideAnimated(platform::CancellationToken cancellationToken) = 0;
};

}  // namespace quorvex
