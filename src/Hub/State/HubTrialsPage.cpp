/*
 * Runs one visit to the trials page, from the creation of its screen to its disposal. Enter makes
 * the screen and asks the host for a refresh, and RefreshContent rebuilds the rows from the trials
 * system and the player's chapter progress. Taps arrive in ProcessInput as button names that carry
 * a chapter and a difficulty, and lead to the info popup or to ClaimTrialReward. _trialsScreen is
 * the state they share: it can become empty during a wait, so ProcessInput fetches and tests it
 * again at each use.
 */
#include "Hub/State/HubTrialsPage.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"

#include "Constants/GameStateNames.h"
#include "Contracts/IRewardViewSystem.h"
#include "Contracts/ITrialsSystem.h"
#include "Data/Presentation/RewardPresentationDataBase.h"
#include "Game/GameManager/IGameManager.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "Hub/Screens/TrialsScreen.h"
#include "Hub/State/HubPopupContexts.h"
#include "UI/Screens/IScreenSystem.h"
#include "Utils/IntExtension.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::CancellationToken;
using platform::ObjectRef;
using platform::Task;

namespace {

// The info and reward names are searched for inside the tapped name, which also carries the
// numbers of its row; the unroll name must match whole.
constexpr const char* kInfoButton = "trialOpenInfoButton";
constexpr const char* kRewardButton = "trialRewardButton";
constexpr const char* kUnrollButton = "UnrollButton";
constexpr const char* kClaimTitleKey = "GENERIC_SCREEN_TITLE_CONGRATULATIONS";

// 2 Hard, 1 Medium, any other value Easy.
TrialDifficulty DifficultyOf(int32_t value) {
    if (value == 2) return TrialDifficulty::Hard;
    if (value == 1) return TrialDifficulty::Medium;
    return TrialDifficulty::Easy;
}

}  // namespace

HubTrialsPage::HubTrialsPage(Dependencies dependencies, IHubPageHost& host)
    : _deps(std::move(dependencies)), _host(host) {}

TrialsScreen* HubTrialsPage::screen() const { return _trialsScreen.Get(); }

// Chapters below the live one are completed. The final chapter has a flag of its own: with 10
// chapters and the flag set, index 9 passes because 9 + 1 == 10, even while the live chapter is
// still 9.
bool HubTrialsPage::IsNormalChapterCompleted(int32_t chapterIndex) {
    if (chapterIndex < _deps.playerStateSystem->GetCurrentLiveChapter()) return true;
    // Without chapter data the count is 0, so for an index of 0 or more the live chapter alone
    // decides.
    const int32_t chapters = _deps.chapterData ? _deps.chapterData->GetDataCollectionLength() : 0;
    return _deps.playerStateSystem->GetIsLastChapterCompleted() && chapterIndex + 1 == chapters;
}

// Easy needs the chapter itself completed, Medium the next one and Hard the one after that. With
// live chapter 5 and the last chapter not completed, chapter 3 has Easy (3 < 5) and Medium (4 < 5)
// open and Hard (5 < 5) locked.
bool HubTrialsPage::IsTrialDifficultyLocked(int32_t chapterIndex, TrialDifficulty trialDifficulty) {
    switch (trialDifficulty) {
        case TrialDifficulty::Easy: return !IsNormalChapterCompleted(chapterIndex);
        case TrialDifficulty::Medium: return !IsNormalChapterCompleted(chapterIndex + 1);
        case TrialDifficulty::Hard: return !IsNormalChapterCompleted(chapterIndex + 2);
    }
    // Reached by a value that none of the cases names, which counts as unlocked.
    return false;
}

Task<> HubTrialsPage::Enter(CancellationToken token) {
    // Kept in the coroutine for its whole run, so that the hub, and with it _host, is still alive
    // when the animation's wait ends.
    auto hub = _host.HubLifetime();
    if (!_deps.gameScreenSystem || !_deps.trialsSystem) co_return;
    TrialsScreen* created = nullptr;
    try {
        created = _deps.gameScreenSystem->CreateScreen<TrialsScreen>();
    } catch (const platform::Exception& error) {
        GameLogger::LogException(error);
    }
    _trialsScreen = created;
    // After a failed creation the entry ends before the visuals and the resource bar are touched.
    if (!created) co_return;
    _host.ActivateVisuals(MainScreenTo::ToTrials);
    if (MetagameResourceHudScreen* resources = _host.resourceHudScreen()) resources->HandleRemnantResourceVisual(true);
    created->InjectLocalizationHandler(_deps.localizedStringHandler);
    // The screen keeps this callback, so it holds the hub weakly: a strong pointer would let the
    // screen prolong the hub's life. The raw host pointer is used only while the lock succeeds.
    std::weak_ptr<void> weak = hub;
    IHubPageHost* host = &_host;
    created->InjectContentRefreshCallback([weak, host] {
        if (auto live = weak.lock()) host->RefreshTrialsContent();
    });
    _host.RefreshTrialsContent();
    Task<> unroll = created->PlayUnRollAnimation(token);
    co_await unroll;
}

void HubTrialsPage::RefreshContent() {
    TrialsScreen* screen = _trialsScreen.Get();
    if (!screen || !_deps.trialsSystem) return;
    // Rows are added below, not updated, so a repeated refresh would double them without this.
    screen->ClearTrialRows();
    // The two predicates capture this shared pointer by value, so they keep the trials system
    // alive even if they are held longer than this call.
    std::shared_ptr<ITrialsSystem> trials = _deps.trialsSystem;
    const TrialsScreen::TrialPredicate rewardAvailable = [trials](int32_t trial, TrialDifficulty difficulty) {
        return trials->IsTrialRewardAvailable(trial, difficulty);
    };
    const TrialsScreen::TrialPredicate completed = [trials](int32_t trial, TrialDifficulty difficulty) {
        return trials->IsTrialCompleted(trial, difficulty);
    };
    for (const TrialChapterData& row : _deps.trialsSystem->GetAvailableTrialChapters()) {
        // The three flags follow the same thresholds as IsTrialDifficultyLocked, at index, index +
        // 1 and index + 2. Change both together, or a row will show a lock that ProcessInput does
        // not apply.
        screen->InstantiateChapterRow(rewardAvailable, completed, IsNormalChapterCompleted(row.chapterIndex),
                                      IsNormalChapterCompleted(row.chapterIndex + 1), IsNormalChapterCompleted(row.chapterIndex + 2),
                                      row.localizedTitle, row.chapterBackground.Get(), row.chapterIndex);
    }
    screen->SetInfoTextBelowTrials();
    const auto [nextChapterText, waitForUpdateText, allMapsReached] = _deps.trialsSystem->GetTrialRequirementsText();
    screen->UpdateRequirementsText(allMapsReached, nextChapterText, waitForUpdateText);
    screen->RegisterAllButtons(true);
}

Task<> HubTrialsPage::PrepareForOutroAnimation() {
    if (MetagameResourceHudScreen* resources = _host.resourceHudScreen()) resources->HandleRemnantResourceVisual(false);
    if (_trialsScreen.Get() && _deps.gameScreenSystem)
        _deps.gameScreenSystem->DisposeScreen(ObjectRef<MenuScreen>(_trialsScreen));
    // With the reference cleared, screen() gives null and a later RefreshContent returns at once.
    _trialsScreen = {};
    return Task<>::Completed();
}

Task<bool> HubTrialsPage::ProcessInput(std::string inputButtonName, CancellationToken token) {
    auto hub = _host.HubLifetime();
    // An unroll tap goes on to the parse below after its animation, and ends there if its name
    // holds no numbers.
    if (inputButtonName == kUnrollButton)
        if (TrialsScreen* screen = _trialsScreen.Get()) {
            Task<> unroll = screen->PlayUnRollAnimation(token);
            co_await unroll;
        }
    static const std::vector<std::string> prefixes{"_c:", "_d:"};
    const std::vector<int32_t> numbers = IntExtension::TryParseAfterPrefixes(inputButtonName, prefixes);
    if (numbers.empty() || !_deps.trialsSystem) co_return false;
    // The first number is taken as the chapter and the last as the difficulty, so the prefixes
    // must stay in this order: numbers 4 and 2 mean chapter 4 on Hard.
    const int32_t chapter = numbers.front();
    const TrialDifficulty difficulty = DifficultyOf(numbers.back());

    if (inputButtonName.find(kInfoButton) != std::string::npos) {
        if (IsTrialDifficultyLocked(chapter, difficulty)) {
            // A locked trial answers with its row's animation and opens no popup.
            if (TrialsScreen* screen = _trialsScreen.Get())
                if (TrialListPrefabComponent* row = screen->GetTrialComponentByIndex(chapter)) row->PlayLockedStateAnimation(difficulty);
            co_return false;
        }
        GameStateTrialsInfoContext info;
        info.chapterName = _deps.trialsSystem->GetLocalizedChapterName(chapter);
        *info.trialData = _deps.trialsSystem->CreateTrialData(chapter, difficulty);
        info.isRewardClaimed = _deps.trialsSystem->IsTrialRewardClaimed(chapter, difficulty);
        // The context is moved into the popup, so a second pointer to the same trial data is kept
        // here to read shouldEnterTrial once the popup's task has ended.
        const std::shared_ptr<TrialData> chosen = info.trialData;
        Task<> popup = _deps.gameManager->EnqueuePushStateByName(GameStateNames::TRIALS_INFO, std::move(info), token);
        co_await popup;
        if (chosen->shouldEnterTrial) {
            Task<> entry = _host.EnterChosenTrial(TrialData{chapter, difficulty, true}, token);
            co_await entry;
        }
    } else if (inputButtonName.find(kRewardButton) != std::string::npos) {
        Task<> claim = ClaimTrialReward(chapter, difficulty, token);
        co_await claim;
    }
    co_return false;
}

// The claim is stored only once the reward is built, and in the same stretch as the grant: a
// reward that cannot be built leaves the chest claimable on the next visit.
Task<> HubTrialsPage::ClaimTrialReward(int32_t chapterIndex, TrialDifficulty difficulty, CancellationToken token) {
    auto hub = _host.HubLifetime();
    // A chest of a reward already taken (a stale row) grants nothing.
    if (!_deps.trialsSystem->IsTrialRewardAvailable(chapterIndex, difficulty)) co_return;
    // The row changes before the first wait, so the chest already looks taken while the reward is
    // being built. This touches the row, not the stored claim.
    if (TrialsScreen* screen = _trialsScreen.Get())
        if (TrialListPrefabComponent* row = screen->GetTrialComponentByIndex(chapterIndex)) row->MarkRewardAsClaimed(chapterIndex, difficulty);

    Task<std::shared_ptr<IResourceGroup>> built =
        _deps.trialsSystem->ProcessTrialReward(chapterIndex, difficulty, token);
    const std::shared_ptr<IResourceGroup> group = co_await built;
    if (!group) {
        GameLogger::LogWarning("[GameStateMetagame] No reward for trial " + std::to_string(chapterIndex) + " difficulty " +
                               std::to_string(static_cast<int>(difficulty)) + "; the claim is kept open");
        co_return;
    }
    _deps.trialsSystem->MarkTrialRewardAsClaimed(chapterIndex, difficulty);
    Task<ResourceDispenseResponse> dispensed = _deps.trialsSystem->DispenseTrialReward(group, token);
    ResourceDispenseResponse response = co_await dispensed;

    // The reward is already granted at this point; without a view system it is simply not
    // presented.
    if (!_deps.rewardViewSystem) co_return;
    auto presentation = std::make_shared<RewardPresentationDataBase>();
    presentation->resourceGroup = group;
    presentation->completeHandles = std::move(response.completeHandles);
    presentation->resourcePresentationType = ResourcePresentationType::TwoD;
    presentation->titleText = _host.LocalizeHubText(kClaimTitleKey);
    presentation->resourceStyle = ResourceStyle::GenericScreen;
    presentation->isHudVisible = false;
    presentation->shouldHideResourceHud = false;
    // Read after the waits above, so the presentation gets the hub's references as they are now.
    const HubReferences references = _host.CurrentHubReferences();
    Task<> presented = _deps.rewardViewSystem->Present(
        std::move(presentation), references.resourceLocatorsController, references.resourceHudScreen,
        references.hudScreen, references.bottomHudScreen, nullptr, nullptr, nullptr, false, token);
    co_await presented;
}

}  // namespace quorvex
