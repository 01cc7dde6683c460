#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

struct ProfanityCheckResult {
    bool IsSuccess = false;
    bool ContainsProfanity = false;
    std::optional<std::string> ErrorMessage;
};

struct ProfanityCensorResult {
    bool IsSuccess = false;
    std::string CleanedText;
    std::optional<std::string> ErrorMessage;
};

// Where the profanity-check service lives. An empty address keeps the local name rules only.
struct ProfanitySettings {
    std::string address;
    int32_t timeoutSeconds = 5;
    uint64_t maxAnswerBytes = 64u << 10;
};

// The profanity-check web service: a POST of {"message": text} answered by {"isProfanity": bool}.
// Never throws; its lines go straight to the engine log.
class ProfanityAPIService {
public:
    static void Configure(ProfanitySettings settings);
    static const ProfanitySettings& Settings();

    // customWords is accepted and not used.
    static platform::Task<ProfanityCheckResult> CheckTextAsync(std::string text, const std::vector<std::string>* customWords,
                                                               platform::CancellationToken cancellationToken);
    static platform::Task<ProfanityCensorResult> CensorTextAsync(std::string text, char fillChar,
                                                                 const std::vector<std::string>* customWords,
                                                                 platform::CancellationToken cancellationToken);
};

}  // namespace quorvex
