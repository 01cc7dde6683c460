#pragma once

namespace platform {

// Hears when the event system selects or deselects its object.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

}  // namespace platform
