#pragma once

#include <memory>

#include "platform/kits/clouddb/ICloudDatabase.h"

namespace platform {

// An ordered read being built: DatabaseReference::OrderByChild, then bounds and a limit.
class DatabaseQuery {
public:
    DatabaseQuery(std::shared_ptr<ICloudDatabase> database, DatabaseQueryParameters parameters)
        : _database(std::move(database)), _parameters(std::move(parameters)) {}

    // The first or last n children in order; n must be positive; one limit per query.
    DatabaseQuery LimitToFirst(int32_t n) const;
    DatabaseQuery LimitToLast(int32_t n) const;
    // Inclusive bounds on the ordered value (a number, text, bool or null).
    DatabaseQuery StartAt(nlohmann::ordered_json value) const;
    DatabaseQuery EndAt(nlohmann::ordered_json value) const;
    DatabaseQuery EqualTo(nlohmann::ordered_json value) const;

    Task<DataSnapshot> GetValueAsync() const { return _database->Get(_parameters); }
    Task<int64_t> CountAsync() const { return _database->Count(_parameters); }
    const DatabaseQueryParameters& parameters() const { return _parameters; }

private:
    std::shared_ptr<ICloudDatabase> _database;
    DatabaseQueryParameters _parameters;
};

}  // namespace platform
