/*
 * Supplies local and UTC device time with an optional debug offset, and a UTC time from the
 * network. GetOnlineUtcTime tries a recent cached answer, then the device's network time, the JSON
 * time service and a web site's Date header, and finally falls back to device UTC. Online answers
 * are cached without the offset, which is added on return, so switching or changing it takes
 * effect even while the cache is fresh.
 */
#include "Game/TimeSystem/TimeSystem.h"

#include <exception>

#include "platform/Exceptions.h"
#include "platform/compat/DateTimeFormat.h"
#include "platform/compat/DateTimeOffset.h"
#include "platform/io/File.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/web/WebRequest.h"

namespace quorvex {

namespace {

// The opening quote is part of the key, so a longer name such as "utc_datetime" does not match.
// The colon must follow the closing quote directly.
constexpr std::string_view DATETIME_KEY = "\"datetime\":";

std::string MessageOf(const std::exception_ptr& error) { return platform::ToException(error)->Message(); }

// Parsing through an offset type keeps the zone of the text: 12:00 at +02:00 becomes 10:00 UTC.
std::optional<platform::DateTime> ParseAsUtc(std::string_view text) {
    platform::DateTimeOffset parsed;
    if (!platform::DateTimeFormat::TryParse(text, parsed)) return std::nullopt;
    return parsed.UtcDateTime();
}

}  // namespace

// Fills only the two addresses; deviceNetworkTime stays unset and has to be assigned by the
// caller. A value that gives no text becomes an empty address, which skips that source. Nothing is
// caught here, so an exception from reading or parsing reaches the caller.
TimeSystemSettings TimeSystemSettings::Load(const std::filesystem::path& settingsFolder) {
    const auto path = settingsFolder / "TimeSystem.json";
    TimeSystemSettings settings;
    if (!std::filesystem::exists(path)) return settings;
    const auto json = platform::Json::Parse(platform::File::ReadAllText(path));
    if (const auto* value = platform::Json::Find(json, "worldTimeApiAddress"))
        settings.worldTimeApiAddress = platform::Json::ToText(*value).value_or("");
    if (const auto* value = platform::Json::Find(json, "dateHeaderAddress"))
        settings.dateHeaderAddress = platform::Json::ToText(*value).value_or("");
    return settings;
}

// The offset stays stored while the switch is off and applies again once it is turned on.
platform::DateTime TimeSystem::WithOffset(platform::DateTime value) const {
    return _enableDebugTimeOffset ? value + _debugTimeOffset : value;
}

platform::DateTime TimeSystem::GetTimeNow() { return WithOffset(platform::DateTime::Now()); }

platform::DateTime TimeSystem::GetUtTimeNow() { return WithOffset(platform::DateTime::UtcNow()); }

void TimeSystem::SetDebugTimeOffset(int32_t days, int32_t hours, int32_t minutes, int32_t seconds) {
    _debugTimeOffset = platform::TimeSpan(days, hours, minutes, seconds);
}

std::tuple<int32_t, int32_t, int32_t, int32_t> TimeSystem::GetDebugTimeOffset() {
    // These are components, not totals: an offset set as 25 hours reads back as 1 day and 1 hour.
    return {_debugTimeOffset.Days(), _debugTimeOffset.Hours(), _debugTimeOffset.Minutes(), _debugTimeOffset.Seconds()};
}

GetTimeResponse TimeSystem::Invoke(const GetTimeRequest& request) {
    // Every kind other than Utc gets local time.
    return {request.kind == platform::DateTimeKind::Utc ? GetUtTimeNow() : GetTimeNow()};
}

void TimeSystem::Cache(platform::DateTime onlineTime) {
    _cachedOnlineTime = onlineTime;
    // Stamped with the raw device clock, not GetUtTimeNow, so a changed debug offset cannot alter
    // the computed age of the cache.
    _cacheTimestamp = platform::DateTime::UtcNow();
}

platform::Task<platform::DateTime> TimeSystem::GetOnlineUtcTime(platform::CancellationToken cancellationToken) {
    if (_cachedOnlineTime) {
        const auto age = platform::DateTime::UtcNow() - _cacheTimestamp;
        // Adding the age keeps the cached time moving: 10:00 fetched two minutes ago returns 10:02
        // plus any offset. At exactly five minutes the entry counts as expired.
        if (age < _cacheExpiry) co_return WithOffset(*_cachedOnlineTime + age);
    }
    std::optional<platform::DateTime> online;
    // Calling an empty std::function throws, hence the test.
    if (_settings.deviceNetworkTime) online = _settings.deviceNetworkTime();
    try {
        // The sources run one after another, each only if no earlier one answered, so the two
        // request timeouts of five seconds can add up.
        if (!online) online = co_await FetchTimeFromWorldTimeApi(cancellationToken);
        if (!online) online = co_await FetchTimeFromGoogle(cancellationToken);
    } catch (...) {
        platform::Log::Warning("[TimeSystem] Failed to get online time: " + MessageOf(std::current_exception()));
    }
    if (online) {
        Cache(*online);
        co_return WithOffset(*online);
    }
    platform::Log::Warning("[TimeSystem] All online time sources failed, using local UTC time");
    // The fallback is not cached, so the next call tries the online sources again.
    co_return GetUtTimeNow();
}

std::optional<platform::DateTime> TimeSystem::ParseWorldTimeApiResponse(std::string_view jsonResponse) {
    try {
        const auto key = jsonResponse.find(DATETIME_KEY);
        if (key == std::string_view::npos) return std::nullopt;
        // Searching from behind the key skips the key's own quotes and tolerates spaces before the
        // value.
        const auto open = jsonResponse.find('"', key + DATETIME_KEY.size());
        if (open == std::string_view::npos) return std::nullopt;
        const auto close = jsonResponse.find('"', open + 1);
        if (close == std::string_view::npos) return std::nullopt;
        // The length leaves out both quotes: with open at 12 and close at 32, it takes the 19
        // characters from 13 to 31.
        return ParseAsUtc(jsonResponse.substr(open + 1, close - open - 1));
    } catch (...) {
        platform::Log::Warning("[TimeSystem] Failed to parse WorldTimeAPI response: " +
                               MessageOf(std::current_exception()));
        return std::nullopt;
    }
}

platform::Task<std::optional<platform::DateTime>> TimeSystem::FetchTimeFromWorldTimeApi(platform::CancellationToken token) {
    if (_settings.worldTimeApiAddress.empty()) co_return std::nullopt;
    auto request = platform::WebRequest::Get(_settings.worldTimeApiAddress + "/api/timezone/UTC");
    request.SetTimeout(REQUEST_TIMEOUT_SECONDS);
    std::optional<platform::DateTime> result;
    try {
        // An exception from the send, including one raised for cancellation, ends in the catch
        // below and gives an empty result, so the caller moves on to the next source.
        co_await request.SendWebRequest(token);
        if (request.result() == platform::WebRequestResult::Success) result = ParseWorldTimeApiResponse(request.bodyText());
    } catch (...) {
        platform::Log::Warning("[TimeSystem] WorldTimeAPI failed: " + MessageOf(std::current_exception()));
    }
    // Placed after the try block so that success, a failed result and a caught exception all
    // release the request.
    request.Dispose();
    co_return result;
}

platform::Task<std::optional<platform::DateTime>> TimeSystem::FetchTimeFromGoogle(platform::CancellationToken token) {
    if (_settings.dateHeaderAddress.empty()) co_return std::nullopt;
    // HEAD suffices because only a response header is read. The slash is appended here, so the
    // configured address should not end in one.
    auto request = platform::WebRequest::Head(_settings.dateHeaderAddress + "/");
    request.SetTimeout(REQUEST_TIMEOUT_SECONDS);
    std::optional<platform::DateTime> result;
    try {
        co_await request.SendWebRequest(token);
        if (request.result() == platform::WebRequestResult::Success) {
            const auto date = request.GetResponseHeader("Date");
            if (date && !date->empty()) result = ParseAsUtc(*date);
        }
    } catch (...) {
        platform::Log::Warning("[TimeSystem] Google time fetch failed: " + MessageOf(std::current_exception()));
    }
    request.Dispose();
    co_return result;
}

}  // namespace quorvex
