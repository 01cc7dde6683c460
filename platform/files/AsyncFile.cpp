#include "platform/files/AsyncFile.h"

#include <exception>

#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "platform/tasks/ThreadHops.h"

namespace platform {

Task<std::vector<uint8_t>> AsyncFile::ReadAllBytesAsync(std::filesystem::path path, CancellationToken token,
                                                        size_t maxBytes) {
    token.ThrowIfCancellationRequested();
    std::vector<uint8_t> bytes;
    std::exception_ptr failure;
    co_await SwitchToThreadPool();
    // The failure travels back: the task must end on the main thread, where its awaiters live.
    try {
        FileWriter::Shared().Flush();
        bytes = File::ReadAllBytes(path, maxBytes);
    } catch (...) {
        failure = std::current_exception();
    }
    co_await SwitchToMainThread();
    if (failure) std::rethrow_exception(failure);
    token.ThrowIfCancellationRequested();
    co_return bytes;
}

}  // namespace platform
