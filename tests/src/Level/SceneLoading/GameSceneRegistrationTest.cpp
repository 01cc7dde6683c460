/*
 * Builds a container from the player state and game scene registrations, then takes the resolved
 * scene system through one full life. The test resolves it, changes the display resolution, tiles
 * a background, switches the camera on and off and disposes the scope. Camera rig, chapter
 * configuration and built-in data are loaded as shipped, while display resolution, remote
 * configuration, timing and chapter records come from fakes.
 */
#include "Level/SceneLoading/GameSceneRegistration.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/di/Container.h"
#include "platform/kits/remoteconfig/FakeRemoteConfigProvider.h"
#include "platform/kits/remoteconfig/RemoteConfigService.h"
#include "platform/messaging/AddBroker.h"
#include "platform/messaging/Broker.h"
#include "platform/render/Camera.h"
#include "platform/render/PostProcessing.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"

#include "Data/RemoteX/ChapterData.h"
#include "DataSource/Remote/DataX/DataXBuiltInSources.h"
#include "Game/PlayerState/PlayerStateRegistration.h"
#include "Level/Run/Background/QuorvexBackgroundController.h"
#include "Level/Run/Camera/QuorvexCameraController.h"
#include "Level/SceneLoading/GameSceneSystem.h"
#include "Shared/Templates/ObjectReferencesProvider.h"
#include "src/Game/PlayerState/PlayerStateHarness.h"
#include "support/FakeDataSource.h"
#include "support/FakeHandlers.h"
#include "support/FakeTimingService.h"
#include "support/RepoContent.h"

using namespace quorvex;

namespace quorvex::tests::GameSceneRegistrationTest {

namespace {

// The game scope's part that the scene system draws on, with the shipped camera rig and chapters.
struct GameSceneRegistrationTest : ::testing::Test {
    TempFolder folder;
    platform::Runtime runtime{platform::RuntimeOptions{folder.Path(), folder.Path(), {}, {}, {}}};
    // A member only so that its initialiser runs at this point, setting the content root before
    // the data sources and the container's assets are loaded.
    bool contentSet = [] {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        return true;
    }();
    std::shared_ptr<test_support::Services> services = test_support::HarnessServices();
    std::shared_ptr<platform::RemoteConfigService> remoteConfig =
        platform::RemoteConfigService::Create(std::make_shared<platform::FakeRemoteConfigProvider>());
    std::shared_ptr<IDataXConfigSystem> dataX =
        DataXBuiltInSources::Load().CreateConfigSystem(std::make_shared<support::FakeTimingService>(), remoteConfig);
    using ResolutionHandler = fakes::Handler<DisplayResolutionRequest, DisplayResolutionResponse>;
    std::shared_ptr<ResolutionHandler> resolution = std::make_shared<ResolutionHandler>();

    // Declared last because the build callback reads services, dataX and resolution, which must be
    // initialised by then.
    std::shared_ptr<platform::Container> scope = platform::Container::Build([this](platform::ContainerBuilder& builder) {
        platform::AddBroker<PlayerStateChangedMessage>(builder);
        platform::AddBroker<AppLifetimeEventMessage>(builder);
        platform::AddBroker<TutorialStepCompleteMessage>(builder);
        platform::AddBroker<QuestTrackingMessage>(builder);
        platform::AddBroker<ChapterScoreUpdatedMessage>(builder);
        platform::AddBroker<DisplayResolutionChangedMessage>(builder);
        // One services object answers both requests, so it is registered under two handler
        // interfaces.
        builder.RegisterInstance(services)
            .As<platform::IRequestHandler<LocalizationGetActiveLanguageRequest, LocalizationGetActiveLanguageResponse>,
                platform::IRequestHandler<GenerateIdStringRequest, GenerateIdStringResponse>>();
        builder.RegisterInstance(fakes::RecordTable<ChapterData>::Blank(9))
            .As<IDataCollectionSource<int32_t, ChapterData>>();
        builder.RegisterInstance(dataX).As<IDataXConfigSystem>();
        // Set before the registration, as the handler must be able to answer as soon as the scene
        // system asks for its first resolution. 1000 by 2000 gives the aspect 0.5.
        resolution->answer = [](const DisplayResolutionRequest&) { return DisplayResolutionResponse{{1000, 2000, 0.5f}}; };
        builder.RegisterInstance(resolution).As<platform::IRequestHandler<DisplayResolutionRequest, DisplayResolutionResponse>>();
        RegisterPlayerState(builder);
        RegisterGameSceneSystem(builder, platform::BuiltinAssets::Load<platform::GameObject>("Level/Camera/QuorvexCameraController"),
                                platform::BuiltinAssets::Load<ChapterConfiguration>("Level/ChapterConfiguration"));
    });
};

TEST_F(GameSceneRegistrationTest, TheScopeServesOneSceneSystemWithTheRealRigAndBackground) {
    auto system = scope->Resolve<IGameSceneSystem>();
    // Interface and concrete type must lead to the same object, otherwise two rigs and backgrounds
    // would be built.
    EXPECT_EQ(scope->Resolve<GameSceneSystem>().get(), system.get());
    auto handler = scope->Resolve<platform::IRequestHandler<GetQuorvexCameraRequest, GetQuorvexCameraResponse>>();

    platform::Camera* camera = system->GetQuorvexCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(handler->Invoke({}).quorvexCamera.Get(), camera);
    // The shipped rig has its camera on a child, so the controller is found on the camera's
    // parent.
    platform::GameObject* rig = camera->transform()->parent()->gameObject();
    EXPECT_EQ(rig->name, "QuorvexCameraController");
    ASSERT_NE(rig->GetComponent<QuorvexCameraController>(), nullptr);
    EXPECT_NEAR(camera->orthographicSize, 1.8f, 1e-5f);  // the display's aspect 0.5
    // Size times aspect stays at 0.9: 1.8 x 0.5 before and 1.6 x 0.5625 after, so the visible half
    // width is the same on both displays.
    scope->Resolve<platform::IPublisher<DisplayResolutionChangedMessage>>()->Publish({{1080, 1920, 0.5625f}});
    EXPECT_NEAR(camera->orthographicSize, 1.6f, 1e-5f);

    // A chapter background of two variants on the background node, followed by the gameplay camera.
    platform::Transform* node = system->GetQuorvexBackgroundNode();
    ASSERT_NE(node, nullptr);
    auto* background = node->gameObject()->GetComponent<QuorvexBackgroundController>();
    ASSERT_NE(background, nullptr);
    auto* loaded = platform::GameObject::Create("Background");
    loaded->transform()->SetParent(node, false);
    auto* list = loaded->AddComponent<ObjectReferencesProvider>();
    // Two tiles, each 2 wide and 2 apart, so they touch without overlapping.
    for (float x : {0.0f, 2.0f}) {
        auto* variant = platform::GameObject::Create("Tile", platform::TransformKind::Rect);
        variant->transform()->SetParent(loaded->transform(), false);
        // The cast holds because the tile was created with a Rect transform; any other kind would
        // make it invalid.
        static_cast<platform::RectTransform*>(variant->transform())->sizeDelta = {2, 2};
        variant->transform()->SetLocalPosition({x, 0, 0});
        list->_objectReferences.emplace_back(variant);
    }
    // The loaded background already hangs under the node at this point. The start is asynchronous,
    // so a step follows before the tiles are counted.
    system->InstantiateBackgroundController({});
    runtime.Step();
    EXPECT_EQ(background->backgroundTiles().size(), 9u);  // chapter "1-1" is endless in every direction
    system->StopMapUpdate();
    EXPECT_TRUE(background->backgroundTiles().empty());

    // The built-in global parameters switch post-processing on: the camera takes chapter 1-1's.
    system->EnableQuorvexCamera();
    auto* volume = camera->GetComponent<platform::PostProcessVolume>();
    ASSERT_NE(volume, nullptr);
    EXPECT_FALSE(volume->profile.IsNull());
    system->DisableQuorvexCamera();
    // Disabling switches off the whole rig, the camera's parent, and not the camera object alone.
    EXPECT_FALSE(rig->activeSelf());

    // Taken while the rig is alive, because the raw pointer says nothing after disposal; the
    // reference reads null once the object is destroyed. The step gives a destruction deferred to
    // the frame's end time to happen.
    platform::ObjectRef<platform::GameObject> rigRef(rig);
    scope->Dispose();
    runtime.Step();
    EXPECT_TRUE(rigRef.IsNull());
}

}  // namespace

}  // namespace quorvex::tests::GameSceneRegistrationTest
