#include "Game/Social/ProfanityAPIService.h"

#include <atomic>
#include <exception>

#include "platform/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/web/WebRequest.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Log;
using platform::Task;

namespace {

ProfanitySettings& Stored() {
    static ProfanitySettings settings;
    return settings;
}

std::atomic<bool>& LocalOnlyLogged() {
    static std::atomic<bool> logged{false};
    return logged;
}

ProfanityCheckResult Unexpected(const std::string& message) {
    const std::string text = "Unexpected error: " + message;
    Log::Error("[ProfanityAPIService] " + text);
    return {false, false, text};
}

}  // namespace

void ProfanityAPIService::Configure(ProfanitySettings settings) {
    Stored() = std::move(settings);
    LocalOnlyLogged() = false;
}

const ProfanitySettings& ProfanityAPIService::Settings() { return Stored(); }

Task<ProfanityCheckResult> ProfanityAPIService::CheckTextAsync(std::string text, const std::vector<std::string>*,
                                                               CancellationToken cancellationToken) {
    if (text.empty()) co_return ProfanityCheckResult{true, false, std::nullopt};
    const ProfanitySettings settings = Stored();
    if (settings.address.empty()) {
        if (!LocalOnlyLogged().exchange(true))
            Log::Info("[ProfanityAPIService] No profanity service is configured; names are checked by the local rules only");
        co_return ProfanityCheckResult{true, false, std::nullopt};
    }
    try {
        Log::Info("[ProfanityAPIService] Sending text to the profanity API for checking");
        const std::string body = platform::JsonValue{{"message", text}}.dump();
        auto request = platform::WebRequest::Post(settings.address, std::string_view(body), "application/json");
        request.SetRequestHeader("Content-Type", "application/json");
        request.SetLimits({settings.timeoutSeconds, settings.maxAnswerBytes});
        request.SetDownloadHandler(true);
        co_await request.SendWebRequest(cancellationToken);
        if (request.result() != platform::WebRequestResult::Success) {
            const std::string failure = "Profanity API request failed: " + request.error();
            Log::Error("[ProfanityAPIService] " + failure);
            co_return ProfanityCheckResult{false, false, failure};
        }
        // The answer is not logged: it is the service's to word, and may echo the player's text.
        Log::Info("[ProfanityAPIService] Profanity API answered " + std::to_string(request.bodyBytes().size()) + " bytes");
        bool isProfanity = false;
        try {
            const auto json = platform::Json::Parse(request.bodyText());
            if (!json.is_object()) throw std::invalid_argument("the answer is not a JSON object");
            if (auto it = json.find("isProfanity"); it != json.end() && !it->is_null()) isProfanity = it->get<bool>();
        } catch (const std::exception& error) {
            co_return Unexpected(error.what());
        }
        co_return ProfanityCheckResult{true, isProfanity, std::nullopt};
    } catch (const platform::OperationCanceledException&) {
        Log::Info("[ProfanityAPIService] Request was cancelled");
        co_return ProfanityCheckResult{false, false, std::string("Request was cancelled")};
    } catch (const platform::Exception& error) {
        co_return Unexpected(error.Message());
    } catch (const std::exception& error) {
        co_return Unexpected(error.what());
    }
}

Task<ProfanityCensorResult> ProfanityAPIService::CensorTextAsync(std::string text, char, const std::vector<std::string>*,
                                                                 CancellationToken cancellationToken) {
    if (text.empty()) co_return ProfanityCensorResult{true, text, std::nullopt};
    const ProfanityCheckResult check = co_await CheckTextAsync(text, nullptr, cancellationToken);
    if (!check.IsSuccess) co_return ProfanityCensorResult{false, text, check.ErrorMessage};
    if (check.ContainsProfanity) {
        Log::Info("[ProfanityAPIService] Text censored due to profanity detection");
        co_return ProfanityCensorResult{true, "[Message contains inappropriate content]", std::nullopt};
    }
    co_return ProfanityCensorResult{true, text, std::nullopt};
}

}  // namespace quorvex
