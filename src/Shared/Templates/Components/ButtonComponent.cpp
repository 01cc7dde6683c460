/*
 * Turns a template's action and resource properties into plain values and routes clicks from its
 * UI buttons to the component's DispatchClick. Resolution fills the cached action, data and
 * resource string first and then binds the buttons. The binding and red pip helpers are free
 * functions that take what they need as arguments, so they do not depend on this component type.
 */
#include "Shared/Templates/Components/ButtonComponent.h"

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

#include "Shared/Templates/Contracts/TemplateConstants.h"

namespace quorvex {

void BindTemplateButtons(DynamicComponent& component, const std::vector<platform::ObjectRef<platform::Button>>& buttons,
                         bool& isClickBound) {
    // Resolution can run more than once; without this check a second run would add a second
    // listener and one click would dispatch twice.
    if (isClickBound) return;
    // The listener may outlive the component, so it tests the weak pointer before it touches the
    // raw one.
    std::weak_ptr<platform::Object> alive = component.weak_from_this();
    DynamicComponent* target = &component;
    for (const auto& reference : buttons) {
        platform::Button* button = reference.Get();
        if (!button) continue;
        button->onClick.AddListener([alive, target] {
            if (!alive.expired()) target->DispatchClick();
        });
    }
    // Set even if the list held no existing button, so buttons added to it later are not bound.
    isClickBound = true;
}

void EnableTemplateRedPip(const platform::ObjectRef<platform::PlayableDirector>& director) {
    platform::PlayableDirector* pip = director.Get();
    if (!pip) throw platform::NullReferenceException();
    // The object is activated before Play because the director sits on it. An unassigned director
    // throws instead of being skipped.
    pip->gameObject()->SetActive(true);
    pip->Play();
}

void DisableTemplateRedPip(const platform::ObjectRef<platform::PlayableDirector>& director) {
    platform::PlayableDirector* pip = director.Get();
    if (!pip) throw platform::NullReferenceException();
    pip->gameObject()->SetActive(false);
}

void ButtonComponent::OnResolve() {
    const ButtonActionValue& action = _action.Get();
    _buttonAction = action.first;
    _buttonData = action.second;
    _resourceString = _resource.Get();
    BindTemplateButtons(*this, _buttons, _isClickBound);
}

// An empty list, or one with no existing buttons, counts as not interactable.
bool ButtonComponent::Interactable() const {
    for (const auto& reference : _buttons) {
        if (const platform::Button* button = reference.Get(); button && button->interactable) return true;
    }
    return false;
}

void ButtonComponent::EnableRedPip() { EnableTemplateRedPip(_redPipDirector); }
void ButtonComponent::DisableRedPip() { DisableTemplateRedPip(_redPipDirector); }

void ButtonComponent::DescribeTemplateFields(TemplateFields<ButtonComponent>& fields) {
    fields.Add(TemplateConstants::COMPONENT_FIELD_BUTTON_ACTION, &ButtonComponent::_action)
        .Add(TemplateConstants::COMPONENT_FIELD_BUTTON_RESOURCE, &ButtonComponent::_resource)
        .Inherit<DynamicComponent>();
}

void ButtonComponent::DescribeFields(platform::Fields<ButtonComponent>& fields) {
    fields.Inherit<DynamicComponent>()
        .Add("_action", &ButtonComponent::_action)
        .Add("_resource", &ButtonComponent::_resource)
        .Add("_buttons", &ButtonComponent::_buttons)
        .Add("_redPipDirector", &ButtonComponent::_redPipDirector);
}

PLATFORM_REGISTER_TYPE(ButtonComponent)

}  // namespace quorvex
