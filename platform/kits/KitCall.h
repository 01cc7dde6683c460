#pragma once

#include <string>
#include <vector>

namespace platform {

// One thing a stand-in kit was asked, as its name and its arguments in text form. Records stay in
// memory; nothing prints them.
struct KitCall {
    std::string name;
    std::vector<std::string> arguments;
    bool operator==(const KitCall&) const = default;
};

}  // namespace platform
