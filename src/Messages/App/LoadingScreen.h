#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Object.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// Answered by LoadingScreenService.

// A zero-filled request shows the cover over the request's (transparent) colour; callers that keep
// the background send UseExisting.
struct LoadingScreenRequest {
    enum class ScreenAction : int32_t { Show = 0, UpdateProgress = 1, Hide = 2, FadeIn = 3, FadeOut = 4, HideSplashScreen = 5 };
    enum class BackgroundMode : int32_t { SetSolidColor = 0, SetCustomImage = 1, SetSplashImage = 2, UseExisting = 3 };

    ScreenAction action = ScreenAction::Show;
    BackgroundMode backgroundMode = BackgroundMode::SetSolidColor;
    platform::Color backgroundColor = platform::Color::clear();
    platform::ObjectRef<platform::Object> backgroundImage;
    std::string message;
    bool localize = false;
    bool showProgress = false;
    float progress = 0;
    bool overrideSplash = false;
    platform::CancellationToken cancellationToken;
};

struct LoadingScreenResponse {
    platform::Task<> ScreenTask;
};

}  // namespace quorvex
