#pragma once

namespace quorvex {

class IConfigSystemBuiltIn {
public:
    virtual ~IConfigSystemBuiltIn() = default;
    // Every kind reads its built-in source again.
    virtual void UseBuiltInConfiguration() = 0;
};

}  // namespace quorvex
