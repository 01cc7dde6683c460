#pragma once

#include <string>

#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"

#include "Hub/Secrets/SecretPopupScreen.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The popup that announces one newly found secret: its icon, frame, title and description.
class SecretFoundScreen final : public SecretPopupScreen {
public:
    SecretFoundScreen() = default;
    SecretFoundScreen(const SecretFoundScreen& other) = default;

    platform::ObjectRef<platform::TextLabel> _titleText;
    platform::ObjectRef<platform::TextLabel> _descriptionText;
    platform::ObjectRef<platform::Image> _frameSprite;
    platform::ObjectRef<platform::Image> _iconSprite;

    // Shows the window, then loops the idle timeline.
    platform::Task<> Show(platform::CancellationToken token);
    // Lets the idle loop run out and hides the window; the screen object stays active until the
    // state disposes it.
    platform::Task<> Hide(platform::CancellationToken token);
    void SetSecretData(platform::ObjectRef<platform::Sprite> icon, platform::ObjectRef<platform::Sprite> frameSprite,
                       const std::string& title, const std::string& description);
    void SkipShowAnimation();
    void SkipHideAnimation();
    void StopIdleTimeline();

    static void DescribeFields(platform::Fields<SecretFoundScreen>& fields);

protected:
    void OnDestroying() override { StopIdleTimeline(); }
};

}  // namespace quorvex
