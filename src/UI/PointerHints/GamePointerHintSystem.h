/*
 * Ties a pointer hint request to a finger view and a tooltip view, and holds the state that
 * outlives one request. The two views end differently: hiding the finger deactivates its object
 * for reuse, while hiding the tooltip destroys its object. Both are therefore held through
 * ObjectRef and can turn null when the scene destroys them.
 */
#pragma once

#include <memory>

#include "Messages/App/Localization.h"
#include "Messages/UI/PointerHint.h"
#include "UI/IUIRootService.h"
#include "UI/PointerHints/GamePointerHintConfiguration.h"
#include "UI/PointerHints/GamePointerHintTooltipView.h"
#include "UI/PointerHints/GamePointerHintView.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"

namespace quorvex {

// Places the one pointing finger over a target, with the hint's tooltip beside it.
class GamePointerHintSystem final : public platform::IRequestHandler<ShowPointerHintRequest, ShowPointerHintResponse>,
                                    public platform::IDisposable {
public:
    using LocalizationHandler = platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>;

    GamePointerHintSystem(const std::shared_ptr<IUIRootService>& uiRootService,
                          platform::ObjectRef<GamePointerHintConfiguration> configuration,
                          std::shared_ptr<GamePointerHintView::SoundHandler> soundHandler,
                          std::shared_ptr<LocalizationHandler> localizationHandler);

    ShowPointerHintResponse Invoke(const ShowPointerHintRequest& request) override;
    void Dispose() override;

    // Both getters resolve the reference on each call and give null once the view is destroyed, so
    // fetch the pointer again rather than keep it across frames.
    GamePointerHintView* controller() const { return _controller.Get(); }
    GamePointerHintTooltipView* activeTooltipView() const { return _activeTooltipView.Get(); }

private:
    GamePointerHintTooltipView* CreateTooltipIfNeeded(const GamePointerHintConfiguration::PointerHintInfo& info,
                                                      platform::Transform* locator, bool isTargetPositionInCanvas);
    platform::Task<> HidePointerAndTooltip(platform::CancellationToken cancellationToken);
    // Static, so it works from the two tasks alone and reads no field of the system.
    static platform::Task<> BothEnded(platform::Task<> pointer, platform::Task<> tooltip);

    platform::ObjectRef<GamePointerHintView> _controller;
    GamePointerHintConfiguration::PointerHintData _pointerHintData;
    platform::CancellationTokenSource _disposeCts;
    platform::ObjectRef<platform::RectTransform> _screenSpaceRoot;
    platform::ObjectRef<platform::Camera> _uiCamera;
    std::shared_ptr<LocalizationHandler> _localizationHandler;
    // The tooltip destroys itself after hiding or when its target goes, so this can become null
    // without an assignment here.
    platform::ObjectRef<GamePointerHintTooltipView> _activeTooltipView;
    // The tooltip does not keep its own disappear timeline. Its Hide takes one as an argument, and
    // with null it destroys the tooltip at once.
    platform::ObjectRef<platform::TimelineAsset> _activeTooltipDisappearTimeline;
};

}  // namespace quorvex
