/*
 * One country's flag entry: its code, sprite and name, with a hook that lists them as fields.
 */
#pragma once

#include <string>

#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

struct CountryFlag {
    static void DescribeFields(platform::Fields<CountryFlag>& fields);

    // Matched ignoring letter case, so "us" finds an entry stored as "US".
    std::string countryCode;
    platform::ObjectRef<platform::Sprite> sprite;
    std::string countryName;
};

}  // namespace quorvex
