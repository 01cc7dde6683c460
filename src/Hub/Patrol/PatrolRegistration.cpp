/*
 * Registers factories that build the two patrol states together with their dependencies. Each
 * factory first fills the shared part through one template, then adds the services of its own
 * popup. The chapter and gear configurations are handed in by the caller and captured, while the
 * other services come from the resolver when a state is created. The patrol state also receives a
 * callback that pushes the quick patrol through the game manager, so it needs no direct link to
 * the manager.
 */
#include "Hub/Patrol/PatrolRegistration.h"

#include <utility>

#include "Game/GameManager/IGameManager.h"
#include "Hub/Patrol/GameStatePatrol.h"
#include "Hub/Patrol/GameStateQuickPatrol.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

namespace {

using D = PatrolDependencies;

// Fills the part both popups read into a popup's own record.
template <typename Own>
Own ResolvePatrolDependencies(IObjectResolver& r, const std::shared_ptr<const ChapterConfiguration>& chapters,
                              const std::shared_ptr<const AllGearsConfiguration>& allGears) {
    // Own must have the fields of PatrolDependencies, which both records get by inheritance. A new
    // shared dependency is filled here once and reaches both popups.
    Own d;
    d.buttonClickedSubscriber = r.Resolve<platform::ISubscriber<ButtonClickedMessage>>();
    d.screenSystem = r.Resolve<IScreenSystem>();
    d.timeSystem = r.Resolve<ITimeSystem>();
    d.getPatrolTimes = r.Resolve<D::PatrolTimesHandler>();
    d.playerStateSystem = r.Resolve<IPlayerStateSystem>();
    // Both popups share these configuration objects; the copied pointers keep them alive as long
    // as a state exists.
    d.chapterConfiguration = chapters;
    d.allGearsConfiguration = allGears;
    d.gearDataSource = r.Resolve<IDataCollectionSource<std::string, GearData>>();
    d.random = r.Resolve<IRandomSource>();
    d.present = r.Resolve<D::PresentHandler>();
    return d;
}

}  // namespace

void RegisterPatrol(platform::ContainerBuilder& builder, std::shared_ptr<const ChapterConfiguration> chapterConfiguration,
                    std::shared_ptr<const AllGearsConfiguration> allGearsConfiguration) {
    // Transient gives each resolve a fresh state, so a leftover button name, screen reference or
    // gear list does not pass from one popup to the next.
    builder
        .Register<GameStatePatrol>(
            Lifetime::Transient,
            [chapterConfiguration, allGearsConfiguration](IObjectResolver& r) {
                auto d = ResolvePatrolDependencies<GameStatePatrol::Dependencies>(r, chapterConfiguration,
                                                                                  allGearsConfiguration);
                d.setPatrolTimes = r.Resolve<D::SetPatrolTimesHandler>();
                d.dispense = r.Resolve<D::DispenseHandler>();
                d.rewardViewSystem = r.Resolve<IRewardViewSystem>();
                // TryResolve is used for a service that may be missing from the container, in
                // which case the field stays empty.
                d.localization = r.TryResolve<D::LocalizationHandler>();
                // The manager owns the state while it runs, so the state does not own the manager.
                std::weak_ptr<IGameManager> manager = r.Resolve<IGameManager>();
                d.pushQuickPatrol = [manager](GameStateQuickPatrolContext context, platform::CancellationToken token) {
                    auto live = manager.lock();
                    // If the manager is gone, the caller gets a finished task: its await returns
                    // at once, no popup opens and onRewardsGranted is not called.
                    if (!live) return platform::Task<>::Completed();
                    return live->EnqueuePushState<GameStateQuickPatrol>(std::move(context), std::move(token));
                };
                return std::make_shared<GameStatePatrol>(std::move(d));
            })
        .AsSelf();
    builder
        .Register<GameStateQuickPatrol>(Lifetime::Transient,
                                        [chapterConfiguration, allGearsConfiguration](IObjectResolver& r) {
                                            auto d = ResolvePatrolDependencies<GameStateQuickPatrol::Dependencies>(
                                                r, chapterConfiguration, allGearsConfiguration);
                                            d.inventory = r.Resolve<IPlayerInventorySystem>();
                                            // The four services fetched with TryResolve are those
                                            // the quick popup tests for null before use. Moving
                                            // another dependency to TryResolve needs such a test
                                            // at its uses as well.
                                            d.adSystem = r.TryResolve<IAdSystemRequests>();
                                            d.globalData = r.TryResolve<IDataSource<GameGlobalData>>();
                                            d.busySpinner = r.TryResolve<IBusySpinnerSystem>();
                                            d.haptics = r.TryResolve<D::HapticHandler>();
                                            return std::make_shared<GameStateQuickPatrol>(std::move(d));
                                        })
        .AsSelf();
}

}  // namespace quorvex
