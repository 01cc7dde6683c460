/*
 * Runs TrialsSystem on in-memory chapter records, a filled-in reward table and fake handlers for
 * texts and grants. TrialsWorld wires these together; a test then sets chapters or completions
 * through the profile, questions the system, and reads the outcome from the return value or from
 * the requests the dispense fake recorded. Rewards are compared as flat amounts per item, because
 * a resource group can nest child groups. The reward table is handed over as a shared pointer and
 * filled after construction, so it has to be set before a reward is asked for.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Level/Trials/TrialsSystem.h"
#include "platform/runtime/Runtime.h"
#include "support/ChapterRecords.h"
#include "support/FakeHandlers.h"
#include "support/ResourceSystems.h"

using namespace quorvex;

namespace quorvex::tests::TrialsSystemTest {

using Dispenses = fakes::Handler<ResourceDispenseRequest, ResourceDispenseResponse>;
using Texts = fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>;

// Members are built in declaration order, so the runtime exists before the profile, tables and
// system, and is destroyed after them. Keep it first when adding members.
struct TrialsWorld {
    platform::Runtime runtime;
    support::ChapterProfile profile;
    support::ResourceTables tables;
    std::shared_ptr<TrialRewardConfiguration> rewards = std::make_shared<TrialRewardConfiguration>();
    std::shared_ptr<Dispenses> dispenses = std::make_shared<Dispenses>();
    std::shared_ptr<Texts> texts = std::make_shared<Texts>();
    std::shared_ptr<TrialsSystem> system;

    // The chapter table may hold more records than chapters are configured.
    explicit TrialsWorld(int32_t chapters, int32_t records = 0) : profile(records > 0 ? records : chapters) {
        // Echoes the key in angle brackets, so an expected string shows which key was asked for:
        // "CHAPTER.3.TITLE" comes back as "<CHAPTER.3.TITLE>".
        texts->answer = [](const LocalizedStringRequest& request) { return LocalizedStringResponse{"<" + request.key + ">"}; };
        // Returns the requested group as the dispensed one, which lets a grant finish without
        // touching real resources.
        dispenses->answer = [](const ResourceDispenseRequest& request) {
            ResourceDispenseResponse response;
            response.dispensedGroup = request.resourceGroup;
            return response;
        };
        TrialsSystem::Dependencies d;
        d.playerStateSystem = profile.system;
        d.trialRewardConfiguration = rewards;
        d.resourceParserSystem = tables.Parser(std::make_shared<fakes::RandomSource>());
        d.resourceConverterSystem = tables.Converter();
        d.dispense = dispenses;
        d.chapterDataSource = profile.records;
        // Uses the configured chapter count, while the profile above holds the record count. The
        // two differ in the row case with 7 chapters and 12 records.
        d.chapterConfiguration = support::ConfiguredChapters(chapters);
        d.localization = texts;
        d.liveMap = profile.Chapters();
        system = std::make_shared<TrialsSystem>(std::move(d));
    }

    // Writes the completions straight into the player state, not through the system under test. A
    // trial is named by the index of its map's first chapter: 0, 3, 6.
    void CompleteAll(int32_t trial) {
        for (auto difficulty : {TrialDifficulty::Easy, TrialDifficulty::Medium, TrialDifficulty::Hard})
            profile.system->SetTrialCompleted(trial, difficulty);
    }

    // Expects the reward to be built without any frame being run, since nothing here advances the
    // runtime before the result is taken. The result may be null, so callers check it before
    // walking the group.
    std::shared_ptr<IResourceGroup> Reward(int32_t trial, TrialDifficulty difficulty) {
        auto task = system->ProcessTrialReward(trial, difficulty, {});
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }
};

// (type, key) -> amount of every item of the group and its children.
std::map<std::pair<ResourceType, std::string>, int64_t> AmountsOf(const std::shared_ptr<IResourceGroup>& group) {
    std::map<std::pair<ResourceType, std::string>, int64_t> amounts;
    // Walks the tree with an explicit stack instead of recursion. Amounts under the same type and
    // key are added up, so the visiting order does not affect the result. The group must not be
    // null, as it is dereferenced at once.
    std::vector<std::shared_ptr<IResourceGroup>> open{group};
    while (!open.empty()) {
        auto next = open.back();
        open.pop_back();
        for (const auto& item : next->Items()) amounts[{item->GetResourceType(), item->Key()}] += item->Amount();
        for (const auto& child : next->ChildGroups()) open.push_back(child);
    }
    return amounts;
}

// The hub's trials page on a reward button: ask, mark, build, grant.
void ClaimAsTheHub(TrialsSystem& system, int32_t trial, TrialDifficulty difficulty) {
    // The claim is marked before the group is built, so a repeated call stops at this check. A
    // null group is skipped at the end, but the trial stays marked.
    if (!system.IsTrialRewardAvailable(trial, difficulty)) return;
    system.MarkTrialRewardAsClaimed(trial, difficulty);
    auto group = system.ProcessTrialReward(trial, difficulty, {}).GetResult();
    if (group) system.DispenseTrialReward(group, {}).GetResult();
}

// The expected rows are first-chapter indexes, not row numbers, while liveChapter counts from one:
// live chapter 7 has index 6 and so opens the third map.
struct RowsCase {
    const char* name;
    int32_t chapters;
    int32_t records;
    int32_t liveChapter;
    std::vector<int32_t> completedTrials;
    std::vector<int32_t> expectedRows;
    int32_t expectedMaps;
    bool everyMapOpen;
};

// A row needs its map to be reached and the trial before it to be completed. With live chapter 7
// and only trial 0 done, the rows are 0 and 3, and row 6 waits for trial 3. Seven chapters still
// make three maps, because a partly filled map counts. The last flag turns true once the rows
// reach the map count.
TEST(TrialsSystem, ListsOneRowPerOpenMapUpToTheMapCount) {
    const RowsCase cases[] = {
        {"first map", 9, 9, 1, {}, {0}, 3, false},
        {"third map, first trial done, second not", 9, 9, 7, {0}, {0, 3}, 3, false},
        {"both earlier trials done", 9, 9, 8, {0, 3}, {0, 3, 6}, 3, true},
        {"seven chapters make three maps, a live fourth map adds none", 7, 12, 10, {0, 3, 6}, {0, 3, 6}, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrialsWorld world(c.chapters, c.records);
        world.profile.SetChapters(c.liveChapter, c.liveChapter);
        for (int32_t trial : c.completedTrials) world.CompleteAll(trial);
        EXPECT_EQ(world.system->GetNumberOfMaps(), c.expectedMaps);
        const auto rows = world.system->GetAvailableTrialChapters();
        std::vector<int32_t> indexes;
        for (const auto& row : rows) indexes.push_back(row.chapterIndex);
        EXPECT_EQ(indexes, c.expectedRows);
        // Stops the test here on an empty list, because calling back() on an empty vector is
        // undefined.
        ASSERT_FALSE(rows.empty());
        // The number in the title is the map's position counted from one, so rows 0 and 3 end with
        // "2. <CHAPTER.3.TITLE>".
        EXPECT_EQ(rows.back().localizedTitle,
                  std::to_string(c.expectedRows.size()) + ". <CHAPTER." + std::to_string(c.expectedRows.back()) + ".TITLE>");
        const auto [info, wait, allOpen] = world.system->GetTrialRequirementsText();
        EXPECT_EQ(info, "<TRIALS_UNLOCK_CH_INFO>");
        EXPECT_EQ(wait, "<TRIALS_WAIT_FOR_UPDATE>");
        EXPECT_EQ(allOpen, c.everyMapOpen);
    }
}

// Chapter index 4 lies in the second map, which covers 3 to 5, so the name takes number 2 and the
// title key of chapter 3.
TEST(TrialsSystem, NamesATrialByItsMapAndFirstChapter) {
    TrialsWorld world(9);
    EXPECT_EQ(world.system->GetLocalizedChapterName(4), "2. <CHAPTER.3.TITLE>");
    const TrialData data = world.system->CreateTrialData(6, TrialDifficulty::Medium);
    EXPECT_EQ(data.trialIndex, 6);
    EXPECT_EQ(data.trialDifficulty, TrialDifficulty::Medium);
    EXPECT_FALSE(data.shouldEnterTrial);
}

// The parts of a TrialReward are, in order, gems, remnants, silver keys and gold keys, as the hard
// case shows with 30, 6, 2 and 1. The maps are compared whole, so a part of zero that was added as
// an item with amount 0 would fail the easy case.
TEST(TrialsSystem, BuildsTheRewardOfTheDifficultyFromItsNonZeroParts) {
    TrialDifficultyRewards map1;
    map1.easyReward = TrialReward{0, 0, 0, 4};
    map1.mediumReward = TrialReward{};
    map1.hardReward = TrialReward{30, 6, 2, 1};
    struct Case {
        const char* name;
        TrialDifficulty difficulty;
        std::map<std::pair<ResourceType, std::string>, int64_t> expected;
    };
    const Case cases[] = {
        {"gold keys only", TrialDifficulty::Easy, {{{ResourceType::GoldenKeycard, "GoldenKeycard"}, 4}}},
        {"all four parts of the hard reward",
         TrialDifficulty::Hard,
         {{{ResourceType::Remnant, "Remnant"}, 6},
          {{ResourceType::Gems, "Gems"}, 30},
          {{ResourceType::SilverKeycard, "SilverKeycard"}, 2},
          {{ResourceType::GoldenKeycard, "GoldenKeycard"}, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrialsWorld world(9);
        world.rewards->trialRewards.Set(0, map1);
        auto reward = world.Reward(0, c.difficulty);
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(AmountsOf(reward), c.expected);
    }
    TrialsWorld world(9);
    world.rewards->trialRewards.Set(0, map1);
    // Both cases give null instead of an empty group, which is what lets the hub skip the grant
    // with a plain null check.
    EXPECT_EQ(world.Reward(0, TrialDifficulty::Medium), nullptr) << "a reward of zeros";
    EXPECT_EQ(world.Reward(3, TrialDifficulty::Hard), nullptr) << "a trial without rewards";
}

TEST(TrialsSystem, GrantsARewardOnceHoweverOftenTheHubAsks) {
    TrialsWorld world(9);
    TrialDifficultyRewards map1;
    map1.mediumReward = TrialReward{10, 2, 1, 0};
    world.rewards->trialRewards.Set(0, map1);

    EXPECT_FALSE(world.system->IsTrialRewardAvailable(0, TrialDifficulty::Medium)) << "not completed yet";
    ClaimAsTheHub(*world.system, 0, TrialDifficulty::Medium);
    EXPECT_TRUE(world.dispenses->requests.empty());

    world.profile.system->SetTrialCompleted(0, TrialDifficulty::Medium);
    EXPECT_TRUE(world.system->IsTrialRewardAvailable(0, TrialDifficulty::Medium));
    // Completing one difficulty must not open the reward of another.
    EXPECT_FALSE(world.system->IsTrialRewardAvailable(0, TrialDifficulty::Hard));
    ClaimAsTheHub(*world.system, 0, TrialDifficulty::Medium);
    ClaimAsTheHub(*world.system, 0, TrialDifficulty::Medium);

    // An assertion rather than an expectation, since the next line indexes the first request.
    ASSERT_EQ(world.dispenses->requests.size(), 1u) << "the second tap finds the reward claimed";
    const auto& grant = world.dispenses->requests[0];
    EXPECT_TRUE(grant.deferred);
    EXPECT_EQ(grant.source, "trial reward");
    EXPECT_EQ(AmountsOf(grant.resourceGroup).at({ResourceType::Gems, "Gems"}), 10);
    EXPECT_TRUE(world.system->IsTrialRewardClaimed(0, TrialDifficulty::Medium));
    EXPECT_FALSE(world.system->IsTrialRewardAvailable(0, TrialDifficulty::Medium));
}

}  // namespace quorvex::tests::TrialsSystemTest
