/*
 * Checks the scene system against recording fakes for the camera rig and the background, with real
 * player state behind it. Each test calls Make for a system over the fixture's shared fakes and
 * reads the effects from the scene and from what the fakes recorded. The tests cover the roots the
 * system builds, its reaction to resolution messages, the post-processing added to the camera on
 * enabling, and a chapter with no profile. Results of destroying objects are read after a runtime
 * step.
 */
#include "Level/SceneLoading/GameSceneSystem.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/di/Container.h"
#include "platform/messaging/AddBroker.h"
#include "platform/messaging/Broker.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"

#include "Data/RemoteX/ChapterData.h"
#include "Game/PlayerState/PlayerStateRegistration.h"
#include "Game/PlayerState/PlayerStateSystem.h"
#include "src/Game/PlayerState/PlayerStateHarness.h"
#include "support/FakeChapterConfiguration.h"
#include "support/FakeDataSource.h"
#include "support/FakeHandlers.h"

using namespace quorvex;

namespace quorvex::tests::GameSceneSystemTest {

namespace {

// The camera rig: its camera sits on its own object.
class FakeCameraRig final : public platform::Component, public IQuorvexCameraController {
public:
    // Needed because the copy constructor below suppresses the implicit default one, and
    // AddComponent creates the rig without arguments.
    FakeCameraRig() = default;
    // Copies the component and its resources but leaves the counters at their defaults. The
    // system's rig comes from a template, so calls recorded on a copy count that copy's use alone.
    FakeCameraRig(const FakeCameraRig& other) : Component(other), resources(other.resources) {}

    int initialized = 0;
    std::vector<int32_t> widths;
    platform::ObjectRef<platform::PostProcessResources> resources;

    void Initialize() override { ++initialized; }
    void SetResolution(const DisplayResolution& resolution) override { widths.push_back(resolution.width); }
    // Looks on its own object, so the template must carry the Camera beside this component.
    platform::Camera* MainCamera() override { return GetComponent<platform::Camera>(); }
    platform::ObjectRef<platform::PostProcessResources> GetPostProcessResources() override { return resources; }
};

class FakeBackground final : public platform::Component, public IQuorvexBackgroundController {
public:
    std::shared_ptr<CurrentChapterHandler> currentChapter;
    std::shared_ptr<const IChapterConfiguration> chapters;
    std::vector<platform::GameObject*> started;
    platform::Transform* followed = nullptr;
    int stopped = 0;

    void SetReferences(std::shared_ptr<CurrentChapterHandler> handler, std::shared_ptr<const IChapterConfiguration> configuration) override {
        currentChapter = std::move(handler);
        chapters = std::move(configuration);
    }
    // Finishes without waiting on anything. The test reads started right after the call, so the
    // body has to run before the first step.
    platform::Task<> InitializeBackgroundController(platform::GameObject* parent, platform::CancellationToken) override {
        started.push_back(parent);
        co_return;
    }
    void StopMapUpdate() override { ++stopped; }
    void SetCameraTransform(platform::Transform* camera) override { followed = camera; }
};

struct GameSceneSystemTest : ::testing::Test {
    TempFolder folder;
    platform::Runtime runtime{platform::RuntimeOptions{folder.Path(), folder.Path(), {}, {}, {}}};
    std::shared_ptr<test_support::Services> services = test_support::HarnessServices();
    std::shared_ptr<platform::Container> scope = platform::Container::Build([this](platform::ContainerBuilder& builder) {
        platform::AddBroker<PlayerStateChangedMessage>(builder);
        platform::AddBroker<AppLifetimeEventMessage>(builder);
        platform::AddBroker<TutorialStepCompleteMessage>(builder);
        platform::AddBroker<QuestTrackingMessage>(builder);
        platform::AddBroker<ChapterScoreUpdatedMessage>(builder);
        builder.RegisterInstance(services)
            .As<platform::IRequestHandler<LocalizationGetActiveLanguageRequest, LocalizationGetActiveLanguageResponse>,
                platform::IRequestHandler<GenerateIdStringRequest, GenerateIdStringResponse>>();
        builder.RegisterInstance(fakes::RecordTable<ChapterData>::Blank(9))
            .As<IDataCollectionSource<int32_t, ChapterData>>();
        RegisterPlayerState(builder);
    });
    std::shared_ptr<PlayerStateSystem> player = scope->Resolve<PlayerStateSystem>();

    using ResolutionHandler = fakes::Handler<DisplayResolutionRequest, DisplayResolutionResponse>;
    std::shared_ptr<ResolutionHandler> resolution = std::make_shared<ResolutionHandler>();
    // Kept as a concrete broker, so a test can publish a change and also count the subscribers
    // left after disposal.
    std::shared_ptr<platform::Broker<DisplayResolutionChangedMessage>> resolutionChanges =
        std::make_shared<platform::Broker<DisplayResolutionChangedMessage>>();
    using ChapterHandler = fakes::Handler<GetCurrentChapterIndexRequest, GetCurrentChapterIndexResponse>;
    std::shared_ptr<ChapterHandler> currentChapter = std::make_shared<ChapterHandler>();
    std::shared_ptr<fakes::ChapterConfiguration> chapters = std::make_shared<fakes::ChapterConfiguration>();
    std::shared_ptr<fakes::OneRecord<GameGlobalData>> globalData = std::make_shared<fakes::OneRecord<GameGlobalData>>();
    std::shared_ptr<platform::PostProcessResources> resources = std::make_shared<platform::PostProcessResources>();
    // Owned by the fixture, as the configuration gets only a raw pointer to it; it must outlive
    // the systems built from it.
    std::shared_ptr<platform::GameObject> rigTemplate = platform::GameObject::CreateDetached("QuorvexCameraController");
    // Set when the system calls addBackgroundController, so it is null before Make and points at
    // the latest system's component afterwards.
    FakeBackground* background = nullptr;

    void SetUp() override {
        rigTemplate->AddComponent<platform::Camera>();
        rigTemplate->AddComponent<FakeCameraRig>()->resources = resources;
        resolution->answer = [](const DisplayResolutionRequest&) { return DisplayResolutionResponse{{1080, 1920, 0.5625f}}; };
        // Profiles exist for these two chapters only; the last test relies on index 7 having none.
        chapters->profiles["1-1"] = std::make_shared<platform::PostProcessProfile>();
        chapters->profiles["2-2"] = std::make_shared<platform::PostProcessProfile>();
    }

    // Every call returns a separate system, but all share the handlers, player state and global
    // data, so a test must set those before the step that reads them.
    std::unique_ptr<GameSceneSystem> Make() {
        GameSceneSystem::Dependencies deps;
        deps.resolution = resolution;
        deps.resolutionChanges = resolutionChanges;
        deps.configuration = GameSceneConfiguration{rigTemplate.get(), chapters};
        deps.currentChapter = currentChapter;
        deps.chapterConfiguration = chapters;
        deps.playerStateSystem = player;
        deps.globalData = globalData;
        deps.addBackgroundController = [this](platform::GameObject& node) {
            background = node.AddComponent<FakeBackground>();
            return background;
        };
        return std::make_unique<GameSceneSystem>(std::move(deps));
    }
    static FakeCameraRig* RigOf(GameSceneSystem& system) { return system.GetQuorvexCamera()->GetComponent<FakeCameraRig>(); }
};

}  // namespace

TEST_F(GameSceneSystemTest, BuildsTheRootsFollowsTheResolutionAndLeavesNothingWhenDisposed) {
    auto system = Make();
    platform::Camera* camera = system->GetQuorvexCamera();
    ASSERT_NE(camera, nullptr);
    platform::GameObject* rig = camera->gameObject();
    EXPECT_EQ(rig->name, "QuorvexCameraController");
    platform::GameObject* root = rig->transform()->parent()->gameObject();
    EXPECT_EQ(root->name, "GameScene");
    ASSERT_NE(system->GetQuorvexBackgroundNode(), nullptr);
    EXPECT_EQ(system->GetQuorvexBackgroundNode()->gameObject()->name, "QuorvexBackground");
    EXPECT_EQ(system->GetQuorvexBackgroundNode()->parent(), root->transform());
    EXPECT_EQ(system->Invoke(GetQuorvexCameraRequest{}).quorvexCamera.Get(), camera);
    EXPECT_EQ(RigOf(*system)->initialized, 1);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->currentChapter, currentChapter);
    EXPECT_EQ(background->chapters, chapters);

    resolutionChanges->Publish(DisplayResolutionChangedMessage{{720, 1280, 0.5625f}});
    // 1080 comes from the handler's answer, 720 from the message, so both ways of learning the
    // resolution reach the rig, once each and in that order.
    EXPECT_EQ(RigOf(*system)->widths, (std::vector<int32_t>{1080, 720}));

    system->InstantiateBackgroundController({});
    ASSERT_EQ(background->started.size(), 1u);
    EXPECT_EQ(background->started[0], system->GetQuorvexBackgroundNode()->gameObject());
    EXPECT_EQ(background->followed, camera->transform());
    system->StopMapUpdate();
    EXPECT_EQ(background->stopped, 1);

    // Dispose clears the accessors and the subscription at once, but the objects are checked after
    // a step, as a destruction may wait for the frame's end. The reference is taken first because
    // root must not be used once destroyed.
    platform::ObjectRef<platform::GameObject> rootRef(root);
    system->Dispose();
    EXPECT_EQ(system->GetQuorvexCamera(), nullptr);
    EXPECT_EQ(system->GetQuorvexBackgroundNode(), nullptr);
    EXPECT_EQ(resolutionChanges->SubscriberCount(), 0u);
    runtime.Step();
    EXPECT_TRUE(rootRef.IsNull());
}

TEST_F(GameSceneSystemTest, TheCameraCarriesTheSelectedChaptersPostProcessingOnlyWhileEnabledAndSwitchedOn) {
    // The layer names sit behind static functions, so a change outlives this test unless undone.
    // Both variables are copies, so saved keeps the old names when slot 12 changes.
    auto names = platform::LayerMask::DefaultNames();
    const auto saved = names;
    names[12] = "Powerup";
    platform::LayerMask::SetNames(names);
    // Index 4 is the chapter "2-2" here, which has a profile of its own; picking it over "1-1"
    // shows that the selection is used.
    player->SetCurrentSelectedChapter(4);
    ASSERT_EQ(player->GetCurrentSelectedChapter(), 4);

    for (bool switchedOn : {false, true}) {
        SCOPED_TRACE(switchedOn ? "post-processing on" : "post-processing off");
        globalData->record.isPostProcessingEnabled = switchedOn;
        auto system = Make();
        platform::GameObject* rig = system->GetQuorvexCamera()->gameObject();

        system->DisableQuorvexCamera();
        EXPECT_FALSE(rig->activeSelf());
        system->EnableQuorvexCamera();
        EXPECT_TRUE(rig->activeSelf());
        auto volumes = rig->GetComponents<platform::PostProcessVolume>();
        auto layers = rig->GetComponents<platform::PostProcessLayer>();
        if (!switchedOn) {
            EXPECT_TRUE(volumes.empty());
            EXPECT_TRUE(layers.empty());
            continue;
        }
        ASSERT_EQ(volumes.size(), 1u);
        EXPECT_EQ(volumes[0]->profile.Get(), chapters->profiles["2-2"].get());
        EXPECT_TRUE(volumes[0]->isGlobal);
        ASSERT_EQ(layers.size(), 1u);
        EXPECT_EQ(layers[0]->resources().Get(), resources.get());
        EXPECT_EQ(layers[0]->volumeTrigger.Get(), rig->transform());
        // 12 is the slot that was named above, so the layer was looked up by name.
        EXPECT_EQ(layers[0]->volumeLayer, 12);

        // A second enable without a disable between adds another volume and layer. One disable
        // then has to remove all four, and the step lets the removal take effect before the count.
        system->EnableQuorvexCamera();
        EXPECT_EQ(rig->GetComponents<platform::PostProcessVolume>().size(), 2u);
        EXPECT_EQ(rig->GetComponents<platform::PostProcessLayer>().size(), 2u);
        system->DisableQuorvexCamera();
        runtime.Step();
        EXPECT_TRUE(rig->GetComponents<platform::PostProcessVolume>().empty());
        EXPECT_TRUE(rig->GetComponents<platform::PostProcessLayer>().empty());
    }
    platform::LayerMask::SetNames(saved);
}

TEST_F(GameSceneSystemTest, AChapterMissingFromTheTableFailsTheEnablingWithTheLookupError) {
    globalData->record.isPostProcessingEnabled = true;
    player->SetCurrentSelectedChapter(7);
    ASSERT_EQ(player->GetCurrentSelectedChapter(), 7);
    auto system = Make();
    // The lookup error comes out of the enabling call itself; building the system with such a
    // chapter selected does not throw.
    EXPECT_THROW(system->EnableQuorvexCamera(), platform::KeyNotFoundException);
}

}  // namespace quorvex::tests::GameSceneSystemTest
