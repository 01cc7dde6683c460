/*
 * Registers one shared cloud-save object under both its class and its interface, so either lookup
 * reaches the same instance.
 */
#include "App/CloudSave/CloudSaveRegistration.h"

#include "platform/kits/cloudstorage/EmbeddedCloudStorage.h"
#include "platform/runtime/Runtime.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

void RegisterCloudSaves(platform::ContainerBuilder& builder, std::shared_ptr<platform::ICloudStorage> storage,
                        const std::filesystem::path& embeddedFolder, const CloudSaveSettings& settings) {
    // The captures are copies because the factory runs at resolve time, after the arguments are
    // gone; the runtime's folder is also read then.
    builder.Register<CloudSaveSystem>(Lifetime::Singleton, [storage, embeddedFolder, settings](IObjectResolver&) {
               auto used = storage ? storage : std::make_shared<platform::EmbeddedCloudStorage>(embeddedFolder);
               return std::make_shared<CloudSaveSystem>(used, settings, platform::Runtime::Current().persistentDataFolder());
           })
        .As<CloudSaveSystem, ICloudSaveSystem>();
}

}  // namespace quorvex
