/*
 * Declares the cards that make up a power-up offer: a shared base with the texts, icon, frame and
 * reveal, and derived kinds that add level pips, required-active icons or an evolution flicker. A
 * card gets its services and weapon data through Inject, is bound to one inventory entry by
 * UpdatePowerupData, and is then animated through its Task methods. GetPowerup hands the bound
 * entry back, which is how PlayerPowerupSystem learns what was picked. The card does not own that
 * entry, so the inventory has to outlive the binding.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/SerializableDictionary.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/render/Sprite.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"

#include "Data/Gear/GearData.h"
#include "Data/Powerups/InventoryPowerupData.h"
#include "Data/Powerups/PowerupLevel.h"
#include "Data/Powerups/PowerupPosition.h"
#include "DataSource/IDataCollectionSource.h"
#include "Messages/App/Localization.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// Both types appear here just as a reference or a shared_ptr, so forward declarations are enough
// and their headers stay out of this one.
class PowerupConfiguration;
class PowerupSystemConfiguration;

// One card of the power-up offer, bound to an inventory entry that it reads live. The callers tell
// the card kinds apart by type.
class PowerupViewComponentBase : public platform::Component {
public:
    using LocalizationHandler = platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>;
    using WeaponDescriptionKeys = platform::SerializableDictionary<PowerupLevel, std::string>;
    using GearDataSource = IDataCollectionSource<std::string, GearData>;

    static constexpr const char* NEW_POWERUP_NOTIFIER_KEY = "QUORVEX.NEW_POWERUP_NOTIFIER";
    // 0.3 × 100 in single precision.
    static constexpr float HEALTH_PACK_DISPLAY_PERCENTAGE = 0.3f * 100.0f;

    PowerupViewComponentBase() = default;
    PowerupViewComponentBase(const PowerupViewComponentBase& other) = default;

    platform::ObjectRef<platform::TextLabel> _powerupTitle;
    platform::ObjectRef<platform::TextLabel> _powerupDescription;
    platform::ObjectRef<platform::Image> _powerupIconImage;
    platform::ObjectRef<platform::Image> _powerupContainerImage;
    platform::ObjectRef<platform::TextLabel> _newPowerupNotifierText;
    // Separate from the _playableDirector that the regular and evolution cards declare for their
    // flickers, so the two can be assigned to different players.
    platform::ObjectRef<platform::PlayableDirector> _powerupPlayableDirector;

    // The handler, configuration and gear source are held as shared_ptr, so the card itself keeps
    // them alive. The key table, sprite references, ids and value are passed by value, so a later
    // change on the caller's side does not reach the card.
    void Inject(std::shared_ptr<LocalizationHandler> localizationHandler, WeaponDescriptionKeys weaponDescriptionKeys,
                platform::ObjectRef<platform::Sprite> weaponPowerupSprite,
                platform::ObjectRef<platform::Sprite> weaponEvoPowerupSprite,
                std::shared_ptr<const PowerupSystemConfiguration> powerupSystemConfiguration,
                std::shared_ptr<GearDataSource> gearDataSource, std::string weaponAssetId, float descriptionValue,
                std::string weaponRarity);
    // Binds the card to the entry and fills its texts, icon and frame.
    void UpdatePowerupData(InventoryPowerupData* entry, PowerupPosition position,
                           const PowerupConfiguration& configuration, bool isWeaponPowerup);
    // Null until an entry is bound. The pointer is not const:
    // PlayerPowerupSystem::SetPowerupSelected passes the entry on to HandlePowerup, which raises
    // its level in place, so the card then reads the new level.
    InventoryPowerupData* GetPowerup() const { return _currentPowerup; }
    // Has to be set before PlayRevealThenSetLoop for the reveal to play, since a missing timeline
    // makes that task finish at once.
    void SetRevealTimelineAsset(platform::ObjectRef<platform::TimelineAsset> asset) { _revealTimelineAsset = asset; }
    platform::ObjectRef<platform::TimelineAsset> GetRevealTimelineAsset() const { return _revealTimelineAsset; }
    float GetDescriptionValue() const { return _descriptionValue; }
    // Plays the reveal once, then leaves it assigned for looping; at once without player or timeline.
    platform::Task<> PlayRevealThenSetLoop(platform::CancellationToken token);
    void ApplyContainerSpriteAfterReveal(const InventoryPowerupData& entry, PowerupPosition position,
                                         const PowerupConfiguration& configuration, bool isWeaponPowerup);
    void TryEnableNewPowerupNotifier();
    void SetPowerupDescription(const std::string& key, float value, const InventoryPowerupData& entry);

    static void DescribeFields(platform::Fields<PowerupViewComponentBase>& fields);

protected:
    std::string Localize(const std::string& key) const;
    void ApplyContainerSprite(const InventoryPowerupData& entry, PowerupPosition position,
                              const PowerupConfiguration& configuration);

    platform::ObjectRef<platform::TimelineAsset> _revealTimelineAsset;
    // Points into PlayerPowerupSystem's inventory vector and is not owned. Rebuilding that vector
    // leaves it dangling, which is why ClearPowerupData refuses to run while the selection screen
    // is alive.
    InventoryPowerupData* _currentPowerup = nullptr;
    std::shared_ptr<LocalizationHandler> _localizationHandler;
    std::shared_ptr<const PowerupSystemConfiguration> _powerupSystemConfiguration;
    WeaponDescriptionKeys _weaponDescriptionKeys;
    platform::ObjectRef<platform::Sprite> _weaponPowerupSprite;
    platform::ObjectRef<platform::Sprite> _weaponEvoPowerupSprite;
    float _descriptionValue = 0;
    std::shared_ptr<GearDataSource> _gearDataSource;
    std::string _weaponAssetId;
    std::string _weaponRarity;
    platform::ObjectRef<platform::Sprite> _cachedEvolutionContainerSprite;
};

// Actives and passives: level pips and a flicker per level.
class PowerupViewComponentRegular : public PowerupViewComponentBase {
public:
    PowerupViewComponentRegular() = default;
    PowerupViewComponentRegular(const PowerupViewComponentRegular& other) = default;

    // Indexed from 0, so a held level of 1 covers pips 0 and 1: the first for the level held, the
    // second for the one on offer.
    std::vector<platform::ObjectRef<platform::GameObject>> _powerupLevelList;
    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    // A level without a timeline here makes DoLevelFlickerAnimation throw instead of skipping the
    // flicker, so the list has to cover the levels that can be flickered.
    std::vector<platform::ObjectRef<platform::TimelineAsset>> _levelFlickerAsset;
    platform::ObjectRef<platform::GameObject> _tutorialArrow;

    // Pips 0 to level: the levels held and the one on offer.
    void SetPowerupLevel(int32_t level);
    // Fails with ArgumentOutOfRangeException when the level has no flicker timeline.
    platform::Task<> DoLevelFlickerAnimation(int32_t level, platform::CancellationToken token);
    platform::Task<> PlayAnimation(platform::ObjectRef<platform::TimelineAsset> timeline,
                                   platform::CancellationToken token);
    void ShowTutorialArrow(bool show);

    static void DescribeFields(platform::Fields<PowerupViewComponentRegular>& fields);
};

// Adds no state of its own; the separate type is what lets callers tell an active card from a
// passive one.
class PowerupViewComponentRegularActive : public PowerupViewComponentRegular {
public:
    PowerupViewComponentRegularActive() = default;
    PowerupViewComponentRegularActive(const PowerupViewComponentRegularActive& other) = default;

    static void DescribeFields(platform::Fields<PowerupViewComponentRegularActive>& fields);
};

// Shows the icons of the actives whose evolution the passive leads to.
class PowerupViewComponentRegularPassive : public PowerupViewComponentRegular {
public:
    PowerupViewComponentRegularPassive() = default;
    PowerupViewComponentRegularPassive(const PowerupViewComponentRegularPassive& other) = default;

    platform::ObjectRef<platform::Transform> _activeRequiredTransform;
    platform::ObjectRef<platform::GameObject> _activeIconPrefab;
    platform::ObjectRef<platform::GameObject> _activeRequiredLabel;

    void InstantiateActivePowerupIcon(platform::ObjectRef<platform::Sprite> sprite);
    void HideActiveRequirements();

    static void DescribeFields(platform::Fields<PowerupViewComponentRegularPassive>& fields);
};

// Has no level pips: HandlePowerup moves an evolution straight to its maximum level in one pick,
// and it is not offered again after that.
class PowerupViewComponentEvolution : public PowerupViewComponentBase {
public:
    PowerupViewComponentEvolution() = default;
    PowerupViewComponentEvolution(const PowerupViewComponentEvolution& other) = default;

    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    platform::ObjectRef<platform::TimelineAsset> _arrowFlickerAsset;

    // At once without a timeline or a player.
    platform::Task<> DoEvolutionFlickerAnimation(platform::CancellationToken token);
    platform::Task<> PlayAnimation(platform::ObjectRef<platform::TimelineAsset> timeline,
                                   platform::CancellationToken token);

    static void DescribeFields(platform::Fields<PowerupViewComponentEvolution>& fields);
};

// Adds no state to the base, as a pack has no level to show: HandlePowerup applies its effect and
// leaves the entry's level unchanged.
class PowerupViewComponentPack : public PowerupViewComponentBase {
public:
    PowerupViewComponentPack() = default;
    PowerupViewComponentPack(const PowerupViewComponentPack& other) = default;

    static void DescribeFields(platform::Fields<PowerupViewComponentPack>& fields);
};

}  // namespace quorvex
