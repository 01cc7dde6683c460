#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Exceptions.h"
#include "platform/web/WebTransfer.h"

namespace platform {

// A request that did not end in Success, for callers that await the body. The message is the
// request's error text.
class WebRequestException : public Exception {
public:
    WebRequestException(std::string message, int64_t responseCode, WebRequestResult result, bool isTimeout = false)
        : Exception(std::move(message)), _responseCode(responseCode), _result(result), _isTimeout(isTimeout) {}
    const char* TypeName() const override { return "WebRequestException"; }
    std::shared_ptr<Exception> Clone() const override { return std::make_shared<WebRequestException>(*this); }
    [[noreturn]] void Throw() const override { throw *this; }

    int64_t ResponseCode() const { return _responseCode; }
    WebRequestResult Result() const { return _result; }
    bool IsTimeout() const { return _isTimeout; }

private:
    int64_t _responseCode;
    WebRequestResult _result;
    bool _isTimeout;
};

}  // namespace platform
