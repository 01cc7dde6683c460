#pragma once

#include <memory>

#include "Constants/ScopeNames.h"
#include "App/Scopes/MetagameScopeConfiguration.h"
#include "platform/di/ScopeComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

#ifndef NDEBUG
class MetagameScopeDebugOptions;
#endif

// The hub's scope, a child of "GameScope" for one run of the hub state: its screen system, view
// and locator service, tutorial, fly texts, rate-us timing, chapter scenes and customer support,
// each one instance per scope. Everything else they need comes from the parent scopes.
class MetagameScope : public platform::ScopeComponent {
public:
    static constexpr const char* ScopeName = ScopeNames::METAGAME_SCOPE;
    // Whether this build has the hub's developer options at all.
#ifndef NDEBUG
    static constexpr bool HasDebugOptions = true;
#else
    static constexpr bool HasDebugOptions = false;
#endif

    MetagameScope() = default;
    MetagameScope(const MetagameScope& other) : platform::ScopeComponent(other), _config(other._config) {}

    platform::ObjectRef<MetagameScopeConfiguration> _config;
#ifndef NDEBUG
    // Set while the options are offered; also kept when the build has no panel instance.
    std::shared_ptr<MetagameScopeDebugOptions> _debugOptions;
#endif

    // The detached template the app scope offers as its child scope "MetagameScope", with the
    // shipped configuration; the caller keeps it alive while the app runs.
    static std::shared_ptr<platform::GameObject> CreateTemplate();

protected:
    void Configure(platform::ContainerBuilder& builder) override;
    void OnDestroy() override;

private:
#ifndef NDEBUG
    void InitDebugger(const std::shared_ptr<platform::Container>& container);
#endif
};

}  // namespace quorvex
