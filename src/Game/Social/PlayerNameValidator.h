#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

struct PlayerNameValidationResult {
    PlayerNameValidationResult(bool isValid, std::string message, std::optional<std::string> validatedName)
        : IsValid(isValid), ErrorMessage(std::move(message)), ValidatedName(std::move(validatedName)) {}
    bool IsValid;
    std::string ErrorMessage;
    // The trimmed name when valid.
    std::optional<std::string> ValidatedName;
};

// Whether a text may become the player's display name: local rules (length, characters, a word
// list with look-alike folding) and, when asked, the profanity service. Never throws; its lines go
// straight to the engine log.
class PlayerNameValidator {
public:
    static constexpr int MIN_NAME_LENGTH = 3;
    static constexpr int MAX_NAME_LENGTH = 13;

    static PlayerNameValidationResult ValidateName(std::string_view name);
    static bool ContainsProfanity(std::string_view name);
    static std::string NormalizeName(std::string_view name);
    static std::string DecodeLeetSpeak(std::string_view name);
    static platform::Task<PlayerNameValidationResult> ValidateNameWithAPI(std::string name, bool useAPI,
                                                                         platform::CancellationToken cancellationToken);
    // UTF-16 code units, as the length rules count them.
    static int Utf16Length(std::string_view text);
};

}  // namespace quorvex
