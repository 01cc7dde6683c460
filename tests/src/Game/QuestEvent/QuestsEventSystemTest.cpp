/*
 * Runs the quests system on real tracking and time code with fake surroundings, and checks the
 * text it stores in the event, the rows and red pips on the panel, and the moments at which quests
 * renew. A test fills the shared configuration, calls Build to wire the parts, then opens the
 * panel through the popup driver or calls the system directly. The event's state bag is the
 * meeting point: tests plant raw text in it, the system reads and rewrites it, and the assertions
 * compare that text. Calendar time is set on the fake clock while frame time is stepped on
 * world.runtime, so a test moves the two separately.
 */
#include "Game/QuestEvent/QuestsEventSystem.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/compat/Clock.h"
#include "platform/compat/DateTimeFormat.h"
#include "platform/compat/FakeClock.h"
#include "platform/compat/SystemClock.h"
#include "platform/messaging/Broker.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/text/TextLabel.h"

#include "Contracts/SellXProxyService.h"
#include "Game/QuestEvent/QuestTrackingPersistenceService.h"
#include "Game/TimeSystem/TimeSystem.h"
#include "Resource/Parsing/ResourceStringParser.h"
#include "src/Game/QuestEvent/QuestsPopupDriver.h"
#include "src/Shared/Templates/TemplateTestSupport.h"
#include "support/FakeDeviceStateRequests.h"
#include "support/FakeGameAnalytics.h"
#include "support/FakeResourceLocators.h"
#include "support/FakeResourceParser.h"

namespace quorvex::tests::QuestsEventSystemTest {

namespace {

using platform::DateTime;
using testing::Child;

// A zone with daylight time (last Sunday of March 02:00 to last Sunday of October 03:00) for one
// test; the old zone comes back after it.
class Zone {
public:
    explicit Zone(const char* zone) {
        // The value is copied at once, because the pointer from getenv may no longer be valid
        // after setenv changes the same variable.
        if (const char* old = std::getenv("TZ")) _old = old;
        setenv("TZ", zone, 1);
        // The C library reads TZ again only when told to, so without this call local conversions
        // could go on using the previous zone.
        tzset();
    }
    ~Zone() {
        // An unset TZ and an empty one are different settings, so the optional keeps them apart: a
        // variable that did not exist before is removed again rather than left as empty text.
        if (_old) setenv("TZ", _old->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _old;
};

QuestDefinition Quest(std::string id, QuestType type, QuestDifficulty difficulty, int32_t points, std::string reward,
                        MainScreenTo toScreen = MainScreenTo::ToMeta) {
    QuestDefinition quest;
    quest.id = std::move(id);
    quest.titleLocXKey = "QUEST.TITLE";
    quest.questType = type;
    quest.questDifficulty = difficulty;
    quest.pointsNeeded = points;
    quest.rewardResourceString = std::move(reward);
    quest.toScreen = toScreen;
    return quest;
}

// The tracking store, the time system on a fixed clock in a fixed zone, the quests panel and the
// stand-in popup, around the one quest configuration a test sets before it calls Build.
struct QeFixture : ::testing::Test {
    // Declared first so that the zone is in force before the clocks below are built, and put back
    // after they are gone, since members are destroyed in reverse order. The sign in a POSIX zone
    // counts west of Greenwich, so CET-1 is one hour ahead of UTC, and summer time is two.
    Zone zone{"CET-1CEST,M3.5.0,M10.5.0/3"};
    std::shared_ptr<platform::SystemClock> zoneRules = std::make_shared<platform::SystemClock>();
    std::shared_ptr<platform::FakeClock> clock = [this] {
        auto fake = std::make_shared<platform::FakeClock>();
        // The fake clock holds a fixed moment but has to follow daylight time, so it asks the real
        // system clock, which works under the zone above, for the offset at each UTC moment. The
        // lambda keeps its own shared pointer to those rules.
        fake->SetOffsetRule([rules = zoneRules](DateTime utc) { return rules->LocalOffsetAt(utc); });
        return fake;
    }();
    platform::Clock::Override clockOverride{clock};
    testing::TemplateWorld world;
    platform::Broker<QuestTrackingMessage> broker;
    std::shared_ptr<fakes::DeviceStateRequests> device = std::make_shared<fakes::DeviceStateRequests>();
    int flushes = 0;
    std::shared_ptr<fakes::GameAnalytics> analytics = std::make_shared<fakes::GameAnalytics>();
    std::shared_ptr<SellXProxyService> proxy = std::make_shared<SellXProxyService>();
    // Build hands this same object to both the tracking service and the system, so both work from
    // one list of quests and one set of counts.
    std::shared_ptr<QuestEventConfiguration> configuration = std::make_shared<QuestEventConfiguration>();
    std::shared_ptr<QuestTrackingPersistenceService> tracking;
    std::shared_ptr<QuestsEventSystem> system;
    // Build gives the driver its own pointer to this event. A test that replaces the event after
    // Build must pass the new one to system->Initialize itself, because the driver still opens the
    // old one while State and SetState look at the new one.
    std::shared_ptr<FakeQuestsEvent> questEvent = std::make_shared<FakeQuestsEvent>();
    std::shared_ptr<QuestsPopupDriver> host;
    // The hub's reward targets: only the gems counter is asked for here.
    std::shared_ptr<fakes::ResourceLocators> locators = [] {
        auto locators = std::make_shared<fakes::ResourceLocators>();
        locators->gems = platform::GameObject::Create("GemsCounter")->transform();
        return locators;
    }();
    platform::GameObject* panel = world.Spawn("QuestsPanel");
    QuestInfoComponent* info = panel->GetComponent<QuestInfoComponent>();
    DynamicTemplate* view = panel->GetComponent<DynamicTemplate>();
    TemplateDataBag templateData;
    // Counts only the resolves the driver asks for through the Open callback; the one in the
    // constructor is not included.
    int resolves = 0;

    // The popup's template comes loaded: bound to its providers and resolved once.
    QeFixture() { ResolveTemplate(); }

    void ResolveTemplate() {
        view->Initialize();
        world.Inject(*view, templateData);
        view->Resolve();
    }
    // Wires the parts in order of dependence: tracking first, then the system that uses it, then
    // the driver that uses the system. Calling it again replaces all three but keeps the broker,
    // device, proxy and analytics, so what those recorded carries over.
    void Build() {
        tracking = std::make_shared<QuestTrackingPersistenceService>(broker, device, configuration, [this] { ++flushes; });
        system = std::make_shared<QuestsEventSystem>(analytics, configuration, proxy,
                                                     std::make_shared<fakes::ResourceParser>(), tracking,
                                                     std::make_shared<TimeSystem>());
        host = std::make_shared<QuestsPopupDriver>(system, std::make_shared<fakes::ResourceParser>(), questEvent);
    }
    void SetLocal(int year, int month, int day, int hour, int minute, int second = 0) {
        clock->SetLocalNow(DateTime(year, month, day, hour, minute, second));
    }
    // The callback plays the popup's part: it keeps the driver's data in templateData and resolves
    // the view again, so text and flags reach the panel. It runs once during the opening and once
    // more for each refresh the driver sees.
    void Open() {
        host->Open(info, locators, [this](const TemplateDataBag& data) {
            ++resolves;
            templateData = data;
            ResolveTemplate();
        });
    }
    std::string State(const char* key) const {
        auto found = questEvent->state().find(key);
        return found == questEvent->state().end() ? "<none>" : found->second;
    }
    void SetState(const char* key, const std::string& value) { questEvent->GetStateBag().Set(key, value); }
    std::vector<std::string> Listed(QuestType type) const {
        std::vector<std::string> ids;
        for (const auto& quest : system->availableQuests()->at(type)) ids.push_back(quest.id);
        return ids;
    }
    std::vector<QuestComponent*> Rows(const char* page) {
        std::vector<QuestComponent*> rows;
        for (auto* row : Child(panel, std::string(page) + "/Rows")->FindAllInChildren<QuestComponent>(true)) {
            // A destroyed row can still be found under its parent, so it is skipped. A row whose
            // destruction is due at the end of the frame still counts until the runtime takes a
            // step.
            if (!row->IsDestroyed()) rows.push_back(row);
        }
        return rows;
    }
    bool RedPip(const char* tab) { return Child(panel, std::string(tab) + "/RedPip")->activeSelf(); }
    // Sends one message for each kill rather than one message with the total, so the tracking
    // service has to add them up.
    void Kill(int times) {
        for (int i = 0; i < times; ++i) broker.Publish({QuestTrackingMessage::QuestEventType::EnemyKilled, 1, 0});
    }
};

// One daily quest of 3 kills for 5 tokens, drawn one easy a day, and the default achievement of kills.
struct QeKillsFixture : QeFixture {
    QeKillsFixture() {
        configuration->easyDailyQuestsCount = 1;
        configuration->dailyQuests = {Quest("kill_1000_enemies", QuestType::Daily, QuestDifficulty::Easy, 3, "questtokens:5")};
        // The target of 0 is not what the player has to reach: the tiers supply it, starting at 10
        // kills.
        configuration->achievements = {Quest("ach_defeat_monsters", QuestType::Achievement, QuestDifficulty::Easy, 0, "questtokens:1")};
        Build();
    }
};

TEST_F(QeKillsFixture, KillsAreMergedClaimedAndWipedAtTheNextLocalMidnight) {
    // A Wednesday evening, so the midnight that follows starts a new day but not a new week, which
    // begins on Sunday.
    SetLocal(2024, 3, 27, 18, 0);
    // The kills come before any opening, so they can only be counted on the device, under each
    // quest id that follows kills, configured or not.
    Kill(3);
    EXPECT_EQ(device->keys["kill_1000_enemies"], "3");
    EXPECT_EQ(device->keys["defeat_200k_enemies"], "3");
    EXPECT_EQ(device->keys["ach_defeat_monsters"], "3");

    // Opening moves the counts from the device into the event's state. The device keys go back to
    // 0 in the same step, or the next opening would add the same 3 kills again.
    Open();
    EXPECT_EQ(State("QuestProgress"), "kill_1000_enemies:3,ach_defeat_monsters:3");
    EXPECT_EQ(device->keys["kill_1000_enemies"], "0");
    EXPECT_EQ(device->keys["ach_defeat_monsters"], "0");
    EXPECT_EQ(device->keys["defeat_200k_enemies"], "3") << "not configured, so not reset";
    EXPECT_EQ(flushes, 1);
    EXPECT_EQ(State("DailyQuestIds"), "kill_1000_enemies");
    EXPECT_TRUE(RedPip("DailiesButton"));
    EXPECT_FALSE(RedPip("AchievmentsButton")) << "3 kills of the 10 the first tier asks";

    // Progress 3 meets the target of 3, so the claim goes through and pays the 5 tokens named in
    // the reward text.
    host->ClaimRow(QuestType::Daily, {});
    EXPECT_EQ(State("DailyQuestTokens"), "5");
    EXPECT_EQ(State("CompletedQuests"), "kill_1000_enemies");
    EXPECT_EQ(analytics->Lines(),
              (std::vector<std::string>{"quest_completed quest_id=kill_1000_enemies quest_type=Daily"}));
    EXPECT_TRUE(system->GetAllClaimableRewards(QuestType::Achievement).empty());
    EXPECT_EQ(host->ClaimRow(QuestType::Achievement, {}), nullptr);
    EXPECT_TRUE(system->AreAllAvailableQuestsCompleted(QuestType::Daily));
    EXPECT_FALSE(RedPip("DailiesButton"));
    EXPECT_FALSE(host->TapChest("Daily_Chest_1", {})) << "5 tokens do not reach the first chest at 33";
    // Planted by hand, because 5 tokens cannot open a chest, so that the renewal below has a
    // claimed chest to wipe.
    SetState("ClaimedDailyChests", "1");

    // One second past midnight is enough: what counts is the change of local date, not 24 hours
    // since the last stamp.
    SetLocal(2024, 3, 28, 0, 0, 1);
    system->CheckQuestRefreshes();
    EXPECT_EQ(State("CompletedQuests"), "");
    // Only the daily quest's entry is taken out of the shared progress text, so a renewal must
    // remove entries by quest and not clear the whole value.
    EXPECT_EQ(State("QuestProgress"), "ach_defeat_monsters:3") << "the achievement keeps its progress";
    EXPECT_EQ(State("DailyQuestTokens"), "0");
    EXPECT_EQ(State("ClaimedDailyChests"), "");
    EXPECT_EQ(State("DailyQuestIds"), "kill_1000_enemies");
    EXPECT_EQ(State("LastDailyRefresh"), "2024-03-28 00:00:01");
    EXPECT_EQ(State("LastWeeklyRefresh"), "2024-03-27 18:00:00") << "no Sunday has begun";
    EXPECT_EQ(Listed(QuestType::Daily), (std::vector<std::string>{"kill_1000_enemies"}));
    EXPECT_EQ(host->refreshesSeen(), 1);
    EXPECT_GT(questEvent->savesMarked(), 0);
}

TEST_F(QeFixture, StateTextsReadAndWriteTheirOwnGrammar) {
    configuration->dailyQuests = {Quest("c", QuestType::Daily, QuestDifficulty::Easy, 2, "questtokens:4"),
                                  Quest("d", QuestType::Daily, QuestDifficulty::Easy, 50, "")};
    configuration->easyDailyQuestsCount = 2;
    Build();
    SetLocal(2024, 5, 8, 12, 0);
    // Entries split at commas and need exactly one colon and a number: b:x and c:2:3 are dropped.
    // Ids are not trimmed here, so " a" and "a" are two quests, with 1 and 5.
    SetState("QuestProgress", " a:1,b:x,c:2:3,a:5,d:7");
    // Unlike progress, these ids are trimmed, and blanks and repeats fall away: "b, a,,a" holds
    // just a and b, and comes back in sorted order with the next write.
    SetState("CompletedQuests", "b, a,,a");
    // Chest numbers are read as a set as well: x is dropped and the second 1 is ignored, leaving 1
    // and 3. Adding chest 2 below writes 1,2,3.
    SetState("ClaimedWeeklyChests", "3, x,1,1");
    SetState("WeeklyQuestTokens", " 7");
    // Text that is not a number counts as 0 tokens, so the reward of 4 further down brings the
    // total to exactly 4.
    SetState("DailyQuestTokens", "abc");
    device->keys["d"] = "1";

    // No refresh stamps are stored, so this stamps the clocks without a renewal, and the planted
    // tokens and chests survive to be read.
    system->Initialize(questEvent, locators);
    EXPECT_EQ(system->GetQuestProgress(" a"), 1);
    EXPECT_EQ(system->GetQuestProgress("a"), 5);
    EXPECT_EQ(system->GetQuestProgress("b"), 0);
    EXPECT_EQ(system->GetQuestProgress("c"), 0);
    EXPECT_EQ(State("QuestProgress"), " a:1,a:5,d:8") << "the tracked 1 merged into d";
    EXPECT_EQ(system->GetQuestTokensByType(QuestType::Weekly), 7);
    EXPECT_EQ(system->GetQuestTokensByType(QuestType::Daily), 0);
    EXPECT_EQ(system->GetQuestTokensByType(QuestType::Achievement), 0);
    EXPECT_TRUE(system->IsChestClaimed(QuestType::Weekly, 3));
    EXPECT_FALSE(system->IsChestClaimed(QuestType::Weekly, 2));
    EXPECT_TRUE(system->IsChestClaimed(QuestType::Achievement, 1)) << "any type but Daily is the weekly set";

    system->ClaimChest(QuestType::Weekly, 2);
    EXPECT_EQ(State("ClaimedWeeklyChests"), "1,2,3");
    // CompleteQuest does not look at progress: c stands at 0 of 2 and is still recorded and paid.
    // Callers have to pick claimable quests first, as the claim of a whole type does.
    system->CompleteQuest("c", {});
    EXPECT_EQ(State("CompletedQuests"), "a,b,c");
    EXPECT_EQ(State("DailyQuestTokens"), "4");
}

TEST_F(QeFixture, WithoutABoundEventReadsAreEmptyAndWritesDropped) {
    // With a target of 0 this quest would be claimable at once, so an empty reward list below
    // shows that nothing has been generated, not that progress is lacking.
    configuration->dailyQuests = {Quest("c", QuestType::Daily, QuestDifficulty::Easy, 0, "questtokens:4")};
    Build();
    system->ClaimChest(QuestType::Daily, 1);
    EXPECT_FALSE(system->IsChestClaimed(QuestType::Daily, 1));
    EXPECT_EQ(system->GetQuestTokensByType(QuestType::Daily), 0);
    // An empty list before generation must not read as finished, unlike a list emptied by claims,
    // for which the same call returns true.
    EXPECT_FALSE(system->AreAllAvailableQuestsCompleted(QuestType::Daily)) << "nothing generated yet";
    EXPECT_TRUE(system->GetAllClaimableRewards(QuestType::Daily).empty());
    EXPECT_EQ(system->GetQuestFromComponent(nullptr), nullptr);
    EXPECT_FALSE(system->GetQuestDefinition("missing").has_value());
    EXPECT_NO_THROW(system->UpdateComponents());
}

// Daily quests A to E (easy) and weekly W1, W2; three daily and one weekly a period.
struct QeSelectionFixture : QeFixture {
    QeSelectionFixture() {
        for (const char* id : {"A", "B", "C", "D", "E"})
            configuration->dailyQuests.push_back(Quest(id, QuestType::Daily, QuestDifficulty::Easy, 1, "questtokens:10"));
        // W2 is hard and no hard weekly count is set, so the weekly draw can only be W1 and tests
        // may name it outright.
        configuration->weeklyQuests = {Quest("W1", QuestType::Weekly, QuestDifficulty::Easy, 1, "questtokens:10"),
                                       Quest("W2", QuestType::Weekly, QuestDifficulty::Hard, 1, "questtokens:10")};
        configuration->easyDailyQuestsCount = 3;
        configuration->easyWeeklyQuestsCount = 1;
        Build();
    }
};

TEST_F(QeSelectionFixture, TheFirstOpeningStampsBothClocksAndRenewsNothing) {
    SetLocal(2024, 3, 27, 10, 0);
    // Neither clock has a stamp yet. Were a missing stamp taken for an old one, the opening would
    // count as a renewal and wipe these two values.
    SetState("ClaimedDailyChests", "1");
    SetState("WeeklyQuestTokens", "40");
    Open();
    EXPECT_EQ(State("LastDailyRefresh"), "2024-03-27 10:00:00");
    EXPECT_EQ(State("LastWeeklyRefresh"), "2024-03-27 10:00:00");
    EXPECT_EQ(State("ClaimedDailyChests"), "1");
    EXPECT_EQ(State("WeeklyQuestTokens"), "40");
    EXPECT_EQ(host->refreshesSeen(), 0);
    // Which three of the five come up is left to the draw, so the test reads the result and
    // compares the stored ids with it, order included.
    const auto drawn = Listed(QuestType::Daily);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(State("DailyQuestIds"), drawn[0] + "," + drawn[1] + "," + drawn[2]);
    EXPECT_EQ(Rows("Dailies").size(), 3u);
    EXPECT_EQ(Listed(QuestType::Weekly), (std::vector<std::string>{"W1"}));
}

TEST_F(QeSelectionFixture, ReopeningTheSameDayKeepsTheOrderWithoutClaimedQuests) {
    SetLocal(2024, 3, 27, 10, 0);
    // The stored ids are trimmed, keep their order and lose the one without a definition. Three
    // remain, which is the daily count.
    SetState("DailyQuestIds", "D, B,gone,A");
    SetState("QuestProgress", "B:1");
    Open();
    EXPECT_EQ(Listed(QuestType::Daily), (std::vector<std::string>{"D", "B", "A"})) << "an id without a definition is dropped";
    // Only B has reached its target of 1, so this claims B and leaves D and A.
    host->ClaimRow(QuestType::Daily, {});
    host->Close();

    // The last second of the same day: the list is rebuilt from the stored ids without the claimed
    // B, and no other quest is drawn to fill its place.
    SetLocal(2024, 3, 27, 23, 59, 59);
    Open();
    EXPECT_EQ(Listed(QuestType::Daily), (std::vector<std::string>{"D", "A"}));
    EXPECT_EQ(State("DailyQuestIds"), "D, B,gone,A") << "the stored selection is not rewritten";
    host->Close();

    // Planted while the popup is closed; the next opening reads it and makes the last two quests
    // claimable.
    SetState("QuestProgress", "D:1,A:1");
    Open();
    host->ClaimRow(QuestType::Daily, {});
    EXPECT_TRUE(Listed(QuestType::Daily).empty());
    EXPECT_TRUE(system->AreAllAvailableQuestsCompleted(QuestType::Daily));
    host->Close();
    Open();
    // C and E are still unused, yet they are not drawn: claiming everything does not bring the
    // next selection forward.
    EXPECT_TRUE(Listed(QuestType::Daily).empty()) << "nothing new before midnight";
    EXPECT_EQ(host->TemplateData().at("DailiesFinishedText.Enabled"), "true");
}

TEST_F(QeSelectionFixture, AnOpenScreenRenewsWithinFiveSecondsOfMidnight) {
    SetLocal(2024, 3, 27, 23, 59, 58);
    // All five quests are at their target, so the red pip is on whichever three are drawn.
    SetState("QuestProgress", "A:1,B:1,C:1,D:1,E:1");
    Open();
    // Object references turn null once their object is destroyed, so they can show later that the
    // old rows are really gone, which plain pointers could not.
    std::vector<platform::ObjectRef<QuestComponent>> before;
    for (auto* row : Rows("Dailies")) before.emplace_back(row);
    ASSERT_EQ(before.size(), 3u);
    EXPECT_TRUE(RedPip("DailiesButton"));
    platform::CancellationTokenSource stop;
    auto checks = host->RunRefreshChecks(stop.Token());

    // 240 frames of 1/60 s make 4 s, short of the 5 s wait, so no check has run yet.
    for (int i = 0; i < 4 * 60; ++i) world.runtime.Step(1.0 / 60.0);
    EXPECT_EQ(host->refreshesSeen(), 0);
    SetLocal(2024, 3, 28, 0, 0, 2);
    // Up to 90 more frames bring the total to 5.5 s, which passes the 5 s mark with half a second
    // to spare. The loop stops at the first refresh so that a second check cannot blur the count.
    for (int i = 0; i < 90 && host->refreshesSeen() == 0; ++i) world.runtime.Step(1.0 / 60.0);
    EXPECT_EQ(host->refreshesSeen(), 1) << "within 5 s of the last check";
    EXPECT_EQ(State("QuestProgress"), "");
    EXPECT_FALSE(RedPip("DailiesButton"));
    auto after = Rows("Dailies");
    EXPECT_EQ(after.size(), 3u);
    for (const auto& row : before) EXPECT_TRUE(row.IsNull()) << "the old rows are gone";
    // One resolve from the opening and one from the refresh.
    EXPECT_EQ(resolves, 2) << "the popup resolved its template again";

    stop.Cancel();
    // The cancelled wait needs a step of the runtime to resume, after which the loop sees the
    // token and ends.
    world.runtime.Step();
    EXPECT_TRUE(checks.IsCompleted());
    host->Close();
}

TEST_F(QeSelectionFixture, RenewalsFollowTheLocalCalendar) {
    struct Case {
        const char* name;
        const char* dailyStamp;
        const char* weeklyStamp;
        DateTime now;
        bool daily;
        bool weekly;
    };
    // The daily side renews when the local date has moved past the stamp's date, the weekly side
    // when a Sunday has begun since its stamp. From Sunday 24 March to Saturday 30 March is one
    // week, so nothing renews; from Saturday 18:00 to Sunday 00:05 both do, after only six hours.
    const Case cases[] = {
        {"Saturday then 00:05 on Sunday", "2024-03-30 18:00:00", "2024-03-30 18:00:00", DateTime(2024, 3, 31, 0, 5, 0), true, true},
        {"Sunday then Saturday", "2024-03-30 10:00:00", "2024-03-24 10:00:00", DateTime(2024, 3, 30, 23, 0, 0), false, false},
        {"over the spring-forward night", "2024-03-30 23:30:00", "2024-03-30 23:30:00", DateTime(2024, 3, 31, 3, 30, 0), true, true},
        {"the repeated autumn hour is the same day", "2024-10-27 02:30:00", "2024-10-27 00:30:00", DateTime(2024, 10, 27, 2, 45, 0),
         false, false},
        {"a clock set back", "2024-03-28 10:00:00", "2024-03-28 10:00:00", DateTime(2024, 3, 27, 9, 0, 0), false, false},
        {"an unparsable stamp reads as never", "tomorrow", "", DateTime(2024, 4, 9, 9, 0, 0), false, false},
    };
    for (const auto& c : cases) {
        // A fresh event and a fresh build for each case, so that no stamp or token from the case
        // before remains.
        questEvent = std::make_shared<FakeQuestsEvent>();
        Build();
        SetState("LastDailyRefresh", c.dailyStamp);
        SetState("LastWeeklyRefresh", c.weeklyStamp);
        SetState("DailyQuestTokens", "30");
        SetState("WeeklyQuestTokens", "40");
        clock->SetLocalNow(c.now);
        system->Initialize(questEvent, locators);
        EXPECT_EQ(State("DailyQuestTokens"), c.daily ? "0" : "30") << c.name;
        EXPECT_EQ(State("WeeklyQuestTokens"), c.weekly ? "0" : "40") << c.name;
        const std::string now = platform::DateTimeFormat::Format(c.now, platform::DateTimeFormat::Stamp);
        // A stamp is written on a renewal and also when the old one could not be read. The second
        // case renews nothing: it only gives the clock a starting point, and the 30 tokens stay.
        const bool dailyWritten = c.daily || std::string(c.dailyStamp) == "tomorrow";
        EXPECT_EQ(State("LastDailyRefresh"), dailyWritten ? now : c.dailyStamp) << c.name;
        EXPECT_EQ(State("LastWeeklyRefresh"), c.weekly || std::string(c.weeklyStamp).empty() ? now : c.weeklyStamp) << c.name;
        system->Cleanup();
    }
}

TEST_F(QeSelectionFixture, NextRenewalsAreLocalMidnightsSentToThePopupInUtc) {
    struct Case {
        DateTime now;
        DateTime daily;
        DateTime weekly;
        int64_t weeklyUtcMs;
    };
    // Midnight of 31 March comes before the change at 02:00 that night, so it still has the winter
    // offset of one hour, while the other weekly midnights lie in summer time, two hours ahead.
    const Case cases[] = {
        // Sunday 10:00 in summer time: the next Sunday, a week later, begins at 22:00 UTC on Saturday.
        {DateTime(2024, 3, 31, 10, 0, 0), DateTime(2024, 4, 1), DateTime(2024, 4, 7),
         DateTime(2024, 4, 6, 22, 0, 0).ToUnixMilliseconds()},
        // Saturday 23:59 in winter time: the next day, at 23:00 UTC.
        {DateTime(2024, 3, 30, 23, 59, 0), DateTime(2024, 3, 31), DateTime(2024, 3, 31),
         DateTime(2024, 3, 30, 23, 0, 0).ToUnixMilliseconds()},
        {DateTime(2024, 7, 3, 8, 0, 0), DateTime(2024, 7, 4), DateTime(2024, 7, 7), DateTime(2024, 7, 6, 22, 0, 0).ToUnixMilliseconds()},
    };
    Open();
    for (const auto& c : cases) {
        // Only the clock moves; no check runs in between. The next times are worked out from the
        // present moment at each call, and so is the popup's data.
        clock->SetLocalNow(c.now);
        EXPECT_EQ(system->GetNextDailyRefreshTime(), c.daily) << c.now.ToString();
        EXPECT_EQ(system->GetNextWeeklyRefreshTime(), c.weekly) << c.now.ToString();
        EXPECT_EQ(host->TemplateData().at("Weekly_EndsIn.EndTime"), std::to_string(c.weeklyUtcMs)) << c.now.ToString();
    }
}

// Only the developer options switch it on, so the system takes the switch as it is given.
TEST_F(QeSelectionFixture, TheDeveloperFastRefreshTurnsTheQuestsEveryThirtySecondsUntilSwitchedOff) {
    SetLocal(2024, 3, 27, 10, 0);
    Open();
    // Must follow Open, which switches the fast refresh off.
    system->SetDebugFastRefresh(true);
    SetLocal(2024, 3, 27, 10, 0, 31);
    system->CheckQuestRefreshes();
    EXPECT_EQ(host->refreshesSeen(), 2) << "daily and weekly after 30 s";
    // Counted from the refresh that has just run: 10:00:31 plus 30 s.
    EXPECT_EQ(system->GetNextDailyRefreshTime(), DateTime(2024, 3, 27, 10, 1, 1));

    system->SetDebugFastRefresh(false);
    // This is past the 10:01:01 at which the fast refresh would have turned the quests again, so
    // the unchanged count shows that the calendar rule is back.
    SetLocal(2024, 3, 27, 10, 1, 5);
    system->CheckQuestRefreshes();
    EXPECT_EQ(host->refreshesSeen(), 2);
    EXPECT_EQ(system->GetNextDailyRefreshTime(), DateTime(2024, 3, 28));
}

TEST_F(QeFixture, ClaimsAddTokensFromTheirRewardsAndReportEach) {
    configuration->dailyQuests = {Quest("five", QuestType::Daily, QuestDifficulty::Easy, 2, "questtokens:5"),
                                  Quest("none", QuestType::Daily, QuestDifficulty::Hard, 1, "coins:100"),
                                  Quest("open", QuestType::Daily, QuestDifficulty::Easy, 9, "questtokens:50", MainScreenTo::ToStore)};
    configuration->easyDailyQuestsCount = 2;
    configuration->hardDailyQuestsCount = 1;
    Build();
    SetLocal(2024, 3, 27, 10, 0);
    // A progress of 4 on a target of 1 is still claimable, so two quests qualify, and open with 3
    // of 9 stays.
    SetState("QuestProgress", "five:2,none:4,open:3");
    Open();
    EXPECT_EQ(system->GetAllClaimableRewards(QuestType::Daily).size(), 2u);
    auto rows = Rows("Dailies");
    ASSERT_EQ(rows.size(), 3u);
    QuestComponent* openRow = nullptr;
    for (auto* row : rows) {
        if (row->questId() == "open") openRow = row;
    }
    ASSERT_NE(openRow, nullptr);
    EXPECT_EQ(host->TapGoNow(openRow->goNowButton()), MainScreenTo::ToStore);
    EXPECT_EQ(system->GetQuestFromComponent(openRow->claimButton()), openRow);

    auto rewards = host->ClaimRow(QuestType::Daily, {});
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->Items().size(), 2u) << "both rewards are presented";
    // Five tokens come from questtokens:5 and one from the quest paying coins:100: a reward that
    // names no quest tokens still counts as one.
    EXPECT_EQ(system->GetQuestTokensByType(QuestType::Daily), 6);
    EXPECT_EQ(analytics->events.size(), 2u);
    EXPECT_EQ(Listed(QuestType::Daily), (std::vector<std::string>{"open"}));
    world.runtime.Step();
    EXPECT_EQ(Rows("Dailies").size(), 1u) << "claimed rows go at the end of the frame";
    EXPECT_EQ(testing::ComponentAt<platform::TextLabel>(panel, "Dailies/DailyQuestTokens")->text(), "6");
}

TEST_F(QeFixture, AchievementsClimbTheirTiersOnOneRowAndLeaveAfterTheLast) {
    configuration->achievements = {Quest("ach_defeat_monsters", QuestType::Achievement, QuestDifficulty::Easy, 0, "questtokens:1")};
    Build();
    SetLocal(2024, 3, 27, 10, 0);
    SetState("QuestProgress", "ach_defeat_monsters:10");
    Open();
    auto rows = Rows("Achievements");
    ASSERT_EQ(rows.size(), 1u);
    QuestComponent* row = rows[0];
    EXPECT_EQ(row->questDefinition().pointsNeeded, 10);
    EXPECT_TRUE(RedPip("AchievmentsButton"));

    host->ClaimRow(QuestType::Achievement, {});
    // The same row object is still there: a climb updates it in place rather than building
    // another, so a pointer to it remains good between tiers.
    EXPECT_EQ(Rows("Achievements"), (std::vector<QuestComponent*>{row}));
    EXPECT_EQ(row->questDefinition().pointsNeeded, 20);
    EXPECT_FALSE(row->isClaimed);
    EXPECT_EQ(State("AchievementTiers"), "ach_defeat_monsters:1");
    // Progress starts again from 0 with each tier, so the 10 kills already used do not count
    // towards the 20.
    EXPECT_EQ(State("QuestProgress"), "ach_defeat_monsters:0");
    EXPECT_EQ(system->GetQuestTokensByType(QuestType::Achievement), 0);
    EXPECT_FALSE(RedPip("AchievmentsButton"));

    // Eight more claims, for the targets 20 to 90, which with the first make nine tiers. Progress
    // is set to exactly the target each time, so one pass climbs one tier.
    for (int32_t points = 20; points <= 90; points += 10) {
        SetState("QuestProgress", "ach_defeat_monsters:" + std::to_string(points));
        host->ClaimRow(QuestType::Achievement, {});
    }
    EXPECT_EQ(State("AchievementTiers"), "ach_defeat_monsters:9");
    EXPECT_TRUE(Listed(QuestType::Achievement).empty());
    world.runtime.Step();
    EXPECT_TRUE(Rows("Achievements").empty());
    EXPECT_TRUE(system->AreAllAvailableQuestsCompleted(QuestType::Achievement));
    EXPECT_EQ(State("CompletedQuests"), "<none>") << "a tier under the target is not a completion";
    EXPECT_EQ(analytics->events.size(), 9u);
    host->Close();

    // The stored count of 9 tiers is what keeps the achievement out of the list, since it was not
    // entered under CompletedQuests.
    Open();
    EXPECT_TRUE(Listed(QuestType::Achievement).empty()) << "it never returns";
}

TEST_F(QeFixture, CountsAboveTheCandidatesTakeAllWithHardAfterEasy) {
    configuration->dailyQuests = {Quest("H1", QuestType::Daily, QuestDifficulty::Hard, 1, ""),
                                  Quest("E1", QuestType::Daily, QuestDifficulty::Easy, 1, ""),
                                  Quest("H2", QuestType::Daily, QuestDifficulty::Hard, 1, ""),
                                  Quest("E2", QuestType::Daily, QuestDifficulty::Easy, 1, "")};
    // Both counts exceed the two candidates of their kind, so all four are taken. Easy quests come
    // first although a hard one leads the configuration; the order inside each kind is not fixed,
    // hence the comparison as sets.
    configuration->easyDailyQuestsCount = 5;
    configuration->hardDailyQuestsCount = 9;
    Build();
    for (int draw = 0; draw < 8; ++draw) {
        // A new event has no stored selection, so each pass makes a real draw instead of reading
        // back the one before.
        questEvent = std::make_shared<FakeQuestsEvent>();
        system->Initialize(questEvent, locators);
        const auto listed = Listed(QuestType::Daily);
        ASSERT_EQ(listed.size(), 4u);
        EXPECT_EQ((std::set<std::string>{listed[0], listed[1]}), (std::set<std::string>{"E1", "E2"}));
        EXPECT_EQ((std::set<std::string>{listed[2], listed[3]}), (std::set<std::string>{"H1", "H2"}));
        system->Cleanup();
    }
}

TEST_F(QeFixture, ARewardThatFailsToParseLeavesTheClaimRecordedAndReachesTheCaller) {
    configuration->dailyQuests = {Quest("bad", QuestType::Daily, QuestDifficulty::Easy, 1, "questtokens:")};
    configuration->easyDailyQuestsCount = 1;
    Build();
    SetLocal(2024, 3, 27, 10, 0);
    SetState("QuestProgress", "bad:1");
    Open();
    // Called on the system directly, because ClaimRow parses the rewards before it claims
    // anything. Here the completion is recorded first and the parser then throws on the missing
    // amount, so no tokens are added and no event is reported.
    EXPECT_THROW(system->ClaimAllQuestsOfType(QuestType::Daily, {}), platform::ArgumentException);
    EXPECT_EQ(State("CompletedQuests"), "bad");
    EXPECT_TRUE(Listed(QuestType::Daily).empty());
    EXPECT_EQ(system->GetQuestTokensByType(QuestType::Daily), 0);
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(QeFixture, FlyingTokensLandOnThePanelWhileItIsOpenElseOnTheGems) {
    Build();
    SetLocal(2024, 3, 27, 10, 0);
    // The target is a function that is asked at the moment of flight, so its answer can change
    // from nothing to the gems and then to the panel as the system's state changes.
    EXPECT_EQ(proxy->GetQuestTokenTarget()().Get(), nullptr);
    system->Initialize(questEvent, locators);
    EXPECT_EQ(proxy->GetQuestTokenTarget()().Get(), locators->gems) << "no panel bound yet";
    system->SetupQuests(info);
    EXPECT_EQ(proxy->GetQuestTokenTarget()().Get(), Child(panel, "TokenLocator")->transform());
    system->Cleanup();
    EXPECT_TRUE(proxy->GetQuestTokenTarget().IsEmpty());
}

TEST_F(QeFixture, TheUpdateWaitTakesFiveRealSecondsAndEndsQuietlyOnCancel) {
    Build();
    // A time scale of 0 stops scaled game time, so the wait can only finish if it counts unscaled
    // seconds.
    world.runtime.SetTimeScale(0.0f);
    auto wait = system->WaitForQuestUpdate({});
    for (int i = 0; i < 45; ++i) world.runtime.Step(0.1);
    EXPECT_FALSE(wait.IsCompleted()) << "4.5 s";
    for (int i = 0; i < 15; ++i) world.runtime.Step(0.1);
    EXPECT_TRUE(wait.IsCompleted()) << "6 s";

    platform::CancellationTokenSource cancel;
    auto cancelled = system->WaitForQuestUpdate(cancel.Token());
    cancel.Cancel();
    world.runtime.Step();
    EXPECT_TRUE(cancelled.IsCompleted());
    // Cancelling ends the wait like a normal finish, without an exception, so whoever awaits it
    // has to look at the token to tell the two apart.
    EXPECT_NO_THROW(cancelled.GetResult());
}

}  // namespace

}  // namespace quorvex::tests::QuestsEventSystemTest
