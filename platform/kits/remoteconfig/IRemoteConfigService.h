#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/kits/remoteconfig/FetchCompletedArgs.h"
#include "platform/kits/remoteconfig/RemoteConfigFilter.h"
#include "platform/kits/remoteconfig/RuntimeConfig.h"
#include "platform/tasks/Task.h"

namespace platform {

// The remote-configuration service as the game calls it: one instance for the process.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    virtual void SetCustomUserId(std::string userId) = 0;
    virtual void SetEnvironmentId(std::string environmentId) = 0;
    virtual bool HasInternet() = 0;
    // Yields the answer or fails with the provider's exception. Either way FetchCompleted fires
    // before the caller resumes.
    virtual Task<RuntimeConfig> Fetch(nlohmann::ordered_json user, nlohmann::ordered_json app, RemoteConfigFilter filter) = 0;

    Event<FetchCompletedArgs> FetchCompleted;

    // Typed reads of the fetched application settings: the top-level members of every config
    // fetched so far, a later fetch replacing a member of the same name. A missing key or a value
    // of another kind gives the default.
    virtual bool HasKey(const std::string& key) const = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue = false) const = 0;
    virtual int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const = 0;
    virtual int64_t GetLong(const std::string& key, int64_t defaultValue = 0) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(const std::string& key, std::string defaultValue = {}) const = 0;
    virtual std::optional<nlohmann::ordered_json> GetJson(const std::string& key) const = 0;
};

}  // namespace platform
