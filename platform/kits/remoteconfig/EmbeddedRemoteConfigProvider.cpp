/*
 * Answers a fetch from the documents folder through a delayed callback.
 */
#include "platform/kits/remoteconfig/EmbeddedRemoteConfigProvider.h"

#include "platform/kits/KitDelivery.h"

namespace platform {

EmbeddedRemoteConfigProvider::EmbeddedRemoteConfigProvider(std::filesystem::path folder, std::shared_ptr<IInternetProbe> probe,
                                                           int32_t latencyFrames)
    : _documents(std::make_shared<RemoteConfigDocuments>(std::move(folder))),
      _probe(std::move(probe)),
      _latencyFrames(latencyFrames) {}

Task<RuntimeConfig> EmbeddedRemoteConfigProvider::Fetch(RemoteConfigRequest request) {
    // The callback shares ownership of the documents, so it can run after the provider is gone.
    // The file is read when the callback runs, not when Fetch is called.
    return KitDelivery::Later(_latencyFrames, [documents = _documents, request = std::move(request)] {
        return documents->Answer(request);
    });
}

}  // namespace platform
