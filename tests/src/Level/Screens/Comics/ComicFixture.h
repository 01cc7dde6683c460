/*
 * Sets up a running game manager with the comic states registered, so that tests can push a comic,
 * step frames, tap and read what it did. SetUp builds the container and starts the manager on an
 * idle root state; a test then adds templates made by Comic to a screen configuration and calls
 * one of the Push methods. Requests for music, heartbeat, transitions, analytics and sounds end in
 * recording handlers, and helpers at the end turn the music and sound ones into simple lists. Time
 * moves when the runtime is stepped.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/di/Container.h"
#include "platform/input/Input.h"
#include "platform/messaging/Broker.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Tasks.h"
#include "platform/tasks/Waits.h"

#include "Game/GameManager/GameManager.h"
#include "Game/GameManager/GameStateBase.h"
#include "Game/Screens/GameScreenSystem.h"
#include "Level/Screens/Comics/ComicRegistration.h"
#include "Level/Screens/Comics/ComicSegmentPlayer.h"
#include "Level/Screens/Comics/ComicSegmentRun.h"
#include "Level/Screens/Comics/GameStateDeathComic.h"
#include "Level/Screens/Comics/GameStateIntroCutscene.h"
#include "Level/Screens/Comics/GameStateWinComic.h"
#include "Level/Screens/Comics/GameStateWinComic4.h"
#include "Level/Screens/QuorvexScreenSystem.h"
#include "UI/UIRootService.h"
#include "src/Game/PlayerState/PlayerStateHarness.h"
#include "support/FakeHandlers.h"
#include "support/FakeScreenSystem.h"
#include "support/IdleRootState.h"

namespace comicfixtures {

using namespace quorvex;

using StandInRootState = support::IdleRootState;

using VolumeLog = fakes::Handler<SetSoundVolumeRequest, SetSoundVolumeResponse>;
using HeartbeatLog = fakes::Handler<SetHeartbeatModeRequest, SetHeartbeatModeResponse>;
using TransitionLog = fakes::Handler<TransitionScreenRequest, TransitionScreenResponse>;
using AnalyticsLog = fakes::Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;
using OverlayRoot = fakes::Handler<UIRootRequest, UIRootResponse>;
using PlayedSounds = fakes::Handler<PlaySoundRequest, PlaySoundResponse>;
using StoppedSounds = fakes::Handler<StopSoundRequest, StopSoundResponse>;

// The comic states over a stand-in level state, the level's and the game's screen systems with
// templates the tests build, and recorders for music, heartbeat, transitions and sounds.
struct ComicFixture : ::testing::Test, test_support::PlayerStateHarness {
    std::shared_ptr<PlayerStateSystem> player{Make()};
    std::shared_ptr<VolumeLog> volumes = std::make_shared<VolumeLog>();
    std::shared_ptr<HeartbeatLog> heartbeat = std::make_shared<HeartbeatLog>();
    std::shared_ptr<TransitionLog> transitions = std::make_shared<TransitionLog>();
    std::shared_ptr<AnalyticsLog> analytics = std::make_shared<AnalyticsLog>();
    std::shared_ptr<OverlayRoot> uiRoot = std::make_shared<OverlayRoot>();
    std::shared_ptr<PlayedSounds> played = std::make_shared<PlayedSounds>();
    std::shared_ptr<StoppedSounds> stopped = std::make_shared<StoppedSounds>();
    platform::GameObject* overlay = platform::GameObject::Create("Overlay", platform::TransformKind::Rect);
    // The screen systems below are built on these same objects, so templates can be added here
    // after the systems exist.
    std::shared_ptr<QuorvexScreenConfiguration> levelTemplates = std::make_shared<QuorvexScreenConfiguration>();
    std::shared_ptr<GameScreenConfiguration> gameTemplates = std::make_shared<GameScreenConfiguration>();
    // Both screen systems report to the same two sound recorders, so Played and Stopped do not
    // tell which system asked.
    std::shared_ptr<QuorvexScreenSystem> screens = std::make_shared<QuorvexScreenSystem>(
        levelTemplates, nullptr, nullptr, played, stopped, nullptr, nullptr, nullptr, std::make_shared<UIRootService>(nullptr));
    std::shared_ptr<GameScreenSystem> gameScreens = std::make_shared<GameScreenSystem>(
        gameTemplates, nullptr, nullptr, played, stopped, nullptr, nullptr, nullptr, std::make_shared<UIRootService>(nullptr));
    // The game scope's screen system as the intro cutscene gets it when pushed.
    std::shared_ptr<IScreenSystem> introScreens = gameScreens;
    // Read once while SetUp builds the container; a test class that wants no analytics handler has
    // to clear it before that.
    bool withAnalytics = true;
    std::shared_ptr<platform::IObjectResolver> scope;
    std::shared_ptr<GameManager> manager;
    platform::Task<> root;
    // Templates and timelines are kept alive here for the whole test, as Comic hands out
    // references and raw pointers to them. Growth of the vectors moves the shared pointers, not
    // the objects, so those stay valid.
    std::vector<std::shared_ptr<platform::GameObject>> templates;
    std::vector<std::shared_ptr<platform::TimelineAsset>> timelines;

    void SetUp() override {
        uiRoot->answer = [this](const UIRootRequest&) { return UIRootResponse{overlay->transform()}; };
        // A transition lasts three frames, so a test can look at a state both before and after it
        // ends.
        transitions->answer = [](const TransitionScreenRequest&) {
            return TransitionScreenResponse{platform::DelayFrame(3).ToTask()};
        };
        scope = platform::Container::Build([this](platform::ContainerBuilder& builder) {
            builder.RegisterInstance<ComicSoundVolumeHandler>(volumes).AsSelf();
            builder.RegisterInstance<GameStateWinComic::HeartbeatModeHandler>(heartbeat).AsSelf();
            builder.RegisterInstance<ComicUIRootHandler>(uiRoot).AsSelf();
            if (withAnalytics) builder.RegisterInstance<GameStateIntroCutscene::AnalyticsHandler>(analytics).AsSelf();
            builder.RegisterInstance<IPlayerStateSystem>(player).AsSelf();
            // Transient with a factory that reads introScreens at each resolve, so a test can swap
            // the system after SetUp, up to the moment the intro asks for it.
            builder.Register<IScreenSystem>(platform::Lifetime::Transient, [this](platform::IObjectResolver&) {
                return introScreens;
            }).AsSelf();
            builder.Register<StandInRootState>(platform::Lifetime::Transient, [](platform::IObjectResolver&) {
                return std::make_shared<StandInRootState>();
            }).AsSelf();
            RegisterComicStates(builder);
        });
        // The manager resolves its states from the scope, so the scope comes first. The step lets
        // the root state start before a test pushes a comic over it.
        manager = std::make_shared<GameManager>(scope, std::make_shared<platform::Broker<GameStateChangedMessage>>());
        root = manager->StartWithState<StandInRootState, int>(0, {});
        runtime.Step();
    }
    void TearDown() override {
        // The manager goes first, as its states were handed the screen systems and may still use
        // them while they are ended.
        manager->Dispose();
        screens->Dispose();
        gameScreens->Dispose();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(1.0 / 60);
    }
    // Taps: runs the frame the pointer goes down and the one it comes up, so taps in a row
    // are separate presses.
    void Tap() {
        platform::Input::Script().Tap({20, 20});
        runtime.Step(1.0 / 60);
        runtime.Step(1.0 / 60);
    }

    // A comic template whose segments are timelines "S0", "S1", ... of these lengths.
    template <typename TScreen>
    platform::ObjectRef<platform::GameObject> Comic(const std::vector<double>& durations,
                                                    std::vector<std::string> sounds = {}) {
        std::shared_ptr<platform::GameObject> object = platform::GameObject::CreateDetached(platform::TypeNameOf<TScreen>());
        auto* director = object->AddComponent<platform::PlayableDirector>();
        auto* screen = object->AddComponent<TScreen>();
        screen->_playableDirector = director;
        for (size_t i = 0; i < durations.size(); ++i) {
            // With lengths {1.0, 2.0} this makes S0 of 1 s and S1 of 2 s, in that order; the names
            // are what Playing returns.
            timelines.push_back(std::make_shared<platform::TimelineAsset>("S" + std::to_string(i), durations[i]));
            screen->_timelineAssets.push_back(timelines.back().get());
        }
        screen->_sounds = std::move(sounds);
        templates.push_back(object);
        return object;
    }

    // Uses the level's screen system unless the test passes one. The returned task is the push
    // itself, which the test moves on by stepping frames.
    platform::Task<> PushDeath(std::shared_ptr<IScreenSystem> system = nullptr) {
        return manager->EnqueuePushState<GameStateDeathComic, GameStateDeathComic::Context>(
            {system ? system : screens, transitions}, {});
    }
    platform::Task<> PushWin(std::shared_ptr<IScreenSystem> system = nullptr) {
        return manager->EnqueuePushState<GameStateWinComic, GameStateWinComic::Context>(
            {system ? system : screens, transitions}, {});
    }
    platform::Task<> PushWin4(std::shared_ptr<IScreenSystem> system = nullptr) {
        return manager->EnqueuePushState<GameStateWinComic4, GameStateWinComic4::Context>(
            {system ? system : screens, transitions}, {});
    }
    // The context is empty: the intro takes its screen system from the container, where the
    // registration above returns introScreens.
    platform::Task<> PushIntro() {
        return manager->EnqueuePushState<GameStateIntroCutscene, GameStateIntroCutscene::Context>({}, {});
    }

    // The live comic of that class, or null.
    template <typename TScreen>
    TScreen* Shown() {
        // The intro cutscene is looked up in the game's system and the other comics in the
        // level's. A different system passed to a Push method is not searched, so a comic shown
        // there is not found here.
        IScreenSystem& system = std::is_same_v<TScreen, IntroCutsceneScreen> ? static_cast<IScreenSystem&>(*gameScreens)
                                                                               : static_cast<IScreenSystem&>(*screens);
        return static_cast<TScreen*>(system.template GetScreen<TScreen>());
    }
    // The name of the timeline the comic's director is playing, empty when it plays none.
    static std::string Playing(const ComicSegmentPlayer* comic) {
        // Accepts null, so the result of Shown can be passed straight in; no comic and a comic
        // with nothing playing both give the empty string.
        if (!comic || !comic->IsSegmentPlaying()) return {};
        return comic->_playableDirector->playableAsset()->name;
    }
    // Pairs of volume and fade duration, in the order the requests came.
    std::vector<std::pair<float, float>> Music() const {
        std::vector<std::pair<float, float>> changes;
        for (const auto& request : volumes->requests) changes.emplace_back(request.volume, request.fadeDuration);
        return changes;
    }
    // Ids in request order, with repeats kept.
    std::vector<std::string> Played() const {
        std::vector<std::string> ids;
        for (const auto& request : played->requests) ids.push_back(request.id);
        return ids;
    }
    std::vector<std::string> Stopped() const {
        std::vector<std::string> ids;
        for (const auto& request : stopped->requests) ids.push_back(request.id);
        return ids;
    }
};

}  // namespace comicfixtures
