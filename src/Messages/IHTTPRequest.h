/*
 * Describes an HTTP call as plain data, together with a token for cancelling it.
 */
#pragma once

#include <map>
#include <string>

#include "platform/tasks/CancellationToken.h"

namespace quorvex {

struct IHTTPRequest {
    std::string url;
    std::string content;
    std::string owner;
    bool isJsonContent = false;
    // One value per name; keys compare case-sensitively, so "Accept" and "accept" are two entries.
    std::map<std::string, std::string> headers;
    platform::CancellationToken cancellationToken;
};

}  // namespace quorvex
