#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Exceptions.h"

namespace platform {

enum class StorageErrorCode : int32_t { Unknown = 0, ObjectNotFound = 1, Unavailable = 2, Canceled = 3 };

// A storage call that failed. The code tells a missing object from a transport failure.
class StorageException : public Exception {
public:
    StorageException(StorageErrorCode code, std::string message) : Exception(std::move(message)), _code(code) {}
    const char* TypeName() const override { return "StorageException"; }
    std::shared_ptr<Exception> Clone() const override { return std::make_shared<StorageException>(*this); }
    [[noreturn]] void Throw() const override { throw *this; }
    StorageErrorCode ErrorCode() const { return _code; }

private:
    StorageErrorCode _code;
};

}  // namespace platform
