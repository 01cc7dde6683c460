#pragma once

#include <functional>
#include <vector>

#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"

namespace fakes {

// A request handler that records every request and answers `response`, or what `answer` says when set.
template <typename TRequest, typename TResponse>
class Handler final : public platform::IRequestHandler<TRequest, TResponse> {
public:
    std::vector<TRequest> requests;
    TResponse response{};
    std::function<TResponse(const TRequest&)> answer;
    // When set, the time of each request is kept in `times` (a test hands in its runtime's clock).
    std::function<float()> clock;
    std::vector<float> times;

    TResponse Invoke(const TRequest& request) override {
        requests.push_back(request);
        if (clock) times.push_back(clock());
        return answer ? answer(request) : response;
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
