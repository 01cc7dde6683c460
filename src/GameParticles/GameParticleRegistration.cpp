/*
 * Registers the particle system with the container as a singleton seen through IParticleSystem.
 * The factory builds a wrapper that shares ownership of the configuration and lets the scope
 * dispose the system.
 */
#include "GameParticles/GameParticleRegistration.h"

#include <utility>

#include "GameParticles/GameParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/di/EntryPoints.h"
#include "platform/di/IObjectResolver.h"

namespace quorvex {

namespace {

// The system with its configuration, disposed by the scope that built it.
class ScopedGameParticleSystem final : public GameParticleSystem, public platform::IDisposable {
public:
    // The base is built before the member, so the pointer is dereferenced before it is moved from;
    // it must not be null. The base keeps only the address, which the member keeps valid.
    explicit ScopedGameParticleSystem(std::shared_ptr<const GameParticleConfiguration> configuration)
        : GameParticleSystem(*configuration), _configuration(std::move(configuration)) {}

    void Dispose() override {
        if (_disposed) return;
        _disposed = true;
        // The qualified name reaches the base's teardown; an unqualified call would come back here
        // and stop at the flag.
        GameParticleSystem::Dispose();
    }

private:
    std::shared_ptr<const GameParticleConfiguration> _configuration;
    bool _disposed = false;
};

}  // namespace

void RegisterGameParticleSystem(platform::ContainerBuilder& builder, std::shared_ptr<const GameParticleConfiguration> configuration) {
    builder
        .Register<ScopedGameParticleSystem>(platform::Lifetime::Singleton,
                                            [configuration](platform::IObjectResolver&) {
                                                return std::make_shared<ScopedGameParticleSystem>(configuration);
                                            })
        .As<IParticleSystem>();
}

}  // namespace quorvex
