/*
 * Hands file writes and removals from any number of callers to one worker thread, through a map
 * with one slot per destination. Queue puts a request in its slot under a new sequence number,
 * Work takes the lowest runnable number, carries it out without the lock and records the outcome
 * in the slot. Waiters compare the slot's tried number with the number they noted on entry. The
 * mutex guards the slots and the counters; _wake tells the worker of new work, _done tells waiters
 * of a finished attempt.
 */
#include "platform/io/FileWriter.h"

#include <cstdlib>
#include <string>
#include <utility>

#include <unistd.h>

#include "platform/Exceptions.h"
#include "platform/io/File.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

// Works on the text alone: "a/./b" and "a/b" share a slot, but a link and its target have two.
std::filesystem::path Key(const std::filesystem::path& path) { return path.lexically_normal(); }

std::string Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Exception& error) {
        return error.Message();
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown failure";
    }
}

// The file is as the slot's last write left it: nobody else replaced, truncated or removed it.
bool Untouched(const std::filesystem::path& destination, const auto& slot) {
    std::error_code error;
    const auto size = std::filesystem::file_size(destination, error);
    // Queue has already matched slot.written against bytes that are present, so it holds a value
    // here.
    if (error || size != slot.written->size()) return false;
    const auto at = std::filesystem::last_write_time(destination, error);
    return !error && at == slot.writtenAt;
}

FileWriter* shared = nullptr;
pid_t sharedOwner = 0;

// A forked child that exits has no writer thread to wait for.
void FlushSharedAtExit() {
    // The fork copied this handler and the slots but not the thread, so a Flush in the child could
    // block for good.
    if (::getpid() == sharedOwner) shared->Flush();
}

}  // namespace

// _thread is the last member declared, so the mutex, the conditions and the map exist before Work
// first touches them.
FileWriter::FileWriter() : _thread([this] { Work(); }) {}

FileWriter::~FileWriter() {
    // Must come before _stopping is set: it makes parked requests runnable again, which the worker
    // would otherwise pass over on its way out.
    Flush();
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

FileWriter& FileWriter::Shared() {
    // Never destroyed, as threads may still save while the process ends.
    static FileWriter* writer = [] {
        shared = new FileWriter();
        sharedOwner = ::getpid();
        std::atexit(FlushSharedAtExit);
        return shared;
    }();
    return *writer;
}

void FileWriter::Write(const std::filesystem::path& destination, const std::filesystem::path& swap,
                       std::vector<uint8_t> bytes) {
    Queue(destination, Request{0, swap, std::move(bytes)});
}

void FileWriter::Remove(const std::filesystem::path& destination, const std::filesystem::path& swap) {
    Queue(destination, Request{0, swap, std::nullopt});
}

void FileWriter::Queue(const std::filesystem::path& destination, Request request) {
    {
        std::lock_guard lock(_mutex);
        auto& slot = _slots[Key(destination)];
        // A parked request counts as queued, so saving the same bytes after a failure does go
        // through.
        const bool idle = !slot.queued && !slot.running && !slot.failure;
        if (idle && request.bytes && slot.written == request.bytes && Untouched(destination, slot)) return;
        // Its place in the order is this request's: files land in the order of their latest saves,
        // as they would have if each had been written at once.
        request.sequence = ++_sequence;
        slot.latest = request.sequence;
        // Overwrites a request not yet started, which is then never carried out; one already
        // running has left the slot and finishes first.
        slot.queued = std::move(request);
        slot.parked = false;
    }
    _wake.notify_all();
}

// The new number is what makes the caller wait. A request that failed as 4 leaves tried at 4, so
// waiting for 4 would end at once; renumbered 9, it holds the caller until the retry is over.
uint64_t FileWriter::Rearm(Slot& slot) {
    if (slot.parked) {
        slot.parked = false;
        slot.queued->sequence = ++_sequence;
        slot.latest = slot.queued->sequence;
        _wake.notify_all();
    }
    return slot.latest;
}

void FileWriter::Wait(const std::filesystem::path& destination) {
    std::unique_lock lock(_mutex);
    auto found = _slots.find(Key(destination));
    if (found == _slots.end()) return;
    Slot& slot = found->second;
    // Fixed on entry, so later saves do not prolong the wait. If request 5 is replaced by 7 before
    // it starts, tried goes straight to 7 and that ends a wait for 5 too. A parked request is not
    // retried here: its number has been tried already.
    const uint64_t target = slot.latest;
    _done.wait(lock, [&] { return slot.tried >= target; });
}

void FileWriter::Flush() {
    std::unique_lock lock(_mutex);
    // Pointers into the map stay good while the lock is released, as inserting into a std::map
    // moves no entry and none is erased here.
    std::vector<std::pair<Slot*, uint64_t>> targets;
    for (auto& entry : _slots) targets.emplace_back(&entry.second, Rearm(entry.second));
    _done.wait(lock, [&] {
        for (auto& [slot, target] : targets)
            if (slot->tried < target) return false;
        return true;
    });
}

std::exception_ptr FileWriter::TakeFailure(const std::filesystem::path& destination) {
    std::lock_guard lock(_mutex);
    auto found = _slots.find(Key(destination));
    if (found == _slots.end()) return nullptr;
    return std::exchange(found->second.failure, nullptr);
}

std::map<std::filesystem::path, FileWriter::Slot>::iterator FileWriter::NextRunnable() {
    auto next = _slots.end();
    for (auto it = _slots.begin(); it != _slots.end(); ++it) {
        const Slot& slot = it->second;
        if (!slot.queued || slot.parked || slot.running) continue;
        if (next == _slots.end() || slot.queued->sequence < next->second.queued->sequence) next = it;
    }
    return next;
}

void FileWriter::Carry(const std::filesystem::path& destination, const Request& request) {
    if (!request.bytes) {
        // The destination goes first: if its deletion throws, the swap file is left alone and the
        // whole request can be repeated.
        File::Delete(destination);
        File::Delete(request.swap);
        return;
    }
    File::WriteAllBytes(request.swap, *request.bytes);
    File::Move(request.swap, destination, true);
}

// Holds the lock except while Carry runs, so callers can queue during slow disk work.
void FileWriter::Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        auto next = NextRunnable();
        if (next == _slots.end()) {
            // Looked at only when nothing is runnable, so requests already queued are finished
            // before the thread ends.
            if (_stopping) return;
            _wake.wait(lock);
            continue;
        }
        const std::filesystem::path destination = next->first;
        Slot& slot = next->second;
        Request request = std::move(*slot.queued);
        // Emptied before the lock is released, so that a request arriving during the write finds a
        // free place and is not lost.
        slot.queued.reset();
        slot.running = true;
        lock.unlock();

        std::exception_ptr failure;
        try {
            Carry(destination, request);
        } catch (...) {
            failure = std::current_exception();
            Log::Warning("Could not save " + destination.string() + ": " + Describe(failure));
        }

        lock.lock();
        slot.running = false;
        // The number of this attempt, not slot.latest: a newer request may have come in meanwhile,
        // and those waiting for it must go on waiting.
        slot.tried = request.sequence;
        slot.failure = failure;
        slot.written.reset();
        if (!failure && request.bytes) {
            std::error_code error;
            slot.writtenAt = std::filesystem::last_write_time(destination, error);
            // Without a known file time, written stays empty and the next save of the same bytes
            // is carried out in full.
            if (!error) slot.written = std::move(request.bytes);
        }
        // A failed request waits for a newer one or for someone waiting on its file.
        if (failure && !slot.queued) {
            slot.queued = std::move(request);
            slot.parked = true;
        }
        _done.notify_all();
    }
}

}  // namespace platform
