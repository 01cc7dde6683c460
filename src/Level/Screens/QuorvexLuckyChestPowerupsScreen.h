#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Data/Powerups/PowerupData.h"
#include "Data/Powerups/PowerupId.h"
#include "UI/Screens/MenuScreen.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

class PowerupSystemConfiguration;

// The lucky chest's results: one card per won power-up, then one per won coin segment. The slot
// lists run in parallel, index k of each belonging to card k.
class QuorvexLuckyChestPowerupsScreen : public MenuScreen {
public:
    QuorvexLuckyChestPowerupsScreen() = default;
    QuorvexLuckyChestPowerupsScreen(const QuorvexLuckyChestPowerupsScreen& other) = default;

    std::vector<platform::ObjectRef<platform::TextLabel>> _powerupNames;
    std::vector<platform::ObjectRef<platform::Image>> _powerupImages;
    std::vector<platform::ObjectRef<platform::TextLabel>> _powerupDescriptions;
    std::vector<platform::ObjectRef<platform::GameObject>> _powerupLevelsPrefab1;
    std::vector<platform::ObjectRef<platform::GameObject>> _powerupLevelsPrefab2;
    std::vector<platform::ObjectRef<platform::GameObject>> _powerupLevelsPrefab3;
    std::vector<platform::ObjectRef<platform::GameObject>> _powerupLevelsPrefab4;
    std::vector<platform::ObjectRef<platform::GameObject>> _powerupLevelsPrefab5;
    // The image on each card is the card's background.
    std::vector<platform::ObjectRef<platform::GameObject>> _powerupPrefab;
    std::vector<platform::ObjectRef<platform::GameObject>> _parentPowerupPrefab;
    platform::ObjectRef<platform::Sprite> _activePowerupSprite;
    platform::ObjectRef<platform::Sprite> _passivePowerupSprite;
    platform::ObjectRef<platform::Sprite> _evolutionPowerupSprite;
    platform::ObjectRef<platform::Sprite> _packSprite;
    platform::ObjectRef<platform::Sprite> _coinsSprite;
    platform::ObjectRef<platform::Material> _evolutionTitleMaterial;
    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    platform::ObjectRef<platform::TimelineAsset> _startAnimationTimeline;
    platform::ObjectRef<platform::TimelineAsset> _endAnimationTimeline;

    void Inject(std::shared_ptr<LocalizationHandler> localizationHandler,
                std::shared_ptr<const PowerupSystemConfiguration> powerupSystemConfiguration);
    // A level of 0 leaves its card untouched: coin results arrive that way and get AddCoinsSlot.
    void InitializePowerups(const std::vector<PowerupData>& powerups, const std::vector<int32_t>& powerupLevels,
                            const std::vector<PowerupId>& powerupsIds);
    // Fills the first inactive card; nothing when every card is in use.
    void AddCoinsSlot(int32_t reward);
    static void SetPowerupLevelPrefab(int32_t powerupLevel,
                                      const std::vector<platform::ObjectRef<platform::GameObject>>& pips);
    void ActivateAnimation(platform::TimelineAsset* timeline);
    void Show();
    // Plays the exit and waits its length in real time, then deactivates the screen.
    platform::Task<> Hide(platform::CancellationToken cancellationToken);

    static void DescribeFields(platform::Fields<QuorvexLuckyChestPowerupsScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}

private:
    std::string Localized(const std::string& key) const;
    const std::vector<platform::ObjectRef<platform::GameObject>>* PipsOfSlot(size_t slot) const;
    void SetCardBackground(size_t slot, const platform::ObjectRef<platform::Sprite>& sprite);

    std::shared_ptr<LocalizationHandler> _localizationHandler;
    std::shared_ptr<const PowerupSystemConfiguration> _powerupSystemConfiguration;
};

}  // namespace quorvex
