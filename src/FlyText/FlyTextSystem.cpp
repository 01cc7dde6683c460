/*
 * Builds the text controllers from the configuration and routes each emission to the one for its
 * type. Every emission listens to both its caller's token and the system's own, so Dispose can
 * stop them all. Controllers hang their views under one root object, which Dispose destroys last,
 * before the OnDispose hook.
 */
#include "FlyText/FlyTextSystem.h"

#include "platform/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"

namespace quorvex {

FlyTextSystemBase::FlyTextSystemBase(const IFlyTextFeatureConfiguration& configuration, const std::string& className) {
    const auto configurations = configuration.GetConfigurations();
    auto* root = platform::GameObject::Create(className + "_FlyTextControllers");
    _controllerRoot = root;
    for (const auto& [type, entry] : configurations) {
        // Other types get no controller, so emitting a Point text throws NullReferenceException.
        if (type != FlyTextControllerType::Text) continue;
        _controllers[type] = std::make_shared<FlyTextControllerText>(
            dynamic_cast<const FlyTextTextControllerConfiguration*>(entry), root->transform());
    }
}

std::shared_ptr<IFlyTextController> FlyTextSystemBase::controller(FlyTextControllerType type) const {
    auto found = _controllers.find(type);
    return found == _controllers.end() ? nullptr : found->second;
}

platform::Task<> FlyTextSystemBase::EmitFlyText(FlyTextEmissionData emissionData,
                                                platform::CancellationToken cancellationToken) {
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, _cts.Token()});
    auto target = controller(emissionData.type);
    if (!target) throw platform::NullReferenceException();
    // Cancellation is swallowed here, so a cancelled text ends normally for the caller. The type
    // was read above, before emissionData is moved away.
    auto emission = platform::SuppressCancellationThrow(target->EmitFlyText(std::move(emissionData), linked.Token()));
    co_await emission;
}

void FlyTextSystemBase::Dispose() {
    // Cancelled first, so running texts are told to stop before their views are destroyed.
    _cts.Cancel();
    for (const auto& [type, entry] : _controllers) entry->Dispose();
    if (auto* root = _controllerRoot.Get()) platform::Object::Destroy(root);
    OnDispose();
}

}  // namespace quorvex
