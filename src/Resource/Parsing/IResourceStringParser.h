#pragma once

#include <memory>
#include <string_view>

#include "Data/Resources/IResourceGroup.h"

namespace quorvex {

class IResourceStringParser {
public:
    virtual ~IResourceStringParser() = default;

    // Malformed text throws ArgumentException (KeyNotFoundException for a random-group entry
    // that names no resource kind); nothing partial is returned.
    virtual std::shared_ptr<IResourceGroup> Parse(std::string_view resources) = 0;
};

}  // namespace quorvex
