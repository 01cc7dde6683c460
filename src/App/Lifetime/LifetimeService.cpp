/*
 * Links the engine's lifecycle callbacks to the message bus. Initialize builds a persistent object
 * that carries a LifetimeEngineProxy, then subscribes to its three events. Each handler maps its
 * event to an AppLifetimeEvent and hands it to Publish, which runs inside the engine callback.
 */
#include "App/Lifetime/LifetimeService.h"

#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

LifetimeService::LifetimeService(std::shared_ptr<ITimingService> timingService,
                                 std::shared_ptr<platform::IPublisher<AppLifetimeEventMessage>> eventPublisher,
                                 std::shared_ptr<ITimeWatcher> timeWatcher)
    : _timingService(std::move(timingService)),
      _eventPublisher(std::move(eventPublisher)),
      _timeWatcher(std::move(timeWatcher)) {}

void LifetimeService::Initialize() {
    GameLogger::LogInformation("[LifetimeService] Initializing");
    auto* object = platform::GameObject::Create("LifetimeEngineProxy");
    platform::SceneManager::Current().MarkPersistent(object);
    _proxyObject = object;
    auto* proxy = object->AddComponent<LifetimeEngineProxy>();
    // Injected before the subscriptions are made, so the proxy has its services by the time it can
    // raise an event to this class.
    proxy->Inject(_timingService, _timeWatcher);

    // The handlers capture this, so the service has to outlive the deliveries.
    _subscriptions.push_back(proxy->ApplicationFocus.Subscribe(
        [this](bool hasFocus) { Publish(hasFocus ? AppLifetimeEvent::GainedFocus : AppLifetimeEvent::LostFocus); }));
    _subscriptions.push_back(proxy->ApplicationPause.Subscribe(
        [this](bool paused) { Publish(paused ? AppLifetimeEvent::Paused : AppLifetimeEvent::Resumed); }));
    _subscriptions.push_back(proxy->ApplicationQuit.Subscribe([this] { Publish(AppLifetimeEvent::Quit); }));
}

void LifetimeService::Publish(AppLifetimeEvent evt) { _eventPublisher->Publish(AppLifetimeEventMessage{evt}); }

}  // namespace quorvex
