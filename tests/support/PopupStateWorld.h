/*
 * Builds a running game manager around real interface assets, with recording fakes for sounds and
 * haptics. The constructor loads the interface root, makes the screen system on it, builds the
 * scope, and only then starts the manager, since each step takes what the one before produced.
 * Tests then act through Tap and BackKey, which step the runtime so that the reaction has frames
 * to run in, and look at the outcome through Live, Shown and SoundIds.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/di/Container.h"
#include "platform/input/EventSystem.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Tasks.h"
#include "platform/tasks/Waits.h"

#include "Game/GameManager/GameManager.h"
#include "Game/GameManager/GameStateBase.h"
#include "Game/Screens/GameScreenSystem.h"
#include "UI/UIRootController.h"
#include "UI/UIRootService.h"
#include "support/FakeHandlers.h"
#include "support/RepoContent.h"
#include "support/IdleRootState.h"

namespace support {

// A game manager over a root state that only waits, with the game scope's screen system on the
// shipped interface root and screen templates: popup states pushed on it show the screens the
// game shows, and their buttons are tapped as a player taps them.
struct PopupStateWorld {
    template <typename Req, typename Resp>
    using Handler = fakes::Handler<Req, Resp>;

    using RootState = support::IdleRootState;

    // Declared first, so it is constructed before the other members and destroyed after them.
    platform::Runtime runtime;
    // Shared with the screen system, and BackKey publishes on this same broker; replacing the
    // pointer after construction would cut the two apart.
    std::shared_ptr<platform::Broker<quorvex::ButtonClickedMessage>> clicks =
        std::make_shared<platform::Broker<quorvex::ButtonClickedMessage>>();
    std::shared_ptr<Handler<quorvex::PlaySoundRequest, quorvex::PlaySoundResponse>> sounds =
        std::make_shared<Handler<quorvex::PlaySoundRequest, quorvex::PlaySoundResponse>>();
    std::shared_ptr<Handler<quorvex::HapticServiceActivateRequest, quorvex::HapticServiceActivateResponse>> haptics =
        std::make_shared<Handler<quorvex::HapticServiceActivateRequest, quorvex::HapticServiceActivateResponse>>();
    std::shared_ptr<quorvex::UIRootService> uiRoot;
    std::shared_ptr<quorvex::GameScreenSystem> screenSystem;
    std::shared_ptr<platform::IObjectResolver> scope;
    std::shared_ptr<quorvex::GameManager> manager;
    // The task of the root state's run, kept for as long as the world lives.
    platform::Task<> root;

    // registerStates runs once, while the scope is being built; the popup states a test pushes are
    // registered there, next to the root state.
    explicit PopupStateWorld(const std::function<void(platform::ContainerBuilder&)>& registerStates) {
        // RepoContentFolder throws when it finds no content folder, which ends construction before
        // anything is loaded.
        platform::ContentAssets::Current().SetRoot(RepoContentFolder());
        auto rootObject = platform::BuiltinAssets::Load<platform::GameObject>("UI/UIRoot");
        uiRoot = std::make_shared<quorvex::UIRootService>(rootObject->GetComponent<quorvex::UIRootController>());
        auto configuration = platform::BuiltinAssets::Load<quorvex::GameScreenConfiguration>("Game/GameScreenConfiguration");
        screenSystem = std::make_shared<quorvex::GameScreenSystem>(configuration, clicks, nullptr, sounds, nullptr, haptics, nullptr,
                                                                   nullptr, uiRoot);
        scope = platform::Container::Build([&](platform::ContainerBuilder& builder) {
            builder.Register<RootState>(platform::Lifetime::Transient, [](platform::IObjectResolver&) { return std::make_shared<RootState>(); })
                .AsSelf();
            registerStates(builder);
        });
        manager = std::make_shared<quorvex::GameManager>(scope, std::make_shared<platform::Broker<quorvex::GameStateChangedMessage>>());
        root = manager->StartWithState<RootState, int>(0, {});
        // One frame lets the started root state run before a test pushes anything on it.
        Frames(1);
    }
    // The body runs before members are destroyed, so the manager is disposed while the scope, the
    // screen system and the runtime still exist.
    ~PopupStateWorld() { manager->Dispose(); }

    void Frames(int count) {
        // Steps are a fixed 1/60 s of game time whatever the wall clock does: Frames(30) is half a
        // second, and a count of zero or less steps nothing.
        for (int i = 0; i < count; ++i) runtime.Step(1.0 / 60);
    }
    // Taps the live object of that name; false when it has no place on screen.
    bool Tap(const std::string& name) {
        // The result is taken before the frames run, so a button whose tap closes its own screen
        // still reports true. The frames run after a missed tap too.
        const bool tapped = platform::EventSystem::Click(name);
        Frames(2);
        return tapped;
    }
    // The device back key, as the interface root publishes it.
    void BackKey() {
        // Goes straight to the broker, not through the event system, so no button has to be on
        // screen.
        clicks->Publish(quorvex::ButtonClickedMessage{"GLOBAL", "BackButton"});
        Frames(2);
    }
    static platform::GameObject* Live(const std::string& name) { return platform::GameObject::FindByName(name); }
    static bool Shown(const std::string& name) {
        platform::GameObject* object = Live(name);
        // False both when no object is found and when the one found is inactive in the hierarchy.
        return object && object->activeInHierarchy();
    }
    // Ids in the order requested, repeats kept, counted from the world's construction.
    std::vector<std::string> SoundIds() const {
        std::vector<std::string> ids;
        for (const auto& request : sounds->requests) ids.push_back(request.id);
        return ids;
    }
};

}  // namespace support
