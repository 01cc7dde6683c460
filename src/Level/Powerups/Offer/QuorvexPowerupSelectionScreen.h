#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

#include "Data/Powerups/PowerupData.h"
#include "UI/Screens/MenuScreen.h"
#include "UI/WindowAnimator.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

class PowerupViewComponentBase;

// The power-up choice: the offer's cards under the container and, along the top, the icons of the
// power-ups already held.
class QuorvexPowerupSelectionScreen : public MenuScreen {
public:
    QuorvexPowerupSelectionScreen() = default;
    QuorvexPowerupSelectionScreen(const QuorvexPowerupSelectionScreen& other) = default;

    platform::ObjectRef<platform::Transform> _powerupContainer;
    // Icon slots of the top strip; each slot carries an image.
    std::vector<platform::ObjectRef<platform::Transform>> _passvieTopHudList;
    std::vector<platform::ObjectRef<platform::Transform>> _activeAndEvolutionTopHudList;
    platform::ObjectRef<WindowAnimator> _windowAnimator;
    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    platform::ObjectRef<platform::TimelineAsset> _powerupChoiceShowAnimation;
    platform::ObjectRef<platform::Transform> _reRollButton;

    // Plays the entrance until its player stops or is gone.
    platform::Task<> DoShowAnimation(platform::CancellationToken cancellationToken);
    platform::Task<> DoHideAnimation(platform::CancellationToken cancellationToken);
    void ShowReRollButton() { SetReRollButtonActive(true); }
    void HideReRollButton() { SetReRollButtonActive(false); }

    platform::ObjectRef<platform::Transform> GetPowerUpChoiceContainer() const { return _powerupContainer; }
    // The active cards below the container, in hierarchy order.
    std::vector<PowerupViewComponentBase*> GetAllPowerups() const;
    // Evolutions are not shown; a power-up past the last slot of its row is skipped.
    void SetTopHudPowerup(const PowerupData& powerupData, platform::ObjectRef<platform::Sprite> evolutionSprite,
                          platform::ObjectRef<platform::Sprite> weaponSprite, bool isWeaponPowerup);

    static void DescribeFields(platform::Fields<QuorvexPowerupSelectionScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}

private:
    void SetReRollButtonActive(bool isActive);

    int32_t _currentActiveAndEvolutionIndex = 0;
    int32_t _currentPassiveIndex = 0;
};

}  // namespace quorvex
