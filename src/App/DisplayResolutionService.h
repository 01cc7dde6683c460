/*
 * Declares the screen-size watcher, which is reached in three ways: directly through its
 * interface, by the frame tick, and as the handler of resolution requests. All three work on the
 * same stored width and height.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/di/EntryPoints.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"

#include "App/IDisplayResolutionService.h"
#include "Messages/App/DisplayResolution.h"

namespace quorvex {

class DisplayResolutionService final : public IDisplayResolutionService,
                                       public platform::IFrameTick,
                                       public platform::IRequestHandler<DisplayResolutionRequest, DisplayResolutionResponse> {
public:
    explicit DisplayResolutionService(std::shared_ptr<platform::IPublisher<DisplayResolutionChangedMessage>> publisher);

    void Initialize() override;
    DisplayResolution GetCurrentResolution() override;
    // Compares the screen with the stored size every frame once initialised.
    void Tick() override;
    DisplayResolutionResponse Invoke(const DisplayResolutionRequest& request) override;

private:
    // Publishes the stored size, so callers must write the new width and height first.
    void Notify();

    std::shared_ptr<platform::IPublisher<DisplayResolutionChangedMessage>> _publisher;
    int32_t _screenWidth = 0;
    int32_t _screenHeight = 0;
    // Set by Initialize and not cleared again; Tick does nothing while it is false.
    bool _wasInit = false;
};

}  // namespace quorvex
