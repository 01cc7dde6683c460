// The stand-ins of the subsystems that start-up needs before they exist: each answers what
// start-up asks of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/di/Container.h"
#include "platform/messaging/AddBroker.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/CancellationToken.h"

#include "Messages/Analytics/Reporting.h"
#include "Constants/GameStateNames.h"
#include "Game/GameManager/GameManager.h"
#include "Game/GameManager/GameStateBase.h"
#include "Game/Metagame/HubPopupContexts.h"
#include "Game/Startup/StandIns/StandInHubPopups.h"
#include "platform/messaging/Broker.h"

using namespace quorvex;
using platform::Task;

namespace {

// Opens each hub popup by name, as the hub does, and notes each that closed.
class PopupOpener final : public GameStateBase<int> {
public:
    PopupOpener(std::shared_ptr<IGameManager> manager, std::vector<std::string>& closed) : _manager(std::move(manager)), _closed(closed) {}

protected:
    platform::Task<> OnRun(platform::CancellationToken token) override {
        // Each push is built before it is awaited, as the hub does.
        Task<> extraEnergy = _manager->EnqueuePushStateByName(GameStateNames::EXTRA_ENERGY, GameStateExtraEnergyContext{}, token);
        co_await extraEnergy;
        _closed.push_back(GameStateNames::EXTRA_ENERGY);
    }
    void OnSuspend() override {}
    void OnResume() override {}

private:
    std::shared_ptr<IGameManager> _manager;
    std::vector<std::string>& _closed;
};

}  // namespace

TEST(StandInHubPopupsTest, EachHubPopupNotBuiltYetOpensByNameAndClosesAtOnce) {
    platform::Runtime runtime;
    std::vector<std::string> closed;
    std::shared_ptr<GameManager> manager;
    auto container = platform::Container::Build([&](platform::ContainerBuilder& builder) {
        StandInHubPopups::Register(builder);
        builder.Register<PopupOpener>(platform::Lifetime::Transient, [&](platform::IObjectResolver&) {
                   return std::make_shared<PopupOpener>(manager, closed);
               })
            .AsSelf();
    });
    manager = std::make_shared<GameManager>(container, std::make_shared<platform::Broker<GameStateChangedMessage>>());
    auto run = manager->StartWithState<PopupOpener>(0, {});
    for (int i = 0; i < 30 && !run.IsCompleted(); ++i) runtime.Step();
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(closed, (std::vector<std::string>{"GameStateExtraEnergy"}));
    manager->Dispose();
    container->Dispose();
}
