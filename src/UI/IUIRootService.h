#pragma once

namespace platform {
class Camera;
class EventSystem;
class RectTransform;
}  // namespace platform

namespace quorvex {

// The one persistent interface root and its layers. Every getter answers null while there is no
// root object.
class IUIRootService {
public:
    virtual ~IUIRootService() = default;
    // Shows or hides the main root, the overlay root and the interface camera together.
    virtual void SetActive(bool state) = 0;
    virtual bool GetActive() = 0;
    // Where screens go.
    virtual platform::RectTransform* GetRootTransform() = 0;
    // The layer above every screen.
    virtual platform::RectTransform* GetOverlayRootTransform() = 0;
    virtual platform::RectTransform* GetScreenSpaceRootTransform() = 0;
    virtual platform::EventSystem* GetEventSystem() = 0;
    virtual platform::Camera* GetUICamera() = 0;
};

}  // namespace quorvex
