/*
 * Shows and hides the quit popup by switching its game object on and off, unless the screen is
 * already destroyed.
 */
#include "Hub/Quit/QuitScreen.h"

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace quorvex {

void QuitScreen::Show(platform::CancellationToken) {
    if (!IsDestroyed()) gameObject()->SetActive(true);
}

void QuitScreen::Hide(platform::CancellationToken) { HideImmediate(); }

void QuitScreen::HideImmediate() {
    if (!IsDestroyed()) gameObject()->SetActive(false);
}

// Empty because the class declares no fields of its own.
void QuitScreen::DescribeFields(platform::Fields<QuitScreen>&) {}

PLATFORM_REGISTER_TYPE(QuitScreen)

}  // namespace quorvex
