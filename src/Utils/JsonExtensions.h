#pragma once

#include <string>
#include <string_view>

#include "platform/json/Json.h"

namespace quorvex {

class JsonExtensions {
public:
    // Replaces the member, in its object, by one of the new name with the same value and place.
    // A missing member raises InvalidOperationException "Token is null.".
    static void Rename(platform::JsonValue& parent, std::string_view name, const std::string& newName) {
        platform::Json::Rename(parent, name, newName);
    }
};

}  // namespace quorvex
