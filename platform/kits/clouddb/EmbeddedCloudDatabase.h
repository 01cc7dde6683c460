#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/kits/KitCallLog.h"
#include "platform/kits/clouddb/CloudDatabaseStore.h"
#include "platform/kits/clouddb/ICloudDatabase.h"

namespace platform {

// The database on the device, in a SQLite file (or in memory). It stands in for a remote server,
// so the file is opened and used on a thread of its own, never the caller's: a sync of the file
// costs no frame. Writes apply in call order, before any later call; answers arrive a fixed
// number of frames later, like a network round trip, whatever the thread's pace (the frame that
// takes an answer waits for it if need be). Tests script failures and read back the latest calls.
class EmbeddedCloudDatabase final : public ICloudDatabase, public ICloudAuth {
public:
    enum class Operation : uint8_t { SignIn, Get, Set, Update };
    struct Call {
        Operation operation;
        std::string path;
        bool operator==(const Call&) const = default;
    };
    struct Options {
        std::string file = ":memory:";
        // The server's clock for timestamps, in ms since the Unix epoch; the system clock if empty.
        std::function<int64_t()> serverTimeMs;
        int32_t latencyFrames = 1;
        std::string anonymousUserId = "local-anonymous-user";
    };

    EmbeddedCloudDatabase();
    explicit EmbeddedCloudDatabase(Options options);

    ICloudAuth& Auth() override { return *this; }
    Task<DataSnapshot> Get(DatabaseQueryParameters query) override;
    // Counted from the store's index; recorded and failed like a Get.
    Task<int64_t> Count(DatabaseQueryParameters query) override;
    Task<> Set(std::string path, nlohmann::ordered_json value) override;
    Task<> Update(std::string path, nlohmann::ordered_json children) override;

    std::optional<CloudUser> CurrentUser() const override { return *_user; }
    Task<CloudUser> SignInAnonymouslyAsync() override;
    void SignOut() { _user->reset(); }

    // The next call of that operation fails with this text (it changes nothing).
    void FailNext(Operation operation, std::string message);
    const KitCallLog<Call>& calls() const { return _calls; }
    // The store once every call made so far is carried out; fails as the file's opening did.
    CloudDatabaseStore& store();

private:
    std::optional<std::string> TakeFailure(Operation operation, const std::string& path);
    int64_t Now() const;

    class Server;

    Options _options;
    std::shared_ptr<Server> _server;
    std::shared_ptr<std::optional<CloudUser>> _user = std::make_shared<std::optional<CloudUser>>();
    std::deque<std::pair<Operation, std::string>> _failures;
    KitCallLog<Call> _calls;
};

}  // namespace platform
