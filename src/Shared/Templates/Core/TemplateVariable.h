#pragma once

#include <string>

#include "Shared/Templates/Contracts/IDynamicProperty.h"
#include "Shared/Templates/Contracts/ITemplateVariable.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// A named value with a default, under "_Var." and its name, that several properties share.
class TemplateVariable final : public ITemplateVariable, public IDynamicProperty {
public:
    void Inject(TemplateDataBag* dataBag) override { _dataBag = dataBag; }
    // Dynamic: a value the bag holds wins, a missing required one raises KeyNotFoundException,
    // otherwise the default is added. Static: the default is added, and a key already present
    // raises the duplicate-key ArgumentException.
    void Resolve() override;
    const std::string& GetName() const override { return _name; }
    TemplateVariableMode GetVariableMode() const override { return _mode; }

    PropertyType GetPropertyType() const override { return _propertyType; }
    ComponentPropertyMode GetMode() const override { return _componentPropertyMode; }

    const std::string& GetValue() const { return _value; }
    bool IsMatchingType(const IDynamicProperty& other) const { return other.GetPropertyType() == _propertyType; }

    static void DescribeFields(platform::Fields<TemplateVariable>& fields);

    std::string _name;
    PropertyType _propertyType = PropertyType::String;
    ComponentPropertyMode _componentPropertyMode = ComponentPropertyMode::Static;
    TemplateVariableMode _mode = TemplateVariableMode::Static;
    bool _isRequired = false;
    std::string _value;

private:
    TemplateDataBag* _dataBag = nullptr;
};

}  // namespace quorvex
