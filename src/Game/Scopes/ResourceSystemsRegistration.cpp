/*
 * Registers two singletons with the container: one that parses resources and one that converts
 * them. Their configuration tables are loaded while registration runs, but the objects are built
 * later by factories that capture those tables. Missing content therefore fails here, not at the
 * first resolve.
 */
#include "Game/Scopes/ResourceSystemsRegistration.h"

#include <memory>
#include <string>

#include "platform/Exceptions.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/messaging/IRequestHandler.h"

#include "Data/Gear/AllGearsConfiguration.h"
#include "Game/Player/IPlayerStateSystem.h"
#include "Game/ResourceConverterSystem/ResourceConverterSystem.h"
#include "Resource/ResourceParser/ResourceParserSystem.h"

namespace quorvex {

namespace {

using platform::IObjectResolver;
using platform::Lifetime;
template <typename Request, typename Response>
using Handler = platform::IRequestHandler<Request, Response>;

template <typename T>
std::shared_ptr<const T> LoadConfiguration(const std::string& name) {
    // The null test has to come before the dereference below. With no asset called
    // "Rewards/ResourceRoundingConfiguration", for example, the exception reads "The content has
    // no Rewards/ResourceRoundingConfiguration".
    auto asset = platform::BuiltinAssets::Load<T>(name);
    if (asset.IsNull()) throw platform::InvalidOperationException("The content has no " + name);
    // Makes a const copy owned by the shared_ptr, so the factories and systems share one record
    // that none of them can change through it.
    return std::make_shared<const T>(*asset.Get());
}

}  // namespace

void RegisterResourceParserAndConverter(platform::ContainerBuilder& builder) {
    auto allGears = LoadConfiguration<AllGearsConfiguration>("Rewards/AllGearsConfiguration");
    // The other dependencies are resolved inside the factory, so they need not be registered yet
    // when this line runs.
    builder.Register<ResourceParserSystem>(Lifetime::Singleton, [allGears](IObjectResolver& r) {
               return std::make_shared<ResourceParserSystem>(
                   r.Resolve<ResourceParserSystem::GearDataSource>(), r.Resolve<ResourceParserSystem::GearWeightsDataSource>(), allGears,
                   r.Resolve<ResourceParserSystem::RandomDistributionSource>(), r.Resolve<IRandomSource>());
           })
        .As<IResourceParserSystem>();

    // The parser is already registered by now, so a throw from this load or the next leaves the
    // builder with the parser but no converter.
    auto allowances = LoadConfiguration<ResourceAllowanceConfiguration>("Rewards/ResourceAllowanceConfiguration");
    auto rounding = LoadConfiguration<ResourceRoundingConfiguration>("Rewards/ResourceRoundingConfiguration");
    builder.Register<ResourceConverterSystem>(Lifetime::Singleton, [allowances, rounding](IObjectResolver& r) {
               // The player system is resolved once, but the callback below asks it for the
               // chapter on every call, so a later change of selection is seen.
               auto players = r.Resolve<IPlayerStateSystem>();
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
