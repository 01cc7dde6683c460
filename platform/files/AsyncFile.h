#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/io/File.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform {

// File reads off the main thread: the read runs on a worker and the result arrives at a later
// frame's Begin step, with the failure kinds of File. A read sees every write handed to the shared
// FileWriter before it.
class AsyncFile {
public:
    // Ends Canceled when the token is cancelled before the read starts or before it is handed back.
    // maxBytes bounds the read as File::ReadAllBytes does.
    static Task<std::vector<uint8_t>> ReadAllBytesAsync(std::filesystem::path path, CancellationToken token = {},
                                                        size_t maxBytes = File::unbounded);
};

}  // namespace platform
