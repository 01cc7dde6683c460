#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/kits/clouddb/ICloudDatabase.h"
#include "platform/web/WebRequest.h"

namespace platform {

// The database over HTTP at a configured address; see docs/web-services.md.
class HttpCloudDatabase final : public ICloudDatabase, public ICloudAuth {
public:
    // A leaderboard page is the largest answer the game asks for.
    static constexpr uint64_t defaultMaxAnswerBytes = 4u << 20;

    explicit HttpCloudDatabase(std::string address, int32_t timeoutSeconds = 10, uint64_t maxAnswerBytes = defaultMaxAnswerBytes);

    ICloudAuth& Auth() override { return *this; }
    Task<DataSnapshot> Get(DatabaseQueryParameters query) override;
    Task<> Set(std::string path, nlohmann::ordered_json value) override;
    Task<> Update(std::string path, nlohmann::ordered_json children) override;

    std::optional<CloudUser> CurrentUser() const override { return _session->user; }
    Task<CloudUser> SignInAnonymouslyAsync() override;

private:
    struct Session {
        std::optional<CloudUser> user;
        std::string token;
    };
    std::string Url(const std::string& path) const;

    std::string _address;
    WebLimits _limits;
    std::shared_ptr<Session> _session = std::make_shared<Session>();
};

}  // namespace platform
