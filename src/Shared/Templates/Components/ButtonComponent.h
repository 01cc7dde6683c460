#pragma once

#include <string>
#include <vector>

#include "platform/render/animation/PlayableDirector.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"

#include "Shared/Templates/Core/DynamicComponent.h"

namespace quorvex {

// A button that carries an action with its data and a resource string; what the action does is
// up to the template's user.
class ButtonComponent : public DynamicComponent {
    QUORVEX_TEMPLATE_FIELDS(ButtonComponent)

public:
    ButtonComponent() = default;
    // A copy binds its own buttons at its first resolution.
    ButtonComponent(const ButtonComponent& other)
        : DynamicComponent(other),
          _action(other._action),
          _resource(other._resource),
          _buttons(other._buttons),
          _redPipDirector(other._redPipDirector) {}

    ButtonAction action() const { return _buttonAction; }
    const std::string& actionData() const { return _buttonData; }
    const std::string& resource() const { return _resourceString; }
    // At least one of its buttons has its own interactable flag on.
    bool Interactable() const;
    void EnableRedPip();
    void DisableRedPip();

    static void DescribeFields(platform::Fields<ButtonComponent>& fields);

    ActionProperty _action;
    ResourceProperty _resource;
    std::vector<platform::ObjectRef<platform::Button>> _buttons;
    platform::ObjectRef<platform::PlayableDirector> _redPipDirector;

protected:
    void OnResolve() override;

private:
    ButtonAction _buttonAction = ButtonAction::None;
    std::string _buttonData;
    std::string _resourceString;
    bool _isClickBound = false;
};

// Binds DispatchClick once to every existing button of the list.
void BindTemplateButtons(DynamicComponent& component, const std::vector<platform::ObjectRef<platform::Button>>& buttons,
                         bool& isClickBound);
void EnableTemplateRedPip(const platform::ObjectRef<platform::PlayableDirector>& director);
void DisableTemplateRedPip(const platform::ObjectRef<platform::PlayableDirector>& director);

}  // namespace quorvex
