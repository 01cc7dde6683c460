/*
 * Shows tooltips on request and gives the caller the means to close them. Invoke refuses a context
 * that is already showing, clones the template view, works out its placement and starts its
 * appearance. The response carries the hide functions and the automatic closing task. Live views
 * sit in a shared list, which a view leaves through the callback it was given at creation. Closing
 * can come from the caller, a delay, user input or Dispose, and cancellation tokens keep these
 * paths from hiding the same tooltip twice.
 */
#include "UI/Tooltips/GameTooltipSystem.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "Data/Tooltips/TutorialTooltipType.h"
#include "Utils/TaskExtensions.h"
#include "platform/compat/Format.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAny.h"

namespace quorvex {

namespace {

// Used when a request leaves its layer at 0, so layer 0 itself cannot be asked for.
constexpr int32_t kDefaultLayer = 5;

// Has three results: no value when left does not hold a T, which tells the caller to try the next
// type, otherwise whether both hold equal values.
template <typename T>
std::optional<bool> EqualAs(const std::any& left, const std::any& right) {
    const T* a = std::any_cast<T>(&left);
    if (!a) return std::nullopt;
    const T* b = std::any_cast<T>(&right);
    return b && *a == *b;
}

bool TouchBeganOrMouseReleased() {
    const auto& touches = platform::Input::Touches();
    if (std::any_of(touches.begin(), touches.end(),
                    [](const platform::Touch& touch) { return touch.phase == platform::TouchPhase::Began; })) {
        return true;
    }
    // The pointer counts only when there are no touches, so on a touch screen the start of a touch
    // decides and not its end.
    return touches.empty() && platform::Input::PointerUp();
}

}  // namespace

// Two empty contexts are not equal, so tooltips without a context never block each other. Types
// outside the four below never match either, and an int32_t 5 differs from an int64_t 5 because
// the types are compared first.
bool TooltipContextEquals(const std::any& left, const std::any& right) {
    if (!left.has_value() || !right.has_value() || left.type() != right.type()) return false;
    if (auto same = EqualAs<TutorialTooltipType>(left, right)) return *same;
    if (auto same = EqualAs<std::string>(left, right)) return *same;
    if (auto same = EqualAs<int32_t>(left, right)) return *same;
    if (auto same = EqualAs<int64_t>(left, right)) return *same;
    return false;
}

// Used only for the object name; an unsupported type gives an empty text and a name that ends in
// the underscore.
std::string TooltipContextText(const std::any& context) {
    if (const auto* type = std::any_cast<TutorialTooltipType>(&context)) return ToString(*type);
    if (const auto* text = std::any_cast<std::string>(&context)) return *text;
    if (const auto* number = std::any_cast<int32_t>(&context)) return std::to_string(*number);
    if (const auto* number = std::any_cast<int64_t>(&context)) return std::to_string(*number);
    return {};
}

GameTooltipSystem::GameTooltipSystem(const std::shared_ptr<IUIRootService>& uiRootService,
                                     platform::ObjectRef<GameTooltipConfiguration> config,
                                     std::shared_ptr<ControllerDependencies::SoundHandler> soundHandler,
                                     std::shared_ptr<ControllerDependencies::LocalizationHandler> localizationHandler,
                                     std::shared_ptr<ButtonSubscriber> buttonSubscriber,
                                     std::shared_ptr<ResourcePresentHandler> presentResourceHandler)
    : _controllerList(std::make_shared<std::vector<std::shared_ptr<GameTooltipViewBase>>>()),
      _config(std::move(config)),
      _buttonSubscriber(std::move(buttonSubscriber)),
      _presentResourceHandler(std::move(presentResourceHandler)) {
    _controllerDependencies.rootCanvasRect = uiRootService->GetRootTransform();
    _controllerDependencies.screenRootCanvasRect = uiRootService->GetScreenSpaceRootTransform();
    _controllerDependencies.soundHandler = std::move(soundHandler);
    _controllerDependencies.localizationHandler = std::move(localizationHandler);
    _controllerDependencies.uICamera = uiRootService->GetUICamera();
}

// A view counts from its creation until its removal callback runs, so one that is still hiding may
// block a new tooltip with the same context.
bool GameTooltipSystem::IsTooltipShowing(const std::any& context) const {
    return std::any_of(_controllerList->begin(), _controllerList->end(), [&](const auto& view) {
        return TooltipContextEquals(view->GetTooltipContext(), context);
    });
}

// Clones the template and leaves it listed, wired and inactive. The order matters: the
// dependencies are injected before the labels are localised.
GameTooltipViewBase* GameTooltipSystem::CreateController(TooltipTemplateType templateType, const std::any& context,
                                                         platform::RectTransform* parent) {
    const std::string name = platform::Format("{0}_{1}", ToString(templateType), TooltipContextText(context));
    const GameTooltipViewBase* original = _config->_templatesDictionary.At(templateType).Get();
    GameTooltipViewBase* view = platform::Instantiate(original, parent, false);
    std::shared_ptr<GameTooltipViewBase> kept = view->KeepAlive<GameTooltipViewBase>();
    _controllerList->push_back(kept);
    if (auto* withResources = dynamic_cast<IGameTooltipViewWithResources*>(view))
        withResources->ResolveResourcePresentationHandler(_presentResourceHandler);
    view->transform()->SetLocalPosition({0, 0, 0});
    // The callback holds the list weakly, because a view may outlive the system and must not keep
    // the list alive.
    std::weak_ptr<std::vector<std::shared_ptr<GameTooltipViewBase>>> list = _controllerList;
    GameTooltipViewBase* identity = view;
    view->InjectDependencies(_controllerDependencies, [list, identity](bool destroy) {
        if (auto views = list.lock()) {
            // The view is found by address; a repeated call finds nothing and leaves the list
            // alone.
            auto it = std::find_if(views->begin(), views->end(), [&](const auto& each) { return each.get() == identity; });
            if (it != views->end()) views->erase(it);
        }
        if (destroy) platform::Object::Destroy(identity->gameObject());
    });
    view->gameObject()->name = name;
    view->gameObject()->SetActive(false);
    view->LocalizeLabels();
    return view;
}

ShowTooltipResponse GameTooltipSystem::Invoke(const ShowTooltipRequest& original) {
    ShowTooltipRequest request = original;
    const int32_t layer = request.layer == 0 ? kDefaultLayer : request.layer;
    // A duplicate is answered with a default response, so callers must be ready for one without a
    // tooltip behind it.
    if (IsTooltipShowing(request.tooltipContext)) return {};

    platform::RectTransform* parent = request.customParent.Get();
    if (!parent) parent = _controllerDependencies.rootCanvasRect.Get();
    GameTooltipViewBase* view =
        CreateController(request.tooltipViewInfo.tooltipTemplateType, request.tooltipContext, parent);
    std::shared_ptr<GameTooltipViewBase> kept = view->KeepAlive<GameTooltipViewBase>();

    // Either the caller's token or Dispose ends the show, and both reach the view through this one
    // token.
    auto showSource = platform::CancellationTokenSource::CreateLinkedTokenSource(
        {request.externalCancellationToken, _disposeCancellation.Token()});
    const platform::CancellationToken showToken = showSource.Token();

    try {
        view->ResolveRequestData(request.requestData);
    } catch (...) {
        // The view would otherwise stay in the list, inactive, until the game scope ends.
        view->HideImmediate();
        throw;
    }

    if (request.shouldHideTitleAndValueText)
        if (auto* evolve = dynamic_cast<EvolveTooltipViewTextOnly*>(view)) evolve->HideTopValueAndTitleTexts();
    // Started without waiting, so the response does not depend on how long the animation takes.
    if (auto* animated = dynamic_cast<GameTooltipViewTextOnlyWithAnimation*>(view))
        TaskExtensions::Forget(platform::SuppressCancellationThrow(animated->PlayAnimation(request.externalCancellationToken)),
                               "GameTooltipSystem3");
    if (request.flipX) {
        // Only the sign of x changes, so a scale already set on the template is kept.
        platform::Vector3 scale = view->transform()->localScale();
        view->transform()->SetLocalScale({-scale.x, scale.y, scale.z});
    }

    float verticalOffset = 0;
    TooltipPositionalParams pivots = request.tooltipPositionalParams;
    TooltipViewInfo viewInfo = request.tooltipViewInfo;
    if (request.shouldPositionOnGrid) {
        platform::Transform* locator = request.locator.Get();
        // Without a locator the grid is looked up for the world origin.
        const platform::Vector3 world = locator ? locator->position() : platform::Vector3{};
        auto [gridPivots, gridArrow, gridPosition] = GetTooltipLocationDataOnGrid(world);
        pivots = gridPivots;
        viewInfo.arrowParams = gridArrow;
        if (auto* rect = dynamic_cast<platform::RectTransform*>(locator)) {
            // Moves the bubble from the centre of the target past its edge: an arrow height of 20
            // and a target height of 100 give 10 + 50 = 60. In the top row the sign turns, giving
            // -60. A locator that is not a rectangle keeps the offset at 0.
            verticalOffset = gridArrow.height / 2 + rect->rect().height / 2;
            if (gridPosition == TooltipGridPosition::TopLeft || gridPosition == TooltipGridPosition::TopCenter ||
                gridPosition == TooltipGridPosition::TopRight) {
                verticalOffset = -verticalOffset;
            }
        }
    }

    ShowTooltipResponse response;
    response.appearTask = view->Show(pivots, request.locator, verticalOffset, request.targetPositionInCanvas,
                                     request.useScreenRootCanvas, viewInfo, request.tooltipContext, layer, showToken);

    std::optional<platform::CancellationTokenSource> autoCloseSource;
    if (request.shouldAutoClose) {
        // A source of its own lets a manual hide stop the countdown without cancelling showToken,
        // which that same hide still needs.
        autoCloseSource = platform::CancellationTokenSource();
        auto autoToken = platform::CancellationTokenSource::CreateLinkedTokenSource({showToken, autoCloseSource->Token()});
        response.autoCloseAfterDelayTask = platform::SuppressCancellationThrow(
            AutoCloseAfterDelay(view, request.delayToAutoClose, request.keepOnTopWhenHiding, autoToken.Token()));
    } else {
        // Lets the caller await the task in either case.
        response.autoCloseAfterDelayTask = platform::Task<>::Completed();
    }

    const bool keepOnTop = request.keepOnTopWhenHiding;
    // The function shares ownership of the view, so it can still be called after the view has left
    // the list. The countdown is cancelled first, or it could start a second hide.
    response.hideBubbleMethod = [kept, autoCloseSource, keepOnTop, showToken]() mutable {
        if (autoCloseSource) autoCloseSource->Cancel();
        return kept->Hide(keepOnTop, showToken);
    };
    // An instant removal also ends a pending automatic hide.
    response.hideBubbleImmediate = [kept, autoCloseSource]() mutable {
        if (autoCloseSource) autoCloseSource->Cancel();
        kept->HideImmediate();
    };
    response.tooltipObject = view->gameObject();

    if (request.shouldCloseOnAnyButton) {
        // Receives the same hide function as the caller, so closing by input also stops the
        // countdown.
        TaskExtensions::Forget(
            platform::SuppressCancellationThrow(CloseTooltipAfterInput(response.hideBubbleMethod,
                                                                       response.autoCloseAfterDelayTask,
                                                                       request.shouldAutoClose, _buttonSubscriber,
                                                                       request.externalCancellationToken)),
            "GameTooltipSystem1");
    }
    return response;
}

// Turns a world position into a fraction of the camera's pixel size and looks for the cell around
// it: pixel 960 of 1920 gives x 0.5. Without a camera, a configuration or a matching cell it
// returns default parameters and TopLeft.
std::tuple<TooltipPositionalParams, TooltipArrowParams, TooltipGridPosition>
GameTooltipSystem::GetTooltipLocationDataOnGrid(platform::Vector3 worldPosition) const {
    const platform::Camera* camera = _controllerDependencies.uICamera.Get();
    const GameTooltipConfiguration* config = _config.Get();
    if (camera && config) {
        const platform::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
        const float x = screen.x / static_cast<float>(camera->pixelWidth());
        const float y = screen.y / static_cast<float>(camera->pixelHeight());
        const auto& cells = config->genericTooltipGridData;
        for (size_t i = 0; i < cells.size(); ++i) {
            const auto& cell = cells[i];
            if (cell.minPositionNormalized.x <= x && x <= cell.maxPositionNormalized.x &&
                cell.minPositionNormalized.y <= y && y <= cell.maxPositionNormalized.y) {
                return {cell.tooltipPivots, cell.arrowParams, static_cast<TooltipGridPosition>(i)};
            }
        }
    }
    return {TooltipPositionalParams{}, TooltipArrowParams{}, TooltipGridPosition::TopLeft};
}

platform::Task<> GameTooltipSystem::AutoCloseAfterDelay(platform::ObjectRef<GameTooltipViewBase> view, float delay,
                                                        bool keepOnTop, platform::CancellationToken token) {
    co_await platform::Delay(delay, platform::DelayType::Scaled, token);
    // Looked up again after the delay, since the tooltip may have been destroyed meanwhile.
    GameTooltipViewBase* live = view.Get();
    if (!live) co_return;
    // The hide is not awaited, so this task finishes when hiding begins and not when it ends.
    TaskExtensions::Forget(platform::SuppressCancellationThrow(live->Hide(keepOnTop, token)), "GameTooltipSystem2");
}

// Races three waits, and their order in the list gives the winner's number: 0 for touch or mouse,
// 1 for the back button, 2 for the automatic close.
platform::Task<> GameTooltipSystem::CloseTooltipAfterInput(std::function<platform::Task<>()> hide,
                                                           platform::Task<> autoCloseTask, bool shouldAutoClose,
                                                           std::shared_ptr<ButtonSubscriber> buttonSubscriber,
                                                           platform::CancellationToken token) {
    // Shared by the message handler and the wait below, so it lives as long as either of them.
    auto backPressed = std::make_shared<bool>(false);
    platform::Subscription subscription;
    if (buttonSubscriber) {
        subscription = buttonSubscriber->Subscribe(
            [backPressed](const ButtonClickedMessage& message) { *backPressed = message.buttonName == "BackButton"; });
    }
    platform::CancellationTokenSource raceSource;
    auto raceLinked = platform::CancellationTokenSource::CreateLinkedTokenSource({raceSource.Token(), token});
    const platform::CancellationToken raceToken = raceLinked.Token();

    std::vector<platform::Task<>> racers;
    racers.push_back(platform::WaitUntil(&TouchBeganOrMouseReleased, raceToken).ToTask());
    racers.push_back(platform::WaitUntil([backPressed] { return *backPressed; }, raceToken).ToTask());
    // Without automatic closing a wait that never finishes takes this place. The completed task
    // from Invoke would win at once and end the watch for input.
    racers.push_back(shouldAutoClose ? autoCloseTask : platform::Never(raceToken).ToTask());

    int32_t winner = -1;
    try {
        winner = co_await platform::WhenAny(std::move(racers));
    } catch (const platform::OperationCanceledException&) {
    }
    // Ends the losing waits, which would otherwise go on polling input after the race is decided.
    raceSource.Cancel();
    subscription.Dispose();
    // On 2 the automatic close has already begun hiding, and -1 means the race was cancelled. Only
    // 0 and 1 go on to hide, provided the caller has not cancelled.
    if (winner == 2 || winner < 0 || token.IsCancellationRequested()) co_return;
    co_await hide();
}

void GameTooltipSystem::Dispose() {
    _disposeCancellation.Cancel();
    // Works on a copy, because destroying a view may run its callback and erase it from the list
    // during the loop. The tokens are cancelled first, so pending waits stop before their views
    // go.
    const auto views = *_controllerList;
    for (const auto& view : views) {
        if (!view->IsDestroyed() && view->gameObject() && !view->gameObject()->IsDestroyed())
            platform::Object::Destroy(view->gameObject());
    }
}

}  // namespace quorvex
