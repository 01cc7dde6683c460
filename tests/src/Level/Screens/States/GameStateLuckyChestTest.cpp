/*
 * Runs the lucky chest state from push to closing and checks coins, messages, sound and input
 * clean-up. Push opens the wheel; the spin starts by itself after a delay or on a swipe, pays a
 * bonus to the wallet, and once the wheel has stopped the won segments go through GetPowerupsData
 * to the results screen, which two taps close. The fakes feed a fixed spin angle and queued draws,
 * so each coin amount is known. Level services come from a scope fetched by name, the rest from
 * the fixture. The last tests call the shuffle and results screen directly.
 */
#include "Level/Screens/States/GameStateLuckyChest.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/ScopeComponent.h"
#include "platform/input/Input.h"

#include "../../Run/Player/PlayerFakes.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "Level/Powerups/LuckyChest/ILuckyChestSystem.h"
#include "Level/Powerups/LuckyChest/LuckyChestWheelConfiguration.h"
#include "Level/Powerups/PowerupSystemConfiguration.h"
#include "Level/Screens/QuorvexLuckyChestPowerupsScreen.h"
#include "Level/Screens/QuorvexLuckyChestScreen.h"
#include "OverlayFixture.h"
#include "support/CountingHandle.h"
#include "support/FakeDataSource.h"
#include "support/FakePlayerStatsSystem.h"
#include "support/FakeRandomSource.h"
#include "support/ResourceSystems.h"

using namespace quorvex;
namespace quorvex::tests::GameStateLuckyChestTest {

using QuestEvent = QuestTrackingMessage::QuestEventType;

namespace {

using Range = std::pair<int32_t, int32_t>;

// Stands in for the level's chest system: the tests set wheel and rolledArrows, and the fake
// records what the state asks. GetAllPowerupsToChoose hands out wheel itself by reference, so a
// caller that reorders the list in place reorders the member too.
class FakeLuckyChest final : public ILuckyChestSystem {
public:
    void Initialize() override { ++initialized; }
    int32_t GetNumberOfArrows() override {
        ++arrowRolls;
        return rolledArrows;
    }
    std::vector<PowerupId>& GetAllPowerupsToChoose(int32_t numberOfArrows) override {
        askedArrows.push_back(numberOfArrows);
        return wheel;
    }
    std::vector<platform::ObjectRef<platform::Sprite>> GetAllPowerupSprites() override {
        return std::vector<platform::ObjectRef<platform::Sprite>>(wheel.size());
    }
    std::shared_ptr<const LuckyChestWheelConfiguration> GetLuckyChestWheelConfiguration() override { return wheelConfiguration; }
    std::shared_ptr<const ChapterConfiguration> GetChapterConfiguration() override { return chapters; }
    void IncreasePowerupLevel(PowerupId) override {}
    void SetWeaponData(const WeaponPowerupData&, platform::ObjectRef<platform::Sprite>, platform::ObjectRef<platform::Sprite>,
                       const std::string&, const std::string&) override {}
    // Turns segment indices into prizes: wheel[index] decides the kind, with a Coin entry becoming
    // a Pack of level 0 and the rest Active at level 2. The index goes into the name, so NAME_13
    // in a report identifies segment 13. The powerups, levels and ids lists stay parallel, one
    // entry for each index.
    LuckyChestWonPowerups GetPowerupsData(const std::vector<PowerupId>& wheelPowerups,
                                          const std::vector<int32_t>& wonPowerups) override {
        EXPECT_EQ(wheelPowerups, wheel);
        wonAsked.push_back(wonPowerups);
        LuckyChestWonPowerups result;
        for (const int32_t index : wonPowerups) {
            PowerupData data;
            data.powerupType = wheel[index] == PowerupId::Coin ? PowerupType::Pack : PowerupType::Active;
            data.powerupNameLocXKey = "NAME_" + std::to_string(index);
            result.powerups.push_back(data);
            result.levels.push_back(data.powerupType == PowerupType::Pack ? 0 : 2);
            result.ids.push_back(wheel[index]);
        }
        return result;
    }
    void CleanUp() override { ++cleanedUp; }

    std::vector<PowerupId> wheel;
    int32_t rolledArrows = 1;
    std::shared_ptr<LuckyChestWheelConfiguration> wheelConfiguration = std::make_shared<LuckyChestWheelConfiguration>();
    std::shared_ptr<ChapterConfiguration> chapters = std::make_shared<ChapterConfiguration>();
    std::vector<int32_t> askedArrows;
    std::vector<std::vector<int32_t>> wonAsked;
    int initialized = 0;
    int arrowRolls = 0;
    int cleanedUp = 0;
};

// Lets a test choose what GetForcedArrows returns; the default 0 forces nothing, and the count is
// then rolled by the chest system.
class ForcedArrowsCollecting final : public playerfakes::FakeCollectingSystem {
public:
    ForcedArrowsCollecting() : FakeCollectingSystem(std::make_shared<std::vector<std::string>>()) {}
    int32_t GetForcedArrows() override { return forced; }
    int32_t forced = 0;
};

// The scope of the level, holding the three services that the fixture's RegisterServices leaves
// out. The members have to be set before Build, because Configure hands them to the builder.
class LevelScope final : public platform::ScopeComponent {
public:
    std::shared_ptr<FakeLuckyChest> luckyChest;
    std::shared_ptr<ForcedArrowsCollecting> collecting;
    std::shared_ptr<fakes::PlayerStatsSystem> stats;

protected:
    void Configure(platform::ContainerBuilder& builder) override {
        builder.RegisterInstance<ILuckyChestSystem>(luckyChest).AsSelf();
        builder.RegisterInstance<IPlayerCollectingSystem>(collecting).AsSelf();
        builder.RegisterInstance<IPlayerStatsSystem>(stats).AsSelf();
    }
};

class FakeScopes final : public GameStateLuckyChest::ScopeFetcher {
public:
    FetchScopeResponse Invoke(const FetchScopeRequest& request) override {
        EXPECT_EQ(request.scopeName, "QuorvexScope");
        return {scope};
    }
    platform::ObjectRef<platform::ScopeComponent> scope;
};

// Records the amount of each transaction and checks that it is a deferred one in coins. The
// returned handle counts into completed, so a test can compare transactions begun with
// transactions completed. The counter is a member, so the wallet must outlive the handles it gave
// out.
class RecordingWallet final : public GameStateLuckyChest::TransactionHandler {
public:
    CurrencyBeginTransactionResponse Invoke(const CurrencyBeginTransactionRequest& request) override {
        EXPECT_EQ(request.wallet, ResourceType::Coins);
        EXPECT_TRUE(request.deferred);
        EXPECT_EQ(request.details.transactionSource, "lucky chest");
        gains.push_back(request.details.amount);
        return {true, fakes::CountingHandle::Into(completed)};
    }
    std::vector<int64_t> gains;
    int completed = 0;
};

// Index 1 has to match the chapter that SetUp stores under the id for zero-based index 1; the coin
// range comes from there.
class FixedChapterIndex final : public GameStateLuckyChest::ChapterIndexHandler {
public:
    GetCurrentChapterIndexResponse Invoke(const GetCurrentChapterIndexRequest&) override { return {1}; }
};

class EchoLocalization final : public GameStateLuckyChest::LocalizationHandler {
public:
    LocalizedStringResponse Invoke(const LocalizedStringRequest& request) override { return {request.key}; }
};

class RecordingVolume final : public GameStateLuckyChest::SoundVolumeHandler {
public:
    SetSoundVolumeResponse Invoke(const SetSoundVolumeRequest& request) override {
        requests.push_back(request);
        return {};
    }
    std::vector<SetSoundVolumeRequest> requests;
};

class RecordingStops final : public GameStateLuckyChest::StopSoundHandler {
public:
    StopSoundResponse Invoke(const StopSoundRequest& request) override {
        stopped.push_back(request.id);
        return {};
    }
    std::vector<std::string> stopped;
};

class RecordingAnalytics final : public GameStateLuckyChest::AnalyticsHandler {
public:
    AnalyticsReportEventResponse Invoke(const AnalyticsReportEventRequest& request) override {
        EXPECT_FALSE(request.immediate);
        events.push_back(request);
        return {};
    }
    // Returns the first event with that name, or null. The pointer goes into events, so it is
    // valid only until the next event is recorded or the list is cleared.
    const AnalyticsReportEventRequest* Find(const std::string& name) const {
        for (const auto& event : events)
            if (event.eventName == name) return &event;
        return nullptr;
    }
    std::vector<AnalyticsReportEventRequest> events;
};

std::shared_ptr<fakes::OneRecord<GameGlobalData>> AutomaticWheel() {
    auto mode = std::make_shared<fakes::OneRecord<GameGlobalData>>();
    mode->record.isLuckyChestWheelAutomaticSwipeOn = true;
    return mode;
}

// Throws when the property holds another type: counts such as 3 have to be reported as std::string
// as well.
std::string Text(const std::any& value) { return std::any_cast<std::string>(value); }

// Three arrows at a spin of 765 degrees (34 segments) stop on segments 2, 7 and 13; the two coin
// segments sit on 2 and 7.
struct LuckyChestTest : overlayfixtures::OverlayFixture {
    // One of the 16 segments spans 360 / 16 = 22.5 degrees, and 765 / 22.5 = 34: two full turns
    // and two segments more, which puts the first arrow on segment 2. The others point 5 and 11
    // segments further, at 7 and 13.
    static constexpr int32_t kSpinDegrees = 765;

    // Fails the test when a queued draw lay outside the half-open range it was used for, since a
    // real random source couldn't have returned it.
    ~LuckyChestTest() override {
        for (const auto& [range, draw] : random->outOfRange)
            ADD_FAILURE() << draw << " outside [" << range.first << ", " << range.second << ")";
    }

    std::shared_ptr<FakeLuckyChest> luckyChest = std::make_shared<FakeLuckyChest>();
    std::shared_ptr<ForcedArrowsCollecting> collecting = std::make_shared<ForcedArrowsCollecting>();
    std::shared_ptr<fakes::PlayerStatsSystem> stats = std::make_shared<fakes::PlayerStatsSystem>();
    std::shared_ptr<FakeScopes> scopes = std::make_shared<FakeScopes>();
    std::shared_ptr<RecordingWallet> wallet = std::make_shared<RecordingWallet>();
    std::shared_ptr<RecordingVolume> volume = std::make_shared<RecordingVolume>();
    std::shared_ptr<RecordingStops> stops = std::make_shared<RecordingStops>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    // the wheel swipes by itself unless a test turns that off
    std::shared_ptr<fakes::OneRecord<GameGlobalData>> mode = AutomaticWheel();
    // draws queued per range, then the range's minimum; every range asked is kept
    std::shared_ptr<fakes::RandomSource> random = std::make_shared<fakes::RandomSource>();
    std::shared_ptr<platform::Broker<QuestTrackingMessage>> quests = std::make_shared<platform::Broker<QuestTrackingMessage>>();
    std::vector<QuestTrackingMessage> published;
    platform::Subscription questSubscription;
    std::shared_ptr<ChapterValueMultiplierConfiguration> chapterValues =
        std::make_shared<ChapterValueMultiplierConfiguration>();
    platform::CancellationTokenSource pushCancellation;

    void RegisterServices(platform::ContainerBuilder& builder) override {
        builder.RegisterInstance<GameStateLuckyChest::ScopeFetcher>(scopes).AsSelf();
        builder.RegisterInstance<GameStateLuckyChest::TransactionHandler>(wallet).AsSelf();
        builder.RegisterInstance<GameStateLuckyChest::ChapterIndexHandler>(std::make_shared<FixedChapterIndex>()).AsSelf();
        builder.RegisterInstance<GameStateLuckyChest::LocalizationHandler>(std::make_shared<EchoLocalization>()).AsSelf();
        builder.RegisterInstance<GameStateLuckyChest::SoundVolumeHandler>(volume).AsSelf();
        builder.RegisterInstance<GameStateLuckyChest::StopSoundHandler>(stops).AsSelf();
        builder.RegisterInstance<GameStateLuckyChest::AnalyticsHandler>(analytics).AsSelf();
        builder.RegisterInstance<IDataSource<GameGlobalData>>(mode).AsSelf();
        builder.RegisterInstance<IRandomSource>(random).AsSelf();
        builder.RegisterInstance<IResourceParserSystem>(support::ResourceTables().Parser(random)).AsSelf();
        builder.RegisterInstance<platform::IPublisher<QuestTrackingMessage>>(quests).AsSelf();
    }

    void SetUp() override {
        OverlayFixture::SetUp();
        auto* levelScope = platform::GameObject::Create("QuorvexScope")->AddComponent<LevelScope>();
        levelScope->luckyChest = luckyChest;
        levelScope->collecting = collecting;
        levelScope->stats = stats;
        levelScope->Build();
        scopes->scope = levelScope;
        questSubscription = quests->Subscribe([this](const QuestTrackingMessage& message) { published.push_back(message); });

        chapterValues->luckyChestCoinsRange = {50, 200};
        level::ChapterData chapter;
        chapter.chapterValueMultiplierConfiguration = chapterValues.get();
        luckyChest->chapters->chapters.Set(luckyChest->chapters->GetChapterIdFromZeroBasedIndex(1), chapter);
        auto& wheel = *luckyChest->wheelConfiguration;
        // The automatic run takes 0.5 s before the spin, 1 s of rotation and 0.5 s after it, 2 s
        // in all. The tests' waits, such as 2.2 s, are built on these values.
        wheel.luckyChestWheelRotationTime = 1;
        wheel.luckyChestWheelRotationDelay = 0.5f;
        wheel.luckyChestAfterRotationDelay = 0.5f;
        // The upper bound is exclusive, so 765 is the only angle that can be drawn.
        wheel.luckyChestWheelLowestRotationValue = kSpinDegrees;
        wheel.luckyChestWheelHighestRotationValue = kSpinDegrees + 1;
        luckyChest->rolledArrows = 3;
        // No two neighbours are equal. The shuffle asks for a draw from [i, 16) and gets the
        // minimum i when nothing is queued, so each entry is swapped with itself and the order
        // stays as written, with coins at 2 and 7.
        luckyChest->wheel = {PowerupId::Attack, PowerupId::Armor, PowerupId::Coin,  PowerupId::MaxHealth,
                             PowerupId::Speed,  PowerupId::Magnet,  PowerupId::Critical, PowerupId::Coin,
                             PowerupId::Attack, PowerupId::Armor, PowerupId::Speed, PowerupId::Magnet,
                             PowerupId::MaxHealth, PowerupId::Critical,   PowerupId::Attack, PowerupId::Armor};
    }

    platform::Task<> Push() {
        GameStateLuckyChest::Context context;
        context.screenSystem = screens;
        auto push = manager->EnqueuePushState<GameStateLuckyChest, GameStateLuckyChest::Context>(context,
                                                                                                 pushCancellation.Token());
        Frames(2);
        return push;
    }
    // The 0.5 rounds to the nearest frame, so a product that comes out a shade below a whole
    // number isn't cut down by the cast: 2.2 s are 132 frames.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    void Tap() {
        platform::Input::Script().Tap({10, 10});
        Frames(2);
    }
    // Calls the handler stored in the swipe detector instead of feeding touches. It needs a
    // registered handler, so the state must have been pushed or another listener set.
    void Swipe() {
        const SwipeHandler handler = scope->Resolve<ISwipeDetectionController>()->GetOnSwipe();
        ASSERT_TRUE(handler);
        handler(SwipeDirection::Left);
        Frames(2);
    }
    QuorvexLuckyChestScreen* Wheel() {
        return static_cast<QuorvexLuckyChestScreen*>(screens->GetScreen<QuorvexLuckyChestScreen>());
    }
    QuorvexLuckyChestPowerupsScreen* Results() {
        return static_cast<QuorvexLuckyChestPowerupsScreen*>(screens->GetScreen<QuorvexLuckyChestPowerupsScreen>());
    }
    std::vector<int64_t> Published(QuestEvent type) const {
        std::vector<int64_t> amounts;
        for (const auto& message : published)
            if (message.eventType == type) amounts.push_back(message.amount);
        return amounts;
    }
};

}  // namespace

TEST_F(LuckyChestTest, AThreeArrowSpinCreditsTheBonusAndEachWonCoinSegmentOnceAndOnlyToTheWallet) {
    // The draws go to the coin segments in wheel order and then to the bonus: segment 2 gets 125,
    // segment 7 gets 84, the bonus 150. Segment amounts are cut to tens, which gives 120 and 80.
    random->rangeIntDraws[{50, 200}] = {125, 84, 150};
    auto push = Push();
    ASSERT_NE(Wheel(), nullptr);
    EXPECT_EQ(luckyChest->askedArrows, std::vector<int32_t>{3});
    EXPECT_TRUE(wallet->gains.empty());

    // Past the 0.5 s delay the spin has started and the bonus is already paid; the prizes follow
    // only after the rotation.
    Seconds(0.6);
    EXPECT_EQ(wallet->gains, std::vector<int64_t>{150});
    Seconds(1.0 + 0.6);
    ASSERT_EQ(luckyChest->wonAsked, (std::vector<std::vector<int32_t>>{{2, 7, 13}}));

    EXPECT_EQ(wallet->gains, (std::vector<int64_t>{150, 120, 80}));
    EXPECT_EQ(wallet->completed, 3);
    EXPECT_EQ(Published(QuestEvent::LuckyChestOpened), (std::vector<int64_t>{1, 1, 1}));
    EXPECT_EQ(Published(QuestEvent::CoinsEarned), (std::vector<int64_t>{150, 120, 80}));
    // The level's end pays out the level's coin count: the chest's coins must not be in it.
    EXPECT_EQ(stats->stats[PlayerStats::CurrentCoinCount], 0);

    ASSERT_NE(Results(), nullptr);
    EXPECT_FALSE(Wheel()->gameObject()->activeSelf());
    int coinCards = 0;
    // The fake gives coins the Pack kind, so coin cards are recognised by the pack background;
    // segment 13 is an Active card and isn't counted.
    for (const auto& card : Results()->_powerupPrefab)
        if (card->activeSelf() && card->GetComponent<platform::Image>()->sprite == Results()->_packSprite) ++coinCards;
    EXPECT_EQ(coinCards, 2);

    const auto* triggered = analytics->Find("lucky_chest_wheel_triggered");
    ASSERT_NE(triggered, nullptr);
    EXPECT_EQ(Text(triggered->properties.at("lucky_chest_won_items_count")), "3");
    EXPECT_EQ(Text(triggered->properties.at("spin_type")), "auto");
    EXPECT_EQ(std::any_cast<std::vector<std::string>>(triggered->properties.at("lucky_chest_won_items_list")),
              (std::vector<std::string>{"QUORVEX.LUCKY_CHEST.COINS", "QUORVEX.LUCKY_CHEST.COINS", "NAME_13"}));

    // The first tap doesn't yet end the state; the second does, within half a second, and neither
    // pays out anything more.
    Tap();
    EXPECT_FALSE(push.IsCompleted());
    Tap();
    Seconds(0.5);
    EXPECT_TRUE(push.IsCompleted());
    EXPECT_EQ(Wheel(), nullptr);
    EXPECT_EQ(Results(), nullptr);
    EXPECT_EQ(luckyChest->cleanedUp, 1);
    EXPECT_EQ(wallet->gains.size(), 3u);
}

TEST_F(LuckyChestTest, TheMusicIsDuckedAsMusicAndReturnsToFullOverHalfASecond) {
    auto push = Push();
    ASSERT_EQ(volume->requests.size(), 1u);
    Seconds(2.2);
    Tap();
    Tap();
    Seconds(0.5);
    ASSERT_TRUE(push.IsCompleted());
    // One request for the ducking and one for the return, and of the fields checked only the
    // volume differs.
    ASSERT_EQ(volume->requests.size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(volume->requests[k].id, "BGM_Quorvex");
        EXPECT_TRUE(volume->requests[k].isMusic);
        EXPECT_FLOAT_EQ(volume->requests[k].fadeDuration, 0.5f);
    }
    EXPECT_FLOAT_EQ(volume->requests[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(volume->requests[1].volume, 1.0f);
    EXPECT_EQ(stops->stopped, std::vector<std::string>{"lucky_wheel_noskip"});
    EXPECT_NE(std::find(sounds->played.begin(), sounds->played.end(), "lucky_wheel_powerups_disappear"), sounds->played.end());
}

TEST_F(LuckyChestTest, CoinSegmentsRoundDownToTensWhileTheBonusKeepsItsDraw) {
    chapterValues->luckyChestCoinsRange = {100, 250};
    // Drawn in order: 100 for segment 2, 249 for segment 7, 109 for segment 12, then 249 for the
    // bonus. The equal draws of 249 show the difference: the segment pays 240, the bonus 249.
    random->rangeIntDraws[{100, 250}] = {100, 249, 109, 249};
    luckyChest->wheel[12] = PowerupId::Coin;
    auto push = Push();
    Seconds(2.2);
    // Segments 2, 7 and 12 hold 100, 240 and 100; the arrows win 2 and 7 besides the bonus of 249.
    EXPECT_EQ(wallet->gains, (std::vector<int64_t>{249, 100, 240}));
    std::vector<Range> coinRolls;
    // Leaves out the shuffle, whose ranges end at 16, and the spin angle, whose range starts at
    // 765. Four rolls remain: three coin segments and the bonus.
    for (const Range& range : random->asked)
        if (range.second != 16 && range.first != kSpinDegrees) coinRolls.push_back(range);
    EXPECT_EQ(coinRolls, std::vector<Range>(4, Range{100, 250}));
    Tap();
    Tap();
    Seconds(0.5);
    EXPECT_TRUE(push.IsCompleted());
}

TEST_F(LuckyChestTest, TheArrowCountIsForcedRolledOrLeftAtZero) {
    struct Case {
        int32_t forced;
        int32_t expected;
        int expectedRolls;
    };
    // A forced count of 2 is used without a roll, 0 and -1 fall back to the roll of 3, and 4 ends
    // as zero arrows without a roll instead of being cut down to 3.
    for (const Case& c : {Case{2, 2, 0}, Case{0, 3, 1}, Case{-1, 3, 1}, Case{4, 0, 0}}) {
        SCOPED_TRACE(c.forced);
        collecting->forced = c.forced;
        // The chest and the analytics recorder are shared by the four runs, so their records are
        // cleared to keep the exact counts per run.
        luckyChest->askedArrows.clear();
        luckyChest->arrowRolls = 0;
        analytics->events.clear();
        auto push = Push();
        EXPECT_EQ(luckyChest->askedArrows, std::vector<int32_t>{c.expected});
        EXPECT_EQ(luckyChest->arrowRolls, c.expectedRolls);
        Seconds(2.2);
        const auto* triggered = analytics->Find("lucky_chest_wheel_triggered");
        ASSERT_NE(triggered, nullptr);
        // With zero arrows nothing is won: the event is still sent, but without the item count.
        EXPECT_EQ(triggered->properties.count("lucky_chest_won_items_count"), c.expected == 0 ? 0u : 1u);
        Tap();
        Tap();
        Seconds(0.5);
        EXPECT_TRUE(push.IsCompleted());
    }
}

TEST_F(LuckyChestTest, ASwipeSpinsOnceAndLaterSwipesChangeNothing) {
    mode->record.isLuckyChestWheelAutomaticSwipeOn = false;
    luckyChest->wheel.assign(16, PowerupId::Coin);
    // Sixteen values for segments 0 to 15 and 77 for the bonus. Counting from zero, entries 2, 7
    // and 13 are 80, 130 and 190, the amounts expected at the end; the bonus of 77 isn't rounded.
    random->rangeIntDraws[{50, 200}] = {60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 195, 199, 77};
    auto push = Push();
    // Twice the automatic delay: the empty wallet shows that the wheel waits for a swipe.
    Seconds(1.0);
    EXPECT_TRUE(wallet->gains.empty());

    Swipe();
    // An all-coin wheel still pays the swipe's bonus.
    EXPECT_EQ(wallet->gains, std::vector<int64_t>{77});
    // One swipe during the rotation and, further down, one after it; neither may add a bonus or
    // ask for prizes again.
    Swipe();
    Seconds(1.0 + 0.6);
    Swipe();
    Seconds(1.0);
    ASSERT_NE(Results(), nullptr);
    // The bonus, then segments 2, 7 and 13 of 80, 130 and 190 coins.
    EXPECT_EQ(wallet->gains, (std::vector<int64_t>{77, 80, 130, 190}));
    EXPECT_EQ(luckyChest->wonAsked.size(), 1u);
    const auto* triggered = analytics->Find("lucky_chest_wheel_triggered");
    ASSERT_NE(triggered, nullptr);
    EXPECT_EQ(Text(triggered->properties.at("spin_type")), "swipe");
    EXPECT_FALSE(Wheel()->_coinsCounter->gameObject()->activeSelf());

    Tap();
    Tap();
    Seconds(0.5);
    EXPECT_TRUE(push.IsCompleted());
}

TEST_F(LuckyChestTest, TheSwipeHandlerIsRemovedOnEveryExit) {
    enum class Exit { Closed, Cancelled, WheelGoneAtTheFirstTap };
    auto detector = scope->Resolve<ISwipeDetectionController>();
    int earlierListenerCalls = 0;
    // A listener from before the push. After each exit it must still be reached exactly once, so
    // an exit may neither clear the detector nor leave the listener chained twice.
    detector->SetOnSwipe([&earlierListenerCalls](SwipeDirection) { ++earlierListenerCalls; });

    for (const Exit exit : {Exit::Closed, Exit::Cancelled, Exit::WheelGoneAtTheFirstTap}) {
        SCOPED_TRACE(static_cast<int>(exit));
        // A cancelled source stays cancelled, so the run after Cancelled needs a new one.
        pushCancellation = platform::CancellationTokenSource();
        mode->record.isLuckyChestWheelAutomaticSwipeOn = false;
        auto push = Push();
        switch (exit) {
            case Exit::Closed:
                Swipe();
                Seconds(2.2);
                Tap();
                Tap();
                Seconds(0.5);
                break;
            case Exit::Cancelled:
                pushCancellation.Cancel();
                Frames(2);
                break;
            case Exit::WheelGoneAtTheFirstTap:
                // The cancelled run above left its wheel behind too.
                ASSERT_NE(Wheel(), nullptr);
                while (auto* wheel = Wheel()) screens->DisposeScreen(wheel);
                // With no wheel left the state ends at this tap instead of waiting for a second.
                Tap();
                break;
        }
        ASSERT_TRUE(push.IsCompleted());
        // Swipes during the run may have reached the listener too; only the call below is to be
        // counted.
        earlierListenerCalls = 0;
        const SwipeHandler left = detector->GetOnSwipe();
        ASSERT_TRUE(left);
        left(SwipeDirection::Up);
        EXPECT_EQ(earlierListenerCalls, 1);
    }
}

// Draws come from [i, n) for each index but the last. A draw that would put an equal entry next to
// the one before is repeated, but drawing i itself is accepted, even beside an equal entry. A list
// that still has equal neighbours gets a second pass but not a third, so a pair may remain, as in
// B, A, A.
TEST(LuckyChestRandomizePowerups, SpreadsEqualNeighboursWithRedrawsAndASecondPass) {
    constexpr PowerupId A = PowerupId::Attack;
    constexpr PowerupId B = PowerupId::Armor;
    struct Case {
        std::vector<PowerupId> list;
        std::vector<std::pair<Range, int32_t>> draws;
        std::vector<PowerupId> expected;
    };
    const std::vector<Case> cases = {
        // i = 0 swaps with 3; i = 1 draws itself; i = 2 draws 3, which would sit beside an equal
        // entry, so it draws again and gets itself.
        {{A, A, B, B}, {{{0, 4}, 3}, {{1, 4}, 1}, {{2, 4}, 3}, {{2, 4}, 2}}, {B, A, B, A}},
        // The first pass leaves A, A, B; the second swaps the first A away and keeps the last pair.
        {{A, A, B}, {{{0, 3}, 0}, {{1, 3}, 1}, {{0, 3}, 2}, {{1, 3}, 1}}, {B, A, A}},
    };
    for (const Case& c : cases) {
        fakes::RandomSource random;
        std::vector<Range> expectedAsks;
        for (const auto& [range, value] : c.draws) {
            // Draws for the same range queue up in the order listed: [2, 4) yields 3 first and 2
            // on the redraw.
            random.rangeIntDraws[range].push_back(value);
            expectedAsks.push_back(range);
        }
        std::vector<PowerupId> list = c.list;
        GameStateLuckyChest::RandomizePowerups(list, random);
        EXPECT_EQ(list, c.expected);
        // Comparing the ranges in order also catches a missing redraw or an extra pass, which the
        // final list alone might not show.
        EXPECT_EQ(random.asked, expectedAsks);
        for (const auto& [range, draw] : random.outOfRange)
            ADD_FAILURE() << draw << " outside [" << range.first << ", " << range.second << ")";
    }
}

namespace {

// Gives two keys a {0} placeholder, so the number put into it can be checked; other keys come back
// unchanged.
class FormatLocalization final : public MenuScreen::LocalizationHandler {
public:
    LocalizedStringResponse Invoke(const LocalizedStringRequest& request) override {
        if (request.key == "ARMOR_L2") return {"+{0}% armor"};
        if (request.key == "QUORVEX.COIN_PACK_DESCRIPTION") return {"{0} coins"};
        return {request.key};
    }
};

// Sets the description for the given level only, so a card shows the expected text only if it
// looks the text up by the right level.
PowerupData Won(PowerupType type, const std::string& name, PowerupLevel descriptionLevel, const std::string& description) {
    PowerupData data;
    data.powerupType = type;
    data.powerupNameLocXKey = name;
    data.powerupDescriptionLocXKeys.Set(descriptionLevel, description);
    return data;
}

// Uses the overlay fixture without the chest services, as the results screen is created and filled
// by hand.
struct LuckyChestResultsTest : overlayfixtures::OverlayFixture {};

}  // namespace

TEST_F(LuckyChestResultsTest, CardsShowTheWonPowerupsByKindAndCoinsFillTheFreeSlots) {
    auto* results = screens->CreateScreen<QuorvexLuckyChestPowerupsScreen>();
    ASSERT_NE(results, nullptr);
    auto configuration = std::make_shared<PowerupSystemConfiguration>();
    PassivePowerupEntry armor;
    armor.passivePrefabsDict.Set(PowerupLevel::Level2, 12.5f);
    configuration->passivePowerupsDict.Set(PowerupId::Armor, armor);
    // Has to come before InitializePowerups, which needs the texts and the armor value of 12.5.
    results->Inject(std::make_shared<FormatLocalization>(), configuration);

    // The coin result of the pack comes with level 0 and keeps its card free for AddCoinsSlot.
    results->InitializePowerups({Won(PowerupType::Active, "ATTACK", PowerupLevel::Level3, "ATTACK_L3"),
                                 Won(PowerupType::Pack, "PACK", PowerupLevel::Level1, "PACK_L1"),
                                 Won(PowerupType::Passive, "ARMOR", PowerupLevel::Level2, "ARMOR_L2"),
                                 Won(PowerupType::Evolution, "EVOLVED", PowerupLevel::Evolution, "EVOLVED_E")},
                                {3, 0, 2, 2}, {PowerupId::Attack, PowerupId::Coin, PowerupId::Armor, PowerupId::Attack});
    auto card = [&](size_t k) { return results->_powerupPrefab[k].Get(); };
    auto background = [&](size_t k) { return card(k)->GetComponent<platform::Image>()->sprite; };
    // Counts the active level marks of one card: 3 for level 3, 2 for level 2, none for the
    // evolution although its level argument is 2.
    auto pips = [](const std::vector<platform::ObjectRef<platform::GameObject>>& list) {
        int on = 0;
        for (const auto& pip : list) on += pip->activeSelf() ? 1 : 0;
        return on;
    };
    EXPECT_FALSE(card(1)->activeSelf());
    EXPECT_EQ(background(0), results->_activePowerupSprite);
    EXPECT_EQ(results->_powerupNames[0]->text(), "ATTACK");
    EXPECT_EQ(results->_powerupDescriptions[0]->text(), "ATTACK_L3");
    EXPECT_EQ(pips(results->_powerupLevelsPrefab1), 3);
    EXPECT_EQ(background(2), results->_passivePowerupSprite);
    EXPECT_EQ(results->_powerupDescriptions[2]->text(), "+12.5% armor");
    EXPECT_EQ(pips(results->_powerupLevelsPrefab3), 2);
    EXPECT_EQ(background(3), results->_evolutionPowerupSprite);
    EXPECT_EQ(results->_powerupNames[3]->fontMaterial, results->_evolutionTitleMaterial);
    EXPECT_EQ(results->_powerupDescriptions[3]->text(), "EVOLVED_E");
    EXPECT_EQ(pips(results->_powerupLevelsPrefab4), 0);

    // Each call takes the next free card: 120 goes to card 1, which the coin pack left inactive,
    // and 80 to card 4, for which there was no fifth powerup.
    results->AddCoinsSlot(120);
    results->AddCoinsSlot(80);
    results->AddCoinsSlot(50);
    for (const size_t k : {size_t{1}, size_t{4}}) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(card(k)->activeSelf());
        EXPECT_TRUE(results->_parentPowerupPrefab[k]->activeSelf());
        EXPECT_EQ(background(k), results->_packSprite);
        EXPECT_EQ(results->_powerupImages[k]->sprite, results->_coinsSprite);
        EXPECT_EQ(results->_powerupNames[k]->text(), "QUORVEX.COIN_PACK_TITLE");
    }
    EXPECT_EQ(results->_powerupDescriptions[1]->text(), "120 coins");
    EXPECT_EQ(results->_powerupDescriptions[4]->text(), "80 coins");
    // Every card is in use by then: the third coin result has no card.
    for (const auto& description : results->_powerupDescriptions) EXPECT_NE(description->text(), "50 coins");
}

}  // namespace quorvex::tests::GameStateLuckyChestTest
