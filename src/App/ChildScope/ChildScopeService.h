#pragma once

#include <map>
#include <string>

#include "platform/messaging/IRequestHandler.h"

#include "App/ChildScope/ChildScopeConfiguration.h"
#include "App/ChildScope/IChildScopeService.h"
#include "Messages/App/ChildScopes.h"

namespace quorvex {

// A name is free, active with a live scope, or stale: its scope went with its parent's object.
// Creating a stale name starts afresh; disposing frees it.
class ChildScopeService final : public IChildScopeService,
                                public platform::IRequestHandler<CreateScopeRequest, CreateScopeResponse>,
                                public platform::IRequestHandler<FetchScopeRequest, FetchScopeResponse>,
                                public platform::IRequestHandler<DisposeScopeRequest, DisposeScopeResponse> {
public:
    // Two templates of one name are refused.
    explicit ChildScopeService(const ChildScopeConfiguration& configuration);

    platform::ObjectRef<platform::ScopeComponent> CreateChildScope(const platform::ObjectRef<platform::ScopeComponent>& parentScope,
                                                                   const std::string& childName, const ScopeCallback& preBuild,
                                                                   const ScopeCallback& postBuild) override;
    bool DisposeScope(const std::string& childName, bool throwIfNotFound) override;
    // The entry of the name, even when its scope has been destroyed since.
    platform::ObjectRef<platform::ScopeComponent> FetchChildScope(const std::string& childName) const;

    CreateScopeResponse Invoke(const CreateScopeRequest& request) override;
    FetchScopeResponse Invoke(const FetchScopeRequest& request) override;
    DisposeScopeResponse Invoke(const DisposeScopeRequest& request) override;

private:
    std::map<std::string, platform::ObjectRef<platform::ScopeComponent>> _scopeTemplates;
    std::map<std::string, platform::ObjectRef<platform::ScopeComponent>> _activeScopes;
};

}  // namespace quorvex
