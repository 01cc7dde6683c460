#pragma once

#include <cstdint>

#include "UI/FlyTexts/UIFlyText.h"
#include "UI/Screens/MenuScreen.h"
#include "UI/WindowAnimator.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The revive offer: watch an advertisement, spend revive tokens or give up. Its buttons' objects
// are named "WatchAdButton", "UseTokenButton" and "LoseProgressButton".
class ReviveScreen : public MenuScreen {
public:
    ReviveScreen() = default;
    ReviveScreen(const ReviveScreen& other) = default;

    platform::ObjectRef<WindowAnimator> _windowAnimator;
    platform::ObjectRef<platform::Button> _watchAdButton;
    platform::ObjectRef<platform::Button> _useTokenButton;
    platform::ObjectRef<platform::Button> _loseProgressButton;
    platform::ObjectRef<platform::TextLabel> _reviveTokensBalanceText;
    platform::ObjectRef<UIFlyTextAnimator> _adNotAvailableFlyText;
    platform::ObjectRef<UIFlyTextAnimator> _notEnoughTokensFlyText;
    platform::ObjectRef<platform::Image> _watchAdButtonImage;
    platform::ObjectRef<platform::Image> _useTokenButtonImage;
    platform::ObjectRef<platform::Sprite> _lockedButtonSprite;

    platform::Task<> Show(platform::CancellationToken token);
    platform::Task<> Hide(platform::CancellationToken token);
    void HideImmediate();
    void SetTokenBalance(int32_t tokenBalance);
    // A button that cannot be used shows the locked face; a usable one keeps its own.
    void SetTokenButtonState(bool hasEnoughTokens);
    void SetAdButtonState(bool adsAvailable);
    platform::Task<> PlayAdNotAvailableFlyText(float xPosition, platform::CancellationToken token);
    platform::Task<> PlayNotEnoughTokensFlyText(float xPosition, platform::CancellationToken token);

    static void DescribeFields(platform::Fields<ReviveScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}
};

}  // namespace quorvex
