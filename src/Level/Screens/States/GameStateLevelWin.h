#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Data/Resources/IResourceGroup.h"
#include "Level/Screens/States/LevelEndState.h"
#include "Level/Screens/States/LevelEndWindow.h"
#include "Messages/App/Localization.h"
#include "Messages/PlayerState/Chapter.h"
#include "Messages/Resource/Presentation.h"
#include "Messages/UI/Screens.h"
#include "UI/Screens/IScreenSystem.h"
#include "platform/core/Subscription.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

class WinLevelScreen;

// The window over a won level: title, chapter, kills, the score counting up by its bonuses and
// the rewards the level state granted. "NextButton" closes it.
class GameStateLevelWin final : public LevelEndState<GameStateLevelWinContext> {
public:
    using Context = GameStateLevelWinContext;
    using LocalizationHandler = platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>;
    using ResourcePresentHandler = platform::IRequestHandler<ResourcePresentRequest, ResourcePresentResponse>;
    using ReviveTimesHandler =
        platform::IRequestHandler<PlayerStateUpdateReviveTimesRequest, PlayerStateUpdateReviveTimesResponse>;

    GameStateLevelWin(std::shared_ptr<LocalizationHandler> localizationHandler,
                      std::shared_ptr<ResourcePresentHandler> resourcePresentHandler,
                      std::shared_ptr<ReviveTimesHandler> reviveTimesHandler,
                      std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber);

    // True for "NextButton", after hiding the screen at once; every other click is ignored.
    platform::Task<bool> ProcessUserInput(ButtonClickedMessage message, platform::CancellationToken cancellationToken);

protected:
    platform::Task<> RunScreen(platform::CancellationToken cancellationToken) override;

private:

    std::shared_ptr<LocalizationHandler> _localizationHandler;
    std::shared_ptr<ResourcePresentHandler> _resourcePresentHandler;
    std::shared_ptr<ReviveTimesHandler> _reviveTimesHandler;
    platform::ObjectRef<WinLevelScreen> _screen;
};

}  // namespace quorvex
