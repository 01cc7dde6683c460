#pragma once

#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"

#include "Data/Presentation/ResourcePresentationAnimation.h"
#include "Shared/Templates/GearSpritesConfiguration.h"
#include "UI/Screens/MenuScreen.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The popup of one crate opening: the crate's timeline with its sound, then the gear that came
// out with its picture, rarity label, rarity frame and name, and the place its reward view goes.
class BaseCrateScreen : public MenuScreen {
public:
    BaseCrateScreen() = default;
    // A copy holds a record of its own: a view given it may change it.
    BaseCrateScreen(const BaseCrateScreen& other)
        : MenuScreen(other),
          _playableDirector(other._playableDirector),
          _showCrateAnimation(other._showCrateAnimation),
          _hideAnimation(other._hideAnimation),
          _gearImage(other._gearImage),
          _gearRarityImage(other._gearRarityImage),
          _gearSpritesConfiguration(other._gearSpritesConfiguration),
          _resourceSpawnParent(other._resourceSpawnParent),
          _resourceItem(other._resourceItem),
          _rarityText(other._rarityText),
          _gearNameText(other._gearNameText),
          _commonColor(other._commonColor),
          _uncommonColor(other._uncommonColor),
          _rareColor(other._rareColor),
          _epicColor(other._epicColor),
          _legendaryColor(other._legendaryColor),
          _mythicalColor(other._mythicalColor),
          _presentationAnimationConfig(std::make_shared<ResourcePresentationAnimation>(*other._presentationAnimationConfig)) {}

    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    platform::ObjectRef<platform::TimelineAsset> _showCrateAnimation;
    platform::ObjectRef<platform::TimelineAsset> _hideAnimation;
    platform::ObjectRef<platform::Image> _gearImage;
    platform::ObjectRef<platform::Image> _gearRarityImage;
    platform::ObjectRef<GearSpritesConfiguration> _gearSpritesConfiguration;
    platform::ObjectRef<platform::Transform> _resourceSpawnParent;
    platform::ObjectRef<platform::GameObject> _resourceItem;
    platform::ObjectRef<platform::TextLabel> _rarityText;
    platform::ObjectRef<platform::TextLabel> _gearNameText;
    platform::Color _commonColor = platform::Color::white();
    platform::Color _uncommonColor = platform::Color::white();
    platform::Color _rareColor = platform::Color::white();
    platform::Color _epicColor = platform::Color::white();
    platform::Color _legendaryColor = platform::Color::white();
    platform::Color _mythicalColor = platform::Color::white();
    // Shared with the reward view the crate presents.
    std::shared_ptr<ResourcePresentationAnimation> _presentationAnimationConfig = std::make_shared<ResourcePresentationAnimation>();

    // Plays "crate_gold" or "crate_silver" and the opening timeline; ends when it no longer plays.
    platform::Task<> ShowScreen(bool isGolden, platform::CancellationToken cancellationToken);
    platform::Task<> HideScreen(platform::CancellationToken cancellationToken);
    // Only while the timeline plays: jumps to its end and hides the crate's own gear.
    void SkipAnimation();
    void UpdateVisuals(const std::string& rarity, const std::string& gearNameLocXKey);
    void UpdateGearImage(platform::ObjectRef<platform::Sprite> sprite);
    void DisableResourceItem();
    platform::ObjectRef<platform::Transform> GetResourceSpawnParent() const { return _resourceSpawnParent; }
    std::shared_ptr<ResourcePresentationAnimation> GetPresentationAnimationConfig() const { return _presentationAnimationConfig; }

    static void DescribeFields(platform::Fields<BaseCrateScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}

private:
    platform::Task<> Play(platform::TimelineAsset* timeline, platform::CancellationToken cancellationToken);
};

}  // namespace quorvex
