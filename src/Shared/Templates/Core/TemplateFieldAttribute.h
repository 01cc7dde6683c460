#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Shared/Templates/Contracts/IComponentProperty.h"

namespace quorvex {

class DynamicComponent;

// One bindable property of a component class: how to reach it on a component, and the second
// half of its bag key.
struct TemplateFieldEntry {
    std::function<IComponentProperty*(DynamicComponent&)> member;
    std::string bindingName;
};
using TemplateFieldList = std::vector<TemplateFieldEntry>;

template <typename C>
class TemplateFields;

// A component class C lists its bindable properties in `static void
// DescribeTemplateFields(TemplateFields<C>&)`: its own first, in declaration order, then
// Inherit<Base>() for those of its base class.
template <typename C>
class TemplateFields {
public:
    explicit TemplateFields(TemplateFieldList& target) : _target(target) {}

    template <typename P, typename Class>
        requires std::is_base_of_v<Class, C> && std::is_base_of_v<IComponentProperty, P>
    TemplateFields& Add(std::string bindingName, P Class::*member) {
        _target.push_back({[member](DynamicComponent& component) -> IComponentProperty* {
                               return &(static_cast<C&>(component).*member);
                           },
                           std::move(bindingName)});
        return *this;
    }

    // The base class's list, without the binding names this class already binds: a redeclared
    // binding name hides the base's property.
    template <typename Base>
        requires std::is_base_of_v<Base, C>
    TemplateFields& Inherit();

private:
    TemplateFieldList& _target;
};

// Marks a member that needs no template value; nothing reads it at run time.
struct CustomFieldNotRequired {};

}  // namespace quorvex
