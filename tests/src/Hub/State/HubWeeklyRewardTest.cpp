/*
 * Tests the weekly leaderboard reward from the clock to the payout. A check compares the current
 * leaderboard week with the one stored in the profile, asks for the player's ranks, falls back to
 * the stored place after ten seconds, stores the week, and then dispenses and presents the better
 * tier's reward. Each chore gets its own host, whose End stands for the hub going away, while
 * chores can share one profile, which is how overlapping checks meet. A check that gets through
 * marks the week, so tests that run several checks set the stored week back in between.
 */
#include "Hub/State/HubWeeklyReward.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Contracts/IRewardViewSystem.h"
#include "Game/Leaderboard/ILeaderboardService.h"
#include "HubStateWorld.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "support/FakeRewardViews.h"
#include "support/ResourceSystems.h"

using namespace hubworld;

namespace quorvex::tests::HubWeeklyRewardTest {

constexpr int64_t kSunday20Utc = 1'710'100'800'000;  // 2024-03-10 20:00 UTC, the start of week 2827
constexpr int64_t kHourMs = 3'600'000;

// Ranks that answer what `answer` holds once it holds something, and until then wait for the
// caller's token; each question is counted.
class ScriptedRanks final : public ILeaderboardService {
public:
    // Empty means the service has not answered yet. A test can fill it while a check is waiting,
    // and the wait then ends.
    std::optional<LeaderboardRanks> answer;
    int asked = 0;

    Task<LeaderboardRanks> GetPlayerRanks(std::string, CancellationToken token) override {
        // Counted before the wait, so a question that is never answered counts too.
        ++asked;
        // The wait also watches the caller's token, so a caller can give up on ranks that never
        // come.
        auto answered = platform::WaitUntil([this] { return answer.has_value(); }, token);
        co_await answered;
        co_return *answer;
    }
    // The remaining calls return finished, empty results; only the player's ranks are scripted.
    Task<bool> UpdatePlayerScore(std::string, std::string, int32_t, int32_t, int32_t, std::string, CancellationToken) override {
        return Task<bool>::FromResult(false);
    }
    Task<std::vector<LeaderboardEntry>> GetGlobalTopPlayers(int32_t, CancellationToken) override { return Task<std::vector<LeaderboardEntry>>::FromResult({}); }
    Task<std::vector<LeaderboardEntry>> GetLocalTopPlayers(std::string, int32_t, CancellationToken) override {
        return Task<std::vector<LeaderboardEntry>>::FromResult({});
    }
    Task<LeaderboardPlayerProfile> GetPlayerProfile(std::string, CancellationToken) override { return Task<LeaderboardPlayerProfile>::FromResult({}); }
    Task<std::vector<LeaderboardEntry>> GetLocalPlayersAroundPlayer(std::string, std::string, int32_t, int32_t, CancellationToken) override {
        return Task<std::vector<LeaderboardEntry>>::FromResult({});
    }
    Task<std::vector<LeaderboardEntry>> GetGlobalPlayersAroundPlayer(std::string, int32_t, int32_t, CancellationToken) override {
        return Task<std::vector<LeaderboardEntry>>::FromResult({});
    }
    void ClearCache() override {}
};

// The counts are the sizes of the tiers, not their last ranks. Tiers(10, 40, 50) pays ranks 1 to
// 10, 11 to 50 and 51 to 100, and nothing from 101 on.
LeaderboardData Tiers(int32_t c1, int32_t c2, int32_t c3) {
    LeaderboardData data;
    data.isLeaderboardEnabled = true;
    data.isWeeklyRewardsEnabled = true;
    data.weeklyRewardTier1 = "gems:100";
    data.weeklyRewardTier2 = "gems:50";
    data.weeklyRewardTier3 = "gems:20";
    data.weeklyRewardTier1Count = c1;
    data.weeklyRewardTier2Count = c2;
    data.weeklyRewardTier3Count = c3;
    return data;
}

// The hub that holds a chore: ended by hand, with no screens to present into.
class WeeklyRewardHost final : public IHubWeeklyRewardHost {
public:
    std::shared_ptr<void> HubLifetime() override { return nullptr; }
    CancellationToken lifetimeToken() const override { return _lifetime.Token(); }
    HubReferences CurrentHubReferences() const override { return {}; }
    // Cancels the token that a chore reads through lifetimeToken; the host cannot be started again
    // afterwards.
    void End() { _lifetime.Cancel(); }

private:
    platform::CancellationTokenSource _lifetime;
};

// The weekly check over a clock in week 2827, a profile made weeks before, scripted ranks, the
// real reward parser and converter, and a recording dispenser and reward view.
struct HubWeeklyRewardTest : ::testing::Test, HubStateWorld {
    std::shared_ptr<fakes::TimeSystem> clock = std::make_shared<fakes::TimeSystem>(kHandClockStartMs);
    std::shared_ptr<ScriptedRanks> ranks = std::make_shared<ScriptedRanks>();
    std::shared_ptr<IPlayerStateSystem> profile;
    std::shared_ptr<fakes::RewardViews> view =
        std::make_shared<fakes::RewardViews>(fakes::RewardViews::Landing::LeavesHandles);
    // The week the profile held as each presentation began.
    std::vector<int32_t> storedWeeks;
    std::shared_ptr<fakes::Handler<ResourceDispenseRequest, ResourceDispenseResponse>> dispenser =
        std::make_shared<fakes::Handler<ResourceDispenseRequest, ResourceDispenseResponse>>();
    std::shared_ptr<fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>> texts =
        std::make_shared<fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>>();
    support::ResourceTables tables;

    HubWeeklyRewardTest() {
        // Monday 10:00 UTC, inside week 2827 and far from both of its ends.
        clock->nowMs = kSunday20Utc + 14 * kHourMs;
        leaderboardSettings->record = Tiers(10, 40, 50);
        playerState->Dispose();
        // Thirty days before this week began, so the profile is old enough to be paid. The old
        // profile is disposed first, because a profile stores itself when it goes.
        storage->record->creationTime = kSunday20Utc - 30 * 24 * kHourMs;
        MakeProfile();
        profile = playerState;
        // The week before the clock's, so a check is due unless a test says otherwise.
        profile->SetLastWeekRewardChecked(2826);
        // Runs as a presentation begins, which lets a test prove that the week was stored earlier.
        view->onPresent = [this] { storedWeeks.push_back(profile->GetLastWeekRewardChecked()); };
        // Puts the key into the text, so a title shows which key was asked for.
        texts->answer = [](const LocalizedStringRequest& request) { return LocalizedStringResponse{"text of " + request.key}; };
        deps.timeSystem = clock;
        deps.leaderboardData = leaderboardSettings;
        deps.leaderboardService = ranks;
        deps.rewardView = view;
        deps.resourceDispenser = dispenser;
        deps.localizedStrings = texts;
        deps.resourceParser = tables.Parser(std::make_shared<fakes::RandomSource>());
        deps.converter = tables.Converter();
        deps.analytics = gameAnalytics;
    }

    // The common part of each chore's dependencies. The profile is left out, because a test may
    // replace it before it makes a chore.
    HubWeeklyReward::Dependencies deps;
    // Declared before chores, so the chores are destroyed first. The hosts are held by pointer, so
    // their addresses stay the same when the vector grows.
    std::vector<std::unique_ptr<WeeklyRewardHost>> hosts;
    std::vector<std::unique_ptr<HubWeeklyReward>> chores;

    // The chore of a hub of its own, over the profile of the moment; it lives as long as the test.
    HubWeeklyReward& NewChore() {
        // A copy, since the chore takes its dependencies by move and the next chore needs them
        // again.
        HubWeeklyReward::Dependencies d = deps;
        d.playerStateSystem = profile;
        d.playerStateRequest = playerState;
        hosts.push_back(std::make_unique<WeeklyRewardHost>());
        chores.push_back(std::make_unique<HubWeeklyReward>(std::move(d), *hosts.back()));
        return *chores.back();
    }

    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const GameAnalyticsRequest& request : gameAnalytics->requests) names.push_back(request.eventName);
        return names;
    }
    // Runs one check on a hub of its own until it ends; false when it did not end in 60 frames.
    bool CheckOnce() {
        // Sixty frames are about one second, far less than the ten-second time-out. Ranks must
        // therefore be answered beforehand, unless the check is meant to stop before it asks.
        Task<> check = NewChore().CheckAndDistribute({});
        for (int i = 0; i < 60 && !check.IsCompleted(); ++i) Frames();
        return check.IsCompleted();
    }
};

TEST_F(HubWeeklyRewardTest, EachRankHasTheTierOfItsCountsWithTheTiersSourceAndAnalyticsName) {
    // The tiers cover rank 1, ranks 2 to 11 and ranks 12 to 111. The rows take the last rank of
    // each, then 112 as the first one past them and 0 for no place.
    const LeaderboardData data = Tiers(1, 10, 100);
    struct Case {
        int32_t rank;
        std::string reward;
        const char* source;
        const char* tier;
    } cases[] = {
        {1, "gems:100", "leaderboard tier 1 reward", "tier_1"},
        {11, "gems:50", "leaderboard tier 2 reward", "tier_2"},
        {111, "gems:20", "leaderboard tier 3 reward", "tier_3"},
        {112, "", "leaderboard weekly reward automatic", "unknown"},
        {0, "", "leaderboard weekly reward automatic", "unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        const std::string reward = HubWeeklyReward::GetRewardForRank(c.rank, data);
        EXPECT_EQ(reward, c.reward);
        // An unpaid rank has an empty reward, which matches no tier and so gets the general source
        // and the tier "unknown".
        EXPECT_EQ(HubWeeklyReward::GetRewardSourceForReward(reward, c.rank, 0, data), c.source);
        EXPECT_EQ(HubWeeklyReward::GetRewardTier(reward, data), c.tier);
    }
}

TEST_F(HubWeeklyRewardTest, LeaderboardWeeksBeginOnSundayAtEightPmUtc) {
    struct Case {
        const char* when;
        int64_t ms;
        // Must round down, also below zero: 1970-01-01 lies 3 days and 20 hours before week 0,
        // about -0.55 weeks, which is week -1 and not 0.
        int32_t week;
    } cases[] = {
        {"2024-03-10 20:00", kSunday20Utc, 2827},
        {"2024-03-10 19:59:59", kSunday20Utc - 1000, 2826},
        {"2024-03-10 19:59", kSunday20Utc - 60'000, 2826},
        {"2024-03-09 23:00 (Saturday)", kSunday20Utc - 21 * kHourMs, 2826},
        {"2024-03-17 19:59:59", kSunday20Utc + 7 * 24 * kHourMs - 1000, 2827},
        {"1970-01-04 20:00", 3 * 24 * kHourMs + 20 * kHourMs, 0},
        {"1970-01-01 00:00", 0, -1},
    };
    // Week 0 begins at 331,200,000 ms. From there to the first row's time are 1,709,769,600,000
    // ms, exactly 2827 weeks of 604,800,000 ms, so one second less already falls in week 2826.
    for (const Case& c : cases)
        EXPECT_EQ(HubWeeklyReward::GetLeaderboardWeekNumber(platform::DateTime::FromUnixMilliseconds(c.ms)), c.week)
            << c.when;
}

TEST_F(HubWeeklyRewardTest, TheBetterOfTheGlobalAndTheCountryPlacePaysWithItsTiersSource) {
    struct Case {
        // Under the fixture's tiers, global 30 is tier 2 and local 5 is tier 1, so tier 1 pays;
        // swapping them changes nothing. Global 200 is past rank 100, which leaves tier 3 from
        // local 60. A 0 is no place and cannot win as the smaller number.
        int32_t global;
        int32_t local;
        const char* reward;
        const char* source;
    } cases[] = {
        {30, 5, "gems:100", "leaderboard tier 1 reward"},
        {5, 30, "gems:100", "leaderboard tier 1 reward"},
        {200, 60, "gems:20", "leaderboard tier 3 reward"},
        {45, 0, "gems:50", "leaderboard tier 2 reward"},
        {0, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.global) + "/" + std::to_string(c.local));
        // The row before marked week 2827; without this the check would stop at once.
        profile->SetLastWeekRewardChecked(2826);
        // A known value, to see whether the answer replaces it. In the last row it also shows that
        // an answer of 0/0 is final: place 7 would pay tier 1 if it were used as the fallback.
        profile->SetLastPlaceKnownLeaderboard(7);
        dispenser->requests.clear();
        ranks->answer = LeaderboardRanks{c.global, c.local};
        ASSERT_TRUE(CheckOnce());
        // The week is marked even when neither place earns a reward.
        EXPECT_EQ(profile->GetLastWeekRewardChecked(), 2827);
        // An answer without a global place stores none.
        EXPECT_EQ(profile->GetLastPlaceKnownLeaderboard(), c.global >= 1 ? c.global : 7);
        if (!c.reward) {
            EXPECT_TRUE(dispenser->requests.empty());
            continue;
        }
        ASSERT_EQ(dispenser->requests.size(), 1u);
        EXPECT_EQ(dispenser->requests[0].source, c.source);
        EXPECT_TRUE(dispenser->requests[0].deferred);
        // What is shown and what is dispensed must be the same resources.
        EXPECT_EQ(view->presented.back()->resourceGroup, dispenser->requests[0].resourceGroup);
    }
    EXPECT_EQ(HubWeeklyReward::GetBetterReward("", "", Tiers(10, 40, 50)), "");
}

TEST_F(HubWeeklyRewardTest, RanksThatNeverAnswerPayTheStoredPlaceAfterTenSecondsWithTheWeekStoredFirst) {
    // Place 3 is within the first ten, so the fallback pays tier 1.
    profile->SetLastPlaceKnownLeaderboard(3);
    Task<> check = NewChore().CheckAndDistribute({});
    // At 60 frames a second the time-out falls at about frame 600: 590 frames stay just short of
    // it, and the 20 below go past it.
    Frames(590);
    EXPECT_FALSE(check.IsCompleted());
    EXPECT_EQ(Events(), std::vector<std::string>{"leaderboard reward distribution check"});
    EXPECT_EQ(profile->GetLastWeekRewardChecked(), 2826) << "nothing stored while the ranks are asked";
    Frames(20);
    ASSERT_TRUE(check.IsCompleted());

    ASSERT_EQ(dispenser->requests.size(), 1u);
    EXPECT_EQ(dispenser->requests[0].source, "leaderboard tier 1 reward");
    ASSERT_EQ(view->presented.size(), 1u);
    const RewardPresentationDataBase& shown = *view->presented[0];
    // The week was already stored when the presentation began, so a check cut short during it
    // cannot lead to a second payout.
    EXPECT_EQ(storedWeeks[0], 2827);
    EXPECT_EQ(shown.titleText, "text of LEADERBOARD_WEEKLY_REWARD");
    EXPECT_EQ(shown.resourcePresentationType, ResourcePresentationType::TwoD);
    EXPECT_EQ(shown.resourceStyle, ResourceStyle::GenericScreen);
    EXPECT_FALSE(shown.isHudVisible);
    EXPECT_FALSE(shown.shouldHideResourceHud);
    EXPECT_FALSE(view->hidesUIOnCompletion[0]);

    ASSERT_EQ(Events(), (std::vector<std::string>{"leaderboard reward distribution check", "leaderboard weekly reward received"}));
    const AnyMap& received = gameAnalytics->requests[1].eventProperties;
    // The stored place is reported as the global rank, and the local rank, which is unknown, as 0.
    EXPECT_EQ(std::any_cast<int32_t>(received.at("global_rank")), 3);
    EXPECT_EQ(std::any_cast<int32_t>(received.at("local_rank")), 0);
    EXPECT_EQ(std::any_cast<std::string>(received.at("reward_tier")), "tier_1");
    EXPECT_EQ(std::any_cast<std::string>(received.at("reward_type")), "gems:100");
    EXPECT_EQ(std::any_cast<std::string>(received.at("source")), "leaderboard tier 1 reward");
    EXPECT_EQ(std::any_cast<int32_t>(received.at("last_reward_week")), 2827);
    EXPECT_EQ(std::any_cast<int32_t>(received.at("week_number")), 2827);
    EXPECT_FALSE(gameAnalytics->requests[1].reportImmediate);

    // The same week again asks nothing and pays nothing.
    ranks->answer = LeaderboardRanks{1, 1};
    // The ranks would answer at once now and earn tier 1, so the stored week alone holds this
    // check back.
    ASSERT_TRUE(CheckOnce());
    EXPECT_EQ(ranks->asked, 1);
    EXPECT_EQ(dispenser->requests.size(), 1u);
    EXPECT_EQ(gameAnalytics->requests.size(), 2u);
}

TEST_F(HubWeeklyRewardTest, ATimeOutWithNoStoredPlacePaysNothingButMarksTheWeek) {
    // 0 means that no place is known, which leaves the time-out nothing to fall back on.
    profile->SetLastPlaceKnownLeaderboard(0);
    Task<> check = NewChore().CheckAndDistribute({});
    Frames(620);
    ASSERT_TRUE(check.IsCompleted());
    // Marked although nothing was paid, so later checks in this week do not ask again.
    EXPECT_EQ(profile->GetLastWeekRewardChecked(), 2827);
    EXPECT_TRUE(dispenser->requests.empty());
    EXPECT_TRUE(view->presented.empty());
}

TEST_F(HubWeeklyRewardTest, ACheckedWeekOrAProfileOfThisWeekAsksNoServiceAndStoresNothing) {
    struct Case {
        const char* what;
        // Each row has one obstacle: the first an old profile whose week is already checked, the
        // second an unchecked week but a profile made one hour into it.
        int32_t storedWeek;
        int64_t createdMs;
    } cases[] = {
        {"week already checked", 2827, kSunday20Utc - 30 * 24 * kHourMs},
        {"profile made this week", 2826, kSunday20Utc + kHourMs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A profile stores itself when it goes.
        playerState->Dispose();
        storage->record->creationTime = c.createdMs;
        MakeProfile();
        // NewChore reads this field, so it must point to the new profile and not to the disposed
        // one.
        profile = playerState;
        profile->SetLastWeekRewardChecked(c.storedWeek);
        // Rank 1 would be paid, so an unasked service shows that the check stopped before it came
        // to the ranks.
        ranks->answer = LeaderboardRanks{1, 1};
        ASSERT_TRUE(CheckOnce());
        EXPECT_EQ(ranks->asked, 0);
        EXPECT_TRUE(gameAnalytics->requests.empty());
        EXPECT_EQ(profile->GetLastWeekRewardChecked(), c.storedWeek);
    }
}

TEST_F(HubWeeklyRewardTest, ChecksThatOverlapPayTheWeekOnce) {
    struct Case {
        const char* what;
        bool sameHub;
        int asked;
    } cases[] = {
        // An entry's check and a resume's delayed check of one hub: the later one leaves it to the first.
        {"one hub", true, 1},
        // A check that outlived its hub and the next hub's entry: the week is read again before it is stored.
        {"two hubs", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        profile->SetLastWeekRewardChecked(2826);
        ranks->answer.reset();
        ranks->asked = 0;
        dispenser->requests.clear();
        HubWeeklyReward& first = NewChore();
        // The same chore turns away a second check while its first is running. Separate chores do
        // not know of each other and meet only in the profile.
        HubWeeklyReward& second = c.sameHub ? first : NewChore();
        Task<> entry = first.CheckAndDistribute({});
        // Both checks are started before the ranks answer, so neither has stored the week when the
        // other reads it for the first time.
        Task<> resume = second.CheckAndDistribute({});
        Frames(5);
        ranks->answer = LeaderboardRanks{2, 0};
        Frames(5);
        ASSERT_TRUE(entry.IsCompleted() && resume.IsCompleted());
        EXPECT_EQ(ranks->asked, c.asked);
        // With two hubs both checks get rank 2, but the one that comes second finds 2827 in the
        // profile and pays nothing.
        EXPECT_EQ(dispenser->requests.size(), 1u);
        EXPECT_EQ(profile->GetLastWeekRewardChecked(), 2827);
    }
}

// A resume's delayed check is not handed the hub's token: once the hub is gone it must neither
// store the week (the next entry pays it) nor present into the screens that went with the hub.
TEST_F(HubWeeklyRewardTest, ACheckWaitingForTheTimeOrTheRanksWhenTheHubEndsStoresAndPresentsNothing) {
    for (const char* waitingFor : {"the time", "the ranks"}) {
        SCOPED_TRACE(waitingFor);
        const bool forTime = std::string(waitingFor) == "the time";
        // Holding the online time stops the check one step earlier, before the ranks are asked,
        // hence the expected count of 0 below.
        clock->holdOnline = forTime;
        ranks->answer.reset();
        ranks->asked = 0;
        // Gives the time-out something to pay. Without a stored place, an empty dispenser would
        // not prove that the check had stopped.
        profile->SetLastPlaceKnownLeaderboard(3);
        GameLoggerCapture capture;
        HubWeeklyReward& chore = NewChore();
        Task<> check = chore.CheckAndDistribute({});
        Frames(5);
        ASSERT_FALSE(check.IsCompleted());
        EXPECT_EQ(ranks->asked, forTime ? 0 : 1);
        // NewChore added this chore's host last, so back() is the right one.
        hosts.back()->End();
        // The time comes in after all; ranks that never answer would time out after ten seconds.
        clock->holdOnline = false;
        Frames(5);
        ASSERT_TRUE(check.IsCompleted()) << "the check goes on waiting for a hub that is gone";
        // Goes past the ten seconds, so that a time-out left running would show itself as a payout
        // or a stored week.
        Frames(620);
        EXPECT_EQ(profile->GetLastWeekRewardChecked(), 2826);
        EXPECT_TRUE(dispenser->requests.empty());
        EXPECT_TRUE(view->presented.empty());
        // The end of the hub cancels the wait, and that must not be reported as an error.
        EXPECT_FALSE(capture.Contains("Failed to check leaderboard rewards")) << "an ended hub is no failure";
    }
}

TEST_F(HubWeeklyRewardTest, AFailureAfterTheWeekIsStoredIsLoggedAndTheWeekStaysChecked) {
    // Without a parser the payout fails once the reward has to be parsed, which comes after the
    // week is stored.
    deps.resourceParser = nullptr;
    GameLoggerCapture capture;
    ranks->answer = LeaderboardRanks{1, 1};
    // The check must still complete: the failure is logged inside it, and the marked week keeps
    // the payout from being tried again.
    ASSERT_TRUE(CheckOnce());
    EXPECT_TRUE(capture.Contains("[GameStateMetagame] Failed to check leaderboard rewards: "));
    EXPECT_EQ(profile->GetLastWeekRewardChecked(), 2827);
    EXPECT_TRUE(dispenser->requests.empty());
}

TEST_F(HubWeeklyRewardTest, NothingIsCheckedWhileTheLeaderboardOrItsWeeklyRewardsAreOff) {
    for (bool leaderboardOn : {false, true}) {
        // Exactly one switch is off in each pass, first the leaderboard and then the weekly
        // rewards, so either one alone must stop the check.
        leaderboardSettings->record.isLeaderboardEnabled = leaderboardOn;
        leaderboardSettings->record.isWeeklyRewardsEnabled = !leaderboardOn;
        ranks->answer = LeaderboardRanks{1, 1};
        ASSERT_TRUE(CheckOnce());
        EXPECT_EQ(ranks->asked, 0);
        EXPECT_EQ(profile->GetLastWeekRewardChecked(), 2826);
    }
}

}  // namespace quorvex::tests::HubWeeklyRewardTest
