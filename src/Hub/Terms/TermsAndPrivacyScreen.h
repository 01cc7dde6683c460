#pragma once

#include <string>

#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"

#include "UI/Screens/MenuScreen.h"
#include "UI/WindowAnimator.h"

namespace platform {
template <typename Owner>
class Fields;
class Transform;
}  // namespace platform

namespace quorvex {

// The terms-and-privacy text with its two links and the accept button. The text shown is the one
// the template carries; its link handler sits among the screen's children.
class TermsAndPrivacyScreen : public MenuScreen {
public:
    TermsAndPrivacyScreen() = default;
    TermsAndPrivacyScreen(const TermsAndPrivacyScreen& other) = default;

    platform::ObjectRef<WindowAnimator> _windowAnimator;
    platform::ObjectRef<platform::TextLabel> _text;
    platform::ObjectRef<platform::RectTransform> _screenRectTransform;

    // Under the overlay root, keeping its world position, then at unit scale with the window
    // rectangle at the origin.
    void SetupForOverlay(platform::Transform* overlay);
    platform::Task<> Show(platform::CancellationToken token);
    platform::Task<> Hide(platform::CancellationToken token);
    void SetText(const std::string& localizedText);

    static void DescribeFields(platform::Fields<TermsAndPrivacyScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}
};

}  // namespace quorvex
