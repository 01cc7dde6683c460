/*
 * Fills the cards that present a power-up choice and plays their timelines. Inject supplies the
 * texts, weapon data and bonuses first; UpdatePowerupData then sets title, description, icon and
 * container from one inventory entry. The reveal and the flickers are tasks that set a timeline on
 * a director and wait for it to finish. The reveal swallows cancellation so that it can leave its
 * director in loop mode, while the flickers let cancellation reach the caller. Many scene
 * references are optional and are skipped when null.
 */
#include "Level/Powerups/Offer/PowerupViewComponents.h"

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Level/Powerups/PowerupConfiguration.h"
#include "Level/Powerups/PowerupSystemConfiguration.h"
#include "Utils/GearItemHelper.h"
#include "Utils/LocXFormatter.h"

namespace quorvex {

namespace {

// The level this choice gives: run level n offers PowerupLevel n (Level1 is 0).
PowerupLevel OfferedLevel(const InventoryPowerupData& entry) {
    // An evolution has a single tier, so its run level is ignored. A passive held at run level 2
    // offers the enum value 2, which is one step above what the player has because the enum starts
    // at 0.
    return entry.powerupType == PowerupType::Evolution ? PowerupLevel::Evolution
                                                       : static_cast<PowerupLevel>(entry.powerupLevel);
}

platform::ObjectRef<platform::Sprite> SlotSprite(const PowerupSprites& sprites, PowerupPosition position) {
    switch (position) {
        case PowerupPosition::Middle: return sprites.middleSprite;
        case PowerupPosition::Right: return sprites.rightSprite;
        // The left slot and any other position value share this result.
        default: return sprites.leftSprite;
    }
}

// Wraps the platform's wait in a Task so that callers can await it or pass it to
// SuppressCancellationThrow. Both parameters are taken by value, so the coroutine frame owns its
// copies for the whole wait.
platform::Task<> WaitWhilePlaying(platform::ObjectRef<platform::PlayableDirector> director,
                                  platform::CancellationToken token) {
    auto playing = platform::WaitWhilePlaying(director, token);
    co_await playing;
}

}  // namespace

// Has to run before a weapon entry is shown, since that path uses the gear source without a null
// check.
void PowerupViewComponentBase::Inject(std::shared_ptr<LocalizationHandler> localizationHandler,
                                      WeaponDescriptionKeys weaponDescriptionKeys,
                                      platform::ObjectRef<platform::Sprite> weaponPowerupSprite,
                                      platform::ObjectRef<platform::Sprite> weaponEvoPowerupSprite,
                                      std::shared_ptr<const PowerupSystemConfiguration> powerupSystemConfiguration,
                                      std::shared_ptr<GearDataSource> gearDataSource, std::string weaponAssetId,
                                      float descriptionValue, std::string weaponRarity) {
    _localizationHandler = std::move(localizationHandler);
    _weaponDescriptionKeys = std::move(weaponDescriptionKeys);
    _weaponPowerupSprite = weaponPowerupSprite;
    _weaponEvoPowerupSprite = weaponEvoPowerupSprite;
    _powerupSystemConfiguration = std::move(powerupSystemConfiguration);
    _gearDataSource = std::move(gearDataSource);
    _weaponAssetId = std::move(weaponAssetId);
    _descriptionValue = descriptionValue;
    _weaponRarity = std::move(weaponRarity);
}

std::string PowerupViewComponentBase::Localize(const std::string& key) const {
    // Without a handler the labels become blank instead of the card failing.
    if (!_localizationHandler) return {};
    return _localizationHandler->Invoke(LocalizedStringRequest(key)).localizedText;
}

void PowerupViewComponentBase::UpdatePowerupData(InventoryPowerupData* entry, PowerupPosition position,
                                                 const PowerupConfiguration& configuration, bool isWeaponPowerup) {
    // The pointer is kept, so the entry has to stay in place for as long as the card uses it. It
    // is set this early because TryEnableNewPowerupNotifier below reads it.
    _currentPowerup = entry;
    // Looked up for the weapon too, although its title, description and icon are then taken from
    // the injected data.
    const PowerupData& definition = configuration.powerupDefinitionsDict.At(entry->powerupId);
    const bool isEvolution = entry->powerupType == PowerupType::Evolution;

    // Packs are left out because one at level 0 would otherwise pass the test for a new power-up.
    if (entry->powerupType != PowerupType::Pack) TryEnableNewPowerupNotifier();

    if (isWeaponPowerup) {
        const GearData gear = _gearDataSource->GetData(_weaponAssetId);
        if (!_powerupTitle.IsNull())
            _powerupTitle.Get()->SetText(Localize(GearItemHelper::GetTitleKeyForGear(gear, _weaponRarity, {})));
        // The weapon's text is shown as localized, with no value formatted into it.
        if (!_powerupDescription.IsNull())
            _powerupDescription.Get()->SetText(Localize(_weaponDescriptionKeys.At(OfferedLevel(*entry))));
    } else {
        if (!_powerupTitle.IsNull()) _powerupTitle.Get()->SetText(Localize(definition.powerupNameLocXKey));
        if (isEvolution && _cachedEvolutionContainerSprite.IsNull() && !_powerupContainerImage.IsNull())
            _cachedEvolutionContainerSprite = _powerupContainerImage.Get()->sprite;
        const PowerupLevel level = OfferedLevel(*entry);
        const std::string& key = definition.powerupDescriptionLocXKeys.At(level);
        // Only passives have a number to show. If the system configuration is missing, their text
        // is formatted with 0.
        const float value = entry->powerupType == PowerupType::Passive && _powerupSystemConfiguration
                                ? _powerupSystemConfiguration->GetPassiveBonus(entry->powerupId, level)
                                : 0.0f;
        SetPowerupDescription(key, value, *entry);
    }

    if (!_powerupIconImage.IsNull()) {
        platform::ObjectRef<platform::Sprite> icon = definition.powerupSprite;
        if (isWeaponPowerup) icon = isEvolution ? _weaponEvoPowerupSprite : _weaponPowerupSprite;
        _powerupIconImage.Get()->sprite = icon;
    }
    ApplyContainerSprite(*entry, position, configuration);
}

// Only ever switches the label on, so it relies on the label being hidden beforehand.
void PowerupViewComponentBase::TryEnableNewPowerupNotifier() {
    if (_newPowerupNotifierText.IsNull() || !_currentPowerup) return;
    const bool isEvolution = _currentPowerup->powerupType == PowerupType::Evolution;
    // An active or passive is new while its run level is still 0. An evolution counts as new at
    // level 1 instead; one at level 0 or 2 does not.
    const bool isNew = (_currentPowerup->powerupLevel == 0 && !isEvolution) ||
                       (isEvolution && _currentPowerup->powerupLevel == 1);
    if (!isNew) return;
    _newPowerupNotifierText.Get()->gameObject()->SetActive(true);
    _newPowerupNotifierText.Get()->SetText(Localize(NEW_POWERUP_NOTIFIER_KEY));
}

// Decides which number goes into the text: the passive's bonus, a fixed percentage for the health
// pack, or the injected value for other packs. Actives and evolutions keep the localized text
// unformatted.
void PowerupViewComponentBase::SetPowerupDescription(const std::string& key, float value,
                                                     const InventoryPowerupData& entry) {
    std::string text = Localize(key);
    if (entry.powerupType == PowerupType::Passive) {
        text = LocXFormatter::Format(key, text, value);
    } else if (entry.powerupType == PowerupType::Pack) {
        text = entry.powerupId == PowerupId::Health ? LocXFormatter::Format(key, text, HEALTH_PACK_DISPLAY_PERCENTAGE)
                                                    : LocXFormatter::Format(key, text, _descriptionValue);
    }
    if (!_powerupDescription.IsNull()) _powerupDescription.Get()->SetText(std::move(text));
}

void PowerupViewComponentBase::ApplyContainerSprite(const InventoryPowerupData& entry, PowerupPosition position,
                                                    const PowerupConfiguration& configuration) {
    if (_powerupContainerImage.IsNull()) return;
    const std::vector<PowerupSprites>* levels = nullptr;
    // Evolutions and packs have no table, so they leave here with the container sprite they
    // already had.
    if (entry.powerupType == PowerupType::Active) levels = &configuration.activePowerupSpritesByLevel;
    else if (entry.powerupType == PowerupType::Passive) levels = &configuration.passivePowerupSpritesByLevel;
    if (!levels) return;
    // The run level is the index: a passive at level 1 in the right slot gets
    // passivePowerupSpritesByLevel[1].rightSprite. A level past the end of the table makes at()
    // throw.
    _powerupContainerImage.Get()->sprite = SlotSprite(levels->at(static_cast<size_t>(entry.powerupLevel)), position);
}

void PowerupViewComponentBase::ApplyContainerSpriteAfterReveal(const InventoryPowerupData& entry,
                                                               PowerupPosition position,
                                                               const PowerupConfiguration& configuration,
                                                               bool isWeaponPowerup) {
    // The weapon's card keeps the container it has at this point; other cards get theirs set again
    // for their level and slot.
    if (isWeaponPowerup) return;
    ApplyContainerSprite(entry, position, configuration);
}

platform::Task<> PowerupViewComponentBase::PlayRevealThenSetLoop(platform::CancellationToken token) {
    if (_powerupPlayableDirector.IsNull() || _revealTimelineAsset.IsNull()) co_return;
    // Local copies, because the view may be gone by the time the wait ends. Nothing after the
    // co_await reads a member.
    const platform::ObjectRef<platform::PlayableDirector> director = _powerupPlayableDirector;
    const platform::ObjectRef<platform::TimelineAsset> timeline = _revealTimelineAsset;
    // Lets the timeline come to an end. In Loop mode, which an earlier reveal leaves behind, the
    // wait would last until cancellation.
    director.Get()->extrapolationMode = platform::DirectorWrapMode::None;
    director.Get()->SetPlayableAsset(timeline.Get());
    director.Get()->SetTime(0);
    director.Get()->Play();
    // Cancellation ends the wait without throwing, so an interrupted reveal still goes through the
    // steps below, just like a finished one.
    co_await platform::SuppressCancellationThrow(WaitWhilePlaying(director, token));
    // The director can be destroyed during the wait, so it is checked again before use.
    if (director.IsNull()) co_return;
    director.Get()->Stop();
    director.Get()->extrapolationMode = platform::DirectorWrapMode::Loop;
    // The timeline is set up for looping but not started; a further Play is needed to run it.
    director.Get()->SetPlayableAsset(timeline.Get());
}

void PowerupViewComponentRegular::SetPowerupLevel(int32_t level) {
    // The level itself is included, so level 1 lights two pips, 0 and 1. A level beyond the list
    // lights all of them, and a negative one lights none. Pips above the level are not switched
    // off.
    for (int32_t i = 0; i <= level && i < static_cast<int32_t>(_powerupLevelList.size()); ++i) {
        if (auto* pip = _powerupLevelList[static_cast<size_t>(i)].Get()) pip->SetActive(true);
    }
}

platform::Task<> PowerupViewComponentRegular::DoLevelFlickerAnimation(int32_t level, platform::CancellationToken token) {
    // Stricter than SetPowerupLevel: a level without its own flicker timeline throws instead of
    // being clamped.
    if (level < 0 || level >= static_cast<int32_t>(_levelFlickerAsset.size()))
        throw platform::ArgumentOutOfRangeException("level");
    co_await PlayAnimation(_levelFlickerAsset[static_cast<size_t>(level)], token);
}

// Expects an assigned director, unlike the evolution card's version. Cancelling the token is not
// suppressed here, so the caller has to handle it.
platform::Task<> PowerupViewComponentRegular::PlayAnimation(platform::ObjectRef<platform::TimelineAsset> timeline,
                                                            platform::CancellationToken token) {
    const platform::ObjectRef<platform::PlayableDirector> director = _playableDirector;
    director->SetPlayableAsset(timeline.Get());
    director->Play();
    co_await WaitWhilePlaying(director, token);
}

void PowerupViewComponentRegular::ShowTutorialArrow(bool show) {
    if (auto* arrow = _tutorialArrow.Get()) arrow->SetActive(show);
}

void PowerupViewComponentRegularPassive::InstantiateActivePowerupIcon(platform::ObjectRef<platform::Sprite> sprite) {
    // Every call adds another icon under the same transform, which is how several required actives
    // can stand side by side; calling twice for one active shows it twice.
    platform::GameObject* icon = platform::Instantiate(_activeIconPrefab.Get(), _activeRequiredTransform.Get(), false);
    if (auto* image = icon->FindInChildren<platform::Image>(true)) image->sprite = sprite;
}

void PowerupViewComponentRegularPassive::HideActiveRequirements() {
    if (auto* label = _activeRequiredLabel.Get()) label->SetActive(false);
}

platform::Task<> PowerupViewComponentEvolution::DoEvolutionFlickerAnimation(platform::CancellationToken token) {
    co_await PlayAnimation(_arrowFlickerAsset, token);
}

platform::Task<> PowerupViewComponentEvolution::PlayAnimation(platform::ObjectRef<platform::TimelineAsset> timeline,
                                                              platform::CancellationToken token) {
    // A card without a timeline or director finishes immediately, so callers can await the flicker
    // without checking first.
    if (timeline.IsNull() || _playableDirector.IsNull()) co_return;
    const platform::ObjectRef<platform::PlayableDirector> director = _playableDirector;
    director.Get()->SetPlayableAsset(timeline.Get());
    director.Get()->Play();
    co_await WaitWhilePlaying(director, token);
}

void PowerupViewComponentBase::DescribeFields(platform::Fields<PowerupViewComponentBase>& fields) {
    fields.Add("_powerupTitle", &PowerupViewComponentBase::_powerupTitle)
        .Add("_powerupDescription", &PowerupViewComponentBase::_powerupDescription)
        .Add("_powerupIconImage", &PowerupViewComponentBase::_powerupIconImage)
        .Add("_powerupContainerImage", &PowerupViewComponentBase::_powerupContainerImage)
        .Add("_newPowerupNotifierText", &PowerupViewComponentBase::_newPowerupNotifierText)
        .Add("_powerupPlayableDirector", &PowerupViewComponentBase::_powerupPlayableDirector);
}

void PowerupViewComponentRegular::DescribeFields(platform::Fields<PowerupViewComponentRegular>& fields) {
    // Inherit brings in the base card's fields. The director added here plays the flickers and is
    // separate from _powerupPlayableDirector, which the base uses for the reveal.
    fields.Inherit<PowerupViewComponentBase>()
        .Add("_powerupLevelList", &PowerupViewComponentRegular::_powerupLevelList)
        .Add("_playableDirector", &PowerupViewComponentRegular::_playableDirector)
        .Add("_levelFlickerAsset", &PowerupViewComponentRegular::_levelFlickerAsset)
        .Add("_tutorialArrow", &PowerupViewComponentRegular::_tutorialArrow);
}

void PowerupViewComponentRegularActive::DescribeFields(platform::Fields<PowerupViewComponentRegularActive>& fields) {
    // Adds nothing of its own, but the call is still needed to carry the regular card's fields
    // over to this type.
    fields.Inherit<PowerupViewComponentRegular>();
}

void PowerupViewComponentRegularPassive::DescribeFields(platform::Fields<PowerupViewComponentRegularPassive>& fields) {
    fields.Inherit<PowerupViewComponentRegular>()
        .Add("_activeRequiredTransform", &PowerupViewComponentRegularPassive::_activeRequiredTransform)
        .Add("_activeIconPrefab", &PowerupViewComponentRegularPassive::_activeIconPrefab)
        .Add("_activeRequiredLabel", &PowerupViewComponentRegularPassive::_activeRequiredLabel);
}

void PowerupViewComponentEvolution::DescribeFields(platform::Fields<PowerupViewComponentEvolution>& fields) {
    // Built on the base card, not the regular one, so it has no level pips or tutorial arrow and
    // declares its own director for the arrow flicker.
    fields.Inherit<PowerupViewComponentBase>()
        .Add("_playableDirector", &PowerupViewComponentEvolution::_playableDirector)
        .Add("_arrowFlickerAsset", &PowerupViewComponentEvolution::_arrowFlickerAsset);
}

void PowerupViewComponentPack::DescribeFields(platform::Fields<PowerupViewComponentPack>& fields) {
    fields.Inherit<PowerupViewComponentBase>();
}

// Each class described above has its own registration, the shared bases included; a new card type
// needs both a DescribeFields and a line here.
PLATFORM_REGISTER_TYPE(PowerupViewComponentBase)
PLATFORM_REGISTER_TYPE(PowerupViewComponentRegular)
PLATFORM_REGISTER_TYPE(PowerupViewComponentRegularActive)
PLATFORM_REGISTER_TYPE(PowerupViewComponentRegularPassive)
PLATFORM_REGISTER_TYPE(PowerupViewComponentEvolution)
PLATFORM_REGISTER_TYPE(PowerupViewComponentPack)

}  // namespace quorvex
