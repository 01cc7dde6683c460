/*
 * Tests the service that turns quest tracking messages into counters stored as text in the device
 * state, one key per quest id. Messages go in through a real broker, and the results are read from
 * the fake device, which also counts its calls. Counting follows a fixed table from event type to
 * quest ids, whereas reading back and clearing follow the configured quests. A separate callback
 * flushes the store, and the tests count how often it runs.
 */
#include "Game/QuestEvent/QuestTrackingPersistenceService.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/messaging/Broker.h"

#include "support/FakeDeviceStateRequests.h"

namespace quorvex::tests::QuestTrackingPersistenceServiceTest {

namespace {

using Event = QuestTrackingMessage::QuestEventType;

// Sets the id alone; the other fields keep their defaults.
QuestDefinition Quest(std::string id) {
    QuestDefinition quest;
    quest.id = std::move(id);
    return quest;
}

// Configured: two daily quests, one weekly with the same id as a daily one, one achievement.
struct QtFixture : ::testing::Test {
    platform::Broker<QuestTrackingMessage> broker;
    // The test keeps its own handle on the store, so stored values remain visible after the
    // service is disposed or replaced.
    std::shared_ptr<fakes::DeviceStateRequests> device = std::make_shared<fakes::DeviceStateRequests>();
    int flushes = 0;
    std::shared_ptr<QuestEventConfiguration> configuration = [] {
        auto config = std::make_shared<QuestEventConfiguration>();
        config->dailyQuests = {Quest("kill_1000_enemies"), Quest("earn_10k_coins")};
        config->weeklyQuests = {Quest("kill_1000_enemies")};
        config->achievements = {Quest("ach_defeat_monsters")};
        return config;
    }();
    // Must stay the last data member: Make uses the members above, and the service is destroyed
    // before the broker it subscribes to.
    std::unique_ptr<QuestTrackingPersistenceService> service = Make();

    std::unique_ptr<QuestTrackingPersistenceService> Make() {
        return std::make_unique<QuestTrackingPersistenceService>(broker, device, configuration, [this] { ++flushes; });
    }
    void Publish(Event type, int64_t amount) { broker.Publish(QuestTrackingMessage{type, amount, 0}); }
    // Uses find so that looking up a key does not create it, and returns a marker for an absent
    // key so that it differs from a stored empty text.
    std::string Key(const std::string& id) const {
        auto found = device->keys.find(id);
        return found == device->keys.end() ? "<none>" : found->second;
    }
};

TEST_F(QtFixture, EventsAdvanceTheirQuestsByOneOrByTheirLow32BitAmount) {
    struct Case {
        const char* name;
        Event type;
        int64_t amount;
        std::vector<std::pair<const char*, const char*>> expected;
    };
    // Event types either add one or add the amount of the message. An amount is cut to its low 32
    // bits: 4294967303 is 2^32 + 7 and counts as 7. The kill case also writes defeat_200k_enemies,
    // which is not configured here, so counting does not depend on the configuration.
    const Case cases[] = {
        {"a kill counts one whatever its amount", Event::EnemyKilled, 250,
         {{"kill_1000_enemies", "1"}, {"defeat_200k_enemies", "1"}, {"ach_defeat_monsters", "1"}}},
        {"coins count their amount", Event::CoinsEarned, 1500,
         {{"earn_10k_coins", "1500"}, {"earn_50k_coins", "1500"}, {"earn_300k_coins", "1500"}}},
        {"an amount above 32 bits counts its low bits", Event::HealthRestored, 4294967303LL, {{"heal_200_hp", "7"}}},
        {"level-ups count their amount", Event::LevelUp, 2, {{"get_level_up", "2"}, {"ach_reach_player_level", "2"}}},
        {"a login counts one", Event::DailyLogin, 9, {{"ach_login_for_total", "1"}}},
        {"merges count one", Event::EquipmentMerged, 3, {{"merge_equipments_2x", "1"}}},
    };
    for (const auto& c : cases) {
        device->keys.clear();
        Publish(c.type, c.amount);
        // Comparing the number of keys catches a quest that advanced without being expected.
        EXPECT_EQ(device->keys.size(), c.expected.size()) << c.name;
        for (const auto& [id, value] : c.expected) EXPECT_EQ(Key(id), value) << c.name << ": " << id;
    }
}

TEST_F(QtFixture, AKillCostsOneReadAndWritePairPerQuestAndNeverFlushes) {
    device->keys["kill_1000_enemies"] = "4";
    Publish(Event::EnemyKilled, 1);
    // A kill advances three quests. Each is checked for presence and written, but just the one
    // stored beforehand is also read.
    EXPECT_EQ(device->hasCalls, 3);
    EXPECT_EQ(device->getCalls, 1) << "only a present key is read";
    EXPECT_EQ(device->setCalls, 3);
    EXPECT_EQ(Key("kill_1000_enemies"), "5");
    EXPECT_EQ(flushes, 0);
}

TEST_F(QtFixture, StoredTextIsReadAsASigned32BitNumberOrReplaced) {
    struct Case {
        const char* stored;
        int64_t amount;
        const char* expected;
    };
    // Surrounding spaces and a plus sign are accepted. Text that is no number, is empty or does
    // not fit 32 bits counts as zero, so "99999999999" plus 4 gives "4". In the last row the
    // amount 2147483648 becomes -2147483648 as a signed 32-bit value, and the sum stops at the
    // lower end.
    const Case cases[] = {
        {"abc", 1500, "1500"}, {" 12 ", 3, "15"}, {"+8", 1, "9"}, {"-5", 2, "-3"}, {"99999999999", 4, "4"}, {"", 6, "6"},
        // The sum stops at the 32-bit ends instead of wrapping to the other sign.
        {"2147483000", 1000, "2147483647"}, {"2147483647", 1, "2147483647"}, {"-2147483000", 2147483648LL, "-2147483648"},
    };
    for (const auto& c : cases) {
        device->keys["earn_10k_coins"] = c.stored;
        Publish(Event::CoinsEarned, c.amount);
        EXPECT_EQ(Key("earn_10k_coins"), c.expected) << "stored '" << c.stored << "' + " << c.amount;
    }
}

TEST_F(QtFixture, EventTypesOutsideTheTableAreIgnored) {
    // The table covers 0 to 27, so 28 is the first value past it and -1 the one before it. Both
    // are dropped before the device is asked anything.
    Publish(static_cast<Event>(28), 5);
    Publish(static_cast<Event>(-1), 5);
    EXPECT_TRUE(device->keys.empty());
    EXPECT_EQ(device->hasCalls, 0);
}

TEST_F(QtFixture, OnlyConfiguredIdsAreReadAndReset) {
    device->keys = {{"kill_1000_enemies", "12"}, {"earn_10k_coins", "x"}, {"defeat_200k_enemies", "40"}};
    const auto stored = service->GetStoredProgress();
    ASSERT_EQ(stored.size(), 1u) << "an unreadable value and an unconfigured id are left out";
    EXPECT_EQ(stored.at("kill_1000_enemies"), 12);

    // One flush covers the whole reset, not one per key.
    service->ClearStoredProgress();
    EXPECT_EQ(flushes, 1);
    EXPECT_EQ(Key("kill_1000_enemies"), "0");
    EXPECT_EQ(Key("earn_10k_coins"), "0");
    // This key was absent before, so clearing writes a zero for every configured id and not just
    // for those already stored.
    EXPECT_EQ(Key("ach_defeat_monsters"), "0");
    EXPECT_EQ(Key("defeat_200k_enemies"), "40") << "an unconfigured counter is not reset";

    const auto cleared = service->GetStoredProgress();
    // Four quests are configured but two share an id, so the map has three entries. The id list
    // checked below keeps the duplicate, in the order daily, weekly, achievements.
    EXPECT_EQ(cleared.size(), 3u);
    for (const auto& [id, count] : cleared) EXPECT_EQ(count, 0) << id;
    EXPECT_EQ(service->configuredQuestIds(),
              (std::vector<std::string>{"kill_1000_enemies", "earn_10k_coins", "kill_1000_enemies", "ach_defeat_monsters"}));
}

TEST_F(QtFixture, CountingEndsWithTheServiceSoARestartCountsOnce) {
    // Needed before the replacement: the assignment below constructs the new service before it
    // destroys the old one, and disposing first keeps the two from being subscribed together.
    service->Dispose();
    Publish(Event::EnemyKilled, 1);
    EXPECT_TRUE(device->keys.empty());
    service = Make();
    Publish(Event::EnemyKilled, 1);
    EXPECT_EQ(Key("kill_1000_enemies"), "1");
    // A leftover subscription would count every kill twice after a restart.
    EXPECT_EQ(broker.SubscriberCount(), 1u);
}

TEST(QuestTrackingPersistenceService, EveryQuestIdIsAdvancedByOneEventOnly) {
    std::map<std::string, int> seen;
    int types = 0;
    // Runs past the 28 known types on purpose; values outside the table must return an empty list.
    for (int32_t value = 0; value < 40; ++value) {
        const auto ids = QuestTrackingPersistenceService::QuestIdsAdvancedBy(static_cast<Event>(value));
        if (!ids.empty()) ++types;
        for (const char* id : ids) ++seen[id];
    }
    EXPECT_EQ(types, 28);
    EXPECT_EQ(seen.size(), 44u);
    // If two event types advanced the same id, their counts would mix in one stored number.
    for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << id;
    EXPECT_TRUE(QuestTrackingPersistenceService::CountsAmount(Event::GemsSpent));
    EXPECT_FALSE(QuestTrackingPersistenceService::CountsAmount(Event::BossKilled));
}

}  // namespace

}  // namespace quorvex::tests::QuestTrackingPersistenceServiceTest
