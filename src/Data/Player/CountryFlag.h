/*
 * Ties a country code to the flag sprite and country name shown for it.
 */
#pragma once

#include <string>

#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

struct CountryFlag {
    std::string countryCode;
    platform::ObjectRef<platform::Sprite> sprite;
    std::string countryName;
};

}  // namespace quorvex
