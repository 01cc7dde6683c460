/*
 * Runs a RateUsSystem on the store-rate service and the player-state handlers of a test profile,
 * with fakes for the clock, the allowance converter, the player id and the config record. The
 * fixture and the system share that clock and record, so a test assigns to them and asks the same
 * system again. What the system stores is read back through the handlers it was given. A store
 * review is a task that needs frames, so the tests step the runtime until it settles.
 */
#include "Hub/RateUs/RateUsSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/compat/TimeSpan.h"
#include "platform/kits/device/StandInReview.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/CancellationToken.h"

#include "App/Device/StoreRateService.h"
#include "Game/PlayerState/Handlers/PlayerStateRateUsHandlers.h"
#include "Resource/AllowanceResourceItem.h"
#include "support/FakeDataSource.h"
#include "support/FakeHandlers.h"
#include "support/TestProfile.h"

using namespace quorvex;
namespace quorvex::tests::RateUsSystemTest {

using platform::DateTime;
using platform::TimeSpan;

namespace {

// Keeps the subject and body of the contact-support calls in call order. The two page calls do
// nothing, so they leave no trace in the list.
class RecordingSupport final : public ICustomerSupportSystem {
public:
    std::vector<std::pair<std::string, std::string>> mails;
    void OpenContactSupport(const std::string& subject, const std::string& body) override { mails.emplace_back(subject, body); }
    void ShowTerms() override {}
    void ShowPrivacyPolicy() override {}
};

struct RateUsSystemTest : ::testing::Test {
    // Declared first and so destroyed last, after the system and the services declared below it.
    platform::Runtime runtime;
    support::TestProfile profile;
    std::shared_ptr<fakes::OneRecord<RateUsData>> data = std::make_shared<fakes::OneRecord<RateUsData>>();
    // The time handler reads this member at the moment of a request, so assigning to it moves the
    // clock for a system that is already built.
    DateTime now{2024, 3, 10, 12, 0, 0};
    std::shared_ptr<fakes::Handler<GetTimeRequest, GetTimeResponse>> time =
        std::make_shared<fakes::Handler<GetTimeRequest, GetTimeResponse>>();
    std::shared_ptr<fakes::Handler<AllowanceConvertRequest, AllowanceConvertResponse>> converter =
        std::make_shared<fakes::Handler<AllowanceConvertRequest, AllowanceConvertResponse>>();
    std::shared_ptr<fakes::Handler<PlayerStateGetPlayerIdRequest, PlayerStateGetPlayerIdResponse>> playerId =
        std::make_shared<fakes::Handler<PlayerStateGetPlayerIdRequest, PlayerStateGetPlayerIdResponse>>();
    std::shared_ptr<platform::StandInReview> review = std::make_shared<platform::StandInReview>();
    std::shared_ptr<RecordingSupport> support = std::make_shared<RecordingSupport>();
    // An aliasing pointer: it points at the handlers inside profile.system but shares ownership of
    // the system object, which therefore lives as long as this pointer does.
    std::shared_ptr<PlayerStateRateUsHandlers> rateUsRecords{profile.system, &profile.system->RateUs()};
    std::unique_ptr<RateUsSystem> system;

    RateUsSystemTest() {
        // Filled by position, so a reordered RateUsData changes what the tests see. The 50 is the
        // coin allowance; 72, 240 and 24 are cooldown hours for no stars, for four or five stars,
        // and for one to three.
        data->record = {true, false, 50, 72, 240, 24};
        time->answer = [this](const GetTimeRequest&) { return GetTimeResponse{now}; };
        playerId->response.userId = "player-7";
        system = std::make_unique<RateUsSystem>(Make(data));
    }
    // Returns the dependencies instead of a system, so a test can null one of them and build a
    // second system that still shares the clock, the record and the profile.
    RateUsSystem::Dependencies Make(std::shared_ptr<IDataSource<RateUsData>> source) {
        RateUsSystem::Dependencies d;
        d.customerSupportSystem = support;
        d.rateUsData = std::move(source);
        d.timeRequest = time;
        d.allowanceConvertHandler = converter;
        d.rateUsRequest = std::make_shared<StoreRateService>(review);
        d.playerStateGetPlayerIdRequest = playerId;
        d.playerStateRateUsSystemMessages = rateUsRecords;
        return d;
    }
    int64_t StoredCooldown() { return rateUsRecords->Invoke(PlayerStateGetRateUsCooldownRequest{}).rateUsNextCooldown; }
    uint8_t StoredStars() { return rateUsRecords->Invoke(PlayerStateGetRateUsOpenClosedTimesRequest{}).starsFromPreviousRateFlow; }
    // Steps at most five frames, so a review that does not settle fails the expectation instead of
    // looping on. A task that has settled at once takes no frame.
    bool Rate(platform::CancellationToken token = {}) {
        auto rating = system->TriggerStoreRate(token);
        for (int frame = 0; frame < 5 && rating.Status() == platform::TaskStatus::Pending; ++frame) runtime.Step();
        EXPECT_NE(rating.Status(), platform::TaskStatus::Pending);
        return rating.GetResult();
    }
};

}  // namespace

TEST_F(RateUsSystemTest, AFreshProfileMayBeAskedOnlyWithTheFeatureOn) {
    EXPECT_TRUE(system->ShouldTriggerFlow());
    data->record.isRateUsEnabledAndroid = false;
    data->record.isRateUsEnabledIOS = true;
    EXPECT_FALSE(system->ShouldTriggerFlow()) << "this build reads the Android switch only";
    EXPECT_FALSE(RateUsSystem(Make(nullptr)).ShouldTriggerFlow()) << "no rate-us table: the feature is off";
    auto noProfile = Make(data);
    noProfile.playerStateRateUsSystemMessages = nullptr;
    // The switch has to be on again here, or the refusal below would be explained by the switch
    // and not by the null handler.
    data->record.isRateUsEnabledAndroid = true;
    EXPECT_FALSE(RateUsSystem(std::move(noProfile)).ShouldTriggerFlow()) << "nowhere to keep the answer: never asked";
}

TEST_F(RateUsSystemTest, TheStarsChooseTheCooldownThatIsStoredWithThem) {
    struct Case {
        uint8_t stars;
        int32_t hours;
    };
    // The stars are the edges of the three bands. With 3 stars at noon the stored value is noon of
    // the next day: noon itself is still refused and one second later is allowed.
    const Case cases[] = {{0, 72}, {1, 24}, {3, 24}, {4, 240}, {5, 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stars));
        system->StartRateUsCooldown(c.stars);
        const DateTime until = now + TimeSpan::FromHours(c.hours);
        EXPECT_EQ(StoredCooldown(), until.Ticks());
        EXPECT_EQ(StoredStars(), c.stars);
        EXPECT_FALSE(system->ShouldTriggerFlow());
        // The clock goes back at the end of the pass, so the next cooldown starts while the
        // previous one is still running and has to replace it: 24 hours after 72 shortens the
        // wait.
        const DateTime before = now;
        now = until;
        EXPECT_FALSE(system->ShouldTriggerFlow()) << "only a moment strictly past the cooldown";
        now = until + TimeSpan::FromSeconds(1);
        EXPECT_TRUE(system->ShouldTriggerFlow());
        now = before;
    }
}

TEST_F(RateUsSystemTest, OnlyAStoreReviewThatRanMarksTheGameAsRated) {
    review->script().noReviewInfo = true;
    EXPECT_FALSE(Rate());
    EXPECT_TRUE(system->ShouldTriggerFlow()) << "a review that did not run leaves the game unrated";

    platform::CancellationTokenSource cancel;
    cancel.Cancel();
    // The review can run again, which leaves the token, cancelled before the call, as the reason
    // for the false result.
    review->script().noReviewInfo = false;
    EXPECT_FALSE(Rate(cancel.Token()));
    EXPECT_TRUE(system->ShouldTriggerFlow()) << "a cancelled review records nothing";

    EXPECT_TRUE(Rate());
    EXPECT_FALSE(system->ShouldTriggerFlow());
    // Stores the 72-hour cooldown for zero stars. A year later it has long run out, so the refusal
    // must come from the rated mark.
    system->StartRateUsCooldown(0);
    now = now + TimeSpan::FromDays(365);
    EXPECT_FALSE(system->ShouldTriggerFlow()) << "a rated game is never asked again";
}

TEST_F(RateUsSystemTest, TheCoinRewardIsTheConvertedAllowance) {
    // A fixed answer unrelated to the 50 that is sent, so the result shows that the converter's
    // amount is returned unchanged.
    converter->response.amount = 1250;
    EXPECT_EQ(system->GetCoinRewardValue(), 1250);
    ASSERT_EQ(converter->requests.size(), 1u);
    auto* item = dynamic_cast<AllowanceResourceItem*>(converter->requests[0].item.get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetResourceType(), ResourceType::Coins);
    EXPECT_EQ(item->AllowanceAmount, platform::Decimal(50));
    EXPECT_EQ(converter->requests[0].resourceGroup, nullptr);

    // The converter would still answer 1250, so a 0 has to come from the system itself. The
    // request count stays at the one made above.
    for (int32_t allowance : {0, -3}) {
        data->record.rateUsCoinRewardAllowance = allowance;
        EXPECT_EQ(system->GetCoinRewardValue(), 0) << allowance;
    }
    EXPECT_EQ(converter->requests.size(), 1u) << "no allowance asks no converter";
}

TEST_F(RateUsSystemTest, TheFeedbackMailHasNoSubjectAndAPercentEscapedBody) {
    runtime.device().deviceModel = "Test Device 2";
    system->TriggerFeedback();
    ASSERT_EQ(support->mails.size(), 1u);
    EXPECT_EQ(support->mails[0].first, "");
    // Brackets, line breaks, spaces and colons are escaped, while the hyphen and underscores stay.
    // The tail "%202" is an escaped space followed by the model's own 2.
    EXPECT_EQ(support->mails[0].second, "%5Byour_text_here%5D%0A%0APlayer%20id%3A%20player-7%0ADevice%3A%20Test%20Device%202");
}

}  // namespace quorvex::tests::RateUsSystemTest
