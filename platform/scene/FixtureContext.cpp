/*
 * Collects a document's objects by id and its postponed reference work, and builds the path that
 * error messages carry, such as "doc > part: message".
 */
#include "platform/scene/FixtureContext.h"

#include "platform/Exceptions.h"

namespace platform {

void FixtureContext::AddLocal(const std::string& id, Object* object) {
    if (!_locals.emplace(id, object).second) Fail("the id \"" + id + "\" is used twice");
}

Object* FixtureContext::FindLocal(const std::string& id) const {
    auto it = _locals.find(id);
    return it == _locals.end() ? nullptr : it->second;
}

void FixtureContext::ResolveDeferred() {
    // The list is moved out first, so a resolver that calls Defer cannot disturb this loop; its
    // entry waits for the next ResolveDeferred.
    auto deferred = std::move(_deferred);
    _deferred.clear();
    for (auto& resolve : deferred) resolve();
}

std::string FixtureContext::Where() const {
    std::string text;
    for (const auto& part : _where) {
        if (!text.empty()) text += " > ";
        text += part;
    }
    return text;
}

void FixtureContext::Fail(const std::string& message) const { throw InvalidDataException(Where() + ": " + message); }

}  // namespace platform
