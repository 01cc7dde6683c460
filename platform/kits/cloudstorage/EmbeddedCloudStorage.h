#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/kits/KitCallLog.h"
#include "platform/kits/cloudstorage/ICloudStorage.h"
#include "platform/kits/cloudstorage/ObjectStore.h"
#include "platform/kits/cloudstorage/StorageException.h"
#include "platform/kits/cloudstorage/StorageRules.h"

namespace platform {

// Storage on the device, in a folder. Answers arrive a few frames after the call, the files written
// and read on the runtime's pool in the order of the calls (with no latency, inside the call); tests
// script failures and read back the latest calls. Given rules, it keeps them as the loopback server
// does, the caller's token coming from the credential.
class EmbeddedCloudStorage final : public ICloudStorage {
public:
    enum class Operation : uint8_t { Put, Get, Metadata };
    struct Call {
        Operation operation;
        std::string path;
        bool operator==(const Call&) const = default;
    };

    explicit EmbeddedCloudStorage(std::filesystem::path folder, int32_t latencyFrames = 1);
    ~EmbeddedCloudStorage() override;

    Task<StorageMetadata> PutBytes(std::string path, std::vector<uint8_t> bytes,
                                   std::map<std::string, std::string> customMetadata) override;
    Task<std::vector<uint8_t>> GetBytes(std::string path, CancellationToken token) override;
    Task<StorageMetadata> GetMetadata(std::string path) override;

    void Enforce(std::shared_ptr<const StorageRules> rules, std::function<std::string()> credential);

    // The next call of that operation fails with this code and text.
    void FailNext(Operation operation, StorageErrorCode code, std::string message);
    const KitCallLog<Call>& calls() const { return _calls; }
    ObjectStore& store() { return *_store; }

private:
    class Worker;
    // A call cancelled before its answer lands ends cancelled, whenever its work ran.
    template <typename T, typename F>
    Task<T> Answer(F work, CancellationToken token = CancellationToken::None());

    struct Failure {
        Operation operation;
        StorageErrorCode code;
        std::string message;
    };
    std::optional<Failure> TakeFailure(Operation operation, const std::string& path);
    // A scripted failure first, then a refusal of the rules.
    std::optional<Failure> Check(Operation operation, const std::string& path, const std::map<std::string, std::string>* upload);

    std::shared_ptr<ObjectStore> _store;
    int32_t _latencyFrames;
    std::deque<Failure> _failures;
    KitCallLog<Call> _calls;
    std::shared_ptr<const StorageRules> _rules;
    std::function<std::string()> _credential;
    std::shared_ptr<Worker> _worker;
};

}  // namespace platform
