#pragma once

#include <string>

#include "platform/Exceptions.h"
#include "platform/runtime/MainThread.h"

namespace platform {

// Debug builds refuse a main-thread facility reached from another thread (a coroutine that hopped
// to a worker and forgot to come back); release builds trust the caller.
inline void RequireMainThread([[maybe_unused]] const char* what) {
#ifndef NDEBUG
    if (!MainThread::IsMainThread()) throw InvalidOperationException(std::string(what) + " can only be used from the main thread.");
#endif
}

}  // namespace platform
