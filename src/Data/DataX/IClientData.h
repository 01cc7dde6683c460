#pragma once

namespace quorvex {

// Configuration data handed to the DataX adaptors.
class IClientData {
public:
    virtual ~IClientData() = default;
};

}  // namespace quorvex
