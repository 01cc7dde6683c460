/*
 * Runs the profile popup state inside a real GameManager, with the shipped screen and
 * configuration but a scripted leaderboard and in-memory message brokers. ProfileWorld starts a
 * root state, Open pushes the popup over it, and Click publishes a button message as the screen
 * would. Time advances only through Frames, so a test publishes, steps, and then reads the stored
 * profile, the live screen or the published updates. The popup task tells whether the state is
 * still open.
 */
#include "Hub/Profile/GameStateProfile.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/di/Container.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/Tasks.h"
#include "platform/tasks/UnobservedExceptions.h"
#include "platform/tasks/Waits.h"

#include "Game/GameManager/GameManager.h"
#include "Game/Leaderboard/ILeaderboardService.h"
#include "support/FakeHandlers.h"
#include "support/FakeScreenSystem.h"
#include "support/IdleRootState.h"
#include "support/RepoContent.h"
#include "support/TestProfile.h"

using namespace quorvex;

namespace quorvex::tests::GameStateProfileTest {

using RootState = support::IdleRootState;

// Ranks as the test scripts them; every other read is empty.
class ScriptedRanks final : public ILeaderboardService {
public:
    // Called anew for each rank read, so a test can swap it before opening the popup. The default
    // answers 0 for both places.
    std::function<platform::Task<LeaderboardRanks>()> ranks = [] { return platform::Task<LeaderboardRanks>::FromResult({0, 0}); };
    std::vector<std::string> asked;
    int clears = 0;

    platform::Task<bool> UpdatePlayerScore(std::string, std::string, int32_t, int32_t, int32_t, std::string, platform::CancellationToken) override {
        return platform::Task<bool>::FromResult(false);
    }
    platform::Task<std::vector<LeaderboardEntry>> GetGlobalTopPlayers(int32_t, platform::CancellationToken) override { return Empty(); }
    platform::Task<std::vector<LeaderboardEntry>> GetLocalTopPlayers(std::string, int32_t, platform::CancellationToken) override { return Empty(); }
    platform::Task<LeaderboardRanks> GetPlayerRanks(std::string userId, platform::CancellationToken) override {
        // Recorded before the script runs, so a read counts even if its answer fails or never
        // comes.
        asked.push_back(userId);
        return ranks();
    }
    platform::Task<LeaderboardPlayerProfile> GetPlayerProfile(std::string, platform::CancellationToken) override {
        return platform::Task<LeaderboardPlayerProfile>::FromResult({});
    }
    platform::Task<std::vector<LeaderboardEntry>> GetLocalPlayersAroundPlayer(std::string, std::string, int32_t, int32_t,
                                                                              platform::CancellationToken) override {
        return Empty();
    }
    platform::Task<std::vector<LeaderboardEntry>> GetGlobalPlayersAroundPlayer(std::string, int32_t, int32_t, platform::CancellationToken) override {
        return Empty();
    }
    void ClearCache() override { ++clears; }

private:
    static platform::Task<std::vector<LeaderboardEntry>> Empty() { return platform::Task<std::vector<LeaderboardEntry>>::FromResult({}); }
};

// Holds everything one popup needs. The runtime is declared first and is therefore destroyed last,
// after the manager, screens and tasks declared below it.
struct ProfileWorld {
    platform::Runtime runtime;
    std::vector<std::exception_ptr> unobserved;
    support::TestProfile profile;
    std::shared_ptr<ScriptedRanks> board = std::make_shared<ScriptedRanks>();
    std::shared_ptr<platform::Broker<ButtonClickedMessage>> clicks = std::make_shared<platform::Broker<ButtonClickedMessage>>();
    std::shared_ptr<platform::Broker<PlayerNameChangedMessage>> names = std::make_shared<platform::Broker<PlayerNameChangedMessage>>();
    std::shared_ptr<fakes::Publisher<ProfileUpdatedMessage>> updates = std::make_shared<fakes::Publisher<ProfileUpdatedMessage>>();
    std::shared_ptr<fakes::ScreenSystem> screens = std::make_shared<fakes::ScreenSystem>();
    std::shared_ptr<const PlayerProfileConfiguration> config;
    std::shared_ptr<platform::IObjectResolver> scope;
    std::shared_ptr<GameManager> manager;
    platform::Task<> root;
    platform::Task<> popup;

    ProfileWorld() {
        // The listener captures this world, so the destructor has to reset it before the members
        // go away.
        platform::UnobservedExceptions::SetListener([this](const std::exception_ptr& error) { unobserved.push_back(error); });
        // The content root is set before the configuration is loaded and before a screen is built
        // from the shipped content.
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        config = platform::BuiltinAssets::Load<PlayerProfileConfiguration>("Player/PlayerProfileConfiguration").Lock();
        // Whatever class is asked for, a ProfileScreen is built. It gets the same click broker the
        // state listens to; a failed load is passed on as null.
        screens->make = [this](const ScreenClass&) -> MenuScreen* {
            auto* screen = fakes::ScreenSystem::Shipped<ProfileScreen>("Game/Screens/Profile/ProfileScreen");
            if (screen) screen->Inject(clicks, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
            return screen;
        };
        scope = platform::Container::Build([this](platform::ContainerBuilder& builder) {
            builder.Register<RootState>(platform::Lifetime::Transient, [](platform::IObjectResolver&) { return std::make_shared<RootState>(); })
                .AsSelf();
            // The factory runs when a state is resolved, and each state receives shared pointers
            // to the world's own objects. Changing the board's script after construction therefore
            // still reaches it.
            builder.Register<GameStateProfile>(platform::Lifetime::Transient, [this](platform::IObjectResolver&) {
                       GameStateProfile::Dependencies d;
                       d.clicks = clicks;
                       // One broker serves as both the source and the publisher of name changes,
                       // so a name published through either side reaches the same subscribers.
                       d.nameChanges = names;
                       d.nameChangedPublisher = names;
                       d.profileUpdated = updates;
                       d.screenSystem = screens;
                       d.playerState = profile.system;
                       d.profileConfiguration = config;
                       d.leaderboard = board;
                       return std::make_shared<GameStateProfile>(std::move(d));
                   })
                .AsSelf();
        });
        manager = std::make_shared<GameManager>(scope, std::make_shared<platform::Broker<GameStateChangedMessage>>());
        root = manager->StartWithState<RootState, int>(0, {});
        // One frame lets the root state start before a test pushes the popup over it.
        Frames(1);
    }
    ~ProfileWorld() {
        // Disposed while the listener is still installed and all members are alive, so errors
        // reported during the shutdown still have somewhere to go.
        manager->Dispose();
        platform::UnobservedExceptions::Reset();
    }
    void Open(GameStateProfileContext context) {
        popup = manager->EnqueuePushState<GameStateProfile>(std::move(context));
        // Thirty frames are half a second of game time, enough for the popup to be pushed and its
        // screen made.
        Frames(30);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(1.0 / 60);
    }
    void Click(const std::string& button) {
        clicks->Publish(ButtonClickedMessage{"ProfileScreen", button});
        // The message is handled over the following frames, so the result can be read as soon as
        // Click returns.
        Frames(2);
    }
    // Valid only while a profile screen is live, since the result is dereferenced without a check.
    ProfileScreen& Screen() { return *screens->Live<ProfileScreen>(); }
};

// Leaves the country code and name at their defaults, which is what the fallback to the United
// States relies on.
GameStateProfileContext Unlocked() {
    GameStateProfileContext context;
    context.isLeaderboardUnlocked = true;
    return context;
}

TEST(GameStateProfile, WithoutANameOrACountryTheProfileShowsNoNameAndTheUnitedStates) {
    ProfileWorld world;
    world.profile.system->SetPlayerName("");
    // The first number is the global place and the second the country's: 0 becomes "Unranked"
    // while 4 becomes "#4 United States".
    world.board->ranks = [] { return platform::Task<LeaderboardRanks>::FromResult({0, 4}); };
    world.Open(Unlocked());
    EXPECT_EQ(world.Screen()._playerNameInput->text(), "NoName");
    EXPECT_EQ(world.Screen()._countryFlag->sprite.Get(), world.config->FindFlag("us").Get());
    // A global rank of 0 passes on as unranked beside the country's place.
    EXPECT_EQ(world.Screen()._globalRanking->text(), "Unranked");
    EXPECT_EQ(world.Screen()._localRanking->text(), "#4 United States");
    // Opening clears the leaderboard cache once and asks once, for the player's own id.
    EXPECT_EQ(world.board->clears, 1);
    EXPECT_EQ(world.board->asked, std::vector<std::string>{world.profile.system->GetUserId()});
}

TEST(GameStateProfile, RanksStayUnrankedWhenLockedLateOrFailing) {
    struct Case {
        const char* name;
        bool unlocked;
        std::function<platform::Task<LeaderboardRanks>()> ranks;
        // How many rank reads are expected: none when the leaderboard is locked, one otherwise,
        // even if that read brings nothing.
        size_t asked;
    };
    // Left unanswered through the whole loop, so the second case can only end by running out of
    // time.
    auto late = std::make_shared<platform::TaskCompletionSource<LeaderboardRanks>>();
    const Case cases[] = {
        {"locked", false, [] { return platform::Task<LeaderboardRanks>::FromResult({3, 4}); }, 0},
        {"no answer within five seconds", true, [late] { return late->GetTask(); }, 1},
        {"a failing store", true, [] { return platform::Task<LeaderboardRanks>::FromException(std::make_exception_ptr(platform::InvalidOperationException("down"))); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case keeps the read count and the unobserved errors from carrying
        // over.
        ProfileWorld world;
        world.board->ranks = c.ranks;
        GameStateProfileContext context;
        context.isLeaderboardUnlocked = c.unlocked;
        context.countryCode = "FR";
        context.countryName = "France";
        world.Open(context);
        // 360 frames at a sixtieth of a second are six seconds, which takes the unanswered read
        // past its five-second limit.
        world.Frames(6 * 60);
        EXPECT_EQ(world.board->asked.size(), c.asked);
        // In the locked case the script would have given 3 and 4, so "Unranked" also shows that
        // its answer was never used.
        EXPECT_EQ(world.Screen()._globalRanking->text(), "Unranked");
        EXPECT_EQ(world.Screen()._localRanking->text(), "Unranked");
        EXPECT_EQ(world.Screen()._countryFlag->sprite.Get(), world.config->FindFlag("FR").Get());
        // A missing or failed answer must neither close the popup nor surface as an unobserved
        // exception.
        EXPECT_FALSE(world.popup.IsCompleted());
        EXPECT_TRUE(world.unobserved.empty());
    }
    // Answered only after every world is gone, when no screen is left to show it.
    late->TrySetResult(LeaderboardRanks{3, 4});
}

TEST(GameStateProfile, PicksAreStoredAtOnceAndANumberlessPickIsIgnored) {
    ProfileWorld world;
    world.Open(Unlocked());
    // The id is the number after the underscore, here 7. It is stored on the click, without
    // waiting for the popup to close.
    world.Click("AvatarButton_7");
    EXPECT_EQ(world.profile.system->GetProfilePictureId(), 7);
    EXPECT_EQ(world.Screen()._playerIcon->sprite.Get(), world.config->PictureOrDefault(7).Get());
    // Neither "x" nor an empty ending is a number, so picture 7 stays as it was.
    world.Click("AvatarButton_x");
    world.Click("FrameButton_");
    EXPECT_EQ(world.profile.system->GetProfilePictureId(), 7);
    world.Click("FrameButton_1");
    EXPECT_EQ(world.profile.system->GetProfileFrameId(), 1);
    // An id the configuration does not know is still stored, with the default picture.
    world.Click("AvatarButton_99");
    EXPECT_EQ(world.profile.system->GetProfilePictureId(), 99);
    EXPECT_EQ(world.Screen()._playerIcon->sprite.Get(), world.config->_defaultProfilePicture.Get());
    // The two switch buttons change which kind of pick the screen offers: frames first, then
    // avatars again.
    world.Click("FrameSwitchButton");
    EXPECT_FALSE(world.Screen().IsAvatarSelectionMode());
    world.Click("IconsSwitchButton");
    EXPECT_TRUE(world.Screen().IsAvatarSelectionMode());
}

TEST(GameStateProfile, OfTwoTapsInOneFrameOnlyTheLaterCountsAndANewNameIsStored) {
    ProfileWorld world;
    world.Open(Unlocked());
    world.clicks->Publish(ButtonClickedMessage{"ProfileScreen", "CloseButton"});
    // Published with no frame in between, so this tap replaces the close tap: the popup stays open
    // and picture 3 is stored.
    world.clicks->Publish(ButtonClickedMessage{"ProfileScreen", "AvatarButton_3"});
    // Long enough for the popup to have closed, had the first tap been taken.
    world.Frames(30);
    EXPECT_FALSE(world.popup.IsCompleted());
    EXPECT_EQ(world.profile.system->GetProfilePictureId(), 3);

    world.names->Publish(PlayerNameChangedMessage{"Nova", "ProfileScreen"});
    world.Frames(2);
    EXPECT_EQ(world.profile.system->GetPlayerName(), "Nova");
    // A name of spaces alone is not stored, so "Nova" remains.
    world.names->Publish(PlayerNameChangedMessage{"   ", "ProfileScreen"});
    world.Frames(2);
    EXPECT_EQ(world.profile.system->GetPlayerName(), "Nova");
}

TEST(GameStateProfile, ClosingAnnouncesTheStoredPicksAndRemovesTheScreen) {
    ProfileWorld world;
    world.Open(Unlocked());
    world.Click("AvatarButton_2");
    world.Click("FrameButton_1");
    world.Click("BackButton");
    // Gives the closing popup half a second to finish, because the completed task, the update and
    // the disposal are all checked next.
    world.Frames(30);
    ASSERT_TRUE(world.popup.IsCompleted());
    // Two picks and one close give a single update: picks alone announce nothing, and the closing
    // message carries the latest ids.
    ASSERT_EQ(world.updates->published.size(), 1u);
    EXPECT_EQ(world.updates->published[0].avatarId, 2);
    EXPECT_EQ(world.updates->published[0].frameId, 1);
    // The update carries the state's name, not the "ProfileScreen" used in button messages.
    EXPECT_EQ(world.updates->published[0].screenName, "GameStateProfile");
    EXPECT_EQ(world.screens->disposed, 1);
}

}  // namespace quorvex::tests::GameStateProfileTest
