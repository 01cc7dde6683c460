#pragma once

#include <memory>

#include "platform/di/Container.h"
#include "platform/scene/Component.h"

namespace platform {

// A scope that lives on a scene object: subclasses register their services in Configure. It is
// never built on creation; whoever makes it fixes the parent first and then calls Build. The
// container is disposed when the object is torn down, children's scopes first, since teardown
// runs from the leaves up.
class ScopeComponent : public Component {
public:
    ScopeComponent() = default;
    // A copy starts unbuilt and without a parent.
    ScopeComponent(const ScopeComponent& other) : Component(other) {}

    void SetParent(const ScopeComponent* parent);
    void SetParentContainer(std::shared_ptr<Container> parent);
    const std::shared_ptr<Container>& parentContainer() const { return _parent; }

    // Builds the container; a failure propagates and leaves none, so destroying the object then
    // disposes nothing.
    void Build();
    bool IsBuilt() const { return static_cast<bool>(_container); }
    // Null until built.
    const std::shared_ptr<Container>& container() const { return _container; }

protected:
    virtual void Configure(ContainerBuilder& builder);

private:
    std::shared_ptr<Container> _parent;
    std::shared_ptr<Container> _container;
};

}  // namespace platform
