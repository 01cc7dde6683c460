/*
 * Validates the shipped quest configuration and the wiring of the quest event in its container
 * scope. The content tests walk the daily, weekly and achievement lists and check rewards, ids,
 * counters, tiers and draw sizes, naming the quest that fails. The last test builds a root and a
 * game scope around fakes and publishes tracking messages to see when counting starts and stops.
 * All of them share a fixture that loads the configuration afresh for each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/di/Container.h"
#include "platform/messaging/AddBroker.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"

#include "Contracts/ISellXProxyService.h"
#include "Game/QuestEvent/QuestEventRegistration.h"
#include "Game/QuestEvent/QuestTrackingPersistenceService.h"
#include "Game/QuestEvent/QuestsEventSystem.h"
#include "Game/TimeSystem/TimeSystem.h"
#include "Resource/Parsing/ResourceStringParser.h"
#include "Resource/SimpleResourceItem.h"
#include "support/FakeDeviceStateRequests.h"
#include "support/FakeGameAnalytics.h"
#include "support/FakeResourceParser.h"
#include "support/RepoContent.h"

namespace quorvex::tests::QuestEventContentTest {

namespace {

struct QcContent : ::testing::Test {
    platform::Runtime runtime;
    platform::ObjectRef<QuestEventConfiguration> shipped;

    // The content root has to be set before the load. A failed assertion here keeps the test body
    // from running, so the tests can use shipped without checking it.
    void SetUp() override {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        shipped = platform::BuiltinAssets::Load<QuestEventConfiguration>("Game/QuestEventConfiguration");
        ASSERT_FALSE(shipped.IsNull());
    }
    // The pointers refer into the lists of shipped and are valid only while that configuration
    // stays loaded and its lists are unchanged.
    std::vector<const QuestDefinition*> All() const {
        std::vector<const QuestDefinition*> all;
        for (const auto* list : {&shipped->dailyQuests, &shipped->weeklyQuests, &shipped->achievements}) {
            for (const auto& quest : *list) all.push_back(&quest);
        }
        return all;
    }
};

// A daily or weekly claim credits its quest tokens towards the period's chests; an achievement's
// claim credits none, so its reward must be one that the claim's dispenser pays.
TEST_F(QcContent, EveryRewardIsWhatItsClaimPays) {
    for (const QuestDefinition* quest : All()) {
        const bool achievement = quest->questType == QuestType::Achievement;
        std::shared_ptr<IResourceGroup> group;
        // The group is declared outside so that the parsed result survives the macro. A string
        // that cannot be parsed ends the test here, before the null group is used.
        ASSERT_NO_THROW(group = ResourceStringParser().Parse(quest->rewardResourceString)) << quest->id;
        EXPECT_TRUE(group->ChildGroups().empty()) << quest->id;
        // Without this an empty reward would pass, as the loop below would have nothing to check.
        ASSERT_FALSE(group->Items().empty()) << quest->id;
        for (const auto& item : group->Items()) {
            const bool simple = dynamic_cast<const SimpleResourceItem*>(item.get()) != nullptr;
            EXPECT_TRUE(simple) << quest->id << ": " << quest->rewardResourceString;
            // The equality works in both directions: a daily or weekly reward must consist of
            // quest tokens alone, and an achievement must contain none. A group that mixes the two
            // fails for either kind.
            EXPECT_EQ(item->GetResourceType() == ResourceType::QuestToken, !achievement) << quest->id << ": " << quest->rewardResourceString;
            EXPECT_GT(item->Amount(), 0) << quest->id;
        }
    }
}

TEST_F(QcContent, EveryQuestIsCountedAndOfItsListsKind) {
    std::set<std::string> counted;
    // Collects the ids that the 28 event types advance. A type added with value 28 or above is not
    // covered until this bound is raised.
    for (int32_t type = 0; type < 28; ++type) {
        for (const char* id : QuestTrackingPersistenceService::QuestIdsAdvancedBy(static_cast<QuestTrackingMessage::QuestEventType>(type)))
            counted.insert(id);
    }
    std::set<std::string> ids;
    for (const QuestDefinition* quest : All()) {
        EXPECT_TRUE(counted.contains(quest->id)) << quest->id << " would never advance";
        // insert reports false for an id already present, so an id may not be shared between lists
        // either. Progress is stored by id alone, and two quests with the same id would share one
        // counter.
        EXPECT_TRUE(ids.insert(quest->id).second) << quest->id << " twice";
        // Zero needed points would make a quest complete before any progress.
        EXPECT_GT(quest->pointsNeeded, 0) << quest->id;
        EXPECT_FALSE(quest->titleLocXKey.empty()) << quest->id;
    }
    for (const auto& quest : shipped->dailyQuests) EXPECT_EQ(quest.questType, QuestType::Daily) << quest.id;
    for (const auto& quest : shipped->weeklyQuests) EXPECT_EQ(quest.questType, QuestType::Weekly) << quest.id;
    for (const auto& quest : shipped->achievements) {
        EXPECT_EQ(quest.questType, QuestType::Achievement) << quest.id;
        // The comparison is strict: with a start value equal to the target there would be no step
        // left to climb.
        EXPECT_LT(quest.achievementProgression.startValue, quest.achievementProgression.targetValue) << quest.id << " offers no tier";
        // An increment of zero would never move from the start value towards the target.
        EXPECT_GT(quest.achievementProgression.incrementValue, 0) << quest.id;
    }
}

TEST_F(QcContent, APeriodDrawsEnoughQuestsOfEachDifficulty) {
    // Converts the count to int32_t so that it compares with the configured counts without mixing
    // signed and unsigned values.
    auto count = [](const std::vector<QuestDefinition>& quests, QuestDifficulty difficulty) {
        return static_cast<int32_t>(std::count_if(quests.begin(), quests.end(), [&](const auto& q) { return q.questDifficulty == difficulty; }));
    };
    // The pool must be at least as large as the number drawn from it, or a period could not be
    // filled with distinct quests. Equality is enough.
    EXPECT_GE(count(shipped->dailyQuests, QuestDifficulty::Easy), shipped->easyDailyQuestsCount);
    EXPECT_GE(count(shipped->dailyQuests, QuestDifficulty::Hard), shipped->hardDailyQuestsCount);
    EXPECT_GE(count(shipped->weeklyQuests, QuestDifficulty::Easy), shipped->easyWeeklyQuestsCount);
    EXPECT_GE(count(shipped->weeklyQuests, QuestDifficulty::Hard), shipped->hardWeeklyQuestsCount);
    // The checks above also pass when the configured counts are zero, so this one demands at least
    // one daily quest.
    EXPECT_GT(shipped->easyDailyQuestsCount + shipped->hardDailyQuestsCount, 0);
}

// The counters start with the scope, before anything asks for them, and stop with it.
TEST_F(QcContent, TheGameScopeCountsFromItsStartUntilItIsDisposed) {
    auto device = std::make_shared<fakes::DeviceStateRequests>();
    // The broker and the device state belong to the root, so both are still usable after the game
    // scope is disposed.
    auto root = platform::Container::Build([&](platform::ContainerBuilder& builder) {
        platform::AddBroker<QuestTrackingMessage>(builder);
        builder.RegisterInstance(std::static_pointer_cast<IDeviceStateRequests>(device)).As<IDeviceStateRequests>();
    });
    auto game = root->CreateNamedChild("GameScope", [&](platform::ContainerBuilder& builder) {
        builder
            .RegisterInstance(std::static_pointer_cast<IGameAnalyticsSystem>(std::make_shared<fakes::GameAnalytics>()))
            .As<IGameAnalyticsSystem>();
        builder
            .RegisterInstance(
                std::static_pointer_cast<IResourceParserSystem>(std::make_shared<fakes::ResourceParser>()))
            .As<IResourceParserSystem>();
        builder.RegisterInstance(std::static_pointer_cast<ITimeSystem>(std::make_shared<TimeSystem>())).As<ITimeSystem>();
        // Registers a copy of the shipped configuration, so the scope does not depend on the asset
        // reference.
        RegisterQuestEvent(builder, std::make_shared<const QuestEventConfiguration>(*shipped.Get()));
    });
    auto publisher = root->Resolve<platform::IPublisher<QuestTrackingMessage>>();
    // Nothing has been resolved from the game scope yet. The counter can reach 1 only if building
    // the scope already created the service that subscribes.
    publisher->Publish({QuestTrackingMessage::QuestEventType::EnemyKilled, 1, 0});
    EXPECT_EQ(device->keys["kill_1000_enemies"], "1");

    auto system = game->Resolve<IQuestsEventSystem>();
    EXPECT_NE(std::dynamic_pointer_cast<QuestsEventSystem>(system), nullptr);
    // Resolving twice must return the same instance, or users of the scope would work with
    // separate quest states.
    EXPECT_EQ(game->Resolve<IQuestsEventSystem>(), system);
    EXPECT_TRUE(game->Resolve<ISellXProxyService>()->GetQuestTokenTarget().IsEmpty());

    // Disposing the scope must end the subscription. If it stayed, the message below would raise
    // the counter to 2.
    root->DisposeNamedChild("GameScope");
    publisher->Publish({QuestTrackingMessage::QuestEventType::EnemyKilled, 1, 0});
    EXPECT_EQ(device->keys["kill_1000_enemies"], "1");
}

}  // namespace

}  // namespace quorvex::tests::QuestEventContentTest
