#pragma once

// Include first, once per benchmark program: it replaces the global operator new to count heap
// allocations. The counting new hands out malloc memory that the matching delete frees; g++
// cannot see that pairing through inlined library code and warns at every use.
//
// To find where a steady frame's allocations come from, run the bench with
// QUORVEX_ALLOCATION_STACKS set: the allocations made on the thread of an AllocationStacks while
// it lives are grouped by call stack and printed on standard error when it ends, most frequent
// first, each frame as module+offset (addr2line -f -C -e MODULE OFFSET names it).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace bench_support {

inline std::atomic<int64_t> allocations{0};

namespace detail {

constexpr int kStackDepth = 24;
constexpr int kStackSlots = 1024;

struct StackCount {
    void* frames[kStackDepth];
    int depth;
    int64_t count;
};

// Fixed storage: recording must not allocate.
inline StackCount stackTable[kStackSlots];
inline int stacksUsed = 0;
inline int64_t stacksDropped = 0;
inline thread_local bool recording = false;
inline thread_local bool inRecorder = false;

inline void RecordStack() {
    inRecorder = true;
    void* frames[kStackDepth];
    const int depth = backtrace(frames, kStackDepth);
    int slot = 0;
    for (; slot < stacksUsed; ++slot) {
        const StackCount& known = stackTable[slot];
        if (known.depth == depth && std::memcmp(known.frames, frames, sizeof(void*) * static_cast<size_t>(depth)) == 0) break;
    }
    if (slot == stacksUsed) {
        if (stacksUsed == kStackSlots) {
            ++stacksDropped;
            inRecorder = false;
            return;
        }
        std::memcpy(stackTable[slot].frames, frames, sizeof frames);
        stackTable[slot].depth = depth;
        stackTable[slot].count = 0;
        ++stacksUsed;
    }
    ++stackTable[slot].count;
    inRecorder = false;
}

}  // namespace detail

// Records the stacks of this thread's allocations while alive, when QUORVEX_ALLOCATION_STACKS is
// set; per is what the counts are divided by (frames, iterations).
class AllocationStacks {
public:
    AllocationStacks() : _on(std::getenv("QUORVEX_ALLOCATION_STACKS") != nullptr) {
        if (!_on) return;
        void* warm[2];
        backtrace(warm, 2);  // its first call loads the unwinder
        detail::stacksUsed = 0;
        detail::stacksDropped = 0;
        detail::recording = true;
    }
    AllocationStacks(const AllocationStacks&) = delete;
    AllocationStacks& operator=(const AllocationStacks&) = delete;
    ~AllocationStacks() { Stop(); }

    void Stop() {
        if (!_on || !detail::recording) return;
        detail::recording = false;
        auto* table = detail::stackTable;
        std::sort(table, table + detail::stacksUsed, [](const auto& a, const auto& b) { return a.count > b.count; });
        const double per = _per > 0 ? static_cast<double>(_per) : 1.0;
        for (int i = 0; i < detail::stacksUsed; ++i) {
            std::fprintf(stderr, "%.2f allocations per %s:\n", static_cast<double>(table[i].count) / per, _perName);
            // The first frames are the recorder and operator new.
            for (int f = 2; f < table[i].depth; ++f) {
                Dl_info info{};
                if (dladdr(table[i].frames[f], &info) && info.dli_fname) {
                    const auto offset = reinterpret_cast<uintptr_t>(table[i].frames[f]) - reinterpret_cast<uintptr_t>(info.dli_fbase);
                    std::fprintf(stderr, "  %s 0x%zx\n", info.dli_fname, static_cast<size_t>(offset));
                } else {
                    std::fprintf(stderr, "  %p\n", table[i].frames[f]);
                }
            }
        }
        if (detail::stacksDropped > 0) std::fprintf(stderr, "%lld allocations on stacks past the table\n", static_cast<long long>(detail::stacksDropped));
    }
    void Per(int64_t count, const char* name) {
        _per = count;
        _perName = name;
    }

private:
    bool _on;
    int64_t _per = 1;
    const char* _perName = "run";
};

}  // namespace bench_support

void* operator new(std::size_t size) {
    bench_support::allocations.fetch_add(1, std::memory_order_relaxed);
    if (bench_support::detail::recording && !bench_support::detail::inRecorder) bench_support::detail::RecordStack();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
