/*
 * Runs AdConsentSystem against a scripted consent kit and checks how the gathering flow ends. The
 * script decides whether the consent update fails and how the form closes. Stepping the runtime
 * lets the flow's task finish, after which the tests query the consent state and count the kit's
 * calls. A failure reaches the caller through the callback and never as an exception in the task.
 */
#include "App/AdConsent/AdConsentSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/kits/ads/StandInConsent.h"
#include "platform/runtime/Runtime.h"

using namespace quorvex;
using platform::StandInConsent;

TEST(AdConsentSystemTest, TheFlowsTaskEndsWhateverTheOutcomeAndOnlyErrorsReachTheCallback) {
    struct Case {
        const char* name;
        std::optional<std::string> updateError;
        StandInConsent::FormOutcome form;
        std::vector<std::string> callbacks;
        bool collected;
    };
    // The last case scripts a form that would be obtained, so its false result shows that a failed
    // update stops the flow before the form.
    const Case cases[] = {
        {"obtained", std::nullopt, StandInConsent::FormOutcome::Obtained, {}, true},
        {"dismissed without an error", std::nullopt, StandInConsent::FormOutcome::Dismissed, {}, false},
        {"the form fails", std::nullopt, StandInConsent::FormOutcome::Error, {"The consent form could not be loaded."}, false},
        {"the update fails", std::string("offline"), StandInConsent::FormOutcome::Obtained, {"offline"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Runtime runtime;
        StandInConsent::Script script;
        script.updateError = c.updateError;
        script.form = c.form;
        auto kit = std::make_shared<StandInConsent>(script);
        AdConsentSystem consent(kit);
        // Asked before any update has run.
        EXPECT_TRUE(consent.Invoke(IsAdConsentRequiredRequest{}).isAdConsentRequired) << "an unknown requirement counts as required";
        std::vector<std::string> callbacks;
        auto flow = consent.Invoke(GatherAdConsentRequest{[&callbacks](const std::string& error) { callbacks.push_back(error); }})
                        .consentTask;
        // Bounded, so a flow that never ends fails the next assertion instead of hanging the test.
        for (int i = 0; i < 10 && !flow.IsCompleted(); ++i) runtime.Step();
        ASSERT_TRUE(flow.IsCompleted());
        EXPECT_EQ(flow.Exception(), nullptr);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(consent.Invoke(HasCollectedAdConsentRequest{}).hasCollectedAdConsent, c.collected);
        EXPECT_EQ(consent.Invoke(CanRequestConsentedAdsRequest{}).canRequestConsentedAds, c.collected);
        const bool updated = !c.updateError.has_value();
        // The two calls are the update and the form.
        EXPECT_EQ(kit->calls().size(), updated ? 2u : 1u) << "a failed update shows no form";
    }
}

// The two answers come from different values of the kit, so either can change without the other.
TEST(AdConsentSystemTest, RequirementFollowsThePrivacyOptionsAndCollectionTheConsentStatus) {
    using platform::ConsentStatus;
    using platform::PrivacyOptionsRequirementStatus;
    platform::Runtime runtime;
    StandInConsent::Script script;
    script.privacyOptions = PrivacyOptionsRequirementStatus::NotRequired;
    script.statusAfterUpdate = ConsentStatus::NotRequired;
    auto kit = std::make_shared<StandInConsent>(script);
    AdConsentSystem consent(kit);
    // Called without a callback, which this successful flow doesn't need.
    auto flow = consent.GetConsent({});
    for (int i = 0; i < 10 && !flow.IsCompleted(); ++i) runtime.Step();
    ASSERT_TRUE(flow.IsCompleted());
    EXPECT_FALSE(consent.IsConsentRequired());
    EXPECT_TRUE(consent.HasCollectedConsent()) << "not required counts as collected";
    // The status is read from the kit on each query: changing it after the flow has ended changes
    // the answer at once.
    kit->SetConsentStatus(ConsentStatus::Required);
    EXPECT_FALSE(consent.HasCollectedConsent());
}
