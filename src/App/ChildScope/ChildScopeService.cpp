/*
 * Clones a named template under a parent scope, builds it, and remembers the result by name so it
 * can be fetched or disposed later. The constructor fills the template map once; creation looks a
 * name up there and records the new scope in the active map, which fetching and disposal then use.
 * The Invoke overloads unpack request messages and forward to the same methods, so direct calls
 * and messages share one state. An active entry is a reference that can outlive its scope, and
 * creation is where a live entry is told from a stale one.
 */
#include "App/ChildScope/ChildScopeService.h"

#include "platform/Exceptions.h"
#include "platform/scene/GameObject.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::ObjectRef;
using platform::ScopeComponent;

namespace {

constexpr std::string_view CloneSuffix = "(Clone)";

// Searches from the start again after each erase, so a clone of a clone, "Hub(Clone)(Clone)", ends
// as "Hub".
void RemoveCloneSuffix(std::string& name) {
    for (auto at = name.find(CloneSuffix); at != std::string::npos; at = name.find(CloneSuffix))
        name.erase(at, CloneSuffix.size());
}

}  // namespace

ChildScopeService::ChildScopeService(const ChildScopeConfiguration& configuration) {
    for (const auto& scope : configuration.scopes) {
        auto* found = scope.Get();
        if (!found) throw platform::ArgumentNullException("scopes");
        const std::string& name = found->gameObject()->name;
        // emplace keeps the first entry and reports false for a second template of the same name.
        if (!_scopeTemplates.emplace(name, scope).second)
            throw platform::ArgumentException("An item with the same key has already been added. Key: " + name);
    }
}

ObjectRef<ScopeComponent> ChildScopeService::CreateChildScope(const ObjectRef<ScopeComponent>& parentScope,
                                                              const std::string& childName, const ScopeCallback& preBuild,
                                                              const ScopeCallback& postBuild) {
    ScopeComponent* parent = parentScope.Get();
    if (!parent)
        throw platform::InvalidOperationException("Trying to create child scope " + childName + ", but provided parent is null");
    GameLogger::LogInformation("[ChildScopeService] Creating child scope " + parent->gameObject()->name + "->" + childName + " ");

    // The second test catches a template that was valid at construction but whose object has been
    // destroyed since.
    auto scopeTemplate = _scopeTemplates.find(childName);
    if (scopeTemplate == _scopeTemplates.end() || !scopeTemplate->second)
        throw platform::KeyNotFoundException("Scope with name " + childName + " not found in scope configuration");

    // A reference that tests false is a stale entry: it is dropped and creation goes on.
    if (auto active = _activeScopes.find(childName); active != _activeScopes.end()) {
        if (active->second)
            throw platform::InvalidOperationException("Trying to create a child scope " + childName + " while one is already existing!");
        _activeScopes.erase(active);
    }

    ScopeComponent* scope = platform::Instantiate(scopeTemplate->second.Get(), parent->transform());
    RemoveCloneSuffix(scope->gameObject()->name);
    // The order matters: preBuild sees a scope that has its parent but is not built yet. The name
    // becomes active only after Build returns, so an exception before that leaves it free, while
    // postBuild can already fetch the scope by name.
    scope->SetParent(parent);
    if (preBuild) preBuild(*scope);
    scope->Build();
    _activeScopes[childName] = scope;
    if (postBuild) postBuild(*scope);
    return scope;
}

bool ChildScopeService::DisposeScope(const std::string& childName, bool throwIfNotFound) {
    GameLogger::LogInformation("[ChildScopeService] Disposing child scope " + childName);
    if (auto active = _activeScopes.find(childName); active != _activeScopes.end()) {
        // A stale entry has no object left to destroy, yet it is still erased and counts as found.
        if (auto* scope = active->second.Get()) platform::Object::Destroy(scope->gameObject());
        _activeScopes.erase(active);
        return true;
    }
    if (throwIfNotFound) throw platform::KeyNotFoundException("Scope with name " + childName + " not found in active scopes");
    return false;
}

ObjectRef<ScopeComponent> ChildScopeService::FetchChildScope(const std::string& childName) const {
    auto active = _activeScopes.find(childName);
    if (active == _activeScopes.end())
        throw platform::KeyNotFoundException("Could not fetch scope " + childName + " because it was not created!");
    return active->second;
}

CreateScopeResponse ChildScopeService::Invoke(const CreateScopeRequest& request) {
    return {CreateChildScope(request.parentScope, request.childName, request.setDynamicConfigMethodPreBuild,
                             request.setDynamicConfigMethodPostBuild)};
}

FetchScopeResponse ChildScopeService::Invoke(const FetchScopeRequest& request) { return {FetchChildScope(request.scopeName)}; }

DisposeScopeResponse ChildScopeService::Invoke(const DisposeScopeRequest& request) {
    return {DisposeScope(request.childName, request.errorIfNotFound)};
}

}  // namespace quorvex
