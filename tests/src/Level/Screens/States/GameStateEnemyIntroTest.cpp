/*
 * Checks the enemy introduction card by itself and then the state that opens it, waits for a press
 * and closes it. The fake introduction system fills the card when the state asks and counts how
 * often the state reports that it is done. That report may come only after the closing animation,
 * and not at all when the state is cancelled. Input is scripted ahead and consumed as frames run,
 * so each script call comes before the frames that play it.
 */
#include "Level/Screens/States/GameStateEnemyIntro.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Level/Screens/QuorvexEnemyIntroScreen.h"
#include "OverlayFixture.h"
#include "platform/input/Input.h"

using namespace quorvex;
namespace quorvex::tests::GameStateEnemyIntroTest {

using platform::TaskStatus;

namespace {

// Fills the card the way the introduction system does and counts the hand-backs.
class FakeIntroSystem final : public IEnemyIntroSystem {
public:
    void IntroduceEnemy(const std::string&, EnemyStyle, EnemyType, ElementType) override {}
    bool IsReadyForIntroNewEnemy() override { return pending; }
    // Clears `pending` and counts the call, so a test can tell one hand-back from a repeated one.
    void SetReadyForNewIntro() override {
        pending = false;
        ++readyCalls;
    }
    void InitializeEnemyIntroduction(std::shared_ptr<IQuorvexEnemyIntroScreen> introScreen) override {
        // Fixed texts with the fields below; by default the card shows an elite enemy of the fire
        // element.
        introScreen->SetEnemyIntro("Slug", "It slimes.", enemyType, elementType, sprite, "ELITE ENEMY");
    }
    void DisableFeature() override {}
    void Dispose() override {}

    EnemyType enemyType = EnemyType::Elite;
    ElementType elementType = ElementType::Fire;
    std::shared_ptr<platform::Sprite> sprite = std::make_shared<platform::Sprite>();
    bool pending = true;
    int readyCalls = 0;
};

struct EnemyIntroTest : overlayfixtures::OverlayFixture {
    std::shared_ptr<FakeIntroSystem> intro = std::make_shared<FakeIntroSystem>();

    // The screen system and the fake travel in the context. The token is empty, so a test cancels
    // by disposing the manager.
    platform::Task<> Push() {
        return manager->EnqueuePushState<GameStateEnemyIntro, GameStateEnemyIntro::Context>({screens, intro}, {});
    }
    // Null once the screen is gone, which the closing test relies on.
    QuorvexEnemyIntroScreen* Screen() {
        return static_cast<QuorvexEnemyIntroScreen*>(screens->GetScreen<QuorvexEnemyIntroScreen>());
    }
};

}  // namespace

TEST_F(EnemyIntroTest, TheCardPutsThePictureInTheFrameOfItsRankAndShowsTheIconOfItsElement) {
    auto* card = screens->CreateScreen<QuorvexEnemyIntroScreen>();
    ASSERT_NE(card, nullptr);
    struct Case {
        EnemyType type;
        ElementType element;
        const char* frame;  // null: none
        const char* icon;
    };
    // Basic and Swarm share one frame. Rank and element are chosen independently: element value 4
    // shows no icon but keeps the boss frame, and rank value 7 shows no frame but keeps the plant
    // icon.
    const Case cases[] = {
        {EnemyType::Basic, ElementType::Plant, "CommonFrame", "PlantIcon"},
        {EnemyType::Swarm, ElementType::Electricity, "CommonFrame", "ElectricityIcon"},
        {EnemyType::Elite, ElementType::Acid, "EliteFrame", "AcidIcon"},
        {EnemyType::Boss, ElementType::Fire, "BossFrame", "FireIcon"},
        {EnemyType::Boss, static_cast<ElementType>(4), "BossFrame", nullptr},
        {static_cast<EnemyType>(7), ElementType::Plant, nullptr, "PlantIcon"},
    };
    auto picture = std::make_shared<platform::Sprite>();
    // One card serves all cases, so each call must also switch off what the last one showed: the
    // boss case after the elite one fails if EliteFrame stays active.
    for (const Case& c : cases) {
        card->SetEnemyIntro("Slug", "It slimes.", c.type, c.element, picture, "BASIC ENEMY");
        EXPECT_EQ(card->_enemyName->text(), "Slug");
        // The rank label repeats the text passed in, even for a boss; it is not derived from the
        // enemy type.
        EXPECT_EQ(card->_enemyType->text(), "BASIC ENEMY");
        EXPECT_EQ(card->_enemyDescription->text(), "It slimes.");
        for (auto* frame : {card->_commonSprite.Get(), card->_eliteSprite.Get(), card->_bossSprite.Get()}) {
            // The null test comes first, because a name must not be compared with a null pointer.
            const bool chosen = c.frame && frame->gameObject()->name == c.frame;
            EXPECT_EQ(frame->gameObject()->activeSelf(), chosen) << frame->gameObject()->name;
            if (chosen) {
                EXPECT_EQ(frame->sprite.Get(), picture.get());
            }
        }
        for (auto* icon : {card->_plantTypeTransform.Get(), card->_electricityTypeTransform.Get(),
                           card->_acidTypeTransform.Get(), card->_fireTypeTransform.Get()})
            EXPECT_EQ(icon->activeSelf(), c.icon && icon->name == c.icon) << icon->name;
    }
}

TEST_F(EnemyIntroTest, ATouchDuringTheEntranceIsNotCountedAndATapAfterItClosesTheCard) {
    auto push = Push();
    runtime.Step();
    auto* card = Screen();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->_enemyName->text(), "Slug");
    EXPECT_TRUE(card->_eliteSprite->gameObject()->activeSelf());
    EXPECT_TRUE(card->_fireTypeTransform->activeSelf());

    // The entrance is 0.5 s; a touch a sixth of a second in.
    platform::Input::Script().Wait(10).Tap({5, 5});
    // Forty frames are about 0.67 s, past the 0.5 s entrance, so the early touch has had its
    // chance to close the card and the prompt is showing.
    Frames(40);
    EXPECT_EQ(push.Status(), TaskStatus::Pending);
    EXPECT_TRUE(card->_tabToContinueButton->activeSelf());
    EXPECT_TRUE(platform::PlayableDirector::IsPlaying(card->_playableDirector));
    EXPECT_EQ(sounds->played, std::vector<std::string>{"ui_popup_open"});

    platform::Input::Script().Tap({300, 300});
    Frames(2);
    EXPECT_FALSE(card->_tabToContinueButton->activeSelf());
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"ui_popup_open", "ui_popup_close"}));
    // Two frames after the tap the closing has begun, but the hand-back waits for its end.
    EXPECT_EQ(intro->readyCalls, 0);
    Frames(20);
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(intro->readyCalls, 1);
    // The screen disappears one frame after the push succeeds, so the lookup needs this extra
    // step.
    runtime.Step();
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(EnemyIntroTest, TheBackKeyClosesTheCardLikeATap) {
    auto push = Push();
    // The entrance has to be over, as a press during it would not count.
    Frames(40);
    platform::Input::Script().TapKey(platform::KeyCode::Escape);
    Frames(25);
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(intro->readyCalls, 1);
    EXPECT_FALSE(intro->pending);
}

TEST_F(EnemyIntroTest, CancellationLeavesTheCardAndTheIntroductionPending) {
    auto push = Push();
    Frames(40);
    // Disposing the manager cancels the pending push; the card stays and nothing is handed back.
    manager->Dispose();
    Frames(2);
    EXPECT_EQ(push.Status(), TaskStatus::Canceled);
    EXPECT_NE(Screen(), nullptr);
    EXPECT_EQ(intro->readyCalls, 0);
    EXPECT_TRUE(intro->pending);
}

}  // namespace quorvex::tests::GameStateEnemyIntroTest
