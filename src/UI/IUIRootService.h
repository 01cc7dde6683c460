#pragma once

namespace platform {
class RectTransform;
}

namespace quorvex {

// The interface root and its layers.
class IUIRootService {
public:
    virtual ~IUIRootService() = default;
    // The layer above every screen; null until the interface root exists.
    virtual platform::RectTransform* GetOverlayRootTransform() = 0;
};

}  // namespace quorvex
