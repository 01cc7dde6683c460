#pragma once

#include <cstdint>
#include <string>

#include "Data/Presentation/ResourceFormatType.h"
#include "Data/ResourceType.h"

namespace quorvex {

// Amounts as display text, with the active language's separators and short suffixes.
class IResourceFormattingSystem {
public:
    virtual ~IResourceFormattingSystem() = default;

    virtual std::string Format(ResourceType type, int64_t value, bool withPrefix, ResourceFormatType formatType) = 0;
};

}  // namespace quorvex
