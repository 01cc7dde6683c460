/*
 * A user's id and anonymous flag, compared field by field.
 */
#pragma once

#include <string>

namespace platform {

struct CloudUser {
    std::string userId;
    bool isAnonymous = true;
    bool operator==(const CloudUser&) const = default;
};

}  // namespace platform
