#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/compat/DateTime.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/AnyMap.h"
#include "Data/Gear/GearData.h"
#include "Data/Level/LevelState.h"
#include "Data/Powerups/InventoryPowerupData.h"
#include "Data/Powerups/PowerupData.h"
#include "Data/Powerups/PowerupId.h"
#include "Data/Powerups/PowerupPosition.h"
#include "DataSource/IDataCollectionSource.h"
#include "Level/Interfaces/IPlayerPowerupSystem.h"
#include "Level/Weapons/WeaponComponentBase.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/App/Localization.h"
#include "Messages/Level/Powerups.h"
#include "Messages/PlayerState/Chapter.h"
#include "Messages/PlayerState/Evolve.h"
#include "Messages/Quests/Tracking.h"

namespace quorvex {

class ChapterConfiguration;
class IPlayerStatsSystem;
class IRandomSource;
class PowerupConfiguration;
class PowerupSystemConfiguration;
struct RuleData;

// The run's power-ups: the inventory with levels and evolutions, the offer and its cards, applying
// a choice, the saved part of the level state, the one re-roll per run and the developer panel's
// operations. One per level scope; main thread only.
class PlayerPowerupSystem : public IPlayerPowerupSystem {
public:
    static constexpr int32_t INITIAL_POWERUP_LEVEL = 0;
    static constexpr int32_t MAXIMUM_STANDARD_POWERUP_LEVEL = 3;
    static constexpr int32_t EVOLUTION_POWERUP_MAXIMUM_LEVEL = 2;
    static constexpr int32_t MAX_POWERUPS_COUNT = 4;
    static constexpr size_t MAXIMUM_PRESENTED_POWERUPS = 3;
    static constexpr float HEALTH_PACK_RATIO = 0.3f;
    // The live chapter index from which low health brings the Health pack into the offer.
    static constexpr int32_t HEALTH_PACK_MINIMUM_LIVE_CHAPTER = 3;
    static constexpr int32_t OVERTHINKER_BIG_SKILL = 2;
    static constexpr float POWERUP_SEQUENTIAL_REVEAL_DELAY = 0.15f;

    using LocalizationHandler = platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>;
    using AnalyticsHandler = platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;
    using LiveChapterHandler =
        platform::IRequestHandler<PlayerStateGetCurrentLiveChapterRequest, PlayerStateGetCurrentLiveChapterResponse>;
    using BigSkillHandler = platform::IRequestHandler<PlayerStateGetCurrentEvolveUnlockedBigSkillRequest,
                                                      PlayerStateGetCurrentEvolveUnlockedBigSkillResponse>;
    using GearDataSource = IDataCollectionSource<std::string, GearData>;

    // In the order the level scope hands them over. The analytics handler may be null (nothing is
    // reported), and so may the big-skill handler (the re-roll is then offered once per run).
    struct Dependencies {
        std::shared_ptr<const PowerupConfiguration> powerupConfiguration;
        std::shared_ptr<LocalizationHandler> localizationHandler;
        std::shared_ptr<AnalyticsHandler> analyticsHandler;
        std::shared_ptr<LiveChapterHandler> liveChapterHandler;
        std::shared_ptr<const PowerupSystemConfiguration> powerupSystemConfiguration;
        std::shared_ptr<platform::IPublisher<PowerupChosenMessage>> powerupChosenPublisher;
        std::shared_ptr<IPlayerStatsSystem> playerStatsSystem;
        std::shared_ptr<const ChapterConfiguration> chapterConfiguration;
        std::shared_ptr<GearDataSource> gearDataSource;
        std::shared_ptr<BigSkillHandler> bigSkillHandler;
        std::shared_ptr<platform::IPublisher<QuestTrackingMessage>> questTrackingPublisher;
        // The offer's draw, its shuffle and the Coin pack's roll.
        std::shared_ptr<IRandomSource> randomSource;
    };

    // Fails with InvalidDataException when the card frame sprites are not three full levels.
    explicit PlayerPowerupSystem(Dependencies dependencies);

    void SetPowerupSelected(platform::ObjectRef<PowerupViewComponentBase> card) override;
    void InjectFromPlayerSystem(std::shared_ptr<LevelState> levelState,
                                std::shared_ptr<IPowerupInitializerSystem> powerupInitializerSystem,
                                CurrentWeaponGetter getCurrentWeapon,
                                platform::CancellationToken cancellationToken) override;
    void Inject(platform::ObjectRef<QuorvexPowerupSelectionScreen> selectionScreen, float tierRequirement) override;
    platform::Task<> InitializeAndRevealSequentially(float tierRequirement,
                                                     platform::CancellationToken cancellationToken) override;
    platform::Task<> PreparePowerupsForShow(float tierRequirement, platform::CancellationToken cancellationToken) override;
    platform::Task<> RevealPreparedPowerupsSequentially(platform::CancellationToken cancellationToken) override;
    void SetMaxLevelPowerup(PowerupId powerupId) override;
    void SetNearlyMaxLevelPowerup(PowerupId powerupId) override;
    void ClearPowerupData() override;
    std::vector<InventoryPowerupData>& GetInventoryPowerupList() override { return _inventory; }
    std::shared_ptr<LevelState> GetLevelState() override { return _levelState; }
    // Fails with InvalidOperationException "PlayerPowerupSystem: Level for {id} is already maxed out"
    // when a step would pass the maximum; the steps taken before stay applied.
    void UpdatePowerup(PowerupId powerupId, int32_t levelsToAdd) override;
    bool HasRecoveryFlow() override { return _isRecoveryFlow; }
    void UpdatePowerupLevel(PowerupId powerupId, int32_t powerupLevel) override;
    void SetPassivePowerupForWeapon(PowerupId powerupId) override { _weaponPassivePowerupId = powerupId; }
    void SetWeaponPowerupData(const WeaponPowerupData& weaponPowerupData) override {
        _weaponPowerupData = weaponPowerupData;
    }
    void SetWeaponPowerupSprites(platform::ObjectRef<platform::Sprite> powerupSprite,
                                 platform::ObjectRef<platform::Sprite> powerupEvoSprite) override;
    void SetWeaponInfo(const std::string& weaponAssetId, const std::string& weaponRarity) override;
    void UpdateWeaponLevelAsAPowerup() override;
    std::pair<platform::ObjectRef<platform::Sprite>, platform::ObjectRef<platform::Sprite>>
    GetWeaponPowerupSprites() override {
        return {_weaponPowerupSprite, _weaponEvoPowerupSprite};
    }
    void LevelUpPowerup(PowerupId powerupId) override;
    void HandleReRollPowerupSelectionScreen(bool shouldReRoll) override { _shouldReRoll = shouldReRoll; }
    bool ShouldReRollPowerupSelectionScreen() override { return _shouldReRoll; }
    void DeactivateButtonReRoll() override;
    bool IsButtonReRollActive() override { return _isReRollButtonActive; }
    bool IsRegularPowerupEvolved(PowerupId powerupId) override;

    // The inventory entry of the id; KeyNotFoundException when the id has no definition.
    InventoryPowerupData& GetInventoryEntry(PowerupId powerupId);
    // The definition of the id, or nullptr.
    const PowerupData* FindPowerupDefinition(PowerupId powerupId) const;
    // The coins the Coin pack grants: rolled when its card is prepared.
    int32_t GetCollectCoins() const { return _collectCoins; }

private:
    struct PreparedPowerupView {
        platform::ObjectRef<PowerupViewComponentBase> card;
        InventoryPowerupData* entry = nullptr;
        PowerupPosition position{};
    };

    void PopulateInventory();
    void DoOverthinkerBigSkill();
    std::vector<InventoryPowerupData*> BuildPresentedPowerupList();
    std::vector<InventoryPowerupData*> SelectRandomPresentedPowerups();
    bool CanAddPowerup(const InventoryPowerupData& entry, int32_t heldActives, int32_t heldPassives);
    void HandlePowerup(InventoryPowerupData& entry, bool nearlyMax);
    void PublishQuest(QuestTrackingMessage::QuestEventType eventType);
    bool IsTutorialWeapon() const;
    void SetCurrentWeaponLevel(PresentationWeaponLevel level) const;
    int32_t GetLiveChapter() const;
    bool IsSelectionScreenAlive() const;

    void HandleTopHud();
    void InstantiatePreparedPowerups(const std::vector<InventoryPowerupData*>& offer);
    void InstantiatePowerup(const std::string& cardName, InventoryPowerupData& entry, PowerupPosition position);
    float GetPowerupModifier(PowerupId powerupId);
    void ReportOnPowerupScreenOpen(const std::vector<InventoryPowerupData*>& offer, float tierRequirement,
                                   bool isRecovery);
    void ReportOnPowerupScreenClose(const InventoryPowerupData& chosen);
    AnyMap GetAnalyticsProperties();
    void ReportEvent(const std::string& eventName, AnyMap properties);

    Dependencies _deps;
    std::shared_ptr<LevelState> _levelState;
    std::shared_ptr<IPowerupInitializerSystem> _powerupInitializerSystem;
    CurrentWeaponGetter _getCurrentWeapon;
    platform::CancellationToken _cancellationToken;
    platform::ObjectRef<QuorvexPowerupSelectionScreen> _selectionScreen;

    // Built once per level (and by the debug clear) and never resized in between: cards, the pause
    // filler and the lucky chest hold pointers into it.
    std::vector<InventoryPowerupData> _inventory;
    std::vector<PreparedPowerupView> _preparedPowerupViews;

    bool _isRecoveryFlow = false;
    bool _isReRollButtonActive = false;
    bool _shouldReRoll = false;
    bool _didUpdatePowerupsFromDebug = false;
    uint16_t _activePowerupOrderCount = 0;
    uint16_t _passivePowerupOrderCount = 0;
    int32_t _collectCoins = 0;
    platform::DateTime _cachedElapsedTime;

    PowerupId _weaponPassivePowerupId{};
    WeaponPowerupData _weaponPowerupData;
    platform::ObjectRef<platform::Sprite> _weaponPowerupSprite;
    platform::ObjectRef<platform::Sprite> _weaponEvoPowerupSprite;
    std::string _weaponAssetId;
    std::string _weaponRarity;
};

}  // namespace quorvex
