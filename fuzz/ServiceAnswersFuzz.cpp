#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Exceptions.h"
#include "platform/kits/clouddb/CloudDatabaseStore.h"
#include "platform/kits/clouddb/DatabasePath.h"
#include "platform/kits/cloudstorage/ObjectPath.h"
#include "platform/kits/remoteconfig/RemoteConfigException.h"
#include "platform/kits/remoteconfig/RemoteConfigRequest.h"
#include "platform/kits/remoteconfig/RuntimeConfig.h"

using namespace platform;

// What comes from a service or a peer fails only with our own errors, and a database path that
// is accepted stays inside the tree: writing there and reading back gives the value.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        (void)ObjectPath::Validate(text);
    } catch (const ArgumentException&) {
    }
    static CloudDatabaseStore store;
    try {
        const std::string path = DatabasePath::Normalize(text);
        if (!path.empty()) {
            store.Set(path, 7);
            if (store.Get(path) != nlohmann::ordered_json(7)) std::abort();
            store.Set(path, nullptr);
        }
    } catch (const ArgumentException&) {
    }
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::ordered_json::exception&) {
        return 0;
    }
    try {
        auto answer = RuntimeConfig::FromJson(json);
        if (RuntimeConfig::FromJson(answer.ToJson()) != answer) std::abort();
    } catch (const RemoteConfigException&) {
    }
    try {
        auto request = RemoteConfigRequest::FromJson(json);
        (void)RemoteConfigRequest::FromJson(request.ToJson());
    } catch (const RemoteConfigException&) {
    }
    return 0;
}
