/*
 * Fills the chest's result cards and plays the screen's entrance and exit. InitializePowerups
 * writes each won power-up to the card of the same index and activates it; AddCoinsSlot then looks
 * for cards that are still inactive, so it has to run after InitializePowerups. Card activity is
 * therefore the only record of which slots are taken. Texts go through the injected localization
 * handler, and both timelines run on one director.
 */
#include "Level/Screens/QuorvexLuckyChestPowerupsScreen.h"

#include <string>
#include <utility>

#include "Level/Powerups/PowerupSystemConfiguration.h"
#include "Utils/LocXFormatter.h"
#include "platform/compat/Format.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

constexpr const char* kCoinPackTitleKey = "QUORVEX.COIN_PACK_TITLE";
constexpr const char* kCoinPackDescriptionKey = "QUORVEX.COIN_PACK_DESCRIPTION";

// Gives null both for an index past the end and for an empty reference, so a template with fewer
// cards or labels than results needs no separate checks.
template <typename T>
T* At(const std::vector<platform::ObjectRef<T>>& list, size_t index) {
    return index < list.size() ? list[index].Get() : nullptr;
}

void Activate(const std::vector<platform::ObjectRef<platform::GameObject>>& list, size_t index) {
    if (auto* object = At(list, index)) object->SetActive(true);
}

}  // namespace

// Until this has run, texts appear as their raw keys and passive bonuses count as 0.
void QuorvexLuckyChestPowerupsScreen::Inject(std::shared_ptr<LocalizationHandler> localizationHandler,
                                             std::shared_ptr<const PowerupSystemConfiguration> powerupSystemConfiguration) {
    _localizationHandler = std::move(localizationHandler);
    _powerupSystemConfiguration = std::move(powerupSystemConfiguration);
}

std::string QuorvexLuckyChestPowerupsScreen::Localized(const std::string& key) const {
    if (!_localizationHandler) return key;
    return _localizationHandler->Invoke(LocalizedStringRequest(key)).localizedText;
}

// The pips are five separate lists, so a sixth card or later gets null here and is shown without a
// pip update.
const std::vector<platform::ObjectRef<platform::GameObject>>* QuorvexLuckyChestPowerupsScreen::PipsOfSlot(
    size_t slot) const {
    switch (slot) {
        case 0: return &_powerupLevelsPrefab1;
        case 1: return &_powerupLevelsPrefab2;
        case 2: return &_powerupLevelsPrefab3;
        case 3: return &_powerupLevelsPrefab4;
        case 4: return &_powerupLevelsPrefab5;
        default: return nullptr;
    }
}

void QuorvexLuckyChestPowerupsScreen::SetCardBackground(size_t slot, const platform::ObjectRef<platform::Sprite>& sprite) {
    auto* card = At(_powerupPrefab, slot);
    if (!card) return;
    if (auto* image = card->GetComponent<platform::Image>()) image->sprite = sprite;
}

void QuorvexLuckyChestPowerupsScreen::InitializePowerups(const std::vector<PowerupData>& powerups,
                                                         const std::vector<int32_t>& powerupLevels,
                                                         const std::vector<PowerupId>& powerupsIds) {
    // Stops at the shorter of the two lists. The ids are not part of this bound and are checked
    // separately where they are needed.
    for (size_t k = 0; k < powerups.size() && k < powerupLevels.size(); ++k) {
        const int32_t level = powerupLevels[k];
        // Skipping keeps the index aligned with the card. With levels {2, 0, 5}, cards 0 and 2 are
        // activated and card 1 stays free for AddCoinsSlot.
        if (level == 0) continue;
        const PowerupData& powerup = powerups[k];
        const bool isEvolution = powerup.powerupType == PowerupType::Evolution;
        // Levels count from 1 while the enum values used here count from 0, so level 3 looks up
        // the value 2. An evolution has its own entry and ignores the number.
        const PowerupLevel descriptionLevel = isEvolution ? PowerupLevel::Evolution : static_cast<PowerupLevel>(level - 1);
        std::string descriptionKey;
        // The lookup is guarded, so a level without a description leaves the label blank.
        if (powerup.powerupDescriptionLocXKeys.ContainsKey(descriptionLevel))
            descriptionKey = powerup.powerupDescriptionLocXKeys.At(descriptionLevel);
        std::string description = descriptionKey.empty() ? std::string() : Localized(descriptionKey);
        // Only passives have a number to insert into their text. Without an id for this index the
        // localized text is shown unformatted.
        if (powerup.powerupType == PowerupType::Passive && k < powerupsIds.size()) {
            const float bonus =
                _powerupSystemConfiguration ? _powerupSystemConfiguration->GetPassiveBonus(powerupsIds[k], descriptionLevel) : 0.0f;
            description = LocXFormatter::Format(descriptionKey, description, bonus);
        }
        if (auto* name = At(_powerupNames, k)) name->SetText(Localized(powerup.powerupNameLocXKey));
        if (auto* label = At(_powerupDescriptions, k)) label->SetText(description);
        if (auto* image = At(_powerupImages, k)) image->sprite = powerup.powerupSprite;
        Activate(_powerupPrefab, k);
        Activate(_parentPowerupPrefab, k);

        switch (powerup.powerupType) {
            case PowerupType::Evolution:
                SetCardBackground(k, _evolutionPowerupSprite);
                if (auto* name = At(_powerupNames, k)) name->fontMaterial = _evolutionTitleMaterial;
                break;
            // A pack keeps the card's existing background and pips; only its texts and picture are
            // set.
            case PowerupType::Pack: break;
            case PowerupType::Active:
            case PowerupType::Passive:
                if (const auto* pips = PipsOfSlot(k)) SetPowerupLevelPrefab(level, *pips);
                SetCardBackground(k, powerup.powerupType == PowerupType::Active ? _activePowerupSprite
                                                                                 : _passivePowerupSprite);
                break;
        }
    }
}

void QuorvexLuckyChestPowerupsScreen::AddCoinsSlot(int32_t reward) {
    for (size_t k = 0; k < _powerupPrefab.size(); ++k) {
        auto* card = _powerupPrefab[k].Get();
        // activeSelf reads the card's own flag, not that of its parents, so free cards are found
        // correctly even while the whole screen is still inactive.
        if (!card || card->activeSelf()) continue;
        card->SetActive(true);
        Activate(_parentPowerupPrefab, k);
        if (auto* image = At(_powerupImages, k)) image->sprite = _coinsSprite;
        if (auto* name = At(_powerupNames, k)) name->SetText(Localized(kCoinPackTitleKey));
        if (auto* label = At(_powerupDescriptions, k))
            label->SetText(LocXFormatter::Format(kCoinPackDescriptionKey, Localized(kCoinPackDescriptionKey), reward));
        SetCardBackground(k, _packSprite);
        // One call fills one card, so several coin rewards need one call each; the card activated
        // above is passed over next time.
        return;
    }
}

void QuorvexLuckyChestPowerupsScreen::SetPowerupLevelPrefab(
    int32_t powerupLevel, const std::vector<platform::ObjectRef<platform::GameObject>>& pips) {
    // Level 3 with five pips lights indexes 0 to 2 and turns off 3 and 4, so leftovers from an
    // earlier level are cleared too. The index is cast to signed because an unsigned comparison
    // would turn a negative level into a huge number and light every pip.
    for (size_t k = 0; k < pips.size(); ++k)
        if (auto* pip = pips[k].Get()) pip->SetActive(static_cast<int32_t>(k) < powerupLevel);
}

void QuorvexLuckyChestPowerupsScreen::ActivateAnimation(platform::TimelineAsset* timeline) {
    auto* director = _playableDirector.Get();
    if (!director) return;
    // The asset is set on each call because the entrance and the exit share this director.
    director->SetPlayableAsset(timeline);
    director->Play();
}

void QuorvexLuckyChestPowerupsScreen::Show() {
    // Hide leaves the object inactive, so it is switched on again before the entrance plays.
    gameObject()->SetActive(true);
    ActivateAnimation(_startAnimationTimeline.Get());
}

platform::Task<> QuorvexLuckyChestPowerupsScreen::Hide(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<QuorvexLuckyChestPowerupsScreen>();
    ActivateAnimation(_endAnimationTimeline.Get());
    // Without an exit timeline the delay is 0 and the screen is still deactivated.
    const double duration = _endAnimationTimeline ? _endAnimationTimeline->duration : 0.0;
    // Scaled time would stand still at a time scale of 0, and the screen would never close.
    co_await platform::Delay(duration, platform::DelayType::Unscaled, cancellationToken);
    if (!IsDestroyed()) gameObject()->SetActive(false);
}

void QuorvexLuckyChestPowerupsScreen::DescribeFields(platform::Fields<QuorvexLuckyChestPowerupsScreen>& fields) {
    using S = QuorvexLuckyChestPowerupsScreen;
    // Covers every public reference of the class; the two shared pointers are absent because they
    // arrive through Inject.
    fields.Add("_powerupNames", &S::_powerupNames)
        .Add("_powerupImages", &S::_powerupImages)
        .Add("_powerupDescriptions", &S::_powerupDescriptions)
        .Add("_powerupLevelsPrefab1", &S::_powerupLevelsPrefab1)
        .Add("_powerupLevelsPrefab2", &S::_powerupLevelsPrefab2)
        .Add("_powerupLevelsPrefab3", &S::_powerupLevelsPrefab3)
        .Add("_powerupLevelsPrefab4", &S::_powerupLevelsPrefab4)
        .Add("_powerupLevelsPrefab5", &S::_powerupLevelsPrefab5)
        .Add("_powerupPrefab", &S::_powerupPrefab)
        .Add("_parentPowerupPrefab", &S::_parentPowerupPrefab)
        .Add("_activePowerupSprite", &S::_activePowerupSprite)
        .Add("_passivePowerupSprite", &S::_passivePowerupSprite)
        .Add("_evolutionPowerupSprite", &S::_evolutionPowerupSprite)
        .Add("_packSprite", &S::_packSprite)
        .Add("_coinsSprite", &S::_coinsSprite)
        .Add("_evolutionTitleMaterial", &S::_evolutionTitleMaterial)
        .Add("_playableDirector", &S::_playableDirector)
        .Add("_startAnimationTimeline", &S::_startAnimationTimeline)
        .Add("_endAnimationTimeline", &S::_endAnimationTimeline);
}

PLATFORM_REGISTER_TYPE(QuorvexLuckyChestPowerupsScreen)

}  // namespace quorvex
