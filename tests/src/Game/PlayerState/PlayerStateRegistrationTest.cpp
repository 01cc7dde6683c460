/*
 * Checks that RegisterPlayerState builds a working set of services inside a dependency container.
 * A parent container supplies brokers and outside request handlers, and a child scope adds the
 * player state on top. The tests resolve services from the scope, send requests and confirm that
 * they all act on one shared profile, that events reach the parent's brokers and that disposing
 * the scope saves the record. The last test leaves out the brokers to see how that is reported.
 */
#include "Game/PlayerState/PlayerStateRegistration.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/di/Container.h"
#include "platform/messaging/AddBroker.h"

#include "DataSource/Storage/PlayerStateStorage.h"
#include "Game/PlayerState/Handlers/PlayerStateChapterHandlers.h"
#include "Game/PlayerState/Handlers/PlayerStateGearHandlers.h"
#include "Game/PlayerState/Handlers/PlayerStateProfileHandlers.h"
#include "Game/PlayerState/Handlers/PlayerStateRateUsHandlers.h"
#include "Game/PlayerState/Handlers/PlayerStateResourceHandlers.h"
#include "Game/PlayerState/Handlers/PlayerStateStoreHandlers.h"
#include "Game/PlayerState/Handlers/PlayerStateTrialHandlers.h"
#include "Game/PlayerState/PlayerInventorySystem.h"
#include "src/Game/PlayerState/PlayerStateHarness.h"
#include "support/ResourceSystems.h"

using namespace quorvex;

namespace quorvex::tests::PlayerStateRegistrationTest {

namespace {

template <typename Request, typename Response>
using Handler = platform::IRequestHandler<Request, Response>;

// The parent scope stands in for the app scope: brokers and the app's request handlers.
struct PlayerStateRegistrationTest : ::testing::Test {
    TempFolder folder;
    platform::Runtime runtime{platform::RuntimeOptions{folder.Path(), folder.Path(), {}, {}, {}}};
    std::shared_ptr<test_support::Services> services = test_support::HarnessServices();
    // These registrations are what the child scope relies on from its parent. The one services
    // object is offered under two handler interfaces, for the active language and for generated
    // ids.
    std::shared_ptr<platform::Container> app = platform::Container::Build([this](platform::ContainerBuilder& builder) {
        platform::AddBroker<PlayerStateChangedMessage>(builder);
        platform::AddBroker<AppLifetimeEventMessage>(builder);
        platform::AddBroker<TutorialStepCompleteMessage>(builder);
        platform::AddBroker<QuestTrackingMessage>(builder);
        platform::AddBroker<ChapterScoreUpdatedMessage>(builder);
        platform::AddBroker<CurrencyChangedMessage>(builder);
        platform::AddBroker<PlayerWalletAddedMessage>(builder);
        platform::AddBroker<PlayerStateResourcesUpdatedMessage>(builder);
        builder.RegisterInstance(services)
            .As<Handler<LocalizationGetActiveLanguageRequest, LocalizationGetActiveLanguageResponse>,
                Handler<GenerateIdStringRequest, GenerateIdStringResponse>>();
    });

    // Every call creates a separate child of the same parent, so a test should keep one scope and
    // resolve everything from it.
    std::shared_ptr<platform::Container> MakeGameScope() {
        return app->CreateChild([](platform::ContainerBuilder& builder) { RegisterPlayerState(builder); }, "GameScope");
    }
};

}  // namespace

TEST_F(PlayerStateRegistrationTest, EveryServiceAndRequestFamilyResolvesToTheOneLiveProfile) {
    auto scope = MakeGameScope();
    auto system = scope->Resolve<PlayerStateSystem>();
    // Comparing addresses proves that the interfaces lead to the same object and not to equal
    // copies, which would let their profiles drift apart.
    EXPECT_EQ(scope->Resolve<IPlayerStateSystem>().get(), system.get());
    // The cast leads from the interface back to the full type before comparing, since with several
    // base classes an interface pointer may hold a different address from the object it belongs
    // to.
    EXPECT_EQ(static_cast<PlayerStateSystem*>(scope->Resolve<ISellXStorage>().get()), system.get());
    EXPECT_EQ(static_cast<PlayerStateSystem*>(scope->Resolve<IAnalyticsStateSystem>().get()), system.get());
    // The handler groups belong to the system itself, so the container has to hand out those
    // members and not build new ones beside them.
    EXPECT_EQ(scope->Resolve<PlayerStateChapterHandlers>().get(), &system->Chapters());
    EXPECT_EQ(scope->Resolve<PlayerStateGearHandlers>().get(), &system->Gear());
    EXPECT_EQ(scope->Resolve<PlayerStateProfileHandlers>().get(), &system->Profile());
    EXPECT_EQ(scope->Resolve<PlayerStateRateUsHandlers>().get(), &system->RateUs());
    EXPECT_EQ(scope->Resolve<PlayerStateResourceHandlers>().get(), &system->Resources());
    EXPECT_EQ(scope->Resolve<PlayerStateStoreHandlers>().get(), &system->Store());
    EXPECT_EQ(scope->Resolve<PlayerStateTrialHandlers>().get(), &system->Trials());
    EXPECT_NE(scope->Resolve<ITimeSystem>(), nullptr);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_NE((scope->Resolve<Handler<GetTimeRequest, GetTimeResponse>>()), nullptr);
    EXPECT_NE(scope->Resolve<IStateStorage<PlayerState>>(), nullptr);
    EXPECT_NE(scope->Resolve<IPlayerStateRateUsMessages>(), nullptr);
    EXPECT_NE(scope->Resolve<IPlayerStateAdRewardRequests>(), nullptr);
    // The temporary folder holds no saved profile yet, so the system starts with a new one.
    EXPECT_TRUE(system->GetIsNewProfile());

    // Subscribing on the parent container before the first request means that no message is
    // missed, and it shows that the scope publishes to the parent's brokers.
    std::vector<TutorialType> steps;
    auto stepLog = app->Resolve<platform::ISubscriber<TutorialStepCompleteMessage>>()->Subscribe(
        [&](const TutorialStepCompleteMessage& m) { steps.push_back(m.tutorialType); });
    std::vector<QuestTrackingMessage::QuestEventType> quests;
    auto questLog = app->Resolve<platform::ISubscriber<QuestTrackingMessage>>()->Subscribe(
        [&](const QuestTrackingMessage& m) { quests.push_back(m.eventType); });

    // One request per family, each seen through the interface surface of the same record.
    scope->Resolve<Handler<SetIsTutorialCompletedRequest, SetIsTutorialCompletedResponse>>()->Invoke(
        {TutorialType::StoreScreen});
    scope->Resolve<Handler<PlayerStateSetChapterRequest, PlayerStateSetChapterResponse>>()->Invoke({0});
    // The level is given as 0 and read back below as 1, so the request goes through the same level
    // correction as a direct add.
    scope->Resolve<Handler<PlayerStateAddGearDataRequest, PlayerStateAddGearDataResponse>>()->Invoke(
        {{"g1", "bananagun", "common", "Weapon", "plant", 0, true, 0}});
    scope->Resolve<Handler<PlayerStateSetAdRewardCounterRequest, PlayerStateSetAdRewardCounterResponse>>()->Invoke({3});
    // The two numbers differ so that swapped fields would show; the second is the one read back as
    // the time since rewards were claimed.
    scope->Resolve<Handler<PlayerStateSetPatrolTimesRequest, PlayerStateSetPatrolTimesResponse>>()->Invoke({11, 12});
    scope->Resolve<Handler<PlayerStateUpdateResourcesRequest, PlayerStateUpdateResourcesResponse>>()->Invoke({1234, 56});
    auto player = scope->Resolve<IPlayerStateSystem>();
    EXPECT_TRUE(system->Profile().IsTutorialCompleted(TutorialType::StoreScreen));
    EXPECT_EQ(player->GetSpecificGear("g1").gearLevel, 1);
    auto adCounter = scope->Resolve<Handler<PlayerStateGetAdRewardCounterRequest, PlayerStateGetAdRewardCounterResponse>>();
    EXPECT_EQ(adCounter->Invoke({}).Counter, 3u);
    auto patrol = scope->Resolve<Handler<PlayerStateGetPatrolTimesRequest, PlayerStateGetPatrolTimesResponse>>();
    EXPECT_EQ(patrol->Invoke({}).timeSincePatrolRewardsClaimed, 12);
    EXPECT_EQ(system->State().coins, 1234);
    player->UpdatePlayerLevel(2, 1);
    EXPECT_EQ(player->GetPlayerLevel(), 2);
    EXPECT_EQ(steps, (std::vector<TutorialType>{TutorialType::StoreScreen}));
    // The order follows the calls: adding the common gear publishes EquipmentObtained alone, and
    // raising the level to 2 adds LevelUp.
    EXPECT_EQ(quests, (std::vector<QuestTrackingMessage::QuestEventType>{
                          QuestTrackingMessage::QuestEventType::EquipmentObtained,
                          QuestTrackingMessage::QuestEventType::LevelUp}))
        << "the system's families publish through the scope's brokers";
}

TEST_F(PlayerStateRegistrationTest, InventoryWritesBackIntoTheRegisteredProfileAndDisposalSavesIt) {
    auto scope = MakeGameScope();
    auto inventory = scope->Resolve<IPlayerInventorySystem>();
    auto balance = scope->Resolve<Handler<CurrencyBalanceRequest, CurrencyBalanceResponse>>();
    EXPECT_EQ(balance->Invoke({ResourceType::Coins, ""}).balance, 999) << "the default profile's coins";
    auto spend = scope->Resolve<Handler<CurrencyBeginTransactionRequest, CurrencyBeginTransactionResponse>>();
    TransactionDetails details;
    // A negative amount is a spend, so 999 coins become 900 both in the inventory and in the
    // profile behind it.
    details.amount = -99;
    EXPECT_TRUE(spend->Invoke({ResourceType::Coins, "", details, false}).approved);
    EXPECT_EQ(scope->Resolve<IPlayerStateSystem>()->GetCurrentXp(), 0);
    EXPECT_EQ(scope->Resolve<PlayerStateSystem>()->State().coins, 900);

    // The test gives up its own shared pointers first, as they would otherwise keep these services
    // alive beyond the scope's disposal.
    inventory.reset();
    balance.reset();
    spend.reset();
    scope->Dispose();
    // A second store opened on the same folder reads what was written to disk, independently of
    // the disposed system's memory.
    PlayerStateStorage stored(folder.Path(), true);
    ASSERT_TRUE(stored.Has());
    EXPECT_EQ(stored.Fetch().coins, 900) << "disposing the scope writes the changed record";
}

TEST_F(PlayerStateRegistrationTest, TheScopesResourceConverterTurnsTheCoinsWrittenBackIntoAnAllowance) {
    support::ResourceTables tables;
    // One allowance unit costs 50 coins. The 999 default coins less 99 leave 900, and 900 / 50
    // gives the 18 expected at the end.
    tables.allowances->_data = {{"default", ResourceType::Coins, 0, 50}};
    std::shared_ptr<IResourceConverterSystem> converter = tables.Converter();
    auto scope = app->CreateChild(
        [converter](platform::ContainerBuilder& builder) {
            RegisterPlayerState(builder);
            // The converter is registered in the same scope as the player state, after it. That
            // order works because nothing is resolved until the scope has been built.
            builder.RegisterInstance(converter).As<IResourceConverterSystem>();
        },
        "GameScope");
    auto spend = scope->Resolve<Handler<CurrencyBeginTransactionRequest, CurrencyBeginTransactionResponse>>();
    TransactionDetails details;
    details.amount = -99;
    EXPECT_TRUE(spend->Invoke({ResourceType::Coins, "", details, false}).approved);
    EXPECT_EQ(scope->Resolve<PlayerStateSystem>()->State().coinsInAllowance, 18) << "900 coins at 50 a unit";
}

TEST_F(PlayerStateRegistrationTest, AMissingBrokerIsReportedByName) {
    // The language and id handlers are still registered, so the brokers are what this container
    // lacks compared with the fixture's.
    auto bare = platform::Container::Build([this](platform::ContainerBuilder& builder) {
        builder.RegisterInstance(services)
            .As<Handler<LocalizationGetActiveLanguageRequest, LocalizationGetActiveLanguageResponse>,
                Handler<GenerateIdStringRequest, GenerateIdStringResponse>>();
        RegisterPlayerState(builder);
    });
    // Building the container stays outside the try block: the missing broker is expected to
    // surface when the system is resolved, with the message type's name in the error.
    try {
        bare->Resolve<IPlayerStateSystem>();
        ADD_FAILURE() << "built without its brokers";
    } catch (const platform::Exception& e) {
        EXPECT_NE(e.Message().find("PlayerStateChangedMessage"), std::string::npos) << e.Message();
    }
}

}  // namespace quorvex::tests::PlayerStateRegistrationTest
