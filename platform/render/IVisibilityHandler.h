#pragma once

namespace platform {

// Components on a renderer's object that want to know when any camera starts or stops seeing it.
class IVisibilityHandler {
public:
    virtual ~IVisibilityHandler() = default;
    virtual void OnVisible() {}
    virtual void OnInvisible() {}
};

}  // namespace platform
