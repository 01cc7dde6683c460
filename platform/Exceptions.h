#pragma once

#include <exception>
#include <memory>
#include <string>

namespace platform {

// The failure family that game code throws and catches. Type names and default messages follow
// the managed runtime the game was designed on, because they reach dialogs and analytics.
class Exception : public std::exception {
public:
    explicit Exception(std::string message = {}, std::shared_ptr<const Exception> inner = nullptr);
    ~Exception() override = default;

    virtual const char* TypeName() const { return "Exception"; }
    virtual std::string Message() const { return _message; }
    virtual std::shared_ptr<Exception> Clone() const { return std::make_shared<Exception>(*this); }
    // Throws a copy of this exception as its own dynamic type.
    [[noreturn]] virtual void Throw() const { throw *this; }

    const std::shared_ptr<const Exception>& InnerException() const { return _inner; }
    const std::string& StackTrace() const { return _stackTrace; }
    void SetStackTrace(std::string trace) { _stackTrace = std::move(trace); }

    // "TypeName: Message", the text the exception log channel writes.
    std::string ToString() const;

    const char* what() const noexcept override;

protected:
    std::string _message;

private:
    std::shared_ptr<const Exception> _inner;
    std::string _stackTrace;
    mutable std::string _what;
};

#define PLATFORM_EXCEPTION_KIND(Name, Base, DefaultMessage)                                     \
    class Name : public Base {                                                                    \
    public:                                                                                       \
        Name() : Base(std::string(DefaultMessage)) {}                                             \
        explicit Name(std::string message, std::shared_ptr<const Exception> inner = nullptr)     \
            : Base(std::move(message), std::move(inner)) {}                                       \
        const char* TypeName() const override { return #Name; }                                   \
        std::shared_ptr<Exception> Clone() const override { return std::make_shared<Name>(*this); } \
        [[noreturn]] void Throw() const override { throw *this; }                                 \
    }

PLATFORM_EXCEPTION_KIND(SystemException, Exception, "System error.");
PLATFORM_EXCEPTION_KIND(InvalidOperationException, Exception,
                        "Operation is not valid due to the current state of the object.");
PLATFORM_EXCEPTION_KIND(OperationCanceledException, Exception, "The operation was canceled.");
PLATFORM_EXCEPTION_KIND(TaskCanceledException, OperationCanceledException, "A task was canceled.");
PLATFORM_EXCEPTION_KIND(KeyNotFoundException, Exception,
                        "The given key was not present in the dictionary.");
PLATFORM_EXCEPTION_KIND(NotSupportedException, Exception, "Specified method is not supported.");
PLATFORM_EXCEPTION_KIND(NotImplementedException, Exception, "The method or operation is not implemented.");
PLATFORM_EXCEPTION_KIND(NullReferenceException, Exception, "Object reference not set to an instance of an object.");
PLATFORM_EXCEPTION_KIND(InvalidCastException, Exception, "Specified cast is not valid.");
PLATFORM_EXCEPTION_KIND(IndexOutOfRangeException, Exception, "Index was outside the bounds of the array.");
PLATFORM_EXCEPTION_KIND(FormatException, Exception, "One of the identified items was in an invalid format.");
// The runtime's message for text that does not read as the number, date or format asked for.
inline constexpr const char* kBadInputFormat = "Input string was not in a correct format.";
PLATFORM_EXCEPTION_KIND(OverflowException, Exception, "Arithmetic operation resulted in an overflow.");
PLATFORM_EXCEPTION_KIND(DivideByZeroException, Exception, "Attempted to divide by zero.");
PLATFORM_EXCEPTION_KIND(IOException, Exception, "I/O error occurred.");
PLATFORM_EXCEPTION_KIND(InvalidDataException, Exception, "Found invalid data while decoding.");
PLATFORM_EXCEPTION_KIND(InvalidEnumArgumentException, Exception, "The value of argument is invalid for Enum type.");
PLATFORM_EXCEPTION_KIND(MissingReferenceException, Exception, "The object of type has been destroyed but you are still trying to access it.");
PLATFORM_EXCEPTION_KIND(TimeoutException, Exception, "The operation has timed out.");
PLATFORM_EXCEPTION_KIND(OutOfMemoryException, Exception, "Insufficient memory to continue the execution of the program.");

class FileNotFoundException : public IOException {
public:
    FileNotFoundException() : IOException("Unable to find the specified file.") {}
    explicit FileNotFoundException(std::string message, std::string fileName = {},
                                   std::shared_ptr<const Exception> inner = nullptr)
        : IOException(std::move(message), std::move(inner)), _fileName(std::move(fileName)) {}
    const char* TypeName() const override { return "FileNotFoundException"; }
    std::shared_ptr<Exception> Clone() const override { return std::make_shared<FileNotFoundException>(*this); }
    [[noreturn]] void Throw() const override { throw *this; }
    const std::string& FileName() const { return _fileName; }

private:
    std::string _fileName;
};

// A finished download that could not be written to the bundle cache; the write failure is its
// inner exception. Callers tell a storage problem from other download failures by this type.
PLATFORM_EXCEPTION_KIND(AssetCachingException, IOException, "Caching Asset Failed");

class ObjectDisposedException : public InvalidOperationException {
public:
    explicit ObjectDisposedException(std::string objectName = {}, std::string message = "Cannot access a disposed object.")
        : InvalidOperationException(std::move(message)), _objectName(std::move(objectName)) {}
    const char* TypeName() const override { return "ObjectDisposedException"; }
    std::string Message() const override;
    std::shared_ptr<Exception> Clone() const override { return std::make_shared<ObjectDisposedException>(*this); }
    [[noreturn]] void Throw() const override { throw *this; }
    const std::string& ObjectName() const { return _objectName; }

private:
    std::string _objectName;
};

// Argument failures carry the parameter's name, appended to the message as the runtime does.
class ArgumentException : public Exception {
public:
    ArgumentException() : Exception("Value does not fall within the expected range.") {}
    explicit ArgumentException(std::string message, std::string paramName = {},
                               std::shared_ptr<const Exception> inner = nullptr)
        : Exception(std::move(message), std::move(inner)), _paramName(std::move(paramName)) {}
    const char* TypeName() const override { return "ArgumentException"; }
    std::string Message() const override;
    std::shared_ptr<Exception> Clone() const override { return std::make_shared<ArgumentException>(*this); }
    [[noreturn]] void Throw() const override { throw *this; }
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

class ArgumentNullException : public ArgumentException {
public:
    ArgumentNullException() : ArgumentException("Value cannot be null.") {}
    // The runtime's one-argument form takes the parameter name, not the message.
    explicit ArgumentNullException(std::string paramName)
        : ArgumentException("Value cannot be null.", std::move(paramName)) {}
    ArgumentNullException(std::string paramName, std::string message)
        : ArgumentException(std::move(message), std::move(paramName)) {}
    const char* TypeName() const override { return "ArgumentNullException"; }
    std::shared_ptr<Exception> Clone() const override { return std::make_shared<ArgumentNullException>(*this); }
    [[noreturn]] void Throw() const override { throw *this; }
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    ArgumentOutOfRangeException() : ArgumentException("Specified argument was out of the range of valid values.") {}
    explicit ArgumentOutOfRangeException(std::string paramName)
        : ArgumentException("Specified argument was out of the range of valid values.", std::move(paramName)) {}
    ArgumentOutOfRangeException(std::string paramName, std::string message)
        : ArgumentException(std::move(message), std::move(paramName)) {}
    const char* TypeName() const override { return "ArgumentOutOfRangeException"; }
    std::shared_ptr<Exception> Clone() const override { return std::make_shared<ArgumentOutOfRangeException>(*this); }
    [[noreturn]] void Throw() const override { throw *this; }
};

// The reference runtime's name for any failure: our own family answers with its own name,
// std::bad_alloc is "OutOfMemoryException" and anything else "Exception".
std::string GetTypeName(const std::exception_ptr& error);

// The failure as one of ours: our family is cloned (keeping its kind), a foreign std::exception
// becomes Exception (or OutOfMemoryException) with its what() text.
std::shared_ptr<Exception> ToException(const std::exception_ptr& error);

bool IsCancellation(const std::exception_ptr& error);

// The text of a failure caught as std::exception: ours by its message, a foreign one by what().
std::string MessageOf(const std::exception& error);

// An exception_ptr that rethrows the exception as its own dynamic type.
std::exception_ptr MakeExceptionPtr(const Exception& error);

}  // namespace platform
