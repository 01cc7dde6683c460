/*
 * Holds at most one failure and one identifier in memory, independently of each other, until they
 * are fetched or replaced.
 */
#include "App/FatalException/AppFatalExceptionService.h"

#include <utility>

namespace quorvex {

void AppFatalExceptionService::PushException(std::shared_ptr<const platform::Exception> exception) {
    _exception = std::move(exception);
}

// The exchange empties the slot as it reads it, so a second pop returns null.
std::shared_ptr<const platform::Exception> AppFatalExceptionService::PopException() { return std::exchange(_exception, nullptr); }

void AppFatalExceptionService::RegisterId(std::string id) { _registeredId = std::move(id); }

std::optional<std::string> AppFatalExceptionService::GetRegisteredId() const { return _registeredId; }

}  // namespace quorvex
