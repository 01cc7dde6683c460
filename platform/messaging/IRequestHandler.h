#pragma once

namespace platform {

// Answers a request at once; long work comes back as a task inside the response. One object may
// serve several request types.
template <typename TRequest, typename TResponse>
class IRequestHandler {
public:
    virtual ~IRequestHandler() = default;
    virtual TResponse Invoke(const TRequest& request) = 0;
};

}  // namespace platform
