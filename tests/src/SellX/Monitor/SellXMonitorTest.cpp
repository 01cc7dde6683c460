/*
 * Checks the developer overlay that lists campaigns and events with their lifecycle, first through
 * the plain text functions and then through the overlay itself. The fixture applies a document
 * with one campaign and two events to a test world, shows the monitor on that world's engine and
 * opens the rows. Tests then change engine state directly or press the overlay's controls, advance
 * a frame where the rows need one and read the labels back. The monitor is reached through a
 * static instance, so the fixture hides it after each test. In builds with NDEBUG just the
 * compile-time check remains.
 */
#include "SellX/Monitor/SellXMonitor.h"

#include <gtest/gtest.h>

#include "Constants/Rules.h"

// Stands outside the NDEBUG guard, so the two constants are also compared in builds where the
// tests below are not compiled.
static_assert(quorvex::SellXMonitorIsBuilt == quorvex::Rules::shouldEnableDebugger, "the monitor is built with the developer panel only");

#ifndef NDEBUG

#include <algorithm>
#include <string>
#include <vector>

#include "platform/assets/ContentAssets.h"
#include "platform/scene/GameObject.h"

#include "App/Scopes/GameScopeDebugOptions.h"
#include "SellX/Monitor/SellXMonitorText.h"
#include "SellX/SellXSystem/SellXCampaign.h"
#include "SellX/SellXSystem/SellXEvent.h"
#include "src/SellX/SellXSystem/SellXWorld.h"
#include "support/FakeUIRootService.h"
#include "support/RepoContent.h"

namespace quorvex::tests::SellXMonitorTest {

namespace {

using CampaignLifecycle = SellXCampaignState::LifecycleState;
using EventLifecycle = SellXEventState::LifecycleState;

// Builds the text a campaign row should show from its name and lifecycle. The overlay tests use it
// too, to compare a label with whatever state the engine is in.
std::string CampaignRow(const std::string& name, CampaignLifecycle lifecycle) {
    return SellXMonitorText::Row(name, SellXMonitorText::Colour(lifecycle), SellXMonitorText::Name(lifecycle));
}
std::string EventRow(const std::string& name, EventLifecycle lifecycle) {
    return SellXMonitorText::Row(name, SellXMonitorText::Colour(lifecycle), SellXMonitorText::Name(lifecycle));
}

TEST(SellXMonitorText, RowsNameTheLifecycleInItsColourAndCutLongNames) {
    struct Case {
        std::string shown;
        std::string expected;
    };
    // One character over the longest name shown whole: 40 characters stay as they are, while 41
    // are cut to the first 25 plus three dots, 28 in total.
    const std::string name41(41, 'n');
    // The expected strings are written out, so a changed colour or label is noticed. The value 9
    // lies outside the named lifecycles and must fall back to a white Unknown;
    // PendingAssetsInitialization is also white but keeps its name.
    const std::vector<Case> cases{
        {CampaignRow("Spring", CampaignLifecycle::Pending), "Spring [<color=yellow>Pending</color>]"},
        {CampaignRow("Spring", CampaignLifecycle::Started), "Spring [<color=green>Started</color>]"},
        {CampaignRow("Spring", CampaignLifecycle::WillEnd), "Spring [<color=orange>WillEnd</color>]"},
        {CampaignRow("Spring", CampaignLifecycle::Ended), "Spring [<color=red>Ended</color>]"},
        {CampaignRow("Spring", static_cast<CampaignLifecycle>(9)), "Spring [<color=white>Unknown</color>]"},
        {EventRow("Offer", EventLifecycle::PendingTrigger), "Offer [<color=#0066FF>PendingTrigger</color>]"},
        {EventRow("Offer", EventLifecycle::PendingAssets), "Offer [<color=purple>PendingAssets</color>]"},
        {EventRow("Offer", EventLifecycle::PendingAssetsInitialization), "Offer [<color=white>PendingAssetsInitialization</color>]"},
        {EventRow("Offer", EventLifecycle::WillStart), "Offer [<color=#80FF00>WillStart</color>]"},
        {EventRow("Offer", EventLifecycle::Started), "Offer [<color=green>Started</color>]"},
        {EventRow("Offer", EventLifecycle::WillEnd), "Offer [<color=orange>WillEnd</color>]"},
        {EventRow("Offer", EventLifecycle::Ended), "Offer [<color=red>Ended</color>]"},
        {CampaignRow(std::string(40, 'n'), CampaignLifecycle::Started), std::string(40, 'n') + " [<color=green>Started</color>]"},
        {CampaignRow(name41, CampaignLifecycle::Started), std::string(25, 'n') + "... [<color=green>Started</color>]"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected);
}

TEST(SellXMonitorText, PropertiesAreOneShortLine) {
    struct Case {
        std::string key, value, expected;
    };
    // Tabs, line breaks and runs of spaces each shrink to one space, so a carriage return with a
    // line feed gives a single one. In the last case the key counts towards the length: "Long: "
    // takes 6 characters and 74 of the value follow, 80 before the dots.
    const std::vector<Case> cases{
        {"ClaimedDays", "1,2,3", "ClaimedDays: 1,2,3"},
        {"Note", "a\tb\r\nc", "Note: a b c"},
        {"Gap", "a    b", "Gap: a b"},
        {"Gap", "a      b", "Gap: a b"},
        {"Long", std::string(80, 'x'), "Long: " + std::string(74, 'x') + "..."},
    };
    for (const auto& c : cases) EXPECT_EQ(SellXMonitorText::Property(c.key, c.value), c.expected) << c.key;
}

TEST(SellXMonitorText, TemplateDataIsIndentedWithItsStructureColoured) {
    // The input is compact, so the line breaks and two-space steps come from the function. Keys,
    // braces and brackets are coloured; string and number values stay plain.
    EXPECT_EQ(SellXMonitorText::ColouredJson(R"({"Offer":{"Price":"FREE","Days":[1,2]}})"),
              "<color=purple>{</color>\n"
              "  <color=#02A6FF>\"Offer\"</color>: <color=purple>{</color>\n"
              "    <color=#02A6FF>\"Price\"</color>: \"FREE\",\n"
              "    <color=#02A6FF>\"Days\"</color>: <color=yellow>[</color>\n"
              "      1,\n"
              "      2\n"
              "    <color=yellow>]</color>\n"
              "  <color=purple>}</color>\n"
              "<color=purple>}</color>");
    // Text that does not parse as JSON comes back unchanged, without colour, even though it
    // contains a brace.
    EXPECT_EQ(SellXMonitorText::ColouredJson("not json {"), "not json {");
}

struct SellXMonitorTest : ::testing::Test {
    sellxworld::World world;

    // The order matters: the content folder and the campaigns are in place before the monitor is
    // shown, and the frames after it let the rows appear before they are expanded.
    void SetUp() override {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        world.Apply(sellxworld::Document({sellxworld::Campaign("Spring", {sellxworld::Event("SpringOffer"), sellxworld::Event("SpringNews")})}),
                    true);
        world.Frame();
        SellXMonitor::Show(world.engine, nullptr);
        world.Frame(2);
        // Rows inside a closed row are not drawn and do not follow the engine.
        SellXMonitor::Instance()->_expandAllButton->onClick.Invoke();
        world.Frame();
    }
    // Also runs after tests that have closed the monitor themselves, so Hide has to accept that
    // nothing is showing.
    void TearDown() override {
        SellXMonitor::Hide();
        world.Frame();
    }
    template <class Row>
    std::vector<Row*> Rows(bool includeInactive = true) {
        std::vector<Row*> rows;
        // The search takes in inactive objects. With includeInactive false, rows are then judged
        // by activeInHierarchy, which also drops an active row below an inactive parent. The
        // monitor must have an instance when this is called.
        for (auto* row : SellXMonitor::Instance()->gameObject()->FindAllInChildren<Row>(true))
            if (includeInactive || row->gameObject()->activeInHierarchy()) rows.push_back(row);
        return rows;
    }
    // Finds the row by its object name, hidden or not, so tests can ask whether a filtered row is
    // active. Returns null when the event has no row.
    SellXEventStatusMonitor* EventRowNamed(const std::string& name) {
        for (auto* row : Rows<SellXEventStatusMonitor>())
            if (row->gameObject()->name == "EventStatus_" + name) return row;
        return nullptr;
    }
};

TEST_F(SellXMonitorTest, ShowsEveryCampaignAndEventWithItsLifecycleEveryFrame) {
    ASSERT_TRUE(SellXMonitor::IsShowing());
    auto* shown = SellXMonitor::Instance();
    // Showing again while the monitor is open must keep the existing overlay and not build a
    // second one.
    SellXMonitor::Show(world.engine, nullptr);
    EXPECT_EQ(SellXMonitor::Instance(), shown) << "one overlay at a time";

    const auto campaigns = Rows<SellXCampaignStatusMonitor>();
    ASSERT_EQ(campaigns.size(), 1u);
    EXPECT_EQ(campaigns[0]->gameObject()->name, "CampaignStatus_Spring");
    // The expected lifecycle is read from the engine, so the check does not depend on how far the
    // campaign has got after the fixture's frames.
    EXPECT_EQ(campaigns[0]->_text->text(), CampaignRow("Spring", world.CampaignNamed("Spring")->CampaignState()->lifecycle));
    EXPECT_TRUE(campaigns[0]->_buttonsOn->activeSelf()) << "a campaign with events can open";
    ASSERT_NE(EventRowNamed("SpringOffer"), nullptr);
    ASSERT_NE(EventRowNamed("SpringNews"), nullptr);

    // Writes the state directly, without telling the monitor. One frame later the labels must
    // match, which shows that the rows read the engine again by themselves.
    world.EventNamed("Spring", "SpringOffer")->EventState()->lifecycle = EventLifecycle::WillEnd;
    world.CampaignNamed("Spring")->CampaignState()->lifecycle = CampaignLifecycle::WillEnd;
    world.Frame();
    EXPECT_EQ(EventRowNamed("SpringOffer")->_text->text(), "SpringOffer [<color=orange>WillEnd</color>]");
    EXPECT_EQ(campaigns[0]->_text->text(), "Spring [<color=orange>WillEnd</color>]");

    SellXMonitor::Hide();
    EXPECT_FALSE(SellXMonitor::IsShowing());
    SellXMonitor::Show(world.engine, nullptr);
    EXPECT_TRUE(SellXMonitor::IsShowing()) << "the kept template shows again";
}

TEST_F(SellXMonitorTest, TheEventsFilterShowsOnlyMatchingEventRows) {
    SellXMonitor::Instance()->_eventsFilterToggle->SetIsOn(true);
    // Matching ignores case and accepts part of a name: "offer" finds SpringOffer but not
    // SpringNews. The campaign row stays because one of its events matches.
    SellXMonitor::Instance()->_filterInput->SetText("offer");
    world.Frame();
    EXPECT_TRUE(EventRowNamed("SpringOffer")->gameObject()->activeSelf());
    EXPECT_FALSE(EventRowNamed("SpringNews")->gameObject()->activeSelf());
    EXPECT_TRUE(Rows<SellXCampaignStatusMonitor>()[0]->gameObject()->activeSelf());

    // No frame runs between the new text and the check, so the filter has to be applied as the
    // text changes.
    SellXMonitor::Instance()->_filterInput->SetText("winter");
    EXPECT_FALSE(Rows<SellXCampaignStatusMonitor>()[0]->gameObject()->activeSelf()) << "no event matched";

    // With the toggle off the text is held against campaign names, and "spr" matches Spring.
    SellXMonitor::Instance()->_eventsFilterToggle->SetIsOn(false);
    SellXMonitor::Instance()->_filterInput->SetText("spr");
    EXPECT_TRUE(Rows<SellXCampaignStatusMonitor>()[0]->gameObject()->activeSelf()) << "on campaigns, by the campaign's name";
    EXPECT_TRUE(EventRowNamed("SpringNews")->gameObject()->activeSelf());

    SellXMonitor::Instance()->_clearFilterButton->onClick.Invoke();
    EXPECT_EQ(SellXMonitor::Instance()->_filterInput->text(), "");
}

TEST_F(SellXMonitorTest, AStateKeyAddedToAnEventAddsItsRowWithinAFrameAndLeavesWithIt) {
    auto* row = EventRowNamed("SpringOffer");
    ASSERT_NE(row, nullptr);
    // Taken by reference, so the edits below reach the engine's own state and not a copy.
    auto& state = world.EventNamed("Spring", "SpringOffer")->EventState()->state;
    // Starts from an empty state, so the row counts below do not depend on keys the event may have
    // received when it started.
    state.clear();
    world.Frame();
    EXPECT_TRUE(row->_properties.empty());
    EXPECT_TRUE(row->_buttonsOff->activeSelf()) << "nothing to open";

    state["ClaimedDays"] = "1,2,3";
    world.Frame();
    ASSERT_EQ(row->_properties.size(), 1u);
    EXPECT_EQ(row->_properties.at("ClaimedDays")->_text->text(), "ClaimedDays: 1,2,3");
    EXPECT_FALSE(row->_properties.at("ClaimedDays")->_editButton->gameObject()->activeSelf()) << "the monitor only reads";
    EXPECT_TRUE(row->_buttonsOn->activeSelf());

    // Removing the key must remove its row too, or the monitor would go on showing a value the
    // event no longer has.
    state.erase("ClaimedDays");
    world.Frame();
    EXPECT_TRUE(row->_properties.empty());
}

TEST_F(SellXMonitorTest, ACampaignThatLeavesTheEngineLosesItsRowAndANewOneGetsOne) {
    world.Apply(sellxworld::Document({sellxworld::Campaign("Summer", {sellxworld::Event("SummerOffer")})}), false);
    world.Frame(2);
    std::vector<std::string> names;
    for (auto* row : Rows<SellXCampaignStatusMonitor>(false)) names.push_back(row->gameObject()->name);
    // The expected names come from the engine's own map, so the test does not assume when the old
    // campaign leaves. Comparing whole lists also catches leftover rows and a differing order.
    std::vector<std::string> expected;
    for (const auto& [name, campaign] : world.engine->Campaigns()) expected.push_back("CampaignStatus_" + name);
    EXPECT_EQ(names, expected);
    // Comparing with the engine alone would pass if the new campaign had never arrived, so its row
    // is looked for by name.
    EXPECT_NE(std::find(names.begin(), names.end(), "CampaignStatus_Summer"), names.end());
}

TEST_F(SellXMonitorTest, TheDeveloperOptionOpensTheMonitorOverTheInterfaceAndClosesIt) {
    // The fixture has already opened a monitor. The option toggles, so without this the first
    // press would close it and not open one under the overlay.
    SellXMonitor::Hide();
    auto* overlay = platform::GameObject::Create("Overlay", platform::TransformKind::Rect);
    auto uiRoot = std::make_shared<fakes::UIRootService>();
    uiRoot->overlay = overlay->GetComponent<platform::RectTransform>();
    // Registers the world's own engine and the fake UI root, so the test can check that the
    // monitor opened by the option reads this engine and sits under this overlay.
    auto container = platform::Container::Build([&](platform::ContainerBuilder& builder) {
        builder.RegisterInstance(std::static_pointer_cast<ISellXSystem>(world.engine)).As<ISellXSystem>();
        builder.RegisterInstance(std::static_pointer_cast<IUIRootService>(uiRoot)).As<IUIRootService>();
    });
    // Held by pointer so that the options can be destroyed in the middle of the test.
    auto options = std::make_unique<GameScopeDebugOptions>(container);
    platform::DevOption* toggle = nullptr;
    // Iterates by reference because the address of the match is kept. The pointer is usable only
    // while the options live.
    for (auto& option : options->options())
        if (option.category() == "SellX" && option.name() == "ToggleSellXMonitor") toggle = &option;
    ASSERT_NE(toggle, nullptr);

    toggle->Press();
    ASSERT_TRUE(SellXMonitor::IsShowing());
    EXPECT_EQ(SellXMonitor::Instance()->transform()->parent(), uiRoot->overlay);
    EXPECT_EQ(SellXMonitor::Instance()->_sellXSystem, world.engine);
    toggle->Press();
    EXPECT_FALSE(SellXMonitor::IsShowing());

    // Opens the monitor once more so that destroying the options has something to close. The
    // toggle must not be pressed after the reset, as it pointed into them.
    toggle->Press();
    options.reset();
    EXPECT_FALSE(SellXMonitor::IsShowing()) << "the monitor goes with the game scope whose engine it reads";
    // The overlay goes last, after the monitor that was parented to it has been closed.
    platform::Object::Destroy(overlay);
    world.Frame();
}

}  // namespace

}  // namespace quorvex::tests::SellXMonitorTest

#endif
