#pragma once

namespace quorvex {

// The resource presenter as a service of its own; its work is reached through its requests.
class IResourcePresenterSystem {
public:
    virtual ~IResourcePresenterSystem() = default;
};

}  // namespace quorvex
