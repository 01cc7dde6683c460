#include "Game/Social/CountryDetectionService.h"

#include <exception>

#include "platform/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/runtime/Runtime.h"
#include "platform/web/WebRequest.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

GeolocationSettings& Stored() {
    static GeolocationSettings settings;
    return settings;
}

CountryDetectionResult Failure(std::string message) {
    const auto& settings = Stored();
    return {false, settings.fallbackCountryCode, settings.fallbackCountryName, std::move(message)};
}

// A missing or null member reads as empty; any other kind than text is a parse failure.
std::string Member(const platform::JsonValue& body, const char* name) {
    auto it = body.find(name);
    if (it == body.end() || it->is_null()) return {};
    return it->get<std::string>();
}

// The code is written into every player's leaderboard row, so only a plain two-letter code counts.
bool IsCountryCode(const std::string& code) {
    if (code.size() != 2) return false;
    for (char c : code)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

std::string ToUpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

void CountryDetectionService::Configure(GeolocationSettings settings) { Stored() = std::move(settings); }

const GeolocationSettings& CountryDetectionService::Settings() { return Stored(); }

Task<CountryDetectionResult> CountryDetectionService::DetectPlayerCountryAsync(CancellationToken cancellationToken) {
    if (platform::Runtime::Current().device().reachability == platform::NetworkReachability::NotReachable)
        co_return Failure("No internet connection");
    const GeolocationSettings settings = Stored();
    if (settings.address.empty()) co_return Failure("No geolocation service is configured");
    try {
        auto request = platform::WebRequest::Get(settings.address);
        request.SetLimits({settings.timeoutSeconds, settings.maxAnswerBytes});
        request.SetDownloadHandler(true);
        co_await request.SendWebRequest(cancellationToken);
        if (request.result() != platform::WebRequestResult::Success) co_return Failure("API request failed: " + request.error());
        std::string code;
        std::string name;
        try {
            const auto body = platform::Json::Parse(request.bodyText());
            if (!body.is_object()) throw std::invalid_argument("the answer is not a JSON object");
            code = Member(body, "countryCode");
            name = Member(body, "countryName");
        } catch (const std::exception& error) {
            co_return Failure(std::string("Failed to parse API response: ") + error.what());
        }
        if (code.empty() || name.empty() || !IsCountryCode(code)) co_return Failure("Invalid country data received");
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
