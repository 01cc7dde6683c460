#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// One read: a node, optionally ordered by a child and narrowed by inclusive bounds and a limit.
// Without an ordering child, children are ordered (and bounded) by their keys.
struct DatabaseQueryParameters {
    std::string path;
    std::optional<std::string> orderByChild;
    std::optional<nlohmann::ordered_json> startAt;
    std::optional<nlohmann::ordered_json> endAt;
    std::optional<int32_t> limitToFirst;
    std::optional<int32_t> limitToLast;

    bool IsQuery() const { return orderByChild || startAt || endAt || limitToFirst || limitToLast; }
};

}  // namespace platform
