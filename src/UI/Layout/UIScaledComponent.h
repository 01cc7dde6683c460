#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

namespace quorvex {

// Keeps its object's scale at the shared interface scale ratio, or at its inverse when reversed.
class UIScaledComponent : public platform::Component {
public:
    UIScaledComponent() = default;
    UIScaledComponent(const UIScaledComponent& other) : Component(other), _reverse(other._reverse) {}

    bool _reverse = false;

    static void DescribeFields(platform::Fields<UIScaledComponent>& fields);

protected:
    void OnCreate() override;
    void OnUpdate() override { ApplyScale(); }

private:
    void ApplyScale();

    platform::ObjectRef<platform::Transform> _transform;
};

}  // namespace quorvex
