/*
 * Exercises the loading, error and shutdown states through their static functions, without running
 * a whole app state. The daily login and the background sign-in get fakes for storage, clock and
 * login, and the tests read back what was published, stored or reported as unobserved. The error
 * tests build nested exceptions and compare the composed dialog and analytics report. Only the
 * sign-in test needs a runtime, and it also changes process-wide exception hooks that it has to
 * put back.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/compat/DateTime.h"
#include "platform/messaging/IPublisher.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/UnobservedExceptions.h"
#include "platform/tasks/Waits.h"

#include "App/States/AppStateError.h"
#include "App/States/AppStateLoading.h"
#include "App/States/AppStateShutdown.h"
#include "DataSource/Storage/SaveProfileException.h"
#include "Utils/DateTimeExtension.h"
#include "Utils/ForgotTaskException.h"
#include "support/FakeDeviceStateRequests.h"
#include "support/FakeSocialLoginSystem.h"
#include "support/FakeTimeSystem.h"

using namespace quorvex;

namespace quorvex::tests::AppStatesTest {

namespace {

struct Quests final : platform::IPublisher<QuestTrackingMessage> {
    std::vector<QuestTrackingMessage> published;
    void Publish(const QuestTrackingMessage& message) override { published.push_back(message); }
};

// One day in milliseconds: 24 * 60 * 60 * 1000 = 86400000, the same unit as the clock and the
// stored stamp.
constexpr int64_t Day = 86400000;

}  // namespace

TEST(AppStateLoadingDailyLogin, CountsOneLoginPerDayAndTreatsAnUnreadableStampAsNone) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        int64_t now;
        bool counted;
    };
    const int64_t start = 1700000000000;
    // The limit is inclusive. A difference of 86340000 ms, one minute short of a day, does not
    // count, while exactly 86400000 does. A clock set back gives -5000, which is below the limit
    // and must not count as a new day.
    const Case cases[] = {
        {"first launch", std::nullopt, start, true},
        {"23 h 59 min later", std::to_string(start), start + Day - 60000, false},
        {"exactly a day later", std::to_string(start), start + Day, true},
        {"clock set back", std::to_string(start), start - 5000, false},
        {"not a number", std::string("yesterday"), start, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Quests quests;
        fakes::DeviceStateRequests store;
        // A read of a missing key is set to throw, so the first-launch row also checks that no
        // such exception escapes from TrackDailyLogin.
        store.throwOnMissingGet = true;
        fakes::TimeSystem clock;
        clock.nowMs = c.now;
        if (c.stored) store.keys[AppStateLoading::LastDailyLoginKey] = *c.stored;
        AppStateLoading::TrackDailyLogin(quests, store, clock);
        ASSERT_EQ(quests.published.size(), c.counted ? 1u : 0u);
        if (c.counted) {
            EXPECT_EQ(quests.published[0].eventType, QuestTrackingMessage::QuestEventType::DailyLogin);
            EXPECT_EQ(quests.published[0].amount, 1);
            // A counted login replaces the stamp with the current time. This also repairs an
            // unreadable one: "yesterday" becomes a number, and the next start can compare again.
            EXPECT_EQ(store.keys[AppStateLoading::LastDailyLoginKey], std::to_string(c.now));
        } else {
            // The old stamp must survive. If an uncounted start moved it forward, a player who
            // opens the app every few hours would never reach a full day. The dereference is valid
            // because the one row without a stamp is counted.
            EXPECT_EQ(store.keys[AppStateLoading::LastDailyLoginKey], *c.stored);
        }
    }
}

TEST(AppStateLoadingBackgroundLogin, ARestartDuringSignInIsNoFatalError) {
    platform::Runtime runtime;
    std::vector<std::string> unobserved;
    // Cancellations are reported to the listener too. Otherwise the list could stay empty merely
    // because they were filtered out, and the test would prove nothing.
    platform::UnobservedExceptions::SetPropagateOperationCanceled(true);
    platform::UnobservedExceptions::SetListener([&](const std::exception_ptr& error) {
        unobserved.push_back(platform::ToException(error)->Message());
    });
    // a sign-in that waits until its token fires
    fakes::SocialLoginSystem login;
    login.logInAnswer = fakes::SocialLoginSystem::LogInAnswer::Never;
    platform::CancellationTokenSource run;
    AppStateLoading::StartBackgroundLogin(login, run.Token());
    runtime.Step();
    run.Cancel();
    for (int i = 0; i < 3; ++i) runtime.Step();
    EXPECT_TRUE(unobserved.empty());
    // The hooks are static and the listener refers to a local vector, so they must be reset before
    // this test returns.
    platform::UnobservedExceptions::Reset();
}

TEST(AppStateErrorDialog, ChoosesTextsContextAndFooterFromTheFailure) {
    const std::map<std::string, std::string> texts{{"SYSTEM.SAVE_EXCEPTION_TITLE", "Save failed"},
                                                   {"SYSTEM.SAVE_EXCEPTION_MESSAGE", "Free some space"},
                                                   {"SYSTEM.EXCEPTION", "Something went wrong"},
                                                   {"SYSTEM.GENERIC_ERROR", "Please restart"},
                                                   {"GAME.POPUP.SETTINGS.PLAYERID", "Player ID:"}};
    auto save = std::make_shared<SaveProfileException>("disk full");
    // The save failure sits two levels below the outer exception, so Compose has to walk the inner
    // exceptions to choose the save texts. The forgotten-task wrapper in between supplies the
    // context name.
    auto forgotSave = std::make_shared<platform::Exception>(
        "outer", std::make_shared<ForgotTaskException>(save, "PlayerStateSystem2"));
    auto plain = std::make_shared<platform::InvalidOperationException>("bad");

    auto saveDialog = AppStateError::Compose(forgotSave, std::nullopt, texts, false);
    EXPECT_EQ(saveDialog.header, "Save failed");
    EXPECT_EQ(saveDialog.text, "Free some space");
    EXPECT_EQ(saveDialog.footer, "");

    auto detailed = AppStateError::Compose(forgotSave, std::string("p-1"), texts, true);
    // rfind with position 0 tests for a prefix. The stack trace that follows is left open because
    // its text is not fixed.
    EXPECT_EQ(detailed.text.rfind("SaveProfileException: disk full\n\nContext:PlayerStateSystem2\n\nStack Trace:\n", 0), 0u);
    EXPECT_EQ(detailed.footer, "Player ID: p-1");

    // An id of blanks counts as no id, so the footer stays empty even with details switched on.
    auto generic = AppStateError::Compose(plain, std::string("  "), texts, true);
    EXPECT_EQ(generic.header, "Something went wrong");
    EXPECT_EQ(generic.text.rfind("InvalidOperationException: bad\n\n", 0), 0u);
    EXPECT_EQ(generic.footer, "");

    auto report = AppStateError::ExceptionReport(*forgotSave);
    EXPECT_EQ(report.eventName, "error message");
    // The chain runs from the outermost exception to the innermost, and the wrapper's context
    // follows its type after an @.
    EXPECT_EQ(std::any_cast<std::string>(report.properties["error_type"]),
              "Exception > ForgotTaskException@PlayerStateSystem2 > SaveProfileException");
    EXPECT_EQ(std::any_cast<std::string>(report.properties["error_message"]), "outer > ForgotTaskException > disk full");
}

// Both 2.5 and 3.5 lie halfway and go to the even neighbour, 2 and 4. Rounding halves up would
// give 3 for the first.
TEST(AppStateShutdownSession, RoundsHalvesToTheEvenSecond) {
    EXPECT_EQ(AppStateShutdown::RoundSeconds(2.5f), 2);
    EXPECT_EQ(AppStateShutdown::RoundSeconds(3.5f), 4);
    EXPECT_EQ(AppStateShutdown::RoundSeconds(3.4f), 3);
}

}  // namespace quorvex::tests::AppStatesTest
