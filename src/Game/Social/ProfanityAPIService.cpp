/*
 * Asks a web service whether a text holds profanity and turns failures into results that callers
 * must test. CheckTextAsync does the request and reads the answer; CensorTextAsync builds on it to
 * choose the text to show. The settings and the two log-once flags are shared by all calls in the
 * process. Configure must run before the first check that is meant to reach the service, since the
 * default address is empty.
 */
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

// Created on first use, which avoids any dependence on the order in which static objects are
// initialized.
ProfanitySettings& StoredProfanity() {
    static ProfanitySettings settings;
    return settings;
}

std::atomic<bool>& LocalOnlyLogged() {
    static std::atomic<bool> logged{false};
    return logged;
}

// Logs and returns the same text, with IsSuccess false, so ContainsProfanity in this result is no
// verdict.
ProfanityCheckResult Unexpected(const std::string& message) {
    const std::string text = "Unexpected error: " + message;
    Log::Error("[ProfanityAPIService] " + text);
    return {false, false, text};
}

std::atomic<bool>& UnreadableLogged() {
    static std::atomic<bool> logged{false};
    return logged;
}

// A good answer without a verdict is no verdict: the check fails as if the service were down. The
// line says why once a run and repeats nothing of the answer, which may echo the player's text.
ProfanityCheckResult Unreadable(const std::string& why) {
    // exchange returns the previous value in one atomic step, so just one of several concurrent
    // callers writes the line.
    if (!UnreadableLogged().exchange(true))
        Log::Warning("[ProfanityAPIService] The profanity answer was not read (" + why +
                     "); the check fails, so a name waits for a readable answer");
    return {false, false, "Unreadable answer: " + why};
}

}  // namespace

// Clearing both flags lets each notice appear once more under the new settings.
void ProfanityAPIService::Configure(ProfanitySettings settings) {
    StoredProfanity() = std::move(settings);
    LocalOnlyLogged() = false;
    UnreadableLogged() = false;
}

// Returns a reference to the shared object, so a later Configure changes what the holder sees.
const ProfanitySettings& ProfanityAPIService::Settings() { return StoredProfanity(); }

Task<ProfanityCheckResult> ProfanityAPIService::CheckTextAsync(std::string text, const std::vector<std::string>*,
                                                               CancellationToken cancellationToken) {
    if (text.empty()) co_return ProfanityCheckResult{true, false, std::nullopt};
    // A copy kept by the coroutine, which a later Configure does not alter.
    const ProfanitySettings settings = StoredProfanity();
    if (settings.address.empty()) {
        // With no address the check succeeds without a verdict from any service, so callers are
        // not blocked.
        if (!LocalOnlyLogged().exchange(true))
            Log::Info("[ProfanityAPIService] No profanity service is configured; names are checked by the local rules only");
        co_return ProfanityCheckResult{true, false, std::nullopt};
    }
    try {
        Log::Info("[ProfanityAPIService] Sending text to the profanity API for checking");
        // Building the body as JSON escapes quotes and backslashes in the text. The string is a
        // named local, so the view passed to Post remains valid across the await.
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
        // Stays empty unless the answer cannot be read; the verdict is used only in that case.
        std::string why;
        try {
            const auto json = platform::Json::Parse(request.bodyText());
            if (!json.is_object()) {
                why = std::string("the answer is a JSON ") + json.type_name() + ", not an object";
            } else if (auto it = json.find("isProfanity"); it != json.end() && !it->is_null()) {
                // Other kinds are refused rather than converted, so 1 or "true" does not count as
                // a verdict.
                if (it->is_boolean()) isProfanity = it->get<bool>();
                else why = std::string("isProfanity is a ") + it->type_name() + ", not true or false";
            }
        } catch (const std::exception&) {
            // Caught here so that malformed JSON becomes an unreadable answer and not an
            // unexpected error.
            why = "the answer is not JSON";
        }
        if (!why.empty()) co_return Unreadable(why);
        co_return ProfanityCheckResult{true, isProfanity, std::nullopt};
    } catch (const platform::OperationCanceledException&) {
        // Cancellation ends as a failed result, not an exception, so a caller that must tell it
        // apart has to look at its own token.
        Log::Info("[ProfanityAPIService] Request was cancelled");
        co_return ProfanityCheckResult{false, false, std::string("Request was cancelled")};
    } catch (const platform::Exception& error) {
        co_return Unexpected(error.Message());
    } catch (const std::exception& error) {
        co_return Unexpected(error.what());
    }
}

// Neither the fill character nor the word list is used: a text is returned whole or replaced
// whole.
Task<ProfanityCensorResult> ProfanityAPIService::CensorTextAsync(std::string text, char, const std::vector<std::string>*,
                                                                 CancellationToken cancellationToken) {
    if (text.empty()) co_return ProfanityCensorResult{true, text, std::nullopt};
    const ProfanityCheckResult check = co_await CheckTextAsync(text, nullptr, cancellationToken);
    // The original text comes back uncensored here, so IsSuccess must be tested before CleanedText
    // is shown.
    if (!check.IsSuccess) co_return ProfanityCensorResult{false, text, check.ErrorMessage};
    if (check.ContainsProfanity) {
        Log::Info("[ProfanityAPIService] Text censored due to profanity detection");
        co_return ProfanityCensorResult{true, "[Message contains inappropriate content]", std::nullopt};
    }
    co_return ProfanityCensorResult{true, text, std::nullopt};
}

}  // namespace quorvex
