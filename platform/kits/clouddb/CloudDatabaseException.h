/*
 * Defines the exception for a failed database call, which carries an error code beside its
 * message; a caller that gives no code gets Unknown.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/Exceptions.h"

namespace platform {

enum class CloudDatabaseError : int32_t { Unknown = 0, Unavailable = 1, PermissionDenied = 2, InvalidData = 3 };

// A database call that failed: unreachable service, refused write or unreadable answer.
class CloudDatabaseException : public Exception {
public:
    explicit CloudDatabaseException(std::string message, CloudDatabaseError error = CloudDatabaseError::Unknown)
        : Exception(std::move(message)), _error(error) {}
    const char* TypeName() const override { return "CloudDatabaseException"; }
    // Clone and Throw name the concrete class, so a copy or rethrow through the base keeps the
    // type and the code.
    std::shared_ptr<Exception> Clone() const override { return std::make_shared<CloudDatabaseException>(*this); }
    [[noreturn]] void Throw() const override { throw *this; }
    CloudDatabaseError Error() const { return _error; }

private:
    CloudDatabaseError _error;
};

}  // namespace platform
