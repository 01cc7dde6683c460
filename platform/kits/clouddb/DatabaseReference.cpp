/*
 * Addresses a node by its normalised path and forwards reads and writes to the database with that
 * path. The constructor normalises whatever it is given, so a reference never holds an invalid
 * path, and OrderByChild starts a query at the node.
 */
#include "platform/kits/clouddb/DatabaseReference.h"

#include "platform/Exceptions.h"
#include "platform/kits/clouddb/DatabasePath.h"

namespace platform {

DatabaseReference::DatabaseReference(std::shared_ptr<ICloudDatabase> database, std::string_view path)
    : _database(std::move(database)), _path(DatabasePath::Normalize(path)) {
    if (!_database) throw ArgumentNullException("database");
}

std::string DatabaseReference::Key() const {
    auto slash = _path.rfind('/');
    return slash == std::string::npos ? _path : _path.substr(slash + 1);
}

DatabaseReference DatabaseReference::Child(std::string_view path) const {
    // For an empty relative path Join leaves a trailing slash, which the constructor strips,
    // giving the same node.
    return DatabaseReference(_database, DatabasePath::Join(_path, DatabasePath::Normalize(path)));
}

Task<DataSnapshot> DatabaseReference::GetValueAsync() const {
    DatabaseQueryParameters parameters;
    parameters.path = _path;
    return _database->Get(std::move(parameters));
}

Task<> DatabaseReference::SetValueAsync(nlohmann::ordered_json value) const { return _database->Set(_path, std::move(value)); }

Task<> DatabaseReference::UpdateChildrenAsync(nlohmann::ordered_json children) const {
    return _database->Update(_path, std::move(children));
}

DatabaseQuery DatabaseReference::OrderByChild(std::string_view child) const {
    DatabaseQueryParameters parameters;
    parameters.path = _path;
    // The ordering child may lie deeper, as in "stats/score"; an empty one would name the node
    // itself and is refused.
    parameters.orderByChild = DatabasePath::Normalize(child);
    if (parameters.orderByChild->empty()) throw ArgumentException("Order by which child?", "child");
    return DatabaseQuery(_database, std::move(parameters));
}

}  // namespace platform
