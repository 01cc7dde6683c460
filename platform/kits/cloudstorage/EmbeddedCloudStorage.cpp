/*
 * Answers storage calls from a local folder while behaving like a remote service with latency. A
 * call validates its path, is recorded, and meets scripted failures and then the rules; what
 * passes becomes a piece of file work. With latency, the Worker runs that work on the pool and
 * Deliver hands over its Outcome some frames later; without it, KitDelivery takes the work
 * directly. Work captures the shared store and never the storage object, so it can outlive it.
 */
#include "platform/kits/cloudstorage/EmbeddedCloudStorage.h"

#include <atomic>
#include <mutex>

#include "platform/kits/KitDelivery.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/ThreadPool.h"
#include "platform/kits/cloudstorage/ObjectPath.h"
#include "platform/tasks/WithCancellation.h"

namespace platform {
namespace {

StorageException NotFound(const std::string& path) {
    return StorageException(StorageErrorCode::ObjectNotFound, "Object '" + path + "' does not exist.");
}

// The result of one piece of file work, filled on a worker and read on the main thread.
template <typename T>
struct Outcome {
    // Set last, with release order, and read with acquire. That makes the plain fields below
    // visible to the reader, which must not touch them before it is true.
    std::atomic<bool> done = false;
    std::optional<T> value;
    // Set when the work threw, in which case value stays empty.
    std::exception_ptr error;
};

// The answer lands as it did when the work ran inside the call: the frames of the latency later.
// Work not done by then (a slow device) is waited for frame by frame.
template <typename T>
Task<T> Deliver(int32_t frames, std::shared_ptr<Outcome<T>> outcome, CancellationToken token) {
    // With a latency of 2, work that ends in time is answered after 2 frames; slower work is
    // looked for again on each following frame.
    if (frames > 0) co_await DelayFrame(frames, Phase::Begin);
    while (!outcome->done.load(std::memory_order_acquire)) co_await NextFrame(Phase::Begin);
    // Cancellation is checked before the error, so a cancelled call reports that even if its work
    // failed too.
    token.ThrowIfCancellationRequested();
    if (outcome->error) std::rethrow_exception(outcome->error);
    // Moves the value out, so an Outcome can be delivered only once.
    co_return std::move(*outcome->value);
}

}  // namespace

// The store's files are written and read on the runtime's pool, so no call waits for the device,
// one piece of work at a time in the order of the calls: a read sees every write asked before it.
class EmbeddedCloudStorage::Worker : public std::enable_shared_from_this<EmbeddedCloudStorage::Worker> {
public:
    // Queues the work and returns its Outcome at once. std::function needs a copyable job, so
    // whatever the work captures must be copyable as well.
    template <typename T, typename F>
    std::shared_ptr<Outcome<T>> Run(F work) {
        auto outcome = std::make_shared<Outcome<T>>();
        auto job = [outcome, work = std::move(work)]() mutable {
            try {
                outcome->value.emplace(work());
            } catch (...) {
                // Nothing may escape the job: done has to be set on failure too, or Deliver would
                // wait forever.
                outcome->error = std::current_exception();
            }
            outcome->done.store(true, std::memory_order_release);
        };
        {
            std::lock_guard lock(_mutex);
            _queue.push_back(std::move(job));
            // A Drain already posted or running will reach this job. Posting a second one would
            // let two jobs run at once and break their order.
            if (_draining) return outcome;
            _draining = true;
        }
        // The captured pointer keeps the worker alive until the queue is empty, even if the
        // storage is destroyed first.
        Runtime::Current().threadPool().Post([self = shared_from_this()] { self->Drain(); });
        return outcome;
    }

private:
    void Drain() {
        for (;;) {
            std::function<void()> job;
            {
                std::lock_guard lock(_mutex);
                // The empty check and the reset of _draining share one lock. Otherwise a job
                // queued between them would see _draining still true and be left with nobody to
                // run it.
                if (_queue.empty()) {
                    _draining = false;
                    return;
                }
                job = std::move(_queue.front());
                _queue.pop_front();
            }
            // Runs outside the lock, so a caller queuing more work does not wait for the device.
            job();
        }
    }

    std::mutex _mutex;
    std::deque<std::function<void()>> _queue;
    // Guarded by _mutex, and true from the moment a Drain is posted until it finds the queue
    // empty.
    bool _draining = false;
};

EmbeddedCloudStorage::EmbeddedCloudStorage(std::filesystem::path folder, int32_t latencyFrames)
    : _store(std::make_shared<ObjectStore>(std::move(folder))), _latencyFrames(latencyFrames), _worker(std::make_shared<Worker>()) {}

EmbeddedCloudStorage::~EmbeddedCloudStorage() = default;

template <typename T, typename F>
Task<T> EmbeddedCloudStorage::Answer(F work, CancellationToken token) {
    // Without latency the answer is the call's own, as a kit's synchronous reply is.
    if (_latencyFrames <= 0) return KitDelivery::Later(0, std::move(work));
    // Run is called here, while the arguments are evaluated, so work enters the queue in call
    // order before the caller gets its task.
    return Deliver<T>(_latencyFrames, _worker->Run<T>(std::move(work)), std::move(token));
}

void EmbeddedCloudStorage::FailNext(Operation operation, StorageErrorCode code, std::string message) {
    _failures.push_back({operation, code, std::move(message)});
}

// Records the call, even one that will fail, then takes the oldest scripted failure for that
// operation. With Get, Put, Put scripted, a Put removes the second entry and leaves Get, Put.
std::optional<EmbeddedCloudStorage::Failure> EmbeddedCloudStorage::TakeFailure(Operation operation, const std::string& path) {
    _calls.push_back({operation, path});
    for (auto it = _failures.begin(); it != _failures.end(); ++it) {
        if (it->operation != operation) continue;
        // Moved out before the erase, which invalidates the iterator.
        Failure failure = std::move(*it);
        _failures.erase(it);
        return failure;
    }
    return std::nullopt;
}

// Null rules turn the checks off. The credential is a function asked on each checked call, so a
// change of user counts from the next call.
void EmbeddedCloudStorage::Enforce(std::shared_ptr<const StorageRules> rules, std::function<std::string()> credential) {
    _rules = std::move(rules);
    _credential = std::move(credential);
}

std::optional<EmbeddedCloudStorage::Failure> EmbeddedCloudStorage::Check(Operation operation, const std::string& path,
                                                                        const std::map<std::string, std::string>* upload) {
    // A scripted failure wins over the rules, and takes effect with no rules set.
    if (auto failure = TakeFailure(operation, path)) return failure;
    if (!_rules) return std::nullopt;
    auto refused = _rules->Access(_credential ? _credential() : std::string(), path);
    // upload is null for reads, which need only pass the access rule.
    if (!refused && upload) refused = _rules->Upload(*upload);
    // The refusal's status is dropped; callers get its message under the code Unknown.
    if (refused) return Failure{operation, StorageErrorCode::Unknown, refused->message};
    return std::nullopt;
}

Task<StorageMetadata> EmbeddedCloudStorage::PutBytes(std::string path, std::vector<uint8_t> bytes,
                                                     std::map<std::string, std::string> customMetadata) {
    // This is not a coroutine, so an invalid path throws from the call itself, before it is
    // recorded and without using up a scripted failure.
    path = ObjectPath::Validate(path);
    auto failure = Check(Operation::Put, path, &customMetadata);
    auto store = _store;
    // Read now rather than in the work, which may run on a pool thread after Enforce has changed
    // the rules.
    const bool hidesSecret = _rules != nullptr;
    if (failure) {
        // A failure takes the same number of frames as a success would.
        return KitDelivery::Later(_latencyFrames, [failure]() -> StorageMetadata { throw StorageException(failure->code, failure->message); });
    }
    return Answer<StorageMetadata>([store, path, bytes = std::move(bytes), customMetadata = std::move(customMetadata), hidesSecret] {
        StorageMetadata stored = store->Put(path, bytes, customMetadata);
        // Only the returned metadata loses the secret; Put has already stored it.
        if (hidesSecret) StorageRules::HideSecret(stored.customMetadata);
        return stored;
    });
}

Task<std::vector<uint8_t>> EmbeddedCloudStorage::GetBytes(std::string path, CancellationToken token) {
    path = ObjectPath::Validate(path);
    auto failure = Check(Operation::Get, path, nullptr);
    auto store = _store;
    Task<std::vector<uint8_t>> answer =
        failure ? KitDelivery::Later(_latencyFrames,
                                     [failure, token]() -> std::vector<uint8_t> {
                                         // As in a successful read, cancellation takes precedence
                                         // over the scripted failure.
                                         token.ThrowIfCancellationRequested();
                                         throw StorageException(failure->code, failure->message);
                                     })
                : Answer<std::vector<uint8_t>>(
                      [store, path, token]() -> std::vector<uint8_t> {
                          // A read cancelled while it waited in the queue skips the file access.
                          token.ThrowIfCancellationRequested();
                          auto object = store->Get(path);
                          if (!object) throw NotFound(path);
                          return std::move(object->bytes);
                      },
                      token);
    // A token that can never be cancelled needs no wrapper, so the plain answer is returned.
    return token.CanBeCanceled() ? WithCancellation(answer, token) : answer;
}

Task<StorageMetadata> EmbeddedCloudStorage::GetMetadata(std::string path) {
    path = ObjectPath::Validate(path);
    auto failure = Check(Operation::Metadata, path, nullptr);
    auto store = _store;
    const bool hidesSecret = _rules != nullptr;
    if (failure) {
        return KitDelivery::Later(_latencyFrames, [failure]() -> StorageMetadata { throw StorageException(failure->code, failure->message); });
    }
    return Answer<StorageMetadata>([store, path, hidesSecret]() -> StorageMetadata {
        auto metadata = store->Metadata(path);
        // A missing object is thrown inside the work, so it reaches the caller through the task
        // after the usual latency.
        if (!metadata) throw NotFound(path);
        if (hidesSecret) StorageRules::HideSecret(metadata->customMetadata);
        return *metadata;
    });
}

}  // namespace platform
