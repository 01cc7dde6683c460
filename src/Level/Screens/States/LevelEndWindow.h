#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Level/Screens/States/LevelEndContext.h"
#include "Messages/App/Localization.h"
#include "Messages/Resource/Presentation.h"
#include "Messages/UI/Screens.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

class LevelEndScreen;

using LevelEndLocalizationHandler = platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>;
using LevelEndResourcePresentHandler = platform::IRequestHandler<ResourcePresentRequest, ResourcePresentResponse>;

// "2-3" for the level's chapter; a trial adds its difficulty to the index.
std::string LevelEndChapterNumber(const LevelEndContext& context);

// The level's rewards under the screen's grid, each hovering; nothing without a handler or
// without rewards.
void PresentLevelEndRewards(LevelEndResourcePresentHandler* handler, const LevelEndContext& context,
                            LevelEndScreen& screen, const char* forgetContext, platform::CancellationToken token);

// Starts the score counting up by the bonuses the level earned; nothing without one.
platform::Task<> AnimateLevelEndBonuses(LevelEndScreen& screen, LevelEndLocalizationHandler& localizationHandler,
                                        const LevelEndContext& context, platform::CancellationToken token);

using LevelEndClickProcess = std::function<platform::Task<bool>(ButtonClickedMessage, platform::CancellationToken)>;

// Hands each click the window's subscription keeps in lastClick to process, until it answers true
// or the token is cancelled.
platform::Task<> ProcessLevelEndClicks(std::optional<ButtonClickedMessage>& lastClick, LevelEndClickProcess process,
                                       platform::CancellationToken cancellationToken);

}  // namespace quorvex
