#include <cxxabi.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/runtime/ForcedCrashCategory.h"
#include "platform/runtime/Runtime.h"

namespace platform {

const char* ForcedCrashCategoryName(ForcedCrashCategory category) {
    switch (category) {
        case ForcedCrashCategory::AccessViolation: return "AccessViolation";
        case ForcedCrashCategory::FatalError: return "FatalError";
        case ForcedCrashCategory::Abort: return "Abort";
        case ForcedCrashCategory::PureVirtualFunction: return "PureVirtualFunction";
    }
    return "Unknown";
}

#ifndef NDEBUG

void Runtime::ForceCrash(ForcedCrashCategory category) {
    std::fprintf(stderr, "Forced crash: %s\n", ForcedCrashCategoryName(category));
    std::fflush(stderr);
    switch (category) {
        case ForcedCrashCategory::AccessViolation:
            // Raised rather than provoked: a real wild write is undefined behaviour the compiler
            // may turn into something else. An installed handler that returns gets the default one.
            std::raise(SIGSEGV);
            std::signal(SIGSEGV, SIG_DFL);
            std::raise(SIGSEGV);
            break;
        case ForcedCrashCategory::FatalError:
            std::fprintf(stderr, "Fatal error: the application requested a crash\n");
            std::fflush(stderr);
            break;
        case ForcedCrashCategory::Abort:
            break;
        case ForcedCrashCategory::PureVirtualFunction:
            abi::__cxa_pure_virtual();
            break;
    }
    std::abort();
}

#endif

}  // namespace platform
