/*
 * Runs the popup for one trial difficulty: it fills the screen with the chapter name, the tier's
 * modifiers and the reward, then waits for a button that closes it or starts the trial. Clicks
 * travel through _lastButton, which the subscription made in OnRun writes and the loop in
 * RunScreen reads, so the subscription has to exist before the screen runs. The player's choice
 * goes back only as shouldEnterTrial on the trial data shared through the context.
 */
#include "Level/Trials/GameStateTrialsInfo.h"

#include <utility>

#include "Level/Trials/TrialsScreenInfo.h"
#include "platform/Exceptions.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

GameStateTrialsInfo::GameStateTrialsInfo(Dependencies dependencies) : _deps(std::move(dependencies)) {}

platform::Task<> GameStateTrialsInfo::OnRun(platform::CancellationToken cancellationToken) {
    _clickSubscription = _deps.buttonClickedSubscriber->Subscribe([this](const ButtonClickedMessage& message) {
        // Clicks made while the state is suspended are dropped, not kept for later.
        if (!isSuspended()) _lastButton = message.buttonName;
    });
    try {
        co_await RunScreen(cancellationToken);
    } catch (...) {
        // The handler captures this, so it is unsubscribed on the failing path too before the
        // exception travels on.
        _clickSubscription.Dispose();
        throw;
    }
    _clickSubscription.Dispose();
}

std::string GameStateTrialsInfo::BuildDescription(const TrialData& trial) {
    if (!_deps.trialsConfiguration) return {};
    const auto& modifiers = _deps.trialsConfiguration->mapTierModifiers;
    const std::string key = TrialsConfiguration::GetMapTierKey(trial.trialIndex, trial.trialDifficulty);
    // A tier without an entry has no modifiers to list and gives an empty text.
    if (!modifiers.ContainsKey(key)) return {};
    const RaidModifierSettings& settings = modifiers[key];
    const std::pair<bool, const char*> lines[] = {{settings.vignette, "RAIDS_SIGHT.REDUCED"},
                                                  {settings.doubleBosses, "RAIDS_BOSSES.DOUBLED"},
                                                  {settings.tripleEliteSpawning, "RAIDS_ELITES.TRIPLED"},
                                                  {settings.doubleEnemySpawning, "RAIDS_ENEMIES.DOUBLED"},
                                                  {settings.tougherEnemies, "RAIDS_TOUGHER.ENEMIES"}};
    std::string description;
    for (const auto& [enabled, textKey] : lines)
        if (enabled) description += Localize(textKey) + "\n";
    return description;
}

platform::Task<> GameStateTrialsInfo::RunScreen(platform::CancellationToken cancellationToken) {
    _screen = _deps.screenSystem->CreateScreen<TrialsScreenInfo>();
    // Without a screen the popup ends at once and shouldEnterTrial stays as it was.
    if (_screen.IsNull()) co_return;
    const Context& ctx = context();
    // A copy for display only; the start button writes to the context's own object.
    const TrialData trial = ctx.trialData ? *ctx.trialData : TrialData{};
    TrialReward reward;
    if (_deps.trialRewardConfiguration) reward = _deps.trialRewardConfiguration->GetTrialReward(trial.trialIndex, trial.trialDifficulty);
    _screen->UpdateTextsOnScreen(ctx.chapterName, BuildDescription(trial));
    _screen->UpdateRewards(reward.gems, reward.remnants, reward.silverCrateKeys, reward.goldCrateKeys);
    if (ctx.isRewardClaimed) _screen->OverlayRewards();

    while (!cancellationToken.IsCancellationRequested()) {
        // Clears the last click, so a button with another name leads to a new wait instead of a
        // busy loop.
        _lastButton.reset();
        try {
            co_await platform::WaitUntil([this] { return _lastButton.has_value(); }, cancellationToken);
        } catch (const platform::OperationCanceledException&) {
            // Cancellation leaves the loop instead of the method, so the screen is still disposed
            // below.
            break;
        }
        if (*_lastButton == "CloseButton" || *_lastButton == "BackButton") break;
        if (*_lastButton == "StartButton") {
            if (ctx.trialData) ctx.trialData->shouldEnterTrial = true;
            break;
        }
    }
    _deps.screenSystem->DisposeScreen(platform::ObjectRef<MenuScreen>(_screen.Get()));
}

std::string GameStateTrialsInfo::Localize(const std::string& key) {
    if (!_deps.localization) return {};
    return _deps.localization->Invoke(LocalizedStringRequest(key)).localizedText;
}

}  // namespace quorvex
