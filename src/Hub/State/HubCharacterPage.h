#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Gear/GearData.h"
#include "Data/Gear/GearType.h"
#include "Data/PlayerRecords/PlayerStateGearData.h"
#include "DataSource/IDataSource.h"
#include "Game/Character/InstantiatedGearData.h"
#include "Game/GearMerge/GameStateGearInfo.h"
#include "Hub/State/HubPageHost.h"
#include "Messages/App/Localization.h"

namespace platform {
class Sprite;
class Transform;
}

namespace quorvex {

class CharacterScreen;
class ICharacterSystem;
class IGameManager;
class IGearAssetsSystem;
class IScreenSystem;
class RewardGearComponent;

// The hub's character page: the player's stats, the equipped gear and its sprites, the inventory
// by category and sorting, the gear popup that equips, and the way to the merge.
class HubCharacterPage final : public IHubPage {
public:
    // What the page reads; a service left empty skips the step that needs it.
    struct Dependencies {
        std::shared_ptr<IGameManager> gameManager;
        std::shared_ptr<IScreenSystem> gameScreenSystem;
        std::shared_ptr<ICharacterSystem> characterSystem;
        std::shared_ptr<IGearAssetsSystem> gearAssetsSystem;
        std::shared_ptr<IDataCollectionSource<std::string, GearData>> gearDataSource;
        HubPageHandler<LocalizedStringRequest, LocalizedStringResponse> localizedStringHandler;
        // The inventory's tile template.
        platform::ObjectRef<RewardGearComponent> rewardGearComponentPrefab;
    };

    // Both are the hub state's own and outlive the page.
    HubCharacterPage(Dependencies dependencies, IHubPageHost& host);

    platform::Task<> Enter(platform::CancellationToken token);
    platform::Task<> Enter(ActiveScreen, platform::CancellationToken token) override { return Enter(std::move(token)); }
    platform::Task<> PrepareForOutroAnimation();
    platform::Task<> Leave(ActiveScreen, platform::CancellationToken) override { return PrepareForOutroAnimation(); }
    platform::Task<bool> ProcessInput(std::string inputButtonName, platform::CancellationToken token) override;
    void UpdatePlayerStats();
    void UpdateLevelUpArrows();
    // A tile under the location, named as equipped or not, with its frame, level, badges and
    // picture; no tile without the template or the location.
    std::pair<GearType, InstantiatedGearData> InstantiateRewardGearComponentPrefab(platform::Transform* spawnLocation,
                                                                                   const PlayerStateGearData& gearData,
                                                                                   platform::Sprite* sprite, bool equipped);
    void InstantiateUIComponentsForGears(std::vector<InstantiatedGearData>& gears);
    void UpdateGearLevelVisually(RewardGearComponent* component, int32_t gearLevel);
    void HandleEquipStatusUpdate(const PlayerStateGearData& gearData, RewardGearComponent* component, bool equipped);
    platform::Task<> DoEquipActionUpdates(InstantiatedGearData gear, bool shouldEquip, GearType gearType,
                                          platform::CancellationToken token);
    platform::Task<> ChangeEquippedGearSprites(GearType gearType, platform::CancellationToken token);
    // The page's screen while it is neither gone nor going.
    CharacterScreen* LiveCharacterScreen() const;
    // The page's screen as created, gone or not.
    CharacterScreen* screen() const;

private:
    // The page's input, one operation per kind of button.
    platform::Task<> ProcessEmptySlotInput(std::string inputButtonName, platform::CancellationToken token);
    platform::Task<> ProcessOwnedGearInput(std::string inputButtonName, platform::CancellationToken token);
    // The tutorial's hooks for the gear popup.
    GameStateGearInfoContext::Tutorial GearInfoTutorial() const;
    platform::Task<> ProcessEquippedGearInput(std::string inputButtonName, platform::CancellationToken token);
    platform::Task<> ProcessCategoryStep(bool forward, platform::CancellationToken token);
    void ProcessSortBy();
    platform::Task<> ProcessGoToMerge(platform::CancellationToken token);
    void HighlightInventoryCategory();
    void EmptyInventoryGrid();
    void FillInventoryGrid(GearType category);
    // An equipped tile under the inventory view's equipped-icon holder.
    void PlaceEquippedIcon(const InstantiatedGearData& gear);
    std::string GearLevelText(int32_t gearLevel);
    std::string LocalizeText(const std::string& key);
    // The type the gear's configuration names; the record's own without a configuration.
    GearType ConfiguredGearType(const PlayerStateGearData& gear);

    const Dependencies _deps;
    IHubPageHost& _host;
    platform::ObjectRef<CharacterScreen> _characterScreen;
};

}  // namespace quorvex
