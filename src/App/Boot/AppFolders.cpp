#include "App/Boot/AppFolders.h"

#include <fstream>
#include <system_error>
#include <utility>

#include "platform/Exceptions.h"

namespace quorvex {

namespace fs = std::filesystem;

AppFolderResolver::AppFolderResolver(EnvironmentReader environment) : _environment(std::move(environment)) {}

fs::path AppFolderResolver::Home(const char* variable, const char* fallback) const {
    const std::string value = _environment(variable);
    // The base directory rules ignore relative values.
    if (!value.empty() && fs::path(value).is_absolute()) return value;
    const std::string home = _environment("HOME");
    if (home.empty()) throw platform::IOException(std::string("Neither ") + variable + " nor HOME is set");
    return fs::path(home) / fallback;
}

fs::path AppFolderResolver::DefaultPersistentData() const { return Home("XDG_DATA_HOME", ".local/share") / AppFolderName; }

fs::path AppFolderResolver::TemporaryCacheFor(const fs::path& persistentData) const {
    fs::path name = persistentData.lexically_normal().filename();
    if (name.empty()) name = persistentData.lexically_normal().parent_path().filename();
    if (name.empty()) name = AppFolderName;
    return Home("XDG_CACHE_HOME", ".cache") / name;
}

std::optional<fs::path> AppFolderResolver::FindContentAbove(const fs::path& start) {
    std::error_code ignored;
    for (fs::path at = fs::absolute(start, ignored); !at.empty(); at = at.parent_path()) {
        if (fs::is_directory(at / "content" / "Resources", ignored)) return at / "content";
        if (at == at.parent_path()) break;
    }
    return std::nullopt;
}

namespace {

void PrepareWritable(const fs::path& folder, const char* role) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw platform::IOException(std::string("Cannot create the ") + role + " folder " + folder.string() + ": " + error.message());
    const fs::path probe = folder / ".quorvex-write-test";
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        if (!out || !(out << 'x') || !out.flush())
            throw platform::IOException(std::string("Cannot write to the ") + role + " folder " + folder.string());
    }
    fs::remove(probe, error);
}

}  // namespace

void AppFolderResolver::Prepare(const AppFolders& folders) {
    PrepareWritable(folders.persistentData, "data");
    PrepareWritable(folders.temporaryCache, "cache");
    std::error_code ignored;
    if (!fs::is_directory(folders.content / "Resources", ignored))
        throw platform::IOException("No game content in " + folders.content.string() + " (expected its Resources folder)");
}

}  // namespace quorvex
