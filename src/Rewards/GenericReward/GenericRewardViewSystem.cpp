/*
 * Presents granted rewards in one of three forms and settles their completion handles. Present
 * wraps the call in a Run, counts it as a user of the shared screen and passes it to
 * RunPresentation, which picks the flow for the animation type. A flow creates the views, shows
 * them, then flies them to the HUD or plays them out as floating text. Whether the flow succeeds,
 * fails or is cancelled, Present completes the handles, except for fly text, and Cleanup releases
 * the screen with its last user.
 */
#include "Rewards/GenericReward/GenericRewardViewSystem.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Constants/ForgetContexts.h"
#include "Data/Presentation/FlyTextPresentationData.h"
#include "Data/Presentation/GenericWithoutScreenPresentationData.h"
#include "Rewards/GenericReward/RewardHelper.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/Scene/CanvasHelper.h"
#include "Utils/Scene/QuorvexInput.h"
#include "Utils/TaskExtensions.h"
#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/scene/Object.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAll.h"
#include "platform/tasks/WhenAny.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutGroup.h"

namespace quorvex {

namespace {

constexpr const char* kSystemName = "GenericRewardViewSystem";

// A view stays readable after its object is gone; it still exists while its object does.
bool Exists(const std::shared_ptr<IResourceView>& view) {
    if (!view) return false;
    // A view that is not a platform object has no destroyed state to ask for, so a non-null
    // pointer is enough for it.
    if (auto* object = dynamic_cast<const platform::Object*>(view.get())) return !object->IsDestroyed();
    return true;
}

// Polls the input in the Update phase until a touch or the back button is seen; cancelling the
// token is the other way out.
platform::Task<> WaitForPress(platform::CancellationToken token) {
    co_await platform::WaitUntil([] { return QuorvexInput::AnyTouchOrBackButton(); }, platform::Phase::Update, token);
}

// An empty list gives a finished task, so callers can await the result without testing whether
// they collected anything.
platform::Task<> WhenAllOf(std::vector<platform::Task<>> tasks) {
    if (tasks.empty()) return platform::Task<>::Completed();
    return platform::WhenAll(std::move(tasks));
}

// Also reaches handles that a flight has already completed, so the code relies on a repeated
// Complete being harmless. Null handles are skipped.
void CompleteAll(const GenericRewardViewSystem::Handles& handles) {
    for (const auto& [key, handle] : handles) {
        if (handle) handle->Complete();
    }
}

// Asks the view whether it carries the key's type and id, and takes the first match in map order.
// Two views matching the same key share one handle, which the first arrival completes. A view
// without a match gets null, which callers must test.
std::shared_ptr<ICompleteHandle> FindHandle(const IResourceView& view, const GenericRewardViewSystem::Handles& handles) {
    for (const auto& [key, handle] : handles) {
        if (view.HasResourceData(key.first, key.second)) return handle;
    }
    return nullptr;
}

// Forces the layout pass now instead of later in the frame, so that view positions can be read or
// replaced right after the call. A null parent or one that is not a RectTransform is skipped.
void RebuildLayout(platform::Transform* parent) {
    if (auto* rect = dynamic_cast<platform::RectTransform*>(parent)) platform::Layout::RebuildNow(rect);
}

// Views that move on their own keep their places: the parent's layout no longer arranges them.
void StopLayout(platform::Transform* parent) {
    if (!parent || parent->IsDestroyed()) return;
    if (auto* layoutGroup = parent->gameObject()->GetComponent<platform::LayoutGroup>()) layoutGroup->SetEnabled(false);
}

}  // namespace

// Without a configuration the settings map stays empty, and Present then logs an error and shows
// nothing for whichever form is asked for.
GenericRewardViewSystem::GenericRewardViewSystem(Dependencies dependencies) : _deps(std::move(dependencies)) {
    if (!_deps.configuration) return;
    // The settings are shared like the asset's records: a change made through one view lasts.
    const auto& dictionary = _deps.configuration->resourcePresentationDict;
    // Keys and values are parallel lists matched by index. Should a key occur twice, the later
    // entry wins.
    for (size_t i = 0; i < dictionary.Count(); ++i)
        _settings[dictionary.Keys()[i]] = std::make_shared<ResourcePresentationAnimation>(dictionary.Values()[i]);
}

// Gives the screen back to the screen system and forgets it; the next presentation finds or
// creates one again.
void GenericRewardViewSystem::Dispose() {
    if (_deps.screenSystem) _deps.screenSystem->DisposeScreen(platform::ObjectRef<MenuScreen>(_screen.Get()));
    _screen = nullptr;
}

// Owns the life of one presentation: it checks the data, registers the run, awaits the flow and
// then settles handles and screen in one place. As a coroutine it reports null data through the
// returned task.
platform::Task<> GenericRewardViewSystem::Present(std::shared_ptr<RewardPresentationDataBase> presentationDataBase,
                                                  std::shared_ptr<IResourceLocatorsController> resourceLocatorsController,
                                                  std::shared_ptr<IResourceHudScreen> resourceHudScreen,
                                                  std::shared_ptr<IHudScreen> hudScreen,
                                                  std::shared_ptr<IHudScreen> bottomHudScreen, BadgesTask,
                                                  BadgesTask hideBadgesTask, std::function<void()> onTapToCollectPressedMethod,
                                                  bool hideUIOnCompletion, platform::CancellationToken cancellationToken) {
    if (!presentationDataBase) throw platform::ArgumentNullException("presentationDataBase");
    auto run = std::make_shared<Run>();
    run->data = presentationDataBase;
    run->animationType = presentationDataBase->GetPresentationAnimationType();
    // The fly text flow passes no handle to its views, so its handles are left untouched here as
    // well, on every ending.
    const bool completesHandles = run->animationType != ResourcePresentationAnimationType::FlyText;
    // Looked up before the run is counted as a user of the screen, so the early exit below has no
    // Cleanup to do.
    auto settings = _settings.find(run->animationType);
    if (settings == _settings.end()) {
        GameLogger::LogError("[GenericRewardViewSystem] : Could not get presentation configuration due to missing animation type.");
        // Nothing is shown, but the granted rewards still count.
        if (completesHandles) CompleteAll(run->data->completeHandles);
        co_return;
    }
    run->settings = settings->second;
    run->locators = std::move(resourceLocatorsController);
    run->resourceHud = std::move(resourceHudScreen);
    run->hud = std::move(hudScreen);
    run->bottomHud = std::move(bottomHudScreen);
    run->hideBadgesTask = std::move(hideBadgesTask);
    run->onTapToCollectPressed = std::move(onTapToCollectPressedMethod);
    run->hideUIOnCompletion = hideUIOnCompletion;
    // From here on the run must reach Cleanup exactly once with effect. With two overlapping
    // presentations the count is 2; the first to end brings it to 1 and the screen stays, the
    // second brings it to 0 and the screen goes.
    ++_consumersCount;

    // The exception, cancellation included, is kept and rethrown after the cleanup, so success and
    // failure share the same closing steps.
    std::exception_ptr failure;
    try {
        co_await RunPresentation(run, cancellationToken);
    } catch (...) {
        failure = std::current_exception();
    }
    // Every ending leaves no begun transaction open and lets go of the screen once.
    if (completesHandles) CompleteAll(run->data->completeHandles);
    // Does nothing if ShowResources has already released this run on cancellation.
    Cleanup(*run);
    if (failure) std::rethrow_exception(failure);
}

// Prepares what the three flows have in common: the screen, the grid shape, the parent for the
// views and the loading of new gear. Views are created inside the flows, so only after the gear
// loads have ended.
platform::Task<> GenericRewardViewSystem::RunPresentation(std::shared_ptr<Run> run, platform::CancellationToken token) {
    GenericRewardScreen* screen = CreateOrGetExistingScreen();
    _screen = screen;
    // Hidden items take no cell in the count. Four currencies and one trigger give 4, so the grid
    // uses two columns rather than the three it would use for five.
    int32_t visible = 0;
    if (const auto& group = run->data->resourceGroup) {
        for (const auto& item : group->Items())
            if (item && !item->IsHidden()) ++visible;
    }
    screen->AdjustLayoutToElementsCount(visible);
    // Chosen once and kept in the run, as the later layout and view steps must all work on the
    // same parent.
    run->layoutParent = GetLayoutParentByAnimationType(run->animationType);

    if (_deps.gearProxyService) {
        auto loads = _deps.gearProxyService->GetNewGearLoadTasks()(token);
        if (!loads.empty()) co_await platform::WhenAll(std::move(loads));
    }
    // A type that has settings but no case here shows nothing; the task ends normally and Present
    // completes its handles.
    switch (run->animationType) {
        case ResourcePresentationAnimationType::GenericWithScreen: co_await DoGenericWithScreen(run, token); break;
        case ResourcePresentationAnimationType::FlyText: co_await DoFlyText(run, token); break;
        case ResourcePresentationAnimationType::GenericWithoutScreen: co_await DoGenericWithoutScreen(run, token); break;
    }
}

// Reuses the live screen so that overlapping presentations share one. A destroyed screen counts as
// absent. Failing to create one throws, which Present catches to complete the handles and undo the
// user count.
GenericRewardScreen* GenericRewardViewSystem::CreateOrGetExistingScreen() {
    if (auto* existing = dynamic_cast<GenericRewardScreen*>(_deps.screenSystem->GetScreen<GenericRewardScreen>());
        existing && !existing->IsDestroyed())
        return existing;
    auto* created = _deps.screenSystem->CreateScreen<GenericRewardScreen>();
    if (!created) throw platform::InvalidOperationException("[GenericRewardViewSystem] The reward screen could not be created.");
    return created;
}

// Fly text is placed freely, so it goes to the direct layout; the other forms start from the
// reward grid. Null when there is no screen.
platform::Transform* GenericRewardViewSystem::GetLayoutParentByAnimationType(ResourcePresentationAnimationType type) const {
    GenericRewardScreen* screen = _screen.Get();
    if (!screen) return nullptr;
    return type == ResourcePresentationAnimationType::FlyText ? screen->GetDirectModeLayout() : screen->GetLayoutParent();
}

// Builds the presenter request and returns the created views; text is enabled for all of them.
// Callers choose the prefix: fly text turns it off because it adds its own plus sign later.
GenericRewardViewSystem::Views GenericRewardViewSystem::PresentImmediate(const std::shared_ptr<IResourceGroup>& resourceGroup,
                                                                        ResourcePresentationType presentationType,
                                                                        ResourceStyle resourceStyle,
                                                                        platform::Transform* parent, bool withPrefix) {
    ResourcePresentRequest request;
    request.resourceGroup = resourceGroup;
    request.parent = parent;
    request.resourceViewStyle = resourceStyle;
    request.resourcePresentationType = presentationType;
    request.shouldEnableText = true;
    request.withPrefix = withPrefix;
    return _deps.resourcePresenter->Invoke(request).resourceViewObjects;
}

void GenericRewardViewSystem::Cleanup(Run& run) {
    // Makes a second call for the same run harmless. ShowResources may release the run on
    // cancellation before Present does; counting it down twice could hide the screen under another
    // running presentation.
    if (run.released) return;
    run.released = true;
    --_consumersCount;
    // Others still use the screen, so it stays until the count reaches zero.
    if (_consumersCount > 0) return;
    if (GenericRewardScreen* screen = _screen.Get()) screen->HideImmediate();
    Dispose();
}

// The full overlay flow: build the views with hidden content, hide the HUDs, show title and
// rewards unless a press cuts that short, wait for the collecting press, hide the overlay, bring
// the HUDs back and fly the rewards to them.
platform::Task<> GenericRewardViewSystem::DoGenericWithScreen(std::shared_ptr<Run> run, platform::CancellationToken token) {
    const auto& data = *run->data;
    run->views = PresentImmediate(data.resourceGroup, data.resourcePresentationType, data.resourceStyle, run->layoutParent, true);
    // Content is hidden before the layout is built, so the views take their grid places without
    // being seen ahead of their show animation.
    for (const auto& view : run->views) view->ToggleContentVisibility(false);
    RebuildLayout(run->layoutParent);

    co_await HideUI(*run, token);

    // Each source ends one thing: skipAnimationCts the overlay's show timeline, hoverCts the hover
    // loops, and pressCts the press wait that is no longer needed. The linked ones also end with
    // the caller's token.
    platform::CancellationTokenSource skipAnimationCts;
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({token, skipAnimationCts.Token()});
    platform::CancellationTokenSource hoverCts;
    auto pressCts = platform::CancellationTokenSource::CreateLinkedTokenSource({token});
    // The result is the index of the task that finished first: 0 for the press, 1 for the show
    // animations.
    const int32_t winner = co_await platform::WhenAny(WaitForPress(pressCts.Token()),
                                                      DoShowAnimations(run, hoverCts.Token(), linked.Token(), token));
    // If the animations won, the press wait would otherwise go on polling beside the one for
    // collecting.
    pressCts.Cancel();
    if (winner == 0) {
        // The skip token goes to the overlay's show step alone; the reward views are brought to
        // their end state by the fast-forward below, and their hover token is still live.
        skipAnimationCts.Cancel();
        if (GenericRewardScreen* screen = _screen.Get()) screen->FastForwardCurrentAnimation();
        FastForwardResourceAnimations(run->views, run->settings, hoverCts.Token());
    }

    // Not awaited, so that a press can collect the rewards while the tap text is still animating
    // in.
    if (GenericRewardScreen* screen = _screen.Get())
        TaskExtensions::ForgetQuietly(screen->ShowTapToCollect(token), ForgetContexts::GenericRewardViewSystem1);
    // Collecting has its own wait, whether or not an earlier press cut the show animations short.
    co_await WaitForPress(token);
    if (run->onTapToCollectPressed) run->onTapToCollectPressed();
    // Done before the overlay hides. The existence test matters because views may have been
    // destroyed during the waits above.
    for (const auto& view : run->views) {
        if (Exists(view) && view->HasCustomAnimation()) view->SetInvisible();
    }
    RewardHelper::ScheduleRewardSounds(run->views, _screen.Get(), token);
    if (GenericRewardScreen* screen = _screen.Get()) co_await screen->HideAnimated(token);
    // The HUDs are back before the flights begin, since the rewards fly to targets on them.
    co_await HandleHUDs(*run, token);
    // The layout goes off before the first flight, so that one view leaving the grid does not make
    // the remaining ones shift.
    StopLayout(run->layoutParent);
    co_await AnimateResources(run, hoverCts, token);
    if (run->hideUIOnCompletion) co_await HideUIOnCompletion(*run, token);
}

// Runs the overlay's animation first and the rewards after it. A cancelled skip token ends the
// chain at the first step by exception, so the reward animations do not start after an early skip.
platform::Task<> GenericRewardViewSystem::DoShowAnimations(std::shared_ptr<Run> run, platform::CancellationToken hoverToken,
                                                           platform::CancellationToken skipToken,
                                                           platform::CancellationToken token) {
    if (GenericRewardScreen* screen = _screen.Get()) co_await screen->ShowAnimated(run->data->titleText, skipToken);
    co_await ShowResources(run, hoverToken, token);
}

// Shows the rewards at given positions without backdrop or title, scales them up and flies them to
// the HUD. There is no press to wait for.
platform::Task<> GenericRewardViewSystem::DoGenericWithoutScreen(std::shared_ptr<Run> run, platform::CancellationToken token) {
    const auto& data = *run->data;
    run->views = PresentImmediate(data.resourceGroup, data.resourcePresentationType, data.resourceStyle, run->layoutParent, true);
    // The order matters: the rebuild arranges the views once, then the layout is switched off so
    // that it cannot pull them back from the positions set below.
    RebuildLayout(run->layoutParent);
    StopLayout(run->layoutParent);
    // Null for data of another class; each view then starts at the center position.
    const auto* positioned = dynamic_cast<const GenericWithoutScreenPresentationData*>(run->data.get());
    std::vector<platform::Task<>> scaleUps;
    for (const auto& view : run->views) {
        view->ToggleContentVisibility(true);
        const ResourceKey key{view->GetResourceType(), view->ResourceId()};
        // Positions are looked up by type and id together, so two gear rewards with different ids
        // can start at different places.
        if (positioned && positioned->resourceLocators.count(key)) {
            view->gameObject()->transform()->SetPosition(positioned->resourceLocators.at(key));
        } else {
            view->gameObject()->transform()->SetPosition(run->locators->GetCenterPosition());
            GameLogger::LogInformation(platform::Format("[{0}] Can't find locator for resource {1}", kSystemName,
                                                        ToString(view->GetResourceType())));
        }
        if (run->resourceHud)
            scaleUps.push_back(run->resourceHud->ShowResourcesScaleUpAnimation(view->gameObject(), token));
    }
    // Comes after the positioning, so a screen that was not yet active does not show the views at
    // their grid places first.
    if (GenericRewardScreen* screen = _screen.Get()) screen->ShowImmediateEmpty();
    co_await WhenAllOf(std::move(scaleUps));
    RewardHelper::ScheduleRewardSounds(run->views, _screen.Get(), token);
    // This flow plays no hover, so a fresh source is passed just to fill the parameter.
    co_await AnimateResources(run, platform::CancellationTokenSource(), token);
}

// Plays the rewards as rising texts. Their flight takes no completion handles, and this flow
// destroys the views itself when it ends.
platform::Task<> GenericRewardViewSystem::DoFlyText(std::shared_ptr<Run> run, platform::CancellationToken token) {
    const auto& data = *run->data;
    run->views = PresentImmediate(data.resourceGroup, data.resourcePresentationType, data.resourceStyle, run->layoutParent, false);
    RebuildLayout(run->layoutParent);
    // The views stay inactive until their own start callback in HideFlyTextResource activates
    // them, which keeps later texts unseen until their turn.
    for (const auto& view : run->views) view->gameObject()->SetActive(false);

    // Keeps the exception so that the views are destroyed on failure and cancellation too, before
    // it goes on to Present.
    std::exception_ptr failure;
    try {
        platform::CancellationTokenSource hoverCts;
        co_await ShowResources(run, hoverCts.Token(), token);
        co_await HideFlyTextResource(run, token);
    } catch (...) {
        failure = std::current_exception();
    }
    // A view may already have been destroyed while the flow was waiting.
    for (const auto& view : run->views) {
        if (Exists(view)) platform::Object::Destroy(view->gameObject());
    }
    if (failure) std::rethrow_exception(failure);
}

// Hides the resource HUD if the data asks for it, and the main HUD if it was visible. Both are
// awaited together.
platform::Task<> GenericRewardViewSystem::HideUI(const Run& run, platform::CancellationToken token) {
    std::vector<platform::Task<>> tasks;
    if (run.resourceHud && run.data->shouldHideResourceHud) tasks.push_back(run.resourceHud->HideAllAnimated(token));
    if (run.hud && run.data->isHudVisible) tasks.push_back(run.hud->HideAllAnimated(token));
    return WhenAllOf(std::move(tasks));
}

// Counterpart of HideUI. The resource HUD returns under the same condition that hid it, whereas
// the main HUD is shown without looking at isHudVisible.
platform::Task<> GenericRewardViewSystem::HandleHUDs(const Run& run, platform::CancellationToken token) {
    std::vector<platform::Task<>> tasks;
    if (run.resourceHud && run.data->shouldHideResourceHud) tasks.push_back(run.resourceHud->ShowAllAnimated(token));
    // The main HUD shows while the rewards fly to it, whatever it was before.
    if (run.hud) tasks.push_back(run.hud->ShowAllAnimated(token));
    return WhenAllOf(std::move(tasks));
}

// Puts the main HUD back to its earlier state. With isHudVisible false, HideUI left it alone and
// HandleHUDs showed it, so it is hidden here; with true it was hidden and shown again, and stays.
platform::Task<> GenericRewardViewSystem::HideUIOnCompletion(const Run& run, platform::CancellationToken token) {
    std::vector<platform::Task<>> tasks;
    if (run.resourceHud && run.resourceHud->IsShowing() && run.data->shouldHideResourceHud)
        tasks.push_back(run.resourceHud->HideAllAnimated(token));
    if (run.hud && !run.data->isHudVisible) tasks.push_back(run.hud->HideAllAnimated(token));
    if (run.hideBadgesTask) tasks.push_back(run.hideBadgesTask(token));
    return WhenAllOf(std::move(tasks));
}

// Turns a cancelled show into an early release of the screen. Cancellation arrives as a flag, so
// Cleanup can run before a new cancellation exception stops the calling flow; other exceptions
// pass straight through to Present.
platform::Task<> GenericRewardViewSystem::ShowResources(std::shared_ptr<Run> run, platform::CancellationToken hoverToken,
                                                        platform::CancellationToken token) {
    // The hover loops receive this linked token, so they stop when either the presentation or the
    // hover itself is cancelled.
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({token, hoverToken});
    const bool cancelled = co_await platform::SuppressCancellationThrow(
        ShowAllResourcesAnimated(run->settings, run->animationType, run->views, linked.Token(), token));
    if (!cancelled) co_return;
    Cleanup(*run);
    throw platform::OperationCanceledException();
}

// Every view gets the settings before it animates. Fly text has no show animation: it just
// activates the bare screen here and does its work in HideFlyTextResource. The other forms animate
// all views side by side, with the list index passed to each.
platform::Task<> GenericRewardViewSystem::ShowAllResourcesAnimated(Settings settings,
                                                                   ResourcePresentationAnimationType animationType,
                                                                   Views views, platform::CancellationToken hoverToken,
                                                                   platform::CancellationToken token) {
    std::vector<platform::Task<>> tasks;
    for (size_t i = 0; i < views.size(); ++i) {
        views[i]->SetPresentationAnimation(settings);
        if (animationType != ResourcePresentationAnimationType::FlyText)
            tasks.push_back(ShowAnimatedSingleResource(views[i], nullptr, static_cast<int32_t>(i), hoverToken, token));
    }
    if (animationType == ResourcePresentationAnimationType::FlyText) {
        if (GenericRewardScreen* screen = _screen.Get()) screen->ShowImmediateEmpty();
    }
    co_await WhenAllOf(std::move(tasks));
}

// Plays one view's show animation and then leaves it hovering. The task ends when the show does,
// not when the hover does.
platform::Task<> GenericRewardViewSystem::ShowAnimatedSingleResource(std::shared_ptr<IResourceView> resource,
                                                                     std::function<void()> onStartCallback, int32_t index,
                                                                     platform::CancellationToken hoverToken,
                                                                     platform::CancellationToken token) {
    if (!Exists(resource)) co_return;
    resource->ToggleContentVisibility(false);
    co_await resource->ShowAnimated(std::move(onStartCallback), index, token);
    // Tested again because the view may have been destroyed during its show animation.
    if (!Exists(resource)) co_return;
    // Set after the show so that the timeline repeats for the hover; AnimateResources sets it back
    // to None before the flight.
    if (auto* director = resource->GetTimelineDirector().Get()) director->extrapolationMode = platform::DirectorWrapMode::Loop;
    // Not awaited: the hover goes on until hoverToken is cancelled, and waiting for it would keep
    // the show from finishing.
    TaskExtensions::ForgetQuietly(resource->PlayHover(0, hoverToken), ForgetContexts::GenericRewardViewSystem2);
}

// Brings the views straight to the state a finished show leaves: content visible, timeline at its
// last frame, hover running.
void GenericRewardViewSystem::FastForwardResourceAnimations(const Views& resources, const Settings& settings,
                                                            platform::CancellationToken hoverToken) {
    for (const auto& view : resources) {
        if (!Exists(view)) continue;
        // Set again here because a press during the overlay's own animation comes before
        // ShowAllResourcesAnimated has given the views their settings.
        view->SetPresentationAnimation(settings);
        view->ToggleContentVisibility(true);
        if (auto* director = view->GetTimelineDirector().Get()) {
            // Jumps to the end and applies that frame at once; looping is switched on afterwards,
            // so the end time is not wrapped back to the start.
            director->SetTime(director->duration());
            director->Evaluate();
            director->extrapolationMode = platform::DirectorWrapMode::Loop;
        }
        TaskExtensions::ForgetQuietly(view->PlayHover(0, hoverToken), ForgetContexts::GenericRewardViewSystem3);
    }
}

// Tells for a resource type where it flies, whether the target is adjusted to the canvas or to the
// camera, which particle clip carries it and what to call on arrival. Types without a case return
// a default FlightTarget; AnimateResources counts a reward without a target at once.
GenericRewardViewSystem::FlightTarget GenericRewardViewSystem::GetFlightTarget(const Run& run, ResourceType type) const {
    FlightTarget flight;
    const auto& locators = *run.locators;
    auto resourceHud = run.resourceHud;
    auto bottomHud = run.bottomHud;
    // Binds a HUD gain method into a callback. The captured shared pointer keeps the HUD object
    // alive until the flight is over. Without a HUD the callback is empty, so it must be tested
    // before it is called.
    auto onResourceHud = [resourceHud](void (IResourceHudScreen::*gain)()) -> std::function<void()> {
        if (!resourceHud) return {};
        return [resourceHud, gain] { ((*resourceHud).*gain)(); };
    };
    auto onBottomHud = [bottomHud](void (IHudScreen::*gain)()) -> std::function<void()> {
        if (!bottomHud) return {};
        return [bottomHud, gain] { ((*bottomHud).*gain)(); };
    };
    switch (type) {
        case ResourceType::Coins:
            flight = {locators.GetCoinsLocator(), false, ParticleClip::ResourceToCoins,
                      onResourceHud(&IResourceHudScreen::CoinsGainAnimation)};
            break;
        case ResourceType::Gems:
            flight = {locators.GetGemsLocator(), false, ParticleClip::ResourceToGems,
                      onResourceHud(&IResourceHudScreen::GemsGainAnimation)};
            break;
        case ResourceType::Energy:
            flight = {locators.GetEnergyLocator(), false, ParticleClip::ResourceToEnergy,
                      onResourceHud(&IResourceHudScreen::EnergyGainAnimation)};
            break;
        case ResourceType::Experience:
            flight = {locators.GetExperienceLocator(), false, ParticleClip::ResourceToExperience,
                      onResourceHud(&IResourceHudScreen::ExperienceGainAnimation)};
            break;
        case ResourceType::Remnant:
            flight = {locators.GetRemnantLocator(), false, std::nullopt, onResourceHud(&IResourceHudScreen::RemnantGainAnimation)};
            break;
        case ResourceType::Gear:
        // Gear and its duplicates fly to the same button on the bottom HUD. With no clip, the view
        // itself makes the flight.
        case ResourceType::GearDuplicates:
            flight = {locators.GetCharacterButtonLocator(), true, std::nullopt, onBottomHud(&IHudScreen::GearGainAnimation)};
            break;
        case ResourceType::ReviveTokens:
            flight = {locators.GetEvolveButtonLocator(), false, ParticleClip::ResourceToReviveTokens,
                      onResourceHud(&IResourceHudScreen::ReviveTokensGainAnimation)};
            break;
        case ResourceType::SilverKeycard:
        case ResourceType::GoldenKeycard:
            flight = {locators.GetStoreButtonLocator(), true, std::nullopt, onBottomHud(&IHudScreen::StoreGainAnimation)};
            break;
        case ResourceType::QuestToken: {
            // The target comes from a service rather than the locators. Without the service it
            // stays null, and the reward is then counted without a flight. No HUD callback goes
            // with it.
            platform::Transform* target = nullptr;
            if (_deps.sellXProxyService) target = _deps.sellXProxyService->GetQuestTokenTarget()().Get();
            flight = {target, false, ParticleClip::ResourceToQuestToken, {}};
            break;
        }
        default:
            break;
    }
    return flight;
}

// Launches the views one after another toward their counters and waits until all flights have
// ended. Each reward is settled on one of these paths: cancelled, view gone, no target, particles,
// or the view flying itself. Needs non-null locators.
platform::Task<> GenericRewardViewSystem::AnimateResources(std::shared_ptr<Run> run,
                                                           platform::CancellationTokenSource hoverCancellation,
                                                           platform::CancellationToken token) {
    const auto& handles = run->data->completeHandles;
    const bool isInUISpace = run->locators->IsInUISpace();
    std::vector<platform::Task<>> flights;
    for (size_t i = 0; i < run->views.size(); ++i) {
        const auto& view = run->views[i];
        // The delay comes before each view, the first included: three views start after one, two
        // and three delays. Its cancellation is suppressed so that the branch below can settle the
        // handles instead of being jumped over by an exception.
        co_await platform::SuppressCancellationThrow(
            platform::Delay(run->settings->hideDelayBetweenRewards, platform::DelayType::Scaled, token));
        // Completes all handles, including those of rewards not yet launched, and starts no
        // further flight. Flights under way hold the same token.
        if (token.IsCancellationRequested()) {
            CompleteAll(handles);
            if (Exists(view)) view->HideImmediate();
            co_return;
        }
        // Looked up before the existence test, because a destroyed view's reward must still be
        // completed and its data can still be read.
        auto handle = FindHandle(*view, handles);
        if (!Exists(view)) {
            // A view destroyed on the way still lands its reward in the counter; the rest fly on.
            if (handle) handle->Complete();
            GameLogger::LogWarning(platform::Format("[{0}] A view of resource {1} is gone before its flight", kSystemName,
                                                    ToString(view->GetResourceType())));
            continue;
        }
        // Ends the looping set for the hover, so the timeline no longer repeats during the flight.
        if (auto* director = view->GetTimelineDirector().Get()) director->extrapolationMode = platform::DirectorWrapMode::None;
        view->ToggleContentVisibility(true);
        view->SetPresentationAnimation(run->settings);

        FlightTarget flight = GetFlightTarget(*run, view->GetResourceType());
        // The target may be missing for the type or may have been destroyed while earlier views
        // were launched.
        if (!flight.target || flight.target->IsDestroyed()) {
            // Nothing to fly to: the view goes and its reward counts at once.
            view->HideImmediate();
            if (handle) handle->Complete();
            GameLogger::LogWarning(platform::Format("[{0}] No fly target for resource {1}; it is counted without a flight",
                                                    kSystemName, ToString(view->GetResourceType())));
            continue;
        }
        platform::RectTransform* root = _deps.uiRootService ? _deps.uiRootService->GetRootTransform() : nullptr;
        // Converts the target's position into the space the flight uses; buttons flagged toCanvas
        // go through the canvas conversion, the other targets through the camera one.
        const platform::Vector3 target =
            flight.toCanvas ? CanvasHelper::GetAdjustedPositionToCanvas(root, flight.target->position(), *run->locators)
                            : CanvasHelper::GetAdjustedPositionToCamera(root, flight.target->position(), *run->locators);
        // Without a particle controller for the clip the view flies to its counter itself.
        const bool hasParticles = flight.particleClip && _deps.particleSystem->HasController(*flight.particleClip, std::nullopt);
        // Warns only where a clip was named but has no controller. Types that have no clip, such
        // as gear, fly as views by design and stay silent.
        if (flight.particleClip && !hasParticles)
            GameLogger::LogWarning(platform::Format("[{0}] No particles for resource {1}; its view flies instead", kSystemName,
                                                    ToString(view->GetResourceType())));
        // Handle and arrival callback go with whichever object makes the flight, so the counter
        // reacts when that one lands. For particles, the start position is read before the view's
        // content is hidden.
        if (hasParticles) {
            flights.push_back(PlayParticlesSequence(PARTICLES_PER_FLIGHT, view->gameObject()->transform()->position(), target,
                                                    *flight.particleClip, std::nullopt, handle, flight.arrivalCallback, token));
            view->HideResourceContentRoot();
        } else {
            view->SetAnimationToPos(target, !isInUISpace);
            flights.push_back(view->HideAnimated(nullptr, static_cast<int32_t>(i), handle, flight.arrivalCallback, token));
        }
    }
    // Cancelled after the last launch, so views still waiting for their turn keep hovering through
    // the delays.
    hoverCancellation.Cancel();
    // Cancelled flights do not throw from here; the calling flow continues, and Present completes
    // whatever handles remain.
    co_await platform::SuppressCancellationThrow(WhenAllOf(std::move(flights)));
}

// Sends a burst of particles in place of the view and completes the handle when the first of them
// dies, or at the end if none did.
platform::Task<> GenericRewardViewSystem::PlayParticlesSequence(int32_t amount, platform::Vector3 start, platform::Vector3 target,
                                                                ParticleClip particleClip, ParticleClipId particleClipId,
                                                                std::shared_ptr<ICompleteHandle> completeHandle,
                                                                std::function<void()> particleDiedCallback,
                                                                platform::CancellationToken token) {
    // The callback and this coroutine share one slot for the handle. Whoever empties it first
    // completes the handle, and later readers find null.
    auto held = std::make_shared<std::shared_ptr<ICompleteHandle>>(std::move(completeHandle));
    auto haptics = _deps.hapticFeedbackHandler;
    _deps.particleSystem->SetTarget(target, particleClip, particleClipId, {});
    ParticleEmissionData emission;
    emission.from = start;
    emission.particleNo = amount;
    // Runs for each particle that dies. With three particles, the first completes the handle and
    // empties the slot; the second and third skip that step but still play the HUD reaction and
    // the haptic pulse.
    emission.particleDeathCallback = [held, particleDiedCallback, haptics] {
        if (auto handle = std::exchange(*held, nullptr)) handle->Complete();
        if (particleDiedCallback) particleDiedCallback();
        if (haptics)
            haptics->Invoke(HapticServiceActivateRequest{HapticFeedbackData::ActionsUsingHaptic::CoinAnimations, 0, {}});
    };
    // Suppressed so that a cancelled emission still reaches the stop and the final completion
    // below.
    co_await platform::SuppressCancellationThrow(
        _deps.particleSystem->EmitParticles(std::move(emission), particleClip, particleClipId, token));
    if (token.IsCancellationRequested()) _deps.particleSystem->Stop(particleClip, particleClipId);
    // A flight that ended with no particle arrived (stopped, or none emitted) still counts its reward.
    if (auto handle = std::exchange(*held, nullptr)) handle->Complete();
}

// Places the texts at their locators in sorted order and plays their hide animation, which is the
// whole visible life of a fly text.
platform::Task<> GenericRewardViewSystem::HideFlyTextResource(std::shared_ptr<Run> run, platform::CancellationToken token) {
    if (GenericRewardScreen* screen = _screen.Get()) screen->ShowImmediateEmpty();
    // Empty when the data is not FlyTextPresentationData; no text is played in that case.
    const auto sorted = GetSortedListForFlyTextResources(run->views, *run->data);
    const auto* flyText = dynamic_cast<const FlyTextPresentationData*>(run->data.get());
    std::vector<platform::Task<>> tasks;
    for (size_t i = 0; i < sorted.size(); ++i) {
        const auto& view = sorted[i];
        view->SetPresentationAnimation(run->settings);
        view->ToggleContentVisibility(true);
        const ResourceKey key{view->GetResourceType(), view->ResourceId()};
        // Starting value for a reward without a locator; a found entry replaces it below. The
        // common offset is added in both cases.
        platform::Vector3 position = run->locators->GetCenterPosition();
        if (!flyText) continue;
        auto found = flyText->resourceLocators.find(key);
        if (found != flyText->resourceLocators.end()) {
            position = found->second.position;
        } else {
            GameLogger::LogWarning(platform::Format("[{0}] Can't find locator for resource {1}. Using center position!",
                                                    kSystemName, ToString(view->GetResourceType())));
        }
        view->SetIsInLocalSpace(true);
        view->SetResourcePosition(position + flyText->flyTextOffset);
        // The views were created without a prefix, so a text value of "250" becomes "+250" here
        // and the sign is not doubled.
        view->SetTextValue(platform::Format("+{0}", view->GetTextValue()));
        // The callback is handed to the view itself, so a strong pointer inside it could keep the
        // view alive through its own callback.
        std::weak_ptr<IResourceView> weak = view;
        auto activate = [weak] {
            auto shown = weak.lock();
            if (Exists(shown)) shown->gameObject()->SetActive(true);
        };
        // The index is the place in the sorted list, not in run->views. The handle is null, as fly
        // text completes none.
        tasks.push_back(view->HideAnimated(activate, static_cast<int32_t>(i), nullptr, nullptr, token));
    }
    co_await WhenAllOf(std::move(tasks));
}

// Orders the views by the order number in their locators and drops none, except that data of
// another class gives an empty list.
GenericRewardViewSystem::Views GenericRewardViewSystem::GetSortedListForFlyTextResources(
    const Views& resources, const RewardPresentationDataBase& data) const {
    const auto* flyText = dynamic_cast<const FlyTextPresentationData*>(&data);
    std::vector<std::pair<std::shared_ptr<IResourceView>, int64_t>> ordered;
    if (!flyText) return {};
    for (const auto& view : resources) {
        const ResourceKey key{view->GetResourceType(), view->ResourceId()};
        auto found = flyText->resourceLocators.find(key);
        if (found != flyText->resourceLocators.end()) {
            ordered.emplace_back(view, found->second.order);
        } else {
            GameLogger::LogWarning(platform::Format("[{0}] Can't find locator for resource {1}. Using max int as order!",
                                                    kSystemName, ToString(view->GetResourceType())));
            // The largest 32-bit signed value, which puts views without a locator behind those
            // with a smaller order.
            ordered.emplace_back(view, 2147483647);
        }
    }
    // Stable, so equal orders keep the order in which the views were created: views A, B, C, D
    // with orders 2, none, 1, 1 come out as C, D, A, B.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    Views sorted;
    for (auto& [view, order] : ordered) sorted.push_back(view);
    return sorted;
}

}  // namespace quorvex
