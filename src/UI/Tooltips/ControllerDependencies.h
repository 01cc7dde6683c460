/*
 * Groups the canvas roots, request handlers and interface camera, which the tooltip system fills
 * once in its constructor and passes to each view right after creating it.
 */
#pragma once

#include <memory>

#include "Messages/App/Localization.h"
#include "Messages/Audio/Sound.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/render/Camera.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"

namespace quorvex {

// What the tooltip system hands every view it creates.
struct ControllerDependencies {
    using SoundHandler = platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>;
    using LocalizationHandler = platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>;

    platform::ObjectRef<platform::RectTransform> rootCanvasRect;
    platform::ObjectRef<platform::RectTransform> screenRootCanvasRect;
    // Both handlers are optional at registration and may be empty, so check them before use.
    std::shared_ptr<SoundHandler> soundHandler;
    std::shared_ptr<LocalizationHandler> localizationHandler;
    platform::ObjectRef<platform::Camera> uICamera;
};

}  // namespace quorvex
