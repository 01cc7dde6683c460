#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/devpanel/OptionContainer.h"
#include "platform/di/Container.h"
#include "platform/runtime/ForcedCrashCategory.h"
#include "platform/tasks/Task.h"

#include "App/Quality/IQualityLevelService.h"

namespace quorvex {

// The root scope's page of the developer panel: restart, failure and crash tests, the time scale,
// the quality level, the render pipeline's switches and the exchange of a profile file with cloud storage by file id.
class AppScopeDebugOptions final : public platform::OptionContainer {
public:
    static constexpr const char* LocalFileName = "_player.psv";

    explicit AppScopeDebugOptions(std::shared_ptr<platform::Container> container);

    void Restart();
    void SetTimeScale(float scale);
    platform::Task<> DownloadSpecificFileFromCloud();
    // Takes the downloaded profile as the current one and restarts; a file that does not decode is
    // logged, deleted and treated as no download.
    void LoadDownloadedFileAsCurrent();
    platform::Task<> UploadSpecificFileToCloud();

    platform::ForcedCrashCategory CrashMode = platform::ForcedCrashCategory::AccessViolation;
    std::string FileIdToDownload;
    std::string FileIdToUpload;

private:
    std::filesystem::path Folder() const;
    static platform::Task<> RestartNextFrame(std::shared_ptr<platform::Container> container);

    std::shared_ptr<platform::Container> _container;
    std::shared_ptr<IQualityLevelService> _qualityLevelService;
};

}  // namespace quorvex
