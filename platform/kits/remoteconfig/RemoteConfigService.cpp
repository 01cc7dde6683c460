/*
 * Keeps the settings gathered from fetches and serves typed reads from them. A fetch sends the
 * stored ids and the caller's attributes to the provider, merges the answer into the settings,
 * then tells the FetchCompleted listeners before its own task ends. The typed getters see only
 * what has been merged and fall back to the given default when a key is missing or its value has
 * the wrong type.
 */
#include "platform/kits/remoteconfig/RemoteConfigService.h"

#include <limits>

#include "platform/Exceptions.h"
#include "platform/json/Json.h"

namespace platform {


std::shared_ptr<RemoteConfigService> RemoteConfigService::Create(std::shared_ptr<IRemoteConfigProvider> provider) {
    if (!provider) throw ArgumentNullException("provider");
    return std::shared_ptr<RemoteConfigService>(new RemoteConfigService(std::move(provider)));
}

Task<RuntimeConfig> RemoteConfigService::Fetch(JsonValue user, JsonValue app, RemoteConfigFilter filter) {
    // Holds the service alive until the coroutine ends, even if the caller drops its last
    // reference while the provider is at work.
    auto self = shared_from_this();
    RemoteConfigRequest request;
    request.customUserId = _customUserId;
    request.environmentId = _environmentId;
    request.user = user.is_null() ? JsonValue::object() : std::move(user);
    request.app = app.is_null() ? JsonValue::object() : std::move(app);
    request.filter = std::move(filter);

    std::exception_ptr failure;
    RuntimeConfig answer;
    try {
        answer = co_await _provider->Fetch(std::move(request));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The settings in use are still those of the last good fetch, if any.
        FetchCompleted.Invoke({_fetchedOnce ? ConfigOrigin::Remote : ConfigOrigin::Default, ConfigRequestStatus::Failed});
        // Listeners have heard of the failure by now; the exception then reaches whoever awaits
        // the task.
        std::rethrow_exception(failure);
    }
    // Merges key by key: settings {"a":1,"b":2} and an answer of {"b":3} leave a at 1 and b at 3.
    // An answer without config changes no setting but still counts as a success.
    if (answer.config) {
        for (const auto& [key, value] : answer.config->items()) _settings[key] = value;
    }
    _fetchedOnce = true;
    FetchCompleted.Invoke({ConfigOrigin::Remote, ConfigRequestStatus::Success});
    co_return answer;
}

// The pointer leads into _settings and may dangle after the next merge, so the getters copy the
// value out at once.
const JsonValue* RemoteConfigService::Find(const std::string& key) const {
    auto it = _settings.find(key);
    return it == _settings.end() ? nullptr : &*it;
}

bool RemoteConfigService::HasKey(const std::string& key) const { return Find(key) != nullptr; }

bool RemoteConfigService::GetBool(const std::string& key, bool defaultValue) const {
    const JsonValue* value = Find(key);
    return value && value->is_boolean() ? value->get<bool>() : defaultValue;
}

int32_t RemoteConfigService::GetInt(const std::string& key, int32_t defaultValue) const {
    const JsonValue* value = Find(key);
    if (!value) return defaultValue;
    // Tested first because is_number_integer is also true for unsigned values, and a huge one read
    // as int64_t could turn negative. A stored 3000000000 exceeds 2147483647 and yields the
    // default, not a wrapped number.
    if (value->is_number_unsigned()) {
        auto v = value->get<uint64_t>();
        return v <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()) ? static_cast<int32_t>(v) : defaultValue;
    }
    if (value->is_number_integer()) {
        auto v = value->get<int64_t>();
        return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max() ? static_cast<int32_t>(v)
                                                                                                    : defaultValue;
    }
    return defaultValue;
}

int64_t RemoteConfigService::GetLong(const std::string& key, int64_t defaultValue) const {
    const JsonValue* value = Find(key);
    if (!value) return defaultValue;
    if (value->is_number_unsigned()) {
        auto v = value->get<uint64_t>();
        return v <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? static_cast<int64_t>(v) : defaultValue;
    }
    return value->is_number_integer() ? value->get<int64_t>() : defaultValue;
}

float RemoteConfigService::GetFloat(const std::string& key, float defaultValue) const {
    const JsonValue* value = Find(key);
    // is_number accepts integers too, so a stored 3 reads as 3.0f.
    return value && value->is_number() ? static_cast<float>(value->get<double>()) : defaultValue;
}

std::string RemoteConfigService::GetString(const std::string& key, std::string defaultValue) const {
    const JsonValue* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : defaultValue;
}

std::optional<JsonValue> RemoteConfigService::GetJson(const std::string& key) const {
    const JsonValue* value = Find(key);
    // A stored null comes back as a JSON null; only a missing key gives nullopt.
    if (!value) return std::nullopt;
    return *value;
}

}  // namespace platform
