/*
 * Asks for one text by key, optionally naming a second key to fall back on.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace quorvex {

// Answered by LocalizationService.
struct LocalizedStringRequest {
    LocalizedStringRequest() = default;
    // Explicit, so a bare string never silently turns into a request.
    explicit LocalizedStringRequest(std::string key) : key(std::move(key)) {}

    std::string key;
    // An unset optional means no fallback, which differs from an empty key.
    std::optional<std::string> fallbackKey;
};

}  // namespace quorvex
