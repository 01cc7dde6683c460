/*
 * Drives the reward card through open, text in, text out and close, and checks which of its
 * objects show at each point. A test starts a sequence, reads what the call itself has set, then
 * steps the fixture's runtime until the returned task ends. Expected lengths are read from the
 * screen's own timelines, so the numbers follow the assets. Where the visible set matters,
 * ResetAll and SetPowerupStates run before ShowScreen.
 */
#include "Hub/Screens/FirstTime/PowerupsRewardFtueScreen.h"

#include <gtest/gtest.h>

#include "../MetaScreenFixture.h"

using namespace quorvex;

namespace quorvex::tests::PowerupsRewardFtueScreenTest {

struct PowerupsRewardFtueScreenTest : metascreens::MetaScreenFixture {
    PowerupsRewardFtueScreen* screen = nullptr;

    void SetUp() override {
        MetaScreenFixture::SetUp();
        screen = screens->CreateScreen<PowerupsRewardFtueScreen>();
        ASSERT_NE(screen, nullptr);
    }
    // An unset reference counts as not shown, so it is never dereferenced.
    static bool On(const platform::ObjectRef<platform::GameObject>& object) { return object.Get() && object->activeSelf(); }
    // What shows, in the order title, backdrop, hint, first power-up, second power-up, first text, second text.
    std::vector<bool> Shown() const {
        return {On(screen->_animatedTitle),      On(screen->_darkBackground), On(screen->_tapToContinueText),
                On(screen->_firstPowerupObject), On(screen->_secondPowerupObject), On(screen->_firstText),
                On(screen->_secondText)};
    }
    // The seconds a sequence takes at steps of 0.05 s.
    double Seconds(const platform::Task<>& task) { return FramesUntilDone(task, 0.05, 200) * 0.05; }
};

TEST_F(PowerupsRewardFtueScreenTest, TheCardIsHiddenUntilOpenedAndThenShowsTheChosenPowerup) {
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    screen->ResetAll();
    screen->SetPowerupStates(true, false);
    // The task is kept rather than waited for, so the checks up to the timing one see the card
    // before a frame has run.
    auto opened = screen->ShowScreen({});
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_EQ(screen->_playableDirector->playableAsset(), screen->_openScreenTimeline.Get());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, true, false, false, false})) << "title and hint wait for the open";
    // Time is counted in whole steps, so the result may lie almost one step above the timeline's
    // length: 1.02 s counted as 21 steps reads 1.05.
    EXPECT_NEAR(Seconds(opened), screen->_openScreenTimeline->duration, 0.051);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, true, false, false, false}));
}

TEST_F(PowerupsRewardFtueScreenTest, TheTextStepSwapsTitleAndPowerupForTheTextOfThatPowerup) {
    const struct {
        bool isFirst;
        std::vector<bool> shown;
    } cases[] = {
        {true, {false, true, true, false, false, true, false}},
        {false, {false, true, true, false, false, false, true}},
    };
    for (const auto& c : cases) {
        // Both cases share one screen, so a round starts from a reset and not from the texts of
        // the round before.
        screen->ResetAll();
        screen->SetPowerupStates(c.isFirst, !c.isFirst);
        ASSERT_GE(FramesUntilDone(screen->ShowScreen({}), 0.05, 200), 0);
        auto text = screen->EnableFirstText(true, c.isFirst);
        // No frame has run since the call, so the swap must happen at the start of the intro and
        // not at its end.
        EXPECT_EQ(Shown(), c.shown) << (c.isFirst ? "first" : "second");
        EXPECT_EQ(screen->_playableDirector->playableAsset(), screen->_textIntroTimeline.Get());
        EXPECT_NEAR(Seconds(text), screen->_textIntroTimeline->duration, 0.051);

        auto back = screen->EnableFirstText(false, c.isFirst);
        EXPECT_EQ(screen->_playableDirector->playableAsset(), screen->_textOutroTimeline.Get());
        EXPECT_NEAR(Seconds(back), screen->_textOutroTimeline->duration, 0.051);
        EXPECT_TRUE(On(screen->_animatedTitle));
        EXPECT_FALSE(On(c.isFirst ? screen->_firstText : screen->_secondText));
    }
}

TEST_F(PowerupsRewardFtueScreenTest, CloseLastsItsTimelineAndCancellationsLeaveTheirStepUndone) {
    ASSERT_GE(FramesUntilDone(screen->ShowScreen({}), 0.05, 200), 0);
    auto closed = screen->HideScreen({});
    // The card has to stay active while the close timeline plays, and goes off when the task has
    // ended.
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_NEAR(Seconds(closed), screen->_closeScreenTimeline->duration, 0.051);
    EXPECT_FALSE(screen->gameObject()->activeSelf());

    // The earlier open left the title on. It is switched off by hand so that the last check can
    // tell whether the cancelled open turned it on.
    screen->_animatedTitle->SetActive(false);
    platform::CancellationTokenSource token;
    auto opening = screen->ShowScreen(token.Token());
    // One step gets the open under way before the cancel, and the step after the cancel lets the
    // waiting task end.
    runtime.Step(0.05);
    token.Cancel();
    runtime.Step(0.05);
    ASSERT_TRUE(opening.IsCompleted());
    EXPECT_EQ(opening.Status(), platform::TaskStatus::Canceled);
    EXPECT_FALSE(On(screen->_animatedTitle)) << "the title stays off after a cancelled open";

    platform::CancellationTokenSource closing;
    // The cancelled open left the card active, so this close starts from a visible card and must
    // not switch it off.
    auto hiding = screen->HideScreen(closing.Token());
    closing.Cancel();
    runtime.Step(0.05);
    ASSERT_TRUE(hiding.IsCompleted());
    EXPECT_EQ(hiding.Status(), platform::TaskStatus::Canceled);
    EXPECT_TRUE(screen->gameObject()->activeSelf()) << "a cancelled close leaves the card on";
}

}  // namespace quorvex::tests::PowerupsRewardFtueScreenTest
