#pragma once

#include "platform/messaging/IRequestHandler.h"

#include "Game/HTTPRequestSystem/IHTTPRequestSystem.h"
#include "Messages/Game/Http.h"

namespace quorvex {

class HTTPRequestSystem final : public IHTTPRequestSystem,
                                public platform::IRequestHandler<IHTTPRequest, IHTTPResponse> {
public:
    static constexpr int kMaxTries = 5;

    platform::Task<Answer> SendRequest(const std::string& url, const std::string& content, const std::string& owner,
                                       platform::CancellationToken cancellationToken) override;
    platform::Task<Answer> SendRequest(const std::string& url, const std::string& content, const std::string& owner,
                                       bool isJsonContent, std::optional<Headers> headers,
                                       platform::CancellationToken cancellationToken) override;
    IHTTPResponse Invoke(const IHTTPRequest& request) override;

private:
    static platform::Task<Answer> Send(std::string url, std::string content, std::string owner, bool isJsonContent,
                                       std::optional<Headers> headers, platform::CancellationToken token);
    static platform::Task<Answer> TryOnce(std::string url, std::string content, std::string owner,
                                          bool isJsonContent, std::optional<Headers> headers,
                                          platform::CancellationToken token);
};

}  // namespace quorvex
