/*
 * Wires the quest services into the container so that the counter service and the event system
 * work from the same configuration object, with the event system reaching the counters through
 * their interface.
 */
#include "Game/QuestEvent/QuestEventRegistration.h"

#include <utility>

#include "platform/messaging/ISubscriber.h"

#include "Contracts/SellXProxyService.h"
#include "Game/QuestEvent/QuestTrackingPersistenceService.h"
#include "Game/QuestEvent/QuestsEventSystem.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

void RegisterQuestEvent(platform::ContainerBuilder& builder, std::shared_ptr<const QuestEventConfiguration> configuration) {
    builder.Register<SellXProxyService>(Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<SellXProxyService>(); })
        .As<ISellXProxyService>();
    // The factory captures the shared pointer by value, so the configuration outlives this call.
    // Eager matters because the service subscribes in its constructor, and tracking messages sent
    // before it exists would not be counted.
    builder.Register<QuestTrackingPersistenceService>(Lifetime::Singleton, [configuration](IObjectResolver& r) {
               return std::make_shared<QuestTrackingPersistenceService>(*r.Resolve<platform::ISubscriber<QuestTrackingMessage>>(),
                                                                        r.Resolve<IDeviceStateRequests>(), configuration);
           })
        .As<IQuestTrackingPersistenceService>()
        .Eager();
    // Receives the counter service registered above, whose stored progress it can read and clear.
    builder.Register<QuestsEventSystem>(Lifetime::Singleton, [configuration](IObjectResolver& r) {
               return std::make_shared<QuestsEventSystem>(r.Resolve<IGameAnalyticsSystem>(), configuration, r.Resolve<ISellXProxyService>(),
                                                          r.Resolve<IResourceParserSystem>(),
                                                          r.Resolve<IQuestTrackingPersistenceService>(), r.Resolve<ITimeSystem>());
           })
        .As<IQuestsEventSystem>();
}

}  // namespace quorvex
