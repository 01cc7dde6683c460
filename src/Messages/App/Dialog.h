#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// Answered by GenericMessageScreenService.

struct ShowDialogRequest {
    std::string header;
    std::string text;
    std::string buttonText;
    bool showCloseButton = false;
    platform::CancellationToken cancellationToken;
    std::string footer;
};

struct ShowDialogResponse {
    platform::Task<int32_t> resultTask;
    std::function<void()> hideDialogMethod;
};

}  // namespace quorvex
