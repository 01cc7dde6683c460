/*
 * Keeps an on/off state in step with a toolkit toggle and shows one of two objects for it. User
 * changes arrive through a listener that exists only while the component is interactable; code
 * changes it through SetIsOn, TurnOn and TurnOff, which do nothing until SetInteractable(true) is
 * called.
 */
#include "UI/Toggles/ToggleComponent.h"

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace quorvex {

void ToggleComponent::OnStart() {
    if (auto* toggle = _toggle.Get()) {
        toggle->toggleTransition = platform::Toggle::ToggleTransition::None;
        // Set silently, so showing the initial state does not reach listeners as a change.
        toggle->SetIsOnSilently(_isOn);
    }
    ToggleImage(_isOn);
}

void ToggleComponent::ToggleImage(bool value) {
    if (auto* on = _onSprite.Get()) on->gameObject()->SetActive(value);
    if (auto* off = _offSprite.Get()) off->gameObject()->SetActive(!value);
}

void ToggleComponent::SetInteractable(bool value) {
    // Without this check a repeated true would add a second listener and lose the id of the first.
    if (value == _isInteractable) return;
    _isInteractable = value;
    auto* toggle = _toggle.Get();
    if (!toggle) return;
    if (value) {
        _listener = toggle->onValueChanged.AddListener([this](bool changed) { OnValueChanged(changed); });
    } else if (_listener >= 0) {
        toggle->onValueChanged.RemoveListener(_listener);
        _listener = -1;
    }
}

void ToggleComponent::OnValueChanged(bool value) {
    if (_isInteractable) ToggleVc(value, true);
}

void ToggleComponent::ToggleVc(bool value, bool notify) {
    // Also stops recursion: the notifying SetIsOn below can call back into OnValueChanged, which
    // finds the state already equal and returns here.
    if (_isOn == value) return;
    _isOn = value;
    if (auto* toggle = _toggle.Get()) {
        if (notify) toggle->SetIsOn(value);
        else toggle->SetIsOnSilently(value);
    }
    ToggleImage(_isOn);
}

void ToggleComponent::SetIsOn(bool state) {
    if (_isInteractable) ToggleVc(state, false);
}

void ToggleComponent::TurnOn() {
    if (!_isInteractable) return;
    if (auto* toggle = _toggle.Get()) toggle->SetIsOnSilently(true);
    _isOn = true;
    ToggleImage(true);
}

void ToggleComponent::TurnOff() {
    if (!_isInteractable) return;
    if (auto* toggle = _toggle.Get()) toggle->SetIsOnSilently(false);
    _isOn = false;
    ToggleImage(false);
}

void ToggleComponent::DescribeFields(platform::Fields<ToggleComponent>& fields) {
    fields.Add("_isOn", &ToggleComponent::_isOn)
        .Add("_onSprite", &ToggleComponent::_onSprite)
        .Add("_offSprite", &ToggleComponent::_offSprite)
        .Add("_toggle", &ToggleComponent::_toggle);
}

PLATFORM_REGISTER_TYPE(ToggleComponent)

}  // namespace quorvex
