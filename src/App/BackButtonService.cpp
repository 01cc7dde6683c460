/*
 * Turns the escape key into a click on the generic back button of the global screen name, so
 * subscribers get it as an ordinary button message.
 */
#include "App/BackButtonService.h"

#include <utility>

#include "platform/input/Input.h"

#include "Constants/ButtonNames.h"
#include "Constants/ScreenNames.h"

namespace quorvex {

BackButtonService::BackButtonService(std::shared_ptr<platform::IPublisher<ButtonClickedMessage>> clickPublisher)
    : _clickPublisher(std::move(clickPublisher)) {}

void BackButtonService::Tick() {
    if (platform::Input::KeyDown(platform::KeyCode::Escape))
        _clickPublisher->Publish(ButtonClickedMessage{ScreenNames::GLOBAL, ButtonNames::GENERIC_BACK_BUTTON});
}

}  // namespace quorvex
