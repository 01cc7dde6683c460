#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>

namespace platform {

// Placeholders that the database replaces when it stores a write.
class ServerValue {
public:
    // Becomes the server's time of the write, in milliseconds since the Unix epoch.
    static nlohmann::ordered_json Timestamp() { return {{".sv", "timestamp"}}; }
    static nlohmann::ordered_json Resolve(const nlohmann::ordered_json& value, int64_t nowMs);
};

}  // namespace platform
