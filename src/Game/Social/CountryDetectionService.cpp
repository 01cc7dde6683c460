#include "Game/Social/CountryDetectionService.h"

#include <atomic>
#include <exception>

#include "platform/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/web/WebRequest.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

GeolocationSettings& StoredGeolocation() {
    static GeolocationSettings settings;
    return settings;
}

CountryDetectionResult Failure(std::string message) {
    const auto& settings = StoredGeolocation();
    return {false, settings.fallbackCountryCode, settings.fallbackCountryName, std::move(message)};
}

std::atomic<bool>& RejectionLogged() {
    static std::atomic<bool> logged{false};
    return logged;
}

// A good answer whose values cannot be used: the fallback country, and one line per run that says
// why without repeating the value (it may be huge or hold markup).
CountryDetectionResult Rejected(std::string message, const std::string& why) {
    CountryDetectionResult result = Failure(std::move(message));
    if (!RejectionLogged().exchange(true))
        platform::Log::Warning("[CountryDetectionService] The geolocation answer was not used (" + why + "); the country falls back to " +
                               result.CountryCode + " (" + result.CountryName + ")");
    return result;
}

// A missing or null member reads as empty; another kind than text is no answer.
bool TextMember(const platform::JsonValue& body, const char* name, std::string& text, std::string& why) {
    auto it = body.find(name);
    if (it == body.end() || it->is_null()) return true;
    if (!it->is_string()) {
        why = std::string(name) + " is a " + it->type_name() + ", not a text";
        return false;
    }
    text = it->get<std::string>();
    return true;
}

// The code is written into every player's leaderboard row, so only a plain two-letter code counts.
// A code the flag table lacks is kept: the screens show the default flag for it.
bool IsCountryCode(const std::string& code) {
    if (code.size() != 2) return false;
    for (char c : code)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

// The name is shown on the profile and kept with it: short plain text only.
constexpr size_t kMaxCountryNameBytes = 100;

bool IsCountryName(const std::string& name) {
    if (name.empty() || name.size() > kMaxCountryNameBytes) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == '<' || c == '>') return false;
    return true;
}

std::string ToUpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

void CountryDetectionService::Configure(GeolocationSettings settings) {
    StoredGeolocation() = std::move(settings);
    RejectionLogged() = false;
}

const GeolocationSettings& CountryDetectionService::Settings() { return StoredGeolocation(); }

Task<CountryDetectionResult> CountryDetectionService::DetectPlayerCountryAsync(CancellationToken cancellationToken) {
    if (platform::Runtime::Current().device().reachability == platform::NetworkReachability::NotReachable)
        co_return Failure("No internet connection");
    const GeolocationSettings settings = StoredGeolocation();
    if (settings.address.empty()) co_return Failure("No geolocation service is configured");
    try {
        auto request = platform::WebRequest::Get(settings.address);
        request.SetLimits({settings.timeoutSeconds, settings.maxAnswerBytes});
        request.SetDownloadHandler(true);
        co_await request.SendWebRequest(cancellationToken);
        if (request.result() != platform::WebRequestResult::Success) co_return Failure("API request failed: " + request.error());
        std::string code;
        std::string name;
        std::string why;
        try {
            const auto body = platform::Json::Parse(request.bodyText());
            if (!body.is_object()) why = std::string("the answer is a JSON ") + body.type_name() + ", not an object";
            else if (TextMember(body, "countryCode", code, why)) TextMember(body, "countryName", name, why);
        } catch (const std::exception& error) {
            co_return Rejected(std::string("Failed to parse API response: ") + error.what(), "the answer is not JSON");
        }
        if (!why.empty()) co_return Rejected("Failed to parse API response: " + why, why);
        if (!IsCountryCode(code)) co_return Rejected("Invalid country data received", "countryCode is not a two-letter code");
        if (!IsCountryName(name))
            co_return Rejected("Invalid country data received",
                               "countryName is empty, longer than " + std::to_string(kMaxCountryNameBytes) +
                                   " bytes, or holds markup or control characters");
        co_return CountryDetectionResult{true, ToUpperAscii(code), name, std::nullopt};
    } catch (const platform::OperationCanceledException&) {
        co_return Failure("Detection was cancelled");
    } catch (const platform::Exception& error) {
        co_return Failure("Unexpected error: " + error.Message());
    } catch (const std::exception& error) {
        co_return Failure(std::string("Unexpected error: ") + error.what());
    }
}

}  // namespace quorvex
