/*
 * Plays the campaign of the default configuration through the hub's states, from reaction to
 * closed screen. SetUp loads the templates, registers the three states and applies the parsed
 * campaign; ProcessTransitions or a badge handler then yields reactions, and Handle turns each
 * into a pushed state. The shared log records openings and closings, so one comparison at the end
 * proves the whole order. A second, plain test reads the same configuration without a world and
 * checks the badges.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AssetBundle.h"
#include "platform/kits/remoteconfig/RemoteConfigDocuments.h"

#include "DataSource/SellX/Models/SellXParser.h"
#include "Hub/LiveOps/GameStateCalendar.h"
#include "Hub/LiveOps/GameStateQuests.h"
#include "Hub/LiveOps/GameStateSellXPopup.h"
#include "SellX/SellXSystem/SellXCalendarEvent.h"
#include "SellX/SellXSystem/SellXEventReactions.h"
#include "SellX/SellXSystem/SellXQuestsEvent.h"
#include "src/Hub/LiveOps/SellXStateWorld.h"
#include "support/RepoContent.h"

namespace quorvex::tests::EmbeddedCampaignTest {

namespace {

using platform::CancellationToken;
using platform::Task;

// The live-ops campaigns of the default configuration; none when it does not read.
std::optional<SellXCampaigns> ShippedCampaigns() {
    // Only these two schemas are asked for. An answer without a config becomes nullopt, which both
    // callers assert on before going further.
    platform::RemoteConfigRequest request;
    request.filter.schemaId = std::vector<std::string>{"sellx_campaign", "sellx_popup_event"};
    const auto answer = platform::RemoteConfigDocuments(support::RepoContentFolder() / "remoteconfig").Answer(request);
    if (!answer.config) return std::nullopt;
    return SellXParser::ParseSellXCampaigns(*answer.config, "embedded");
}

// The hub's part over the campaign that ships in the default configuration, with the templates
// of its shipped bundles: each reaction pushes the state it asks for, and the log names each
// state as it opens and closes.
struct EmbeddedCampaignTest : ::testing::Test {
    sellxstates::World world;
    std::shared_ptr<sellxstates::FakeQuests> quests = std::make_shared<sellxstates::FakeQuests>();
    // Kept so that TearDown can unload each bundle; the prefabs handed to the popup assets come
    // from them.
    std::vector<platform::ObjectRef<platform::AssetBundle>> bundles;
    std::vector<std::string> log;

    void SetUp() override {
        for (const char* name : {"sellx_offer_popup", "sellx_calendar", "sellx_quests"}) ShipTemplate(name);
        world.Start([this](platform::ContainerBuilder& builder) {
            // Transient, as are the others here: each push gets a fresh state object, and nothing
            // carries over from an earlier opening.
            builder.Register<GameStateSellXPopup>(platform::Lifetime::Transient, [this](platform::IObjectResolver&) {
                       return std::make_shared<GameStateSellXPopup>(world.analytics, world.clicks, world.popups.popups, world.popups.buttons);
                   })
                .AsSelf();
            builder.Register<GameStateCalendar>(platform::Lifetime::Transient, [this](platform::IObjectResolver&) {
                       return std::make_shared<GameStateCalendar>(world.clicks, world.popups.popups, world.analytics, world.popups.buttons,
                                                                  world.popups.sounds);
                   })
                .AsSelf();
            world.RegisterQuestsState(builder, quests);
        });
        const auto campaigns = ShippedCampaigns();
        ASSERT_TRUE(campaigns.has_value());
        // Time and chapter are set before Apply so that the campaign is first evaluated at noon on
        // 1 June 2026 with no chapter won. The offer's trigger is then still unmet, and the test
        // can fire it later.
        world.engine.clock->now = sellxworld::Utc(2026, 6, 1, 12, 0);
        world.engine.liveChapter->chapter = 0;
        world.engine.Apply(*campaigns, true);
        world.Frames(2);
    }
    void TearDown() override {
        for (auto& bundle : bundles)
            if (auto* loaded = bundle.Get()) loaded->Unload(true);
    }
    // One name serves three times: as the bundle's file name, as the prefab's name inside it and
    // as the key under which the popup assets find it. For sellx_quests the prefab is
    // Assets/Export/Templates/sellx_quests.prefab.
    void ShipTemplate(const std::string& name) {
        auto bundle = platform::AssetBundle::LoadFromFileNow(support::RepoContentFolder() / "Bundles" / "Android" / "SellX" / name);
        ASSERT_TRUE(bundle.Get()) << name;
        auto prefab = bundle->LoadAsset<platform::GameObject>("Assets/Export/Templates/" + name + ".prefab");
        ASSERT_TRUE(prefab.Get()) << name;
        world.popups.assets->objects[name] = prefab;
        bundles.push_back(bundle);
    }

    // Name and context are taken by value because the coroutine outlives the call that starts it.
    // The push task finishes when the state ends, so the closed line marks the end of the screen,
    // and a push that throws leaves only the opened line.
    template <class State>
    Task<> PushLogged(std::string name, typename State::Context ctx, CancellationToken token) {
        log.push_back(name + " opened");
        co_await world.manager->EnqueuePushState<State>(std::move(ctx), token);
        log.push_back(name + " closed");
    }
    // Picks the state by the reaction's dynamic type and copies its fields into that state's
    // context. The returned task lasts as long as the state is open, so whoever awaits it also
    // waits for the player to close the screen.
    Task<> Handle(std::shared_ptr<ISellXEventReaction> reaction, CancellationToken token) {
        if (auto popup = std::dynamic_pointer_cast<ShowPopupReaction>(reaction)) {
            GameStateSellXPopup::Context ctx;
            ctx.templateId = popup->TemplateId;
            ctx.templateData = popup->TemplateData;
            ctx.eventStateBag = popup->EventStateBag;
            ctx.evt = popup->Owner;
            ctx.placement = popup->Placement;
            // The reaction's own callbacks travel with the context, so the popup state can tell
            // the event when it is shown and closed.
            ctx.onShow = popup->onShow;
            ctx.onClose = popup->onClose;
            return PushLogged<GameStateSellXPopup>("popup " + popup->TemplateId, std::move(ctx), token);
        }
        if (auto calendar = std::dynamic_pointer_cast<OpenCalendarReaction>(reaction)) {
            GameStateCalendar::Context ctx;
            ctx.evt = calendar->evt;
            ctx.placement = calendar->placement;
            return PushLogged<GameStateCalendar>("calendar", std::move(ctx), token);
        }
        if (auto opened = std::dynamic_pointer_cast<OpenQuestsReaction>(reaction)) {
            GameStateQuests::Context ctx;
            ctx.evt = opened->evt;
            ctx.placement = opened->placement;
            return PushLogged<GameStateQuests>("quests", std::move(ctx), token);
        }
        // An unknown reaction completes at once but leaves a line in the log, which makes the
        // exact log comparisons fail instead of passing unnoticed.
        log.push_back("dropped a reaction");
        return Task<>::Completed();
    }
    SellXReactionHandler Handler() {
        return [this](std::shared_ptr<ISellXEventReaction> reaction, CancellationToken token) { return Handle(std::move(reaction), token); };
    }
    // The hub's wait: a lifecycle pass every frame until a transition is pending.
    bool WaitForPendingTransitions(int frames = 200) {
        // The check comes before the frame, so a transition that is pending after the first pass
        // costs no frame. After the given number of frames without one, the result is false and
        // the caller's assertion stops the test.
        for (int i = 0; i < frames; ++i) {
            world.engine.engine->ProcessLifecycle(false);
            if (world.engine.engine->HasPendingTransitions()) return true;
            world.Frames(1);
        }
        return false;
    }
    // Takes the path of a badge tap: find the handler, await its reaction, then handle it until
    // the state closes. The name is a reference to the caller's temporary string, so it must not
    // be read after the first co_await. A missing handler throws into the returned task.
    Task<> TapBadge(const std::string& eventName) {
        auto handler = world.engine.engine->GetBadgeHandler(SellXEventScopeId{"Spring Campaign", eventName});
        if (!handler) throw std::runtime_error("no badge handler for " + eventName);
        auto reaction = co_await handler(CancellationToken{});
        co_await Handle(std::move(reaction), CancellationToken{});
    }
    void Step(int frames) { world.Frames(frames); }
};

TEST_F(EmbeddedCampaignTest, TheHubsReactionsTakeThePopupCalendarAndQuestsStatesFromPushToEnd) {
    ASSERT_NE(world.engine.CampaignNamed("Spring Campaign"), nullptr);
    ASSERT_TRUE(WaitForPendingTransitions());
    // This can be run to its end in one go because no popup opens that would wait for a tap.
    world.engine.Run(world.engine.engine->ProcessTransitions(PopupPlacement::AutoMainScreen, Handler(), nullptr, {}));
    EXPECT_TRUE(log.empty()) << "the calendar and the quests start without a popup";

    world.engine.liveChapter->chapter = 1;  // the first chapter is won: the offer's trigger fires
    ASSERT_TRUE(WaitForPendingTransitions());
    // Kept as a task rather than run to its end: it cannot finish until the offer is closed, and
    // the tap that closes it comes further down.
    auto transitions = world.engine.engine->ProcessTransitions(PopupPlacement::AutoMainScreen, Handler(), nullptr, {});
    Step(10);
    ASSERT_EQ(log, (std::vector<std::string>{"popup sellx_offer_popup opened"})) << "the offer shows on the main screen";
    EXPECT_TRUE(world.analytics->Named("popup event error").empty());
    world.Tap("sellx_offer_popup", "CloseButton");
    Step(10);
    // With the popup closed the processing can finish, and running it here also brings out any
    // error it met.
    world.engine.Run(std::move(transitions));
    EXPECT_EQ(log.back(), "popup sellx_offer_popup closed");
    EXPECT_EQ(world.popups.popups->GetTemplate("sellx_offer_popup"), nullptr);

    auto calendar = TapBadge("spring_Calendar");
    Step(10);
    EXPECT_EQ(log.back(), "calendar opened");
    EXPECT_TRUE(world.analytics->Named("popup event error").empty());
    EXPECT_EQ(world.analytics->Named("calendar screen opened").size(), 1u);
    world.Tap("sellx_calendar", "CloseButton");
    Step(10);
    ASSERT_TRUE(calendar.IsCompleted());
    // A task that failed counts as completed too; reading the result is what surfaces its
    // exception.
    calendar.GetResult();
    EXPECT_EQ(log.back(), "calendar closed");
    EXPECT_EQ(std::any_cast<std::string>(world.analytics->Named("calendar screen closed").at(0).at("calendar_close_source")), "x button");
    auto calendarEvent = std::dynamic_pointer_cast<SellXCalendarEvent>(world.engine.EventNamed("Spring Campaign", "spring_Calendar"));
    ASSERT_NE(calendarEvent, nullptr);
    // The claim is read from the event's state bag, not from the screen, so it is still there
    // after the calendar state has ended.
    EXPECT_EQ(calendarEvent->GetEventStateBag().GetString("ClaimedDays", ""), "1") << "the open first day is claimed on close";

    auto questsOpened = TapBadge("spring_quests");
    Step(10);
    EXPECT_EQ(log.back(), "quests opened");
    // The quests are closed by the back key instead of a button, which the close source below must
    // tell apart.
    world.BackKey();
    Step(5);
    ASSERT_TRUE(questsOpened.IsCompleted());
    questsOpened.GetResult();
    EXPECT_EQ(std::any_cast<std::string>(world.analytics->Named("sellx_quests_closed").at(0).at("close_source")), "back_button");

    EXPECT_EQ(log, (std::vector<std::string>{"popup sellx_offer_popup opened", "popup sellx_offer_popup closed", "calendar opened",
                                             "calendar closed", "quests opened", "quests closed"}));
    EXPECT_EQ(world.popups.assets->Held(), 0) << "every template given back";
}

// The calendar and the quests open only from their badges: an event of theirs without a badge
// asset shows nothing a player can tap.
TEST(EmbeddedCampaign, TheCalendarAndTheQuestsEachHaveABadgeToOpenThem) {
    const auto campaigns = ShippedCampaigns();
    ASSERT_TRUE(campaigns.has_value());
    std::vector<std::string> badged;
    for (const auto& [name, campaign] : *campaigns)
        for (const SellX_Event& event : campaign->Events) {
            const std::string type = event.EventType.value_or("");
            if (type != "CalendarEvent" && type != "QuestsEvent") continue;
            // A badge counts only with all three parts: the badge itself, a non-empty asset id and
            // a position. An absent id is treated like an empty one.
            const bool hasBadge = event.Badge && !event.Badge->BadgeAssetId.value_or("").empty() && event.Badge->Position;
            EXPECT_TRUE(hasBadge) << event.Name.value_or("?");
            if (hasBadge) badged.push_back(type);
        }
    // Guards against an empty pass: if no event had either type, the loop would skip them all and
    // check nothing.
    EXPECT_EQ(badged.size(), 2u);
}

}  // namespace

}  // namespace quorvex::tests::EmbeddedCampaignTest
