/*
 * Defines the common base of the tooltip views: derived classes only fill in the content, while
 * placing, layering, animating and closing are done here. A view is used in a fixed order: inject
 * the dependencies, resolve the request data, show, then hide. Closing runs through a callback
 * handed over at injection, so the view needs no knowledge of the list that holds it. The public
 * references come from the template, whereas the protected and private members belong to one shown
 * instance.
 */
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Data/Tooltips/ITooltipRequestData.h"
#include "Data/Tooltips/TooltipArrowParams.h"
#include "Data/Tooltips/TooltipPositionalParams.h"
#include "Data/Tooltips/TooltipTapToContinueParams.h"
#include "Data/Tooltips/TooltipViewInfo.h"
#include "UI/Tooltips/ControllerDependencies.h"
#include "UI/Widgets/LocalizedLabel.h"
#include "platform/math/Vector2.h"
#include "platform/render/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Canvas.h"

namespace platform {
// A forward declaration is enough, as DescribeFields takes it by reference; the full header is
// needed only where the fields are listed.
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The speech bubble on the root of a tooltip template: placed at a target, sorted at a layer,
// shown and hidden through the animator's "Appear" and "Disappear" states.
class GameTooltipViewBase : public platform::Component {
public:
    // Has to be spelled out, because declaring the copy constructor below suppresses the implicit
    // default one.
    GameTooltipViewBase() = default;
    // A clone takes the template's own parts, none of the shown state.
    GameTooltipViewBase(const GameTooltipViewBase& other);

    // Parts wired up in the template. Each may be unset: the code resolves a reference and skips
    // the step if it gets null.
    platform::ObjectRef<platform::RectTransform> _bubbleAnchor;
    platform::ObjectRef<platform::RectTransform> _arrowEdge;
    platform::ObjectRef<platform::Animator> _animator;
    std::vector<platform::ObjectRef<LocalizedLabel>> _localizedLabels;
    platform::ObjectRef<platform::RectTransform> _tapToContinue;
    platform::ObjectRef<platform::Canvas> _rootCanvas;
    platform::ObjectRef<platform::Canvas> _bubbleShadowCanvas;
    platform::ObjectRef<platform::Canvas> _bubbleEdgeShadowCanvas;

    // Fills the view's labels or resources from the request. The implementations accept only their
    // own data types and throw InvalidCastException for others.
    virtual void ResolveRequestData(const std::shared_ptr<ITooltipRequestData>& requestData) = 0;

    // The callback's argument tells whether the view's object still existed at removal. It is
    // called at most once for each injection.
    void InjectDependencies(const ControllerDependencies& dependencies, std::function<void(bool)> disposeTooltipMethod);
    void LocalizeLabels();
    // Empty until Show has stored the context.
    const std::any& GetTooltipContext() const { return _tooltipContext; }

    // The locator is held as a reference that may go stale, so the target can be destroyed while
    // the tooltip is open. The task ends with the enter animation, not with the closing of the
    // tooltip.
    platform::Task<> Show(TooltipPositionalParams positionalParams, platform::ObjectRef<platform::Transform> locator,
                          float verticalOffset, bool targetInCanvas, bool useScreenRoot, TooltipViewInfo viewInfo,
                          std::any context, int32_t layer, platform::CancellationToken cancellationToken);
    void SetUiRectParamsForBubble(const TooltipPositionalParams& positionalParams, platform::Transform* locator,
                                  float verticalOffset, bool targetInCanvas, bool useScreenRoot);
    static void SetUiRectParamsForArrow(const TooltipArrowParams& arrowParams, platform::Vector2 anchorMin,
                                        platform::Vector2 anchorMax, platform::RectTransform* rect);
    static void SetUiRectParamsForTapToContinue(const TooltipTapToContinueParams& params, platform::RectTransform* rect);
    // The task ends after the view has been removed, so awaiting it is enough to know that the
    // dispose callback has run.
    platform::Task<> Hide(bool keepOnTop, platform::CancellationToken cancellationToken);
    // Skips the exit animation. Calling it again is harmless, as the callback is gone after the
    // first time.
    void HideImmediate();
    void SendToBack() { SetLayer(-1); }
    void SetLayer(int32_t layer);
    bool IsPlayingEnter() const;
    bool IsPlayingExit() const;

    static void DescribeFields(platform::Fields<GameTooltipViewBase>& fields);

protected:
    // An override in a derived view should call these base versions, or running animation waits
    // would no longer end when the view is destroyed.
    void OnCreate() override;
    void OnDestroy() override;

    std::shared_ptr<ControllerDependencies::SoundHandler> _soundHandler;
    std::shared_ptr<ControllerDependencies::LocalizationHandler> _localizationHandler;
    platform::ObjectRef<platform::RectTransform> _rootCanvasRect;
    platform::ObjectRef<platform::RectTransform> _screenRootCanvasRect;
    platform::ObjectRef<platform::Camera> _uiCamera;

private:
    void EnsureViewCts();
    // Static with a shared pointer instead of a member function, so the coroutine itself keeps the
    // view alive while suspended.
    static platform::Task<> WaitWhilePlaying(std::shared_ptr<GameTooltipViewBase> self, bool exit,
                                             platform::CancellationToken token);
    static platform::Task<> HideAfterExit(std::shared_ptr<GameTooltipViewBase> self, platform::CancellationToken token);

    // State of one shown instance, not carried over to clones.
    std::any _tooltipContext;
    std::function<void()> _lastSetUiRectParamsForBubbleAction;
    std::function<void(bool)> _disposeTooltipMethod;
    // Optional so that it can be created late, by whichever of OnCreate and Show runs first.
    std::optional<platform::CancellationTokenSource> _viewCts;
};

}  // namespace quorvex
