#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "platform/kits/clouddb/DataSnapshot.h"
#include "platform/kits/clouddb/DatabaseQueryParameters.h"
#include "platform/kits/clouddb/ICloudAuth.h"
#include "platform/tasks/Task.h"

namespace platform {

// A realtime database of JSON values addressed by path. Game code reaches it through
// DatabaseReference; a service that holds no database (a null pointer) has no kit set up.
// Operations fail with CloudDatabaseException, or ArgumentException for an invalid path or key.
class ICloudDatabase {
public:
    virtual ~ICloudDatabase() = default;
    virtual ICloudAuth& Auth() = 0;
    virtual Task<DataSnapshot> Get(DatabaseQueryParameters query) = 0;
    // How many children the query answers with. A database that cannot count reads them.
    virtual Task<int64_t> Count(DatabaseQueryParameters query) {
        const DataSnapshot snapshot = co_await Get(std::move(query));
        co_return static_cast<int64_t>(snapshot.ChildrenCount());
    }
    // Replaces the node; ServerValue placeholders become the server's time.
    virtual Task<> Set(std::string path, nlohmann::ordered_json value) = 0;
    // Replaces the named children only.
    virtual Task<> Update(std::string path, nlohmann::ordered_json children) = 0;
};

}  // namespace platform
