#pragma once

#include <memory>
#include <string>

#include "platform/Exceptions.h"

namespace quorvex {

// A fatal failure as the app manager captured it: from the engine log (a text and the stack
// trace that came with it) or from an unobserved task (the failure itself as inner exception).
class AppInnerException : public platform::Exception {
public:
    AppInnerException(std::string message, std::string customStackTrace, bool isUnobservedTaskException,
                      std::shared_ptr<const platform::Exception> inner)
        : platform::Exception(std::move(message), std::move(inner)), _isUnobservedTaskException(isUnobservedTaskException) {
        SetStackTrace(std::move(customStackTrace));
    }

    const char* TypeName() const override { return "AppInnerException"; }
    std::shared_ptr<platform::Exception> Clone() const override { return std::make_shared<AppInnerException>(*this); }
    [[noreturn]] void Throw() const override { throw *this; }

    bool IsUnobservedTaskException() const { return _isUnobservedTaskException; }

private:
    bool _isUnobservedTaskException;
};

}  // namespace quorvex
