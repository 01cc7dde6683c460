/*
 * Shows one reusable pointer and, for hints that have a template for it, a freshly cloned tooltip
 * beside it. A show request links the caller's cancellation with the system's own, starts the
 * pointer and the tooltip, and answers with a task for the showing and an action for hiding. The
 * active tooltip and its disappear timeline are remembered together, since hiding or replacing the
 * tooltip needs both.
 */
#include "UI/PointerHints/GamePointerHintSystem.h"

#include "Utils/TaskExtensions.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"

namespace quorvex {

GamePointerHintSystem::GamePointerHintSystem(const std::shared_ptr<IUIRootService>& uiRootService,
                                             platform::ObjectRef<GamePointerHintConfiguration> configuration,
                                             std::shared_ptr<GamePointerHintView::SoundHandler> soundHandler,
                                             std::shared_ptr<LocalizationHandler> localizationHandler)
    : _localizationHandler(std::move(localizationHandler)) {
    _screenSpaceRoot = uiRootService->GetScreenSpaceRootTransform();
    _uiCamera = uiRootService->GetUICamera();
    const GamePointerHintConfiguration& config = *configuration;
    const GamePointerHintView* original = config.pointerHintData.pointerHintTemplate.Get();
    GamePointerHintView* copy = platform::Instantiate(original, _screenSpaceRoot.Get(), false);
    copy->gameObject()->name = original->gameObject()->name;
    // The copy gets its root, camera and sound handler here, before any request can show it.
    copy->Inject(_screenSpaceRoot.Get(), _uiCamera.Get(), std::move(soundHandler));
    _controller = copy;
    // The settings are stored in the system, so later requests read them here and not through the
    // asset reference.
    _pointerHintData = config.pointerHintData;
    copy->gameObject()->SetActive(false);
}

ShowPointerHintResponse GamePointerHintSystem::Invoke(const ShowPointerHintRequest& request) {
    // The token is cancelled by whichever comes first, the disposal of this system or the caller's
    // own token.
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource(
        {_disposeCts.Token(), request.externalCancellationToken});
    const platform::CancellationToken token = linked.Token();
    GamePointerHintView* controller = _controller.Get();

    ShowPointerHintResponse response;
    // This path reads no settings and creates no tooltip; a tooltip already active stays the
    // active one.
    if (request.showWithoutParams) {
        response.showTask = controller->Show(token);
    } else {
        const auto& info = _pointerHintData.hintViewInfoList.At(request.hintType);
        platform::Transform* locator = request.locator.Get();
        GamePointerHintTooltipView* tooltip = CreateTooltipIfNeeded(info, locator, request.isTargetPositionInCanvas);
        platform::Task<> pointerShown =
            controller->ShowWithParams(info.pointerPivot, info.pointerAnchor, info.parentPivot, info.offset,
                                       info.rotation, info.flipY, locator, request.isTargetPositionInCanvas, token);
        // Without a tooltip the answer ends with the pointer alone; with one, this is replaced
        // below by a task that covers both.
        response.showTask = pointerShown;
        if (tooltip) {
            // The tooltip it replaces goes away rather than staying on screen until the scene ends.
            if (GamePointerHintTooltipView* former = _activeTooltipView.Get(); former && former != tooltip) {
                // Started without being awaited, so the new tooltip does not wait for the old one
                // to leave. It must come before the two fields are overwritten, because it uses
                // the former tooltip's own timeline.
                TaskExtensions::Forget(
                    platform::SuppressCancellationThrow(former->Hide(_activeTooltipDisappearTimeline.Get(), token)),
                    "GamePointerHintSystem1");
            }
            _activeTooltipView = tooltip;
            _activeTooltipDisappearTimeline = info.disappearTimeline;
            // The text is replaced only when there is both a key and a handler; otherwise the
            // template's text stays. It is set before Show so that the tooltip appears with its
            // final wording.
            if (!info.tooltipLocalizationKey.empty() && _localizationHandler)
                tooltip->SetText(_localizationHandler->Invoke(LocalizedStringRequest(info.tooltipLocalizationKey)).localizedText);
            response.showTask =
                BothEnded(std::move(pointerShown), tooltip->Show(info.appearTimeline.Get(), info.idleTimeline.Get(), token));
        }
    }
    // Hides whichever tooltip is active when the action is called, which may belong to a later
    // request. It captures the system itself, so it may only be called while the system is alive.
    response.hidePointerHintMethod = [this, token] { return HidePointerAndTooltip(token); };
    return response;
}

// Completes only after both tasks have. They are awaited in order, so an exception from the
// pointer's task leaves this one before the tooltip's is awaited.
platform::Task<> GamePointerHintSystem::BothEnded(platform::Task<> pointer, platform::Task<> tooltip) {
    co_await pointer;
    co_await tooltip;
}

GamePointerHintTooltipView* GamePointerHintSystem::CreateTooltipIfNeeded(
    const GamePointerHintConfiguration::PointerHintInfo& info, platform::Transform* locator,
    bool isTargetPositionInCanvas) {
    const platform::GameObject* original = info.tooltipTemplate.Get();
    // Null tells the caller to show the pointer alone.
    if (!original) return nullptr;
    platform::GameObject* copy = platform::Instantiate(original, _screenSpaceRoot.Get(), false);
    copy->name = original->name;
    auto* view = copy->GetComponent<GamePointerHintTooltipView>();
    if (!view) return nullptr;
    view->Inject(_screenSpaceRoot.Get(), _uiCamera.Get());
    view->SetPosition(locator, isTargetPositionInCanvas, info.tooltipLocalPosition);
    return view;
}

platform::Task<> GamePointerHintSystem::HidePointerAndTooltip(platform::CancellationToken cancellationToken) {
    platform::Task<> pointerHidden;
    if (GamePointerHintView* controller = _controller.Get()) pointerHidden = controller->Hide(cancellationToken);
    platform::Task<> tooltipHidden;
    if (GamePointerHintTooltipView* tooltip = _activeTooltipView.Get()) {
        platform::TimelineAsset* disappear = _activeTooltipDisappearTimeline.Get();
        // Both fields are cleared before the hiding starts, so a second call finds no tooltip and
        // hides only the pointer. The timeline is read into a local first for that reason.
        _activeTooltipView = nullptr;
        _activeTooltipDisappearTimeline = nullptr;
        tooltipHidden = tooltip->Hide(disappear, cancellationToken);
    }
    return BothEnded(std::move(pointerHidden), std::move(tooltipHidden));
}

void GamePointerHintSystem::Dispose() {
    // Cancelled before the objects are destroyed, so that shows still running are told to stop
    // while their views exist.
    _disposeCts.Cancel();
    if (GamePointerHintView* controller = _controller.Get()) platform::Object::Destroy(controller->gameObject());
    if (GamePointerHintTooltipView* tooltip = _activeTooltipView.Get()) platform::Object::Destroy(tooltip->gameObject());
}

}  // namespace quorvex
