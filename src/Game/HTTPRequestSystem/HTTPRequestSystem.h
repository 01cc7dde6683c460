#pragma once

#include "platform/messaging/IRequestHandler.h"
#include "platform/web/WebLimits.h"

#include "Game/HTTPRequestSystem/IHTTPRequestSystem.h"
#include "Messages/Game/Http.h"

namespace quorvex {

class HTTPRequestSystem final : public IHTTPRequestSystem,
                                public platform::IRequestHandler<IHTTPRequest, IHTTPResponse> {
public:
    static constexpr int kMaxTries = 5;

    // Every attempt is held to the limits, so a server that never ends costs one deadline per try.
    explicit HTTPRequestSystem(platform::WebLimits limits = {}) : _limits(limits) {}

    platform::Task<Answer> SendRequest(const std::string& url, const std::string& content, const std::string& owner,
                                       platform::CancellationToken cancellationToken) override;
    platform::Task<Answer> SendRequest(const std::string& url, const std::string& content, const std::string& owner,
                                       bool isJsonContent, std::optional<Headers> headers,
                                       platform::CancellationToken cancellationToken) override;
    IHTTPResponse Invoke(const IHTTPRequest& request) override;

private:
    static platform::Task<Answer> Send(platform::WebLimits limits, std::string url, std::string content, std::string owner,
                                       bool isJsonContent, std::optional<Headers> headers, platform::CancellationToken token);
    static platform::Task<Answer> TryOnce(platform::WebLimits limits, std::string url, std::string content, std::string owner,
                                          bool isJsonContent, std::optional<Headers> headers,
                                          platform::CancellationToken token);

    platform::WebLimits _limits;
};

}  // namespace quorvex
