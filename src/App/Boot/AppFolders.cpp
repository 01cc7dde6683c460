/*
 * Works out the data, cache and content folders from environment variables and the start folder,
 * then checks them before a run. The path methods only compute names; Prepare alone touches the
 * disk for writing. A cache name is derived from its data folder's normalised path, so the same
 * folder leads to the same cache in every run.
 */
#include "App/Boot/AppFolders.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include "platform/Exceptions.h"

namespace quorvex {

namespace fs = std::filesystem;

AppFolderResolver::AppFolderResolver(EnvironmentReader environment) : _environment(std::move(environment)) {}

// With HOME=/home/player and XDG_CACHE_HOME=cache, the relative value is skipped and the result is
// /home/player/.cache. HOME is needed only when the variable gives no absolute path.
fs::path AppFolderResolver::Home(const char* variable, const char* fallback) const {
    const std::string value = _environment(variable);
    // The base directory rules ignore relative values.
    if (!value.empty() && fs::path(value).is_absolute()) return value;
    const std::string home = _environment("HOME");
    if (home.empty()) throw platform::IOException(std::string("Neither ") + variable + " nor HOME is set");
    return fs::path(home) / fallback;
}

fs::path AppFolderResolver::DefaultPersistentData() const { return Home("XDG_DATA_HOME", ".local/share") / AppFolderName; }

fs::path AppFolderResolver::CacheHome() const { return Home("XDG_CACHE_HOME", ".cache"); }

namespace {

// The folder without a trailing separator, absolute, so one folder has one spelling.
fs::path Spelled(const fs::path& folder) {
    std::error_code ignored;
    fs::path normal = fs::absolute(folder, ignored).lexically_normal();
    // "/data/demo/" has an empty filename and becomes "/data/demo"; the root is its own parent and
    // stays "/". Symbolic links are not resolved.
    if (normal.filename().empty() && normal.has_parent_path()) normal = normal.parent_path();
    return normal;
}

// FNV-1a: the same on every machine and run, unlike std::hash.
std::string PathKey(const fs::path& folder) {
    // Unsigned arithmetic wraps at 64 bits, which the hash relies on. Existing cache folders carry
    // this key in their names, so a change here would orphan them.
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : folder.string()) hash = (hash ^ c) * 1099511628211ull;
    static const char digits[] = "0123456789abcdef";
    std::string key(16, '0');
    // Fills from the right, four bits at a time, so leading zeros are kept and the key has 16
    // digits.
    for (int i = 15; i >= 0; --i, hash >>= 4) key[static_cast<size_t>(i)] = digits[hash & 0xf];
    return key;
}

}  // namespace

fs::path AppFolderResolver::TemporaryCacheFor(const fs::path& persistentData) const {
    const fs::path folder = Spelled(persistentData);
    bool isDefault = false;
    try {
        isDefault = folder == Spelled(DefaultPersistentData());
    } catch (const platform::IOException&) {
        // No data home: the folder named cannot be the default one.
    }
    // CacheHome is called outside the try, so a missing cache home still fails.
    if (isDefault) return CacheHome() / AppFolderName;
    std::string name = folder.filename().string();
    // The root folder has no filename and takes the app's name before its key.
    if (name.empty()) name = AppFolderName;
    // Two folders of one name elsewhere (demo and other/demo) get caches of their own.
    return CacheHome() / (name + "-" + PathKey(folder));
}

std::optional<fs::path> AppFolderResolver::FindContentAbove(const fs::path& start) {
    std::error_code ignored;
    for (fs::path at = fs::absolute(start, ignored); !at.empty(); at = at.parent_path()) {
        // A folder named content without Resources inside is passed over and the climb goes on.
        if (fs::is_directory(at / "content" / "Resources", ignored)) return at / "content";
        // The root is its own parent, so without this test the loop would not end.
        if (at == at.parent_path()) break;
    }
    return std::nullopt;
}

namespace {

// Permission bits can mislead, so a byte is really written. The flush makes a failed write show
// here, and the inner block closes the file before it is removed.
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
    // Content first: a run that cannot start creates no folders.
    std::error_code ignored;
    if (!fs::is_directory(folders.content / "Resources", ignored))
        throw platform::IOException("No game content in " + folders.content.string() + " (expected its Resources folder)");
    // Data comes before cache, so a cache failure leaves the data folder created.
    PrepareWritable(folders.persistentData, "data");
    PrepareWritable(folders.temporaryCache, "cache");
}

}  // namespace quorvex
