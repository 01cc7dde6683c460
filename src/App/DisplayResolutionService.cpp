/*
 * Keeps a copy of the device's screen size and publishes a message when the live size departs from
 * it. Initialize takes the first reading and announces it unconditionally; after that Tick
 * compares device and copy, and both paths end in Notify. Requests are answered from the stored
 * copy, so between ticks they return the size last announced.
 */
#include "App/DisplayResolutionService.h"

#include <utility>

#include "platform/compat/Format.h"
#include "platform/runtime/Runtime.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

DisplayResolutionService::DisplayResolutionService(std::shared_ptr<platform::IPublisher<DisplayResolutionChangedMessage>> publisher)
    : _publisher(std::move(publisher)) {}

void DisplayResolutionService::Initialize() {
    const auto& device = platform::Runtime::Current().device();
    _screenWidth = device.screenWidth;
    _screenHeight = device.screenHeight;
    _wasInit = true;
    Notify();
}

DisplayResolution DisplayResolutionService::GetCurrentResolution() {
    // Both sides are cast before dividing, so 1920 x 1080 gives about 1.78 and not the integer
    // quotient 1.
    return {_screenWidth, _screenHeight, static_cast<float>(_screenWidth) / static_cast<float>(_screenHeight)};
}

void DisplayResolutionService::Tick() {
    // Before Initialize the stored size is 0 x 0, which a real screen would differ from at once.
    if (!_wasInit) return;
    const auto& device = platform::Runtime::Current().device();
    if (device.screenWidth == _screenWidth && device.screenHeight == _screenHeight) return;
    // The fields must be updated before Notify, which reads them, and so that the next tick finds
    // no difference.
    _screenWidth = device.screenWidth;
    _screenHeight = device.screenHeight;
    Notify();
}

DisplayResolutionResponse DisplayResolutionService::Invoke(const DisplayResolutionRequest&) { return {GetCurrentResolution()}; }

void DisplayResolutionService::Notify() {
    auto resolution = GetCurrentResolution();
    GameLogger::LogInformation(platform::Format("[DisplayResolutionService] Resolution Change Detected: {0}x{1} [ratio:{2:N2}]",
                                                resolution.width, resolution.height, resolution.aspect));
    _publisher->Publish(DisplayResolutionChangedMessage{resolution});
}

}  // namespace quorvex
