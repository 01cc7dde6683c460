/*
 * Declares the in-memory store for a fatal failure and its identifier; popping clears the failure,
 * while reading the identifier leaves it in place.
 */
#pragma once

#include "App/FatalException/IAppFatalExceptionService.h"

namespace quorvex {

class AppFatalExceptionService final : public IAppFatalExceptionService {
public:
    void PushException(std::shared_ptr<const platform::Exception> exception) override;
    std::shared_ptr<const platform::Exception> PopException() override;
    void RegisterId(std::string id) override;
    std::optional<std::string> GetRegisteredId() const override;

private:
    // Empty until RegisterId has been called.
    std::optional<std::string> _registeredId;
    std::shared_ptr<const platform::Exception> _exception;
};

}  // namespace quorvex
