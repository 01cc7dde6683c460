/*
 * Checks how the engine reconciles its campaigns with a configuration document, and what that
 * leaves in the store and the saved text. Campaigns can be added, updated, removed, expired or
 * skipped, and the tests read the outcome from the log, the engine's campaign map and the storage
 * fake. A document from the cache and a live one are applied through the same World call and
 * differ in a flag. Campaigns that leave the document follow two paths: a pending one goes at
 * once, a started one stays until its events have ended.
 */
#include <gtest/gtest.h>

#include "platform/tasks/Waits.h"

#include "src/SellX/SellXSystem/SellXWorld.h"

namespace quorvex::tests::SellXSystemSyncTest {

namespace {

using namespace sellxworld;

// The window of 1 to 8 April lies after the clock's 1 March, so the campaign is registered but
// stays at lifecycle 0.
std::shared_ptr<SellX_Campaign> Pending(const std::string& name) {
    return Campaign(name, {Event(name + "_offer")}, Utc(2025, 4, 1), Utc(2025, 4, 8));
}

// Uses the builder's default window of 1 to 8 March, which contains the clock's starting time, so
// the campaign can run at once.
std::shared_ptr<SellX_Campaign> Running(const std::string& name) { return Campaign(name, {Event(name + "_offer")}); }

TEST(SellXSystemSync, ACachedDocumentOnAFreshInstallRegistersEveryCampaignAndSavesOnce) {
    World world;
    world.Apply(Document({Running("A"), Pending("B")}), true);
    // A frame is stepped before the writes are counted, so that a second, deferred save would show
    // up in the count of 1.
    world.Frame();
    EXPECT_TRUE(world.Logged("[SellXSystem] : NEW campaign with name : A"));
    EXPECT_TRUE(world.Logged("[SellXSystem] : NEW campaign with name : B"));
    EXPECT_TRUE(world.Logged("[SellXSystem] ****************************"));
    // The summary is matched as one text, so its line order, its wording and the zero counts are
    // part of what the test holds fixed.
    EXPECT_TRUE(world.Logged("SellX System Updated : Has Cache Data : cache\nCampaigns Restored : 0\nCampaigns Discarded : 0\n"
                             "Campaigns Added : 2\nCampaigns Expired : 0\nCampaigns Removed : 0\n"));
    EXPECT_EQ(world.storage->stores, 1);
    EXPECT_EQ(world.store->GetSellXState().size(), 2u);
    EXPECT_NE(world.storage->stored.find("\"name\":\"B\",\"lifecycle\":0"), std::string::npos);
}

TEST(SellXSystemSync, ALiveDocumentUpdatesListedCampaignsAndDropsPendingOnes) {
    World world;
    world.Apply(Document({Running("A"), Pending("B")}), true);
    // The false flag marks the document as live. B is absent from it and has not started, so it is
    // dropped from the engine and the store together.
    world.Apply(Document({Running("A")}), false);
    EXPECT_TRUE(world.Logged("[SellXSystem] : UPDATED campaign with name : A"));
    EXPECT_TRUE(world.Logged("[SellXSystem] : REMOVED campaign with name : B"));
    EXPECT_TRUE(world.Logged("[SellXStateSystem] : Discarded campaign with name \"B\""));
    EXPECT_EQ(world.CampaignNamed("B"), nullptr);
    EXPECT_FALSE(world.store->HasCampaign("B"));
}

TEST(SellXSystemSync, AStartedCampaignDroppedByALiveDocumentExpiresUntilItsEndTransition) {
    World world;
    world.Apply(Document({Running("A"), Running("B")}), true);
    // Starts both events. The None placement offers no popup, so an empty handler will do.
    world.Run(world.engine->ProcessTransitions(PopupPlacement::None, {}, nullptr, {}));
    auto b = world.EventNamed("B", "B_offer");
    ASSERT_EQ(b->LifecycleSate(), SellXEventState::LifecycleState::Started);

    world.Apply(Document({Running("A")}), false);
    EXPECT_TRUE(world.Logged("[SellXSystem] : EXPIRING campaign with name : B"));
    EXPECT_TRUE(world.Logged("[SellXSystem] : DISCARDED campaign with name : B"));
    EXPECT_EQ(b->LifecycleSate(), SellXEventState::LifecycleState::WillEnd);
    // From here on engine and store disagree by design: the store has forgotten B at once, while
    // the engine keeps it so that its event can still run its end transition.
    ASSERT_NE(world.CampaignNamed("B"), nullptr);
    EXPECT_FALSE(world.store->HasCampaign("B"));
    // A lifecycle pass alone must not remove B while its event is in WillEnd; that has to wait for
    // the transition.
    world.engine->ProcessLifecycle(false);
    ASSERT_NE(world.CampaignNamed("B"), nullptr);

    world.Run(world.engine->ProcessTransitions(PopupPlacement::None, {}, nullptr, {}));
    EXPECT_EQ(b->LifecycleSate(), SellXEventState::LifecycleState::Ended);
    // The transition moves the event to Ended, and the next lifecycle pass is what takes the
    // campaign out of the map. Both calls are needed, in this order.
    world.engine->ProcessLifecycle(false);
    EXPECT_EQ(world.CampaignNamed("B"), nullptr);
    EXPECT_NE(world.CampaignNamed("A"), nullptr);
}

TEST(SellXSystemSync, EmptyAndMissingDocumentsChangeNothing) {
    World world;
    world.Apply(Document({Running("A")}), true);
    const std::string stored = world.storage->stored;
    const int stores = world.storage->stores;
    // An empty live document is treated as nothing to sync, not as an order to drop the campaigns.
    // Otherwise A would be removed here and the storage written again.
    world.Apply(Document({}), false);
    EXPECT_TRUE(world.Logged("[SellXSystem] : No campaigns found to sync."));
    EXPECT_NE(world.CampaignNamed("A"), nullptr);
    EXPECT_EQ(world.storage->stores, stores);

    world.Restart();
    // The message carries no document at all, unlike the empty one above. The stored campaign has
    // been loaded as state, but without a configuration no running campaign is built from it.
    world.configApplied->Publish(SellXConfigAppliedMessage{"SellX", std::nullopt, {}, false});
    // Several frames are stepped to give a deferred save time to run, so that the unchanged write
    // count below means something.
    world.Frame(3);
    EXPECT_TRUE(world.Logged("[SellXSystem] : LOADED campaign - A"));
    EXPECT_TRUE(world.engine->Campaigns().empty());
    EXPECT_EQ(world.storage->stored, stored);
    EXPECT_EQ(world.storage->stores, stores);
}

TEST(SellXSystemSync, AnEndedStoredCampaignIsNeitherRestoredNorDiscarded) {
    World world;
    // Campaign lifecycle 3 is the saved form of an ended campaign. The text is set before Restart
    // because the state is loaded when the store and engine are built.
    world.storage->stored = R"([{"name":"A","lifecycle":3,"state":{},"events":{}}])";
    world.Restart();
    world.Apply(Document({Running("A")}), false);
    EXPECT_TRUE(world.engine->Campaigns().empty());
    // The ended record stays in the store although the document lists A again. That record is what
    // keeps a finished campaign from being added as new, so the Added count is 0 as well.
    EXPECT_TRUE(world.store->HasCampaign("A"));
    EXPECT_TRUE(world.Logged("Campaigns Restored : 0\nCampaigns Discarded : 0\nCampaigns Added : 0\n"));
}

TEST(SellXSystemSync, ACampaignThatCannotBeBuiltIsSkippedAndReported) {
    World world;
    // The unknown event type makes building Broken fail. It shares the document with a valid
    // campaign, to show that the failure is confined to its own campaign and the sync goes on.
    world.Apply(Document({Campaign("Broken", {Event("x", "BannerEvent")}), Running("A")}), false);
    EXPECT_TRUE(world.Logged("[SellXSystem] Could not create campaign Broken, ignoring...\nArgumentOutOfRangeException\n"
                             "Could not parse SellX event type BannerEvent"));
    // The failure is reported to analytics once, with the campaign's name and the exception's
    // message as strings.
    const auto reports = world.analytics->Named("sellx campaign exception");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(reports[0].properties.at("sellx campaign name")), "Broken");
    EXPECT_EQ(std::any_cast<std::string>(reports[0].properties.at("exception_message")), "Could not parse SellX event type BannerEvent");
    EXPECT_NE(world.CampaignNamed("A"), nullptr);
    EXPECT_EQ(world.CampaignNamed("Broken"), nullptr);
}

TEST(SellXSystemSync, ACampaignEndedInAPassIsGoneWhenThePassReturnsAndStoredAsEnded) {
    World world;
    world.Apply(Document({Pending("B")}), true);
    // The clock jumps past the campaign's end on 8 April without a pass inside its window, so it
    // goes from pending straight to ended.
    world.clock->now = Utc(2025, 4, 9);
    world.engine->ProcessLifecycle(false);
    EXPECT_EQ(world.CampaignNamed("B"), nullptr);
    EXPECT_NE(world.storage->stored.find(R"("name":"B","lifecycle":3)"), std::string::npos);
    // The campaign is saved as ended while its event keeps lifecycle 0, since there was no start
    // to undo.
    EXPECT_NE(world.storage->stored.find(R"("lifecycle":0,"type":0)"), std::string::npos) << "its event was never started";
}

// Guards the order inside one frame: changed state must be saved before the EndOfFrame phase,
// where this test's writer copies the stored text. Were the save later, the copy would miss the
// change by a frame.
TEST(SellXSystemSync, TheLiveOpsSaveRunsBeforeTheEndOfFrameProfileWrite) {
    World world;
    world.Apply(Document({Running("A")}), true);
    std::vector<std::string> written;
    platform::CancellationTokenSource stop;
    // The coroutine reaches its captures through the lambda object, so the lambda is kept in a
    // named variable that lives as long as the loop runs.
    auto writer = [&]() -> platform::Task<> {
        while (true) {
            co_await platform::Yield(platform::Phase::EndOfFrame, stop.Token());
            written.push_back(world.storage->stored);
        }
    };
    auto writing = writer();
    // A change to the state bag is enough to cause a save in the next frame; the test asks for
    // none itself. The bool is stored as the text True.
    world.EventNamed("A", "A_offer")->GetEventStateBag().Set("seen", true);
    world.Frame();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_NE(written[0].find("\"seen\":\"True\""), std::string::npos);
    // Ends the endless loop while written, stop and writer still exist. They are destroyed before
    // world, whose destructor steps the frame loop once more.
    stop.Cancel();
    world.Frame();
}

}  // namespace

}  // namespace quorvex::tests::SellXSystemSyncTest
