/*
 * Cuts a full type name down to the bare class name.
 */
#include "Game/GameManager/StateTypeName.h"

namespace quorvex {

std::string SimpleTypeName(const std::string& demangled) {
    // Template arguments go first, since they may contain "::" themselves: "a::B<c::D>" gives "B".
    std::string name = demangled.substr(0, demangled.find('<'));
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace quorvex
