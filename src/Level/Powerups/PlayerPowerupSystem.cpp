/*
 * Keeps the player's power-ups for a run: builds the inventory from the configuration and the
 * saved levels, draws the cards of an offer, and applies the picked one. InjectFromPlayerSystem
 * has to come first, as the other steps read the level state it stores. BuildPresentedPowerupList
 * then yields the offer, and SetPowerupSelected passes the choice to HandlePowerup, the common
 * path for level steps. Two records are kept in step: the in-memory _inventory, which the cards
 * point into, and the saved list in the level state, from which the inventory is rebuilt.
 */
#include "Level/Powerups/PlayerPowerupSystem.h"

#include <algorithm>

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"

#include "Data/PlayerRecords/PlayerStats.h"
#include "Level/Interfaces/IPlayerStatsSystem.h"
#include "Level/Powerups/IPowerupInitializerSystem.h"
#include "Level/Powerups/Offer/PowerupViewComponents.h"
#include "Level/Powerups/Offer/QuorvexPowerupSelectionScreen.h"
#include "Level/Powerups/PowerupConfiguration.h"
#include "Utils/IRandomSource.h"
#include "Utils/ListExtension.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

constexpr const char* SYSTEM_NAME = "PlayerPowerupSystem";
constexpr size_t POWERUP_SPRITE_LEVELS = 3;

bool HasAllSprites(const PowerupSprites& sprites) {
    return !sprites.leftSprite.IsNull() && !sprites.middleSprite.IsNull() && !sprites.rightSprite.IsNull();
}

// Throws unless the list has exactly three levels with all sprites set, so a faulty configuration
// stops the constructor instead of surfacing later in a run.
void CheckSpriteLevels(const std::vector<PowerupSprites>& levels, const char* missingSpriteMessage) {
    if (levels.size() != POWERUP_SPRITE_LEVELS) {
        throw platform::InvalidDataException(
            platform::Format("{0}: Config must have exactly {1} levels of powerup sprites", SYSTEM_NAME,
                             static_cast<int32_t>(POWERUP_SPRITE_LEVELS)));
    }
    for (const auto& level : levels) {
        if (!HasAllSprites(level)) throw platform::InvalidDataException(missingSpriteMessage);
    }
}

PowerupLevel ActiveEffectLevel(int32_t level) {
    switch (level) {
        case 2: return PowerupLevel::Level2;
        case 3: return PowerupLevel::Level3;
        default: return PowerupLevel::Level1;
    }
}

}  // namespace

PlayerPowerupSystem::PlayerPowerupSystem(Dependencies dependencies) : _deps(std::move(dependencies)) {
    if (!_deps.powerupConfiguration)
        throw platform::InvalidDataException("PlayerPowerupSystem: Powerup sprite lists are not initialized in the config");
    CheckSpriteLevels(_deps.powerupConfiguration->activePowerupSpritesByLevel,
                      "PlayerPowerupSystem: Each active powerup level must have all three sprites (Left, Middle, Right)");
    CheckSpriteLevels(_deps.powerupConfiguration->passivePowerupSpritesByLevel,
                      "PlayerPowerupSystem: Each passive powerup level must have all three sprites (Left, Middle, Right)");
}

void PlayerPowerupSystem::InjectFromPlayerSystem(std::shared_ptr<LevelState> levelState,
                                                 std::shared_ptr<IPowerupInitializerSystem> powerupInitializerSystem,
                                                 CurrentWeaponGetter getCurrentWeapon,
                                                 platform::CancellationToken cancellationToken) {
    _levelState = std::move(levelState);
    _powerupInitializerSystem = std::move(powerupInitializerSystem);
    _getCurrentWeapon = std::move(getCurrentWeapon);
    _cancellationToken = std::move(cancellationToken);
    PopulateInventory();
    DoOverthinkerBigSkill();
    // Ids left in the saved list mean that an offer was drawn but not settled, so the next
    // BuildPresentedPowerupList restores that offer instead of drawing a new one.
    if (!_levelState->powerupRelatedData->presentedPowerupIDList.empty()) _isRecoveryFlow = true;
}

void PlayerPowerupSystem::Inject(platform::ObjectRef<QuorvexPowerupSelectionScreen> selectionScreen, float) {
    _selectionScreen = selectionScreen;
}

// Rebuilds one entry per definition, in definition order, overlaid with the saved level and sort
// order where there is one. Pointers and references into the old _inventory are invalid
// afterwards.
void PlayerPowerupSystem::PopulateInventory() {
    const auto& definitions = _deps.powerupConfiguration->powerupDefinitionsDict;
    const auto& rules = _deps.powerupConfiguration->powerupRulesDict;
    const auto& saved = _levelState->powerupRelatedData->powerupLevelStateDataList;
    auto findSaved = [&saved](PowerupId id) -> const PowerupLevelStateData* {
        auto it = std::find_if(saved.begin(), saved.end(), [id](const auto& s) { return s.powerupID == id; });
        return it == saved.end() ? nullptr : &*it;
    };

    _inventory.clear();
    _inventory.reserve(definitions.Count());
    // -1 stands for nothing saved, so the counters below come out as 0. With saved actives at
    // orders 0, 1 and 2 the highest is 2 and the next active gets 3.
    int32_t highestActive = -1;
    int32_t highestPassive = -1;
    for (size_t i = 0; i < definitions.Count(); ++i) {
        const PowerupId id = definitions.Keys()[i];
        const PowerupData& data = definitions.Values()[i];
        InventoryPowerupData entry{id, data.powerupType, INITIAL_POWERUP_LEVEL, false, 0};
        if (const auto* restored = findSaved(id)) {
            entry.powerupLevel = restored->currentLevel;
            entry.sortOrder = restored->sortOrder;
            if (data.powerupType == PowerupType::Passive) highestPassive = std::max<int32_t>(highestPassive, entry.sortOrder);
            else if (data.powerupType != PowerupType::Pack) highestActive = std::max<int32_t>(highestActive, entry.sortOrder);
        }
        // isEvolution on an active means that its evolution has been taken. It is not saved itself
        // but derived from the evolution's saved level, the same level HandlePowerup stores when
        // the evolution is picked.
        if (data.powerupType == PowerupType::Active) {
            for (size_t r = 0; r < rules.Count(); ++r) {
                if (rules.Values()[r].activePowerupId != id) continue;
                const auto* evolution = findSaved(rules.Keys()[r]);
                if (evolution && evolution->currentLevel == EVOLUTION_POWERUP_MAXIMUM_LEVEL) entry.isEvolution = true;
            }
        }
        _inventory.push_back(entry);
    }
    _activePowerupOrderCount = static_cast<uint16_t>(highestActive + 1);
    _passivePowerupOrderCount = static_cast<uint16_t>(highestPassive + 1);
}

void PlayerPowerupSystem::DoOverthinkerBigSkill() {
    // Without a handler the skill counts as unlocked. The button is offered for one re-roll per
    // run: the flag in the level state, set by DeactivateButtonReRoll, keeps it off afterwards.
    if (_deps.bigSkillHandler &&
        _deps.bigSkillHandler->Invoke({}).newEvolveUnlockedBigSkill < OVERTHINKER_BIG_SKILL)
        return;
    if (!_levelState->playerRelatedData->hasReRolledPowerupSelectionThisRun) _isReRollButtonActive = true;
}

// Throws for an id that has no entry. The reference points into _inventory and holds until
// PopulateInventory runs again.
InventoryPowerupData& PlayerPowerupSystem::GetInventoryEntry(PowerupId powerupId) {
    auto it = std::find_if(_inventory.begin(), _inventory.end(),
                           [powerupId](const auto& entry) { return entry.powerupId == powerupId; });
    if (it == _inventory.end())
        throw platform::KeyNotFoundException("PlayerPowerupSystem: " + ToString(powerupId) + " is not in the inventory");
    return *it;
}

const PowerupData* PlayerPowerupSystem::FindPowerupDefinition(PowerupId powerupId) const {
    const auto& definitions = _deps.powerupConfiguration->powerupDefinitionsDict;
    const auto& keys = definitions.Keys();
    auto it = std::find(keys.begin(), keys.end(), powerupId);
    return it == keys.end() ? nullptr : &definitions.Values()[static_cast<size_t>(it - keys.begin())];
}

// Gives 0 without a handler, which keeps out power-ups whose required chapter is 1 or higher.
int32_t PlayerPowerupSystem::GetLiveChapter() const {
    return _deps.liveChapterHandler ? _deps.liveChapterHandler->Invoke({}).currentLiveChapter : 0;
}

bool PlayerPowerupSystem::IsTutorialWeapon() const {
    if (!_getCurrentWeapon) return false;
    const auto weapon = _getCurrentWeapon();
    return !weapon.IsNull() && weapon.Get()->IsTutorialWeapon();
}

void PlayerPowerupSystem::SetCurrentWeaponLevel(PresentationWeaponLevel level) const {
    if (!_getCurrentWeapon) return;
    const auto weapon = _getCurrentWeapon();
    if (!weapon.IsNull()) weapon.Get()->SetWeaponLevel(level);
}

bool PlayerPowerupSystem::IsSelectionScreenAlive() const { return !_selectionScreen.IsNull(); }

void PlayerPowerupSystem::PublishQuest(QuestTrackingMessage::QuestEventType eventType) {
    if (_deps.questTrackingPublisher) _deps.questTrackingPublisher->Publish({eventType, 1, 0});
}

// Returns the offer as pointers into _inventory. A fresh draw stores its ids in the level state,
// so another call before a pick gives the same cards in the same order, apart from the replacement
// made below.
std::vector<InventoryPowerupData*> PlayerPowerupSystem::BuildPresentedPowerupList() {
    auto& presented = _levelState->powerupRelatedData->presentedPowerupIDList;
    if (!_isRecoveryFlow && presented.empty()) {
        auto offer = SelectRandomPresentedPowerups();
        for (const auto* entry : offer) presented.push_back(entry->powerupId);
        return offer;
    }

    const auto& rules = _deps.powerupConfiguration->powerupRulesDict;
    std::vector<InventoryPowerupData*> offer;
    for (PowerupId& id : presented) {
        const InventoryPowerupData& saved = GetInventoryEntry(id);
        // An active that has reached its maximum since the offer was stored cannot rise further,
        // so its card becomes the evolution named in the rules, and the stored id changes with it.
        // The evolution is raised to level 1, the level that marks it as available.
        if (saved.powerupType == PowerupType::Active && saved.powerupLevel == MAXIMUM_STANDARD_POWERUP_LEVEL) {
            const auto& values = rules.Values();
            auto rule = std::find_if(values.begin(), values.end(),
                                     [id](const RuleData& r) { return r.activePowerupId == id; });
            if (rule != values.end()) {
                id = rules.Keys()[static_cast<size_t>(rule - values.begin())];
                InventoryPowerupData& evolution = GetInventoryEntry(id);
                if (evolution.powerupLevel < 1) evolution.powerupLevel = 1;
            }
        }
        offer.push_back(&GetInventoryEntry(id));
    }
    _isRecoveryFlow = false;
    return offer;
}

// Fills the offer by priority: evolutions ready to take, then the Health pack when health is low,
// then random regular power-ups, and the packs if nothing else fits.
std::vector<InventoryPowerupData*> PlayerPowerupSystem::SelectRandomPresentedPowerups() {
    const auto& rules = _deps.powerupConfiguration->powerupRulesDict;
    std::vector<InventoryPowerupData*> result;

    for (auto& entry : _inventory) {
        if (result.size() >= MAXIMUM_PRESENTED_POWERUPS) break;
        // Level 1 is the unlocked state that HandlePowerup sets. The isEvolution test on its
        // active then leaves out evolutions already taken.
        if (entry.powerupType != PowerupType::Evolution || entry.powerupLevel != 1) continue;
        if (GetInventoryEntry(rules.At(entry.powerupId).activePowerupId).isEvolution) continue;
        result.push_back(&entry);
    }

    // A full row of ready evolutions leaves no card for the Health pack.
    const int32_t liveChapter = GetLiveChapter();
    if (result.size() < MAXIMUM_PRESENTED_POWERUPS && liveChapter >= HEALTH_PACK_MINIMUM_LIVE_CHAPTER) {
        const float currentHp = _levelState->playerRelatedData->playerCurrentHp;
        const float maxHp = _deps.playerStatsSystem->GetStat(PlayerStats::PlayerMaxHealth);
        // As a ratio: 0.3f times 100 is 30.000002 in single precision, which would take in exactly 30 %.
        if (currentHp / maxHp < HEALTH_PACK_RATIO) result.push_back(&GetInventoryEntry(PowerupId::Health));
    }

    // Counted from the saved list, so an active keeps its place in the limit after it has evolved;
    // the evolution's own entry is not counted.
    int32_t heldActives = 0;
    int32_t heldPassives = 0;
    for (const auto& saved : _levelState->powerupRelatedData->powerupLevelStateDataList) {
        const PowerupType type = GetInventoryEntry(saved.powerupID).powerupType;
        if (type == PowerupType::Active) ++heldActives;
        else if (type == PowerupType::Passive) ++heldPassives;
    }
    std::vector<InventoryPowerupData*> candidates;
    for (auto& entry : _inventory) {
        if (entry.powerupType == PowerupType::Evolution || entry.powerupType == PowerupType::Pack) continue;
        if (entry.powerupLevel == MAXIMUM_STANDARD_POWERUP_LEVEL) continue;
        if (CanAddPowerup(entry, heldActives, heldPassives)) candidates.push_back(&entry);
    }

    if (result.size() < MAXIMUM_PRESENTED_POWERUPS) {
        // Each pick is removed from the candidates, so a power-up cannot appear twice. For a
        // maximum of 3, with one evolution placed and five candidates, two are drawn; with a
        // single candidate, one.
        const size_t draws = std::min(candidates.size(), MAXIMUM_PRESENTED_POWERUPS - result.size());
        for (size_t i = 0; i < draws; ++i) {
            const auto pick = static_cast<size_t>(_deps.randomSource->NextInt(0, static_cast<int32_t>(candidates.size())));
            result.push_back(candidates[pick]);
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        }
    }

    // The fallback when nothing else can be offered, for instance when the reachable power-ups are
    // at their maximum. It takes in all packs, whatever the player's health, and is not cut to the
    // maximum count.
    if (result.empty()) {
        for (auto& entry : _inventory) {
            if (entry.powerupType == PowerupType::Pack) result.push_back(&entry);
        }
    }
    ListExtension::Shuffle(result, *_deps.randomSource);
    return result;
}

bool PlayerPowerupSystem::CanAddPowerup(const InventoryPowerupData& entry, int32_t heldActives, int32_t heldPassives) {
    if (entry.powerupId == PowerupId::WeaponActivePowerup && IsTutorialWeapon()) return false;
    // The limit applies to new power-ups alone: with the active row full, a held active can still
    // be offered for its next level.
    if (entry.powerupLevel == INITIAL_POWERUP_LEVEL) {
        if (entry.powerupType == PowerupType::Passive && heldPassives == MAX_POWERUPS_COUNT) return false;
        if (entry.powerupType == PowerupType::Active && heldActives == MAX_POWERUPS_COUNT) return false;
    }
    int32_t requirement = 0;
    // A power-up without a chapter requirement is left out, not treated as open from the start.
    if (!_deps.powerupConfiguration->powerupChapterRequirements.TryGetValue(entry.powerupId, requirement)) return false;
    return requirement <= GetLiveChapter();
}

// Applies one pick or level step to the entry, the saved list, the weapon and the effect system
// together. Packs just act on health or coins and leave no saved entry. nearlyMax sends a regular
// power-up straight to EVOLUTION_POWERUP_MAXIMUM_LEVEL instead of one level up.
void PlayerPowerupSystem::HandlePowerup(InventoryPowerupData& entry, bool nearlyMax) {
    const auto& rules = _deps.powerupConfiguration->powerupRulesDict;
    auto& saved = _levelState->powerupRelatedData->powerupLevelStateDataList;
    const PowerupId id = entry.powerupId;

    if (entry.powerupType == PowerupType::Pack) {
        if (id == PowerupId::Health) {
            const float maxHp = _deps.playerStatsSystem->GetStat(PlayerStats::PlayerMaxHealth);
            auto& player = *_levelState->playerRelatedData;
            // Heals by a share of maximum health, capped at the maximum: with a ratio of 0.3 and
            // 100 maximum health, 20 becomes 50 and 90 becomes 100.
            const float current = std::min(player.playerCurrentHp + HEALTH_PACK_RATIO * maxHp, maxHp);
            player.playerCurrentHp = current;
            _deps.playerStatsSystem->TriggerHealthChanged(current, maxHp);
        } else if (id == PowerupId::Coin) {
            _deps.playerStatsSystem->IncrementStat(PlayerStats::CurrentCoinCount, static_cast<float>(_collectCoins));
        }
    } else {
        if (entry.powerupType == PowerupType::Evolution) {
            // Takes the evolution out of later offers, which skip it once its active carries this
            // flag.
            GetInventoryEntry(rules.At(id).activePowerupId).isEvolution = true;
            if (id == PowerupId::WeaponEvolutionPowerup) SetCurrentWeaponLevel(PresentationWeaponLevel::Evolution);
            else PublishQuest(QuestTrackingMessage::QuestEventType::PowerupEvolution);
        }
        auto findSaved = [&saved](PowerupId wanted) {
            return std::find_if(saved.begin(), saved.end(), [wanted](const auto& s) { return s.powerupID == wanted; });
        };
        if (entry.powerupType == PowerupType::Passive) {
            // A passive can be part of several rules, so all are checked. An evolution opens when
            // its active is held at the maximum and it is itself still at the initial level, so
            // one already open or taken is not reset.
            for (size_t r = 0; r < rules.Count(); ++r) {
                const RuleData& rule = rules.Values()[r];
                if (rule.passivePowerupId != id) continue;
                InventoryPowerupData& evolution = GetInventoryEntry(rules.Keys()[r]);
                if (evolution.powerupLevel == INITIAL_POWERUP_LEVEL && findSaved(rule.activePowerupId) != saved.end() &&
                    GetInventoryEntry(rule.activePowerupId).powerupLevel == MAXIMUM_STANDARD_POWERUP_LEVEL)
                    evolution.powerupLevel = 1;
            }
        }
        // The entry still has its old level here, so one below the maximum means that an ordinary
        // step completes the active now. A missing rule throws before the saved list or the entry
        // has been changed.
        if (entry.powerupType == PowerupType::Active && entry.powerupLevel == MAXIMUM_STANDARD_POWERUP_LEVEL - 1) {
            const auto& values = rules.Values();
            auto rule = std::find_if(values.begin(), values.end(),
                                     [id](const RuleData& r) { return r.activePowerupId == id; });
            if (rule == values.end()) {
                throw platform::InvalidDataException(
                    platform::Format("{0}: Evolution for {1} is missing from powerup rules", SYSTEM_NAME, ToString(id)));
            }
            InventoryPowerupData& evolution = GetInventoryEntry(rules.Keys()[static_cast<size_t>(rule - values.begin())]);
            if (evolution.powerupLevel == INITIAL_POWERUP_LEVEL) evolution.powerupLevel = 1;
        }

        const bool isEvolution = entry.powerupType == PowerupType::Evolution;
        int32_t newLevel = 0;
        if (auto listed = findSaved(id); listed != saved.end()) {
            // The step counts from the entry's level, not the saved one, so UpdatePowerupLevel can
            // restart a power-up by resetting the entry alone. The saved sort order is kept, so an
            // upgrade does not change its position.
            newLevel = isEvolution || nearlyMax ? EVOLUTION_POWERUP_MAXIMUM_LEVEL : entry.powerupLevel + 1;
            *listed = PowerupLevelStateData{id, newLevel, listed->sortOrder};
            PublishQuest(QuestTrackingMessage::QuestEventType::PowerupUpgraded);
        } else {
            newLevel = isEvolution || nearlyMax ? EVOLUTION_POWERUP_MAXIMUM_LEVEL : 1;
            uint16_t& counter =
                entry.powerupType == PowerupType::Passive ? _passivePowerupOrderCount : _activePowerupOrderCount;
            entry.sortOrder = counter;
            saved.push_back({id, newLevel, counter});
            ++counter;
        }

        if (id == PowerupId::WeaponActivePowerup) {
            SetCurrentWeaponLevel(newLevel == 1   ? PresentationWeaponLevel::Level1
                                  : newLevel == 2 ? PresentationWeaponLevel::Level2
                                                  : PresentationWeaponLevel::Level3);
            if (newLevel >= 2) PublishQuest(QuestTrackingMessage::QuestEventType::WeaponEvolution);
        }
        entry.powerupLevel = newLevel;
        // Passives are initialized with Level1 at each step, while an active's effect follows its
        // new level.
        const PowerupLevel effectLevel = isEvolution                                ? PowerupLevel::Evolution
                                         : entry.powerupType == PowerupType::Passive ? PowerupLevel::Level1
                                                                                     : ActiveEffectLevel(newLevel);
        if (_powerupInitializerSystem) _powerupInitializerSystem->InitializePowerup(id, effectLevel);
    }

    // UpdatePowerupLevel replays several steps through here, so its flag holds back a message per
    // step.
    if (!_didUpdatePowerupsFromDebug && _deps.powerupChosenPublisher)
        _deps.powerupChosenPublisher->Publish({entry.powerupType, id});
}

// The card must be bound to an entry. The report comes first, while the entry still has the level
// from before the pick; clearing the stored offer last lets the next BuildPresentedPowerupList
// draw a new one.
void PlayerPowerupSystem::SetPowerupSelected(platform::ObjectRef<PowerupViewComponentBase> card) {
    InventoryPowerupData* entry = card.Get()->GetPowerup();
    ReportOnPowerupScreenClose(*entry);
    HandlePowerup(*entry, false);
    _levelState->powerupRelatedData->presentedPowerupIDList.clear();
}

// Lists the weapon at level 1 and order 0 if it is not held yet. It bypasses HandlePowerup, so no
// quest or choice message is sent and no effect is initialized; a second call finds the saved
// entry and does nothing.
void PlayerPowerupSystem::UpdateWeaponLevelAsAPowerup() {
    if (IsTutorialWeapon()) return;
    auto& saved = _levelState->powerupRelatedData->powerupLevelStateDataList;
    const bool listed = std::any_of(saved.begin(), saved.end(), [](const auto& s) {
        return s.powerupID == PowerupId::WeaponActivePowerup && s.currentLevel > 0;
    });
    if (listed) return;
    saved.push_back({PowerupId::WeaponActivePowerup, 1, 0});
    InventoryPowerupData& weapon = GetInventoryEntry(PowerupId::WeaponActivePowerup);
    weapon.powerupLevel = 1;
    weapon.sortOrder = 0;
    ++_activePowerupOrderCount;
}

void PlayerPowerupSystem::UpdatePowerup(PowerupId powerupId, int32_t levelsToAdd) {
    InventoryPowerupData& entry = GetInventoryEntry(powerupId);
    // The maximum is tested before each step, so earlier steps stay applied when it throws: two
    // levels below the maximum, a request for three raises the power-up twice and fails on the
    // third.
    for (int32_t i = 0; i < levelsToAdd; ++i) {
        if (entry.powerupLevel >= MAXIMUM_STANDARD_POWERUP_LEVEL) {
            throw platform::InvalidOperationException(
                platform::Format("{0}: Level for {1} is already maxed out", SYSTEM_NAME, ToString(powerupId)));
        }
        HandlePowerup(entry, false);
    }
}

void PlayerPowerupSystem::LevelUpPowerup(PowerupId powerupId) { HandlePowerup(GetInventoryEntry(powerupId), false); }

void PlayerPowerupSystem::ClearPowerupData() {
    if (IsSelectionScreenAlive()) {
        GameLogger::LogWarning("PlayerPowerupSystem: HEY! Don't clear while the QuorvexPowerupSelectionScreen is still alive!");
        return;
    }
    _levelState->powerupRelatedData->powerupLevelStateDataList.clear();
    _levelState->powerupRelatedData->presentedPowerupIDList.clear();
    _inventory.clear();
    // With the saved list now empty, the entries return to the initial level and both order
    // counters to 0.
    PopulateInventory();
}

void PlayerPowerupSystem::UpdatePowerupLevel(PowerupId powerupId, int32_t powerupLevel) {
    if (IsSelectionScreenAlive()) {
        GameLogger::LogWarning("PlayerPowerupSystem: HEY! Don't clear while the QuorvexPowerupSelectionScreen is still alive!");
        return;
    }
    _didUpdatePowerupsFromDebug = true;
    InventoryPowerupData& entry = GetInventoryEntry(powerupId);
    entry.powerupLevel = INITIAL_POWERUP_LEVEL;
    for (int32_t i = 0; i < powerupLevel; ++i) HandlePowerup(entry, false);
    // The steps above sent no choice message, so a passive gets one here for the whole change.
    if (entry.powerupType == PowerupType::Passive && _deps.powerupChosenPublisher)
        _deps.powerupChosenPublisher->Publish({entry.powerupType, entry.powerupId});
    _didUpdatePowerupsFromDebug = false;
}

void PlayerPowerupSystem::SetNearlyMaxLevelPowerup(PowerupId powerupId) {
    HandlePowerup(GetInventoryEntry(powerupId), true);
}

void PlayerPowerupSystem::SetMaxLevelPowerup(PowerupId powerupId) {
    const auto& presented = _levelState->powerupRelatedData->presentedPowerupIDList;
    if (std::find(presented.begin(), presented.end(), powerupId) != presented.end()) {
        GameLogger::LogWarning(
            "PlayerPowerupSystem: You cannot upgrade the at maximum powerup if that is already presented!");
        return;
    }
    InventoryPowerupData& entry = GetInventoryEntry(powerupId);
    // The first call jumps to EVOLUTION_POWERUP_MAXIMUM_LEVEL; the second adds one level the
    // ordinary way and passes the check that can unlock an active's evolution.
    HandlePowerup(entry, true);
    HandlePowerup(entry, false);
}

void PlayerPowerupSystem::SetWeaponPowerupSprites(platform::ObjectRef<platform::Sprite> powerupSprite,
                                                  platform::ObjectRef<platform::Sprite> powerupEvoSprite) {
    _weaponPowerupSprite = powerupSprite;
    _weaponEvoPowerupSprite = powerupEvoSprite;
}

void PlayerPowerupSystem::SetWeaponInfo(const std::string& weaponAssetId, const std::string& weaponRarity) {
    _weaponAssetId = weaponAssetId;
    _weaponRarity = weaponRarity;
}

// The use is recorded in the level state as well, since DoOverthinkerBigSkill reads it there and
// would otherwise turn the button on again in the same run.
void PlayerPowerupSystem::DeactivateButtonReRoll() {
    _isReRollButtonActive = false;
    _levelState->playerRelatedData->hasReRolledPowerupSelectionThisRun = true;
}

// Asking with the evolution's own id gives false, as that entry is not of type Active; the flag
// sits on the active it grew from.
bool PlayerPowerupSystem::IsRegularPowerupEvolved(PowerupId powerupId) {
    const InventoryPowerupData& entry = GetInventoryEntry(powerupId);
    return entry.powerupType == PowerupType::Active && entry.isEvolution;
}

}  // namespace quorvex
