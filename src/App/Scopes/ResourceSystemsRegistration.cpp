/*
 * Loads the reward content while the container is being built and registers the presenter, reward
 * view, parser and converter as singletons over it. Content is read at once, so a missing asset
 * throws during registration, not at the first reward shown. The factories run later: they capture
 * the loaded content and resolve their other services from the scope that builds them. Two loaders
 * serve the file, one handing out the asset itself and the other an independent copy.
 */
#include "App/Scopes/ResourceSystemsRegistration.h"

#include <memory>
#include <string>

#include "platform/Exceptions.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/messaging/IRequestHandler.h"

#include "Contracts/IGearProxyService.h"
#include "Contracts/ISellXProxyService.h"
#include "Data/Gear/AllGearsConfiguration.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/ResourceConverterSystem/ResourceConverterSystem.h"
#include "Rewards/GenericReward/GenericRewardViewSystem.h"
#include "Rewards/ResourceParser/ResourceParserSystem.h"
#include "Rewards/ResourcePresenter/ResourcePresenterSystem.h"
#include "UI/IUIRootService.h"
#include "UI/Screens/IScreenSystem.h"

namespace quorvex {

namespace {

using platform::IObjectResolver;
using platform::Lifetime;
// Shortens the As lists below, where a system is exposed under its own interface and also as the
// handler of individual request types.
template <typename Request, typename Response>
using Handler = platform::IRequestHandler<Request, Response>;

// Copies the asset's value into a new shared object, so the result has its own lifetime, apart
// from the asset handle that ends with this function. T has to be copyable.
template <typename T>
std::shared_ptr<const T> LoadConfiguration(const std::string& name) {
    auto asset = platform::BuiltinAssets::Load<T>(name);
    // Must come before the dereference below, which needs a loaded asset; the message carries the
    // name, so the absent content can be identified.
    if (asset.IsNull()) throw platform::InvalidOperationException("The content has no " + name);
    return std::make_shared<const T>(*asset.Get());
}

// The content's asset itself, which keeps the templates it names alive.
template <typename T>
std::shared_ptr<const T> SharedContent(const std::string& name) {
    auto asset = platform::BuiltinAssets::Load<T>(name).Lock();
    // Callers can use the returned pointer without a null check, because a failed load leaves by
    // this exception.
    if (!asset) throw platform::InvalidOperationException("The content has no " + name);
    return asset;
}

}  // namespace

// Both presenter assets are loaded before the first Register call, so if either is absent nothing
// has been registered yet. The reward view asset is loaded after it, so its absence throws with
// the presenter already in the builder.
void RegisterResourcePresentation(platform::ContainerBuilder& builder) {
    auto styles = SharedContent<ResourcePresentationStyleConfiguration>("Rewards/ResourcePresentationStyleConfiguration");
    auto looks = SharedContent<ResourcePresentationDataConfiguration>("Rewards/ResourcePresentationDataConfiguration");
    // The captures are shared pointers held by value: they keep the content alive for as long as
    // the factory exists, well past the return of this function.
    builder.Register<ResourcePresenterSystem>(Lifetime::Singleton, [styles, looks](IObjectResolver& r) {
               ResourcePresenterSystem::Dependencies d;
               d.resourceStyleConfiguration = styles;
               d.resourcePresentationDataConfiguration = looks;
               d.resourceFormattingHandler = r.Resolve<ResourcePresenterSystem::FormatHandler>();
               d.resourceRangeFormattingHandler = r.Resolve<ResourcePresenterSystem::RangeFormatHandler>();
               d.allowanceConvertHandler = r.Resolve<ResourcePresenterSystem::AllowanceConvertHandler>();
               d.allowanceRandomRangeHandler = r.Resolve<ResourcePresenterSystem::AllowanceRangeHandler>();
               d.gearProxyService = r.Resolve<IGearProxyService>();
               d.gearDataSource = r.Resolve<ResourcePresenterSystem::GearDataSource>();
               return std::make_shared<ResourcePresenterSystem>(std::move(d));
           })
        .As<IResourcePresenterSystem, Handler<ResourcePresentRequest, ResourcePresentResponse>,
            Handler<ResourceGraphicRequest, ResourceGraphicResponse>>();

    auto rewardViews = SharedContent<GenericRewardViewConfiguration>("Rewards/GenericRewardViewConfiguration");
    builder.Register<GenericRewardViewSystem>(Lifetime::Singleton, [rewardViews](IObjectResolver& r) {
               GenericRewardViewSystem::Dependencies d;
               d.screenSystem = r.Resolve<IScreenSystem>();
               d.particleSystem = r.Resolve<IParticleSystem>();
               d.uiRootService = r.Resolve<IUIRootService>();
               d.gearProxyService = r.Resolve<IGearProxyService>();
               d.sellXProxyService = r.Resolve<ISellXProxyService>();
               d.resourcePresenter = r.Resolve<GenericRewardViewSystem::PresentHandler>();
               // Asked for with TryResolve, unlike the other services here, which makes haptics
               // the one optional dependency of the reward view.
               d.hapticFeedbackHandler = r.TryResolve<GenericRewardViewSystem::HapticHandler>();
               d.configuration = rewardViews;
               return std::make_shared<GenericRewardViewSystem>(std::move(d));
           })
        .As<IRewardViewSystem>();
}

// Takes copies of its tables through LoadConfiguration, where the presentation side shares the
// assets.
void RegisterResourceParserAndConverter(platform::ContainerBuilder& builder) {
    auto allGears = LoadConfiguration<AllGearsConfiguration>("Rewards/AllGearsConfiguration");
    builder.Register<ResourceParserSystem>(Lifetime::Singleton, [allGears](IObjectResolver& r) {
               return std::make_shared<ResourceParserSystem>(
                   r.Resolve<ResourceParserSystem::GearDataSource>(), r.Resolve<ResourceParserSystem::GearWeightsDataSource>(), allGears,
                   r.Resolve<ResourceParserSystem::RandomDistributionSource>(), r.Resolve<IRandomSource>());
           })
        .As<IResourceParserSystem>();

    auto allowances = LoadConfiguration<ResourceAllowanceConfiguration>("Rewards/ResourceAllowanceConfiguration");
    auto rounding = LoadConfiguration<ResourceRoundingConfiguration>("Rewards/ResourceRoundingConfiguration");
    builder.Register<ResourceConverterSystem>(Lifetime::Singleton, [allowances, rounding](IObjectResolver& r) {
               auto players = r.Resolve<IPlayerStateSystem>();
               // The chapter is passed as a callback and not as a number, so the singleton sees
               // the current selection whenever it asks, even after the player changes chapter.
               // The callback's captured pointer also keeps the player state system alive. The
               // format handler is optional, as TryResolve shows.
               return std::make_shared<ResourceConverterSystem>(
                   allowances, rounding, [players] { return players->GetCurrentSelectedChapter(); },
                   r.TryResolve<ResourceConverterSystem::FormatHandler>());
           })
        .As<IResourceConverterSystem, Handler<AllowanceConvertRequest, AllowanceConvertResponse>,
            Handler<ResourceSquashConvertRequest, ResourceSquashConvertResponse>,
            Handler<AllowanceRandomRangeConvertRequest, AllowanceRandomRangeConvertResponse>,
            Handler<RevertToAllowanceRequest, RevertToAllowanceResponse>>();
}

}  // namespace quorvex
