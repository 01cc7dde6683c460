/*
 * Tests the hub's tutorial coordination on its own, with a host that answers from plain fields the
 * test fills in. The first test scripts the tutorial's answers, asks the flow what is pending,
 * lets it navigate, and compares the page switches the host recorded. The second lets the flow
 * switch the meta interface and reads the active state of the van, the bar and the visuals root.
 * The flow is built once in SetUp, while the tests change the host's fields afterwards, so the
 * flow has to ask the host at the moment of each call.
 */
#include "Hub/State/HubTutorialFlow.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"

#include "../Screens/MetaScreenFixture.h"
#include "Hub/Screens/BottomHudScreen.h"
#include "Hub/Screens/VanScreen.h"
#include "HubStateWorld.h"
#include "support/FakeHandlers.h"

using namespace hubworld;
namespace quorvex::tests::HubTutorialFlowTest {

using PageTutorial = IMetagameTutorialSystem::PageTutorial;

// The hub's tutorial, van and bottom bar as the test sets them; page switches are recorded.
class TutorialHost final : public IHubTutorialFlowHost {
public:
    std::shared_ptr<IMetagameTutorialSystem> tutorial;
    VanScreen* van = nullptr;
    BottomHudScreen* bar = nullptr;
    std::vector<ActiveScreen> switches;
    // The number is not used; the pointer gives HubLifetime something that lives as long as the
    // host.
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);

    std::shared_ptr<void> HubLifetime() override { return lifetime; }
    std::shared_ptr<IMetagameTutorialSystem> metagameTutorialSystem() const override { return tutorial; }
    VanScreen* vanScreen() const override { return van; }
    BottomHudScreen* bottomHudScreen() const override { return bar; }
    // Answers with a finished task, so a navigation through it can complete without a frame being
    // run.
    Task<bool> SwitchToScreen(ActiveScreen next, CancellationToken) override {
        switches.push_back(next);
        return Task<bool>::FromResult(true);
    }
};

// The coordination alone, over the hub's real van and bar and a recording tutorial.
struct HubTutorialFlowTest : metascreens::MetaScreenFixture {
    CallLog log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<RecordingTutorial> tutorial = std::make_shared<RecordingTutorial>(log);
    std::shared_ptr<fakes::Handler<UIRootRequest, UIRootResponse>> uiRoot =
        std::make_shared<fakes::Handler<UIRootRequest, UIRootResponse>>();
    TutorialHost host;
    // Optional because its dependencies are ready only in SetUp. Declared after host, so it is
    // destroyed before the host it works with.
    std::optional<HubTutorialFlow> flow;

    void SetUp() override {
        MetaScreenFixture::SetUp();
        host.tutorial = tutorial;
        HubTutorialFlow::Dependencies d;
        d.uiRoot = uiRoot;
        flow.emplace(std::move(d), host);
    }
    // The flag marks the page's step as due; a default PageTutorial stands for a page with nothing
    // due.
    static PageTutorial Due() { return PageTutorial{{}, true}; }
};

TEST_F(HubTutorialFlowTest, TheDuePageIsTheStoreBeforeTheCharacterPageBeforeEvolveAndAMetaStepStaysHome) {
    struct Case {
        const char* what;
        bool store, character, evolve, meta, playing;
        std::vector<ActiveScreen> switches;
        // Differs from pending in the Meta row alone: that step belongs to the page the hub
        // already shows, so it counts as pending but not as pending elsewhere. A playing step
        // counts for both, yet causes no switch.
        bool pendingElsewhere;
        bool pending;
    } cases[] = {
        {"all three", true, true, true, false, false, {ActiveScreen::Store}, true, true},
        {"character and evolve", false, true, true, false, false, {ActiveScreen::Character}, true, true},
        {"evolve", false, false, true, false, false, {ActiveScreen::Evolve}, true, true},
        {"a Meta step", false, false, false, true, false, {}, false, true},
        {"a step playing", false, false, false, false, true, {}, true, true},
        {"none", false, false, false, false, false, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag is copied into the lambda, because the tutorial keeps the lambda after this
        // pass of the loop is over.
        tutorial->storeTutorial = [due = c.store] { return due ? Due() : PageTutorial{}; };
        tutorial->characterTutorial = [due = c.character] { return due ? Due() : PageTutorial{}; };
        tutorial->evolveTutorial = [due = c.evolve] { return due ? Due() : PageTutorial{}; };
        tutorial->metaTutorial.hasTutorial = c.meta;
        tutorial->playing = c.playing;
        // All rows share one host, so the switches of the row before must go first.
        host.switches.clear();
        EXPECT_EQ(flow->HasPendingTutorialsInOtherStates(), c.pendingElsewhere);
        EXPECT_EQ(flow->HasPendingTutorials(), c.pending);
        const Task<> navigated = flow->NavigateToStateWithPendingTutorial({});
        // No frames are run here: the navigation must be finished on return, or the recorded
        // switches could still be incomplete.
        ASSERT_TRUE(navigated.IsCompleted());
        EXPECT_EQ(host.switches, c.switches);
    }
    // Before the entry resolves the tutorial nothing is pending and nothing switches.
    host.tutorial = nullptr;
    // A store step that is due would switch the page, so the missing tutorial alone explains the
    // empty results below.
    tutorial->storeTutorial = [] { return Due(); };
    host.switches.clear();
    EXPECT_FALSE(flow->HasPendingTutorials());
    EXPECT_TRUE(flow->NavigateToStateWithPendingTutorial({}).IsCompleted());
    EXPECT_TRUE(host.switches.empty());
}

TEST_F(HubTutorialFlowTest, TheMetaInterfaceGoesOffAndOnAsOneWithTheDisplaysTheHubHas) {
    platform::GameObject* visuals = platform::GameObject::Create("MetaVisuals");
    uiRoot->response = UIRootResponse{platform::ObjectRef<platform::Transform>(visuals->transform())};
    host.van = screens->CreateScreen<VanScreen>();
    host.bar = screens->CreateScreen<BottomHudScreen>();
    ASSERT_NE(host.van, nullptr);
    ASSERT_NE(host.bar, nullptr);
    // Off comes first, so the second pass starts from inactive objects and has to turn them on
    // again.
    for (bool active : {false, true}) {
        SCOPED_TRACE(active);
        flow->SetMetaUiActive(active);
        EXPECT_EQ(visuals->activeSelf(), active);
        EXPECT_EQ(host.van->gameObject()->activeSelf(), active);
        EXPECT_EQ(host.bar->gameObject()->activeSelf(), active);
    }
    ASSERT_FALSE(uiRoot->requests.empty());
    // The scripted response is one fixed transform, so the requested root type has to be checked
    // separately.
    EXPECT_EQ(uiRoot->requests.back().rootType, UIRootRequest::RootType::MetaVisuals);
    // Before the entry makes the displays only the roots are switched.
    host.van = nullptr;
    host.bar = nullptr;
    // The loop left the visuals active, so finding them inactive below proves the call did its
    // work with no van and no bar.
    flow->SetMetaUiActive(false);
    EXPECT_FALSE(visuals->activeSelf());
}

}  // namespace quorvex::tests::HubTutorialFlowTest
