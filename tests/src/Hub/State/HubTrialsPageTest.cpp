/*
 * Drives the hub's trials page by button names and checks the rows, locks, popups, chest claims
 * and level start that follow. TrialsPageAlone builds the page directly over a fake host, while
 * TrialsPageTest runs it inside the hub state under the game manager. Both turn a PageSetup into a
 * stored profile and build a real TrialsSystem over it. A test then calls EnterTrialsPage() before
 * it uses Row() or Tap(), since both need an entered page. Small derived fixtures fix the chapter
 * numbers, and the assertions read the screen's own objects, the profile and the recorded
 * requests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/animation/PlayableDirector.h"

#include "Constants/MagicNumbers.h"
#include "Game/PlayerState/PlayerWallet.h"
#include "Game/Screens/GameScreenSystem.h"
#include "Hub/Screens/TrialsScreen.h"
#include "Hub/State/GameStateMetagame.h"
#include "HubStateWorld.h"
#include "Level/Trials/TrialsSystem.h"
#include "UI/IUIRootService.h"
#include "support/ChapterRecords.h"
#include "support/FakeHubPageHost.h"
#include "support/FakeRewardViews.h"
#include "support/ResourceSystems.h"
#include "support/TestProfile.h"

using namespace hubworld;

namespace quorvex::tests::HubTrialsPageTest {

using DispenseHandler = fakes::Handler<ResourceDispenseRequest, ResourceDispenseResponse>;
using LocalizationHandler = fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>;

// Chapters count from zero and three of them make a map, so {6, 4, {0}} means chapters 0 to 5 with
// 4 live, on the map that starts at 3. doneTrials names a map by its first chapter, which is also
// the index of its row: 0, 3 or 6.
struct PageSetup {
    int32_t chapters;
    int32_t liveChapter;
    // Maps whose three trials are done, which opens the next map's row.
    std::vector<int32_t> doneTrials;
};

// "open" or "locked" for Easy, Medium and Hard of the row.
std::vector<std::string> Locks(const TrialListPrefabComponent* row) {
    std::vector<std::string> locks;
    // Wood, silver, gold is the order that the expected lists read as Easy, Medium, Hard. The list
    // holds pointers to the members, so the loop looks at the row's own handles without copying
    // them.
    for (const auto* lock : {&row->_woodLockedObject, &row->_silverLockedObject, &row->_goldLockedObject})
        locks.push_back((*lock)->activeSelf() ? "locked" : "open");
    return locks;
}
// Probes indexes 0 to 11 and takes a null answer as "no row here". That covers the tables of 6 and
// 9 chapters used below; a row at 12 or later would go unreported, so a longer table needs a
// higher bound.
std::vector<int32_t> RowIndexes(TrialsScreen* screen) {
    std::vector<int32_t> indexes;
    for (int32_t index = 0; index < 12; ++index)
        if (screen->GetTrialComponentByIndex(index)) indexes.push_back(index);
    return indexes;
}

// The trials page alone, built from its own dependencies under a fake hub: the real trials system
// over a profile of the given chapters, the shipped trials screen, and recording rewards; trial 0
// pays 2 remnant and 5 gems at Easy and nothing at Medium.
struct TrialsPageAlone : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<metafakes::ChapterTable> chapters = metafakes::MakeChapters();
    std::shared_ptr<support::MemoryProfileStorage> storage = std::make_shared<support::MemoryProfileStorage>();
    std::shared_ptr<support::ProfileServices> profileServices = std::make_shared<support::ProfileServices>();
    std::shared_ptr<PlayerStateSystem> playerState;
    support::ResourceTables tables;
    std::shared_ptr<TrialRewardConfiguration> rewards = std::make_shared<TrialRewardConfiguration>();
    std::shared_ptr<DispenseHandler> dispenses = std::make_shared<DispenseHandler>();
    std::shared_ptr<LocalizationHandler> texts = std::make_shared<LocalizationHandler>();
    std::shared_ptr<LiveMapHandler> liveMap = std::make_shared<LiveMapHandler>();
    std::shared_ptr<fakes::RewardViews> presentations =
        std::make_shared<fakes::RewardViews>(fakes::RewardViews::Landing::LeavesHandles);
    std::shared_ptr<TrialsSystem> trials;
    std::shared_ptr<GameScreenSystem> gameScreens;
    support::FakeHubPageHost host;
    std::unique_ptr<HubTrialsPage> page;
    platform::CancellationTokenSource pageToken;

    explicit TrialsPageAlone(PageSetup setup = {6, 4, {0}}) {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        chapters->length = setup.chapters;
        PlayerState record;
        record.currentLiveChapter = setup.liveChapter;
        record.currentSelectedChapter = 0;
        // The record has to be in storage before PlayerStateOver() is given that storage. The live
        // chapter comes from the setup, while the selected chapter stays 0 in each case.
        storage->record = record;
        playerState = support::PlayerStateOver(storage, profileServices, chapters);
        for (int32_t trial : setup.doneTrials)
            for (auto difficulty : {TrialDifficulty::Easy, TrialDifficulty::Medium, TrialDifficulty::Hard}) {
                // Completion and claim are stored separately: completing a map's trials opens the
                // next row, and the claim settles the chest. Setting both leaves no reward waiting
                // on these maps. A test that needs an open chest starts with empty doneTrials and
                // sets the completion alone.
                playerState->SetTrialCompleted(trial, difficulty);
                playerState->MarkTrialRewardAsClaimed(trial, difficulty);
            }
        liveMap->answer = [this](const PlayerStateGetCurrentLiveMapAndChapterRequest&) {
            const int32_t live = playerState->GetCurrentLiveChapter();
            // Splits the zero-based chapter into one-based numbers: live chapter 4 gives 4 / 3 + 1
            // = 2 and 4 % 3 + 1 = 2, the second chapter of the second map. The profile is asked on
            // each request, so a later change of live chapter is followed.
            return PlayerStateGetCurrentLiveMapAndChapterResponse{live / 3 + 1, live % 3 + 1, ""};
        };
        TrialDifficultyRewards trialZero;
        trialZero.easyReward.remnants = 2;
        trialZero.easyReward.gems = 5;
        rewards->trialRewards.Set(0, trialZero);
        // The answer echoes the requested group as the dispensed one, so a request counts as
        // granted in full and the tests need to look only at the recorded requests.
        dispenses->answer = [](const ResourceDispenseRequest& request) {
            ResourceDispenseResponse response;
            response.dispensedGroup = request.resourceGroup;
            return response;
        };
        texts->answer = [](const LocalizedStringRequest& request) {
            // Prefixing the key keeps it readable in the result, so an assertion on a shown text
            // also proves which key was looked up.
            return LocalizedStringResponse{"text of " + request.key};
        };
        TrialsSystem::Dependencies d;
        d.playerStateSystem = playerState;
        d.trialRewardConfiguration = rewards;
        d.resourceParserSystem = tables.Parser(std::make_shared<fakes::RandomSource>());
        d.resourceConverterSystem = tables.Converter();
        d.dispense = dispenses;
        d.chapterDataSource = chapters;
        d.chapterConfiguration = support::ConfiguredChapters(setup.chapters);
        d.localization = texts;
        d.liveMap = liveMap;
        trials = std::make_shared<TrialsSystem>(std::move(d));
        // The slots that the hub fixture fills with sounds and the LanguageChangedMessage
        // subscriber are null here, so a test of a language change belongs on TrialsPageTest.
        gameScreens = std::make_shared<GameScreenSystem>(
            platform::BuiltinAssets::Load<GameScreenConfiguration>("Game/GameScreenConfiguration"), nullptr, nullptr,
            nullptr, nullptr, nullptr, texts, nullptr, std::make_shared<UIRootService>(nullptr));
        HubTrialsPage::Dependencies deps;
        deps.gameScreenSystem = gameScreens;
        deps.trialsSystem = trials;
        deps.playerStateSystem = playerState;
        deps.rewardViewSystem = presentations;
        deps.chapterData = chapters;
        deps.localizedStringHandler = texts;
        page = std::make_unique<HubTrialsPage>(std::move(deps), host);
        // The lambda reads page when it is called, not when it is stored. It must therefore not
        // run before the line above has filled page, nor after the destructor has reset it.
        host.refreshTrials = [this] { page->RefreshContent(); };
        host.localize = [](const std::string& key) { return "text of " + key; };
    }
    // The order matters. Cancelling and then stepping lets pending page work see the cancellation
    // while the page still exists. The page goes before the screen system it was given, and the
    // profile is disposed last because the page and the trials system were both built on it.
    ~TrialsPageAlone() override {
        pageToken.Cancel();
        runtime.Step();
        page.reset();
        gameScreens->Dispose();
        runtime.Step();
        playerState->Dispose();
    }

    // Steps the runtime until the task ends, at most 200 frames of 0.05, which is 10 seconds of
    // simulated time. A task that is already complete costs no frame. On a timeout the expectation
    // fails and T{} is returned, because GetResult() is reached only for a completed task; T must
    // therefore be default constructible.
    template <typename T>
    T Finish(Task<T> task, int frames = 200) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) runtime.Step(0.05);
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() ? task.GetResult() : T{};
    }
    // The overload for tasks without a result, such as the page's Enter(); it has the same frame
    // limit but nothing to return.
    void Finish(Task<> task, int frames = 200) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) runtime.Step(0.05);
        EXPECT_TRUE(task.IsCompleted());
    }
    // Besides entering, this pins an order: the first call the host records must be the switch of
    // visuals to the trials screen. The function returns void because the ASSERT macros require
    // it.
    void EnterTrialsPage() {
        Finish(page->Enter(pageToken.Token()));
        ASSERT_NE(page->screen(), nullptr);
        EXPECT_EQ(host.calls.front(), "visuals " + std::to_string(static_cast<int>(MainScreenTo::ToTrials)));
    }
    // The two extra frames come after the input task has ended, giving work it started, such as an
    // animation, time to show. A timeout also yields false, but then the expectation inside
    // Finish() has already failed.
    bool Tap(const std::string& button) {
        const bool answer = Finish(page->ProcessInput(button, pageToken.Token()));
        runtime.Step(0.05);
        runtime.Step(0.05);
        return answer;
    }
    // Looks the row up afresh on each call. After a refresh, call it again instead of keeping the
    // old pointer, since the rows may have been rebuilt.
    TrialListPrefabComponent* Row(int32_t index) const { return page->screen()->GetTrialComponentByIndex(index); }
};

// The hub under the game manager with its trials page real over the shipped trials screen, the
// real trials system over the hub's profile and a chapter table of the given length; trial 0 pays
// 2 remnant and 5 gems at Easy and nothing at Medium. Popups and the level are recording states.
struct TrialsPageTest : ::testing::Test, HubStateWorld {
    std::shared_ptr<RecordingTutorial> tutorial = std::make_shared<RecordingTutorial>(log);
    support::ResourceTables tables;
    std::shared_ptr<TrialRewardConfiguration> rewards = std::make_shared<TrialRewardConfiguration>();
    std::shared_ptr<DispenseHandler> dispenses = std::make_shared<DispenseHandler>();
    std::shared_ptr<LocalizationHandler> texts = std::make_shared<LocalizationHandler>();
    std::shared_ptr<fakes::RewardViews> presentations =
        std::make_shared<fakes::RewardViews>(fakes::RewardViews::Landing::LeavesHandles);
    std::shared_ptr<fakes::Inventory<>> inventory = std::make_shared<fakes::Inventory<>>();
    std::shared_ptr<TrialsSystem> trials;
    std::shared_ptr<GameScreenSystem> gameScreens;
    platform::CancellationTokenSource stateToken;
    Task<> running;
    std::shared_ptr<RecordingHub> hub;

    explicit TrialsPageTest(PageSetup setup = {6, 4, {0}}) : HubStateWorld(setup.liveChapter) {
        using T = TutorialType;
        tutorial->completed = {T::WelcomeToMeta, T::EvolveComponentTap, T::StoreScreen, T::BuySilverCrate, T::CharacterScreen,
                               T::CharacterEquipStepOne, T::CharacterEquipStepTwo, T::CharacterEquipStepThree, T::CharacterToMeta,
                               T::MetaGoodLuck, T::RookieCalendarEvent, T::LeaderboardTutorial, T::EvolveToMeta};
        // A copy of the list above, so the tutorial and completedSteps agree. A step added to the
        // list must go in before this line to reach both.
        completedSteps = tutorial->completed;
        // The profile writes itself back when it is disposed.
        playerState->Dispose();
        // The table length and the record are changed between disposing the old profile and
        // MakeProfile(). Edited any earlier, the record would be overwritten by the old profile's
        // write-back.
        chapters->length = setup.chapters;
        storage->record->currentLiveChapter = setup.liveChapter;
        // The hub shows a scene of the six the world has.
        storage->record->currentSelectedChapter = 0;
        MakeProfile();
        // Runs after MakeProfile() so that the completions land in the profile handed to the
        // trials system below, not in the disposed one.
        for (int32_t trial : setup.doneTrials)
            for (auto difficulty : {TrialDifficulty::Easy, TrialDifficulty::Medium, TrialDifficulty::Hard}) {
                playerState->SetTrialCompleted(trial, difficulty);
                playerState->MarkTrialRewardAsClaimed(trial, difficulty);
            }
        TrialDifficultyRewards trialZero;
        trialZero.easyReward.remnants = 2;
        trialZero.easyReward.gems = 5;
        rewards->trialRewards.Set(0, trialZero);
        dispenses->answer = [](const ResourceDispenseRequest& request) {
            ResourceDispenseResponse response;
            response.dispensedGroup = request.resourceGroup;
            return response;
        };
        texts->answer = [](const LocalizedStringRequest& request) { return LocalizedStringResponse{"text of " + request.key}; };
        TrialsSystem::Dependencies d;
        d.playerStateSystem = playerState;
        d.trialRewardConfiguration = rewards;
        d.resourceParserSystem = tables.Parser(std::make_shared<fakes::RandomSource>());
        d.resourceConverterSystem = tables.Converter();
        d.dispense = dispenses;
        d.chapterDataSource = chapters;
        d.chapterConfiguration = support::ConfiguredChapters(setup.chapters);
        d.localization = texts;
        d.liveMap = liveMap;
        trials = std::make_shared<TrialsSystem>(std::move(d));
        gameScreens = std::make_shared<GameScreenSystem>(platform::BuiltinAssets::Load<GameScreenConfiguration>("Game/GameScreenConfiguration"),
                                                         nullptr, nullptr, sounds, nullptr, nullptr, texts,
                                                         Resolve<platform::ISubscriber<LanguageChangedMessage>>(), Resolve<IUIRootService>());
        // The wallet starts with 20 energy, which gives the level start test a known amount to
        // compare with afterwards.
        inventory->wallets[ResourceType::Energy] = std::make_shared<PlayerWallet>(
            20, ResourceType::Energy, Resolve<platform::IPublisher<CurrencyChangedMessage>>(), "", nullptr, MagicNumbers::ENERGY_RESOURCE_MAX);
        hubTutorial = tutorial;
        realHubs = true;
        // The hook captures the fixture and reads its members when it runs, so the services must
        // be in place before the game manager starts the hub state.
        addServices = [this](GameStateMetagameServices& s) {
            s._trialsSystem = trials;
            s._gameScreenSystem = gameScreens;
            s._localizedStringHandler = texts;
            s._rewardViewSystem = presentations;
            s._playerInventorySystem = inventory;
        };
    }
    // Cancels first and runs three frames so the hub's running tasks can wind down while the
    // screen system is still usable, and only then disposes it.
    ~TrialsPageTest() override {
        stateToken.Cancel();
        Frames(3);
        if (gameScreens) gameScreens->Dispose();
    }

    template <typename T>
    T Finish(Task<T> task, int frames = 200) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) runtime.Step(0.05);
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() ? task.GetResult() : T{};
    }
    void EnterTrialsPage() {
        // The state's task is kept in running and not waited for, because the hub has to go on
        // running while the test taps its buttons. RunUntilPass() advances the frames instead, and
        // the log is printed if that fails.
        running = Resolve<IGameManager>()->StartWithState<GameStateMetagame>(GameStateMetagameContext{}, stateToken.Token());
        ASSERT_TRUE(RunUntilPass(1)) << testing::PrintToString(*log);
        hub = hubs.back();
        // Set on the newest hub before the switch below, so that the real page is the one that
        // gets entered.
        hub->realTrialsPage = true;
        ASSERT_TRUE(Finish(hub->SwitchToScreen(ActiveScreen::Trials, stateToken.Token())));
        Frames(2);
        ASSERT_NE(hub->trialsScreen(), nullptr);
    }
    bool Tap(const std::string& button) {
        const bool answer = Finish(hub->trialsPage().ProcessInput(button, stateToken.Token()));
        Frames(2);
        return answer;
    }
    TrialListPrefabComponent* Row(int32_t index) const { return hub->trialsScreen()->GetTrialComponentByIndex(index); }
    std::vector<int32_t> RowIndexes() const {
        // The qualified name is needed: inside the struct, plain RowIndexes finds this member,
        // which hides the free function and takes no argument.
        return ::quorvex::tests::HubTrialsPageTest::RowIndexes(hub->trialsScreen());
    }
};

// One setup with the rows expected from it. rows must not be empty, since the test takes its
// back() as the last row.
struct RowsCase {
    PageSetup setup;
    std::vector<int32_t> rows;
    // The locks of the last row.
    std::vector<std::string> lastRow;
};

struct TrialsRowsTest : TrialsPageAlone, ::testing::WithParamInterface<RowsCase> {
    // GetParam() may be called here, before the base fixture is built, because it is a static
    // member and googletest sets the parameter before it constructs the fixture.
    TrialsRowsTest() : TrialsPageAlone(GetParam().setup) {}
};

TEST_P(TrialsRowsTest, OneRowPerReachedMapWithTheDifficultiesOfTheChaptersCompletedInNormalPlay) {
    EnterTrialsPage();
    EXPECT_EQ(RowIndexes(page->screen()), GetParam().rows);
    // Both cases have a live chapter past 2, so chapters 0, 1 and 2 are completed and the first
    // row is fully open.
    EXPECT_EQ(Locks(Row(0)), (std::vector<std::string>{"open", "open", "open"}));
    EXPECT_EQ(Locks(Row(GetParam().rows.back())), GetParam().lastRow);
    // The object name carries the row index after c: and the difficulty number after d:, with Hard
    // as 2. Other tests pass these same names to Tap(), so a change of format has to be made there
    // as well.
    EXPECT_EQ(Row(GetParam().rows.back())->_hardDifficultyButton->gameObject()->name,
              "trialOpenInfoButton_c:" + std::to_string(GetParam().rows.back()) + "_d:2");
    EXPECT_EQ(page->screen()->_infoTrialText->text(), "text of TRIALS_WAIT_FOR_UPDATE");
}

// Row index plus difficulty number gives the chapter that opens a lock. With chapter 4 live, row 3
// depends on 3, 4 and 5, and only 3 is behind the live one, hence open, locked, locked. With
// chapter 7 live, row 6 depends on 6, 7 and 8 and gives the same pattern. In both cases each map
// of the table has its row, so the info text says to wait for an update.
INSTANTIATE_TEST_SUITE_P(Maps, TrialsRowsTest,
                         ::testing::Values(RowsCase{{6, 4, {0}}, {0, 3}, {"open", "locked", "locked"}},
                                           RowsCase{{9, 7, {0, 3}}, {0, 3, 6}, {"open", "locked", "locked"}}));

// Nine chapters make three maps, but live chapter 4 is on the second, so map 6 still has no row
// and the info text differs from the one in the cases above.
struct FourOfNine : TrialsPageTest {
    FourOfNine() : TrialsPageTest({9, 4, {0}}) {}
};

TEST_F(FourOfNine, AMapLeftToReachAsksForTheNextChapter) {
    EnterTrialsPage();
    EXPECT_EQ(RowIndexes(), (std::vector<int32_t>{0, 3}));
    EXPECT_EQ(hub->trialsScreen()->_infoTrialText->text(), "text of TRIALS_UNLOCK_CH_INFO");
}

// Maps 0 and 3 are done and chapter 7 is live, so row 3 is fully open while row 6 has only Easy.
// One setup thus offers both an open and a locked button.
struct SevenOfNine : TrialsPageTest {
    SevenOfNine() : TrialsPageTest({9, 7, {0, 3}}) {}
};

TEST_F(SevenOfNine, ALockedDifficultyShakesItsLockAndAnOpenOneStartsTheTrialFromItsInfoPopup) {
    EnterTrialsPage();
    EXPECT_FALSE(Tap("trialOpenInfoButton_c:6_d:1"));
    // Medium of row 6 needs chapter 7, which is live and not yet completed. The tap must answer on
    // the row itself, with the lock animation and the fly text, and push no popup.
    EXPECT_TRUE(platform::PlayableDirector::IsPlaying(Row(6)->_silverLockedAnimation));
    EXPECT_EQ(Row(6)->_previousFlyText->text(), "text of RAIDS_WIN.PREVIOUS.LEVEL");
    EXPECT_TRUE(popups->pushes.empty());

    // Closing the popup changes nothing.
    EXPECT_FALSE(Tap("trialOpenInfoButton_c:3_d:2"));
    const auto* info = popups->Last<GameStateTrialsInfoContext>("GameStateTrialsInfo");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->chapterName, "2. text of ");
    EXPECT_EQ(info->trialData->trialIndex, 3);
    EXPECT_EQ(info->trialData->trialDifficulty, TrialDifficulty::Hard);
    EXPECT_TRUE(info->isRewardClaimed);
    // The recorder has not asked for entry, so the hub's own trial data must keep its initial
    // values even though the popup was opened for trial 3.
    EXPECT_FALSE(hub->context().trialData.shouldEnterTrial);
    EXPECT_EQ(hub->context().trialData.trialIndex, 0);
    EXPECT_EQ(RowIndexes(), (std::vector<int32_t>{0, 3, 6}));

    // Plays the part of a player who presses start. The pointer form of any_cast gives null for
    // other contexts, so other popups pass untouched. The flag can be set through a const push
    // because trialData is a pointer, and the hub's context shows the choice after the tap.
    popups->onOpen = [](const PopupRecorder::Push& push) {
        if (auto* context = std::any_cast<GameStateTrialsInfoContext>(&push.context)) context->trialData->shouldEnterTrial = true;
    };
    Tap("trialOpenInfoButton_c:3_d:2");
    EXPECT_EQ(hub->context().trialData.trialIndex, 3);
    EXPECT_EQ(hub->context().trialData.trialDifficulty, TrialDifficulty::Hard);
    EXPECT_TRUE(hub->context().trialData.shouldEnterTrial);
    // Gives the hub a few frames to act on shouldEnterTrial and move on to the level state.
    Frames(5);
    const auto* level = popups->Last<GameStateQuorvexContext>("GameStateQuorvex");
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->isTrial);
    // The level receives the trial's index 3 and Hard as 2, taken from the tapped button and not
    // from live chapter 7.
    EXPECT_EQ(level->currentChapter, 3);
    EXPECT_EQ(level->currentTrialDifficulty, 2);
    EXPECT_EQ(inventory->Of(ResourceType::Energy).GetTotalAmount(), 20) << "a trial costs no energy";
}

// Chapter 5 is the last of six and also the live one, so no later live chapter can mark it as
// completed. That leaves the separate last-chapter flag to decide the Hard lock of row 3.
struct AtTheLastChapter : TrialsPageAlone {
    AtTheLastChapter() : TrialsPageAlone({6, 5, {0}}) {}
};

TEST_F(AtTheLastChapter, TheDifficultyOfTheLastChapterOpensOnceTheGameIsCompleted) {
    EnterTrialsPage();
    EXPECT_EQ(Locks(Row(3)), (std::vector<std::string>{"open", "open", "locked"}));
    EXPECT_TRUE(page->IsTrialDifficultyLocked(3, TrialDifficulty::Hard));
    playerState->SetIsLastChapterCompleted(true);
    // The page answers from the profile right away, while the lock objects on the row are checked
    // only after the refresh below.
    EXPECT_FALSE(page->IsTrialDifficultyLocked(3, TrialDifficulty::Hard));
    // Index 6 lies just past a table of chapters 0 to 5, so the flag must not make it count as
    // completed.
    EXPECT_FALSE(page->IsNormalChapterCompleted(6)) << "only the last chapter itself";
    host.RefreshTrialsContent();
    EXPECT_EQ(Locks(Row(3)), (std::vector<std::string>{"open", "open", "open"}));
}

// No trial is done in advance, so the test can complete trial 0 without claiming it and find its
// chests showing.
struct FirstMapOnly : TrialsPageAlone {
    FirstMapOnly() : TrialsPageAlone({6, 4, {}}) {}
};

TEST_F(FirstMapOnly, AChestClaimHidesTheChestAtOnceAndIsStoredOnlyWithTheRewardItGrants) {
    playerState->SetTrialCompleted(0, TrialDifficulty::Easy);
    playerState->SetTrialCompleted(0, TrialDifficulty::Medium);
    EnterTrialsPage();
    TrialListPrefabComponent* row = Row(0);
    ASSERT_TRUE(row->_easyChestButton->gameObject()->activeSelf());
    EXPECT_EQ(row->_easyChestButton->gameObject()->name, "trialRewardButton_c:0_d:0");
    ASSERT_TRUE(row->_mediumChestButton->gameObject()->activeSelf());

    // Medium pays nothing: no group, so nothing is granted and the claim stays open.
    EXPECT_FALSE(Tap("trialRewardButton_c:0_d:1"));
    // The chest hides although the claim was not stored: the row and the profile differ until the
    // rows are rebuilt. Medium is tapped before Easy so that the empty request list can be checked
    // before the paid claim adds its entry.
    EXPECT_FALSE(row->_mediumChestButton->gameObject()->activeSelf());
    EXPECT_TRUE(trials->IsTrialRewardAvailable(0, TrialDifficulty::Medium));
    EXPECT_TRUE(dispenses->requests.empty());
    EXPECT_TRUE(presentations->presented.empty());

    EXPECT_FALSE(Tap("trialRewardButton_c:0_d:0"));
    EXPECT_FALSE(row->_easyChestButton->gameObject()->activeSelf());
    EXPECT_EQ(row->_easyButtonImage->sprite.Get(), row->_completedEasyTrialSprite.Get());
    // With a reward to grant, the same tap stores the claim, sends one deferred dispense request
    // and presents one reward view.
    EXPECT_TRUE(playerState->IsTrialRewardClaimed(0, TrialDifficulty::Easy));
    ASSERT_EQ(dispenses->requests.size(), 1u);
    EXPECT_EQ(dispenses->requests[0].source, "trial reward");
    EXPECT_TRUE(dispenses->requests[0].deferred);
    ASSERT_EQ(presentations->presented.size(), 1u);
    EXPECT_EQ(presentations->presented[0]->titleText, "text of GENERIC_SCREEN_TITLE_CONGRATULATIONS");
    EXPECT_EQ(presentations->presented[0]->resourceStyle, ResourceStyle::GenericScreen);
    EXPECT_EQ(presentations->presented[0]->resourcePresentationType, ResourcePresentationType::TwoD);

    // A chest already taken grants nothing again.
    Tap("trialRewardButton_c:0_d:0");
    EXPECT_EQ(dispenses->requests.size(), 1u);

    // Rebuilt, the unpaid chest is back.
    host.RefreshTrialsContent();
    // Row(0) is fetched again here because the refresh may have replaced the row that the earlier
    // pointer names.
    EXPECT_TRUE(Row(0)->_mediumChestButton->gameObject()->activeSelf());
    EXPECT_FALSE(Row(0)->_easyChestButton->gameObject()->activeSelf());
}

TEST_F(TrialsPageTest, ALanguageChangeRebuildsTheRowsAndLeavingThePageDisposesTheScreen) {
    EnterTrialsPage();
    // Kept only to compare addresses after the rebuild; it must not be dereferenced once the
    // message has been published.
    TrialListPrefabComponent* before = Row(3);
    Publish(LanguageChangedMessage{});
    Frames(2);
    ASSERT_NE(Row(3), nullptr);
    EXPECT_NE(Row(3), before) << "the rows are built again";
    EXPECT_EQ(RowIndexes(), (std::vector<int32_t>{0, 3}));

    // Switching to another screen must leave the hub with no trials screen, so Row() cannot be
    // used past this point.
    ASSERT_TRUE(Finish(hub->SwitchToScreen(ActiveScreen::Meta, stateToken.Token())));
    EXPECT_EQ(hub->trialsScreen(), nullptr);
}

}  // namespace quorvex::tests::HubTrialsPageTest
