/*
 * Puts one variable's default into the shared data bag under the key made from its name, with the
 * mode deciding what an existing entry means.
 */
#include "Shared/Templates/Core/TemplateVariable.h"

#include "platform/Exceptions.h"
#include "platform/scene/Fields.h"

#include "Shared/Templates/Utils/TemplateUtils.h"

namespace quorvex {

void TemplateVariable::Resolve() {
    if (!_dataBag) throw platform::NullReferenceException();
    const std::string key = TemplateUtils::GetVariableKey(_name);
    if (_mode == TemplateVariableMode::Dynamic) {
        // A value already in the bag stays: with "5" there and a default of "1", readers get "5".
        if (_dataBag->contains(key)) return;
        if (_isRequired) throw platform::KeyNotFoundException("Could not find key value for " + key);
        _dataBag->emplace(key, _value);
        return;
    }
    // emplace leaves an existing entry untouched and reports false, so resolving a static variable
    // twice against the same bag throws the second time.
    if (!_dataBag->emplace(key, _value).second) {
        throw platform::ArgumentException("An item with the same key has already been added. Key: " + key);
    }
}

void TemplateVariable::DescribeFields(platform::Fields<TemplateVariable>& fields) {
    using V = TemplateVariable;
    fields.Add("_name", &V::_name)
        .Add("_propertyType", &V::_propertyType)
        .Add("_componentPropertyMode", &V::_componentPropertyMode)
        .Add("_mode", &V::_mode)
        .Add("_isRequired", &V::_isRequired)
        .Add("_value", &V::_value);
}

}  // namespace quorvex
