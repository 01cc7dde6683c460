#pragma once

#include "UI/IUIRootService.h"
#include "platform/scene/RectTransform.h"

namespace fakes {

// An interface root whose overlay layer appears when a test sets it.
class UIRootService final : public quorvex::IUIRootService {
public:
    platform::RectTransform* overlay = nullptr;
    int asked = 0;
    platform::RectTransform* GetOverlayRootTransform() override {
        ++asked;
        return overlay;
    }
    void SetActive(bool) override {}
    bool GetActive() override { return overlay != nullptr; }
    platform::RectTransform* GetRootTransform() override { return nullptr; }
    platform::RectTransform* GetScreenSpaceRootTransform() override { return nullptr; }
    platform::EventSystem* GetEventSystem() override { return nullptr; }
    platform::Camera* GetUICamera() override { return nullptr; }
};

}  // namespace fakes
