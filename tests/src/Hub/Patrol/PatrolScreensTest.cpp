/*
 * Builds a patrol popup from bare scene objects and checks its price label, claim buttons, gear
 * preview, and how it shows and hides. Each test calls Make first, then calls the screen's methods
 * directly and reads the widgets they touched. Where objects may have been removed, the runtime is
 * stepped before they are counted. One sound handler is shared by both popup kinds, so its request
 * list shows which of them made a sound.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Hub/Patrol/PatrolScreen.h"
#include "Hub/Patrol/QuickPatrolScreen.h"
#include "platform/runtime/Runtime.h"
#include "support/FakeHandlers.h"
#include "support/SceneObjects.h"

using namespace quorvex;

namespace quorvex::tests::PatrolScreensTest {

// A patrol popup on plain objects, its fields set before it is created, as a template's are.
struct PatrolScreensTest : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<fakes::Handler<PlaySoundRequest, PlaySoundResponse>> sounds =
        std::make_shared<fakes::Handler<PlaySoundRequest, PlaySoundResponse>>();
    std::shared_ptr<platform::Sprite> normal = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> shift = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> locked = std::make_shared<platform::Sprite>();
    PatrolScreen* screen = nullptr;

    // The root stays inactive until every field is set and the dependencies are injected, so the
    // screen first becomes active fully wired. A second call in one test builds another root and
    // moves the screen pointer to it.
    void Make(bool withLockedSprite, bool withRewardsParent = true) {
        auto* root = platform::GameObject::Create("PatrolScreen");
        root->SetActive(false);
        screen = root->AddComponent<PatrolScreen>();
        screen->_quickRewardEnergyRequiredText = support::Label("QuickPrice", root, "Quick patrol: ");
        screen->_claimText = support::Label("Claim", root, "Claim");
        screen->_claimInText = support::Label("ClaimIn", root);
        screen->_claimButtonImage = support::Child("ClaimButton", root)->AddComponent<platform::Image>();
        // This sprite must be in place before activation, because the tests expect it back as the
        // unlocked look.
        screen->_claimButtonImage->sprite = normal.get();
        screen->_extraShiftButtonImage = support::Child("QuickClaim_Button", root)->AddComponent<platform::Image>();
        screen->_extraShiftButtonImage->sprite = shift.get();
        if (withLockedSprite) screen->_lockedButtonSprite = locked.get();
        if (withRewardsParent) screen->_rewardsParent = support::Child("Rewards", root)->transform();
        // The template sits under an inactive parent, so it is not active in the hierarchy itself,
        // while a preview made from it under the rewards parent must be.
        auto* templates = support::Child("Templates", root);
        templates->SetActive(false);
        screen->_gearRewardPreviewPrefab = support::Child("GearPreview", templates);
        // The label is the template's first child, and the preview test reads the number through
        // GetChild(0).
        support::Label("Count", screen->_gearRewardPreviewPrefab.Get());
        screen->Inject(nullptr, nullptr, sounds, nullptr, nullptr, nullptr, nullptr);
        root->SetActive(true);
    }
    // Needs a rewards parent, since the pointer is dereferenced unchecked; the test that removes
    // the parent compares references instead.
    int RewardChildren() const { return screen->GetRewardsParent()->childCount(); }
};

TEST_F(PatrolScreensTest, TheEnergyPriceIsAppendedToTheLabelsOwnTextOnEachCall) {
    Make(true);
    screen->SetQuickRewardEnergyRequired(5);
    EXPECT_EQ(screen->_quickRewardEnergyRequiredText->text(), "Quick patrol: 5");
    // The second call starts from the text the first one left, so 5 after "Quick patrol: 5" gives
    // "Quick patrol: 55".
    screen->SetQuickRewardEnergyRequired(5);
    EXPECT_EQ(screen->_quickRewardEnergyRequiredText->text(), "Quick patrol: 55");
}

TEST_F(PatrolScreensTest, TheClaimStateSwapsTheLabelsAndLocksThePictureOnlyWithALockedSprite) {
    struct Case {
        bool withLockedSprite;
        // With a locked sprite the claim button must take it; without one it must keep the normal
        // picture even while the claim is unavailable.
        const platform::Sprite* lockedLook;
    };
    for (const Case& c : {Case{true, locked.get()}, Case{false, normal.get()}}) {
        Make(c.withLockedSprite);
        screen->SetClaimButtonState(false, "00:04:59");
        EXPECT_FALSE(screen->_claimText->gameObject()->activeSelf());
        EXPECT_TRUE(screen->_claimInText->gameObject()->activeSelf());
        EXPECT_EQ(screen->_claimInText->text(), "00:04:59");
        EXPECT_EQ(screen->_claimButtonImage->sprite.Get(), c.lockedLook);
        screen->SetExtraShiftButtonLocked(true);
        EXPECT_EQ(screen->_extraShiftButtonImage->sprite.Get(), c.withLockedSprite ? locked.get() : shift.get());

        // When claiming is possible the time text is not written: the hidden label still reads
        // "00:04:59" afterwards.
        screen->SetClaimButtonState(true, "ignored");
        EXPECT_TRUE(screen->_claimText->gameObject()->activeSelf());
        EXPECT_FALSE(screen->_claimInText->gameObject()->activeSelf());
        EXPECT_EQ(screen->_claimInText->text(), "00:04:59");
        EXPECT_EQ(screen->_claimButtonImage->sprite.Get(), normal.get()) << "the look it was created with";
        screen->SetExtraShiftButtonLocked(false);
        EXPECT_EQ(screen->_extraShiftButtonImage->sprite.Get(), shift.get());
    }
}

TEST_F(PatrolScreensTest, ThereIsOneGearPreviewAndClearingRemovesItWithTheRewards) {
    Make(true);
    // Stands in for another reward under the same parent; the screen did not create it, yet
    // ClearRewards must remove it too.
    support::Child("CoinsView", screen->GetRewardsParent()->gameObject());
    screen->ShowGearRewardPreview(2);
    // Asking for 2 and then 3 must leave a single preview showing "3", not two side by side.
    screen->ShowGearRewardPreview(3);
    runtime.Step();
    ASSERT_EQ(RewardChildren(), 2) << "the coins view and one preview";
    auto* preview = screen->_gearRewardPreviewInstance.Get();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->transform()->parent(), screen->GetRewardsParent());
    EXPECT_TRUE(preview->activeInHierarchy());
    EXPECT_EQ(preview->transform()->GetChild(0)->gameObject()->GetComponent<platform::TextLabel>()->text(), "3");

    screen->ClearRewards();
    runtime.Step();
    EXPECT_EQ(RewardChildren(), 0);
    EXPECT_TRUE(screen->_gearRewardPreviewInstance.IsNull());
}

TEST_F(PatrolScreensTest, WithoutARewardsParentNothingIsPreviewedOrCleared) {
    Make(true);
    // A preview made while the parent was there stays when the parent is gone.
    screen->ShowGearRewardPreview(1);
    // A separate reference to the preview tells whether the object itself survives, independently
    // of what the screen's own field holds later.
    const platform::ObjectRef<platform::GameObject> preview = screen->_gearRewardPreviewInstance;
    ASSERT_FALSE(preview.IsNull());
    screen->_rewardsParent = nullptr;
    screen->ClearRewards();
    screen->ShowGearRewardPreview(4);
    // The step gives a pending removal time to take effect, so the checks below would notice one.
    runtime.Step();
    EXPECT_FALSE(preview.IsNull());
    // Still the same object, so the request for 4 made no new preview.
    EXPECT_EQ(screen->_gearRewardPreviewInstance.Get(), preview.Get());
}

TEST_F(PatrolScreensTest, ThePatrolPopupHidesItselfSilentlyWhileTheQuickPatrolPlaysThePopupSounds) {
    Make(true);
    platform::CancellationTokenSource token;
    auto shown = screen->Show(token.Token());
    // Hide follows Show without a frame between them, which works here because both tasks finish
    // immediately.
    auto hidden = screen->Hide(token.Token());
    EXPECT_TRUE(shown.IsCompleted() && hidden.IsCompleted()) << "no animator: at once";
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_TRUE(sounds->requests.empty());

    auto* quick = platform::GameObject::Create("QuickPatrolScreen")->AddComponent<QuickPatrolScreen>();
    quick->Inject(nullptr, nullptr, sounds, nullptr, nullptr, nullptr, nullptr);
    auto quickShown = quick->Show(token.Token());
    auto quickHidden = quick->Hide(token.Token());
    // The handler was empty after the patrol popup, so both requests come from the quick patrol,
    // opening sound first.
    ASSERT_EQ(sounds->requests.size(), 2u);
    EXPECT_EQ(sounds->requests[0].id, "ui_popup_open");
    EXPECT_EQ(sounds->requests[1].id, "ui_popup_close");
    EXPECT_FALSE(quick->gameObject()->activeSelf());
}

}  // namespace quorvex::tests::PatrolScreensTest
