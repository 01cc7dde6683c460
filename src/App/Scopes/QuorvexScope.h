#pragma once

#include <memory>

#include "platform/di/ScopeComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

#include "Constants/Rules.h"
#include "App/Scopes/QuorvexScopeConfiguration.h"

namespace quorvex {

class QuorvexScopeDebugOptions;

// The scope of one level, a child of "GameScope" created by name when a level starts: which
// class serves which interface inside the level and which configuration each receives. Every
// registration is one instance per scope; disposing the scope disposes them and ends their tasks.
class QuorvexScope : public platform::ScopeComponent {
public:
    static constexpr const char* ScopeName = "QuorvexScope";

    QuorvexScope() = default;
    QuorvexScope(const QuorvexScope& other)
        : platform::ScopeComponent(other), _config(other._config), _enableDebugger(other._enableDebugger) {}

    platform::ObjectRef<QuorvexScopeConfiguration> _config;
    // Null unless the developer panel is on.
    std::shared_ptr<QuorvexScopeDebugOptions> _debugOptions;
    // The build's switch; a test may turn it off to see the release behaviour.
    bool _enableDebugger = Rules::shouldEnableDebugger;

    void InitDebugger(const std::shared_ptr<platform::Container>& container);

    // The detached template the app scope offers as its child scope "QuorvexScope", with the
    // shipped configuration; the caller keeps it alive while the app runs.
    static std::shared_ptr<platform::GameObject> CreateTemplate();

protected:
    void Configure(platform::ContainerBuilder& builder) override;
    void OnDestroy() override;
};

}  // namespace quorvex
