#pragma once

namespace platform {

template <typename T>
class IPublisher {
public:
    virtual ~IPublisher() = default;
    // Delivers at once, in subscription order; a handler's exception stops delivery and
    // propagates to the publisher.
    virtual void Publish(const T& message) = 0;
};

}  // namespace platform
