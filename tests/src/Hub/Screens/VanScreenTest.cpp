/*
 * Checks VanScreen against a screen created by the fixture's screen system, covering its page
 * moves, curtain, position and outlines. VanTest makes a fresh screen before a test body runs, and
 * the tests read its fields directly to see which timeline a director was given. Animations come
 * back as tasks, so a test starts one, looks at the state it has set at once, then steps frames
 * until the task ends, fails or is cancelled.
 */
#include "Hub/Screens/VanScreen.h"

#include <array>
#include <memory>
#include <string>

#include "platform/Exceptions.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/tasks/CancellationToken.h"

#include "MetaScreenFixture.h"

using namespace quorvex;

namespace quorvex::tests::VanScreenTest {

namespace {

struct VanTest : metascreens::MetaScreenFixture {
    VanScreen* van = nullptr;

    void SetUp() override {
        MetaScreenFixture::SetUp();
        van = screens->CreateScreen<VanScreen>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use van
        // without a null check.
        ASSERT_NE(van, nullptr);
    }
};

using VanTimeline = platform::ObjectRef<platform::TimelineAsset> VanScreen::*;

}  // namespace

TEST_F(VanTest, EachMoveBetweenTwoPagesPlaysItsOwnTimeline) {
    // Character, Meta and Trials reach one another in six directed moves. Evolve and Store occur
    // just as starting pages with three moves apiece, which makes 6 + 3 + 3 = 12 rows.
    const std::array<std::pair<MetaMainScreenTransitionType, VanTimeline>, 12> moves{{
        {MetaMainScreenTransitionType::FromCharacterToMeta, &VanScreen::_characterToMetaTimeline},
        {MetaMainScreenTransitionType::FromCharacterToTrials, &VanScreen::_characterToTrialsTimeline},
        {MetaMainScreenTransitionType::FromMetaToCharacter, &VanScreen::_metaToCharacterTimeline},
        {MetaMainScreenTransitionType::FromMetaToTrials, &VanScreen::_metaToTrialsTimeline},
        {MetaMainScreenTransitionType::FromTrialsToCharacter, &VanScreen::_trialsToCharacterTimeline},
        {MetaMainScreenTransitionType::FromTrialsToMeta, &VanScreen::_trialsToMetaTimeline},
        {MetaMainScreenTransitionType::FromEvolveToCharacter, &VanScreen::_evolveToCharacterTimeline},
        {MetaMainScreenTransitionType::FromEvolveToMeta, &VanScreen::_evolveToMetaTimeline},
        {MetaMainScreenTransitionType::FromEvolveToTrials, &VanScreen::_evolveToTrialsTimeline},
        {MetaMainScreenTransitionType::FromStoreToCharacter, &VanScreen::_storeToCharacterTimeline},
        {MetaMainScreenTransitionType::FromStoreToTrials, &VanScreen::_storeToTrialsTimeline},
        {MetaMainScreenTransitionType::FromStoreToMeta, &VanScreen::_storeToMetaTimeline},
    }};
    // The vector holds the shared ownership until the test ends, because the screen's fields are
    // given bare pointers.
    std::vector<std::shared_ptr<platform::TimelineAsset>> timelines;
    for (const auto& [type, field] : moves) {
        timelines.push_back(std::make_shared<platform::TimelineAsset>("move" + std::to_string(static_cast<int>(type)), 0.3));
        // The row's pointer to member selects the field. The whole table is filled before the
        // first move plays, so a type wired to the wrong field shows up as another row's asset.
        van->*field = timelines.back().get();
    }
    for (size_t i = 0; i < moves.size(); ++i) {
        auto moved = van->PlayScreenTransitionAnimation(moves[i].first, {});
        EXPECT_EQ(van->_playableDirector->playableAsset(), timelines[i].get()) << i;
        EXPECT_FALSE(moved.IsCompleted()) << i;
        // Running the move to its end also proves that it takes at least one frame, and leaves no
        // earlier move running when the next row starts.
        EXPECT_GT(FramesUntilDone(moved), 0) << i;
    }
}

TEST_F(VanTest, NoMoveCompletesAtOnceAndAValueOutsideTheTableFailsNamingTheArgument) {
    platform::TimelineAsset* before = van->_playableDirector->playableAsset();
    auto none = van->PlayScreenTransitionAnimation(MetaMainScreenTransitionType::None, {});
    EXPECT_EQ(none.Status(), platform::TaskStatus::Succeeded);
    EXPECT_EQ(van->_playableDirector->playableAsset(), before);
    EXPECT_FALSE(van->_playableDirector->IsPlaying());

    // The cast lets numbers outside the table reach the method. The call itself does not throw:
    // the error is stored in the task and comes out at GetResult.
    for (int value : {13, -1}) {
        auto failed = van->PlayScreenTransitionAnimation(static_cast<MetaMainScreenTransitionType>(value), {});
        ASSERT_EQ(failed.Status(), platform::TaskStatus::Faulted) << value;
        try {
            failed.GetResult();
            FAIL() << value << " did not fail";
        } catch (const platform::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "transitionType") << value;
            EXPECT_NE(std::string(error.what()).find(std::to_string(value)), std::string::npos) << error.what();
        }
    }
}

TEST_F(VanTest, WithoutAnIntroTimelineTheCurtainDoesNothing) {
    van->Hide();
    // With the van hidden first, its still being inactive afterwards shows that the missing
    // timeline is noticed before the object is activated.
    van->_curtainIntroTimeline = nullptr;
    auto intro = van->PlayCurtainIntroAnimationAsync({});
    EXPECT_EQ(intro.Status(), platform::TaskStatus::Succeeded);
    EXPECT_FALSE(van->gameObject()->activeSelf());
}

TEST_F(VanTest, TheCurtainIntroShowsAHiddenVanAndEndsWhenItsTimelineHasPlayed) {
    van->Hide();
    auto intro = van->PlayCurtainIntroAnimationAsync({});
    // No frame has been stepped yet, so activation and the choice of timeline must happen within
    // the call itself.
    EXPECT_TRUE(van->gameObject()->activeSelf());
    auto* curtain = van->_curtainPlayableDirector.Get();
    EXPECT_TRUE(curtain->gameObject()->activeSelf());
    EXPECT_EQ(curtain->playableAsset(), van->_curtainIntroTimeline.Get());
    EXPECT_GT(FramesUntilDone(intro), 0);
    EXPECT_EQ(intro.Status(), platform::TaskStatus::Succeeded);

    platform::CancellationTokenSource cancel;
    auto outro = van->PlayCurtainOutroAnimationAsync(cancel.Token());
    EXPECT_EQ(curtain->playableAsset(), van->_curtainOutroTimeline.Get());
    cancel.Cancel();
    // The step gives the outro's wait a frame in which to notice the cancelled token. The task
    // must then be Canceled, not Succeeded.
    runtime.Step(0.1);
    EXPECT_EQ(outro.Status(), platform::TaskStatus::Canceled);
}

TEST_F(VanTest, DestroyingTheDirectorDuringAMoveEndsTheWait) {
    auto moved = van->PlayScreenTransitionAnimation(MetaMainScreenTransitionType::FromMetaToTrials, {});
    runtime.Step(0.1);
    ASSERT_FALSE(moved.IsCompleted());
    platform::Object::Destroy(van->_playableDirector.Get());
    // Zero is accepted as well, since the wait may end as soon as the director is gone. What
    // matters is that it ends, and as a success.
    EXPECT_GE(FramesUntilDone(moved, 0.1, 3), 0);
    EXPECT_EQ(moved.Status(), platform::TaskStatus::Succeeded);
}

TEST_F(VanTest, TheVanMovesOnlyAlongXAndBothOutlinesSwitchTogether) {
    van->Hide();
    // Distinct non-zero y and z values reveal a setter that clears or swaps the other axes: (5, 6,
    // 7) must become (-146.61, 6, 7).
    van->_vanTransform->SetLocalPosition({5, 6, 7});
    van->SetVanToXPosition(-146.61f);
    EXPECT_TRUE(van->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(van->GetVanXPosition(), -146.61f);
    EXPECT_EQ(van->_vanTransform->localPosition().y, 6);
    EXPECT_EQ(van->_vanTransform->localPosition().z, 7);

    // Switching off and then on checks both directions whatever state the outlines start in.
    van->SetOutlineActiveState(false);
    EXPECT_FALSE(van->_outlineGameObject->activeSelf());
    EXPECT_FALSE(van->_secretsOutlineGameObject->activeSelf());
    van->SetOutlineActiveState(true);
    EXPECT_TRUE(van->_outlineGameObject->activeSelf());
    EXPECT_TRUE(van->_secretsOutlineGameObject->activeSelf());
}

}  // namespace quorvex::tests::VanScreenTest
