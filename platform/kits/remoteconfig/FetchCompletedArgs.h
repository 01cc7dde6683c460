#pragma once

#include <cstdint>

namespace platform {

enum class ConfigOrigin : int32_t { Default = 0, Cached = 1, Remote = 2 };

enum class ConfigRequestStatus : int32_t { None = 0, Failed = 1, Success = 2, SuccessFromCache = 3, Pending = 4 };

// Raised once per finished fetch: where the settings in use now come from, and how it went.
struct FetchCompletedArgs {
    ConfigOrigin origin = ConfigOrigin::Default;
    ConfigRequestStatus requestStatus = ConfigRequestStatus::None;
    bool operator==(const FetchCompletedArgs&) const = default;
};

}  // namespace platform
