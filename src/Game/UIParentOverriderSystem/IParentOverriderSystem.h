#pragma once

namespace quorvex {

// Marks the service that lends interface elements a parent above the rest for a while; all its
// work comes through its request handlers.
class IParentOverriderSystem {
public:
    virtual ~IParentOverriderSystem() = default;
};

}  // namespace quorvex
