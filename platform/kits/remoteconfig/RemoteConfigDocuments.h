#pragma once

#include <filesystem>

#include "platform/kits/remoteconfig/RemoteConfigRequest.h"
#include "platform/kits/remoteconfig/RuntimeConfig.h"

namespace platform {

// The service's side of a fetch, shared by the embedded provider and the loopback server so that
// both give the same answer to the same request. One document per environment,
// "<environment>.json" in the folder ("default.json" when no environment is set):
//   {"assignmentId": "...", "configAssignmentHash": "...",
//    "entries": [{"key": "...", "type": "...", "schemaId": "...", "value": <any JSON>}]}
// An entry is answered when every filter list that is present names its key, its type and its
// schema id; the config holds the answered entries by key, in document order, and is absent when
// none matched. Without a stored hash, the hash is taken from the entries' text.
class RemoteConfigDocuments {
public:
    explicit RemoteConfigDocuments(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // Thread-safe (reads the document each time). Raises RemoteConfigException for an unknown
    // environment or a malformed document.
    RuntimeConfig Answer(const RemoteConfigRequest& request) const;

    const std::filesystem::path& folder() const { return _folder; }

private:
    std::filesystem::path _folder;
};

}  // namespace platform
