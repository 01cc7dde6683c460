/*
 * Checks how equipped gear turns into a dressed player view and a started combat. A first pass
 * finds the weapon's asset id through the owned records; a second applies the sprites, looks up
 * the weapon's template and data, and hands them to the player system. The fixture fills the
 * lookup tables and records each combat start. Failures are compared by their exact message, and a
 * run that fails over its weapon may already have changed the view.
 */
#include "Level/Run/Player/GearSetup.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

#include "../Gameplay/GameplayFakes.h"
#include "Level/Scene/PlayerView.h"
#include "Level/Weapons/GearPresentationConfiguration.h"

using namespace quorvex;

namespace quorvex::tests::GearSetupTest {

namespace {

class CombatStarts : public levelfakes::FakePlayerSystem {
public:
    // Prefab and sprite are plain pointers for comparing identity; the fixture owns the objects
    // behind them.
    struct Start {
        std::shared_ptr<const BaseWeaponData> data;
        platform::GameObject* prefab;
        platform::Sprite* sprite;
        std::string name;
        std::string rarity;
    };
    platform::Task<> StartPlayerCombat(std::shared_ptr<const BaseWeaponData> data,
                                       platform::ObjectRef<platform::GameObject> prefab,
                                       platform::ObjectRef<platform::Sprite> sprite, const std::string& name,
                                       const std::string& rarity, platform::CancellationToken token) override {
        starts.push_back({data, prefab.Get(), sprite.Get(), name, rarity});
        // Recording comes first, then the base fake supplies the task, so callers get its usual
        // result.
        return levelfakes::FakePlayerSystem::StartPlayerCombat(data, prefab, sprite, name, rarity, token);
    }
    std::vector<Start> starts;
};

using Sprites = std::optional<std::vector<platform::ObjectRef<platform::Sprite>>>;

// Owned records "w-1" (a rare "pistol") and "h-1" (a hat); presentation data for the pistol and
// the starter weapon, and a view with hair and a chest sleeve.
struct GearSetupTest : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<platform::Sprite> first = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> second = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::GameObject> pistolPrefab = platform::GameObject::CreateDetached("Pistol");
    std::shared_ptr<platform::GameObject> bananaPrefab = platform::GameObject::CreateDetached("Banana");
    std::shared_ptr<RangedWeaponData> pistolData = std::make_shared<RangedWeaponData>();
    GearPresentationConfiguration gear;
    std::vector<PlayerStateGearData> owned;
    CombatStarts player;
    PlayerView* view = nullptr;
    platform::SpriteRenderer* hair = nullptr;
    platform::SpriteRenderer* sleeve = nullptr;

    GearSetupTest() {
        owned.push_back(Owned("h-1", "hat", "common"));
        owned.push_back(Owned("w-1", "pistol", "rare"));
        gear.weaponPrefabs.Set("pistol", pistolPrefab.get());
        gear.weaponPrefabs.Set("bananagun", bananaPrefab.get());
        gear.rangedWeapons.Set("pistol", pistolData);
        // The pistol is listed as ranged and as melee, so a lookup has to choose; the ranged entry
        // is expected to win.
        gear.regularMeleeWeapons.Set("pistol", std::make_shared<RegularMeleeData>());
        gear.bananaWeaponData = std::make_shared<BananaWeaponData>();
        // The view has to exist before Child is called, since both renderers are parented to it.
        view = platform::GameObject::Create("PlayerView")->AddComponent<PlayerView>();
        hair = Child("Hair");
        sleeve = Child("Sleeve");
        // Starts hidden, so that the sleeve showing up would reveal that chest gear without
        // sprites was applied after all.
        sleeve->gameObject()->SetActive(false);
        view->_hairSpriteRenderer = hair;
        view->_chestSleeveSR = sleeve;
    }
    static PlayerStateGearData Owned(const char* id, const char* assetId, const char* rarity) {
        PlayerStateGearData record;
        record.id = id;
        record.gearAssetId = assetId;
        record.gearRarity = rarity;
        return record;
    }
    platform::SpriteRenderer* Child(const char* name) {
        auto* object = platform::GameObject::Create(name);
        object->transform()->SetParent(view->transform(), false);
        return object->AddComponent<platform::SpriteRenderer>();
    }
    Sprites Both() const { return std::vector<platform::ObjectRef<platform::Sprite>>{first, second}; }
    // Taking a parameter, this hides GoogleTest's SetUp() hook instead of overriding it. The
    // framework does not run it; tests call it themselves.
    void SetUp(const std::vector<EquippedGearData>& equipped) {
        GearSetup::SetUpGearAndStartCombat(equipped, owned, gear, *view, player, {});
    }
    static void ExpectFailure(const std::function<void()>& action, const std::string& message) {
        try {
            action();
            // Reached when the action returns normally, which would otherwise pass unnoticed. An
            // exception of another type is not caught here and fails the test through GoogleTest.
            ADD_FAILURE() << "no failure, expected " << message;
        } catch (const platform::Exception& error) {
            EXPECT_EQ(error.Message(), message);
        }
    }
};

// The two spaces before "weapon" are intended: the asset id belongs between them, and here none
// was found. With an id the text reads "for hammer weapon".
constexpr const char* NoWeapon = "[QuorvexGameplaySystem] : Couldn't find prefab for  weapon";

}  // namespace

// The equipped entry carries a record id, and the name comes from the owned record with that id:
// "w-1" leads to "pistol". The later-weapon case shows that the slot type decides, since a record
// for a hat is accepted in the weapon slot.
TEST_F(GearSetupTest, TheFirstPassNamesTheLastWeaponByItsOwnedRecord) {
    struct Case {
        const char* name;
        std::vector<EquippedGearData> equipped;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"owned weapon", {{GearType::Headwear, "h-1", Both(), false}, {GearType::Weapon, "w-1", Both(), false}}, "pistol"},
        {"null sprites still name it", {{GearType::Weapon, "w-1", std::nullopt, false}}, "pistol"},
        {"the later weapon wins", {{GearType::Weapon, "w-1", Both(), false}, {GearType::Weapon, "h-1", Both(), false}}, "hat"},
        {"no weapon", {{GearType::Headwear, "h-1", Both(), false}}, std::nullopt},
        {"no owned record", {{GearType::Weapon, "w-9", Both(), false}}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(GearSetup::FindWeaponAssetId(c.equipped, owned), c.expected) << c.name;
}

TEST_F(GearSetupTest, TheSecondPassDressesTheViewAndStartsCombatWithTheRangedData) {
    // The headwear asks for the hair to be hidden, the chest piece has no sprites and no owned
    // record, and the weapon comes last. One run covers all three paths.
    SetUp({{GearType::Headwear, "h-1", Both(), true},
           {GearType::Chestwear, "c-1", std::nullopt, false},
           {GearType::Weapon, "w-1", Both(), false}});
    ASSERT_EQ(player.starts.size(), 1u);
    const auto& start = player.starts[0];
    EXPECT_EQ(start.data, pistolData) << "ranged data wins over melee";
    EXPECT_EQ(start.prefab, pistolPrefab.get());
    // Of the two sprites the weapon carries, the first one goes to combat.
    EXPECT_EQ(start.sprite, first.get());
    EXPECT_EQ(start.name, "pistol");
    EXPECT_EQ(start.rarity, "rare");
    EXPECT_FALSE(hair->gameObject()->activeSelf());
    EXPECT_FALSE(sleeve->gameObject()->activeSelf()) << "gear without sprites is skipped";
}

TEST_F(GearSetupTest, OnlyHeadwearTouchesTheHair) {
    struct Case {
        GearType type;
        bool isHairDisabled;
        bool hairShown;
    };
    for (const Case& c : {Case{GearType::Headwear, true, false}, Case{GearType::Headwear, false, true},
                          Case{GearType::Chestwear, true, true}}) {
        // Shown again before each case, because the previous one may have hidden it.
        hair->gameObject()->SetActive(true);
        // Alone, without a weapon, the run fails after the view is dressed.
        ExpectFailure([&] { SetUp({{c.type, "h-1", Both(), c.isHairDisabled}}); }, NoWeapon);
        EXPECT_EQ(hair->gameObject()->activeSelf(), c.hairShown) << static_cast<int>(c.type) << c.isHairDisabled;
    }
}

TEST_F(GearSetupTest, TheStarterWeaponIsCommonWithTheBananaData) {
    // This id has no owned record. It is taken as the asset id itself, and the rarity, which would
    // come from the record, is "common".
    SetUp({{GearType::Weapon, "bananagun", Both(), false}});
    ASSERT_EQ(player.starts.size(), 1u);
    EXPECT_EQ(player.starts[0].data, gear.bananaWeaponData);
    EXPECT_EQ(player.starts[0].prefab, bananaPrefab.get());
    EXPECT_EQ(player.starts[0].name, "bananagun");
    EXPECT_EQ(player.starts[0].rarity, "common");
}

TEST_F(GearSetupTest, AWeaponWithoutTemplateOrDataFailsTheRun) {
    // The only owner of this object is the temporary, so the object is gone when the statement
    // ends. The table keeps an entry for "axe" whose template no longer exists, and it must be
    // reported like a missing one.
    gear.weaponPrefabs.Set("axe", platform::GameObject::CreateDetached("Axe").get());
    // The bat borrows a living template but has no entry among the weapon data, which leads to the
    // second kind of message.
    gear.weaponPrefabs.Set("bat", pistolPrefab.get());
    // Owned, but without a template, so the name is known when the lookup fails.
    owned.push_back(Owned("w-2", "hammer", "epic"));
    struct Case {
        std::vector<EquippedGearData> equipped;
        std::optional<std::string> id;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{{GearType::Weapon, "w-1", std::nullopt, false}}, std::nullopt, NoWeapon},
        {{{GearType::Weapon, "w-9", Both(), false}}, std::nullopt, NoWeapon},
        {{{GearType::Weapon, "w-2", Both(), false}}, "hammer",
         "[QuorvexGameplaySystem] : Couldn't find prefab for hammer weapon"},
        {{}, "axe", "[QuorvexGameplaySystem] : Couldn't find prefab for axe weapon"},
        {{}, "bat", "[QuorvexGameplaySystem] : The gear bat has no data."},
    };
    for (const Case& c : cases) {
        // Cases with equipment go through the whole set-up. The direct lookup that follows must
        // give the same message, while "axe" and "bat" are tried through the lookup alone.
        if (!c.equipped.empty()) ExpectFailure([&] { SetUp(c.equipped); }, c.message);
        ExpectFailure([&] { GearSetup::GetWeaponPresentationData(gear, c.id); }, c.message);
    }
    // None of the failures may get as far as starting combat.
    EXPECT_TRUE(player.starts.empty());
}

}  // namespace quorvex::tests::GearSetupTest
