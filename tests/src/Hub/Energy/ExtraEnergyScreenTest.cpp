/*
 * Exercises the extra energy popup by itself: its labels, its feedback texts and its show and
 * hide. SetUp builds a real screen system over the shipped configuration and creates the popup
 * from it, so the field references of the template are tested along with the code. Animations are
 * tasks that move on only as the runtime is stepped, which Ends does.
 */
#include "Hub/Energy/ExtraEnergyScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/runtime/Runtime.h"

#include "Game/Screens/GameScreenSystem.h"
#include "UI/UIRootService.h"
#include "support/FakeHandlers.h"
#include "support/RepoContent.h"

using namespace quorvex;

namespace quorvex::tests::ExtraEnergyScreenTest {

using SoundHandler = fakes::Handler<PlaySoundRequest, PlaySoundResponse>;

// The popup as the game scope's screen system makes it from the shipped template.
struct ExtraEnergyScreenTest : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<SoundHandler> sounds = std::make_shared<SoundHandler>();
    std::shared_ptr<GameScreenSystem> screens;
    ExtraEnergyScreen* screen = nullptr;

    // The content root has to be set before the configuration is loaded. Of the optional
    // collaborators only the sound handler is given; the rest are null.
    void SetUp() override {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        auto config = platform::BuiltinAssets::Load<GameScreenConfiguration>("Game/GameScreenConfiguration");
        ASSERT_FALSE(config.IsNull());
        screens = std::make_shared<GameScreenSystem>(config, nullptr, nullptr, sounds, nullptr, nullptr, nullptr, nullptr,
                                                     std::make_shared<UIRootService>(nullptr));
        screen = screens->CreateScreen<ExtraEnergyScreen>();
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override {
        // TearDown also runs when an assertion in SetUp has failed, and then screens may still be
        // null.
        if (screens) screens->Dispose();
        runtime.Step();
    }
    // Steps at most 100 times by 0.05 s, so an animation has 5 s of runtime to finish. A task that
    // hangs gives false instead of an endless loop, and one already done takes no step.
    bool Ends(const platform::Task<>& task) {
        for (int i = 0; i < 100 && !task.IsCompleted(); ++i) runtime.Step(0.05);
        return task.IsCompleted();
    }
    std::string LastSound() const { return sounds->requests.empty() ? "" : sounds->requests.back().id; }
};

TEST_F(ExtraEnergyScreenTest, LabelsShowPricesAndUsesPlainAndAmountsWithAnX) {
    screen->SetFirstPanelGemsRequiredText(50);
    screen->SetFirstPanelEnergyAmountText(20);
    screen->SetSecondEnergyAmountText(10);
    screen->SetFirstPanelAvailableOptions(3);
    screen->SetSecondPanelAvailableOptions(0);
    EXPECT_EQ(screen->_firstPanelGemsRequiredText->text(), "50");
    EXPECT_EQ(screen->_firstPanelEnergyAmountText->text(), "x20");
    EXPECT_EQ(screen->_secondPanelEnergyAmountText->text(), "x10");
    EXPECT_EQ(screen->_firstPanelAvailableOptionsText->text(), "3");
    EXPECT_EQ(screen->_secondPanelAvailableOptionsText->text(), "0");
}

TEST_F(ExtraEnergyScreenTest, AFlyTextPlayedTwiceMovesToTheNewerXAndKeepsItsHeight) {
    platform::RectTransform* rect = screen->_maxEnergyFlyText->rectTransform();
    const float y = rect->anchoredPosition.y;
    auto first = screen->PlayMaxEnergyFlyText(-120.0f, {});
    // No step has been taken yet: the position and the activation are set in the call itself and
    // not on the first frame.
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, -120.0f);
    EXPECT_TRUE(screen->_maxEnergyFlyText->gameObject()->activeSelf());
    // Starts while the first run is still going, so it has to take the text over from it.
    auto second = screen->PlayMaxEnergyFlyText(85.0f, {});
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 85.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, y);
    EXPECT_TRUE(Ends(second));
    // The run that was replaced must complete too, or whoever awaits it would wait forever.
    EXPECT_TRUE(Ends(first));
}

TEST_F(ExtraEnergyScreenTest, EveryFeedbackPlaysItsOwnText) {
    const std::vector<std::pair<std::function<platform::Task<>()>, UIFlyTextBase*>> cases{
        {[this] { return screen->PlayCannotBuyFlyText(40.0f, {}); }, screen->_cannotBuyFlyText.Get()},
        {[this] { return screen->PlayNotAvailableFlyText(40.0f, {}); }, screen->_notAvailableFlyText.Get()},
        {[this] { return screen->PlayNotEnoughGemsFlyText(40.0f, {}); }, screen->_notEnoughGemsFlyText.Get()},
        {[this] { return screen->PlayMaxEnergyFlyText(40.0f, {}); }, screen->_maxEnergyFlyText.Get()},
        {[this] { return screen->PlayAdNotAvailableFlyText(40.0f, {}); }, screen->_adNotAvailableFlyText.Get()},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        ASSERT_NE(cases[i].second, nullptr) << i;
        // Clears what the last round left active, so the check after this sees only what this call
        // switched on.
        for (const auto& other : cases) other.second->gameObject()->SetActive(false);
        auto played = cases[i].first();
        // Compares all five texts: the one played must be active and the other four must not be,
        // which catches a call wired to the wrong field.
        for (size_t j = 0; j < cases.size(); ++j) EXPECT_EQ(cases[j].second->gameObject()->activeSelf(), i == j) << i << " " << j;
        EXPECT_TRUE(Ends(played));
    }
}

TEST_F(ExtraEnergyScreenTest, ShowOpensWithItsSoundAndHideClosesAndDeactivates) {
    // Starts from a hidden popup, so that being active afterwards is the work of Show.
    screen->HideImmediate();
    auto shown = screen->Show({});
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_EQ(LastSound(), "ui_popup_open");
    EXPECT_TRUE(Ends(shown));
    auto hidden = screen->Hide({});
    EXPECT_EQ(LastSound(), "ui_popup_close");
    EXPECT_TRUE(screen->gameObject()->activeSelf()) << "until the hide animation has ended";
    EXPECT_TRUE(Ends(hidden));
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

}  // namespace quorvex::tests::ExtraEnergyScreenTest
