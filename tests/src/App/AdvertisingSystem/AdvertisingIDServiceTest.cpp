/*
 * Checks that AdvertisingIDService looks up the advertising id and reports it as analytics
 * properties, on Android only. The lookup is scripted, and a recording handler turns each property
 * it is sent into a line of text. The lines are compared in order, so the id has to be sent before
 * its tracking status.
 */
#include "App/AdvertisingSystem/AdvertisingIDService.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/kits/ads/StandInAdvertisingId.h"
#include "platform/runtime/Runtime.h"

using namespace quorvex;

namespace quorvex::tests::AdvertisingIDServiceTest {

namespace {

// "user GAID=..." and "super GAID_status=..." per property set.
class GaidProperties final : public platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse> {
public:
    // Any mode other than UserProperty is recorded as "super". A value that isn't a std::string
    // makes any_cast throw, so a change of type shows up as a failure.
    AnalyticsSetPropertyResponse Invoke(const AnalyticsSetPropertyRequest& request) override {
        const char* kind = request.mode == AnalyticsSetPropertyRequest::PropertyMode::UserProperty ? "user " : "super ";
        for (const auto& [key, value] : request.properties) records.push_back(kind + key + "=" + std::any_cast<std::string>(value));
        return {};
    }
    std::vector<std::string> records;
};

}  // namespace

TEST(AdvertisingIDServiceTest, SetsTheIdAndItsTrackingStatusOnAndroidOnly) {
    struct Case {
        const char* name;
        platform::RuntimePlatform platform;
        bool limit;
        std::optional<std::string> failure;
        std::vector<std::string> records;
    };
    // A failed lookup sends an empty id with UNKNOWN instead of staying silent. Off Android the
    // list is empty, so nothing may be sent.
    const Case cases[] = {
        {"tracking allowed", platform::RuntimePlatform::Android, false, std::nullopt, {"user GAID=ad-1", "super GAID_status=AUTHORIZED"}},
        {"limited tracking keeps the id", platform::RuntimePlatform::Android, true, std::nullopt,
         {"user GAID=ad-1", "super GAID_status=DENIED"}},
        {"a failed lookup still sends both", platform::RuntimePlatform::Android, false, std::string("no play services"),
         {"user GAID=", "super GAID_status=UNKNOWN"}},
        {"not Android", platform::RuntimePlatform::IPhonePlayer, false, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::RuntimeOptions options;
        // The platform is set before the runtime is built from these options.
        options.device.platform = c.platform;
        platform::Runtime runtime(std::move(options));
        platform::StandInAdvertisingId::Script script;
        script.id = "ad-1";
        script.limitAdTracking = c.limit;
        script.failure = c.failure;
        auto properties = std::make_shared<GaidProperties>();
        AdvertisingIDService service(std::make_shared<platform::StandInAdvertisingId>(script), properties);
        auto lookup = service.RequestAdvertisingID();
        // Stops after 5 steps, so a stuck lookup fails the assertion below.
        for (int i = 0; i < 5 && !lookup.IsCompleted(); ++i) runtime.Step();
        ASSERT_TRUE(lookup.IsCompleted());
        // Holds for the failed lookup too: the error becomes a status, not an exception in the
        // task.
        EXPECT_EQ(lookup.Exception(), nullptr);
        EXPECT_EQ(properties->records, c.records);
    }
}

}  // namespace quorvex::tests::AdvertisingIDServiceTest
