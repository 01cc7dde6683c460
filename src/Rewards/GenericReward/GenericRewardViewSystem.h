/*
 * Splits a reward presentation into awaitable steps that pass one shared Run along, so the views,
 * settings and HUDs gathered for it stay alive while a step holding the Run is suspended. What
 * belongs to one presentation sits in Run; what presentations have in common, such as the screen,
 * the hold count and the settings by animation type, sits in the system itself. Steps that take a
 * plain Run reference do not keep it alive, so their caller must. Cancellation tokens are handed
 * down from step to step, with separate ones where hovering or skipping can end before the
 * presentation does.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Contracts/IGearProxyService.h"
#include "Contracts/IResourceView.h"
#include "Contracts/IRewardViewSystem.h"
#include "Contracts/ISellXProxyService.h"
#include "GameParticles/GameParticleSystemBase.h"
#include "Messages/App/Haptics.h"
#include "Messages/Resource/Presentation.h"
#include "Rewards/GenericReward/GenericRewardScreen.h"
#include "Rewards/GenericReward/GenericRewardViewConfiguration.h"
#include "UI/IUIRootService.h"
#include "UI/Screens/IScreenSystem.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// Shows granted rewards on the shared reward screen, from given positions or as floating texts,
// sends each to its counter as particles or by moving its view and completes the reward's
// handle when it lands. Presentations may overlap: they share one screen, which the last one to
// end hides and disposes. However a presentation ends (finished, cancelled or failed) it lets go
// of the screen once and leaves no handle of its record open, except the floating texts, which
// complete none.
class GenericRewardViewSystem final : public IRewardViewSystem, public platform::IDisposable {
public:
    using Views = std::vector<std::shared_ptr<IResourceView>>;
    using PresentHandler = platform::IRequestHandler<ResourcePresentRequest, ResourcePresentResponse>;
    using HapticHandler = platform::IRequestHandler<HapticServiceActivateRequest, HapticServiceActivateResponse>;
    using Settings = std::shared_ptr<ResourcePresentationAnimation>;
    using Handles = ResourceKeyMap<std::shared_ptr<ICompleteHandle>>;

    static constexpr int32_t PARTICLES_PER_FLIGHT = 10;

    // Held as shared pointers, so these services live at least as long as the system. Only the two
    // members marked optional are meant to be null.
    struct Dependencies {
        std::shared_ptr<IScreenSystem> screenSystem;
        std::shared_ptr<IParticleSystem> particleSystem;
        std::shared_ptr<IUIRootService> uiRootService;
        std::shared_ptr<IGearProxyService> gearProxyService;
        // Optional: without it quest tokens have no target.
        std::shared_ptr<ISellXProxyService> sellXProxyService;
        std::shared_ptr<PresentHandler> resourcePresenter;
        // Optional: without it the arrivals give no haptics.
        std::shared_ptr<HapticHandler> hapticFeedbackHandler;
        std::shared_ptr<const GenericRewardViewConfiguration> configuration;
    };

    explicit GenericRewardViewSystem(Dependencies dependencies);

    // The arguments come by value because the task can outlive the caller's statement. Most of
    // them have a matching field in Run; showBadgesTask has none, so a step that gets only the Run
    // cannot reach it.
    platform::Task<> Present(std::shared_ptr<RewardPresentationDataBase> presentationDataBase,
                             std::shared_ptr<IResourceLocatorsController> resourceLocatorsController,
                             std::shared_ptr<IResourceHudScreen> resourceHudScreen, std::shared_ptr<IHudScreen> hudScreen,
                             std::shared_ptr<IHudScreen> bottomHudScreen, BadgesTask showBadgesTask,
                             BadgesTask hideBadgesTask, std::function<void()> onTapToCollectPressedMethod,
                             bool hideUIOnCompletion, platform::CancellationToken cancellationToken) override;
    void Dispose() override;

    int32_t consumersCount() const { return _consumersCount; }
    // Borrowed pointer: do not keep it beyond the presentation, since the last hold to go disposes
    // the screen.
    GenericRewardScreen* screen() const { return _screen.Get(); }

private:
    // One running presentation.
    struct Run {
        std::shared_ptr<RewardPresentationDataBase> data;
        ResourcePresentationAnimationType animationType{};
        Settings settings;
        std::shared_ptr<IResourceLocatorsController> locators;
        std::shared_ptr<IResourceHudScreen> resourceHud;
        std::shared_ptr<IHudScreen> hud;
        std::shared_ptr<IHudScreen> bottomHud;
        BadgesTask hideBadgesTask;
        std::function<void()> onTapToCollectPressed;
        bool hideUIOnCompletion = false;
        // Not owned; it stays null until a parent has been chosen for the animation type.
        platform::Transform* layoutParent = nullptr;
        Views views;
        // Makes Cleanup harmless to repeat for the same run. Without it a second call would give
        // up a hold that belongs to another presentation, and the screen could vanish while that
        // one still runs.
        bool released = false;
    };

    // Where one resource type flies and what greets it there.
    struct FlightTarget {
        // Null when the type has nowhere to fly, as with quest tokens when there is no
        // sellXProxyService.
        platform::Transform* target = nullptr;
        bool toCanvas = false;
        std::optional<ParticleClip> particleClip;
        // May be empty, and calling an empty std::function throws, so test it first.
        std::function<void()> arrivalCallback;
    };

    platform::Task<> RunPresentation(std::shared_ptr<Run> run, platform::CancellationToken token);
    GenericRewardScreen* CreateOrGetExistingScreen();
    platform::Transform* GetLayoutParentByAnimationType(ResourcePresentationAnimationType type) const;
    Views PresentImmediate(const std::shared_ptr<IResourceGroup>& resourceGroup, ResourcePresentationType presentationType,
                           ResourceStyle resourceStyle, platform::Transform* parent, bool withPrefix);
    // Lets go of the run's hold on the screen, once; the last hold hides and disposes it.
    void Cleanup(Run& run);

    platform::Task<> DoGenericWithScreen(std::shared_ptr<Run> run, platform::CancellationToken token);
    // Three tokens, so that the hover, the wait that a skip cuts short and the whole presentation
    // can each be cancelled separately.
    platform::Task<> DoShowAnimations(std::shared_ptr<Run> run, platform::CancellationToken hoverToken,
                                      platform::CancellationToken skipToken, platform::CancellationToken token);
    platform::Task<> DoGenericWithoutScreen(std::shared_ptr<Run> run, platform::CancellationToken token);
    platform::Task<> DoFlyText(std::shared_ptr<Run> run, platform::CancellationToken token);
    // This step and the two after it borrow the Run by reference: the caller has to await them
    // while it still holds its shared pointer.
    platform::Task<> HideUI(const Run& run, platform::CancellationToken token);
    platform::Task<> HandleHUDs(const Run& run, platform::CancellationToken token);
    platform::Task<> HideUIOnCompletion(const Run& run, platform::CancellationToken token);

    platform::Task<> ShowResources(std::shared_ptr<Run> run, platform::CancellationToken hoverToken,
                                   platform::CancellationToken token);
    // Works on its own copy of the view list, so a change to Run::views during the animation does
    // not disturb the iteration.
    platform::Task<> ShowAllResourcesAnimated(Settings settings, ResourcePresentationAnimationType animationType, Views views,
                                              platform::CancellationToken hoverToken, platform::CancellationToken token);
    platform::Task<> ShowAnimatedSingleResource(std::shared_ptr<IResourceView> resource, std::function<void()> onStartCallback,
                                                int32_t index, platform::CancellationToken hoverToken,
                                                platform::CancellationToken token);
    // Returns no task, so there is nothing to await, and it receives only the hover token, not the
    // presentation's own.
    void FastForwardResourceAnimations(const Views& resources, const Settings& settings,
                                       platform::CancellationToken hoverToken);
    // Takes the source rather than a token, which lets this step end the hover itself before the
    // views leave.
    platform::Task<> AnimateResources(std::shared_ptr<Run> run, platform::CancellationTokenSource hoverCancellation,
                                      platform::CancellationToken token);
    // Gets everything by value and no Run, so a flight depends on nothing that the presentation
    // may let go of; the shared pointer keeps the handle alive until the flight ends.
    platform::Task<> PlayParticlesSequence(int32_t amount, platform::Vector3 start, platform::Vector3 target,
                                           ParticleClip particleClip, ParticleClipId particleClipId,
                                           std::shared_ptr<ICompleteHandle> completeHandle,
                                           std::function<void()> particleDiedCallback, platform::CancellationToken token);
    platform::Task<> HideFlyTextResource(std::shared_ptr<Run> run, platform::CancellationToken token);
    // Builds a new list and leaves the order of the one passed in untouched.
    Views GetSortedListForFlyTextResources(const Views& resources, const RewardPresentationDataBase& data) const;
    FlightTarget GetFlightTarget(const Run& run, ResourceType type) const;

    Dependencies _deps;
    platform::ObjectRef<GenericRewardScreen> _screen;
    // The records are shared, not copied: Run::settings has the same pointer type, so changing a
    // record in place would also change it for other runs that use it.
    std::map<ResourcePresentationAnimationType, Settings> _settings;
    // Holds on _screen, one for each presentation that has not yet let go. With two overlapping,
    // the first Cleanup takes it from 2 to 1 and the screen stays; the second reaches 0 and the
    // screen goes.
    int32_t _consumersCount = 0;
};

}  // namespace quorvex
