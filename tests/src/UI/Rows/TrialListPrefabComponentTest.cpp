/*
 * Checks the trial row: button names built from chapter and difficulty, the lock, completion and
 * chest states, and the fly text notice. The fixture creates a row with no template, giving it a
 * child object for each part and assigning the fields directly. Each test then calls one or two
 * row methods and reads the result from the scene objects. Difficulties are indexed 0 to 2 for
 * Easy, Medium and Hard, in the same order in the fixture's helpers and in the names the row
 * produces.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UI/Rows/TrialListPrefabComponent.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

using namespace quorvex;
namespace quorvex::tests::TrialListPrefabComponentTest {

using platform::TaskStatus;

namespace {

// Wraps the key in brackets, so a label shows both that it went through localisation and which key
// was asked for.
struct Localizer : TrialListPrefabComponent::LocalizationHandler {
    LocalizedStringResponse Invoke(const LocalizedStringRequest& request) override { return {"[" + request.key + "]"}; }
};

struct TrialRowTest : ::testing::Test {
    platform::Runtime runtime;
    // Member order matters here: the Runtime comes first, then the object, then the row added to
    // it, since each initialiser uses what stands before it.
    platform::GameObject* object = platform::GameObject::Create("Row", platform::TransformKind::Rect);
    TrialListPrefabComponent* row = object->AddComponent<TrialListPrefabComponent>();
    // Three separate sprites, so a comparison by address tells which difficulty's completed look
    // was applied. The fixture shares ownership, which keeps those addresses valid for the whole
    // test.
    std::shared_ptr<platform::Sprite> completed[3] = {std::make_shared<platform::Sprite>(),
                                                      std::make_shared<platform::Sprite>(),
                                                      std::make_shared<platform::Sprite>()};

    // Creates a rect object under the row. Passing false to SetParent keeps the local placement
    // instead of preserving the world one.
    platform::GameObject* Part(const std::string& name) {
        auto* part = platform::GameObject::Create(name, platform::TransformKind::Rect);
        part->transform()->SetParent(object->transform(), false);
        return part;
    }
    TrialRowTest() {
        row->_easyDifficultyButton = Part("Easy")->AddComponent<platform::Button>();
        row->_mediumDifficultyButton = Part("Medium")->AddComponent<platform::Button>();
        row->_hardDifficultyButton = Part("Hard")->AddComponent<platform::Button>();
        // The image sits on the same object as its button, so the completed sprite changes the
        // look of the button itself.
        row->_easyButtonImage = row->_easyDifficultyButton.Get()->gameObject()->AddComponent<platform::Image>();
        row->_mediumButtonImage = row->_mediumDifficultyButton.Get()->gameObject()->AddComponent<platform::Image>();
        row->_hardButtonImage = row->_hardDifficultyButton.Get()->gameObject()->AddComponent<platform::Image>();
        row->_completedEasyTrialSprite = completed[0];
        row->_completedMediumTrialSprite = completed[1];
        row->_completedHardTrialSprite = completed[2];
        row->_easyChestButton = Part("EasyChest")->AddComponent<platform::Button>();
        row->_mediumChestButton = Part("MediumChest")->AddComponent<platform::Button>();
        row->_hardChestButton = Part("HardChest")->AddComponent<platform::Button>();
        for (auto* chest : {&row->_easyChestButton, &row->_mediumChestButton, &row->_hardChestButton}) {
            // Chests start hidden, so a chest found active later was revealed by the row.
            chest->Get()->gameObject()->SetActive(false);
        }
        row->_woodLockedObject = Part("Wood");
        row->_silverLockedObject = Part("Silver");
        row->_goldLockedObject = Part("Gold");
        row->_titleText = object->AddComponent<platform::TextLabel>();
        row->_firstSprite = Part("First")->AddComponent<platform::Image>();
        row->_secondSprite = Part("Second")->AddComponent<platform::Image>();
        row->_thirdSprite = Part("Third")->AddComponent<platform::Image>();
    }
    // Valid for d from 0 to 2 only; there is no bounds check.
    platform::GameObject* Chest(int d) const {
        const platform::ObjectRef<platform::Button>* chests[] = {&row->_easyChestButton, &row->_mediumChestButton,
                                                                 &row->_hardChestButton};
        return chests[d]->Get()->gameObject();
    }
    // Null means the row has not given that button a sprite, as the fixture assigns none.
    platform::Sprite* ButtonSprite(int d) const {
        const platform::ObjectRef<platform::Image>* images[] = {&row->_easyButtonImage, &row->_mediumButtonImage,
                                                                &row->_hardButtonImage};
        return images[d]->Get()->sprite.Get();
    }
};

}  // namespace

TEST_F(TrialRowTest, TheChapterRowNamesItsButtonsByChapterAndDifficulty) {
    auto background = std::make_shared<platform::Sprite>();
    // The background goes in as a raw pointer, and the local shared pointer keeps it alive through
    // the checks. It lands in the third image.
    row->UpdateChapterRow("Caves", background.get(), 2);
    EXPECT_EQ(row->_titleText.Get()->text(), "Caves");
    EXPECT_EQ(row->_thirdSprite.Get()->sprite.Get(), background.get());
    // The names carry the chapter after c: and the difficulty index after d:, so chapter 2 on Hard
    // gives c:2_d:2. Code that finds buttons by name depends on this exact form.
    EXPECT_EQ(row->_easyDifficultyButton.Get()->gameObject()->name, "trialOpenInfoButton_c:2_d:0");
    EXPECT_EQ(row->_mediumDifficultyButton.Get()->gameObject()->name, "trialOpenInfoButton_c:2_d:1");
    EXPECT_EQ(row->_hardDifficultyButton.Get()->gameObject()->name, "trialOpenInfoButton_c:2_d:2");
}

TEST_F(TrialRowTest, EachDifficultyShowsItsLockCompletionOrChest) {
    // Easy completed and claimed, Medium completed with its reward waiting, Hard locked.
    auto reward = [](int32_t, TrialDifficulty d) { return d == TrialDifficulty::Medium; };
    auto done = [](int32_t, TrialDifficulty d) { return d != TrialDifficulty::Hard; };
    // The three flags mean unlocked, in the order Easy, Medium, Hard: true hides the lock object
    // and false shows it. The last argument is the chapter, which ends up in the chest's name.
    row->SetTrialCompletedOrRevealChest(reward, done, true, true, false, 5);
    EXPECT_FALSE(row->_woodLockedObject.Get()->activeSelf());
    EXPECT_FALSE(row->_silverLockedObject.Get()->activeSelf());
    EXPECT_TRUE(row->_goldLockedObject.Get()->activeSelf());
    EXPECT_EQ(ButtonSprite(0), completed[0].get());
    // Medium satisfies both predicates, and the waiting reward wins over completion.
    EXPECT_EQ(ButtonSprite(1), nullptr) << "a waiting reward shows the chest, not the completed look";
    EXPECT_TRUE(Chest(1)->activeSelf());
    EXPECT_EQ(Chest(1)->name, "trialRewardButton_c:5_d:1");
    EXPECT_FALSE(Chest(2)->activeSelf());

    // Claiming hides the chest and applies the completed sprite at once. It takes no predicates,
    // so the caller decides when a reward counts as claimed.
    row->MarkRewardAsClaimed(5, TrialDifficulty::Medium);
    EXPECT_FALSE(Chest(1)->activeSelf());
    EXPECT_EQ(ButtonSprite(1), completed[1].get());
}

TEST_F(TrialRowTest, WithoutPredicatesOnlyTheLocksChange) {
    // Null predicates are accepted and count as neither completed nor rewarded: buttons keep their
    // empty sprite and chests stay hidden, while the locks still follow the flags.
    row->SetTrialCompletedOrRevealChest(nullptr, nullptr, true, false, true, 1);
    EXPECT_TRUE(row->_silverLockedObject.Get()->activeSelf());
    EXPECT_FALSE(row->_goldLockedObject.Get()->activeSelf());
    for (int d = 0; d < 3; ++d) {
        EXPECT_EQ(ButtonSprite(d), nullptr);
        EXPECT_FALSE(Chest(d)->activeSelf());
    }
}

TEST_F(TrialRowTest, ThePreviousLevelNoticeIsLocalisedPlacedAndPlayed) {
    auto* notice = Part("Previous");
    notice->rectTransform()->anchoredPosition = {3, 9};
    row->_playPreviousFlyText = notice->AddComponent<UIFlyText>();
    row->_previousFlyText = notice->AddComponent<platform::TextLabel>();
    row->InjectLocalization(std::make_shared<Localizer>());
    // Hidden first, so the active check below proves that playing the notice shows it.
    notice->SetActive(false);
    // Text, position and visibility are all set before the first step. Only x comes from the
    // argument: the notice moves from (3, 9) to (40, 9) and keeps its authored height.
    auto play = row->PlayPreviousFlyText(40, {});
    EXPECT_EQ(row->_previousFlyText.Get()->text(), "[RAIDS_WIN.PREVIOUS.LEVEL]");
    EXPECT_EQ(notice->rectTransform()->anchoredPosition, (platform::Vector2{40, 9}));
    EXPECT_TRUE(notice->activeSelf());
    // A single step is enough for the task to finish with this bare UIFlyText, which has nothing
    // configured.
    runtime.Step(0.1);
    EXPECT_EQ(play.Status(), TaskStatus::Succeeded);
}

}  // namespace quorvex::tests::TrialListPrefabComponentTest
