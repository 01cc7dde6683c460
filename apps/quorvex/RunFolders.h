#pragma once

#include <filesystem>
#include <optional>
#include <utility>

#include "App/Boot/AppFolders.h"
#include "DataSource/Storage/PlayerStateStorage.h"

namespace quorvex::runner {

struct Options;

// The content folder named, or the first above the executable or the working folder, or the
// source tree's the build was configured from (a build folder outside the tree has none above it).
std::optional<std::filesystem::path> DefaultContentFolder();

// Fills in the content folder when none was named; false, having said why, when none is found.
bool FindContentFolder(Options& options);

// The parts of the content every start reads, checked before anything is written, so that an
// incomplete or damaged install is one line naming what is wrong rather than a start that waits
// on a scene that never came or an error deep in a scope. False, having said why.
bool CheckContent(const std::filesystem::path& content);

// A fresh data folder for one autoplay run, removed with it (and the cache it was given), so runs
// with one seed repeat. An empty path when the folder could not be made.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return _path; }
    void SetCache(std::filesystem::path cache) { _cache = std::move(cache); }

private:
    std::filesystem::path _path;
    std::filesystem::path _cache;
};

// The run's folders and its lock on the data folder.
struct DataFolders {
    quorvex::AppFolders folders;
    // The profile store locks the data folder before anything there is written, for the whole
    // run (the game's own store shares the lock): a second runner on the folder stops here.
    std::optional<quorvex::PlayerStateStorage> profileStore;
    bool returningPlayer = false;
};

// False, having said why, when the data folder cannot be prepared or is another runner's.
bool PrepareDataFolders(const Options& options, std::optional<ScratchFolder>& scratch, DataFolders& data);

}  // namespace quorvex::runner
