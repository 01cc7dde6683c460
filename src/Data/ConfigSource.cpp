#include "Data/ConfigSource.h"

namespace quorvex {

std::string ToString(ConfigSource source) {
    switch (source) {
        case ConfigSource::Baked: return "Baked";
        case ConfigSource::Cached: return "Cached";
        case ConfigSource::Live: return "Live";
    }
    return std::to_string(static_cast<int32_t>(source));
}

}  // namespace quorvex
