#pragma once

#include <memory>

#include "platform/scene/RectTransform.h"

#include "UI/IUIRootService.h"

namespace fakes {

// An interface root whose layers and camera are what a test sets (none by default). It counts as
// active while it has an overlay layer, or always with `alwaysActive`; SetActive changes nothing.
class UIRootService final : public quorvex::IUIRootService {
public:
    platform::RectTransform* overlay = nullptr;
    platform::RectTransform* root = nullptr;
    platform::RectTransform* screenSpace = nullptr;
    platform::Camera* camera = nullptr;
    bool alwaysActive = false;
    int asked = 0;

    // A root whose every layer is `layer`, as an app with one canvas has.
    static std::shared_ptr<UIRootService> OneLayer(platform::RectTransform* layer) {
        auto service = std::make_shared<UIRootService>();
        service->overlay = service->root = service->screenSpace = layer;
        service->alwaysActive = true;
        return service;
    }

    platform::RectTransform* GetOverlayRootTransform() override {
        ++asked;
        return overlay;
    }
    void SetActive(bool) override {}
    bool GetActive() override { return alwaysActive || overlay != nullptr; }
    platform::RectTransform* GetRootTransform() override { return root; }
    platform::RectTransform* GetScreenSpaceRootTransform() override { return screenSpace; }
    platform::EventSystem* GetEventSystem() override { return nullptr; }
    platform::Camera* GetUICamera() override { return camera; }
};

}  // namespace fakes
