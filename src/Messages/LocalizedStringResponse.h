/*
 * Carries the resolved text, which is an empty string by default.
 */
#pragma once

#include <string>

namespace quorvex {

struct LocalizedStringResponse {
    std::string localizedText;
};

}  // namespace quorvex
