#pragma once

#include <exception>
#include <utility>

namespace quorvex {

// A loaded value or the failure that stopped the load, so that loaders need not throw.
template <typename T>
struct Result {
    T value{};
    std::exception_ptr exception;

    static Result FromValue(T val) { return Result{std::move(val), nullptr}; }
    static Result FromException(std::exception_ptr ex) { return Result{T{}, std::move(ex)}; }

    // A null reference counts as no value, even without a failure.
    bool IsSuccess() const {
        if (exception) return false;
        if constexpr (requires { value == nullptr; }) return !(value == nullptr);
        else return true;
    }
};

}  // namespace quorvex
