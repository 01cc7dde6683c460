#pragma once

// Include in one source of a test program: it replaces the global operator new to count heap
// allocations. Each call is handed on to the operator new the program would have used without
// it (the sanitizer's, under the dev preset), so every matching delete, and every check the
// sanitizer makes, stays as it was.
#include <dlfcn.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace support {

inline std::atomic<int64_t> allocationCount{0};

namespace detail {
using OperatorNew = void* (*)(std::size_t);
inline OperatorNew NextOperatorNew() {
    static const auto next = reinterpret_cast<OperatorNew>(dlsym(RTLD_NEXT, "_Znwm"));
    return next;
}
}  // namespace detail

// The allocations made while one lives, on any thread.
class AllocationCount {
public:
    AllocationCount() : _start(allocationCount.load()) {}
    int64_t Count() const { return allocationCount.load() - _start; }

private:
    int64_t _start;
};

}  // namespace support

void* operator new(std::size_t size) {
    support::allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (const auto next = support::detail::NextOperatorNew()) return next(size);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
