/*
 * Declares the bad-review state as a thin layer over GameStateRateUsReview: it supplies the
 * context and screen types, inherits the constructors and overrides only the handling of buttons.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Hub/RateUs/GameStateRateUsReview.h"
#include "Hub/RateUs/RateUsReviewScreen.h"

namespace quorvex {

class IRateUsSystem;

struct GameStateRateUsBadReviewContext {
    // May be null, in which case the contact button does nothing.
    std::shared_ptr<IRateUsSystem> rateUsSystem;
};

// After one to three stars: offers a mail to customer support.
class GameStateRateUsBadReview final : public GameStateRateUsReview<GameStateRateUsBadReviewContext, RateUsBadReviewScreen> {
public:
    using Context = GameStateRateUsBadReviewContext;
    using GameStateRateUsReview::GameStateRateUsReview;

    platform::Task<bool> ProcessUserInput(const std::string& screenName, const std::string& buttonName, platform::CancellationToken token) override;
};

}  // namespace quorvex
