#pragma once

#include <string>

#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"

#include "UI/FlyTexts/UIFlyText.h"
#include "UI/Screens/MenuScreen.h"
#include "UI/Toggles/ToggleComponent.h"
#include "UI/WindowAnimator.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The settings popup: the music, sound, haptics and camera-shake switches, the player id with its
// copy action, the game version, the language arrows and the games-service button. It shows only
// what the settings state gives it, plus the "copied" fly text.
class SettingsScreen : public MenuScreen {
public:
    SettingsScreen() = default;
    SettingsScreen(const SettingsScreen& other) = default;

    platform::ObjectRef<WindowAnimator> _windowAnimator;
    platform::ObjectRef<ToggleComponent> _musicToggle;
    platform::ObjectRef<ToggleComponent> _fxToggle;
    platform::ObjectRef<ToggleComponent> _hapticsToggle;
    platform::ObjectRef<platform::GameObject> _hapticsParent;
    platform::ObjectRef<ToggleComponent> _shakeToggle;
    platform::ObjectRef<platform::GameObject> _shakeParent;
    platform::ObjectRef<platform::TextLabel> _playerIdText;
    platform::ObjectRef<UIFlyText> _idCopiedFlyText;
    platform::ObjectRef<platform::TextLabel> _gameVersionText;
    platform::ObjectRef<platform::Image> _googlePlayGamesIcon;
    platform::ObjectRef<platform::Sprite> _googlePlayGamesConnectedSprite;
    platform::ObjectRef<platform::GameObject> _loggedInText;
    platform::ObjectRef<platform::GameObject> _loggedOutText;

    // Hide the row when disabled, show it otherwise.
    void HapticsAreDisabled(bool disabled);
    void CameraShakeIsDisabled(bool disabled);
    // Only the switch's look, and only while it is interactable: no toggle message goes out.
    void ToggleMusic(bool state);
    void ToggleFx(bool state);
    void ToggleHaptics(bool state);
    void ToggleCameraShake(bool state);
    void UpdatePlayerId(const std::string& id);
    void UpdateGameVersion(const std::string& version);
    // Signed out keeps the icon it has: only the captions change back.
    void UpdateGooglePlayGamesConnection(bool isConnected);

    platform::Task<> Show(platform::CancellationToken token);
    platform::Task<> Hide(platform::CancellationToken token);
    void ShowImmediate();
    void HideImmediate();
    // Moves the copied text to the tap's horizontal position and plays it.
    platform::Task<> PlayCopyIDAnimation(float xPosition, platform::CancellationToken token);

    static void DescribeFields(platform::Fields<SettingsScreen>& fields);

protected:
    void OnAwake() override;
    void OnDestroying() override {}
};

}  // namespace quorvex
