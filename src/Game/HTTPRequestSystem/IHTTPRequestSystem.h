#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// Posts a text body with retries. The answer is (success, body text); it never fails for a
// network or status error, only for a request that cannot be built.
class IHTTPRequestSystem {
public:
    using Answer = std::tuple<bool, std::string>;
    using Headers = std::map<std::string, std::string>;

    virtual ~IHTTPRequestSystem() = default;
    virtual platform::Task<Answer> SendRequest(const std::string& url, const std::string& content,
                                               const std::string& owner,
                                               platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<Answer> SendRequest(const std::string& url, const std::string& content,
                                               const std::string& owner, bool isJsonContent,
                                               std::optional<Headers> headers,
                                               platform::CancellationToken cancellationToken) = 0;
};

}  // namespace quorvex
