#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

#include "Hub/Secrets/SecretPopupScreen.h"
#include "UI/Rows/TrialListPrefabComponent.h"
#include "UI/Tiles/Tiles.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The hub popup that lists every secret: the unsolved ones as riddles, the found ones as totems
// with their rewards, one list shown at a time.
class SecretsScreen final : public SecretPopupScreen {
public:
    SecretsScreen() = default;
    SecretsScreen(const SecretsScreen& other) = default;

    // Each list's container sits in a parent object that is shown and hidden with it.
    platform::ObjectRef<platform::Transform> _riddlesParent;
    platform::ObjectRef<platform::Transform> _totemsParent;
    platform::ObjectRef<platform::GameObject> _riddleTitle;
    platform::ObjectRef<platform::GameObject> _totemTitle;
    platform::ObjectRef<RiddleComponent> _riddlePrefab;
    platform::ObjectRef<TotemComponent> _totemPrefab;
    platform::ObjectRef<platform::GameObject> _riddleSwitchButton;
    platform::ObjectRef<platform::GameObject> _totemSwitchButton;
    platform::ObjectRef<platform::Sprite> _unlockedSecretSprite;

    // Shows the window, then loops the idle timeline.
    platform::Task<> Show(platform::CancellationToken token);
    // Lets the idle loop run out, hides the window and deactivates the screen.
    platform::Task<> Hide(platform::CancellationToken token);
    void HideImmediate();
    void AddRiddle(const std::string& riddleText, platform::ObjectRef<platform::Sprite> lockedTotemImage,
                   platform::ObjectRef<platform::Sprite> frameSprite, platform::Color lockedColor, bool IsUnlocked);
    void AddTotem(const std::string& title, const std::string& description, platform::ObjectRef<platform::Sprite> icon,
                  platform::ObjectRef<platform::Sprite> frameSprite);
    // Flips the riddles and the totems, with their titles and switch buttons.
    void SwitchScreen();

    static void DescribeFields(platform::Fields<SecretsScreen>& fields);
};

}  // namespace quorvex
