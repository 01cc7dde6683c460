#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/di/Container.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Tasks.h"

#include "Game/GameManager/GameManager.h"
#include "Game/GameManager/GameStateBase.h"
#include "Level/Screens/QuorvexScreenSystem.h"
#include "Messages/App/Haptics.h"
#include "Messages/Audio/Sound.h"
#include "UI/UIRootService.h"
#include "support/FakeSoundHandlers.h"
#include "support/RepoContent.h"

namespace overlayfixtures {

// The level state's place at the bottom of the stack.
class StandInRootState final : public quorvex::GameStateBase<int> {
protected:
    platform::Task<> OnRun(platform::CancellationToken token) override {
        return EndOnCancellation(platform::AsTask(platform::Never(token)), token);
    }
    void OnSuspend() override {}
    void OnResume() override {}
};

class RecordingHeartbeatMode final
    : public platform::IRequestHandler<quorvex::SetHeartbeatModeRequest, quorvex::SetHeartbeatModeResponse> {
public:
    quorvex::SetHeartbeatModeResponse Invoke(const quorvex::SetHeartbeatModeRequest& request) override {
        requests.push_back(request);
        return {};
    }
    std::vector<quorvex::SetHeartbeatModeRequest> requests;
};

// A GameManager over a stand-in root state and the level's screen system from content, with
// the overlay states registered the way the game scope registers them. Plain, so a bench can
// drive it; the tests use it through OverlayFixture.
struct OverlayWorld {
    virtual ~OverlayWorld() = default;
    platform::Runtime runtime;
    std::shared_ptr<platform::Broker<quorvex::ButtonClickedMessage>> clicks =
        std::make_shared<platform::Broker<quorvex::ButtonClickedMessage>>();
    std::shared_ptr<platform::Broker<quorvex::ToggleSwitchedMessage>> toggles =
        std::make_shared<platform::Broker<quorvex::ToggleSwitchedMessage>>();
    std::shared_ptr<fakes::Sounds> sounds = std::make_shared<fakes::Sounds>();
    std::shared_ptr<fakes::Haptics> haptics = std::make_shared<fakes::Haptics>();
    std::shared_ptr<RecordingHeartbeatMode> heartbeatMode = std::make_shared<RecordingHeartbeatMode>();
    std::shared_ptr<platform::IObjectResolver> scope;
    std::shared_ptr<quorvex::GameManager> manager;
    std::shared_ptr<quorvex::QuorvexScreenSystem> screens;
    platform::Task<> root;

    virtual void SetUp();
    // The services a test's overlay needs beyond the common ones.
    virtual void RegisterServices(platform::ContainerBuilder&) {}
    // Registrations that replace the game scope's own, e.g. a state built over fakes.
    virtual void OverrideServices(platform::ContainerBuilder&) {}
    virtual void TearDown() {
        manager->Dispose();
        screens->Dispose();
    }
    void Frames(int count, double dt = 1.0 / 60) {
        for (int i = 0; i < count; ++i) runtime.Step(dt);
    }
};

struct OverlayFixture : ::testing::Test, OverlayWorld {
    void SetUp() override { OverlayWorld::SetUp(); }
    void TearDown() override { OverlayWorld::TearDown(); }
};

}  // namespace overlayfixtures
