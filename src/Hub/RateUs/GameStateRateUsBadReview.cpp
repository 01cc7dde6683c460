/*
 * Answers true for the close and back buttons; the contact button triggers feedback and, like any
 * other name, answers false.
 */
#include "Hub/RateUs/GameStateRateUsBadReview.h"

#include "Hub/RateUs/IRateUsSystem.h"

namespace quorvex {

platform::Task<bool> GameStateRateUsBadReview::ProcessUserInput(const std::string&, const std::string& buttonName, platform::CancellationToken) {
    if (buttonName == "CloseButton" || buttonName == "BackButton") co_return true;
    if (buttonName == "ContactUsButton" && context().rateUsSystem) context().rateUsSystem->TriggerFeedback();
    co_return false;
}

}  // namespace quorvex
