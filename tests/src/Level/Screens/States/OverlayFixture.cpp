/*
 * Builds the small game world that overlay tests run in. SetUp loads the screen configuration from
 * content, builds a container around the fakes the world owns, and then creates the manager, the
 * screen system and a root state that waits until it is cancelled. The container comes before the
 * manager because the manager is constructed with it.
 */
#include "OverlayFixture.h"

#include <stdexcept>

#include "Level/Screens/LevelScreenRegistration.h"

namespace overlayfixtures {

void OverlayWorld::SetUp() {
    // Set first, because the Load below names its asset relative to the content folder.
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    auto configuration =
        platform::BuiltinAssets::Load<quorvex::QuorvexScreenConfiguration>("Level/QuorvexScreenConfiguration");
    if (configuration.IsNull()) throw std::runtime_error("no Level/QuorvexScreenConfiguration in content");
    scope = platform::Container::Build([this](platform::ContainerBuilder& builder) {
        builder.RegisterInstance<platform::ISubscriber<quorvex::ButtonClickedMessage>>(clicks).AsSelf();
        builder.RegisterInstance<platform::ISubscriber<quorvex::ToggleSwitchedMessage>>(toggles).AsSelf();
        builder.RegisterInstance<quorvex::MenuScreen::PlaySoundHandler>(sounds).AsSelf();
        builder
            .RegisterInstance<platform::IRequestHandler<quorvex::HapticServiceActivateRequest,
                                                        quorvex::HapticServiceActivateResponse>>(haptics)
            .AsSelf();
        builder
            .RegisterInstance<platform::IRequestHandler<quorvex::SetHeartbeatModeRequest, quorvex::SetHeartbeatModeResponse>>(
                heartbeatMode)
            .AsSelf();
        builder.Register<StandInRootState>(platform::Lifetime::Transient,
                                           [](platform::IObjectResolver&) { return std::make_shared<StandInRootState>(); })
            .AsSelf();
        // The order matters: a test's own services go in first, then the game's registrations, and
        // the overrides last so that they can replace what the game registered.
        RegisterServices(builder);
        quorvex::RegisterLevelScreenGameServices(builder);
        OverrideServices(builder);
    });
    manager = std::make_shared<quorvex::GameManager>(
        scope, std::make_shared<platform::Broker<quorvex::GameStateChangedMessage>>());
    screens = std::make_shared<quorvex::QuorvexScreenSystem>(configuration, nullptr, nullptr, sounds, nullptr, nullptr,
                                                              nullptr, nullptr,
                                                              std::make_shared<quorvex::UIRootService>(nullptr));
    root = manager->StartWithState<StandInRootState, int>(0, {});
    // Steps once so that the root state is running before a test pushes over it.
    runtime.Step();
}

}  // namespace overlayfixtures
