/*
 * Copies saves between a local folder and the caller: an upload writes its bytes to the file named
 * by the id, and a download copies that file to the target path.
 */
#include "Game/Startup/StandIns/StandInCloudSaveSystem.h"

#include <memory>

#include "platform/io/File.h"

namespace quorvex {

using platform::CancellationToken;
using platform::File;
using platform::IObjectResolver;
using platform::Lifetime;
using platform::Task;

void StandInCloudSaveSystem::Register(platform::ContainerBuilder& builder, const std::filesystem::path& folder) {
    builder.Register<StandInCloudSaveSystem>(Lifetime::Singleton, [folder](IObjectResolver&) {
               return std::make_shared<StandInCloudSaveSystem>(folder);
           })
        .As<ICloudSaveSystem>();
}

Task<bool> StandInCloudSaveSystem::DownloadSave(std::string fileId, std::filesystem::path target, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    const auto source = _folder / fileId;
    // An empty id would make source the folder itself, so it is refused; a missing file leaves the
    // target untouched.
    if (fileId.empty() || !File::Exists(source)) co_return false;
    File::WriteAllBytes(target, File::ReadAllBytes(source));
    co_return true;
}

Task<bool> StandInCloudSaveSystem::UploadSave(std::string fileId, std::vector<uint8_t> bytes, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (fileId.empty()) co_return false;
    // The folder may not exist before the first upload; an existing one is left as it is.
    std::filesystem::create_directories(_folder);
    File::WriteAllBytes(_folder / fileId, bytes);
    co_return true;
}

}  // namespace quorvex
