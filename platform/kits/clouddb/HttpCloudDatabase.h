#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/kits/clouddb/ICloudDatabase.h"
#include "platform/web/WebRequest.h"

namespace platform {

// The database over HTTP at a configured address; see docs/web-services.md. Given an account
// file, the anonymous account outlives the process: the refresh token the sign-in hands out is kept
// there and signs the next start in as the same user.
class HttpCloudDatabase final : public ICloudDatabase, public ICloudAuth {
public:
    // A leaderboard page is the largest answer the game asks for.
    static constexpr uint64_t defaultMaxAnswerBytes = 4u << 20;
    static constexpr size_t maxAccountFileBytes = 4096;

    explicit HttpCloudDatabase(std::string address, int32_t timeoutSeconds = 10, uint64_t maxAnswerBytes = defaultMaxAnswerBytes,
                               std::filesystem::path accountFile = {});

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
        std::optional<Task<CloudUser>> signIn;
    };
    static Task<CloudUser> SignIn(std::shared_ptr<Session> session, std::string address, WebLimits limits,
                                  std::filesystem::path accountFile);
    std::string Url(const std::string& path) const;

    std::string _address;
    WebLimits _limits;
    std::filesystem::path _accountFile;
    std::shared_ptr<Session> _session = std::make_shared<Session>();
};

}  // namespace platform
