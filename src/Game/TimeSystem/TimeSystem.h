#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Game/TimeSystem/ITimeSystem.h"
#include "Messages/Game/Time.h"
#include "platform/compat/TimeSpan.h"
#include "platform/messaging/IRequestHandler.h"

namespace quorvex {

// Where the network time comes from; an empty address skips that source.
struct TimeSystemSettings {
    // A JSON time service answering "/api/timezone/UTC".
    std::string worldTimeApiAddress;
    // A web site whose root page's "Date" header is read.
    std::string dateHeaderAddress;
    // The network time of a service on the device itself (the headless runner's simulated clock),
    // asked before the web sources; none, or no answer, goes on to them.
    std::function<std::optional<platform::DateTime>()> deviceNetworkTime;

    // Reads "TimeSystem.json" ({"worldTimeApiAddress": ..., "dateHeaderAddress": ...}); a missing
    // file gives empty addresses, so only device time is used.
    static TimeSystemSettings Load(const std::filesystem::path& settingsFolder);
};

class TimeSystem final : public ITimeSystem, public platform::IRequestHandler<GetTimeRequest, GetTimeResponse> {
public:
    static constexpr int32_t REQUEST_TIMEOUT_SECONDS = 5;

    explicit TimeSystem(TimeSystemSettings settings = {}) : _settings(std::move(settings)) {}

    platform::DateTime GetTimeNow() override;
    platform::DateTime GetUtTimeNow() override;
    platform::Task<platform::DateTime> GetOnlineUtcTime(platform::CancellationToken cancellationToken) override;
    void SetDebugTimeOffset(int32_t days, int32_t hours, int32_t minutes, int32_t seconds) override;
    std::tuple<int32_t, int32_t, int32_t, int32_t> GetDebugTimeOffset() override;
    void SetDebugTimeOffsetActive(bool state) override { _enableDebugTimeOffset = state; }
    bool GetIsDebugTimeOffsetActive() override { return _enableDebugTimeOffset; }

    GetTimeResponse Invoke(const GetTimeRequest& request) override;

    static std::optional<platform::DateTime> ParseWorldTimeApiResponse(std::string_view jsonResponse);

private:
    platform::DateTime WithOffset(platform::DateTime value) const;
    platform::Task<std::optional<platform::DateTime>> FetchTimeFromWorldTimeApi(platform::CancellationToken token);
    platform::Task<std::optional<platform::DateTime>> FetchTimeFromGoogle(platform::CancellationToken token);
    void Cache(platform::DateTime onlineTime);

    TimeSystemSettings _settings;
    bool _enableDebugTimeOffset = false;
    platform::TimeSpan _debugTimeOffset = platform::TimeSpan::Zero;
    std::optional<platform::DateTime> _cachedOnlineTime;
    platform::DateTime _cacheTimestamp;
    platform::TimeSpan _cacheExpiry = platform::TimeSpan(0, 5, 0);
};

}  // namespace quorvex
