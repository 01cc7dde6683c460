/*
 * Places the popup under the overlay and plays its open and close animations with their sounds.
 * The object is active before the opening animation starts and is switched off only after the
 * closing one ends.
 */
#include "Hub/Terms/TermsAndPrivacyScreen.h"

#include <utility>

#include "platform/math/Vector3.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include "Constants/AudioNames.h"

namespace quorvex {

void TermsAndPrivacyScreen::SetupForOverlay(platform::Transform* overlay) {
    transform()->SetParent(overlay, true);
    // Reparenting that keeps the world placement can leave an odd local scale, so it is set back
    // to one.
    transform()->SetLocalScale(platform::Vector3::one());
    if (auto* rect = _screenRectTransform.Get()) rect->SetLocalPosition(platform::Vector3::zero());
}

platform::Task<> TermsAndPrivacyScreen::Show(platform::CancellationToken token) {
    auto self = KeepAlive<TermsAndPrivacyScreen>();
    gameObject()->SetActive(true);
    PlaySound(AudioNames::UI_POPUP_OPEN);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Show(std::move(token));
}

platform::Task<> TermsAndPrivacyScreen::Hide(platform::CancellationToken token) {
    // Holds the screen's memory across the wait; the scene object can still be destroyed
    // meanwhile, hence the check before it is deactivated.
    auto self = KeepAlive<TermsAndPrivacyScreen>();
    PlaySound(AudioNames::UI_POPUP_CLOSE);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Hide(std::move(token));
    if (!IsDestroyed()) gameObject()->SetActive(false);
}

void TermsAndPrivacyScreen::SetText(const std::string& localizedText) {
    if (auto* label = _text.Get()) label->SetText(localizedText);
}

void TermsAndPrivacyScreen::DescribeFields(platform::Fields<TermsAndPrivacyScreen>& fields) {
    using C = TermsAndPrivacyScreen;
    fields.Add("_windowAnimator", &C::_windowAnimator)
        .Add("_text", &C::_text)
        .Add("_screenRectTransform", &C::_screenRectTransform);
}

PLATFORM_REGISTER_TYPE(TermsAndPrivacyScreen)

}  // namespace quorvex
