#pragma once

#include "Messages/UI/Root.h"
#include "UI/IUIRootService.h"
#include "UI/UIRootController.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// Owns the interface root object for the life of the process: a clone of the root template that
// survives scene loads, destroyed only by this service's Dispose and only when it made it.
class UIRootService final : public IUIRootService,
                            public platform::IRequestHandler<UIRootRequest, UIRootResponse>,
                            public platform::IRequestHandler<UICameraRequest, UICameraResponse>,
                            public platform::IRequestHandler<GetResourceHudRootRequest, GetResourceHudRootResponse>,
                            public platform::IRequestHandler<GetBottomHudRootRequest, GetBottomHudRootResponse>,
                            public platform::IDisposable {
public:
    // Without a template the service keeps no root and answers null everywhere.
    explicit UIRootService(const platform::ObjectRef<UIRootController>& uiRootController);

    void SetActive(bool state) override;
    bool GetActive() override;
    platform::RectTransform* GetRootTransform() override;
    platform::RectTransform* GetOverlayRootTransform() override;
    platform::RectTransform* GetScreenSpaceRootTransform() override;
    platform::EventSystem* GetEventSystem() override;
    platform::Camera* GetUICamera() override;

    platform::RectTransform* GetBackgroundRootTransform();
    platform::RectTransform* GetStoreVisualsRootTransform();
    platform::RectTransform* GetCharacterVisualsRootTransform();
    platform::RectTransform* GetMetaVisualsRootTransform();
    platform::RectTransform* GetEvolveVisualsRootTransform();
    platform::RectTransform* GetTrialsVisualsRootTransform();

    UIRootResponse Invoke(const UIRootRequest& request) override;
    UICameraResponse Invoke(const UICameraRequest& request) override;
    GetResourceHudRootResponse Invoke(const GetResourceHudRootRequest& request) override;
    GetBottomHudRootResponse Invoke(const GetBottomHudRootRequest& request) override;

    void Dispose() override;

private:
    template <typename Getter>
    platform::RectTransform* Layer(Getter getter) const {
        UIRootController* controller = _controller.Get();
        return controller ? (controller->*getter)() : nullptr;
    }

    platform::ObjectRef<UIRootController> _controller;
    bool _disposeController = false;
};

// Registers the service in the root scope as IUIRootService and as the handler of its four
// requests, with the root template of the app configuration (none: a root-less service).
void RegisterUIRootService(platform::ContainerBuilder& builder, platform::ObjectRef<UIRootController> uiRootController);

}  // namespace quorvex
