/*
 * Answers support, terms and privacy calls with a log warning each, so callers can use the
 * interface though no page or mail opens.
 */
#include "Metagame/StandIns/StandInCustomerSupportSystem.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

// The subject is written to the log, while the body is left unnamed and dropped.
void StandInCustomerSupportSystem::OpenContactSupport(const std::string& subject, const std::string&) {
    GameLogger::LogWarning("[CustomerSupportSystem] No support mail is opened yet (subject \"" + subject + "\")");
}

void StandInCustomerSupportSystem::ShowTerms() {
    GameLogger::LogWarning("[CustomerSupportSystem] The terms page is not opened yet");
}

void StandInCustomerSupportSystem::ShowPrivacyPolicy() {
    GameLogger::LogWarning("[CustomerSupportSystem] The privacy page is not opened yet");
}

}  // namespace quorvex
