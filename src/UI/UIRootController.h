/*
 * Holds references to the parts of the interface root: its layers, its event system and its
 * camera. It has no behaviour of its own. UIRootService copies the object that carries it, finds
 * this component on the copy and reads the layers through the getters. Other code then gets them
 * from the service.
 */
#pragma once

#include "platform/input/EventSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The named layers of the interface root template, set in its content.
class UIRootController : public platform::Component {
public:
    UIRootController() = default;
    // Memberwise copying is enough, as every field declared here is an object reference and none
    // belongs to a running operation.
    UIRootController(const UIRootController& other) = default;

    // The getters give null for a reference that is not set, so callers have to check.
    // UIRootService passes the layer getters as member pointers, which means that they need to
    // keep one common signature.
    platform::RectTransform* root() const { return _root.Get(); }
    platform::RectTransform* resourceHudRoot() const { return _resourceHudRoot.Get(); }
    platform::RectTransform* bottomHudRoot() const { return _bottomHudRoot.Get(); }
    platform::RectTransform* overlayRoot() const { return _overlayRoot.Get(); }
    platform::RectTransform* backgroundRoot() const { return _backgroundRoot.Get(); }
    platform::RectTransform* storeVisualsRoot() const { return _storeVisualsRoot.Get(); }
    platform::RectTransform* characterVisualsRoot() const { return _characterVisualsRoot.Get(); }
    platform::RectTransform* metaVisualsRoot() const { return _metaVisualsRoot.Get(); }
    platform::RectTransform* evolveVisualsRoot() const { return _evolveVisualsRoot.Get(); }
    platform::RectTransform* trialsVisualsRoot() const { return _trialsVisualsRoot.Get(); }
    platform::RectTransform* screenSpaceRoot() const { return _screenSpaceRoot.Get(); }
    platform::EventSystem* eventSystem() const { return _eventSystem.Get(); }
    platform::Camera* uiCamera() const { return _uiCamera.Get(); }

    // Public so that DescribeFields can name them by member pointer; readers go through the
    // getters.
    platform::ObjectRef<platform::RectTransform> _root;
    platform::ObjectRef<platform::RectTransform> _resourceHudRoot;
    platform::ObjectRef<platform::RectTransform> _bottomHudRoot;
    platform::ObjectRef<platform::RectTransform> _overlayRoot;
    platform::ObjectRef<platform::RectTransform> _backgroundRoot;
    platform::ObjectRef<platform::RectTransform> _storeVisualsRoot;
    platform::ObjectRef<platform::RectTransform> _characterVisualsRoot;
    platform::ObjectRef<platform::RectTransform> _metaVisualsRoot;
    platform::ObjectRef<platform::RectTransform> _evolveVisualsRoot;
    platform::ObjectRef<platform::RectTransform> _trialsVisualsRoot;
    platform::ObjectRef<platform::RectTransform> _screenSpaceRoot;
    platform::ObjectRef<platform::EventSystem> _eventSystem;
    platform::ObjectRef<platform::Camera> _uiCamera;

    static void DescribeFields(platform::Fields<UIRootController>& fields);
};

}  // namespace quorvex
