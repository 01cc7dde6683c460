#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Object.h"

namespace quorvex {

// The full-screen loading cover; the start-up splash has priority over it while it exists.
class ILoadingScreenService {
public:
    virtual ~ILoadingScreenService() = default;
    virtual void Show(const std::string& message, bool withProgress, float progress, bool overrideSplash) = 0;
    virtual void SetBackgroundColor(platform::Color color) = 0;
    virtual void SetBackgroundImage(platform::Object* image) = 0;
    virtual void Progress(float v) = 0;
    virtual void Hide() = 0;
};

}  // namespace quorvex
