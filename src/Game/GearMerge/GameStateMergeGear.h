/*
 * Declares a game state that runs the gear merging screen as a coroutine, with the two bundles it
 * needs: a context for what enters and leaves a run, and the handlers and sources it works
 * through. The working data sits in the state object itself: the tiles on show, the slots, the
 * merge-all plan and the last click. Methods that return a task may suspend, so these members can
 * change across an await; the plain methods finish before they return.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"

#include "Data/ActiveScreen.h"
#include "Data/Gear/GearData.h"
#include "Data/Gear/GearType.h"
#include "Data/GearConfigs/GearLevelsConfiguration.h"
#include "Data/PlayerRecords/PlayerStateGearData.h"
#include "Data/RemoteX/ExtraEnergyPopUpData.h"
#include "DataSource/IDataCollectionSource.h"
#include "DataSource/IDataSource.h"
#include "Game/Character/GearSortingType.h"
#include "Game/GameManager/GameStateBase.h"
#include "Game/GearMerge/GearMergeRules.h"
#include "Game/GearMerge/HubPopupLauncher.h"
#include "Game/GearSystems/IGearAssetsSystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/App/Localization.h"
#include "Messages/Audio/Sound.h"
#include "Messages/PlayerState/Gear.h"
#include "Messages/Quests/Tracking.h"
#include "Messages/UI/Root.h"
#include "Messages/UI/Screens.h"
#include "UI/Screens/IScreenSystem.h"
#include "UI/Tiles/Tiles.h"

namespace quorvex {

// Only a reference to the screen is named in this header, so a forward declaration is enough. A
// source file that uses the screen's members must include its full definition.
class MergeGearScreen;

// Copying the context copies the pointers, not the values behind them. Results must be written
// through the pointers, as in *gearType = value; giving a copy a new pointer would leave the
// caller's category or page unchanged.
struct GameStateMergeGearContext {
    // The category shown; the state writes the one it ends on back. Shared, as the outcome, because
    // the manager runs the state on a copy of the context.
    std::shared_ptr<GearType> gearType = std::make_shared<GearType>(GearType::Headwear);
    // Has no default, unlike gearType and screenToSwitch, so it is null until the code that builds
    // the context sets it.
    std::shared_ptr<IScreenSystem> screenSystem;
    // The hub page to show after the state; Character while the player stays on the character page.
    std::shared_ptr<ActiveScreen> screenToSwitch = std::make_shared<ActiveScreen>(ActiveScreen::Character);
    // The hub's displays: the bottom bar shakes its locked buttons, and all go to the extra-energy popup.
    HubReferences hub;
};

// The shared pointers start out null and nothing in this struct checks them, so whoever builds the
// bundle has to fill them in. Each alias fixes a request type together with its response type,
// which lets the compiler reject a handler put in the wrong field.
struct GameStateMergeGearDependencies {
    using ReportHandler = platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;
    using LocalizationHandler = platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>;
    using AddGearHandler = platform::IRequestHandler<PlayerStateAddGearDataRequest, PlayerStateAddGearDataResponse>;
    using RemoveGearHandler = platform::IRequestHandler<PlayerStateRemoveGearDataRequest, PlayerStateRemoveGearDataResponse>;
    using EquippedIdHandler = platform::IRequestHandler<PlayerStateGetEquippedGearIdRequest, PlayerStateGetEquippedGearIdResponse>;
    using SoundHandler = platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>;
    using UICameraHandler = platform::IRequestHandler<UICameraRequest, UICameraResponse>;
    using UIRootHandler = platform::IRequestHandler<UIRootRequest, UIRootResponse>;

    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber;
    std::shared_ptr<ReportHandler> report;
    std::shared_ptr<IGearAssetsSystem> gearAssets;
    std::shared_ptr<LocalizationHandler> localization;
    std::shared_ptr<AddGearHandler> addGear;
    std::shared_ptr<RemoveGearHandler> removeGear;
    std::shared_ptr<EquippedIdHandler> equippedId;
    std::shared_ptr<IPlayerStateSystem> playerState;
    // Points to const, so the state can read the configuration but cannot change it for other
    // holders of the same object.
    std::shared_ptr<const GearLevelsConfiguration> gearLevelsConfiguration;
    std::shared_ptr<SoundHandler> sound;
    std::shared_ptr<IDataSource<ExtraEnergyPopUpData>> extraEnergyData;
    std::shared_ptr<IDataCollectionSource<std::string, GearData>> gearDataSource;
    std::shared_ptr<platform::IPublisher<QuestTrackingMessage>> questTracking;
    std::shared_ptr<UICameraHandler> uiCamera;
    std::shared_ptr<UIRootHandler> uiRoot;
    // Held by value, so its full definition is needed here, and it is copied or moved along with
    // the bundle.
    HubPopupLauncher popups;
};

// The merge popup of the character page: the owned items of one category as tiles, three merge
// slots (two from Epic on) with a preview of the merged item, the merge itself, and merge all,
// which plans every merge of the category, shows what it consumes and on confirmation performs it.
class GameStateMergeGear final : public GameStateBase<GameStateMergeGearContext> {
public:
    using Context = GameStateMergeGearContext;
    using Dependencies = GameStateMergeGearDependencies;
    using GearWithSprite = std::pair<PlayerStateGearData, platform::ObjectRef<platform::Sprite>>;

    explicit GameStateMergeGear(Dependencies dependencies);

    // Descending and stable by the sort key.
    static std::vector<GearWithSprite> SortGear(std::vector<GearWithSprite> items, GearSortingType sortType);

protected:
    // Protected, so outside code reaches the run through the base class and not by a direct call.
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    // The suspend and resume hooks are empty, so they leave the slots, the plan and the click
    // subscription as they were.
    void OnSuspend() override {}
    void OnResume() override {}

private:
    // The tile alone decides whether a slot is filled; gear may still hold an earlier item. Code
    // that empties a slot must therefore reset the tile, and code that reads gear should check
    // Filled() first.
    struct Slot {
        PlayerStateGearData gear;
        platform::ObjectRef<RewardGearComponent> tile;
        bool Filled() const { return !tile.IsNull(); }
    };

    platform::Task<> RunScreen(platform::CancellationToken cancellationToken);
    // Takes the name by value so that the coroutine owns it. A reference into the stored click
    // could change or dangle if another click arrived during an await.
    platform::Task<bool> ProcessUserInput(std::string buttonName, platform::CancellationToken cancellationToken);
    // The id is a reference, so the caller's string must live until the task has finished, not
    // just until the call returns.
    platform::Task<> TapInventoryTile(const std::string& id, platform::CancellationToken cancellationToken);
    void TapSlot(int slot);
    void ChangeCategory(int step);
    void ChangeSort();
    platform::Task<bool> Navigate(ActiveScreen page, platform::CancellationToken cancellationToken);

    void InstantiateGearsOfSelectedType();
    void UpdateCategoryIcons();
    // The slots and the tile list keep an ObjectRef, which can be tested for null. The raw pointer
    // returned here offers no such test once the tile is destroyed, so do not hold it across an
    // await.
    RewardGearComponent* InstantiateTile(platform::Transform* parent, const PlayerStateGearData& gear, platform::Sprite* sprite,
                                         const std::string& prefix);
    // A Slot does not know its own scene object, so both are passed and must belong to the same
    // slot.
    void PlaceGearInSlot(const PlayerStateGearData& gear, platform::Sprite* sprite, platform::GameObject* slotObject, Slot& slot,
                         const std::string& prefix);
    void ClearSlot(Slot& slot, platform::GameObject* slotObject);
    void ClearAllSlots();
    void MarkIncompatibleGears(const PlayerStateGearData& selection);
    void ClearAllGearVisualIndicators();
    void ClearSelectionForGear(const std::string& id);
    bool IsGearAlreadySelected(const std::string& id) const;
    // Returns copies, so the list stays usable as merge sources after the slots have been cleared.
    std::vector<PlayerStateGearData> FilledSlots() const;
    bool AreSlotsReadyForMerge() const;
    platform::Sprite* SpriteOf(const PlayerStateGearData& gear) const;
    // Both gear arguments are references and must outlive the task.
    platform::Task<platform::ObjectRef<platform::Sprite>> ResultSprite(const PlayerStateGearData& first, const PlayerStateGearData& result,
                                                                        platform::CancellationToken cancellationToken);
    // Puts the merge result of the sources in the result slot; none when they do not merge or
    // there is no screen to show it on.
    platform::Task<std::optional<PlayerStateGearData>> PlaceMergeResult(std::vector<PlayerStateGearData> sources,
                                                                        platform::CancellationToken cancellationToken);
    platform::Task<> PerformGearMergePreview(platform::CancellationToken cancellationToken);
    void SetPreviewGearInfo(const PlayerStateGearData& oldGear, const PlayerStateGearData& newGear);
    platform::Task<> PerformGearMerge(platform::CancellationToken cancellationToken);
    // Owns its list of sources, so clearing slots or rebuilding tiles during an await does not
    // alter which items it works on.
    platform::Task<> PerformGearMergeWithItems(std::vector<PlayerStateGearData> sources, platform::CancellationToken cancellationToken);
    platform::Task<> WaitForPress(platform::CancellationToken cancellationToken);
    platform::Task<> RefreshGearAssets(platform::CancellationToken cancellationToken);
    platform::Task<> ShowMergeAllPreview(platform::CancellationToken cancellationToken);
    void ClearMergeAllPreview();
    platform::Task<> PerformMergeAllAccept(platform::CancellationToken cancellationToken);
    platform::Task<> ShowMergeAllResult(platform::CancellationToken cancellationToken);
    float GetUIClickPositionX();
    void CleanUp();
    std::string Localize(const std::string& key);
    // Returns nothing to await, so a caller cannot wait for the sound or see the response.
    void PlaySound(const char* id, platform::CancellationToken cancellationToken);
    void RegisterButtons();

    Dependencies _deps;
    GearMergeRules _rules;
    // Can be null, so check it before use, and again after an await.
    platform::ObjectRef<MergeGearScreen> _screen;
    // A vector keeps the tiles in the order they were added; finding an item by id means walking
    // through it.
    std::vector<std::pair<PlayerStateGearData, platform::ObjectRef<RewardGearComponent>>> _instantiatedGearComponents;
    Slot _slot1;
    Slot _slot2;
    Slot _slot3;
    Slot _resultGear;
    // A member and not a local, because preview and accept are separate coroutines and the second
    // has to perform the merges the player was shown.
    GearMergePlan _mergeAllPlan;
    bool _isMergeAllWindowOpen = false;
    GearSortingType _gearSortingType = GearSortingType::Level;
    platform::Subscription _clickSubscription;
    // Holds one click at most: storing a new one replaces the old, and empty means that none is
    // stored.
    std::optional<ButtonClickedMessage> _lastClick;
};

}  // namespace quorvex
