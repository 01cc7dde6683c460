#pragma once

#include <memory>
#include <string>

#include "platform/Exceptions.h"

namespace quorvex {

// A let-go task's failure on its way to the fatal-error capture, with the label of the call site
// that let it go.
class ForgotTaskException : public platform::Exception {
public:
    ForgotTaskException(std::shared_ptr<const platform::Exception> exception, std::string context)
        : platform::Exception("ForgotTaskException", std::move(exception)), _context(std::move(context)) {}

    const char* TypeName() const override { return "ForgotTaskException"; }
    std::shared_ptr<platform::Exception> Clone() const override { return std::make_shared<ForgotTaskException>(*this); }
    [[noreturn]] void Throw() const override { throw *this; }

    const std::string& Context() const { return _context; }

private:
    std::string _context;
};

}  // namespace quorvex
