/*
 * Answers the campaign event calls with completed tasks, so a caller awaiting them has nothing to
 * wait for; the given lists are ignored.
 */
#include "Game/Startup/StandIns/StandInSellXSystem.h"

#include <memory>

namespace quorvex {

using platform::CancellationToken;
using platform::IObjectResolver;
using platform::Lifetime;
using platform::Task;

void StandInSellXSystem::Register(platform::ContainerBuilder& builder) {
    builder.Register<StandInSellXSystem>(Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<StandInSellXSystem>(); })
        .As<ISellXSystem>();
}

Task<> StandInSellXSystem::WaitForAvailableSellXEventsProcessing(std::vector<std::string>, CancellationToken token) {
    // This is a plain function, not a coroutine, so cancellation throws from the call itself.
    token.ThrowIfCancellationRequested();
    return Task<>::Completed();
}

Task<> StandInSellXSystem::ProcessTransitions(std::vector<std::string>, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    return Task<>::Completed();
}

}  // namespace quorvex
