/*
 * Describes one stored object by name, byte count and custom string pairs; equality compares all
 * three.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace platform {

struct StorageMetadata {
    std::string path;
    int64_t size = 0;
    std::map<std::string, std::string> customMetadata;
    bool operator==(const StorageMetadata&) const = default;
};

}  // namespace platform
