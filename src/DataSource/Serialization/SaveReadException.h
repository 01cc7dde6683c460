/*
 * Reports a stored image that failed to decode, carrying its version byte and a context string
 * beside the message and the inner exception.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Exceptions.h"

namespace quorvex {

// A profile or level image that cannot be decoded.
class SaveReadException : public platform::Exception {
public:
    SaveReadException(std::string message, uint8_t serializedVersion, std::string generatingContext,
                      std::shared_ptr<const platform::Exception> inner)
        : Exception(std::move(message), std::move(inner)),
          _serializedVersion(serializedVersion),
          _generatingContext(std::move(generatingContext)) {}

    const char* TypeName() const override { return "SaveReadException"; }
    // Clone copies and Throw throws the full type, so an error held through a base pointer keeps
    // its version and context and can still be caught as SaveReadException.
    std::shared_ptr<platform::Exception> Clone() const override { return std::make_shared<SaveReadException>(*this); }
    [[noreturn]] void Throw() const override { throw *this; }

    // The image's version byte, 0 when none could be read.
    uint8_t SerializedVersion() const { return _serializedVersion; }
    const std::string& GeneratingContext() const { return _generatingContext; }

private:
    uint8_t _serializedVersion;
    std::string _generatingContext;
};

}  // namespace quorvex
