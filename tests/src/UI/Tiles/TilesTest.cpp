/*
 * Exercises two tiles that turn enum values, numbers and sprites into what their images and labels
 * show. Each test fills a sprite configuration, wires the image parts by hand, calls the setters
 * and compares sprites by pointer. The setters act at once, so no frame is stepped. The tiles
 * differ on unknown enum values: the gear tile falls back or keeps what it has, while the chapter
 * row throws.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UI/Tiles/Tiles.h"
#include "platform/Exceptions.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

using namespace quorvex;

namespace quorvex::tests::TilesTest {

namespace {

using SpriteRef = std::shared_ptr<platform::Sprite>;

// Each call gives a distinct object, so a pointer comparison is enough to tell which sprite was
// chosen.
SpriteRef NewSprite() { return std::make_shared<platform::Sprite>(); }

struct TilesTest : ::testing::Test {
    platform::Runtime runtime;
    platform::GameObject* root = platform::GameObject::Create("Tile", platform::TransformKind::Rect);

    // Puts each image on its own child object, so hiding one part leaves the others and the root
    // alone.
    platform::Image* Image(const std::string& name) {
        auto* object = platform::GameObject::Create(name, platform::TransformKind::Rect);
        object->transform()->SetParent(root->transform(), false);
        return object->AddComponent<platform::Image>();
    }
};

}  // namespace

TEST_F(TilesTest, TheGearTileShowsTierElementRarityAndTopImage) {
    auto* gear = root->AddComponent<RewardGearComponent>();
    auto config = std::make_shared<GearSpritesConfiguration>();
    // Owns every sprite the lambda makes until the test ends, so the raw pointers in the case
    // tables stay valid.
    std::vector<SpriteRef> keep;
    auto sprite = [&] {
        keep.push_back(NewSprite());
        return keep.back();
    };
    config->plantSprite = sprite();
    config->electricitySprite = sprite();
    config->acidSprite = sprite();
    config->fireSprite = sprite();
    config->epicSprite = sprite();
    gear->_gearSpritesConfiguration = config;
    gear->_tierImage = Image("Tier");
    gear->_elementType = Image("Element");
    gear->_backgroundImage = Image("Frame");
    gear->_topImage = Image("Top");
    gear->_legendaryTier1Sprite = sprite();
    gear->_mythicalTier4Sprite = sprite();
    auto* tier = gear->_tierImage.Get();
    auto placeholder = NewSprite();

    struct TierCase {
        int32_t tier;
        GearRarityType rarity;
        bool shown;
        platform::Sprite* sprite;
    };
    // Only Legendary 1 and Mythical 4 have a sprite assigned. Legendary 3 and Rare 1 still show
    // the image but with its sprite cleared, and tier 0 hides the image altogether.
    for (const auto& c : {TierCase{3, GearRarityType::Legendary, true, nullptr},
                          TierCase{1, GearRarityType::Legendary, true, gear->_legendaryTier1Sprite.Get()},
                          TierCase{4, GearRarityType::Mythical, true, gear->_mythicalTier4Sprite.Get()},
                          TierCase{1, GearRarityType::Rare, true, nullptr},
                          TierCase{0, GearRarityType::Mythical, false, nullptr}}) {
        // Resetting to a sprite that no case expects proves that a null result was written, not
        // left over from the case before.
        tier->sprite = placeholder;
        gear->SetGearTier(c.tier, c.rarity);
        EXPECT_EQ(tier->gameObject()->activeSelf(), c.shown) << c.tier;
        if (c.shown) {
            EXPECT_EQ(tier->sprite.Get(), c.sprite) << c.tier << " " << static_cast<int>(c.rarity);
        }
    }

    // An element outside the enum, here 9, gets the plant sprite as its fallback.
    for (auto [element, expected] : {std::pair{ElementType::Acid, config->acidSprite.Get()},
                                     std::pair{ElementType::Fire, config->fireSprite.Get()},
                                     std::pair{static_cast<ElementType>(9), config->plantSprite.Get()}}) {
        gear->SetElementTypeImage(element);
        EXPECT_EQ(gear->_elementType.Get()->sprite.Get(), expected);
    }

    // Unlike the element, an unknown rarity has no fallback: the frame keeps the sprite of the
    // last valid call, so Epic has to be set first.
    gear->SetSpriteType(GearRarityType::Epic);
    EXPECT_EQ(gear->_backgroundImage.Get()->sprite.Get(), config->epicSprite.Get());
    gear->SetSpriteType(static_cast<GearRarityType>(9));
    EXPECT_EQ(gear->_backgroundImage.Get()->sprite.Get(), config->epicSprite.Get()) << "unchanged";

    // A live top image dims the frame to 0.3 grey. After DestroyNow the shared pointer still holds
    // the memory, so passing it again is valid, but the tile treats a destroyed sprite like none:
    // the top image is cleared and the frame returns to white.
    auto top = NewSprite();
    gear->SetTopImage(top.get());
    EXPECT_EQ(gear->_backgroundImage.Get()->color, (platform::Color{0.3f, 0.3f, 0.3f, 1}));
    platform::Object::DestroyNow(top.get());
    gear->SetTopImage(top.get());
    EXPECT_EQ(gear->_backgroundImage.Get()->color, (platform::Color{1, 1, 1, 1}));
    EXPECT_EQ(gear->_topImage.Get()->sprite.Get(), nullptr);
}

TEST_F(TilesTest, TheChapterRowIsNamedNumberedAndUnlocked) {
    auto* row = root->AddComponent<ChapterListPrefabComponent>();
    auto config = std::make_shared<GeneralUISpritesConfiguration>();
    auto acid = NewSprite(), contained = NewSprite(), background = NewSprite();
    config->acidElementType = acid;
    config->levelTypeContained = contained;
    row->_config = config;
    row->_chapterElementTypeImage = Image("Element");
    row->_chapterLevelTypeImage = Image("Level");
    row->_backgroundImage = Image("Background");
    row->_chapterMask = Image("Mask");
    row->_chapterTextureImage = Image("Texture");
    // Zero alpha with three different colour channels lets the later check show that unlocking
    // raises alpha to 1 and keeps the tint.
    row->_chapterTextureImage.Get()->color = {0.2f, 0.4f, 0.6f, 0};
    row->_lockedGroup = platform::GameObject::Create("Locked");
    row->_unlockedGroup = platform::GameObject::Create("Unlocked");
    // Starts the unlocked group hidden, so SetToUnlocked has to show it for the check to pass.
    row->_unlockedGroup.Get()->SetActive(false);
    row->_numberText = root->AddComponent<platform::TextLabel>();
    row->_titleText = Image("Title")->gameObject()->AddComponent<platform::TextLabel>();

    // The index counts from zero: the label shows index plus one, while the object's name carries
    // the index itself, so row 0 reads "1" but is named with 0.
    row->UpdateNumber(0);
    row->UpdateButtonName(0);
    EXPECT_EQ(row->_numberText.Get()->text(), "1");
    EXPECT_EQ(root->name, "chapterListComponent_0");

    row->SetToUnlocked(ElementType::Acid, LevelType::Contained, background.get(), "The swamp");
    EXPECT_TRUE(row->_unlockedGroup.Get()->activeSelf());
    EXPECT_FALSE(row->_lockedGroup.Get()->activeSelf());
    EXPECT_EQ(row->_chapterElementTypeImage.Get()->sprite.Get(), acid.get());
    EXPECT_EQ(row->_chapterLevelTypeImage.Get()->sprite.Get(), contained.get());
    EXPECT_EQ(row->_backgroundImage.Get()->sprite.Get(), background.get());
    EXPECT_EQ(row->_titleText.Get()->text(), "The swamp");
    // The mask is switched off as a component, not by deactivating its object.
    EXPECT_FALSE(row->_chapterMask.Get()->enabled());
    EXPECT_EQ(row->_chapterTextureImage.Get()->color, (platform::Color{0.2f, 0.4f, 0.6f, 1}));

    // An unknown value throws whichever of the two arguments carries it. In both calls the title
    // "x" is never written, so the element and level are resolved before the title is set.
    EXPECT_THROW(row->SetToUnlocked(static_cast<ElementType>(7), LevelType::Contained, nullptr, "x"),
                 platform::InvalidOperationException);
    EXPECT_THROW(row->SetToUnlocked(ElementType::Acid, static_cast<LevelType>(7), nullptr, "x"),
                 platform::InvalidOperationException);
    EXPECT_EQ(row->_titleText.Get()->text(), "The swamp") << "a refused row is left half set";
}

}  // namespace quorvex::tests::TilesTest
