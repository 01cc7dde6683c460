#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

// Writes whole files on one thread of its own, so that the caller never waits for the device.
// Each image is written to its swap file, synced and renamed over its destination, so the
// destination always holds a complete image: the previous one until the rename. Files are done in
// the order of their latest request; a newer request for a destination replaces one not yet
// started, so a file saved every frame is written as often as the device allows, never queued up.
//
// A failed request is logged, its failure kept for the caller to take, and the request parked: it is
// tried again when a newer request for its file comes, or at the next Flush. All members may be
// called from any thread.
class FileWriter {
public:
    FileWriter();
    // Waits for every request, trying parked ones once more, then stops the thread.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // The process's writer, made on first use; a process that exits normally waits for it first.
    static FileWriter& Shared();

    // Writes the bytes to swap, syncs them and renames swap over destination. Bytes the file still
    // holds from this writer's last write, with nothing pending for it, are not written again.
    void Write(const std::filesystem::path& destination, const std::filesystem::path& swap, std::vector<uint8_t> bytes);
    // Deletes destination, then swap; a missing file is no failure.
    void Remove(const std::filesystem::path& destination, const std::filesystem::path& swap);

    // Blocks until the latest request for destination made before the call has been carried out
    // or has failed.
    void Wait(const std::filesystem::path& destination);
    // The same for every file, trying each parked request once more first.
    void Flush();
    // The failure of the latest attempt on destination, once, or null; a later success clears it.
    std::exception_ptr TakeFailure(const std::filesystem::path& destination);

private:
    struct Request {
        uint64_t sequence = 0;
        std::filesystem::path swap;
        // Absent for a removal.
        std::optional<std::vector<uint8_t>> bytes;
    };
    struct Slot {
        std::optional<Request> queued;
        bool parked = false;
        bool running = false;
        uint64_t latest = 0;  // sequence of the latest request
        uint64_t tried = 0;   // sequence of the latest request carried out or failed
        std::exception_ptr failure;
        // What the latest write carried out put in the file, and the file's time after it; none
        // after a removal or a failure.
        std::optional<std::vector<uint8_t>> written;
        std::filesystem::file_time_type writtenAt;
    };

    void Queue(const std::filesystem::path& destination, Request request);
    // Under the lock: makes a parked request runnable again and answers the sequence to wait for.
    uint64_t Rearm(Slot& slot);
    std::map<std::filesystem::path, Slot>::iterator NextRunnable();
    static void Carry(const std::filesystem::path& destination, const Request& request);
    void Work();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    std::map<std::filesystem::path, Slot> _slots;
    uint64_t _sequence = 0;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace platform
