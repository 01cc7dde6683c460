/*
 * Holds the steps that level-end windows share, as free functions working on a context and a
 * screen passed in by the caller. They build the chapter label, show the rewards, start the score
 * animation and run the click loop. Nothing is kept between calls; the last click belongs to the
 * caller, whose subscription fills it while the loop here empties it.
 */
#include "Level/Screens/States/LevelEndWindow.h"

#include <utility>

#include "Constants/LocXKeys.h"
#include "Contracts/IResourceView.h"
#include "Data/Presentation/ResourcePresentationType.h"
#include "Data/Presentation/ResourceStyle.h"
#include "Level/Screens/LevelEndScreen.h"
#include "Utils/TaskExtensions.h"
#include "Utils/LocXFormatter.h"
#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

std::string BonusText(LevelEndLocalizationHandler& localizationHandler, const char* key, int32_t bonus) {
    // Without a bonus the text stays empty and no localized string is requested.
    if (bonus < 1) return {};
    return LocXFormatter::Format(key, localizationHandler.Invoke(LocalizedStringRequest(key)).localizedText, bonus);
}

}  // namespace

std::string LevelEndChapterNumber(const LevelEndContext& context) {
    // Chapters come in groups of three, both parts counted from 1. Index 4 gives 4 / 3 + 1 = 2 and
    // 4 % 3 + 1 = 2, so "2-2"; a trial of difficulty 2 on it gives index 6, so "3-1".
    const int32_t index = context.currentSelectedChapter + (context.isTrial ? context.trialDifficulty : 0);
    return std::to_string(index / 3 + 1) + "-" + std::to_string(index % 3 + 1);
}

void PresentLevelEndRewards(LevelEndResourcePresentHandler* handler, const LevelEndContext& context,
                            LevelEndScreen& screen, const char* forgetContext, platform::CancellationToken token) {
    if (!handler || !context.levelRewardResourceGroup) return;
    auto views = handler
                     ->Invoke(ResourcePresentRequest{context.levelRewardResourceGroup, screen.GetGridParent(),
                                                     ResourceStyle::WinDefeatScreen, ResourcePresentationType::TwoD, true,
                                                     false})
                     .resourceViewObjects;
    for (const auto& view : views) {
        view->ToggleContentVisibility(true);
        // Not awaited, so the views hover side by side and the caller goes on at once.
        TaskExtensions::ForgetQuietly(view->PlayHover(token), forgetContext);
    }
}

platform::Task<> AnimateLevelEndBonuses(LevelEndScreen& screen, LevelEndLocalizationHandler& localizationHandler,
                                        const LevelEndContext& context, platform::CancellationToken token) {
    std::string noReviveText = BonusText(localizationHandler, LocXKeys::SCORE_NO_REVIVE_USED, context.noReviveBonus);
    std::string evolutionText = BonusText(localizationHandler, LocXKeys::SCORE_EVO_ACQUIRED, context.evolutionBonus);
    // One positive bonus is enough to animate. With 0 and 50 the screen gets both numbers and an
    // empty text for the first.
    if (context.noReviveBonus <= 0 && context.evolutionBonus <= 0) return platform::Task<>::Completed();
    return screen.AnimateScoreWithBonuses(context.baseScore, context.noReviveBonus, context.evolutionBonus,
                                          std::move(noReviveText), std::move(evolutionText), std::move(token));
}

// lastClick is held by reference across the waits, so it must outlive the returned task.
platform::Task<> ProcessLevelEndClicks(std::optional<ButtonClickedMessage>& lastClick, LevelEndClickProcess process,
                                       platform::CancellationToken cancellationToken) {
    while (!cancellationToken.IsCancellationRequested()) {
        try {
            co_await platform::WaitUntil([&lastClick] { return lastClick.has_value(); }, cancellationToken);
        } catch (const platform::OperationCanceledException&) {
            // Cancellation during the wait ends the loop normally; a caller that needs to tell it
            // from a closing click has to check the token.
            break;
        }
        ButtonClickedMessage click = *lastClick;
        const bool close = co_await process(std::move(click), cancellationToken);
        // Cleared only after process has finished, so clicks made meanwhile are dropped and the
        // handled one is not seen twice.
        lastClick.reset();
        if (close) break;
    }
}

}  // namespace quorvex
