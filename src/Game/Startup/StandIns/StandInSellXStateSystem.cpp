/*
 * Parses the stored campaign list in the constructor and keeps each element as its own JSON text;
 * one shared instance is built from the registered storage.
 */
#include "Game/Startup/StandIns/StandInSellXStateSystem.h"

#include "platform/json/Json.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

void StandInSellXStateSystem::Register(platform::ContainerBuilder& builder) {
    builder.Register<StandInSellXStateSystem>(Lifetime::Singleton, [](IObjectResolver& r) {
               return std::make_shared<StandInSellXStateSystem>(r.Resolve<ISellXStorage>());
           })
        .As<StandInSellXStateSystem, ISellXStateSystem>();
}

StandInSellXStateSystem::StandInSellXStateSystem(std::shared_ptr<ISellXStorage> storage) {
    const std::string stored = storage ? storage->FetchSellX() : std::string();
    platform::JsonValue list;
    // Empty text, text that does not parse and JSON other than an array all end here.
    if (stored.empty() || !platform::Json::TryParse(stored, list) || !list.is_array()) return;
    for (const auto& state : list) _states.push_back(platform::Json::Write(state));
}

}  // namespace quorvex
