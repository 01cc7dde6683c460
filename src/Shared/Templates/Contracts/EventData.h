#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/Exceptions.h"

#include "Shared/Templates/Contracts/EventProperty.h"

namespace quorvex {

// Typed facts of a live-operations event under their event keys ("#_" and the property name).
class EventData {
public:
    using Value = std::variant<bool, uint32_t, int64_t, std::string>;

    template <typename T>
    void SetProperty(EventProperty property, T value) {
        _data.insert_or_assign(KeyOf(property), Value(std::in_place_type<T>, std::move(value)));
    }

    // The type's default when absent; a value of another type is an invalid cast.
    template <typename T>
    T GetProperty(EventProperty property) const {
        auto found = _data.find(KeyOf(property));
        if (found == _data.end()) return T{};
        if (const T* value = std::get_if<T>(&found->second)) return *value;
        throw platform::InvalidCastException();
    }

    // Copies every entry of the other, replacing equal keys.
    void Append(const EventData& other);

    const std::map<std::string, Value>& Data() const { return _data; }

    // "#_" and the property's name: where the event's facts sit in a template's data bag.
    static std::string KeyOf(EventProperty property);

private:

    std::map<std::string, Value> _data;
};

}  // namespace quorvex
