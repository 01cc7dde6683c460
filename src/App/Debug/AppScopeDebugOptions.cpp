/*
 * Fills a developer menu with entries for restarting, forced errors, time scale, render settings
 * and moving save files to and from the cloud. Each entry pairs a name with callbacks that read or
 * change the live runtime, pipeline or services when used, while the crash mode and the two file
 * ids are kept in this object. The cloud entries work in steps: a download fills the cloud
 * system's download file, loading then copies that file over the local save and resets the app,
 * and an upload sends the local save under a chosen id. Their failures end as error lines, not as
 * exceptions.
 */
#include "App/Debug/AppScopeDebugOptions.h"

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/io/File.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/render/RenderPipeline.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Waits.h"

#include "DataSource/Serialization/PlayerStateSerializer.h"
#include "DataSource/Storage/PlayerStateStorage.h"
#include "App/CloudSave/ICloudSaveSystem.h"
#include "Messages/App/Reset.h"
#include "Shared/QuorvexRenderPipeline/QuorvexRenderPipeline.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::DevOption;
using platform::File;
using platform::Task;

namespace {

// One page name shared by all the entries.
constexpr const char* Page = "";

// The position in this list is the numeric value of GameQualityLevel, since both directions cast
// between them: "High" is index 2 and is applied as level 2. Reordering the names would apply the
// wrong level.
const std::vector<std::string> QualityNames{"Low", "Medium", "High"};

// The running pipeline when it is the game's own; the pipeline entries read defaults and write
// nothing otherwise.
QuorvexRenderPipeline* GamePipeline() { return dynamic_cast<QuorvexRenderPipeline*>(platform::RenderPipeline::current()); }

// Builds a switch from one accessor that returns a reference to the flag, so the same function
// serves for reading and writing. The pipeline is looked up on each use and not captured, so the
// entry follows a change of pipeline. The accessors must be lambdas without captures, because they
// are passed as plain function pointers.
DevOption PipelineSwitch(const char* name, bool& (*field)(QuorvexRenderPipeline&)) {
    return DevOption::Bool(
        Page, name, [field] { return GamePipeline() ? field(*GamePipeline()) : false; },
        [field](bool on) {
            if (auto* pipeline = GamePipeline()) field(*pipeline) = on;
        });
}

}  // namespace

// The quality service is resolved through the _container member because the parameter has already
// been moved from, so _container must be declared before _qualityLevelService. Many callbacks
// capture this and must not be called after the object is gone.
AppScopeDebugOptions::AppScopeDebugOptions(std::shared_ptr<platform::Container> container)
    : platform::OptionContainer("AppScopeDebugOptions"),
      _container(std::move(container)),
      _qualityLevelService(_container->Resolve<IQualityLevelService>()) {
    Add(DevOption::Button(Page, "Restart", [this] { Restart(); }));
    // Throws out of the callback to whoever pressed the button, while the next entry hands the
    // same exception to the logger and returns normally.
    Add(DevOption::Button(Page, "ThrowException", [] { throw platform::Exception("Test Exception"); }));
    Add(DevOption::Button(Page, "LogException", [] { GameLogger::LogException(platform::Exception("Test Exception")); }));
    // The names are collected in category order, from 0 up to the count, and serve as the choices
    // of the entry below.
    std::vector<std::string> crashNames;
    for (int i = 0; i < platform::ForcedCrashCategoryCount; ++i)
        crashNames.emplace_back(platform::ForcedCrashCategoryName(static_cast<platform::ForcedCrashCategory>(i)));
    Add(DevOption::Enum(
        Page, "CrashMode", crashNames, [this] { return std::string(platform::ForcedCrashCategoryName(CrashMode)); },
        [this](std::string name) {
            // The entry deals in names, so the setter walks the categories to find the matching
            // one. An unknown name leaves CrashMode as it was.
            for (int i = 0; i < platform::ForcedCrashCategoryCount; ++i) {
                const auto category = static_cast<platform::ForcedCrashCategory>(i);
                if (name == platform::ForcedCrashCategoryName(category)) CrashMode = category;
            }
        }));
    Add(DevOption::Button(Page, "Crash", [this] {
#ifndef NDEBUG
        // Compiled in only when NDEBUG is not defined; other builds log the chosen mode and carry
        // on.
        platform::Runtime::ForceCrash(CrashMode);
#else
        GameLogger::LogError(std::string("[AppScopeDebugOptions] No forced crash (") + platform::ForcedCrashCategoryName(CrashMode) +
                             ") outside debug builds.");
#endif
    }));
    // Reads and writes the runtime's own scale, so no second copy can drift from it.
    Add(DevOption::Float(Page, "TimeScaleValue", [] { return platform::Runtime::Current().timeScale(); },
                         [](float value) { platform::Runtime::Current().SetTimeScale(value); }));
    // The presets go through SetTimeScale, not straight to the runtime, so that the TimeScaleValue
    // entry is told of the change.
    Add(DevOption::Button(Page, "Stop", [this] { SetTimeScale(0); }));
    Add(DevOption::Button(Page, "SuperSlow", [this] { SetTimeScale(0.1f); }));
    Add(DevOption::Button(Page, "Normal", [this] { SetTimeScale(1); }));
    Add(DevOption::Button(Page, "SuperFast", [this] { SetTimeScale(5); }));
    Add(DevOption::Enum(
        Page, "QualityLevel", QualityNames,
        [this] { return QualityNames.at(static_cast<size_t>(_qualityLevelService->GetCurrentQualityLevel())); },
        [this](std::string name) {
            // A name that matches none of the three applies nothing.
            for (size_t i = 0; i < QualityNames.size(); ++i)
                if (QualityNames[i] == name) _qualityLevelService->ApplyQualityLevel(static_cast<GameQualityLevel>(i), "DEBUG");
        }));
    Add(DevOption::Float(
        Page, "RenderScale", [] { return GamePipeline() ? GamePipeline()->scaleFactor() : 1.0f; },
        [](float value) {
            if (auto* pipeline = GamePipeline()) pipeline->SetScaleFactor(value);
        }));
    Add(PipelineSwitch("EnableMSAA", [](QuorvexRenderPipeline& p) -> bool& { return p.enableMSAA; }));
    Add(PipelineSwitch("EnableVariableResolution",
                       [](QuorvexRenderPipeline& p) -> bool& { return p.variableResolutionSettings.enabled; }));
    Add(DevOption::Float(
        Page, "LowResRenderScale", [] { return GamePipeline() ? GamePipeline()->lowResScaleFactor() : 1.0f; },
        [](float value) {
            if (auto* pipeline = GamePipeline()) pipeline->SetLowResScaleFactor(value);
        }));
    // Without the game's pipeline the entry shows 2 and drops what is written.
    Add(DevOption::Int(
        Page, "VariableResolutionPace",
        [] { return GamePipeline() ? GamePipeline()->variableResolutionSettings.framePace : 2; },
        [](int32_t pace) {
            if (auto* pipeline = GamePipeline()) pipeline->variableResolutionSettings.framePace = pace;
        }));
    Add(PipelineSwitch("EnableInstancing", [](QuorvexRenderPipeline& p) -> bool& { return p.batchingSettings.instancing; }));
    Add(PipelineSwitch("EnableDynamicBatching",
                       [](QuorvexRenderPipeline& p) -> bool& { return p.batchingSettings.dynamicBatching; }));
    Add(PipelineSwitch("EnableSRPBatching", [](QuorvexRenderPipeline& p) -> bool& { return p.batchingSettings.SRPBatching; }));
    // The id is only stored here; the download entry reads it when it is pressed, so it has to be
    // set first.
    Add(DevOption::Text(Page, "FileIdToDownload", [this] { return FileIdToDownload; },
                        [this](std::string id) { FileIdToDownload = std::move(id); }));
    // The cloud transfers are Action entries because they return a task that finishes over later
    // frames, unlike the buttons, whose callbacks return nothing.
    Add(DevOption::Action(Page, "DownloadSpecificFileFromCloud", [this] { return DownloadSpecificFileFromCloud(); }));
    Add(DevOption::Button(Page, "LoadDownloadedFileAsCurrent", [this] { LoadDownloadedFileAsCurrent(); }));
    Add(DevOption::Text(Page, "FileIdToUpload", [this] { return FileIdToUpload; },
                        [this](std::string id) { FileIdToUpload = std::move(id); }));
    Add(DevOption::Action(Page, "UploadSpecificFileToCloud", [this] { return UploadSpecificFileToCloud(); }));
}

std::filesystem::path AppScopeDebugOptions::Folder() const { return platform::Runtime::Current().persistentDataFolder(); }

// Takes the container by value so that the coroutine's frame keeps it alive across the wait, and
// touches no member of this object. The handler is resolved before the wait, and the reset itself
// runs a frame later, outside the button's callback.
Task<> AppScopeDebugOptions::RestartNextFrame(std::shared_ptr<platform::Container> container) {
    auto reset = container->Resolve<platform::IRequestHandler<AppResetRequest, AppResetResponse>>();
    co_await platform::NextFrame();
    reset->Invoke({});
}

void AppScopeDebugOptions::Restart() { Task<> restart = RestartNextFrame(_container); }

// Setting the runtime alone would not tell the menu, so the notice names the entry whose value has
// changed.
void AppScopeDebugOptions::SetTimeScale(float scale) {
    platform::Runtime::Current().SetTimeScale(scale);
    OnPropertyChanged("TimeScaleValue");
}

Task<> AppScopeDebugOptions::DownloadSpecificFileFromCloud() {
    if (FileIdToDownload.empty()) {
        GameLogger::LogError("[AppScopeDebugOptions] FileIdToDownload is empty. Please set a file ID first.");
        co_return;
    }
    // Copied because the menu can change FileIdToDownload while the coroutine is suspended; the
    // request and the log lines then still speak of one id.
    const std::string id = FileIdToDownload;
    try {
        auto cloud = _container->Resolve<ICloudSaveSystem>();
        const auto path = cloud->DownloadFilePath();
        GameLogger::LogInformation("[AppScopeDebugOptions] Downloading cloud file " + id);
        const auto download = co_await cloud->DownloadFileSaveFromServer(id, platform::CancellationToken::None());
        // Success with value false means that the cloud has no such object. Here that counts as a
        // failed download too, since there is no file to read.
        if (!download.IsSuccess() || !download.value) {
            GameLogger::LogError("[AppScopeDebugOptions] Download of cloud file " + id + " failed");
            co_return;
        }
        GameLogger::LogInformation("[AppScopeDebugOptions] Downloaded cloud file " + id);
        if (!File::Exists(path)) {
            GameLogger::LogError("[AppScopeDebugOptions] Downloaded file not found at expected location: " + path.string());
            co_return;
        }
        const auto bytes = File::ReadAllBytes(path, PlayerStateStorage::MAX_FILE_BYTES);
        GameLogger::LogInformation(platform::Format("[{0}] Downloaded file size: {1} bytes", "AppScopeDebugOptions", bytes.size()));
        // Decoding has its own handler so that a bad file is told apart from a failed transfer.
        // The state is only logged: the current profile is not touched, and the file stays in
        // place for LoadDownloadedFileAsCurrent.
        try {
            const PlayerState state = PlayerStateSerializer::Deserialize(bytes);
            GameLogger::LogInformation(platform::Format("[{0}] Player Level: {1}", "AppScopeDebugOptions", state.playerLevel));
            GameLogger::LogInformation(platform::Format("[{0}] Coins: {1}", "AppScopeDebugOptions", state.coins));
            GameLogger::LogInformation(platform::Format("[{0}] Gems: {1}", "AppScopeDebugOptions", state.gems));
            GameLogger::LogInformation("[AppScopeDebugOptions] User ID: " + state.userId);
        } catch (const std::exception& error) {
            GameLogger::LogError("[AppScopeDebugOptions] Error deserializing downloaded file: " +
                                 platform::MessageOf(error));
        }
    } catch (const std::exception& error) {
        GameLogger::LogError("[AppScopeDebugOptions] Error downloading file: " + platform::MessageOf(error));
    }
}

// Checks before it overwrites: the file must exist, be readable and decode before the local save
// is replaced, and the reset is requested last. An exception on the way skips the remaining steps
// and is logged.
void AppScopeDebugOptions::LoadDownloadedFileAsCurrent() {
    try {
        const auto downloaded = _container->Resolve<ICloudSaveSystem>()->DownloadFilePath();
        if (!File::Exists(downloaded)) {
            GameLogger::LogError("[AppScopeDebugOptions] No downloaded file found; use DownloadSpecificFileFromCloud first");
            return;
        }
        const auto bytes = File::ReadAllBytes(downloaded, PlayerStateStorage::MAX_FILE_BYTES);
        try {
            // The decoded state is thrown away; what counts is whether decoding throws.
            PlayerStateSerializer::Deserialize(bytes);
        } catch (const std::exception& error) {
            // Copying it over the profile would lose the player's save for one that cannot load.
            GameLogger::LogError("[AppScopeDebugOptions] Downloaded file does not decode and is deleted: " +
                                 platform::MessageOf(error));
            File::Delete(downloaded);
            return;
        }
        // Writes the downloaded bytes as they came, not a re-encoded state, so the local save
        // matches the cloud copy byte for byte.
        File::WriteAllBytes(Folder() / LocalFileName, bytes);
        GameLogger::LogInformation("[AppScopeDebugOptions] Successfully loaded downloaded file as current player state");
        _container->Resolve<platform::IRequestHandler<AppResetRequest, AppResetResponse>>()->Invoke({});
    } catch (const std::exception& error) {
        GameLogger::LogError("[AppScopeDebugOptions] Error loading downloaded file: " + platform::MessageOf(error));
    }
}

// Sends the save file as it stands on disk, so progress that has not been written there yet is not
// part of the upload.
Task<> AppScopeDebugOptions::UploadSpecificFileToCloud() {
    if (FileIdToUpload.empty()) {
        GameLogger::LogError("[AppScopeDebugOptions] FileIdToUpload is empty. Please set a file ID first.");
        co_return;
    }
    // Copied for the same reason as in the download: the field can change during the await.
    const std::string id = FileIdToUpload;
    try {
        auto cloud = _container->Resolve<ICloudSaveSystem>();
        const auto path = Folder() / LocalFileName;
        if (!File::Exists(path)) {
            GameLogger::LogError("[AppScopeDebugOptions] Local save file not found at: " + path.string());
            co_return;
        }
        auto bytes = File::ReadAllBytes(path, PlayerStateStorage::MAX_FILE_BYTES);
        GameLogger::LogInformation("[AppScopeDebugOptions] Uploading the local save as " + id);
        // The bytes are moved into the call and must not be used afterwards. An empty file or an
        // id that cannot name an object also comes back as false.
        if (co_await cloud->SaveFileToServer(id, std::move(bytes), platform::CancellationToken::None()))
            GameLogger::LogInformation("[AppScopeDebugOptions] Uploaded the local save as " + id);
        else
            GameLogger::LogError("[AppScopeDebugOptions] Upload of the local save as " + id + " failed");
    } catch (const std::exception& error) {
        // Catches what happens around the upload, such as a failed resolve or file read.
        GameLogger::LogError("[AppScopeDebugOptions] Error uploading file: " + platform::MessageOf(error));
    }
}

}  // namespace quorvex
