#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace quorvex {

// The game's on/off switch over a toolkit toggle: keeps its own state, shows an on or an off look,
// and changes only while interactable (screens make it so when they are created).
class ToggleComponent : public platform::Component {
public:
    ToggleComponent() = default;
    ToggleComponent(const ToggleComponent& other)
        : platform::Component(other),
          _isOn(other._isOn),
          _onSprite(other._onSprite),
          _offSprite(other._offSprite),
          _toggle(other._toggle) {}

    bool _isOn = false;
    platform::ObjectRef<platform::RectTransform> _onSprite;
    platform::ObjectRef<platform::RectTransform> _offSprite;
    platform::ObjectRef<platform::Toggle> _toggle;

    bool isOn() const { return _isOn; }
    bool isInteractable() const { return _isInteractable; }
    void SetInteractable(bool value);
    void SetIsOn(bool state);
    void TurnOn();
    void TurnOff();

    static void DescribeFields(platform::Fields<ToggleComponent>& fields);

protected:
    void OnStart() override;

private:
    void OnValueChanged(bool value);
    void ToggleVc(bool value, bool notify);
    void ToggleImage(bool value);

    bool _isInteractable = false;
    int _listener = -1;
};

}  // namespace quorvex
