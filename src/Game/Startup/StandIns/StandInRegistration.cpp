#include "Game/Startup/StandIns/StandInRegistration.h"

#include <memory>

#include "Game/Startup/StandIns/StandInAdConsentSystem.h"
#include "Game/Startup/StandIns/StandInAdSystem.h"
#include "Game/Startup/StandIns/StandInAdvertisingIDService.h"
#include "Game/Startup/StandIns/StandInAnalyticsService.h"
#include "Game/Startup/StandIns/StandInAttributionService.h"
#include "Game/Startup/StandIns/StandInBadgeSystem.h"
#include "Game/Startup/StandIns/StandInCloudSaveSystem.h"
#include "Game/Startup/StandIns/StandInGameAnalyticsSystem.h"
#include "Game/Startup/StandIns/StandInLoadingAnalytics.h"
#include "Game/Startup/StandIns/StandInResourceConverterSystem.h"
#include "Game/Startup/StandIns/StandInResourceDispenser.h"
#include "Game/Startup/StandIns/StandInResourceSquash.h"
#include "Game/Startup/StandIns/StandInSellXStateSystem.h"
#include "Game/Startup/StandIns/StandInSellXSystem.h"
#include "Game/Startup/StandIns/StandInSocialLoginManagement.h"
#include "Game/Startup/StandIns/StandInSocialLoginSystem.h"
#include "Game/Startup/StandIns/StandInStartupProfile.h"
#include "Resource/Parsing/ResourceStringParser.h"

namespace quorvex {
namespace {

// The plain parser, without the gear tables of the rewards subsystem.
void RegisterPlainResourceParser(platform::ContainerBuilder& builder) {
    builder.Register<ResourceStringParser>(platform::Lifetime::Singleton,
                                           [](platform::IObjectResolver&) { return std::make_shared<ResourceStringParser>(); })
        .As<IResourceStringParser>();
}

}  // namespace

void RegisterRootStandIns(platform::ContainerBuilder& builder, const std::filesystem::path& cloudFolder) {
    StandInAnalyticsService::Register(builder);
    StandInLoadingAnalytics::Register(builder);
    StandInSocialLoginManagement::Register(builder);
    StandInCloudSaveSystem::Register(builder, cloudFolder);
    StandInAttributionService::Register(builder);
    StandInAdConsentSystem::Register(builder);
    StandInAdvertisingIDService::Register(builder);
}

void RegisterGameStandIns(platform::ContainerBuilder& builder, const StandInSettings& settings) {
    RegisterPlainResourceParser(builder);
    StandInResourceSquash::Register(builder);
    StandInResourceDispenser::Register(builder);
    StandInGameAnalyticsSystem::Register(builder);
    StandInSellXStateSystem::Register(builder);
    StandInSellXSystem::Register(builder);
    StandInStartupProfile::Register(builder);
    StandInSocialLoginSystem::Register(builder, settings.persistentDataFolder);
    StandInBadgeSystem::Register(builder);
    StandInResourceConverterSystem::Register(builder);
    StandInAdSystem::Register(builder);
}

}  // namespace quorvex
