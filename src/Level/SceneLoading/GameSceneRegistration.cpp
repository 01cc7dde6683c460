/*
 * Wires the game scene system into the container. When the container builds the system, the
 * factory wraps the chapter table, resolves the services and hands over a callback that adds the
 * background controller.
 */
#include "Level/SceneLoading/GameSceneRegistration.h"

#include <memory>

#include "platform/Exceptions.h"
#include "platform/di/IObjectResolver.h"

#include "DataSource/Remote/IDataXConfigSystem.h"
#include "Level/Run/Background/QuorvexBackgroundController.h"
#include "Level/SceneLoading/ChapterSceneConfiguration.h"
#include "Level/SceneLoading/GameSceneSystem.h"

namespace quorvex {

void RegisterGameSceneSystem(platform::ContainerBuilder& builder, platform::ObjectRef<platform::GameObject> cameraControllerPrefab,
                             platform::ObjectRef<ChapterConfiguration> chapterConfiguration) {
    builder
        .Register<GameSceneSystem>(
            platform::Lifetime::Singleton,
            [cameraControllerPrefab, chapterConfiguration](platform::IObjectResolver& r) {
                // Locked when the system is built, not at registration; from then on the adapter's
                // shared pointer keeps the table alive.
                std::shared_ptr<const ChapterConfiguration> table = chapterConfiguration.Lock();
                if (!table) throw platform::InvalidOperationException("The chapter configuration is missing");
                auto chapters = std::make_shared<ChapterSceneConfiguration>(table);
                GameSceneSystem::Dependencies deps;
                // TryResolve lets these two be absent, and the system tests both before use. The
                // services below are fetched with Resolve, as required ones.
                deps.resolution = r.TryResolve<platform::IRequestHandler<DisplayResolutionRequest, DisplayResolutionResponse>>();
                deps.resolutionChanges = r.TryResolve<platform::ISubscriber<DisplayResolutionChangedMessage>>();
                // The same adapter goes in twice: here for the background controller, and below
                // for the post-processing lookups.
                deps.configuration = GameSceneConfiguration{cameraControllerPrefab, chapters};
                deps.currentChapter = r.Resolve<IQuorvexBackgroundController::CurrentChapterHandler>();
                deps.chapterConfiguration = chapters;
                deps.playerStateSystem = r.Resolve<IPlayerStateSystem>();
                deps.globalData = r.Resolve<IDataXConfigSystem>()->GlobalDataSource();
                // Keeps the concrete controller type out of the system, which sees just the
                // interface.
                deps.addBackgroundController = [](platform::GameObject& node) -> IQuorvexBackgroundController* {
                    return node.AddComponent<QuorvexBackgroundController>();
                };
                return std::make_shared<GameSceneSystem>(std::move(deps));
            })
        .As<IGameSceneSystem, platform::IRequestHandler<GetQuorvexCameraRequest, GetQuorvexCameraResponse>, GameSceneSystem>();
}

}  // namespace quorvex
