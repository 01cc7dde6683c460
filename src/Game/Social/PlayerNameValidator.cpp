/*
 * Decides whether a text can be a player's name, first by local rules and then, on request, by a
 * web check. ValidateName stops at the first rule broken, and its word rule searches a folded copy
 * of the text made by NormalizeName and DecodeLeetSpeak. ValidateNameWithAPI sends the service
 * only a name that has passed the local rules. No state is kept here between calls.
 */
#include "Game/Social/PlayerNameValidator.h"

#include <array>
#include <exception>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/log/Log.h"

#include "Game/Social/ProfanityAPIService.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Log;
using platform::Task;

namespace {

// Entries must be lower case and free of whitespace, dots, hyphens and underscores, because the
// searched text is folded that way. The array size must equal the number of entries: a spare slot
// would be an empty view, which is found in every text.
constexpr std::array<std::string_view, 35> kProfanityList = {
    "nigger", "nigga",  "nazi",    "hitler",    "fuck",  "shit",      "bitch",  "whore",    "slut",      "cunt",  "retard", "faggot",
    "fag",    "gay",    "homo",    "lesbian",   "tranny", "rape",     "kill",   "murder",   "suicide",   "die",   "death",  "terrorist",
    "bomb",   "explosion", "attack", "violence", "admin", "moderator", "support", "official", "staff", "developer", "system"};

// In order: the first letter whose list holds a character wins, so '1' always folds to 'i'.
constexpr std::array<std::pair<char, std::string_view>, 8> kLeetReplacements = {{
    {'a', "@4"}, {'e', "3"}, {'i', "1!"}, {'o', "0"}, {'s', "5$"}, {'t', "7"}, {'l', "1"}, {'g', "9"},
}};

bool IsWhitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || IsWhitespace(c) || c == '-' || c == '_' ||
           c == '.';
}

// The result is a view into the caller's text, so it must not outlive that text.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhitespace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhitespace(text.back())) text.remove_suffix(1);
    return text;
}

// Matches anywhere in the text, so a listed word inside a longer one counts too.
bool HoldsListedWord(const std::string& text) {
    for (std::string_view word : kProfanityList)
        if (text.find(word) != std::string::npos) return true;
    return false;
}

PlayerNameValidationResult Invalid(std::string message) { return {false, std::move(message), std::nullopt}; }

}  // namespace

// Counts from lead bytes alone and expects valid UTF-8. A two-byte letter such as é adds 1, and a
// four-byte code point adds 2, the size of its surrogate pair.
int PlayerNameValidator::Utf16Length(std::string_view text) {
    int units = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte of the code point already counted
        units += c >= 0xF0 ? 2 : 1;        // four-byte code points lie outside the basic plane
    }
    return units;
}

// Removes separators so that they cannot split a listed word: "b.o-m b" becomes "bomb".
std::string PlayerNameValidator::NormalizeName(std::string_view name) {
    std::string normalized;
    for (char c : name)
        if (!IsWhitespace(c) && c != '.' && c != '-' && c != '_') normalized += c;
    return normalized;
}

// Replaces one character by one letter, so the length stays the same: "4dm1n" becomes "admin".
std::string PlayerNameValidator::DecodeLeetSpeak(std::string_view name) {
    std::string decoded(name);
    for (char& c : decoded) {
        for (const auto& [letter, lookAlikes] : kLeetReplacements) {
            if (lookAlikes.find(c) == std::string_view::npos) continue;
            c = letter;
            break;
        }
    }
    return decoded;
}

// "A.d-M1n" is lowered to "a.d-m1n", normalized to "adm1n" and decoded to "admin", which is
// listed. Lowering comes first because the list is in lower case.
bool PlayerNameValidator::ContainsProfanity(std::string_view name) {
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const std::string normalized = NormalizeName(lower);
    return HoldsListedWord(normalized) || HoldsListedWord(DecodeLeetSpeak(normalized));
}

PlayerNameValidationResult PlayerNameValidator::ValidateName(std::string_view name) {
    const std::string_view trimmed = Trim(name);
    if (trimmed.empty()) return Invalid("Name cannot be empty");
    // Measured after trimming, so outer spaces do not count: "  Max  " has length 3 and passes,
    // while "  Al  " has 2 and fails.
    const int length = Utf16Length(trimmed);
    if (length < MIN_NAME_LENGTH) return Invalid(platform::Format("Name must be at least {0} characters", MIN_NAME_LENGTH));
    if (length > MAX_NAME_LENGTH) return Invalid(platform::Format("Name cannot exceed {0} characters", MAX_NAME_LENGTH));
    for (char c : trimmed)
        if (!IsNameCharacter(c)) return Invalid("Name can only contain letters, numbers, spaces, hyphens, underscores, and dots");
    if (ContainsProfanity(trimmed)) return Invalid("Name contains inappropriate content");
    // On success ErrorMessage still holds a text, so callers must test IsValid and not whether the
    // message is empty.
    return {true, "Name is valid", std::string(trimmed)};
}

// The name is taken by value so that the coroutine owns it while suspended.
Task<PlayerNameValidationResult> PlayerNameValidator::ValidateNameWithAPI(std::string name, bool useAPI,
                                                                         CancellationToken cancellationToken) {
    PlayerNameValidationResult local = ValidateName(name);
    if (!local.IsValid || !useAPI) co_return local;
    // A valid result carries a name; it is the trimmed one that goes to the service.
    const std::string validated = *local.ValidatedName;
    try {
        Log::Info("[PlayerNameValidator] Performing API profanity check for: '" + validated + "'");
        // CheckTextAsync reports a cancellation as a failed result, so the token is tested next;
        // otherwise a cancelled check would be reported as a connection problem.
        const ProfanityCheckResult check = co_await ProfanityAPIService::CheckTextAsync(validated, nullptr, cancellationToken);
        // The caller gave up (its screen went away): that is no verdict on the name.
        if (cancellationToken.IsCancellationRequested()) throw platform::OperationCanceledException();
        if (check.IsSuccess && check.ContainsProfanity) {
            Log::Warning("[PlayerNameValidator] API detected profanity in: '" + validated + "'");
            co_return Invalid("Name contains inappropriate content (detected by content filter)");
        }
        // This is also the path when no service address is configured, as CheckTextAsync then
        // answers success without profanity.
        if (check.IsSuccess) {
            Log::Info("[PlayerNameValidator] API validation passed for: '" + validated + "'");
            co_return local;
        }
        Log::Error("[PlayerNameValidator] API check failed: " + check.ErrorMessage.value_or("") + ". API validation required.");
        co_return Invalid("Unable to validate name. Please check your internet connection and try again.");
    } catch (const platform::OperationCanceledException&) {
        Log::Info("[PlayerNameValidator] API validation was cancelled");
        co_return Invalid("Validation was cancelled");
    } catch (const platform::Exception& error) {
        Log::Error("[PlayerNameValidator] Unexpected error during API validation: " + error.Message());
    } catch (const std::exception& error) {
        Log::Error(std::string("[PlayerNameValidator] Unexpected error during API validation: ") + error.what());
    }
    co_return local;
}

}  // namespace quorvex
