#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// Answered by HTTPRequestSystem.

struct IHTTPRequest {
    std::string url;
    std::string content;
    std::string owner;
    bool isJsonContent = false;
    std::map<std::string, std::string> headers;
    platform::CancellationToken cancellationToken;
};

struct IHTTPResponse {
    platform::Task<std::tuple<bool, std::string>> task;
};

}  // namespace quorvex
