#pragma once

#include <functional>
#include <vector>

#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"

namespace fakes {

// A request handler that records every request and answers with a settable function.
template <typename TRequest, typename TResponse>
class Handler final : public platform::IRequestHandler<TRequest, TResponse> {
public:
    std::vector<TRequest> requests;
    std::function<TResponse(const TRequest&)> answer = [](const TRequest&) { return TResponse{}; };

    TResponse Invoke(const TRequest& request) override {
        requests.push_back(request);
        return answer(request);
    }
};

// Records what is published.
template <typename T>
class Publisher final : public platform::IPublisher<T> {
public:
    std::vector<T> published;
    void Publish(const T& message) override { published.push_back(message); }
};

}  // namespace fakes
