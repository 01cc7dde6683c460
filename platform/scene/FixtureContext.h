#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Object.h"

namespace platform {

// What a field reader needs while one content document is read: the document's own objects by
// id (resolved once the whole document is built, so references may point forward), the assets
// it names, and where it is, for error messages.
class FixtureContext {
public:
    using AssetLookup = std::function<std::shared_ptr<Object>(const std::string& reference)>;

    explicit FixtureContext(std::string document) { _where.push_back(std::move(document)); }

    // "$asset": "bundle:path" and "$resource": "name". Unset lookups fail the read.
    AssetLookup findAsset;
    AssetLookup findResource;

    void AddLocal(const std::string& id, Object* object);
    Object* FindLocal(const std::string& id) const;
    // Runs after the document's objects exist; reference fields resolve themselves here.
    void Defer(std::function<void()> resolve) { _deferred.push_back(std::move(resolve)); }
    void ResolveDeferred();

    // Names the part being read, for the errors raised inside it.
    class Scope {
    public:
        Scope(FixtureContext& context, std::string part) : _context(context) { _context._where.push_back(std::move(part)); }
        ~Scope() { _context._where.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FixtureContext& _context;
    };
    std::string Where() const;
    // Throws InvalidDataException "{where}: {message}".
    [[noreturn]] void Fail(const std::string& message) const;

    // Keeps assets found through the lookups alive while the document's objects use them.
    void Retain(std::shared_ptr<Object> asset) { _retained.push_back(std::move(asset)); }
    std::vector<std::shared_ptr<Object>> TakeRetained() { return std::move(_retained); }

private:
    std::vector<std::string> _where;
    std::map<std::string, Object*> _locals;
    std::vector<std::function<void()>> _deferred;
    std::vector<std::shared_ptr<Object>> _retained;
};

}  // namespace platform
