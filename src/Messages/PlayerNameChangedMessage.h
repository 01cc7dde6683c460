/*
 * Announces a name change with the new name and a separate screen name.
 */
#pragma once

#include <string>

namespace quorvex {

struct PlayerNameChangedMessage {
    std::string newName;
    std::string screenName;
};

}  // namespace quorvex
