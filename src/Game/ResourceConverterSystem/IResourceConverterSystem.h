#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

// The coin allowance that analytics reports as a super property.
class IResourceConverterSystem {
public:
    virtual ~IResourceConverterSystem() = default;
    virtual int64_t GetAllowanceValue(const std::string& allowanceId) = 0;
};

}  // namespace quorvex
