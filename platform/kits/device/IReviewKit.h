#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/tasks/Task.h"

namespace platform {

struct ReviewInfo {
    std::string token;
};

// An operation that its caller polls once a frame; `done` completes at the same moment.
struct ReviewFlowRequest {
    bool isDone = false;
    std::optional<std::string> error;
    std::optional<ReviewInfo> reviewInfo;
    Task<> done;
};

struct ReviewFlowLaunch {
    bool isDone = false;
    std::optional<std::string> error;
    Task<> done;
};

// The store's in-app review prompt.
class IReviewKit {
public:
    virtual ~IReviewKit() = default;
    virtual std::shared_ptr<ReviewFlowRequest> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewFlowLaunch> LaunchReviewFlow(ReviewInfo info) = 0;
};

}  // namespace platform
