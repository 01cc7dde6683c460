#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// Which settings a fetch asks for. An absent list does not narrow the answer.
struct RemoteConfigFilter {
    std::optional<std::vector<std::string>> key;
    std::optional<std::vector<std::string>> type;
    std::optional<std::vector<std::string>> schemaId;
};

}  // namespace platform
