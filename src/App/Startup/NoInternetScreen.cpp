/*
 * Shows and hides the no-connection screen by switching its game object on and off, starting
 * switched off.
 */
#include "App/Startup/NoInternetScreen.h"

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace quorvex {

void NoInternetScreen::OnAwake() { gameObject()->SetActive(false); }

// The token goes unused because the switch happens at once; a destroyed screen is left alone.
void NoInternetScreen::Show(platform::CancellationToken) {
    if (!IsDestroyed()) gameObject()->SetActive(true);
}

void NoInternetScreen::Hide(platform::CancellationToken) { HideImmediate(); }

void NoInternetScreen::HideImmediate() {
    if (!IsDestroyed()) gameObject()->SetActive(false);
}

void NoInternetScreen::DescribeFields(platform::Fields<NoInternetScreen>&) {}

PLATFORM_REGISTER_TYPE(NoInternetScreen)

}  // namespace quorvex
