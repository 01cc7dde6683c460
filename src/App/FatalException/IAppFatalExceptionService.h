#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Exceptions.h"

namespace quorvex {

// Hands the failure that ended a run to the error state.
class IAppFatalExceptionService {
public:
    virtual ~IAppFatalExceptionService() = default;
    // Replaces any stored failure.
    virtual void PushException(std::shared_ptr<const platform::Exception> exception) = 0;
    // The stored failure, or null; clears it.
    virtual std::shared_ptr<const platform::Exception> PopException() = 0;
    // An identifier for the error dialog's footer.
    virtual void RegisterId(std::string id) = 0;
    virtual std::optional<std::string> GetRegisteredId() const = 0;
};

}  // namespace quorvex
