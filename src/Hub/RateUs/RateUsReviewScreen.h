#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "UI/Screens/MenuScreen.h"
#include "UI/WindowAnimator.h"
#include "Constants/AudioNames.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// A window that follows the star popup: it opens with its own sound and closes silently.
class RateUsReviewScreen : public MenuScreen {
public:
    RateUsReviewScreen() = default;
    RateUsReviewScreen(const RateUsReviewScreen& other) = default;

    platform::ObjectRef<WindowAnimator> _windowAnimator;

    platform::Task<> Show(platform::CancellationToken token);
    platform::Task<> Hide(platform::CancellationToken token);
    void HideImmediate();

protected:
    virtual const char* OpenSound() const = 0;
    void OnAwake() override {}
    void OnDestroying() override {}
};

// Follows four or five stars and offers the store's review.
class RateUsGoodReviewScreen : public RateUsReviewScreen {
public:
    static void DescribeFields(platform::Fields<RateUsGoodReviewScreen>& fields);

protected:
    const char* OpenSound() const override { return AudioNames::RATEUS_POSITIVE_REVIEW; }
};

// Follows one to three stars and offers to contact support.
class RateUsBadReviewScreen : public RateUsReviewScreen {
public:
    static void DescribeFields(platform::Fields<RateUsBadReviewScreen>& fields);

protected:
    const char* OpenSound() const override { return AudioNames::RATEUS_NEGATIVE_REVIEW; }
};

}  // namespace quorvex
