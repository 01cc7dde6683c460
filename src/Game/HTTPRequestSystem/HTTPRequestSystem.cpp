#include "Game/HTTPRequestSystem/HTTPRequestSystem.h"

#include <memory>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/Culture.h"
#include "platform/compat/NumberFormat.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Waits.h"
#include "platform/web/WebRequest.h"

#include "Utils/ExponentialBackout.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

Task<IHTTPRequestSystem::Answer> HTTPRequestSystem::SendRequest(const std::string& url, const std::string& content,
                                                                const std::string& owner, CancellationToken token) {
    return Send(_limits, url, content, owner, true, std::nullopt, std::move(token));
}

Task<IHTTPRequestSystem::Answer> HTTPRequestSystem::SendRequest(const std::string& url, const std::string& content,
                                                                const std::string& owner, bool isJsonContent,
                                                                std::optional<Headers> headers,
                                                                CancellationToken token) {
    return Send(_limits, url, content, owner, isJsonContent, std::move(headers), std::move(token));
}

IHTTPResponse HTTPRequestSystem::Invoke(const IHTTPRequest& request) {
    std::optional<Headers> headers;
    if (!request.headers.empty()) headers = request.headers;
    return IHTTPResponse{Send(_limits, request.url, request.content, request.owner, request.isJsonContent, std::move(headers),
                              request.cancellationToken)};
}

Task<IHTTPRequestSystem::Answer> HTTPRequestSystem::Send(platform::WebLimits limits, std::string url, std::string content, std::string owner,
                                                         bool isJsonContent, std::optional<Headers> headers,
                                                         CancellationToken token) {
    auto backout = ExponentialBackout::DefaultForAnalytics();
    while (true) {
        if (token.IsCancellationRequested()) co_return Answer{false, std::string()};
        co_await backout.WaitUntilCooldownIfNeeded(token);
        auto [success, text] = co_await TryOnce(limits, url, content, owner, isJsonContent, headers, token);
        if (success) {
            const auto* runtime = platform::Runtime::TryCurrent();
            GameLogger::LogTrace("[" + owner + "] [" + std::to_string(runtime ? runtime->frameCount() : 0) +
                                 "] Request sent " + url + "\n" + content + ".");
            co_return Answer{true, std::move(text)};
        }
        GameLogger::LogWarning("[" + owner + "] Failed request " + url + " - retry in " +
                               platform::NumberFormat::Format(backout.GetRetryCooldown(), "",
                                                              platform::Culture::Invariant()) +
                               " seconds:\n" + content + ".");
        if (backout.GetCurrentAttempt() >= kMaxTries) co_return Answer{false, std::string()};
    }
}

Task<IHTTPRequestSystem::Answer> HTTPRequestSystem::TryOnce(platform::WebLimits limits, std::string url, std::string content, std::string owner,
                                                            bool isJsonContent, std::optional<Headers> headers,
                                                            CancellationToken token) {
    // Building the request may fail (a bad address or header); that is not retried.
    auto request = platform::WebRequest::Post(url, std::string_view(content), std::string());
    request.SetDownloadHandler(true);
    request.SetLimits(limits);
    if (headers)
        for (const auto& [name, value] : *headers) request.SetRequestHeader(name, value);
    if (isJsonContent) request.SetRequestHeader("Content-Type", "application/json; charset=UTF-8");

    Answer answer{false, std::string()};
    std::exception_ptr failure;
    try {
        co_await request.SendWebRequest(token);
        auto* transfer = &request;
        auto finished = platform::WaitWhile(
            [transfer] {
                const auto state = transfer->state();
                return state == platform::WebRequestState::Initial || state == platform::WebRequestState::Queued ||
                       state == platform::WebRequestState::Processing;
            },
            token);
        co_await finished;
        const auto code = request.responseCode();
        const bool ok = request.result() == platform::WebRequestResult::Success && !request.isTimeout() &&
                        ((code >= 200 && code <= 299) || code == 304);
        answer = Answer{ok, ok ? request.bodyText() : std::string()};
    } catch (const platform::TaskCanceledException&) {
    } catch (...) {
        failure = std::current_exception();
    }
    request.Abort();
    request.Dispose();
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const platform::Exception& error) {
            GameLogger::LogWarning("[" + owner + "] Exception: " + error.TypeName() + " - " + error.what() + "\n" +
                                   error.StackTrace());
        } catch (const std::exception& error) {
            GameLogger::LogWarning("[" + owner + "] Exception: std::exception - " + std::string(error.what()) + "\n");
        }
    }
    co_return answer;
}

}  // namespace quorvex
