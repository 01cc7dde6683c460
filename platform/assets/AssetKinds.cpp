/*
 * Holds one process-wide, mutex-guarded table from document kind to reader function, filled by
 * other modules and queried by FixtureReader::ReadAsset.
 */
#include "platform/assets/AssetKinds.h"

#include <map>
#include <mutex>

namespace platform {
namespace {

struct Readers {
    std::mutex mutex;
    std::map<std::string, AssetKinds::Reader, std::less<>> byKind;
};

Readers& All() {
    static Readers* readers = new Readers();  // filled from static initialisers of other files
    return *readers;
}

}  // namespace

void AssetKinds::Register(std::string kind, Reader reader) {
    auto& readers = All();
    std::lock_guard lock(readers.mutex);
    // A second registration of the same kind replaces the earlier reader.
    readers.byKind[std::move(kind)] = std::move(reader);
}

const AssetKinds::Reader* AssetKinds::Find(std::string_view kind) {
    auto& readers = All();
    std::lock_guard lock(readers.mutex);
    auto it = readers.byKind.find(kind);
    // The pointer stays valid after the lock is released, since inserting into a std::map does not
    // move its existing nodes.
    return it == readers.byKind.end() ? nullptr : &it->second;
}

}  // namespace platform
