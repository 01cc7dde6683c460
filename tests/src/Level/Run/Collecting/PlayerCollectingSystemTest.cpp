/*
 * Runs the collecting system against a real drop system and runtime, with fakes for stats, sounds,
 * timer, chapter and bar. A typical test sets stats or configuration, calls Start, spawns a drop
 * with Place, delivers the contact with Touch and lets frames pass with Steps. It then reads the
 * outcome from the shared player data, the fakes' records and the recorded messages. Tests that
 * need extra dependencies build the system themselves instead of calling Start, because the
 * dependencies are handed over on construction.
 */
#include "Level/Run/Collecting/PlayerCollectingSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/compat/Random.h"
#include "platform/messaging/Broker.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

#include "Level/Run/Drops/PlayerDropSystem.h"
#include "Level/Scene/QuorvexPickupFlyTextController.h"
#include "src/Level/Run/LevelFakes.h"
#include "Level/Scene/PlayerView.h"
#include "UI/Widgets/FlyTextUIComponent.h"
#include "src/Level/Run/Collecting/CollectingFakes.h"
#include "support/FakePlayerStatsSystem.h"
#include "support/FakeTimerSystem.h"

using namespace quorvex;
using namespace quorvex::collectingfakes;

namespace quorvex::tests::PlayerCollectingSystemTest {

namespace {

// Collects the messages published on its own broker. The member order matters: the subscription is
// made from the broker and writes to the list, so it comes last and is destroyed first. The
// callback captures this, so a recorder must stay where it was built.
template <typename T>
struct Recorder {
    std::shared_ptr<platform::Broker<T>> broker = std::make_shared<platform::Broker<T>>();
    std::vector<T> heard;
    platform::Subscription subscription = broker->Subscribe([this](const T& message) { heard.push_back(message); });
};

// A player with both collectors, a drop system with a template per kind, chapter 0 paying coins
// 10-110 with shares 20 and 60 and health 30 %, and 0.125 s flights over 0.125 s frames.
struct PlayerCollectingSystemTest : ::testing::Test {
    // Declared first so that it is constructed before, and destroyed after, the other members that
    // hold scene objects.
    platform::Runtime runtime;
    // Holds the shared pointers to the detached templates for the whole test, since the
    // configuration slots are given raw component pointers.
    std::vector<std::shared_ptr<platform::GameObject>> templates;
    std::shared_ptr<GlomitesTiersConfiguration> tiers = std::make_shared<GlomitesTiersConfiguration>();
    std::shared_ptr<CollectingAnimationConfiguration> animation = std::make_shared<CollectingAnimationConfiguration>();
    std::shared_ptr<BakedDropDataConfiguration> dropConfig = std::make_shared<BakedDropDataConfiguration>();
    std::shared_ptr<ChapterConfiguration> chapters = std::make_shared<ChapterConfiguration>();
    std::shared_ptr<ChapterValueMultiplierConfiguration> values = std::make_shared<ChapterValueMultiplierConfiguration>();
    std::shared_ptr<ChapterPickupDropChestConfiguration> shares = std::make_shared<ChapterPickupDropChestConfiguration>();
    std::shared_ptr<FakeScene> scene = std::make_shared<FakeScene>();
    std::shared_ptr<PlayerDropSystem> drops;
    std::shared_ptr<fakes::PlayerStatsSystem> stats = std::make_shared<fakes::PlayerStatsSystem>();
    std::shared_ptr<fakes::Sounds> sounds = std::make_shared<fakes::Sounds>();
    std::shared_ptr<FakeChapterIndex> chapterIndex = std::make_shared<FakeChapterIndex>();
    std::shared_ptr<levelfakes::FakeLocalization> localization = std::make_shared<levelfakes::FakeLocalization>();
    Recorder<QuestTrackingMessage> quests;
    Recorder<GenericComponentCollectedMessage> collected;
    Recorder<GlomiteTierCompletedMessage> tierCompleted;
    std::shared_ptr<platform::Broker<PowerupChosenMessage>> powerupChosen = std::make_shared<platform::Broker<PowerupChosenMessage>>();
    std::shared_ptr<FakeBar> bar = std::make_shared<FakeBar>();
    std::shared_ptr<PlayerRelatedData> playerData = std::make_shared<PlayerRelatedData>();
    std::shared_ptr<LevelState> levelState = std::make_shared<LevelState>(
        playerData, std::make_shared<LevelRelatedData>(), std::make_shared<PowerupRelatedData>());
    PlayerView* playerView = nullptr;
    PlayerGlomitesCollectingComponent* glomiteCollector = nullptr;
    PlayerGenericCollectingComponent* genericCollector = nullptr;
    PlayerCollectingView* view = nullptr;
    QuorvexPickupFlyTextController* texts = nullptr;
    std::shared_ptr<PlayerCollectingSystem> system;

    // Builds a detached drop with a trigger box and writes it into the given configuration slot.
    // The slot is a reference, so the shared drop configuration itself is changed.
    void MakeTemplate(platform::ObjectRef<BakedDropComponent>& slot, BakedDropType type) {
        templates.push_back(platform::GameObject::CreateDetached(ToString(type)));
        auto* drop = templates.back()->AddComponent<BakedDropComponent>();
        drop->dropType = type;
        drop->_box2Collider2D = templates.back()->AddComponent<platform::BoxCollider2D>();
        drop->_box2Collider2D->isTrigger = true;
        slot = drop;
    }

    // Hangs a collector with a circle trigger under the player, so the player view must exist
    // before this is called. The radius of 0.7 is the starting value that the magnet tests expect
    // to be replaced or kept.
    template <typename Collector>
    Collector* MakeCollector(const char* name) {
        auto* object = platform::GameObject::Create(name);
        object->transform()->SetParent(playerView->transform(), false);
        auto* collector = object->AddComponent<Collector>();
        auto* circle = object->AddComponent<platform::CircleCollider2D>();
        circle->radius = 0.7f;
        circle->isTrigger = true;
        collector->_collectCollider = circle;
        return collector;
    }

    PlayerCollectingSystemTest() {
        // A fixed seed makes the random payouts repeat from run to run.
        platform::Random::InitState(11);
        // The values are chosen against a first tier of 10: one small glomite leaves it open at 4,
        // and a small and a medium one together reach 9.
        tiers->smallGlomiteValue = 4;
        tiers->mediumGlomiteValue = 5;
        tiers->tierRequirementDataList = {10, 20};
        tiers->completionThreshold = 0.9f;
        animation->glomiteAnimationDuration = 0.125f;
        // Linear curves make expected values easy to work out: distance 0 gives the shortest
        // flight of 0.3 s, and 10 or more gives the longest of 1.2 s.
        for (auto* curve : {&animation->glomiteTranslationCurveX, &animation->glomiteTranslationCurveY,
                            &animation->distanceToDurationCurve})
            *curve = platform::AnimationCurve::Linear(0, 0, 1, 1);
        animation->genericScaleCurve = platform::AnimationCurve::Linear(0, 1, 1, 1);
        animation->minAnimationDuration = 0.3f;
        animation->maxAnimationDuration = 1.2f;
        animation->maxConsideredDistance = 10;

        // The template slots are filled before the drop system is created and initialized from
        // this configuration.
        MakeTemplate(dropConfig->smallGlomiteDropComponent, BakedDropType::SmallGlomite);
        MakeTemplate(dropConfig->mediumGlomiteDropComponent, BakedDropType::MediumGlomite);
        MakeTemplate(dropConfig->coinsDropComponent, BakedDropType::Coins);
        MakeTemplate(dropConfig->coinPurseDropComponent, BakedDropType::CoinPurse);
        MakeTemplate(dropConfig->coinChestDropComponent, BakedDropType::CoinChest);
        MakeTemplate(dropConfig->healthDropComponent, BakedDropType::Health);
        MakeTemplate(dropConfig->armorDropComponent, BakedDropType::Armor);
        MakeTemplate(dropConfig->luckyChestDropComponent, BakedDropType::LuckyChest);
        MakeTemplate(dropConfig->pickupChestDropComponent, BakedDropType::PickupChest);
        drops = std::make_shared<PlayerDropSystem>(dropConfig, scene);
        drops->Initialize();

        values->coinsRange = {10, 110};
        values->healthPercentage = 30;
        shares->coinPickupMaxPercent = 20;
        shares->coinPurseMaxPercent = 60;
        level::ChapterData chapter;
        chapter.chapterValueMultiplierConfiguration = values;
        chapter.chapterPickupDropChestConfiguration = shares;
        // This is the single chapter, reached through index 0; another index finds no payout data.
        chapters->chapters.Set("1-1", chapter);

        playerView = platform::GameObject::Create("Player")->AddComponent<PlayerView>();
        // Away from the origin, so distances in the tests are measured from (4, 2): a drop at
        // (-16, 2) is 20 away.
        playerView->transform()->SetPosition({4, 2, 0});
        glomiteCollector = MakeCollector<PlayerGlomitesCollectingComponent>("Glomites");
        genericCollector = MakeCollector<PlayerGenericCollectingComponent>("Generic");
        view = platform::GameObject::Create("Hud")->AddComponent<PlayerCollectingView>();
        texts = MakeTexts();
        scene->pickupTexts = texts;
        scene->playerView = playerView;

        // With a maximum of 100, percentages of health equal points, so 30 % restores 30.
        stats->stats[PlayerStats::PlayerMaxHealth] = 100;
        playerData->playerCurrentHp = 100;
    }

    // Wires a text controller by hand with constant curves, so a text stays fully visible and in
    // place for its whole life. The label template joins the template list because the controller
    // receives just a raw pointer to it.
    QuorvexPickupFlyTextController* MakeTexts() {
        auto text = platform::GameObject::CreateDetached("Text");
        auto* label = text->AddComponent<DamageFlyTextUIComponent>();
        label->_textLabel = text->AddComponent<platform::TextLabel>();
        templates.push_back(text);
        auto* owner = platform::GameObject::Create("Texts");
        auto* canvas = platform::GameObject::Create("Canvas");
        canvas->transform()->SetParent(owner->transform(), false);
        auto* controller = owner->AddComponent<QuorvexPickupFlyTextController>();
        controller->_canvas = canvas->AddComponent<platform::Canvas>();
        controller->_flyTextPrefab = text.get();
        controller->_alphaCurve = platform::AnimationCurve::Constant(0, 1, 1);
        controller->_yPositionCurve = platform::AnimationCurve::Constant(0, 1, 0);
        controller->_scaleCurve = platform::AnimationCurve::Constant(0, 1, 1);
        // Ten seconds is 80 frames of 0.125 s, so no text expires before a test reads it.
        controller->_duration = 10.0f;
        controller->_poolSize = 1;
        return controller;
    }

    // Returns a new set on each call, all pointing at the fixture's shared fakes. The timer and
    // the two parent overriders are not set here; a test that needs them adds them before
    // constructing the system.
    PlayerCollectingSystem::Dependencies Deps() {
        PlayerCollectingSystem::Dependencies deps;
        deps.glomitesConfig = tiers;
        deps.collectingAnimationConfiguration = animation;
        deps.playerDropSystem = drops;
        deps.chapterConfiguration = chapters;
        deps.playerStatsSystem = stats;
        deps.questTrackingPublisher = quests.broker;
        deps.sceneSystem = scene;
        deps.currentPlayerChapterHandler = chapterIndex;
        deps.playSoundRequestHandler = sounds;
        deps.localizedStringRequestHandler = localization;
        deps.genericComponentCollectedPublisher = collected.broker;
        deps.glomiteTierCompletedPublisher = tierCompleted.broker;
        deps.powerupChosenSubscriber = powerupChosen;
        return deps;
    }

    // Stats and saved progress that should count from the beginning must be set before this call.
    // Later changes to the shared configuration can still be seen by the system.
    void Start() {
        system = std::make_shared<PlayerCollectingSystem>(Deps());
        system->Inject(levelState, playerView, bar, view);
        runtime.Step(0.125);
    }

    // Some tests never create a system, hence the check. One test disposes it itself and two cases
    // leave Inject by an exception, so Dispose has to cope with a second call and with an
    // unfinished injection.
    ~PlayerCollectingSystemTest() override {
        if (system) system->Dispose();
        // Every pickup sound varies its pitch by the collecting configuration's 0.05.
        for (const auto& request : sounds->requests) EXPECT_FLOAT_EQ(request.randomPitchVariation, 0.05f) << request.id;
    }

    // The returned pointer is valid while the drop exists. Tests that expect the drop to be
    // destroyed keep an ObjectRef instead, which turns false.
    BakedDropComponent* Place(const std::string& name, platform::Vector2 at = {0, 0}) {
        auto object = drops->SpawnLoot(name, at, false);
        return object->GetComponent<BakedDropComponent>();
    }

    // Delivers the contact straight to the trigger handler, so no overlap or physics step is
    // needed and the drop's position matters just for the flight. The reference cast throws if the
    // collector handles no triggers.
    static void Touch(PlayerCollectingComponentBase& collector, BakedDropComponent& drop) {
        dynamic_cast<platform::ITriggerHandler&>(collector).OnTriggerEnter(drop.GetCollider());
    }

    // A step equals the glomite flight time, so a short flight needs one frame and the usual three
    // leave room for follow-up work.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(0.125);
    }

    // Reads the label strings of the texts still on show, in the controller's order.
    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> shown;
        for (const auto& active : texts->ActiveTexts()) shown.push_back(active->TextLabel()->text());
        return shown;
    }

    int QuestCount(QuestTrackingMessage::QuestEventType type) const {
        int count = 0;
        for (const auto& quest : quests.heard) count += quest.eventType == type ? 1 : 0;
        return count;
    }
};

}  // namespace

// The list is checked in Inject, not in the constructor, so construction succeeds and the
// injection throws. An empty list and a bad entry raise different exception types.
TEST_F(PlayerCollectingSystemTest, AnEmptyOrNonPositiveTierListIsRefused) {
    tiers->tierRequirementDataList.clear();
    system = std::make_shared<PlayerCollectingSystem>(Deps());
    try {
        system->Inject(levelState, playerView, bar, view);
        FAIL() << "an empty tier list must be refused";
    } catch (const platform::NullReferenceException& error) {
        EXPECT_STREQ(error.what(), "PlayerCollectingSystem : GlomitesTiersConfiguration is empty or null!");
    }
    // The bad value sits behind a valid 10, which shows that the check goes beyond the first
    // entry. Both zero and a negative number are refused.
    for (float bad : {0.0f, -3.0f}) {
        tiers->tierRequirementDataList = {10, bad};
        system = std::make_shared<PlayerCollectingSystem>(Deps());
        EXPECT_THROW(system->Inject(levelState, playerView, bar, view), platform::ArgumentException) << bad;
    }
}

TEST_F(PlayerCollectingSystemTest, TheLastRequirementServesEveryLaterTier) {
    Start();
    const std::vector<float> expected{10, 20, 20, 20};
    // With two entries, tiers 0 and 1 read their own requirement, and tiers 2 and 3 repeat the 20.
    for (uint16_t tier = 0; tier < expected.size(); ++tier) {
        playerData->playerCurrentTier = tier;
        EXPECT_FLOAT_EQ(system->GetCurrentTierRequirement(), expected[tier]);
    }
    // Without player data there is no tier to look up, and -1 signals that. The data is put back
    // afterwards so that disposal finds the state as it was.
    levelState->playerRelatedData = nullptr;
    EXPECT_FLOAT_EQ(system->GetCurrentTierRequirement(), -1.0f);
    levelState->playerRelatedData = playerData;
}

TEST_F(PlayerCollectingSystemTest, AHeldTierIsReleasedByThePickAndItsOverflowCarriesOver) {
    // Saved progress of 8 out of 10 is below completion, so replaying it must neither finish the
    // tier nor change the number.
    playerData->playerCurrentTierProgress = 8;
    Start();
    Steps(2);
    ASSERT_FLOAT_EQ(playerData->playerCurrentTierProgress, 8.0f);

    // Raised after Start to show that the value is read at each pickup: 8 + 5 = 13 passes the
    // requirement of 10 and leaves 3 over.
    tiers->smallGlomiteValue = 5;
    system->AddGlomites(BakedDropType::SmallGlomite);
    Steps(4);
    ASSERT_EQ(tierCompleted.heard.size(), 1u);
    EXPECT_EQ(tierCompleted.heard[0].currentTier, 0);
    EXPECT_TRUE(system->IsTierCompleted());
    EXPECT_EQ(bar->levelUps, 1);
    // More frames alone do not advance the tier; it stays held until the completion flag is
    // cleared.
    Steps(3);
    EXPECT_EQ(playerData->playerCurrentTier, 0);

    // The power-up selection opens: it advances the tier itself, then the pick releases the hold.
    playerData->playerCurrentTier = 1;
    playerData->playerCurrentTierProgress = 0;
    // Clearing the flag lets the system finish its own advance on top of the tier written above,
    // so 1 becomes 2. The 3 left over from 13 survives although the stored progress was set to 0.
    system->SetTierCompletion(false, false);
    Steps(3);
    EXPECT_EQ(playerData->playerCurrentTier, 2);
    EXPECT_FLOAT_EQ(playerData->playerCurrentTierProgress, 3.0f);
    EXPECT_FLOAT_EQ(bar->shown.value, 3.0f);
    // Tier 2 lies past the end of the list and so uses the last requirement, 20.
    EXPECT_FLOAT_EQ(bar->shown.max, 20.0f);
    EXPECT_EQ(bar->tierText, "2");
    EXPECT_GE(bar->wrapNone, 1);
    // The carried 3 of 20 completes nothing, so no second message follows.
    EXPECT_EQ(tierCompleted.heard.size(), 1u);
}

// The bar runs from 0 to the saved 7 of 20, while the stored progress stays at 7 and is not
// counted a second time.
TEST_F(PlayerCollectingSystemTest, ASavedProgressIsReplayedFromZero) {
    playerData->playerCurrentTier = 1;
    playerData->playerCurrentTierProgress = 7;
    Start();
    EXPECT_EQ(bar->tierText, "1");
    Steps(1);
    ASSERT_FALSE(bar->animations.empty());
    EXPECT_FLOAT_EQ(bar->animations[0].start, 0.0f);
    EXPECT_FLOAT_EQ(bar->animations[0].target, 7.0f);
    EXPECT_FLOAT_EQ(bar->animations[0].max, 20.0f);
    EXPECT_FLOAT_EQ(bar->shown.value, 7.0f);
    EXPECT_FLOAT_EQ(playerData->playerCurrentTierProgress, 7.0f);
}

TEST_F(PlayerCollectingSystemTest, WhileTheBarAnimatesNewExperienceMovesItsEnd) {
    Start();
    // Forcing the flag makes the system believe an animation is running. It then moves the shown
    // end to 4 of 10 instead of starting another animation, and the stored progress still grows.
    bar->active = true;
    system->AddGlomites(BakedDropType::SmallGlomite);
    Steps(2);
    EXPECT_TRUE(bar->animations.empty());
    EXPECT_FLOAT_EQ(bar->shown.value, 4.0f);
    EXPECT_FLOAT_EQ(bar->shown.max, 10.0f);
    EXPECT_FLOAT_EQ(playerData->playerCurrentTierProgress, 4.0f);
}

// With progress stopped, completing a tier moves 0 to 1 and leaves progress at 0, but publishes no
// message and waits for no pick.
TEST_F(PlayerCollectingSystemTest, WhileProgressIsStoppedATierAdvancesSilently) {
    Start();
    system->DisableGlomiteProgress(true);
    system->CompleteGlomiteTier();
    Steps(4);
    EXPECT_TRUE(tierCompleted.heard.empty());
    EXPECT_EQ(playerData->playerCurrentTier, 1);
    EXPECT_FLOAT_EQ(playerData->playerCurrentTierProgress, 0.0f);
}

TEST_F(PlayerCollectingSystemTest, SeveralTiersCompleteOneHoldAtATime) {
    tiers->multipleTierRequirement = 1;
    Start();
    system->AddGlomites(BakedDropType::SmallGlomite);
    // The two pickups add 4 + 31 = 35. Tier 0 takes 10 and tier 1 takes 20, which leaves 5 in tier
    // 2.
    tiers->smallGlomiteValue = 31;
    system->AddGlomites(BakedDropType::SmallGlomite);
    Steps(3);
    ASSERT_EQ(tierCompleted.heard.size(), 1u);
    // Each completion blocks the next until it is released, so the second message appears after
    // this call and not together with the first.
    system->SetTierCompletion(false, false);
    Steps(2);
    ASSERT_EQ(tierCompleted.heard.size(), 2u);
    EXPECT_EQ(tierCompleted.heard[1].currentTier, 1);
    system->SetTierCompletion(false, false);
    // The remaining 5 is short of 20, so the chain ends here with tier 2 open.
    Steps(4);
    EXPECT_EQ(playerData->playerCurrentTier, 2);
    EXPECT_FLOAT_EQ(playerData->playerCurrentTierProgress, 5.0f);
}

TEST_F(PlayerCollectingSystemTest, TheMagnetStatSetsBothCollectorRadii) {
    // The stat scales to the radius by 0.003: 50 gives 0.15 and 100 gives 0.3. The result replaces
    // the starting 0.7 instead of adding to it.
    stats->stats[PlayerStats::MagnetRange] = 50;
    Start();
    auto radius = [](PlayerCollectingComponentBase* collector) {
        return dynamic_cast<platform::CircleCollider2D*>(collector->CollectCollider())->radius;
    };
    EXPECT_FLOAT_EQ(radius(glomiteCollector), 0.15f);
    EXPECT_FLOAT_EQ(radius(genericCollector), 0.15f);

    stats->stats[PlayerStats::MagnetRange] = 100;
    // The changed stat is not picked up by itself. Choosing another power-up leaves the radius
    // alone, and the magnet pick applies the new value.
    powerupChosen->Publish({PowerupType::Passive, PowerupId::Attack});
    EXPECT_FLOAT_EQ(radius(glomiteCollector), 0.15f);
    powerupChosen->Publish({PowerupType::Passive, PowerupId::Magnet});
    EXPECT_FLOAT_EQ(radius(glomiteCollector), 0.3f);
    EXPECT_FLOAT_EQ(radius(genericCollector), 0.3f);
}

// With no magnet stat set, the radius must not be overwritten, or the collectors would shrink to
// nothing.
TEST_F(PlayerCollectingSystemTest, WithoutMagnetTheEditorRadiusStays) {
    Start();
    EXPECT_FLOAT_EQ(dynamic_cast<platform::CircleCollider2D*>(glomiteCollector->CollectCollider())->radius, 0.7f);
}

TEST_F(PlayerCollectingSystemTest, AGlomiteFliesInCountsItsBonusAndReturnsToThePool) {
    // The bonus is a percentage of the glomite's value: 4 plus 25 % of 4 gives 5.
    stats->stats[PlayerStats::GlomiteExperience] = 25;
    Start();
    auto* glomite = Place("SmallGlomite");
    Touch(*glomiteCollector, *glomite);
    // The sound belongs to the contact and is heard before the flight. A glomite taken by touch is
    // not listed among the pending pickups.
    EXPECT_EQ(sounds->played, std::vector<std::string>{"glomite_collect"});
    EXPECT_TRUE(system->GetPendingDropPickups().empty());
    Steps(3);
    EXPECT_FLOAT_EQ(playerData->playerCurrentTierProgress, 5.0f);
    // The landed glomite is deactivated and not destroyed, so the plain pointer can still be read
    // here.
    EXPECT_FALSE(glomite->IsActive());
    EXPECT_TRUE(drops->GetCurrentDrops().empty());

    // Coins are not this collector's business, so the contact adds no second sound.
    auto* coins = Place("Coins");
    Touch(*glomiteCollector, *coins);
    EXPECT_EQ(sounds->played.size(), 1u);
}

TEST_F(PlayerCollectingSystemTest, TheDoubleValueWindowLastsUntilTwentyOneSeconds) {
    auto clock = std::make_shared<fakes::TimerSystem>();
    clock->seconds = 20;
    auto deps = Deps();
    // The timer has to be in the dependencies before construction, which is why this test does not
    // use Start.
    deps.timerSystem = clock;
    stats->stats[PlayerStats::GlomiteExperience] = 25;
    system = std::make_shared<PlayerCollectingSystem>(deps);
    system->Inject(levelState, playerView, bar, view);
    // The task is kept so that the end of the window can be observed; the window opens at second
    // 20.
    auto window = system->DoEfficiencyProtocolBigSkill({});
    // The bonus comes first and the doubling after it: 4 becomes 5, then 10, which fills the first
    // tier exactly.
    Touch(*glomiteCollector, *Place("SmallGlomite"));
    Steps(3);
    EXPECT_FLOAT_EQ(playerData->playerCurrentTierProgress, 10.0f) << "5 doubled completes the tier of 10";
    EXPECT_EQ(tierCompleted.heard.size(), 1u);
    // Moving the fake clock is what closes the window; one frame then lets the task notice it.
    clock->seconds = 21;
    Steps(1);
    EXPECT_TRUE(window.IsCompleted());
    EXPECT_FALSE(system->ShouldDoubleTheGlomiteValue());
}

TEST_F(PlayerCollectingSystemTest, CollectAllProtectsFlyingGlomitesAndTakesLongerFromFar) {
    Start();
    // One glomite lies on the player and flies the minimum of 0.3 s. The other is 20 away, beyond
    // the considered 10, and flies the maximum of 1.2 s.
    auto* near = Place("SmallGlomite", {4, 2});
    auto* far = Place("MediumGlomite", {-16, 2});
    auto* coins = Place("Coins", {4, 2});
    system->CollectAllGlomites();
    // Collecting all glomites lists both as pending, unlike a touch, and leaves the coins out.
    EXPECT_EQ(system->GetPendingDropPickups().size(), 2u);
    Touch(*glomiteCollector, *far);
    EXPECT_EQ(sounds->played.size(), 2u) << "a flying glomite ignores the contact";
    // Four frames are 0.5 s, enough for the near flight. The eight below bring the total to 1.5 s,
    // past the far one.
    Steps(4);
    EXPECT_FALSE(near->IsActive());
    EXPECT_TRUE(far->IsActive()) << "20 away flies 1.2 s";
    Steps(8);
    EXPECT_FALSE(far->IsActive());
    EXPECT_TRUE(system->GetPendingDropPickups().empty());
    ASSERT_EQ(drops->GetCurrentDrops().size(), 1u);
    EXPECT_EQ(drops->GetCurrentDrops()[0].raw(), coins);
    // The touch in mid-flight must not count again: 4 + 5 = 9.
    EXPECT_FLOAT_EQ(playerData->playerCurrentTierProgress, 9.0f);
}

TEST_F(PlayerCollectingSystemTest, CoinsPayTheirShareWithTheGoldBonus) {
    stats->stats[PlayerStats::GoldMultiplier] = 50;
    Start();
    platform::ObjectRef<BakedDropComponent> coins = Place("Coins", {1, 1});
    // Predicts the payout by drawing from a seed and then setting the same seed again. This works
    // as long as the system's first draw after the touch is the payout, so another random call in
    // between would break the test.
    platform::Random::InitState(5);
    const float u = platform::Random::Range(11.0f, 30.0f);
    platform::Random::InitState(5);
    Touch(*genericCollector, *coins);
    // A second contact during the flight is ignored, which the single sound and single payment
    // confirm.
    Touch(*genericCollector, *coins);
    EXPECT_EQ(sounds->played, std::vector<std::string>{"pickup_coin"});
    Steps(3);
    // The bonus applies before the fraction is cut off: a draw of 20.5 becomes 30.75 and pays 30.
    const int32_t expected = static_cast<int32_t>(u * 1.5f);
    ASSERT_EQ(stats->increments.size(), 1u);
    EXPECT_EQ(stats->increments[0].first, PlayerStats::CurrentCoinCount);
    EXPECT_FLOAT_EQ(stats->increments[0].second, static_cast<float>(expected));
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"+" + std::to_string(expected)});
    EXPECT_FALSE(coins);
    ASSERT_EQ(collected.heard.size(), 1u);
    EXPECT_EQ(collected.heard[0].bakedDropType, BakedDropType::Coins);
    // Coins announce their collection but do not count towards the pickup quest, unlike health and
    // buffs.
    EXPECT_EQ(QuestCount(QuestTrackingMessage::QuestEventType::PickupCollected), 0);
    EXPECT_TRUE(system->GetPendingDropPickups().empty());
}

TEST_F(PlayerCollectingSystemTest, CoinSizesPayFromTheirOwnBands) {
    Start();
    struct Case {
        const char* name;
        float lo, hi;
    };
    // The bands come from the range 10 to 110 and the shares 20 and 60: the borders are 10 + 20 =
    // 30 and 10 + 60 = 70. Loose coins start at 11, one above the minimum.
    for (const Case& band : {Case{"Coins", 11, 30}, Case{"CoinPurse", 30, 70}, Case{"CoinChest", 70, 110}}) {
        stats->increments.clear();
        // Twenty drops are in flight together and must each pay once. The draws test the borders
        // of a band, not how evenly it is used.
        for (int i = 0; i < 20; ++i) Touch(*genericCollector, *Place(band.name));
        Steps(3);
        ASSERT_EQ(stats->increments.size(), 20u) << band.name;
        for (const auto& [stat, amount] : stats->increments) {
            EXPECT_GE(amount, std::floor(band.lo)) << band.name;
            EXPECT_LE(amount, band.hi) << band.name;
        }
    }
}

TEST_F(PlayerCollectingSystemTest, CoinSharesAreClampedAndAnInvertedRangePaysItsMinimum) {
    struct Case {
        float pickupShare, purseShare;
        int32_t min, max;
        const char* name;
        float lo, hi;
    };
    // Traced with a span of 100: a pickup share of 0 is treated as 15, so coins end at 10 + 15 =
    // 25. A purse share of 150 is cut to 100 and ends at 110. A purse share of 5 is lifted to the
    // pickup share of 20, so both ends are 30. An inverted range has no span and pays its minimum
    // of 50.
    const Case cases[] = {
        {0, 60, 10, 110, "Coins", 11, 25},        // p1 15
        {20, 150, 10, 110, "CoinPurse", 30, 110}, // p2 100
        {20, 5, 10, 110, "CoinPurse", 30, 30},    // p2 raised to p1
        {20, 60, 50, 10, "CoinChest", 50, 50},    // span 0
    };
    Start();
    for (const Case& c : cases) {
        // Shares and range change while the system is running, so they have to be read again for
        // each pickup.
        shares->coinPickupMaxPercent = c.pickupShare;
        shares->coinPurseMaxPercent = c.purseShare;
        values->coinsRange = {c.min, c.max};
        stats->increments.clear();
        for (int i = 0; i < 10; ++i) Touch(*genericCollector, *Place(c.name));
        Steps(3);
        ASSERT_EQ(stats->increments.size(), 10u);
        for (const auto& [stat, amount] : stats->increments) {
            EXPECT_GE(amount, std::floor(c.lo)) << c.name << " " << c.pickupShare << " " << c.purseShare;
            EXPECT_LE(amount, c.hi) << c.name << " " << c.pickupShare << " " << c.purseShare;
        }
    }
}

TEST_F(PlayerCollectingSystemTest, HealthRestoresUpToTheMaximum) {
    struct Case {
        float before, restoreStat, after;
        // The amount expected in the restored-health quest message; -1 means that no such message
        // may be sent.
        int64_t questAmount;
    };
    // 30 % of 100 plus the restore stat's share.
    const Case cases[] = {{90, 0, 100, 30}, {50, 10, 90, 40}, {100, 0, 100, -1}};
    Start();
    for (const Case& c : cases) {
        playerData->playerCurrentHp = c.before;
        stats->hpRestore = c.restoreStat;
        quests.heard.clear();
        Touch(*genericCollector, *Place("Health"));
        Steps(3);
        EXPECT_FLOAT_EQ(playerData->playerCurrentHp, c.after) << c.before;
        // The health change is reported even when the value stays at 100.
        ASSERT_FALSE(stats->healthChanges.empty());
        EXPECT_FLOAT_EQ(stats->healthChanges.back().first, c.after);
        EXPECT_FLOAT_EQ(stats->healthChanges.back().second, 100.0f);
        const bool restored = QuestCount(QuestTrackingMessage::QuestEventType::HealthRestored) == 1;
        EXPECT_EQ(restored, c.questAmount >= 0) << c.before;
        if (restored) {
            // Index 0 relies on the restored-health message being published before the pickup
            // message.
            EXPECT_EQ(quests.heard[0].amount, c.questAmount);
        }
        EXPECT_EQ(QuestCount(QuestTrackingMessage::QuestEventType::PickupCollected), 1);
    }
    // The pack taken at full health is counted as well.
    EXPECT_EQ(playerData->healthPacksCollectedThisRun, 3);
    EXPECT_EQ(localization->keys.back(), "PICKUP.TEXT_HEALTH");
}

TEST_F(PlayerCollectingSystemTest, AHealthPickupLandingAfterDeathRestoresNothing) {
    Start();
    playerData->playerCurrentHp = 40;
    Touch(*genericCollector, *Place("Health"));
    // Health drops to 0 while the pickup is in the air. The check therefore has to be made on
    // landing, or the late pickup would bring the player back.
    playerData->playerCurrentHp = 0;
    Steps(3);
    EXPECT_FLOAT_EQ(playerData->playerCurrentHp, 0.0f);
    EXPECT_TRUE(stats->healthChanges.empty());
    EXPECT_EQ(QuestCount(QuestTrackingMessage::QuestEventType::HealthRestored), 0);
    // The pickup still completes and is announced; just the healing is left out.
    EXPECT_EQ(collected.heard.size(), 1u);
}

TEST_F(PlayerCollectingSystemTest, ABuffPlaysItsSoundShowsItsTextAndIsHandedOn) {
    Start();
    platform::ObjectRef<BakedDropComponent> armor = Place("Armor", {2, 0});
    Touch(*genericCollector, *armor);
    EXPECT_EQ(sounds->played, std::vector<std::string>{"pickup_armor"});
    // The sound plays on contact, but the message waits for the landing, so receivers act when the
    // pickup arrives.
    EXPECT_TRUE(collected.heard.empty());
    Steps(3);
    EXPECT_FALSE(armor);
    // The fake localization puts the key in angle brackets, so this shows that the text went
    // through the lookup.
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"<PICKUP.TEXT_ARMOR>"});
    ASSERT_EQ(collected.heard.size(), 1u);
    EXPECT_EQ(collected.heard[0].bakedDropType, BakedDropType::Armor);
    ASSERT_EQ(QuestCount(QuestTrackingMessage::QuestEventType::PickupCollected), 1);
    EXPECT_EQ(quests.heard.back().amount, 1);
}

TEST_F(PlayerCollectingSystemTest, ALuckyChestSetsTheFlagAndGoesAtOnceInSilence) {
    Start();
    // The 3 given to the spawn call is what the system later reports as forced arrows.
    drops->SpawnLuckyChest({1, 1}, 3);
    platform::ObjectRef<BakedDropComponent> chest = drops->GetCurrentDrops().back();
    Touch(*genericCollector, *chest);
    EXPECT_TRUE(system->HadPlayerInteractedWithLuckyChest());
    EXPECT_EQ(system->GetForcedArrows(), 3);
    EXPECT_TRUE(sounds->played.empty());
    // The message is already there before a frame has passed, because a lucky chest makes no
    // flight.
    ASSERT_EQ(collected.heard.size(), 1u);
    EXPECT_EQ(collected.heard[0].bakedDropType, BakedDropType::LuckyChest);
    // Destruction takes effect with the next frame, so the reference is checked after this step.
    runtime.Step(0.125);
    EXPECT_FALSE(chest);
    EXPECT_TRUE(ShownTexts().empty());
    EXPECT_TRUE(quests.heard.empty());
    // The reset clears both the flag and the arrow count, so an earlier chest cannot affect a
    // later one.
    system->ResetLuckyChest();
    EXPECT_FALSE(system->HadPlayerInteractedWithLuckyChest());
    EXPECT_EQ(system->GetForcedArrows(), 0);
}

TEST_F(PlayerCollectingSystemTest, AGlomiteOrChestReplacementAtTheGenericCollector) {
    Start();
    auto* glomite = Place("SmallGlomite");
    // The generic collector announces a glomite but does not take it: the drop stays active and
    // makes no sound.
    Touch(*genericCollector, *glomite);
    ASSERT_EQ(collected.heard.size(), 1u);
    EXPECT_EQ(collected.heard[0].bakedDropType, BakedDropType::SmallGlomite);
    EXPECT_TRUE(glomite->IsActive());
    EXPECT_TRUE(sounds->played.empty());

    // This chest is counted for the run at the moment of contact, and its object is still present
    // afterwards.
    auto object = drops->SpawnLoot("PickupChest", {0, 0}, true);
    Touch(*genericCollector, *object->GetComponent<BakedDropComponent>());
    EXPECT_EQ(playerData->chestsCollectedThisRun, 1);
    EXPECT_TRUE(object);
}

TEST_F(PlayerCollectingSystemTest, AMissingChapterPaysNothingAndFinishes) {
    Start();
    // No chapter exists at index 7. The pickup pays nothing but must still leave the pending list
    // and send its message, or it would remain unfinished.
    chapterIndex->index = 7;
    auto* coins = Place("Coins");
    Touch(*genericCollector, *coins);
    Steps(3);
    EXPECT_TRUE(stats->increments.empty());
    EXPECT_TRUE(system->GetPendingDropPickups().empty());
    ASSERT_EQ(collected.heard.size(), 1u);
    chapterIndex->index = 0;
    // The unpaid coins were not used up, so the same drop can be touched again and pays once the
    // chapter is found.
    Touch(*genericCollector, *coins);
    Steps(3);
    EXPECT_EQ(stats->increments.size(), 1u);
}

TEST_F(PlayerCollectingSystemTest, TheBarMovesAboveOverlaysAndBack) {
    // Serves both requests and just records them without moving anything, so the old parent it
    // receives must have been remembered by the system.
    class Overrider : public PlayerCollectingSystem::ParentOverriderHandler,
                      public PlayerCollectingSystem::ReparentOverriderHandler {
    public:
        ParentOverriderResponse Invoke(const ParentOverriderRequest& request) override {
            moved = request.objectTransform.Get();
            EXPECT_FALSE(request.isUI);
            return {};
        }
        ReparentOverriderResponse Invoke(const ReparentOverriderRequest& request) override {
            back = request.objectTransform.Get();
            oldParent = request.oldParent.Get();
            return {};
        }
        platform::Transform* moved = nullptr;
        platform::Transform* back = nullptr;
        platform::Transform* oldParent = nullptr;
    };
    auto overrider = std::make_shared<Overrider>();
    auto* hud = platform::GameObject::Create("HudRoot");
    // Puts another child before the bar, so the bar starts at index 1 and the final index of 0
    // proves that it was moved to the front.
    platform::GameObject::Create("First")->transform()->SetParent(hud->transform(), false);
    bar->node = platform::GameObject::Create("Bar");
    bar->node->transform()->SetParent(hud->transform(), false);
    auto deps = Deps();
    deps.uiParentOverriderHandler = overrider;
    deps.uiReparentOverriderHandler = overrider;
    system = std::make_shared<PlayerCollectingSystem>(deps);
    system->Inject(levelState, playerView, bar, view);

    system->SetParentOverriderForProgressBar();
    EXPECT_EQ(overrider->moved, bar->node->transform());
    system->ReparentProgressBar();
    EXPECT_EQ(overrider->back, bar->node->transform());
    EXPECT_EQ(overrider->oldParent, hud->transform());
    EXPECT_EQ(bar->node->transform()->GetSiblingIndex(), 0);
}

TEST_F(PlayerCollectingSystemTest, DisposalDetachesTheCollectors) {
    Start();
    // After disposal a contact must reach no handler: no sound, no flight and no message, even
    // after further frames.
    system->Dispose();
    Touch(*genericCollector, *Place("Coins"));
    Steps(2);
    EXPECT_TRUE(collected.heard.empty());
    EXPECT_TRUE(sounds->played.empty());
}

}  // namespace quorvex::tests::PlayerCollectingSystemTest
