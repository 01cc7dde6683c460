// The terms-and-privacy popup pushed over a waiting root state, on the shipped screen: its text
// links are tapped where they are drawn.
#include "Hub/Terms/GameStateTermsAndPrivacy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/RectTransformUtility.h"

#include "Hub/CustomerSupport/ICustomerSupportSystem.h"
#include "Hub/Terms/TermsAndPrivacyScreen.h"
#include "UI/Widgets/TextLinkHandler.h"
#include "support/PopupStateWorld.h"
#include "support/TestProfile.h"

using namespace quorvex;

namespace quorvex::tests::GameStateTermsAndPrivacyTest {

namespace {

using Reports = fakes::Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;

// Stands in for customer support by writing one word per call into `opened`, in call order, so
// that a run of taps is compared with a single list. The two mail arguments are dropped.
class RecordingSupport final : public ICustomerSupportSystem {
public:
    std::vector<std::string> opened;
    void OpenContactSupport(const std::string&, const std::string&) override { opened.push_back("mail"); }
    void ShowTerms() override { opened.push_back("terms"); }
    void ShowPrivacyPolicy() override { opened.push_back("privacy"); }
};

// Adds a player profile and recording report and support fakes to the popup world. `popup` is the
// task of the push, which the tests read to see whether the popup has ended.
struct TermsWorld : support::PopupStateWorld {
    support::TestProfile profile;
    std::shared_ptr<Reports> reports = std::make_shared<Reports>();
    std::shared_ptr<RecordingSupport> support = std::make_shared<RecordingSupport>();
    platform::Task<> popup;

    // The base class is built before `profile`, `reports` and `support`, so the registration
    // captures just `this`. The members are read in the inner factory, which must not run before
    // this constructor is done; Open pushes the state after that.
    TermsWorld()
        : PopupStateWorld([this](platform::ContainerBuilder& builder) {
              builder.Register<GameStateTermsAndPrivacy>(platform::Lifetime::Transient, [this](platform::IObjectResolver&) {
                         GameStateTermsAndPrivacy::Dependencies d;
                         d.clicks = clicks;
                         d.screenSystem = screenSystem;
                         d.playerStateSystem = profile.system;
                         d.report = reports;
                         d.uiRoot = uiRoot;
                         d.customerSupport = support;
                         return std::make_shared<GameStateTermsAndPrivacy>(std::move(d));
                     })
                  .AsSelf();
          }) {}

    // Keeps the push's task without waiting for it, since it stays open until the popup is left,
    // and runs 30 frames so that the screen is up before a test looks at it.
    void Open() {
        popup = manager->EnqueuePushState<GameStateTermsAndPrivacy>(GameStateTermsAndPrivacy::Context{});
        Frames(30);
    }
    // Null once the popup has been accepted and closed. TapLink uses the result unchecked, so it
    // needs an open popup.
    TermsAndPrivacyScreen* Screen() const {
        return dynamic_cast<TermsAndPrivacyScreen*>(screenSystem->GetScreen<TermsAndPrivacyScreen>());
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& report : reports->requests) {
            // These checks sit in the reader, so a test that compares event names also proves that
            // no report was immediate or carried properties.
            EXPECT_FALSE(report.immediate);
            EXPECT_TRUE(report.properties.empty());
            names.push_back(report.eventName);
        }
        return names;
    }
    // Taps the first letter of the text's link.
    void TapLink(size_t link) {
        platform::TextLabel* label = Screen()->FindInChildren<TextLinkHandler>(true)->textBox();
        const platform::TextInfo& info = label->textInfo();
        // An ASSERT returns from this helper alone: with too few links the failure is recorded, no
        // tap is sent, and the calling test goes on.
        ASSERT_LT(link, info.links.size());
        const auto& where = info.links[link];
        const auto& c = info.characters[static_cast<size_t>(where.firstCharacterIndex)];
        // Half the sum of two opposite corners is the letter's centre: (10, 20) and (14, 30) give
        // (12, 25). It is in the label's own space, hence TransformPoint before the change to
        // screen coordinates.
        const platform::Vector3 middle = (c.bottomLeft + c.topRight) * 0.5f;
        platform::EventSystem::Tap(platform::RectTransformUtility::WorldToScreenPoint(nullptr, label->transform()->TransformPoint(middle)));
        Frames(2);
    }
};

TEST(GameStateTermsAndPrivacy, ReportsAtOpeningAndShowsOverEverything) {
    TermsWorld world;
    world.Open();
    TermsAndPrivacyScreen* screen = world.Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
    EXPECT_EQ(screen->transform()->parent(), world.uiRoot->GetOverlayRootTransform());
    EXPECT_EQ(screen->transform()->localScale(), platform::Vector3::one());
    EXPECT_EQ(screen->_screenRectTransform->localPosition(), platform::Vector3::zero());
    // The report goes out when the popup opens, before a tap; the acceptance status checked below
    // is still false.
    EXPECT_EQ(world.Events(), std::vector<std::string>{"accepted terms and privacy"});
    EXPECT_EQ(world.SoundIds(), std::vector<std::string>{"ui_popup_open"});
    EXPECT_FALSE(world.profile.system->GetTermsAndPrivacyStatus());
}

TEST(GameStateTermsAndPrivacy, OnlyTheAcceptButtonLeavesAndStoresTheAcceptance) {
    TermsWorld world;
    world.Open();
    world.BackKey();
    world.clicks->Publish(ButtonClickedMessage{"TermsAndPrivacyScreen", "CloseButton"});
    world.Frames(2);
    world.clicks->Publish(ButtonClickedMessage{"TermsAndPrivacyScreen", "BackButton"});
    world.Frames(2);
    EXPECT_FALSE(world.popup.IsCompleted());
    EXPECT_FALSE(world.profile.system->GetTermsAndPrivacyStatus());
    EXPECT_TRUE(world.Shown("TermsAndPrivacyScreen"));

    ASSERT_TRUE(world.Tap("AcceptButton"));
    world.Frames(30);
    EXPECT_EQ(world.popup.Status(), platform::TaskStatus::Succeeded);
    EXPECT_TRUE(world.profile.system->GetTermsAndPrivacyStatus());
    ASSERT_TRUE(world.profile.storage->record.has_value());
    EXPECT_TRUE(world.profile.storage->record->didAcceptTermsAndPrivacy);
    EXPECT_EQ(world.SoundIds().back(), "ui_popup_close");
    EXPECT_EQ(world.Screen(), nullptr);
    // A finished popup must leave no click subscription behind, or later clicks would still reach
    // it.
    EXPECT_EQ(world.clicks->SubscriberCount(), 0u);
    EXPECT_EQ(world.Events(), std::vector<std::string>{"accepted terms and privacy"});
}

TEST(GameStateTermsAndPrivacy, TheFirstLinkOpensTheTermsAndEveryOtherThePrivacyPage) {
    TermsWorld world;
    world.Open();
    // Link 0 opens the terms, link 1 the privacy page. Tapping 1, 0, 1 shows that the index
    // decides and not the order of taps, and that a link works again after use.
    world.TapLink(1);
    world.TapLink(0);
    world.TapLink(1);
    EXPECT_EQ(world.support->opened, (std::vector<std::string>{"privacy", "terms", "privacy"}));
    EXPECT_EQ(world.Events(), (std::vector<std::string>{"accepted terms and privacy", "clicked privacy", "clicked terms", "clicked privacy"}));
    EXPECT_FALSE(world.popup.IsCompleted());
}

}  // namespace

}  // namespace quorvex::tests::GameStateTermsAndPrivacyTest
