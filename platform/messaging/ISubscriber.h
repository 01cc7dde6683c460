#pragma once

#include <functional>

#include "platform/core/Subscription.h"

namespace platform {

template <typename T>
class ISubscriber {
public:
    virtual ~ISubscriber() = default;
    // The subscription ends when disposed, or at the latest with the scope it was resolved in.
    [[nodiscard]] virtual Subscription Subscribe(std::function<void(const T&)> handler) = 0;
};

}  // namespace platform
