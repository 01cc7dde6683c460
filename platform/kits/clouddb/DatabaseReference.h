#pragma once

#include <memory>
#include <string>

#include "platform/kits/clouddb/DatabaseQuery.h"
#include "platform/kits/clouddb/ICloudDatabase.h"

namespace platform {

// A node of the database by path.
class DatabaseReference {
public:
    // Raises ArgumentException for an invalid path.
    DatabaseReference(std::shared_ptr<ICloudDatabase> database, std::string_view path = {});

    const std::string& path() const { return _path; }
    // The last key of the path ("" at the root).
    std::string Key() const;
    // A child by key or by relative path.
    DatabaseReference Child(std::string_view path) const;

    Task<DataSnapshot> GetValueAsync() const;
    Task<> SetValueAsync(nlohmann::ordered_json value) const;
    Task<> UpdateChildrenAsync(nlohmann::ordered_json children) const;
    DatabaseQuery OrderByChild(std::string_view child) const;

private:
    std::shared_ptr<ICloudDatabase> _database;
    std::string _path;
};

}  // namespace platform
