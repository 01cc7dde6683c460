/*
 * Runs the database inside the process, with a worker thread that owns the store. Each data call
 * normalises its path, notes the call, takes a planned failure if one is queued, and otherwise
 * posts a job whose future is read by the callback given to KitDelivery::Later. Errors found
 * before posting come back as failed tasks, and store errors travel through the future. Jobs run
 * in posting order, so a read posted after a write sees it. Sign-in never reaches the store.
 */
#include "platform/kits/clouddb/EmbeddedCloudDatabase.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <future>
#include <mutex>
#include <thread>
#include <type_traits>

#include "platform/kits/KitDelivery.h"
#include "platform/kits/clouddb/CloudDatabaseException.h"
#include "platform/kits/clouddb/DatabasePath.h"
#include "platform/kits/clouddb/ServerValue.h"
#include "platform/log/Log.h"

namespace platform {

// The thread that owns the store: jobs run one at a time in the order they were posted.
class EmbeddedCloudDatabase::Server {
public:
    explicit Server(std::string file) : _thread([this, file = std::move(file)] { Work(file); }) {}
    // Jobs already queued still run before the join returns, because Work leaves its loop only
    // once the queue is empty. The flag is set under the lock so the worker cannot miss it between
    // testing its condition and going to sleep.
    ~Server() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        _thread.join();
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // The job's result (or exception), moved out by the delivery that takes it.
    template <typename F>
    auto Run(F job) -> std::future<std::invoke_result_t<F, CloudDatabaseStore&>> {
        using Result = std::invoke_result_t<F, CloudDatabaseStore&>;
        // Shared because std::function needs a copyable callable and a promise can only be moved.
        auto promise = std::make_shared<std::promise<Result>>();
        auto answer = promise->get_future();
        Post([this, promise, job = std::move(job)]() mutable {
            try {
                // When the store could not be opened, each job reports that failure through its
                // own future instead of running.
                if (!_store) std::rethrow_exception(_openFailure);
                // A void promise takes no argument, so a job without a result needs its own
                // branch.
                if constexpr (std::is_void_v<Result>) {
                    job(*_store);
                    promise->set_value();
                } else {
                    promise->set_value(job(*_store));
                }
            } catch (...) {
                // Caught here so that a failing job reaches whoever reads the future and leaves
                // the worker running for the next one.
                promise->set_exception(std::current_exception());
            }
        });
        return answer;
    }

    // The empty job finishes only after the opening has, so _store is settled when it is read
    // here; get() rethrows an opening failure. Blocks the caller until the jobs posted earlier are
    // done.
    CloudDatabaseStore& Store() {
        Run([](CloudDatabaseStore&) {}).get();
        return *_store;
    }

private:
    void Post(std::function<void()> job) {
        {
            std::lock_guard lock(_mutex);
            _jobs.push_back(std::move(job));
        }
        _wake.notify_all();
    }

    // Opens the store on the worker, so constructing the server does not wait for the disk. Jobs
    // posted meanwhile stay queued until the loop starts.
    void Work(const std::string& file) {
        try {
            _store = std::make_unique<CloudDatabaseStore>(file);
        } catch (const CloudDatabaseException& e) {
            // Only unreadable data leads to a second attempt, and only once the old file is out of
            // the way; other failures are kept for the jobs to report.
            if (e.Error() == CloudDatabaseError::InvalidData && KeepAside(file, e)) {
                try {
                    _store = std::make_unique<CloudDatabaseStore>(file);
                } catch (...) {
                    _openFailure = std::current_exception();
                }
            } else {
                _openFailure = std::current_exception();
            }
        } catch (...) {
            _openFailure = std::current_exception();
        }
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [&] { return _stopping || !_jobs.empty(); });
            // Tests the queue and not _stopping: with three jobs left at shutdown, all three run
            // before the loop ends.
            if (_jobs.empty()) break;
            auto job = std::move(_jobs.front());
            _jobs.pop_front();
            // Released while the job runs, so posting never waits for store work.
            lock.unlock();
            job();
            lock.lock();
        }
        lock.unlock();
        // Closes the store on the thread that opened it, before the destructor's join returns.
        _store.reset();
    }

    // A store file that does not read (not a database, or damaged) is moved aside with its log,
    // said once, and a new store starts in its place; false when it cannot be moved.
    static bool KeepAside(const std::string& file, const CloudDatabaseException& failure) {
        // Neither name stands for a file on disk that could be moved.
        if (file.empty() || file == ":memory:") return false;
        const std::string kept = file + ".unreadable";
        std::error_code error;
        std::filesystem::rename(file, kept, error);
        if (error) return false;
        // SQLite finds these companions by the database's name, so left behind they would sit
        // beside the new store. "a.db-wal" becomes "a.db.unreadable-wal"; either may be absent,
        // hence the ignored error.
        for (const char* part : {"-wal", "-shm"}) {
            std::error_code ignored;
            std::filesystem::rename(file + part, kept + part, ignored);
        }
        Log::Warning("[EmbeddedCloudDatabase] " + std::filesystem::path(file).filename().string() + " does not read (" + failure.Message() +
                     "): kept as " + std::filesystem::path(kept).filename().string() + ", a new store started");
        return true;
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    // Touched only on the thread, or once a job posted after the opening has finished.
    std::unique_ptr<CloudDatabaseStore> _store;
    // Set when _store is null after the opening.
    std::exception_ptr _openFailure;
    // Declared last so that every member the worker uses is constructed before it starts.
    std::thread _thread;
};

EmbeddedCloudDatabase::EmbeddedCloudDatabase() : EmbeddedCloudDatabase(Options()) {}

EmbeddedCloudDatabase::EmbeddedCloudDatabase(Options options)
    : _options(std::move(options)), _server(std::make_shared<Server>(_options.file)) {}

CloudDatabaseStore& EmbeddedCloudDatabase::store() { return _server->Store(); }

int64_t EmbeddedCloudDatabase::Now() const {
    if (_options.serverTimeMs) return _options.serverTimeMs();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Entries queue up, and each one fails a single call of its operation.
void EmbeddedCloudDatabase::FailNext(Operation operation, std::string message) {
    _failures.emplace_back(operation, std::move(message));
}

// Records the call even when it is about to fail, then removes the oldest failure planned for this
// operation. With Set, Get, Get queued, a Get takes the second entry and leaves the other two in
// order.
std::optional<std::string> EmbeddedCloudDatabase::TakeFailure(Operation operation, const std::string& path) {
    _calls.push_back({operation, path});
    for (auto it = _failures.begin(); it != _failures.end(); ++it) {
        if (it->first != operation) continue;
        std::string message = std::move(it->second);
        _failures.erase(it);
        return message;
    }
    return std::nullopt;
}

Task<CloudUser> EmbeddedCloudDatabase::SignInAnonymouslyAsync() {
    auto failure = TakeFailure(Operation::SignIn, "");
    // The user is stored when the callback runs, not at the call, and a planned failure leaves the
    // previous user in place. The callback holds its own copies and not this object.
    return KitDelivery::Later(_options.latencyFrames, [failure, user = _user, id = _options.anonymousUserId]() -> CloudUser {
        if (failure) throw CloudDatabaseException(*failure, CloudDatabaseError::Unavailable);
        *user = CloudUser{id, true};
        return **user;
    });
}

// The read is posted at once and only its delivery is put off, so it reflects the store at its
// place in the queue, not at delivery time. If the job is still unfinished then, get() waits for
// it.
Task<DataSnapshot> EmbeddedCloudDatabase::Get(DatabaseQueryParameters query) {
    std::optional<std::string> failure;
    std::future<DataSnapshot> snapshot;
    try {
        query.path = DatabasePath::Normalize(query.path);
        // Comes after Normalize, so an invalid path is neither recorded nor uses up a planned
        // failure.
        failure = TakeFailure(Operation::Get, query.path);
        if (!failure) snapshot = _server->Run([query](CloudDatabaseStore& store) { return store.Read(query); });
    } catch (...) {
        return Task<DataSnapshot>::FromException(std::current_exception());
    }
    return KitDelivery::Later(_options.latencyFrames, [failure, snapshot = std::move(snapshot)]() mutable -> DataSnapshot {
        // Thrown before get(), since no job was posted and the future is empty.
        if (failure) throw CloudDatabaseException(*failure, CloudDatabaseError::Unavailable);
        return snapshot.get();
    });
}

Task<int64_t> EmbeddedCloudDatabase::Count(DatabaseQueryParameters query) {
    std::optional<std::string> failure;
    std::future<int64_t> count;
    try {
        query.path = DatabasePath::Normalize(query.path);
        // Counts are recorded as Get and use up failures planned for Get.
        failure = TakeFailure(Operation::Get, query.path);
        if (!failure) count = _server->Run([query](CloudDatabaseStore& store) { return store.Count(query); });
    } catch (...) {
        return Task<int64_t>::FromException(std::current_exception());
    }
    return KitDelivery::Later(_options.latencyFrames, [failure, count = std::move(count)]() mutable -> int64_t {
        if (failure) throw CloudDatabaseException(*failure, CloudDatabaseError::Unavailable);
        return count.get();
    });
}

Task<> EmbeddedCloudDatabase::Set(std::string path, nlohmann::ordered_json value) {
    std::optional<std::string> failure;
    std::future<void> done;
    try {
        path = DatabasePath::Normalize(path);
        failure = TakeFailure(Operation::Set, path);
        if (!failure) {
            // Resolved before the check, so what is validated is exactly what gets stored. The
            // time is taken at the call, not when the worker reaches the job.
            auto resolved = ServerValue::Resolve(value, Now());
            DatabasePath::ValidateValue(resolved);
            done = _server->Run([path, resolved = std::move(resolved)](CloudDatabaseStore& store) { store.Set(path, resolved); });
        }
    } catch (...) {
        return Task<>::FromException(std::current_exception());
    }
    return KitDelivery::Later(_options.latencyFrames, [failure, done = std::move(done)]() mutable {
        if (failure) throw CloudDatabaseException(*failure, CloudDatabaseError::Unavailable);
        // Carries no value, but rethrows what the store threw during the write.
        done.get();
    });
}

Task<> EmbeddedCloudDatabase::Update(std::string path, nlohmann::ordered_json children) {
    std::optional<std::string> failure;
    std::future<void> done;
    try {
        path = DatabasePath::Normalize(path);
        failure = TakeFailure(Operation::Update, path);
        if (!failure) {
            if (!children.is_object()) throw ArgumentException("An update needs an object of children.", "children");
            auto resolved = ServerValue::Resolve(children, Now());
            for (const auto& [key, child] : resolved.items()) {
                // Member names may be paths such as "a/b", which ValidateValue on the whole object
                // would refuse for the slash. Split is called only for its checks; each child's
                // value is then validated by itself. One bad member stops the update before
                // anything is posted.
                DatabasePath::Split(key);
                DatabasePath::ValidateValue(child);
            }
            done = _server->Run([path, resolved = std::move(resolved)](CloudDatabaseStore& store) { store.Update(path, resolved); });
        }
    } catch (...) {
        return Task<>::FromException(std::current_exception());
    }
    return KitDelivery::Later(_options.latencyFrames, [failure, done = std::move(done)]() mutable {
        if (failure) throw CloudDatabaseException(*failure, CloudDatabaseError::Unavailable);
        done.get();
    });
}

}  // namespace platform
