/*
 * Runs the trials popup state under a real GameManager and container, with fakes for the screens
 * and the localized texts. A test pushes the state with a context, steps a few frames so the
 * screen appears, and then taps buttons by publishing click messages. The popup's task completes
 * when it closes, and its decision is read back from the trialData that the test's context still
 * points to. Nothing advances between calls to Frames, so each push or tap is followed by some.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/GameManager/GameManager.h"
#include "Level/Trials/GameStateTrialsInfo.h"
#include "Level/Trials/TrialsScreenInfo.h"
#include "platform/di/Container.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Tasks.h"
#include "platform/tasks/Waits.h"
#include "support/FakeScreenSystem.h"
#include "support/FakeHandlers.h"
#include "support/IdleRootState.h"
#include "support/SceneObjects.h"

using namespace quorvex;

namespace quorvex::tests::GameStateTrialsInfoTest {

using InfoRootState = support::IdleRootState;

// A reward view that writes its amount into a label of its own.
ResourceView* View(const char* name, platform::GameObject* parent) {
    auto* view = support::Child(name, parent)->AddComponent<ResourceView>();
    view->_amountText = support::Child("Amount", view->gameObject())->AddComponent<platform::TextLabel>();
    return view;
}

// Makes the popup on plain objects: four reward views with their numbers and the overlay.
MenuScreen* MakeInfoScreen(const ScreenClass&) {
    // The requested screen class is ignored, so whatever screen is asked for, this popup is what
    // comes back.
    auto* root = platform::GameObject::Create("TrialsScreenInfo");
    auto* screen = root->AddComponent<TrialsScreenInfo>();
    screen->_titleText = support::Child("Title", root)->AddComponent<platform::TextLabel>();
    screen->_descriptionText = support::Child("Description", root)->AddComponent<platform::TextLabel>();
    screen->_gemsReward = View("Gems", root);
    screen->_remnantsReward = View("Remnants", root);
    screen->_silverKeysReward = View("Silver", root);
    screen->_goldKeysReward = View("Gold", root);
    screen->_rewardsOverlay = support::Child("Overlay", root);
    // Starts hidden, so a visible overlay in a test proves that the state switched it on for a
    // claimed reward.
    screen->_rewardsOverlay->SetActive(false);
    return screen;
}

// The container's factories capture this and read the fields when a state is resolved, so a world
// has to stay where it was built. The runtime is declared first and therefore outlives the
// manager, the scope and the root task.
struct InfoWorld {
    platform::Runtime runtime;
    std::shared_ptr<platform::Broker<ButtonClickedMessage>> clicks = std::make_shared<platform::Broker<ButtonClickedMessage>>();
    std::shared_ptr<fakes::ScreenSystem> screens = std::make_shared<fakes::ScreenSystem>(MakeInfoScreen);
    std::shared_ptr<fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>> texts =
        std::make_shared<fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>>();
    std::shared_ptr<TrialsConfiguration> modifiers = std::make_shared<TrialsConfiguration>();
    std::shared_ptr<TrialRewardConfiguration> rewards = std::make_shared<TrialRewardConfiguration>();
    std::shared_ptr<platform::IObjectResolver> scope;
    std::shared_ptr<GameManager> manager;
    platform::Task<> root;

    InfoWorld() {
        // Answers each key with the key itself in angle brackets, so the expected texts show which
        // keys were asked for without depending on a real translation.
        texts->answer = [](const LocalizedStringRequest& request) { return LocalizedStringResponse{"<" + request.key + ">"}; };
        RaidModifierSettings gold;
        gold.vignette = true;
        gold.tougherEnemies = true;
        gold.doubleBosses = true;
        // Only a gold and a wood entry exist, which is why the medium case expects an empty
        // description.
        modifiers->mapTierModifiers.Set("2-gold", gold);
        RaidModifierSettings wood;
        wood.doubleEnemySpawning = true;
        modifiers->mapTierModifiers.Set("2-wood", wood);
        TrialDifficultyRewards map2;
        // The four numbers are gems, remnants, silver keys and gold keys, as the expected values
        // show: {5, 0, 1, 0} appears as "5", hidden, "1", hidden. No medium reward is set, so that
        // difficulty shows none of the four.
        map2.easyReward = TrialReward{5, 0, 1, 0};
        map2.hardReward = TrialReward{40, 8, 0, 2};
        // The key 3 has to equal the trialIndex that the tests put in their context, or no reward
        // would be found.
        rewards->trialRewards.Set(3, map2);
        scope = platform::Container::Build([this](platform::ContainerBuilder& builder) {
            builder.Register<InfoRootState>(platform::Lifetime::Transient, [](platform::IObjectResolver&) {
                       return std::make_shared<InfoRootState>();
                   })
                .AsSelf();
            // Transient, so each push resolves a new state object and nothing carries over from an
            // earlier popup.
            builder.Register<GameStateTrialsInfo>(platform::Lifetime::Transient, [this](platform::IObjectResolver&) {
                       GameStateTrialsInfo::Dependencies d;
                       d.buttonClickedSubscriber = clicks;
                       d.screenSystem = screens;
                       d.trialsConfiguration = modifiers;
                       d.trialRewardConfiguration = rewards;
                       d.localization = texts;
                       return std::make_shared<GameStateTrialsInfo>(std::move(d));
                   })
                .AsSelf();
        });
        manager = std::make_shared<GameManager>(scope, std::make_shared<platform::Broker<GameStateChangedMessage>>());
        root = manager->StartWithState<InfoRootState, int>(0, {});
        // One frame lets the root state start before a test pushes the popup on top of it.
        Frames(1);
    }
    // The manager is disposed here, while the runtime and the fakes its states use still exist.
    ~InfoWorld() { manager->Dispose(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(1.0 / 60);
    }
    // The message carries the screen's name as well as the button's, so a tap is addressed to this
    // popup's screen.
    void Tap(const std::string& button) { clicks->Publish(ButtonClickedMessage{"TrialsScreenInfo", button}); }
};

// Folds visibility and text into one string, so a case can expect either an amount or "hidden". It
// looks at the view's own active flag, not at its parents.
std::string Shown(const platform::ObjectRef<ResourceView>& view) {
    return view->gameObject()->activeSelf() ? view->GetTextValue() : "hidden";
}

TEST(GameStateTrialsInfo, ShowsTheTierModifiersAndRewardOfTheDifficulty) {
    struct Case {
        const char* name;
        TrialDifficulty difficulty;
        bool claimed;
        const char* description;
        const char* gems;
        const char* remnants;
        const char* silver;
        const char* gold;
    };
    // The hard description lists sight, bosses, then tougher enemies, although the settings above
    // are filled in another order: the order of the lines is part of what is checked. Each line
    // ends in a newline, the last one included.
    const Case cases[] = {
        {"hard is the gold tier", TrialDifficulty::Hard, false,
         "<RAIDS_SIGHT.REDUCED>\n<RAIDS_BOSSES.DOUBLED>\n<RAIDS_TOUGHER.ENEMIES>\n", "40", "8", "hidden", "2"},
        {"easy is the wood tier, already claimed", TrialDifficulty::Easy, true, "<RAIDS_ENEMIES.DOUBLED>\n", "5", "hidden", "1",
         "hidden"},
        {"medium has neither modifiers nor a reward", TrialDifficulty::Medium, false, "", "hidden", "hidden", "hidden", "hidden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps the screens and the disposed count of one case out of
        // the next.
        InfoWorld world;
        GameStateTrialsInfo::Context context;
        context.chapterName = "2. Desert";
        *context.trialData = TrialData{3, c.difficulty, false};
        context.isRewardClaimed = c.claimed;
        auto popup = world.manager->EnqueuePushState<GameStateTrialsInfo>(context);
        world.Frames(3);
        auto* screen = world.screens->Live<TrialsScreenInfo>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->_titleText->text(), "2. Desert");
        EXPECT_EQ(screen->_descriptionText->text(), c.description);
        EXPECT_EQ(Shown(screen->_gemsReward), c.gems);
        EXPECT_EQ(Shown(screen->_remnantsReward), c.remnants);
        EXPECT_EQ(Shown(screen->_silverKeysReward), c.silver);
        EXPECT_EQ(Shown(screen->_goldKeysReward), c.gold);
        EXPECT_EQ(screen->_rewardsOverlay->activeSelf(), c.claimed);
        // Closing disposes the screen, so the screen pointer is not read after this tap.
        world.Tap("CloseButton");
        world.Frames(3);
        ASSERT_TRUE(popup.IsCompleted());
        popup.GetResult();
        // Closing leaves the flag as the case set it, so the caller can tell a dismissed popup
        // from an accepted one.
        EXPECT_FALSE(context.trialData->shouldEnterTrial);
        // Exactly one: the screen is neither left behind nor disposed twice.
        EXPECT_EQ(world.screens->disposed, 1);
    }
}

TEST(GameStateTrialsInfo, StartAsksTheHubToEnterTheTrial) {
    InfoWorld world;
    GameStateTrialsInfo::Context context;
    *context.trialData = TrialData{3, TrialDifficulty::Hard, false};
    auto popup = world.manager->EnqueuePushState<GameStateTrialsInfo>(context);
    world.Frames(3);
    // A button the popup does not act on goes first, to show that the popup stays open and still
    // hears the Start tap that follows.
    world.Tap("RewardInfoButton");
    world.Frames(3);
    EXPECT_FALSE(popup.IsCompleted()) << "other buttons are ignored";
    world.Tap("StartButton");
    world.Frames(3);
    ASSERT_TRUE(popup.IsCompleted());
    // The context was passed to the push, yet the change is visible here, because the state writes
    // through the same trialData. Index and difficulty have to come back unchanged, since they
    // tell which trial to enter.
    EXPECT_TRUE(context.trialData->shouldEnterTrial);
    EXPECT_EQ(context.trialData->trialIndex, 3);
    EXPECT_EQ(context.trialData->trialDifficulty, TrialDifficulty::Hard);
}

}  // namespace quorvex::tests::GameStateTrialsInfoTest
