/*
 * Carries failures between the forms they are met in: a platform exception, a foreign C++
 * exception and an exception_ptr. The helpers that take a pointer rethrow it and let the catch
 * clauses sort it, so the more specific types must stand first. Virtual Clone and Throw keep the
 * dynamic type when an exception is copied.
 */
#include "platform/Exceptions.h"

#include <new>

namespace platform {

Exception::Exception(std::string message, std::shared_ptr<const Exception> inner)
    : _message(std::move(message)), _inner(std::move(inner)) {}

std::string Exception::ToString() const { return std::string(TypeName()) + ": " + Message(); }

const char* Exception::what() const noexcept {
    try {
        // Message() returns a temporary, so its text is kept in the object. The pointer holds
        // until the next what() call on it or its end. Building the text may throw, which noexcept
        // would turn into termination.
        _what = Message();
    } catch (...) {
        return "Exception";
    }
    return _what.c_str();
}

std::string ArgumentException::Message() const {
    if (_paramName.empty()) return _message;
    return _message + " (Parameter '" + _paramName + "')";
}

std::string ObjectDisposedException::Message() const {
    if (_objectName.empty()) return _message;
    return _message + "\nObject name: '" + _objectName + "'.";
}

std::string GetTypeName(const std::exception_ptr& error) {
    if (!error) return "Exception";
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        return e.TypeName();
    } catch (const std::bad_alloc&) {
        return "OutOfMemoryException";
    } catch (...) {
        return "Exception";
    }
}

std::shared_ptr<Exception> ToException(const std::exception_ptr& error) {
    if (!error) return std::make_shared<Exception>();
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        // Copying e as a plain Exception would cut off its kind and extra fields.
        return e.Clone();
    } catch (const std::bad_alloc&) {
        return std::make_shared<OutOfMemoryException>();
    } catch (const std::exception& e) {
        return std::make_shared<Exception>(e.what());
    } catch (...) {
        return std::make_shared<Exception>("Unknown failure.");
    }
}

std::string MessageOf(const std::exception& error) {
    if (const auto* own = dynamic_cast<const Exception*>(&error)) return own->Message();
    return error.what();
}

bool IsCancellation(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

std::exception_ptr MakeExceptionPtr(const Exception& error) {
    try {
        // The virtual call throws the real type; std::make_exception_ptr(error) would copy only
        // the Exception part.
        error.Throw();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

}  // namespace platform
