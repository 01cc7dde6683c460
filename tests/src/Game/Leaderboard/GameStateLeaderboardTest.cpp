/*
 * Runs the leaderboard popup state under a real game manager, against an embedded cloud database
 * and the shipped screen, and checks what ends up on the screen, in the profile and in the log.
 * Each test builds a LeaderboardWorld, adjusts its records, fakes or clock, opens the popup and
 * steps frames, because nothing moves until the runtime is stepped. Button clicks go in through
 * one shared broker, and list content comes back out as short strings such as "#72*" or "Golden".
 * The setup has to be finished before the popup is opened, since the state takes its dependencies
 * when the container creates it.
 */
#include "Game/Leaderboard/GameStateLeaderboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/di/Container.h"
#include "platform/kits/clouddb/EmbeddedCloudDatabase.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Tasks.h"
#include "platform/tasks/UnobservedExceptions.h"
#include "platform/tasks/Waits.h"

#include "Game/GameManager/GameManager.h"
#include "Game/Leaderboard/CloudLeaderboardService.h"
#include "Game/Leaderboard/LeaderboardScoreUpdateService.h"
#include "Resource/SimpleResourceGroup.h"
#include "Resource/SimpleResourceItem.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"
#include "UI/Busy/IBusySpinnerSystem.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "support/FakeBusySpinner.h"
#include "support/FakeDataSource.h"
#include "support/FakeHandlers.h"
#include "support/FakeScreenSystem.h"
#include "support/FakeTimeSystem.h"
#include "support/IdleRootState.h"
#include "support/RepoContent.h"
#include "support/TestProfile.h"

using namespace quorvex;
namespace quorvex::tests::GameStateLeaderboardTest {

using Json = nlohmann::ordered_json;
using platform::DateTime;
using platform::DateTimeKind;

using RootState = support::IdleRootState;

// The store with every top-list size asked kept, every cache clear counted and the reads around
// the player failing on demand.
class ObservedBoard final : public ILeaderboardService {
public:
    explicit ObservedBoard(std::shared_ptr<CloudLeaderboardService> inner) : _inner(std::move(inner)) {}
    std::vector<int32_t> globalCounts;
    int clears = 0;
    bool failAround = false;

    platform::Task<bool> UpdatePlayerScore(std::string userId, std::string username, int32_t totalScore, int32_t avatarId, int32_t frameId,
                                           std::string country, platform::CancellationToken token) override {
        return _inner->UpdatePlayerScore(userId, username, totalScore, avatarId, frameId, country, token);
    }
    platform::Task<std::vector<LeaderboardEntry>> GetGlobalTopPlayers(int32_t count, platform::CancellationToken token) override {
        // The size is noted before the read is passed on, so it is kept even when the read itself
        // fails.
        globalCounts.push_back(count);
        return _inner->GetGlobalTopPlayers(count, token);
    }
    platform::Task<std::vector<LeaderboardEntry>> GetLocalTopPlayers(std::string country, int32_t count,
                                                                     platform::CancellationToken token) override {
        return _inner->GetLocalTopPlayers(country, count, token);
    }
    platform::Task<LeaderboardRanks> GetPlayerRanks(std::string userId, platform::CancellationToken token) override {
        return _inner->GetPlayerRanks(userId, token);
    }
    platform::Task<LeaderboardPlayerProfile> GetPlayerProfile(std::string userId, platform::CancellationToken token) override {
        return _inner->GetPlayerProfile(userId, token);
    }
    platform::Task<std::vector<LeaderboardEntry>> GetLocalPlayersAroundPlayer(std::string country, std::string userId, int32_t rank,
                                                                              int32_t neighbours, platform::CancellationToken token) override {
        // This is a plain function and not a coroutine, so the exception leaves the call itself;
        // the caller gets no task back that could carry it.
        if (failAround) throw platform::InvalidOperationException("read refused");
        return _inner->GetLocalPlayersAroundPlayer(country, userId, rank, neighbours, token);
    }
    platform::Task<std::vector<LeaderboardEntry>> GetGlobalPlayersAroundPlayer(std::string userId, int32_t rank, int32_t neighbours,
                                                                               platform::CancellationToken token) override {
        if (failAround) throw platform::InvalidOperationException("read refused");
        return _inner->GetGlobalPlayersAroundPlayer(userId, rank, neighbours, token);
    }
    void ClearCache() override {
        // The clear is counted and still passed on, so a refresh behaves as it would without the
        // wrapper while the tests can tell how many loads began with one.
        ++clears;
        _inner->ClearCache();
    }

private:
    std::shared_ptr<CloudLeaderboardService> _inner;
};

// One plain item per "+"-separated part.
class PartsParser final : public IResourceParserSystem {
public:
    std::string UnknownGearOf(const IResourceGroup&) override { return {}; }
    // Splits on "+" and keeps each part whole as the item's key: "gems:100+coins:5000" gives the
    // two keys "gems:100" and "coins:5000", and "gems:50" gives one. The number of items is what
    // the reward view count in the first test rests on.
    std::shared_ptr<IResourceGroup> Parse(const std::string& text) override {
        auto group = std::make_shared<SimpleResourceGroup>();
        ResourceItemList items;
        size_t from = 0;
        // The bound includes the size itself, so an empty text still gives one item with an empty
        // key, and a trailing "+" gives one more empty item at the end.
        while (from <= text.size()) {
            const size_t plus = text.find('+', from);
            auto item = std::make_shared<SimpleResourceItem>();
            item->SetKey(text.substr(from, plus == std::string::npos ? std::string::npos : plus - from));
            items.push_back(item);
            if (plus == std::string::npos) break;
            from = plus + 1;
        }
        group->SetItems(std::move(items));
        return group;
    }
};

template <typename Req, typename Resp>
using Fake = fakes::Handler<Req, Resp>;

constexpr const char* Me = "me";

// Everything one test case needs, wired together. Member order matters: the runtime is built first
// and destroyed last, and the database has to exist before the board that is constructed from it.
// Fields can be changed between construction and Open, which is how the tests set up their cases.
struct LeaderboardWorld {
    platform::Runtime runtime;
    // Exceptions from tasks that nobody awaited or inspected land here through the listener set in
    // the constructor; an empty list means that no failure was dropped silently.
    std::vector<std::exception_ptr> unobserved;
    support::TestProfile profile;
    // UTC now runs with the frame loop from the moment the test sets.
    std::shared_ptr<fakes::TimeSystem> clock = [] {
        auto clock = std::make_shared<fakes::TimeSystem>();
        // A Wednesday noon, four days and eight hours before the Sunday 20:00 UTC reset used
        // further down, so the popup does not close itself in tests that are not about the reset.
        clock->runsFrom = DateTime(2026, 12, 23, 12, 0, 0, 0, DateTimeKind::Utc);
        return clock;
    }();
    std::shared_ptr<platform::EmbeddedCloudDatabase> database = std::make_shared<platform::EmbeddedCloudDatabase>();
    // The popup state and the score push share this one board, so calls from both are seen here.
    // The time source reads the clock on every call, so a later change of runsFrom also reaches
    // the service.
    std::shared_ptr<ObservedBoard> board = std::make_shared<ObservedBoard>(
        std::make_shared<CloudLeaderboardService>(database, [this] { return clock->GetUtTimeNow().ToUnixMilliseconds(); }));
    std::shared_ptr<platform::Broker<ButtonClickedMessage>> clicks = std::make_shared<platform::Broker<ButtonClickedMessage>>();
    std::shared_ptr<fakes::ScreenSystem> screens = std::make_shared<fakes::ScreenSystem>();
    std::shared_ptr<fakes::OneRecord<LeaderboardData>> boardData =
        std::make_shared<fakes::OneRecord<LeaderboardData>>();
    std::shared_ptr<Fake<LocalizedStringRequest, LocalizedStringResponse>> localization =
        std::make_shared<Fake<LocalizedStringRequest, LocalizedStringResponse>>();
    std::shared_ptr<Fake<ResourcePresentRequest, ResourcePresentResponse>> present =
        std::make_shared<Fake<ResourcePresentRequest, ResourcePresentResponse>>();
    std::shared_ptr<Fake<GetIsTutorialCompletedRequest, GetIsTutorialCompletedResponse>> tutorialDone =
        std::make_shared<Fake<GetIsTutorialCompletedRequest, GetIsTutorialCompletedResponse>>();
    std::shared_ptr<Fake<SetIsTutorialCompletedRequest, SetIsTutorialCompletedResponse>> completeTutorial =
        std::make_shared<Fake<SetIsTutorialCompletedRequest, SetIsTutorialCompletedResponse>>();
    std::shared_ptr<Fake<GameAnalyticsRequest, GameAnalyticsResponse>> analytics =
        std::make_shared<Fake<GameAnalyticsRequest, GameAnalyticsResponse>>();
    std::shared_ptr<fakes::Publisher<TutorialStepCompleteMessage>> tutorialSteps = std::make_shared<fakes::Publisher<TutorialStepCompleteMessage>>();
    std::shared_ptr<fakes::BusySpinner> spinner = std::make_shared<fakes::BusySpinner>();
    // A test may replace this before it opens the popup: the container's factory reads the field
    // when it creates the state and not when it is registered.
    std::shared_ptr<LeaderboardScoreUpdateService> push;
    std::shared_ptr<platform::IObjectResolver> scope;
    std::shared_ptr<GameManager> manager;
    platform::Task<> root;
    platform::Task<> popup;

    // The listener comes first so that failures during the rest of the setup are caught too, and
    // the content root is set before any screen can be loaded from it.
    LeaderboardWorld() {
        platform::UnobservedExceptions::SetListener([this](const std::exception_ptr& error) { unobserved.push_back(error); });
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        // Builds the same leaderboard screen whatever class is asked for. Injecting the shared
        // click broker ties the screen to the one the state and the tests use; when the screen
        // cannot be loaded, the null is handed back without injection.
        screens->make = [this](const ScreenClass&) -> MenuScreen* {
            auto* screen = fakes::ScreenSystem::Shipped<LeaderboardScreen>("Game/Screens/Leaderboard/LeaderboardScreen");
            if (screen) screen->Inject(clicks, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
            return screen;
        };
        // The tier counts are sizes and not end places: 3, 7 and 40 cover places 1 to 3, 4 to 10
        // and 11 to 50. Only the first tier's reward has two parts. RewardedPlaces and the
        // expected number of reward views depend on these values, so they have to change together.
        boardData->record.isLeaderboardEnabled = true;
        boardData->record.weeklyRewardTier1 = "gems:100+coins:5000";
        boardData->record.weeklyRewardTier2 = "gems:50";
        boardData->record.weeklyRewardTier3 = "coins:1000";
        boardData->record.weeklyRewardTier1Count = 3;
        boardData->record.weeklyRewardTier2Count = 7;
        boardData->record.weeklyRewardTier3Count = 40;
        // Done by default, so the info window does not open over the list in tests that are not
        // about it.
        tutorialDone->response.isCompleted = true;
        // Short formats make the countdown easy to compare, as in "6d 23h"; any other key comes
        // back as its own text.
        localization->answer = [](const LocalizedStringRequest& r) {
            if (r.key == "SELLX.TIMER.DAY.FORMAT") return LocalizedStringResponse{"{0}d"};
            if (r.key == "SELLX.TIMER.HOUR.FORMAT") return LocalizedStringResponse{"{0}h"};
            if (r.key == "SELLX.TIMER.WEEK.FORMAT") return LocalizedStringResponse{"{0}w"};
            return LocalizedStringResponse{r.key};
        };
        // The same name that Populate writes into the player's record.
        profile.system->SetPlayerName("Mia");
        LeaderboardScoreUpdateService::Dependencies p;
        p.leaderboard = board;
        p.playerState = profile.system;
        p.chapterScores = std::make_shared<platform::Broker<ChapterScoreUpdatedMessage>>();
        p.leaderboardData = boardData;
        // Not production: the popup's own push writes nothing, so the records stay the test's.
        p.environment = BackendEnvironment::Dev;
        push = std::make_shared<LeaderboardScoreUpdateService>(std::move(p));
        // Both states are transient, so each push gets a new instance. The factory reaches the
        // fields through the captured world and reads them at that moment.
        scope = platform::Container::Build([this](platform::ContainerBuilder& builder) {
            builder.Register<RootState>(platform::Lifetime::Transient, [](platform::IObjectResolver&) { return std::make_shared<RootState>(); })
                .AsSelf();
            builder.Register<GameStateLeaderboard>(platform::Lifetime::Transient, [this](platform::IObjectResolver&) {
                       GameStateLeaderboard::Dependencies d;
                       d.clicks = clicks;
                       d.screenSystem = screens;
                       d.playerState = profile.system;
                       d.localization = localization;
                       d.leaderboard = board;
                       d.leaderboardData = boardData;
                       d.resourceParser = std::make_shared<PartsParser>();
                       d.present = present;
                       d.scoreUpdate = push;
                       d.getTutorialCompleted = tutorialDone;
                       d.setTutorialCompleted = completeTutorial;
                       d.busySpinner = spinner;
                       d.timeSystem = clock;
                       d.tutorialStepComplete = tutorialSteps;
                       d.analytics = analytics;
                       return std::make_shared<GameStateLeaderboard>(std::move(d));
                   })
                .AsSelf();
        });
        // The popup is pushed on top of a root state, so that one has to be started first; the
        // single frame lets its start run before a test goes on.
        manager = std::make_shared<GameManager>(scope, std::make_shared<platform::Broker<GameStateChangedMessage>>());
        root = manager->StartWithState<RootState, int>(0, {});
        Frames(1);
    }
    // The manager is disposed while the listener is still set, so failures that come up on the way
    // out are still collected. The listener holds a pointer to this world and has to be gone
    // before the members are destroyed.
    ~LeaderboardWorld() {
        manager->Dispose();
        platform::UnobservedExceptions::Reset();
    }

    std::string MyId() { return profile.system->GetUserId(); }
    // Writes straight into the store under the player's id, past the service and its cache. A
    // second call with the same id takes the place of the first record, which the markup test
    // uses.
    void Record(const std::string& id, int32_t score, int64_t lastUpdated, const std::string& country, const std::string& name) {
        database->store().Set("leaderboard/players/" + id, Json{{"username", name}, {"totalScore", score}, {"avatarId", 1},
                                                                 {"frameId", 0}, {"country", country}, {"lastUpdated", lastUpdated}});
    }
    // `total` players ranked 1 to total by score; the player holds place `mine` (0: not listed).
    void Populate(int32_t total, int32_t mine, const std::string& country = "US") {
        for (int32_t rank = 1; rank <= total; ++rank) {
            const bool isMe = rank == mine;
            const std::string id = isMe ? MyId() : "p" + std::to_string(rank);
            // Scores fall by 10 per place, so there are no ties and the place follows from the
            // score alone: place 1 has 99,990 and place 72 has 99,280.
            Record(id, 100'000 - 10 * rank, rank, country, isMe ? "Mia" : "Player " + std::to_string(rank));
        }
    }
    // Sixty frames are one second of runtime, enough for the opening and the first load. Tests
    // that need the moments before that enqueue the state themselves.
    void Open(GameStateLeaderboardContext context = {}) {
        popup = manager->EnqueuePushState<GameStateLeaderboard>(std::move(context));
        Frames(60);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(1.0 / 60);
    }
    // Publishes the click as if the named screen had sent it, then runs half a second so that its
    // effects have settled when the call returns.
    void Click(const std::string& button, const std::string& screen = "LeaderboardScreen") {
        clicks->Publish(ButtonClickedMessage{screen, button});
        Frames(30);
    }
    // Dereferences the live screen without a check, so it may be called only while the popup is
    // open.
    LeaderboardScreen& Screen() { return *screens->Live<LeaderboardScreen>(); }
    // Each entry of a tab: "#rank" for a row, "*" for the highlighted row, the separator's kind.
    std::vector<std::string> Lines(LeaderboardType tab) {
        std::vector<std::string> lines;
        for (const auto& entry : tab == LeaderboardType::Global ? Screen().GetGlobalEntries() : Screen().GetLocalEntries()) {
            platform::GameObject* object = entry.Get();
            // An entry can outlive its object; such an entry counts as not shown.
            if (!object) continue;
            if (auto* row = object->GetComponent<LeaderboardComponent>()) {
                lines.push_back("#" + std::to_string(row->GetRank()) + (row->_currentPlayerHighlight->activeSelf() ? "*" : ""));
                continue;
            }
            for (const char* kind : {"Golden", "Silver", "Simple"})
                if (object->name.rfind(kind, 0) == 0) lines.push_back(kind);
        }
        return lines;
    }
    // Searches the global tab only and returns null when the place has no row, which the callers
    // use to tell a place that is not listed.
    LeaderboardComponent* RowOf(int32_t rank) {
        for (const auto& entry : Screen().GetGlobalEntries()) {
            auto* row = entry.Get() ? entry->GetComponent<LeaderboardComponent>() : nullptr;
            if (row && row->GetRank() == rank) return row;
        }
        return nullptr;
    }
};

// Builds the same strings as Lines: from 71 to 73 with 72 highlighted gives "#71", "#72*", "#73".
// Places start at 1, so a highlight of 0 marks none.
std::vector<std::string> Ranks(int32_t from, int32_t to, int32_t highlighted = 0) {
    std::vector<std::string> lines;
    for (int32_t rank = from; rank <= to; ++rank) lines.push_back("#" + std::to_string(rank) + (rank == highlighted ? "*" : ""));
    return lines;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The rewarded places of tier counts 3, 7 and 40, with the player's row at `highlighted`.
std::vector<std::string> RewardedPlaces(int32_t highlighted = 0) {
    // The ranges are the running sums of the tier counts: 3, then 3 + 7 = 10, then 10 + 40 = 50.
    // The highlight is handed to all three, but a place falls into one range at most.
    return Join({Ranks(1, 3, highlighted), {"Golden"}, Ranks(4, 10, highlighted), {"Silver"}, Ranks(11, 50, highlighted)});
}

TEST(GameStateLeaderboard, TheGlobalListShowsTheRewardedPlacesThenThePlayersOwnSection) {
    struct Case {
        const char* name;
        int32_t players;
        int32_t mine;
        std::vector<std::string> lines;
    };
    // Place 72 gets a separator and its neighbours 71 and 73. Place 51 gets only 52 with it,
    // because 50 is already listed among the rewarded places. Place 7 needs no section of its own,
    // just the highlight.
    const Case cases[] = {
        {"outside the rewarded places", 120, 72, Join({RewardedPlaces(), {"Simple"}, Ranks(71, 73, 72)})},
        {"just after them", 120, 51, Join({RewardedPlaces(), {"Simple"}, Ranks(51, 52, 51)})},
        {"inside them", 120, 7, RewardedPlaces(7)},
        {"without a record", 120, 0, RewardedPlaces()},
        {"an empty board", 0, 0, {}},
    };
    // Each case gets a new world, so stored places, cached lists and recorded requests do not
    // carry over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LeaderboardWorld world;
        world.Populate(c.players, c.mine);
        world.Open();
        EXPECT_EQ(world.Lines(LeaderboardType::Global), c.lines);
        // An assertion, because front() on an empty list would be undefined.
        ASSERT_FALSE(world.board->globalCounts.empty());
        EXPECT_EQ(world.board->globalCounts.front(), 100);
        // One reward view per item of each rewarded row's reward: three rows of two items, 47 of one.
        EXPECT_EQ(world.present->requests.size(), c.players == 0 ? 0u : 3u * 2 + 47u);
        for (const auto& request : world.present->requests) {
            // The total alone would not show where the reward views went. Climbing from each
            // view's parent to its row proves that none was put into the player's own section
            // below place 50.
            const LeaderboardComponent* row = request.parent->gameObject()->FindInParent<LeaderboardComponent>(true);
            ASSERT_NE(row, nullptr);
            EXPECT_LE(row->GetRank(), 50);
        }
        EXPECT_TRUE(world.unobserved.empty());
    }
}

TEST(GameStateLeaderboard, OtherPlayersNamesAreShownWithTheirMarkupEscaped) {
    LeaderboardWorld world;
    world.Populate(5, 0);
    // Replaces the record of p2 with the same score, 99,980, so it stays in second place and only
    // the name differs.
    world.Record("p2", 100'000 - 20, 2, "US", "<color=red>x");
    world.Open();
    LeaderboardComponent* row = world.RowOf(2);
    ASSERT_NE(row, nullptr);
    // Reads the characters the text component laid out and not the string it was given. A tag
    // taken as markup would be missing here and leave just "x".
    std::u32string shown;
    for (const auto& c : row->_playerName->textInfo().characters) shown += c.character;
    EXPECT_EQ(shown, U"<color=red>x");
}

TEST(GameStateLeaderboard, ARankAdvancementAnimatesThePlayerAndOutsideTheRewardsItsNeighbours) {
    struct Case {
        const char* name;
        int32_t previous;
        int32_t now;
        std::vector<int32_t> neighbours;
        bool advances;
    };
    // Moving up from 60 to 58 animates the player and the rows 57 and 59. Moving up to 9 stays
    // inside the rewarded places, so only the player's row plays. A stored place of 0 counts as
    // none known, and going from 40 to 58 is a loss; neither plays anything.
    const Case cases[] = {
        {"60 to 58", 60, 58, {57, 59}, true},
        {"12 to 9", 12, 9, {}, true},
        {"no earlier place", 0, 58, {}, false},
        {"a place lost", 40, 58, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LeaderboardWorld world;
        world.profile.system->SetLastPlaceKnownLeaderboard(c.previous);
        world.Populate(120, c.now);
        world.Open();
        // The new place is stored in each case, also when it is worse than the old one, so the
        // next opening compares with this one.
        EXPECT_EQ(world.profile.system->GetLastPlaceKnownLeaderboard(), c.now);
        LeaderboardComponent* mine = world.RowOf(c.now);
        ASSERT_NE(mine, nullptr);
        EXPECT_EQ(platform::PlayableDirector::IsPlaying(mine->_rankAdvancementAnimation), c.advances);
        // Looks one row further up than the expected neighbours, so an animation that spreads too
        // far is caught where that row is listed. For place 58, row 56 is not on the list and is
        // skipped.
        for (int32_t rank : {c.now - 2, c.now - 1, c.now + 1}) {
            LeaderboardComponent* other = world.RowOf(rank);
            if (!other) continue;
            const bool neighbour = std::find(c.neighbours.begin(), c.neighbours.end(), rank) != c.neighbours.end();
            EXPECT_EQ(platform::PlayableDirector::IsPlaying(other->_neighborRankAnimation), neighbour) << rank;
            EXPECT_FALSE(platform::PlayableDirector::IsPlaying(other->_rankAdvancementAnimation)) << rank;
        }
    }
}

TEST(GameStateLeaderboard, TheLocalTabLoadsTheCountryWithoutARankCheck) {
    struct Case {
        const char* name;
        std::optional<std::string> country;
        std::vector<std::string> lines;
    };
    // Two German rows end before the first tier is full, so no separator follows them; three US
    // rows fill it exactly, and "Golden" follows the third although nothing comes after it.
    const Case cases[] = {{"the given country, in any letter case", "DE", {"#1", "#2"}},
                          {"no country given is the US", std::nullopt, {"#1", "#2", "#3", "Golden"}},
                          {"an empty one lists nobody", "", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LeaderboardWorld world;
        world.Populate(3, 0, "US");
        world.Record("d1", 50, 1, "DE", "Dora");
        // The lower-case country is what proves the match ignores letter case: both records have
        // to turn up for "DE".
        world.Record("d2", 40, 1, "de", "Dirk");
        world.profile.system->SetLastPlaceKnownLeaderboard(44);
        GameStateLeaderboardContext context;
        context.showGlobalTab = false;
        context.countryCode = c.country;
        world.Open(context);
        EXPECT_EQ(world.Screen().CurrentTab(), LeaderboardType::Local);
        EXPECT_TRUE(world.Screen()._componentLocalList->activeSelf());
        EXPECT_EQ(world.Lines(LeaderboardType::Local), c.lines);
        // Opening on the local tab must leave the global list unfilled.
        EXPECT_TRUE(world.Lines(LeaderboardType::Global).empty());
        // Only the global tab looks for a new place.
        EXPECT_EQ(world.profile.system->GetLastPlaceKnownLeaderboard(), 44);
    }
}

TEST(GameStateLeaderboard, TheInfoWindowOpensOnceWhileItsTutorialStepIsOpen) {
    struct Case {
        const char* name;
        bool completed;
        bool showInfoWindow;
        bool shown;
        size_t reports;
    };
    // An open step shows the window by itself and is reported once. The context's flag shows the
    // window as well but reports nothing, since the step is already done.
    const Case cases[] = {
        {"step open", false, false, true, 1},
        {"step done, asked by the hub", true, true, true, 0},
        {"step done", true, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LeaderboardWorld world;
        world.tutorialDone->response.isCompleted = c.completed;
        world.Populate(5, 2);
        GameStateLeaderboardContext context;
        context.showInfoWindow = c.showInfoWindow;
        world.Open(context);
        EXPECT_EQ(world.Screen()._infoWindow->activeSelf(), c.shown);
        world.Click("CloseButtonInfo");
        // The refresh loads the list again after the window was closed; the window has to stay
        // closed and the report count must not grow.
        world.Click("LeaderboardRefreshButton");
        EXPECT_FALSE(world.Screen()._infoWindow->activeSelf());
        EXPECT_EQ(world.completeTutorial->requests.size(), c.reports);
        EXPECT_EQ(world.tutorialSteps->published.size(), c.reports);
        ASSERT_EQ(world.analytics->requests.size(), c.reports);
        // Without a report the checks below would index into empty lists.
        if (c.reports == 0) continue;
        EXPECT_EQ(world.analytics->requests[0].eventName, "tutorial step completed");
        EXPECT_FALSE(world.analytics->requests[0].reportImmediate);
        // The cast throws unless the property holds exactly a std::string, so the stored type is
        // checked along with the value.
        EXPECT_EQ(std::any_cast<std::string>(world.analytics->requests[0].eventProperties.at("tutorial_step")), "LeaderboardTutorial");
        EXPECT_EQ(world.completeTutorial->requests[0].tutorialType, TutorialType::LeaderboardTutorial);
    }
}

TEST(GameStateLeaderboard, ATapDuringALoadIsDroppedAndTheBackKeyCloses) {
    LeaderboardWorld world;
    world.Populate(20, 4);
    world.Open();
    // Opening clears the cache once, which is the base for the count after the two taps.
    ASSERT_EQ(world.board->clears, 1);
    // Published directly and not through Click, whose 30 frames could let the load finish. Two
    // frames later the second tap arrives while the first is still loading, so the clears go from
    // 1 to 2 and not to 3.
    world.clicks->Publish(ButtonClickedMessage{"LeaderboardScreen", "LeaderboardRefreshButton"});
    world.Frames(2);
    world.clicks->Publish(ButtonClickedMessage{"LeaderboardScreen", "LeaderboardRefreshButton"});
    world.Frames(60);
    EXPECT_EQ(world.board->clears, 2);
    EXPECT_FALSE(world.spinner->visible);
    EXPECT_FALSE(world.popup.IsCompleted());

    // The back key arrives under the screen name "GLOBAL" and not under the popup's own, and has
    // to close it all the same.
    world.Click("BackButton", "GLOBAL");
    world.Frames(30);
    EXPECT_TRUE(world.popup.IsCompleted());
    EXPECT_EQ(world.screens->disposed, 1);
}

TEST(GameStateLeaderboard, ThePopupClosesItselfJustBeforeTheWeeklyReset) {
    struct Case {
        const char* name;
        DateTime opened;
        double closesBy;
    };
    const Case cases[] = {
        {"opened a minute before", DateTime(2026, 12, 27, 19, 59, 0, 0, DateTimeKind::Utc), 58.0},
        {"opened two seconds before", DateTime(2026, 12, 27, 19, 59, 58, 0, DateTimeKind::Utc), 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LeaderboardWorld world;
        // The constructor has already run a frame, so the runtime's time is no longer zero.
        // Subtracting it makes the clock read exactly the case's opening time now.
        world.clock->runsFrom = c.opened.AddSeconds(-world.runtime.time());
        world.Populate(5, 1);
        // Enqueued without Open, whose fixed second of frames would be half of the time left in
        // the second case.
        world.popup = world.manager->EnqueuePushState<GameStateLeaderboard>(GameStateLeaderboardContext{});
        const DateTime reset(2026, 12, 27, 20, 0, 0, 0, DateTimeKind::Utc);
        ASSERT_TRUE(world.runtime.RunUntil([&] { return world.popup.IsCompleted(); }, 60 * 90));
        // Seconds between the closing and the reset, positive when the popup closed in time.
        // closesBy only picks the lower bound: 58.0 gives 1.9, and 2.0 gives 3.0 - 2.0 = 1.0, as
        // that popup opens already inside the last three seconds.
        const double left = (reset - world.clock->GetUtTimeNow()).TotalSeconds();
        EXPECT_LE(left, 3.0);
        // The wait looks once a second within the last minute, so it is never late by more.
        EXPECT_GE(left, c.closesBy > 3.0 ? 1.9 : 3.0 - c.closesBy);
        EXPECT_EQ(world.screens->disposed, 1);
    }
}

TEST(GameStateLeaderboard, FromTheResetOnTheCountdownRunsToTheNextSunday) {
    LeaderboardWorld world;
    // The popup opens exactly at the reset, and that instant has to count as the new week;
    // otherwise the popup would close at once.
    world.clock->runsFrom = DateTime(2026, 12, 27, 20, 0, 0, 0, DateTimeKind::Utc).AddSeconds(-world.runtime.time());
    world.Populate(5, 1);
    world.Open();
    EXPECT_FALSE(world.popup.IsCompleted());
    // Open has used up one second, so a little less than seven days remain, which shows as six
    // full days and 23 full hours.
    EXPECT_EQ(world.Screen()._timerText->text(), "6d 23h");
}

TEST(GameStateLeaderboard, AFailedPushOrNeighbourReadIsLoggedAndThePopupStillShowsAndCleansUp) {
    struct Case {
        const char* name;
        bool failPush;
        bool failAround;
        std::vector<std::string> lines;
        const char* logged;
    };
    // A failed push leaves the list complete, with the player's section. A failed read around the
    // player costs that section and its separator, while the rewarded places stay.
    const Case cases[] = {
        {"the push", true, false, Join({RewardedPlaces(), {"Simple"}, Ranks(71, 73, 72)}), "write refused"},
        {"the read around the player", false, true, RewardedPlaces(), "read refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created before the world and so destroyed after it, which keeps the capture in place for
        // the world's whole life.
        GameLoggerCapture log;
        LeaderboardWorld world;
        world.Populate(120, 72);
        if (c.failPush) {
            // A production push, so that it writes and its write fails.
            LeaderboardScoreUpdateService::Dependencies p;
            p.leaderboard = world.board;
            p.playerState = world.profile.system;
            p.chapterScores = std::make_shared<platform::Broker<ChapterScoreUpdatedMessage>>();
            p.leaderboardData = world.boardData;
            p.environment = BackendEnvironment::Prod;
            // Has to happen before Open, since the state picks up the push when it is created.
            world.push = std::make_shared<LeaderboardScoreUpdateService>(std::move(p));
            // Set up after Populate and right before Open, so the write that fails is the push's
            // and the records are already in place.
            world.database->FailNext(platform::EmbeddedCloudDatabase::Operation::Set, "write refused");
        }
        world.board->failAround = c.failAround;
        world.Open();
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(world.Screen().gameObject()->activeSelf());
        EXPECT_EQ(world.Lines(LeaderboardType::Global), c.lines);
        EXPECT_FALSE(world.spinner->visible);
        // A text in the timer shows that the countdown started in spite of the failure.
        const std::string timer = world.Screen()._timerText->text();
        EXPECT_FALSE(timer.empty());

        world.Click("CloseButton");
        world.Frames(30);
        ASSERT_TRUE(world.popup.IsCompleted());
        // The popup's task has to end normally: the failure was logged and must not come back out
        // when the popup closes.
        EXPECT_EQ(world.popup.Exception(), nullptr);
        EXPECT_EQ(world.screens->disposed, 1);
        // The failure must have been handled where it arose and not left behind in a task that
        // nobody looked at.
        EXPECT_TRUE(world.unobserved.empty());
    }
}

}  // namespace quorvex::tests::GameStateLeaderboardTest
