#pragma once

#include <memory>
#include <string>

#include "platform/Exceptions.h"

namespace platform {

// A fetch that got no configuration: the service could not be reached, refused the request or
// answered something unreadable.
class RemoteConfigException : public Exception {
public:
    explicit RemoteConfigException(std::string message) : Exception(std::move(message)) {}
    const char* TypeName() const override { return "RemoteConfigException"; }
    std::shared_ptr<Exception> Clone() const override { return std::make_shared<RemoteConfigException>(*this); }
    [[noreturn]] void Throw() const override { throw *this; }
};

}  // namespace platform
