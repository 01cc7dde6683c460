/*
 * Plays the opening and closing timelines of the crate popup and dresses it with the gear's
 * rarity, name and picture. Both timelines go through Play and share one director, so starting one
 * replaces the asset of the other, and SkipAnimation acts on whichever is running. The look of a
 * rarity comes from a fixed table that points at the screen's own colors and at the sprites of its
 * configuration. View objects are looked up at each use, and one that is missing is passed over.
 */
#include "Hub/Crate/BaseCrateScreen.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

#include "Constants/AudioNames.h"
#include "Rewards/GenericReward/ResourcePresentationAnimationCodec.h"

namespace quorvex {

namespace {

// Color and frame are pointers to members, not values, so one constant table serves every screen
// while each screen supplies its own colors.
struct RarityLook {
    std::string_view rarity;
    const char* labelKey;
    platform::Color BaseCrateScreen::*color;
    platform::ObjectRef<platform::Sprite> GearSpritesConfiguration::*frame;
};

// A rarity is matched by its exact lower-case text. A new one needs a row, a larger array size, a
// color field here and a sprite in the configuration.
constexpr std::array<RarityLook, 6> kRarityLooks{{
    {"common", "GEAR.RARITY.COMMON", &BaseCrateScreen::_commonColor, &GearSpritesConfiguration::commonSprite},
    {"uncommon", "GEAR.RARITY.UNCOMMON", &BaseCrateScreen::_uncommonColor, &GearSpritesConfiguration::uncommonSprite},
    {"rare", "GEAR.RARITY.RARE", &BaseCrateScreen::_rareColor, &GearSpritesConfiguration::rareSprite},
    {"epic", "GEAR.RARITY.EPIC", &BaseCrateScreen::_epicColor, &GearSpritesConfiguration::epicSprite},
    {"legendary", "GEAR.RARITY.LEGENDARY", &BaseCrateScreen::_legendaryColor, &GearSpritesConfiguration::legendarySprite},
    {"mythical", "GEAR.RARITY.MYTHICAL", &BaseCrateScreen::_mythicalColor, &GearSpritesConfiguration::mythicalSprite},
}};

}  // namespace

platform::Task<> BaseCrateScreen::ShowScreen(bool isGolden, platform::CancellationToken cancellationToken) {
    PlaySound(isGolden ? AudioNames::CRATE_GOLD : AudioNames::CRATE_SILVER);
    return Play(_showCrateAnimation.Get(), std::move(cancellationToken));
}

platform::Task<> BaseCrateScreen::HideScreen(platform::CancellationToken cancellationToken) {
    return Play(_hideAnimation.Get(), std::move(cancellationToken));
}

platform::Task<> BaseCrateScreen::Play(platform::TimelineAsset* timeline, platform::CancellationToken cancellationToken) {
    // The coroutine holds the screen and its own copy of the director reference for as long as it
    // waits.
    auto self = KeepAlive<BaseCrateScreen>();
    const platform::ObjectRef<platform::PlayableDirector> director = _playableDirector;
    if (auto* player = director.Get()) {
        player->SetPlayableAsset(timeline);
        player->Play();
    }
    // Built outside the await: a temporary lambda inside a co_await expression is not safe with every compiler.
    auto playing = platform::WaitWhilePlaying(director, cancellationToken);
    co_await std::move(playing);
}

void BaseCrateScreen::SkipAnimation() {
    auto* player = _playableDirector.Get();
    if (!platform::PlayableDirector::IsPlaying(player)) return;
    // The order matters: the time is set to the end, Evaluate applies that final pose, and only
    // then does Stop end playback. Without Evaluate the objects would stay as the skip caught
    // them. Stopping also lets the wait in Play finish, so a caller awaiting ShowScreen goes on.
    player->SetTime(player->duration());
    player->Evaluate();
    player->Stop();
    DisableResourceItem();
}

void BaseCrateScreen::UpdateVisuals(const std::string& rarity, const std::string& gearNameLocXKey) {
    // Stays null for a rarity outside the table, which gives a white label and an empty frame.
    // With "epic" the row yields GEAR.RARITY.EPIC, _epicColor and epicSprite.
    const RarityLook* look = nullptr;
    for (const auto& candidate : kRarityLooks)
        if (candidate.rarity == rarity) look = &candidate;
    if (auto* label = _rarityText.Get()) {
        label->SetText(LocalizeString(look ? look->labelKey : ""));
        // The arrow binds tighter than the member-pointer operator, so look->color is read first
        // and then applied to this screen.
        label->color = look ? this->*look->color : platform::Color::white();
    }
    if (auto* name = _gearNameText.Get()) name->SetText(LocalizeString(gearNameLocXKey));
    if (auto* frame = _gearRarityImage.Get()) {
        const GearSpritesConfiguration* sprites = _gearSpritesConfiguration.Get();
        // A missing configuration clears the frame just as an unknown rarity does, so no frame of
        // an earlier gear remains.
        frame->sprite = look && sprites ? sprites->*look->frame : platform::ObjectRef<platform::Sprite>();
    }
}

void BaseCrateScreen::UpdateGearImage(platform::ObjectRef<platform::Sprite> sprite) {
    auto* image = _gearImage.Get();
    if (!image) return;
    image->SetEnabled(true);
    image->sprite = std::move(sprite);
}

void BaseCrateScreen::DisableResourceItem() {
    if (auto* item = _resourceItem.Get()) item->SetActive(false);
}

void BaseCrateScreen::DescribeFields(platform::Fields<BaseCrateScreen>& fields) {
    using S = BaseCrateScreen;
    // The text names are written out apart from the members, so renaming a member does not change
    // the name it is listed under.
    fields.Add("_playableDirector", &S::_playableDirector)
        .Add("_showCrateAnimation", &S::_showCrateAnimation)
        .Add("_hideAnimation", &S::_hideAnimation)
        .Add("_gearImage", &S::_gearImage)
        .Add("_gearRarityImage", &S::_gearRarityImage)
        .Add("_gearSpritesConfiguration", &S::_gearSpritesConfiguration)
        .Add("_resourceSpawnParent", &S::_resourceSpawnParent)
        .Add("_resourceItem", &S::_resourceItem)
        .Add("_rarityText", &S::_rarityText)
        .Add("_gearNameText", &S::_gearNameText)
        .Add("_commonColor", &S::_commonColor)
        .Add("_uncommonColor", &S::_uncommonColor)
        .Add("_rareColor", &S::_rareColor)
        .Add("_epicColor", &S::_epicColor)
        .Add("_legendaryColor", &S::_legendaryColor)
        .Add("_mythicalColor", &S::_mythicalColor)
        .Add("_presentationAnimationConfig", &S::_presentationAnimationConfig);
}

PLATFORM_REGISTER_TYPE(BaseCrateScreen)

}  // namespace quorvex
