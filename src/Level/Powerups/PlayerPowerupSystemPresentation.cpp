/*
 * Turns an offer of power-ups into cards on the selection screen, reveals them one after another
 * and reports the opening and closing of the screen to analytics. Preparing fills the top HUD,
 * takes the offer, sends the opening report and instantiates the cards, which gather in
 * _preparedPowerupViews; revealing works through that list and empties it, so preparation has to
 * come first. The prepared views point at inventory entries, which must therefore stay in place
 * until the reveal has finished. Preparation also stores the start time that the closing report
 * measures from, and the coin amount that the Coin card displays.
 */
#include <algorithm>
#include <array>

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/compat/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAll.h"

#include "Base/OrderedMap.h"
#include "Constants/ForgetContexts.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "Data/Chapter/ChapterValueMultiplierConfiguration.h"
#include "Data/PlayerRecords/PlayerStats.h"
#include "Level/Interfaces/IPlayerStatsSystem.h"
#include "Level/Powerups/Offer/PowerupViewComponents.h"
#include "Level/Powerups/Offer/QuorvexPowerupSelectionScreen.h"
#include "Level/Powerups/PlayerPowerupSystem.h"
#include "Level/Powerups/PowerupConfiguration.h"
#include "Utils/IRandomSource.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

using PowerupProperties = OrderedMap<std::string, std::vector<std::string>>;

// Indexed by the card's place in the offer; the array's size is also the cap on how many cards are
// instantiated.
constexpr std::array<const char*, 3> CARD_NAMES{"FirstPowerupChoice", "SecondPowerupChoice", "ThirdPowerupChoice"};

// One card sits in the middle, two take the sides and leave the middle free. A count above three
// still yields three positions, so the caller caps its count before indexing the result.
std::vector<PowerupPosition> PositionsFor(size_t count) {
    switch (count) {
        case 0: return {};
        case 1: return {PowerupPosition::Middle};
        case 2: return {PowerupPosition::Left, PowerupPosition::Right};
        default: return {PowerupPosition::Left, PowerupPosition::Middle, PowerupPosition::Right};
    }
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Left doubles as the fallback for a value that is neither Middle nor Right.
platform::ObjectRef<platform::TimelineAsset> ByPosition(const RevealTimelinesByPosition& timelines,
                                                       PowerupPosition position) {
    switch (position) {
        case PowerupPosition::Middle: return timelines.middle;
        case PowerupPosition::Right: return timelines.right;
        default: return timelines.left;
    }
}

// Active and passive cards have one set of timelines per level and position, while evolutions and
// packs use a single timeline whatever their level or position.
platform::ObjectRef<platform::TimelineAsset> ResolveRevealTimeline(const PowerupConfiguration& configuration,
                                                                  const InventoryPowerupData& entry,
                                                                  PowerupPosition position) {
    auto fromLevels = [&](const std::vector<RevealTimelinesByPosition>& levels) {
        // Has to come before the index: with no levels, size() - 1 would wrap around to a huge
        // unsigned number and the access would run out of bounds.
        if (levels.empty()) return platform::ObjectRef<platform::TimelineAsset>();
        // Clamps the level at both ends before it is used as an index. With three configured
        // levels, level 1 gives index 1, level 5 gives 2 and level -1 gives 0.
        const auto index = std::min(static_cast<size_t>(std::max(entry.powerupLevel, 0)), levels.size() - 1);
        return ByPosition(levels[index], position);
    };
    switch (entry.powerupType) {
        case PowerupType::Active: return fromLevels(configuration.activeRevealTimelinesByLevel);
        case PowerupType::Passive: return fromLevels(configuration.passiveRevealTimelinesByLevel);
        case PowerupType::Evolution: return configuration.evolutionRevealTimeline;
        case PowerupType::Pack: return configuration.packRevealTimeline;
    }
    return {};
}

// An unlisted type yields a null reference, which InstantiatePowerup turns into an
// InvalidDataException.
platform::ObjectRef<platform::GameObject> CardTemplate(const PowerupConfiguration& configuration, PowerupType type) {
    switch (type) {
        case PowerupType::Active: return configuration.regularActivePowerupPrefab;
        case PowerupType::Passive: return configuration.regularPassivePowerupPrefab;
        case PowerupType::Evolution: return configuration.evolutionPrefab;
        case PowerupType::Pack: return configuration.packPrefab;
    }
    return {};
}

bool IsWeaponPowerup(PowerupId id) {
    return id == PowerupId::WeaponActivePowerup || id == PowerupId::WeaponEvolutionPowerup;
}

}  // namespace

// Preparation completes before the first card is revealed. It ignores its token, so a cancellation
// can only take effect in the reveal.
platform::Task<> PlayerPowerupSystem::InitializeAndRevealSequentially(float tierRequirement,
                                                                     platform::CancellationToken cancellationToken) {
    co_await PreparePowerupsForShow(tierRequirement, cancellationToken);
    co_await RevealPreparedPowerupsSequentially(cancellationToken);
}

// The body has no suspension point of its own: HUD, offer, report and cards are done in one go,
// and the token is left unnamed because nothing waits on it.
platform::Task<> PlayerPowerupSystem::PreparePowerupsForShow(float tierRequirement, platform::CancellationToken) {
    // Start of the time that ReportOnPowerupScreenClose reports as elapsed until the selection.
    _cachedElapsedTime = platform::DateTime::Now();
    HandleTopHud();
    // Read before the offer is built, so the report carries the flag as it stood when the
    // preparation began.
    const bool isRecovery = _isRecoveryFlow;
    const auto offer = BuildPresentedPowerupList();
    ReportOnPowerupScreenOpen(offer, tierRequirement, isRecovery);
    InstantiatePreparedPowerups(offer);
    co_return;
}

// Walks the saved level state rather than the whole inventory, so the HUD receives just the saved
// power-ups, in their saved order. Without a live selection screen there is nothing to fill.
void PlayerPowerupSystem::HandleTopHud() {
    if (_selectionScreen.IsNull()) return;
    const auto& configuration = *_deps.powerupConfiguration;
    for (const auto& saved : _levelState->powerupRelatedData->powerupLevelStateDataList) {
        const PowerupData& definition = configuration.powerupDefinitionsDict.At(saved.powerupID);
        const InventoryPowerupData& entry = GetInventoryEntry(saved.powerupID);
        platform::ObjectRef<platform::Sprite> evolutionSprite;
        platform::ObjectRef<platform::Sprite> weaponSprite;
        bool isWeaponPowerup = false;
        if (saved.powerupID == PowerupId::WeaponActivePowerup) {
            weaponSprite = entry.isEvolution ? _weaponEvoPowerupSprite : _weaponPowerupSprite;
            isWeaponPowerup = true;
        } else if (saved.powerupID == PowerupId::WeaponEvolutionPowerup) {
            weaponSprite = _weaponPowerupSprite;
            isWeaponPowerup = true;
        } else if (entry.powerupType == PowerupType::Active && entry.isEvolution) {
            // The rules are keyed by the evolution's id and name the active it grows from, so the
            // sprite is found by searching the values for this active and looking up the
            // definition of the matching key.
            const auto& rules = configuration.powerupRulesDict;
            for (size_t r = 0; r < rules.Count(); ++r) {
                if (rules.Values()[r].activePowerupId == saved.powerupID)
                    evolutionSprite = configuration.powerupDefinitionsDict.At(rules.Keys()[r]).powerupSprite;
            }
        }
        _selectionScreen.Get()->SetTopHudPowerup(definition, evolutionSprite, weaponSprite, isWeaponPowerup);
    }
}

// Offer order decides both name and place: an offer of two gives FirstPowerupChoice on the left
// and SecondPowerupChoice on the right. Entries beyond the third get no card.
void PlayerPowerupSystem::InstantiatePreparedPowerups(const std::vector<InventoryPowerupData*>& offer) {
    const size_t count = std::min(offer.size(), CARD_NAMES.size());
    const auto positions = PositionsFor(count);
    for (size_t i = 0; i < count; ++i) InstantiatePowerup(CARD_NAMES[i], *offer[i], positions[i]);
}

void PlayerPowerupSystem::InstantiatePowerup(const std::string& cardName, InventoryPowerupData& entry,
                                             PowerupPosition position) {
    const auto& configuration = *_deps.powerupConfiguration;
    const auto prefab = CardTemplate(configuration, entry.powerupType);
    if (prefab.IsNull()) {
        throw platform::InvalidDataException(
            platform::Format("{0}: Cannot find powerup prefab for {1}", "PlayerPowerupSystem", ToString(entry.powerupType)));
    }
    // Without a live screen the card is instantiated with no parent.
    platform::Transform* container =
        _selectionScreen.IsNull() ? nullptr : _selectionScreen.Get()->GetPowerUpChoiceContainer().Get();
    platform::GameObject* object = platform::Instantiate(prefab.Get(), container, false);
    object->name = cardName;
    auto* card = object->GetComponent<PowerupViewComponentBase>();
    if (!card) throw platform::InvalidDataException("PlayerPowerupSystem: Cannot find PowerupViewComponentBase in " + cardName);

    card->SetRevealTimelineAsset(ResolveRevealTimeline(configuration, entry, position));
    // Call this once per card: for the Coin pack it rolls the amount and overwrites _collectCoins,
    // so a second call could make the granted coins differ from the number on the card.
    const float descriptionValue = GetPowerupModifier(entry.powerupId);
    card->Inject(_deps.localizationHandler, _weaponPowerupData.descriptionLocalizationKeys, _weaponPowerupSprite,
                 _weaponEvoPowerupSprite, _deps.powerupSystemConfiguration, _deps.gearDataSource, _weaponAssetId,
                 descriptionValue, _weaponRarity);
    card->UpdatePowerupData(&entry, position, configuration, IsWeaponPowerup(entry.powerupId));

    // A passive card shows an icon for the actives that the evolution rules pair it with. Several
    // rules may name the same passive, so the loop goes through them all.
    auto* passiveCard = dynamic_cast<PowerupViewComponentRegularPassive*>(card);
    if (passiveCard && entry.powerupType == PowerupType::Passive) {
        const int32_t liveChapter = GetLiveChapter();
        const auto& rules = configuration.powerupRulesDict;
        bool addedIcon = false;
        for (const RuleData& rule : rules.Values()) {
            if (rule.passivePowerupId != entry.powerupId) continue;
            int32_t requirement = 0;
            // A rule whose active has no chapter requirement passes. With a requirement of 4, live
            // chapter 3 skips the rule and live chapter 4 lets it through.
            if (configuration.powerupChapterRequirements.TryGetValue(rule.activePowerupId, requirement) &&
                requirement > liveChapter)
                continue;
            // The weapon's icon comes from the sprite handed to this system, not from the
            // definitions, and is left out for a tutorial weapon.
            if (rule.activePowerupId == PowerupId::WeaponActivePowerup) {
                if (IsTutorialWeapon()) continue;
                passiveCard->InstantiateActivePowerupIcon(_weaponPowerupSprite);
            } else {
                passiveCard->InstantiateActivePowerupIcon(
                    configuration.powerupDefinitionsDict.At(rule.activePowerupId).powerupSprite);
            }
            addedIcon = true;
        }
        // Reached without an icon when no rule names this passive or when the chapter and tutorial
        // checks filtered out every match.
        if (!addedIcon) passiveCard->HideActiveRequirements();
    }
    if (!_selectionScreen.IsNull()) _selectionScreen.Get()->Localize();
    // Added last, so a card that failed with an exception above does not reach the reveal.
    _preparedPowerupViews.push_back({platform::ObjectRef<PowerupViewComponentBase>(card), &entry, position});
}

// Gives the number for the card's description: coins for the Coin pack, health for the Health pack
// and -1 for power-ups that have no such value.
float PlayerPowerupSystem::GetPowerupModifier(PowerupId powerupId) {
    if (powerupId == PowerupId::Coin) {
        const std::string chapterId = _deps.chapterConfiguration->GetChapterIdFromZeroBasedIndex(GetLiveChapter());
        const auto& multipliers = _deps.chapterConfiguration->chapters.At(chapterId).chapterValueMultiplierConfiguration;
        const ValueRange& range = multipliers->coinsRange;
        const int32_t coins = _deps.randomSource->NextInt(range.min, range.max);
        const float goldMultiplier = _deps.playerStatsSystem->GetStat(PlayerStats::GoldMultiplier);
        // The multiplier is a percentage added on top of the roll, and the fraction is dropped: a
        // roll of 41 with a multiplier of 25 gives 1.25 * 41 = 51.25, stored as 51. The card is
        // given this stored value, so it matches what GetCollectCoins returns.
        _collectCoins = platform::Math::TruncateTo<int32_t>((1.0f + goldMultiplier / 100.0f) * static_cast<float>(coins));
        return static_cast<float>(_collectCoins);
    }
    // A share of maximum health, not of the health missing: a maximum of 200 gives about 60.
    if (powerupId == PowerupId::Health)
        return HEALTH_PACK_RATIO * _deps.playerStatsSystem->GetStat(PlayerStats::PlayerMaxHealth);
    return -1.0f;
}

// Starts the reveals at intervals, waits for them together, then gives the surviving cards their
// final sprite and flicker.
platform::Task<> PlayerPowerupSystem::RevealPreparedPowerupsSequentially(platform::CancellationToken cancellationToken) {
    if (_preparedPowerupViews.empty()) co_return;
    // Works on a copy because the method suspends below, and a change to the member list in the
    // meantime would invalidate the iteration.
    const auto prepared = _preparedPowerupViews;
    std::vector<platform::Task<>> reveals;
    for (size_t i = 0; i < prepared.size(); ++i) {
        // The first card starts at once and the others each wait first, so three cards start at
        // roughly 0, 0.15 and 0.3 seconds. Unscaled time keeps the sequence independent of the
        // game's time scale.
        if (i > 0) co_await platform::Delay(POWERUP_SEQUENTIAL_REVEAL_DELAY, platform::DelayType::Unscaled, cancellationToken);
        if (prepared[i].card.IsNull()) continue;
        reveals.push_back(prepared[i].card.Get()->PlayRevealThenSetLoop(cancellationToken));
    }
    // Cancellation of the reveals is swallowed here, so the cards still get their final look below
    // and the list is still emptied.
    co_await platform::SuppressCancellationThrow(platform::WhenAll(std::move(reveals)));

    const auto& configuration = *_deps.powerupConfiguration;
    for (const auto& view : prepared) {
        auto* card = view.card.Get();
        // A card may have been destroyed during the waits above, so it is checked again.
        if (!card) continue;
        card->ApplyContainerSpriteAfterReveal(*view.entry, view.position, configuration,
                                              IsWeaponPowerup(view.entry->powerupId));
        if (auto* regular = dynamic_cast<PowerupViewComponentRegular*>(card)) {
            regular->SetPowerupLevel(view.entry->powerupLevel);
            // The flicker is not awaited: this method can finish while it is still running, and
            // the token is what ends it early.
            TaskExtensions::Forget(platform::SuppressCancellationThrow(
                                       regular->DoLevelFlickerAnimation(view.entry->powerupLevel, cancellationToken)),
                                   ForgetContexts::PlayerPowerSystem1);
        } else if (auto* evolution = dynamic_cast<PowerupViewComponentEvolution*>(card)) {
            TaskExtensions::Forget(
                platform::SuppressCancellationThrow(evolution->DoEvolutionFlickerAnimation(cancellationToken)),
                ForgetContexts::PlayerPowerSystem1);
        }
    }
    // Until new cards are prepared, another call returns at its first check.
    _preparedPowerupViews.clear();
}

// Sorts the saved power-ups into three groups by type. Level and evolution flag are read from the
// inventory entry; the saved list supplies just the ids.
AnyMap PlayerPowerupSystem::GetAnalyticsProperties() {
    PowerupProperties actives;
    PowerupProperties passives;
    PowerupProperties evolutions;
    for (const auto& saved : _levelState->powerupRelatedData->powerupLevelStateDataList) {
        const InventoryPowerupData& entry = GetInventoryEntry(saved.powerupID);
        std::vector<std::string> value{"Level: " + std::to_string(entry.powerupLevel),
                                       std::string("IsEvolution: ") + TrueFalse(entry.isEvolution)};
        const std::string key = "PowerupId: " + ToString(saved.powerupID);
        // Evolutions are listed from level 2 upwards, so one at level 1 is left out. Packs belong
        // to no group.
        if (entry.powerupType == PowerupType::Active) actives[key] = std::move(value);
        else if (entry.powerupType == PowerupType::Passive) passives[key] = std::move(value);
        else if (entry.powerupType == PowerupType::Evolution && entry.powerupLevel > 1) evolutions[key] = std::move(value);
    }
    // An empty group gets a placeholder key with an empty list, so the three properties are
    // present with content in every report.
    if (actives.empty()) actives["No active powerups"] = {};
    if (passives.empty()) passives["No passive powerups"] = {};
    if (evolutions.empty()) evolutions["No evolution powerups"] = {};
    AnyMap properties;
    properties["collected_active_powerups"] = std::move(actives);
    properties["collected_passive_powerups"] = std::move(passives);
    properties["collected_evolution_powerups"] = std::move(evolutions);
    return properties;
}

void PlayerPowerupSystem::ReportEvent(const std::string& eventName, AnyMap properties) {
    if (!_deps.analyticsHandler) return;
    AnalyticsReportEventRequest request;
    request.eventName = eventName;
    request.properties = std::move(properties);
    request.immediate = false;
    _deps.analyticsHandler->Invoke(request);
}

void PlayerPowerupSystem::ReportOnPowerupScreenOpen(const std::vector<InventoryPowerupData*>& offer,
                                                    float tierRequirement, bool isRecovery) {
    // ReportEvent makes the same check; making it here as well avoids gathering properties that
    // would be thrown away.
    if (!_deps.analyticsHandler) return;
    AnyMap properties = GetAnalyticsProperties();
    std::vector<std::string> presented;
    for (const auto* entry : offer) presented.push_back(ToString(entry->powerupId));
    properties["presented_powerups"] = std::move(presented);
    properties["current_glomite_tier"] = _levelState->playerRelatedData->playerCurrentTier;
    properties["current_glomite_tier_requirement"] = tierRequirement;
    properties["is_recovery"] = isRecovery;
    ReportEvent("powerup selection screen opened", std::move(properties));
}

// Uses the level and evolution flag that the chosen entry has at the time of the call, so calling
// it before or after the choice is applied changes what is reported.
void PlayerPowerupSystem::ReportOnPowerupScreenClose(const InventoryPowerupData& chosen) {
    if (!_deps.analyticsHandler) return;
    AnyMap properties = GetAnalyticsProperties();
    properties["selected_powerup"] = std::vector<std::string>{"PowerupId: " + ToString(chosen.powerupId),
                                                              "Level: " + std::to_string(chosen.powerupLevel),
                                                              std::string("IsEvolution: ") + TrueFalse(chosen.isEvolution)};
    std::vector<std::string> presented;
    // The offer list is not passed in here, so the ids come from the level state, which must still
    // hold this offer when the report is made.
    for (PowerupId id : _levelState->powerupRelatedData->presentedPowerupIDList) presented.push_back(ToString(id));
    properties["presented_powerups"] = std::move(presented);
    // Measured from the start of PreparePowerupsForShow, so the time taken by the reveal counts
    // too. The parts are not padded: one minute and five seconds reads "1:5".
    const platform::TimeSpan elapsed = platform::DateTime::Now() - _cachedElapsedTime;
    properties["time_elapsed_until_selection"] =
        std::to_string(elapsed.Minutes()) + ":" + std::to_string(elapsed.Seconds());
    ReportEvent("powerup selection screen closed", std::move(properties));
}

}  // namespace quorvex
