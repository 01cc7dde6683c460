/*
 * Declares the service that turns a ShowTooltipRequest into an open speech bubble and keeps track
 * of the bubbles that are open. Requests come in through Invoke, and views are made from templates
 * and held in one shared list, which is also what controllers() exposes. Contexts are std::any,
 * which has no equality of its own, so telling two of them apart needs TooltipContextEquals. The
 * closing tasks are static and get everything they need as arguments, so they carry no pointer to
 * the system.
 */
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "Data/Tooltips/TooltipGridPosition.h"
#include "Messages/UI/Screens.h"
#include "Messages/UI/Tooltip.h"
#include "UI/IUIRootService.h"
#include "UI/Tooltips/ControllerDependencies.h"
#include "UI/Tooltips/GameTooltipConfiguration.h"
#include "UI/Tooltips/GameTooltipViews.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/tasks/CancellationToken.h"

namespace quorvex {

// True when both contexts hold equal values of one type (enumerations, numbers, texts).
bool TooltipContextEquals(const std::any& left, const std::any& right);
std::string TooltipContextText(const std::any& context);

// Opens speech-bubble tooltips from view templates, never two with the same context.
class GameTooltipSystem final : public platform::IRequestHandler<ShowTooltipRequest, ShowTooltipResponse>,
                                public platform::IDisposable {
public:
    using ControllerDependencies = quorvex::ControllerDependencies;
    using ButtonSubscriber = platform::ISubscriber<ButtonClickedMessage>;

    // No field holds the root service itself, while the configuration, the button subscriber and
    // the resource handler each have one. The sound and localization handlers travel inside
    // ControllerDependencies, which every view receives through InjectDependencies.
    GameTooltipSystem(const std::shared_ptr<IUIRootService>& uiRootService,
                      platform::ObjectRef<GameTooltipConfiguration> config,
                      std::shared_ptr<ControllerDependencies::SoundHandler> soundHandler,
                      std::shared_ptr<ControllerDependencies::LocalizationHandler> localizationHandler,
                      std::shared_ptr<ButtonSubscriber> buttonSubscriber,
                      std::shared_ptr<ResourcePresentHandler> presentResourceHandler);

    ShowTooltipResponse Invoke(const ShowTooltipRequest& request) override;
    void Dispose() override;

    // The returned raw pointer carries no ownership; shared ownership of the open views lies in
    // the list.
    GameTooltipViewBase* CreateController(TooltipTemplateType templateType, const std::any& context,
                                          platform::RectTransform* parent);
    bool IsTooltipShowing(const std::any& context) const;
    // Returns three values in a fixed order: bubble placement, arrow placement, grid position.
    // Being const, it leaves the list of open views as it is.
    std::tuple<TooltipPositionalParams, TooltipArrowParams, TooltipGridPosition>
    GetTooltipLocationDataOnGrid(platform::Vector3 worldPosition) const;

    // The open views in creation order; a view destroyed from outside stays until it is removed.
    const std::vector<std::shared_ptr<GameTooltipViewBase>>& controllers() const { return *_controllerList; }

private:
    // The view comes as an ObjectRef, which can resolve to null once the delay is over, so it has
    // to be resolved again after waiting.
    static platform::Task<> AutoCloseAfterDelay(platform::ObjectRef<GameTooltipViewBase> view, float delay,
                                                bool keepOnTop, platform::CancellationToken token);
    // All parameters are taken by value, so the task owns its copies and stays valid after the
    // caller's locals are gone.
    static platform::Task<> CloseTooltipAfterInput(std::function<platform::Task<>()> hide,
                                                   platform::Task<> autoCloseTask, bool shouldAutoClose,
                                                   std::shared_ptr<ButtonSubscriber> buttonSubscriber,
                                                   platform::CancellationToken token);

    // controllers() returns a reference to this very vector. Adding or removing a view can
    // invalidate iterators into it, so a loop that closes views should run over a copy.
    std::shared_ptr<std::vector<std::shared_ptr<GameTooltipViewBase>>> _controllerList;
    platform::ObjectRef<GameTooltipConfiguration> _config;
    platform::CancellationTokenSource _disposeCancellation;
    ControllerDependencies _controllerDependencies;
    std::shared_ptr<ButtonSubscriber> _buttonSubscriber;
    std::shared_ptr<ResourcePresentHandler> _presentResourceHandler;
};

}  // namespace quorvex
