#pragma once

#include <memory>
#include <string>

#include "platform/Exceptions.h"

namespace quorvex {

// The profile file could not be written; the message is the reason ("Disk Full" for a full disk).
class SaveProfileException : public platform::Exception {
public:
    explicit SaveProfileException(std::string message, std::shared_ptr<const platform::Exception> inner = nullptr)
        : Exception(std::move(message), std::move(inner)) {}

    const char* TypeName() const override { return "SaveProfileException"; }
    std::shared_ptr<platform::Exception> Clone() const override { return std::make_shared<SaveProfileException>(*this); }
    [[noreturn]] void Throw() const override { throw *this; }
};

}  // namespace quorvex
