/*
 * Checks the conditions that start or end an event, mostly on trigger objects built alone over two
 * state bags. A trigger is made from a SellXTriggerData, must be started, and then answers
 * ShouldTrigger; what it has to remember goes into the event's bag under a key that begins with
 * its role. Building a second trigger over the same bag therefore stands for a restart. One test
 * goes through World to show how a bad value affects a whole lifecycle pass.
 */
#include <gtest/gtest.h>

#include "SellX/SellXSystem/Trigger/SellXChapterWonTrigger.h"
#include "SellX/SellXSystem/Trigger/SellXGameVersionTrigger.h"
#include "SellX/SellXSystem/Trigger/SellXResourceTrigger.h"
#include "src/SellX/SellXSystem/SellXWorld.h"

namespace quorvex::tests::SellXTriggerTest {

namespace {

using namespace sellxworld;

// Owns the state a trigger works on. The maps and the counter are declared before the bags because
// the bags refer to them. Data hands out pointers to the bags, so this object must stay in place
// and outlive its triggers.
struct TriggerBags {
    OrderedMap<std::string, std::string> eventState;
    OrderedMap<std::string, std::string> campaignState;
    int dirty = 0;
    StateBag eventBag{eventState, [this] { ++dirty; }};
    StateBag campaignBag{campaignState};
    SellXTriggerData Data(SellXTriggerType kind, std::map<std::string, std::string> values, TriggerType role = TriggerType::TRIGGER_START) {
        return SellXTriggerData{std::move(values), role, kind, &eventBag, &campaignBag};
    }
};

TEST(SellXTriggers, AppVersionEntriesAsATable) {
    struct Case {
        const char* app;
        const char* op;
        const char* version;
        bool holds;
    };
    // Ordering compares numbers part by part, so 1.10.0 is above 1.9.0 although its text sorts
    // lower. Equality compares text, so 1.2.0 and 1.2.00 differ; a single = works like ==. An
    // operator such as != is not supported and does not hold, and neither does a version with too
    // few parts, such as 1.2, or one that is not numeric.
    const Case cases[] = {
        {"1.10.0", "<", "1.9.0", false}, {"1.10.0", ">", "1.9.0", true},  {"1.10.0", ">=", "1.10.0", true},
        {"1.10.0", "<=", "1.9.5", false}, {"1.2.0", "==", "1.2.0", true}, {"1.2.0", "==", "1.2.00", false},
        {"1.2.0", "=", "1.2.0", true},   {"1.2.0", "!=", "1.3.0", false}, {"1.2.0", "<", "1.2", false},
        {"1.2.0", ">", "one.two.three", false}, {"1.2", "<", "2.0.0", false}, {"1.2.0.9", "<", "1.2.1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.app) + " " + c.op + " " + c.version);
        TriggerBags bags;
        // The operator is the key and the version is the value, which is the form the
        // configuration uses for this trigger.
        SellXGameVersionTrigger trigger(bags.Data(SellXTriggerType::GameVersion, {{c.op, c.version}}), c.app);
        EXPECT_FALSE(trigger.ShouldTrigger()) << "not started";
        trigger.Start();
        EXPECT_EQ(trigger.ShouldTrigger(), c.holds);
    }
}

TEST(SellXTriggers, AMalformedVersionIsLoggedOnceAndTheLifecyclePassGoesOn) {
    World world;
    SellX_Event event = Event("E");
    event.StartTriggers = {Trigger("GameVersion", {{">", "1.x.0"}})};
    world.Apply(Document({Campaign("C", {event, Event("F")})}), true);
    // Apply has already looked at the trigger once, so this is a further look at the same bad
    // version. The single warning counted below shows that it is not logged again.
    world.engine->ProcessLifecycle(false);
    EXPECT_EQ(world.EventNamed("C", "E")->LifecycleSate(), SellXEventState::LifecycleState::PendingTrigger);
    EXPECT_EQ(world.EventNamed("C", "F")->LifecycleSate(), SellXEventState::LifecycleState::WillStart);
    int warnings = 0;
    // The comparison gives 0 or 1, so the sum is the number of warnings that mention this trigger.
    for (const auto& line : world.log->Messages(LogLevel::Warning)) warnings += line.find("[SellXGameVersionTrigger]") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST(SellXTriggers, ConsumedResourcesAsATable) {
    {
        TriggerBags bags;
        Channel<ResourceTriggerConsumedMessage> consumed;
        // The value is a comma-separated list with stray spaces. The key keeps the list as written
        // apart from the outer spaces, and consuming either of the listed resources is enough.
        SellXResourceTrigger trigger(bags.Data(SellXTriggerType::ResourceTrigger, {{"Resource", " gift_a, gift_b "}}), &consumed);
        trigger.Start();
        EXPECT_EQ(trigger.DataKey(), "S.RT.ConsumedResource_gift_a, gift_b");
        consumed.Publish({"gift_c"});
        EXPECT_FALSE(trigger.ShouldTrigger());
        consumed.Publish({"gift_b"});
        EXPECT_TRUE(trigger.ShouldTrigger());
        EXPECT_EQ(bags.eventBag.GetString("S.RT.ConsumedResource_gift_a, gift_b", ""), "True");
        // Once it has fired, the trigger drops its subscription; from then on the answer comes
        // from the stored flag.
        EXPECT_EQ(consumed.subscribers(), 0u);
        EXPECT_GT(bags.dirty, 0);
        trigger.Reset();
        // Reset has to remove the stored flag, or the next start would find the condition already
        // met.
        EXPECT_FALSE(bags.eventBag.HasKey("S.RT.ConsumedResource_gift_a, gift_b"));
    }
    {
        TriggerBags bags;
        // The end role uses the prefix E where the start role uses S, so both can live in one
        // event bag without clashing. With the flag already stored, Start has no need to
        // subscribe.
        bags.eventState["E.RT.ConsumedResource_gift"] = "True";
        Channel<ResourceTriggerConsumedMessage> consumed;
        SellXResourceTrigger trigger(bags.Data(SellXTriggerType::ResourceTrigger, {{"Resource", "gift"}}, TriggerType::TRIGGER_END), &consumed);
        trigger.Start();
        EXPECT_TRUE(trigger.ShouldTrigger());
        EXPECT_EQ(consumed.subscribers(), 0u);
        EXPECT_FALSE(trigger.IsSubscribed());
    }
}

TEST(SellXTriggers, AChapterWonTriggerRemembersTheChapterOfItsFirstStart) {
    auto live = std::make_shared<LiveChapter>();
    TriggerBags bags;
    live->chapter = 2;
    {
        SellXChapterWonTrigger trigger(bags.Data(SellXTriggerType::ChapterWon, {{"ChapterIndex", "2"}}), live);
        trigger.Start();
        // The first start writes the live chapter to the bag. With the target and the live chapter
        // both 2, the chapter is not won yet.
        EXPECT_EQ(bags.eventBag.GetString("S.CW.ChapterWon_", ""), "2");
        EXPECT_FALSE(trigger.ShouldTrigger());
    }
    live->chapter = 3;
    // The restarted trigger must use the remembered 2 and not the live 3. Chapter 2 was current at
    // the first start and has since been passed, so it counts as won.
    SellXChapterWonTrigger restarted(bags.Data(SellXTriggerType::ChapterWon, {{"ChapterIndex", "2"}}), live);
    restarted.Start();
    EXPECT_TRUE(restarted.ShouldTrigger());

    TriggerBags late;
    // This one first starts when chapter 3 is live, so chapter 2 was passed beforehand. Later
    // progress to 5 does not count as winning it.
    SellXChapterWonTrigger tooLate(late.Data(SellXTriggerType::ChapterWon, {{"ChapterIndex", "2"}}), live);
    tooLate.Start();
    live->chapter = 5;
    EXPECT_FALSE(tooLate.ShouldTrigger());
}

}  // namespace

}  // namespace quorvex::tests::SellXTriggerTest
