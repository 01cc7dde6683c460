/*
 * Runs the power-up choice screen: it plays the entrance and exit, finds the offer's cards and
 * fills the icon strip of held power-ups. The strip has one counter for the passive row and one
 * for the other row, and SetTopHudPowerup moves them forward, so the order of its calls is the
 * order of the icons. Missing scene references are tolerated by skipping the step that needs them.
 */
#include "Level/Powerups/Offer/QuorvexPowerupSelectionScreen.h"

#include "Constants/AudioNames.h"
#include "platform/math/Vector3.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/Image.h"

#include "Level/Powerups/Offer/PowerupViewComponents.h"

namespace quorvex {

std::vector<PowerupViewComponentBase*> QuorvexPowerupSelectionScreen::GetAllPowerups() const {
    if (_powerupContainer.IsNull()) return {};
    return _powerupContainer.Get()->gameObject()->FindAllInChildren<PowerupViewComponentBase>();
}

void QuorvexPowerupSelectionScreen::SetTopHudPowerup(const PowerupData& powerupData,
                                                     platform::ObjectRef<platform::Sprite> evolutionSprite,
                                                     platform::ObjectRef<platform::Sprite> weaponSprite,
                                                     bool isWeaponPowerup) {
    if (powerupData.powerupType == PowerupType::Evolution) return;
    const bool isPassive = powerupData.powerupType == PowerupType::Passive;
    auto& slots = isPassive ? _passvieTopHudList : _activeAndEvolutionTopHudList;
    int32_t& index = isPassive ? _currentPassiveIndex : _currentActiveAndEvolutionIndex;
    if (index >= static_cast<int32_t>(slots.size())) return;
    // The counter moves on before the slot is checked, so an unassigned slot is used up: if slot 1
    // is empty, that power-up gets no icon and the next one goes to slot 2.
    platform::Transform* slot = slots[static_cast<size_t>(index++)].Get();
    if (!slot) return;
    platform::ObjectRef<platform::Sprite> icon = powerupData.powerupSprite;
    // The weapon's sprite wins over an evolution sprite; the power-up's own sprite is left for
    // when neither applies.
    if (isWeaponPowerup) icon = weaponSprite;
    else if (!evolutionSprite.IsNull()) icon = evolutionSprite;
    slot->SetLocalScale(platform::Vector3::one());
    if (auto* image = slot->gameObject()->GetComponent<platform::Image>()) image->sprite = icon;
}

platform::Task<> QuorvexPowerupSelectionScreen::DoShowAnimation(platform::CancellationToken cancellationToken) {
    // Keeps the screen alive while the coroutine is suspended, as the object could otherwise be
    // destroyed during the wait.
    auto self = KeepAlive<QuorvexPowerupSelectionScreen>();
    PlaySound(AudioNames::UI_POPUP_OPEN);
    const platform::ObjectRef<platform::PlayableDirector> director = _playableDirector;
    if (auto* player = director.Get()) {
        player->SetPlayableAsset(_powerupChoiceShowAnimation.Get());
        player->Play();
    }
    auto playing = platform::WaitWhilePlaying(director, cancellationToken);
    co_await playing;
}

platform::Task<> QuorvexPowerupSelectionScreen::DoHideAnimation(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<QuorvexPowerupSelectionScreen>();
    PlaySound(AudioNames::POWERUP_SELECTED);
    // Without an animator the task ends right after the sound. The token can be moved because
    // nothing reads it afterwards.
    if (auto* animator = _windowAnimator.Get()) co_await animator->Hide(std::move(cancellationToken));
}

void QuorvexPowerupSelectionScreen::SetReRollButtonActive(bool isActive) {
    if (auto* button = _reRollButton.Get()) button->gameObject()->SetActive(isActive);
}

void QuorvexPowerupSelectionScreen::DescribeFields(platform::Fields<QuorvexPowerupSelectionScreen>& fields) {
    // The strings match the member names letter for letter, including _passvieTopHudList. The two
    // slot counters are not described and start at 0 in a default-constructed screen.
    fields.Add("_powerupContainer", &QuorvexPowerupSelectionScreen::_powerupContainer)
        .Add("_passvieTopHudList", &QuorvexPowerupSelectionScreen::_passvieTopHudList)
        .Add("_activeAndEvolutionTopHudList", &QuorvexPowerupSelectionScreen::_activeAndEvolutionTopHudList)
        .Add("_windowAnimator", &QuorvexPowerupSelectionScreen::_windowAnimator)
        .Add("_playableDirector", &QuorvexPowerupSelectionScreen::_playableDirector)
        .Add("_powerupChoiceShowAnimation", &QuorvexPowerupSelectionScreen::_powerupChoiceShowAnimation)
        .Add("_reRollButton", &QuorvexPowerupSelectionScreen::_reRollButton);
}

PLATFORM_REGISTER_TYPE(QuorvexPowerupSelectionScreen)

}  // namespace quorvex
