/*
 * Declares the service that holds fetched settings together with the ids sent on each fetch. Reads
 * work on the merged settings alone, while Fetch and HasInternet go through the provider.
 */
#pragma once

#include <memory>

#include "platform/kits/remoteconfig/IRemoteConfigProvider.h"
#include "platform/kits/remoteconfig/IRemoteConfigService.h"

namespace platform {

class RemoteConfigService final : public IRemoteConfigService, public std::enable_shared_from_this<RemoteConfigService> {
public:
    // The constructor is private, so instances come from here and are owned by a shared_ptr, which
    // shared_from_this in Fetch depends on. A null provider raises ArgumentNullException.
    static std::shared_ptr<RemoteConfigService> Create(std::shared_ptr<IRemoteConfigProvider> provider);

    void SetCustomUserId(std::string userId) override { _customUserId = std::move(userId); }
    // Once set, the id stays present: an empty string goes into the request as an empty id, not as
    // an absent one.
    void SetEnvironmentId(std::string environmentId) override { _environmentId = std::move(environmentId); }
    const std::string& customUserId() const { return _customUserId; }
    const std::optional<std::string>& environmentId() const { return _environmentId; }

    bool HasInternet() override { return _provider->HasInternet(); }
    Task<RuntimeConfig> Fetch(nlohmann::ordered_json user, nlohmann::ordered_json app, RemoteConfigFilter filter) override;

    bool HasKey(const std::string& key) const override;
    bool GetBool(const std::string& key, bool defaultValue = false) const override;
    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const override;
    int64_t GetLong(const std::string& key, int64_t defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    std::string GetString(const std::string& key, std::string defaultValue = {}) const override;
    std::optional<nlohmann::ordered_json> GetJson(const std::string& key) const override;

private:
    explicit RemoteConfigService(std::shared_ptr<IRemoteConfigProvider> provider) : _provider(std::move(provider)) {}
    const nlohmann::ordered_json* Find(const std::string& key) const;

    std::shared_ptr<IRemoteConfigProvider> _provider;
    std::string _customUserId;
    std::optional<std::string> _environmentId;
    // Starts as an object so that lookups and merges work before the first fetch.
    nlohmann::ordered_json _settings = nlohmann::ordered_json::object();
    // Turns true at the first successful fetch and stays so; it decides which origin a failed
    // fetch reports.
    bool _fetchedOnce = false;
};

}  // namespace platform
