/*
 * Gives callers one call that shows a fly text and a task that ends with it. FlyTextSystemBase
 * keeps the controllers by type, one cancellation source and a root object. The two concrete
 * systems differ only in the class name they pass to the base, which names that root.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "FlyText/FlyTextConfiguration.h"
#include "FlyText/FlyTextController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform {
class GameObject;
}

namespace quorvex {

class IFlyTextSystem {
public:
    virtual ~IFlyTextSystem() = default;
    // Ends when the text has finished; disposal ends it normally.
    virtual platform::Task<> EmitFlyText(FlyTextEmissionData emissionData,
                                         platform::CancellationToken cancellationToken) = 0;
    virtual void Dispose() = 0;
};

// One controller per controller type; only Text has one.
class FlyTextSystemBase : public IFlyTextSystem {
public:
    ~FlyTextSystemBase() override = default;

    platform::Task<> EmitFlyText(FlyTextEmissionData emissionData,
                                 platform::CancellationToken cancellationToken) override;
    void Dispose() override;

    // May be null, as ObjectRef::Get can give no object; test it before use.
    platform::GameObject* controllerRoot() const { return _controllerRoot.Get(); }
    // Shares ownership, so a controller obtained here stays alive while the caller holds it.
    std::shared_ptr<IFlyTextController> controller(FlyTextControllerType type) const;

protected:
    // The root object is named after the concrete class.
    FlyTextSystemBase(const IFlyTextFeatureConfiguration& configuration, const std::string& className);
    // Pure virtual, so a concrete system must define it even when it has nothing to release.
    virtual void OnDispose() = 0;

private:
    // The key is the type, so a second controller of the same type has no place here.
    std::map<FlyTextControllerType, std::shared_ptr<IFlyTextController>> _controllers;
    platform::CancellationTokenSource _cts;
    platform::ObjectRef<platform::GameObject> _controllerRoot;
};

class QuorvexFlyTextSystem : public FlyTextSystemBase {
public:
    explicit QuorvexFlyTextSystem(const IFlyTextFeatureConfiguration& configuration)
        : FlyTextSystemBase(configuration, "QuorvexFlyTextSystem") {}

protected:
    void OnDispose() override {}
};

class MetagameFlyTextSystem : public FlyTextSystemBase {
public:
    explicit MetagameFlyTextSystem(const IFlyTextFeatureConfiguration& configuration)
        : FlyTextSystemBase(configuration, "MetagameFlyTextSystem") {}

protected:
    void OnDispose() override {}
};

}  // namespace quorvex
