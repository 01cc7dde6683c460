/*
 * Forwards the engine's quit, focus and pause callbacks to subscribers through public events, so
 * listeners need not be components themselves. Quit and pause also flush the shared file writer,
 * after the handlers have run.
 */
#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

#include "Game/TimeSystem/ITimeWatcher.h"
#include "Profiling/ITimingService.h"

namespace quorvex {

// Receives the engine's application callbacks on a persistent object and raises them as events.
class LifetimeEngineProxy final : public platform::Component {
public:
    platform::Event<> ApplicationQuit;
    platform::Event<bool> ApplicationFocus;
    platform::Event<bool> ApplicationPause;

    // A null timing service means pauses are not sampled; a null watcher makes OnDestroy do
    // nothing.
    void Inject(std::shared_ptr<ITimingService> timingService, std::shared_ptr<ITimeWatcher> timeWatcher = nullptr);

protected:
    void OnAppQuit() override;
    void OnAppFocus(bool hasFocus) override;
    void OnAppPause(bool paused) override;
    void OnDestroy() override;

private:
    std::shared_ptr<ITimingService> _timingService;
    std::shared_ptr<ITimeWatcher> _timeWatcher;
};

}  // namespace quorvex
