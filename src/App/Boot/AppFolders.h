#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace quorvex {

// Where a headless run keeps its files: the persistent-data folder, the temporary cache beside it
// in the cache home, and the content folder the assets are read from.
struct AppFolders {
    std::filesystem::path persistentData;
    std::filesystem::path temporaryCache;
    std::filesystem::path content;
};

// Reads an environment variable; empty when unset.
using EnvironmentReader = std::function<std::string(const std::string&)>;

class AppFolderResolver {
public:
    static constexpr const char* AppFolderName = "quorvex";

    explicit AppFolderResolver(EnvironmentReader environment);

    // "$XDG_DATA_HOME/quorvex", falling back to "$HOME/.local/share/quorvex".
    std::filesystem::path DefaultPersistentData() const;
    // "$XDG_CACHE_HOME", falling back to "$HOME/.cache".
    std::filesystem::path CacheHome() const;
    // The cache folder that belongs to a data folder, in the cache home: "quorvex" for the default
    // data folder, else the data folder's name and a key of its full path, so two data folders
    // never share a cache and one folder finds its own again.
    std::filesystem::path TemporaryCacheFor(const std::filesystem::path& persistentData) const;

    // The first folder named "content" at or above the start folder.
    static std::optional<std::filesystem::path> FindContentAbove(const std::filesystem::path& start);

    // Creates both folders when missing and proves each writable; fails with IOException naming
    // the folder that cannot be written. The content folder must hold the game's data, or
    // neither folder is created.
    static void Prepare(const AppFolders& folders);

private:
    std::filesystem::path Home(const char* variable, const char* fallback) const;

    EnvironmentReader _environment;
};

}  // namespace quorvex
