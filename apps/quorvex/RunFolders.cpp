#include "RunFolders.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/assets/ContentAssets.h"
#include "platform/io/FileWriter.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

#include "App/Boot/BootScreen.h"
#include "RunOptions.h"

namespace quorvex::runner {

namespace fs = std::filesystem;

namespace {

std::string RunnerEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

std::optional<fs::path> ExecutableFolder() {
    std::error_code error;
    auto exe = fs::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    return exe.parent_path();
}

}  // namespace

ScratchFolder::ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "quorvex-autoplay-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) _path = made;
}

ScratchFolder::~ScratchFolder() {
    if (_path.empty()) return;
    // Nothing of the run may still be on its way into the folders.
    platform::FileWriter::Shared().Flush();
    std::error_code ignored;
    fs::remove_all(_path, ignored);
    fs::remove_all(_cache, ignored);
}

std::optional<fs::path> DefaultContentFolder() {
    std::optional<fs::path> found;
    if (auto exe = ExecutableFolder()) found = quorvex::AppFolderResolver::FindContentAbove(*exe);
    if (!found) found = quorvex::AppFolderResolver::FindContentAbove(fs::current_path());
#ifdef QUORVEX_SOURCE_CONTENT
    std::error_code error;
    if (!found && fs::is_directory(QUORVEX_SOURCE_CONTENT, error)) found = fs::path(QUORVEX_SOURCE_CONTENT);
#endif
    return found;
}

bool FindContentFolder(Options& options) {
    if (options.contentFolder) return true;
    options.contentFolder = DefaultContentFolder();
    if (options.contentFolder) return true;
    std::fprintf(stderr, "quorvex: no content folder beside the executable; name one with --content DIR\n");
    return false;
}

bool CheckContent(const fs::path& content) {
    std::error_code error;
    // Without Resources/ the folder is no content at all, as the app's own folders tell it.
    if (!fs::is_directory(content / "Resources", error)) {
        std::fprintf(stderr, "quorvex: No game content in %s (expected its Resources folder)\n", content.c_str());
        return false;
    }
    for (const char* folder : {"Resources/Level", "Bundles/Android"}) {
        if (!fs::is_directory(content / folder, error)) {
            std::fprintf(stderr, "quorvex: content error: %s: the folder is missing\n", folder);
            return false;
        }
    }
    for (const char* file : {"Settings/kits.json", "Scenes/Boot.json"}) {
        if (!fs::is_regular_file(content / file, error)) {
            std::fprintf(stderr, "quorvex: content error: %s: the file is missing\n", file);
            return false;
        }
    }
    // The boot scene and the scene it brings up, read as a start reads them (a scene that does
    // not read throws its file and field, which the runner tells as a content error).
    platform::RuntimeOptions options;
    options.packageDataFolder = content;
    platform::Runtime runtime(std::move(options));
    auto& assets = platform::ContentAssets::Current();
    std::string mainScene;
    for (const auto& root : assets.ReadScene(quorvex::BootScreen::SceneName))
        if (const auto* boot = root->GetComponent<quorvex::BootScreen>()) mainScene = boot->_mainSceneName;
    if (mainScene.empty()) {
        std::fprintf(stderr, "quorvex: content error: Scenes/%s: no BootScreen names the main scene\n",
                     quorvex::BootScreen::SceneName);
        return false;
    }
    if (!assets.HasScene(mainScene)) {
        std::fprintf(stderr, "quorvex: content error: Scenes/%s: the file is missing\n", mainScene.c_str());
        return false;
    }
    assets.ReadScene(mainScene);
    return true;
}

bool PrepareDataFolders(const Options& options, std::optional<ScratchFolder>& scratch, DataFolders& data) {
    auto& folders = data.folders;
    folders.content = *options.contentFolder;
    try {
        quorvex::AppFolderResolver resolver(RunnerEnvironment);
        folders.persistentData = options.dataFolder ? *options.dataFolder : resolver.DefaultPersistentData();
        // A throwaway profile's name is already unique: its cache takes the same name.
        folders.temporaryCache = scratch ? resolver.CacheHome() / folders.persistentData.filename()
                                         : resolver.TemporaryCacheFor(folders.persistentData);
        if (scratch) scratch->SetCache(folders.temporaryCache);
        // An existing folder is locked before Prepare writes into it; a new one once Prepare made it.
        if (fs::is_directory(folders.persistentData)) data.profileStore.emplace(folders.persistentData, true);
        quorvex::AppFolderResolver::Prepare(folders);
        if (!data.profileStore) data.profileStore.emplace(folders.persistentData, true);
        // The game's start-up asks the same; asked here, the runner can tell what it found.
        data.returningPlayer = data.profileStore->Has();
    } catch (const platform::Exception& e) {
        std::fprintf(stderr, "quorvex: %s\n", e.Message().c_str());
        return false;
    }
    return true;
}

}  // namespace quorvex::runner
