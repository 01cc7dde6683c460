/*
 * Defines the typed values that template components read and the rules for where each value comes
 * from. Resolve picks a source by mode, parses bag text into the internal type, lets Expose
 * convert it and caches the result, which Get then returns. Get throws until a first Resolve has
 * succeeded. The macro near the end produces the concrete classes, whose Expose bodies are defined
 * in the source file.
 */
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/DateTime.h"
#include "platform/compat/Parse.h"
#include "platform/scene/Fields.h"

#include "Shared/Templates/Contracts/ButtonAction.h"
#include "Shared/Templates/Contracts/EventProperty.h"
#include "Shared/Templates/Contracts/IComponentProperty.h"
#include "Shared/Templates/Utils/TemplateUtils.h"

namespace quorvex {

// One typed value of a template component: a static value set in the template, or a value read
// from the data bag under the component's key, a variable's key or an event key. Exposed is what
// the component reads, Internal what the template stores and the bag's text is parsed into.
template <typename Exposed, typename Internal>
class ComponentProperty : public IComponentProperty {
public:
    using ExposedType = Exposed;
    using InternalType = Internal;

    // The reference points into the property, so a later successful Resolve changes what a holder
    // of it sees.
    const Exposed& Get() const {
        if (!_isResolved) throw platform::InvalidOperationException("Cannot read unresolved property of type " + ClassName());
        return _resolvedValue;
    }
    // Goes through Get, so even an implicit conversion throws on an unresolved property; it
    // returns a copy.
    operator Exposed() const { return Get(); }  // NOLINT(google-explicit-constructor)

    // A failure leaves the earlier value and resolution in place.
    void Resolve(const std::string& key, const TemplateDataBag& dataBag) override {
        Internal value{};
        switch (_mode) {
            // Static mode never touches the bag, so _isRequired has no effect on it.
            case ComponentPropertyMode::Static: value = GetSerializedValue(); break;
            case ComponentPropertyMode::Dynamic: value = GetDynamicData(key, dataBag); break;
            case ComponentPropertyMode::Variable: value = GetVariable(_referencedVariable, dataBag); break;
            case ComponentPropertyMode::Event: value = GetEventProperty(_eventProperty, dataBag); break;
            // Reached when _mode holds a number outside the enumeration, for instance from a bad
            // cast.
            default: throw platform::ArgumentOutOfRangeException();
        }
        // Expose may throw, as it does for an action text that cannot be unpacked, so it runs
        // before any member changes.
        Exposed exposed = Expose(value);
        _resolvedValue = std::move(exposed);
        _isResolved = true;
    }

    PropertyType GetPropertyType() const override { return propertyType(); }
    ComponentPropertyMode GetMode() const override { return _mode; }
    bool IsResolved() const { return _isResolved; }

    virtual PropertyType propertyType() const = 0;
    // Supplies the value in Static mode and also the fallback for an absent optional key; an
    // override would change both.
    virtual Internal GetSerializedValue() const { return _value; }
    virtual Exposed Expose(const Internal& value) const = 0;
    // Names the property type in the error that Get throws.
    virtual std::string ClassName() const = 0;

    Internal GetDynamicData(const std::string& key, const TemplateDataBag& dataBag) const { return GetDataFromBag(key, dataBag); }
    // The variable's name is turned into its bag key first; the component's own key plays no part
    // in this mode.
    Internal GetVariable(const std::string& name, const TemplateDataBag& dataBag) const {
        return GetDataFromBag(TemplateUtils::GetVariableKey(name), dataBag);
    }
    Internal GetEventProperty(EventProperty property, const TemplateDataBag& dataBag) const {
        return GetDataFromBag(TemplateUtils::GetEventKey(property), dataBag);
    }

    // Bag texts are read in the invariant culture: the same remote data must give the same value
    // on every device, whatever its language.
    Internal GetDataFromBag(const std::string& key, const TemplateDataBag& dataBag) const {
        // An event property counts as required whatever _isRequired says, so a missing event fact
        // is an error and never falls back to _value.
        const bool required = _isRequired || _mode == ComponentPropertyMode::Event;
        auto found = dataBag.find(key);
        if (found == dataBag.end()) {
            if (required) throw platform::KeyNotFoundException("Could not find value for key " + key);
            // An optional key that is absent gives the template's own value: an IntProperty in
            // Dynamic mode with _value 5 resolves to 5.
            return GetSerializedValue();
        }
        const std::string& text = found->second;
        Internal value{};
        bool parsed = true;
        if constexpr (std::is_same_v<Internal, std::string>) {
            // An empty text that is present counts as found, so a string property becomes empty
            // instead of falling back to _value.
            value = text;
        } else if constexpr (std::is_same_v<Internal, bool>) {
            parsed = platform::Parse::TryBool(text, value);
        } else if constexpr (std::is_same_v<Internal, int32_t>) {
            parsed = platform::Parse::TryInt32(text, value, platform::Culture::Invariant());
        } else if constexpr (std::is_same_v<Internal, int64_t>) {
            parsed = platform::Parse::TryInt64(text, value, platform::Culture::Invariant());
        } else if constexpr (std::is_same_v<Internal, float>) {
            parsed = platform::Parse::TryFloat(text, value, platform::Culture::Invariant());
        } else {
            // The condition depends on Internal, so it fails only when this branch is instantiated
            // for an unsupported type. A new internal type needs its own branch above.
            static_assert(sizeof(Internal) == 0, "no bag conversion for this internal type");
        }
        // The fallback covers absent keys only. Text that is present but unreadable throws even
        // for an optional property, and the message gives the key, not the text.
        if (!parsed) throw platform::ArgumentException("Could not parse value : " + key);
        return value;
    }

    // The template's settings, public for content and for code that builds templates.
    bool _isResolved = false;
    // Before the first resolve this is only a default; for an ActionProperty that is ClosePopup
    // with an empty string. Read it through Get, which checks _isResolved.
    Exposed _resolvedValue{};
    ComponentPropertyMode _mode = ComponentPropertyMode::Static;
    bool _isRequired = false;
    std::string _referencedVariable;
    // Consulted only in Event mode, just as _referencedVariable is only in Variable mode.
    EventProperty _eventProperty = EventProperty::EndTime;
    Internal _value{};

protected:
    // Registers the settings but not _isResolved or _resolvedValue, which are results of Resolve.
    // P is the concrete property class, because the field list is typed by it.
    template <typename P>
    static void DescribePropertyFields(platform::Fields<P>& fields) {
        fields.Add("_mode", &P::_mode)
            .Add("_isRequired", &P::_isRequired)
            .Add("_referencedVariable", &P::_referencedVariable)
            .Add("_eventProperty", &P::_eventProperty)
            .Add("_value", &P::_value);
    }
};

using ButtonActionValue = std::pair<ButtonAction, std::string>;

// Generates one final property class. IntProperty(5), for example, is a static property with
// _value 5; passing Dynamic as well makes 5 the fallback. ClassName comes from the macro argument,
// and Expose is only declared, so a new property also needs a body in the source file.
#define QUORVEX_TEMPLATE_PROPERTY(Name, Exposed, Internal, Type)                                   \
    class Name final : public ComponentProperty<Exposed, Internal> {                               \
    public:                                                                                        \
        Name() = default;                                                                          \
        explicit Name(Internal value, ComponentPropertyMode mode = ComponentPropertyMode::Static) { \
            _value = std::move(value);                                                             \
            _mode = mode;                                                                          \
        }                                                                                          \
        PropertyType propertyType() const override { return PropertyType::Type; }                 \
        Exposed Expose(const Internal& value) const override;                                      \
        std::string ClassName() const override { return #Name; }                                   \
        static void DescribeFields(platform::Fields<Name>& fields) { DescribePropertyFields(fields); } \
    }

// The pair type goes in under its alias, because the comma inside std::pair<ButtonAction,
// std::string> would split it into two macro arguments.
QUORVEX_TEMPLATE_PROPERTY(ActionProperty, ButtonActionValue, std::string, Action);
QUORVEX_TEMPLATE_PROPERTY(BooleanProperty, bool, bool, Boolean);
QUORVEX_TEMPLATE_PROPERTY(FloatProperty, float, float, Float);
QUORVEX_TEMPLATE_PROPERTY(IntProperty, int32_t, int32_t, Int);
QUORVEX_TEMPLATE_PROPERTY(ResourceProperty, std::string, std::string, Resource);
QUORVEX_TEMPLATE_PROPERTY(SKUProperty, std::string, std::string, SKU);
QUORVEX_TEMPLATE_PROPERTY(StringProperty, std::string, std::string, String);
// Exposed and internal types differ here: the bag text is parsed as a 64-bit integer, and Expose
// turns that into a DateTime.
QUORVEX_TEMPLATE_PROPERTY(TimeProperty, platform::DateTime, int64_t, Time);

#undef QUORVEX_TEMPLATE_PROPERTY

}  // namespace quorvex
