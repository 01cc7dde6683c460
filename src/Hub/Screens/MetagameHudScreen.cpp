/*
 * Switches the energy cost display on and off and fills in its label. The showing flag is kept
 * apart from the object's active state, so IsShowing reports what was last asked for. OnAwake
 * turns the object off to match the flag's initial false.
 */
#include "Hub/Screens/MetagameHudScreen.h"

#include "Constants/Texts.h"
#include "platform/compat/Format.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace quorvex {

void MetagameHudScreen::OnAwake() { gameObject()->SetActive(false); }

void MetagameHudScreen::SetPlayEnergyCostText(int32_t energyAmount) {
    if (auto* label = _energyAmountText.Get())
        label->SetText(platform::Format(Texts::META_PLAY_COST_TEXT_FORMAT, energyAmount));
}

void MetagameHudScreen::ShowImmediate() {
    _isShowing = true;
    gameObject()->SetActive(true);
}

void MetagameHudScreen::HideImmediate() {
    _isShowing = false;
    gameObject()->SetActive(false);
}

// Has nothing to animate: it runs to its end without suspending and ignores the token.
platform::Task<> MetagameHudScreen::ShowAllAnimated(platform::CancellationToken) {
    gameObject()->SetActive(true);
    _isShowing = true;
    co_return;
}

platform::Task<> MetagameHudScreen::HideAllAnimated(platform::CancellationToken) {
    _isShowing = false;
    co_return;
}

void MetagameHudScreen::DescribeFields(platform::Fields<MetagameHudScreen>& fields) {
    fields.Add("_energyAmountText", &MetagameHudScreen::_energyAmountText);
}

PLATFORM_REGISTER_TYPE(MetagameHudScreen)

}  // namespace quorvex
