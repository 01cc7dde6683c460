/*
 * Feeds resource strings and built groups into one reward group and checks which layout, slots,
 * icons and amounts appear. Show replaces the bag's string and resolves, and Shown reads the
 * visible hierarchy back as short texts that the cases compare. Slots are reused from one Show to
 * the next, so several tests look at what an earlier item leaves behind. Gear sprites arrive
 * later: a test completes the pending request by hand and steps the runtime before it looks at the
 * slot.
 */
#include "Shared/Templates/Components/ResourceGroups/ResourceGroupComponent.h"

#include <gtest/gtest.h>

#include "Resource/DynamicResourceItem.h"
#include "Shared/Templates/Utils/ResourceHelper.h"
#include "src/Shared/Templates/TemplateTestSupport.h"

namespace quorvex::tests::ResourceGroupComponentTest {

namespace {

using testing::Child;

// The offer fixture's reward group: a single layout with [Coins, Extra] slots and a multiple
// layout with [Coins, Extra, Extra] slots.
struct ResourceGroupComponentTest : ::testing::Test {
    testing::TemplateWorld world;
    platform::GameObject* popup = world.Spawn("OfferPopup");
    platform::GameObject* rewardsObject = Child(popup, "Rewards");
    ResourceGroupComponent* rewards = rewardsObject->GetComponent<ResourceGroupComponent>();
    TemplateDataBag bag;

    // The component keeps working on this one bag, so later tests change its contents in place and
    // need no new injection.
    void SetUp() override { rewards->Inject(world.Providers(), &bag, nullptr); }

    void Show(const std::string& resources) {
        // The whole bag is replaced, so nothing from an earlier string can remain.
        bag = {{"Rewards.Resource", resources}};
        rewards->Resolve();
    }
    ResourceGroupItem* Slot(const std::string& path) { return Child(rewardsObject, path)->GetComponent<ResourceGroupItem>(); }
    // "layout/slot=id:amount" for every shown slot, in hierarchy order.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const char* layout : {"Single", "Multiple"}) {
            platform::GameObject* root = Child(rewardsObject, layout);
            // A slot's own active flag says nothing about its parent, so a hidden layout is
            // skipped as a whole; slots in it may still be flagged active.
            if (!root->activeSelf()) continue;
            for (int i = 0; i < root->childCount(); ++i) {
                platform::GameObject* slot = root->GetChild(i);
                if (!slot->activeSelf()) continue;
                auto* item = slot->GetComponent<ResourceGroupItem>();
                auto* amount = Child(slot, "Amount");
                shown.push_back(std::string(layout) + "/" + slot->name + "=" + item->ResourceId() + ":" +
                                (amount->activeSelf() ? amount->GetComponent<platform::TextLabel>()->text() : "-"));
            }
        }
        return shown;
    }
};

TEST_F(ResourceGroupComponentTest, SlotsFillByFilterAndLayoutInTheStringsOrder) {
    struct Case {
        const char* resources;
        std::vector<std::string> shown;
    };
    // One counted item selects the single layout, more select the multiple one; a trigger is not
    // counted. Coins go to their own slot wherever they stand in the string, and the others fill
    // the extra slots in order. With four items, energy takes the last extra slot and experience
    // is dropped. A second coins item still counts towards the layout but finds no slot.
    const Case cases[] = {
        {"gems:5", {"Single/ExtraSlot=Gems:5"}},
        {"coins:7+trigger:unlock", {"Single/CoinsSlot=Coins:7"}},
        {"coins:1+gems:2+energy:3", {"Multiple/CoinsSlot=Coins:1", "Multiple/ExtraSlot1=Gems:2", "Multiple/ExtraSlot2=Energy:3"}},
        {"gems:2+coins:1", {"Multiple/CoinsSlot=Coins:1", "Multiple/ExtraSlot1=Gems:2"}},
        {"gems:1+energy:2+experience:3+coins:4", {"Multiple/CoinsSlot=Coins:4", "Multiple/ExtraSlot1=Gems:1", "Multiple/ExtraSlot2=Energy:2"}},
        {"coins:1+coins:2", {"Multiple/CoinsSlot=Coins:1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resources);
        Show(c.resources);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(rewards->resourceGroupComponentSingle()->gameObject()->activeSelf(), c.shown[0].starts_with("Single"));
    }
}

TEST_F(ResourceGroupComponentTest, ASlotThatOnceGotNoAmountTextKeepsItHidden) {
    world.resources.emptyTexts = true;
    Show("gems:5");
    world.resources.emptyTexts = false;
    Show("gems:6");
    EXPECT_EQ(Shown(), std::vector<std::string>{"Single/ExtraSlot=Gems:-"});
    EXPECT_TRUE(Slot("Single/ExtraSlot")->hidesAmount());
}

TEST_F(ResourceGroupComponentTest, GearShowsItsRarityAndOnlyNonWeaponsTheirElement) {
    // The string names rarity, item and element. The background comes from the rarity and is
    // already there while the item's own sprite is still pending.
    Show("gear:rare(axe,fire)");
    ResourceGroupItem* slot = Slot("Single/ExtraSlot");
    auto* background = Child(slot->gameObject(), "Background")->GetComponent<platform::Image>();
    EXPECT_TRUE(background->enabled());
    ASSERT_NE(background->sprite.Get(), nullptr);
    EXPECT_EQ(background->sprite.Get()->name, "gear_rare");
    EXPECT_FALSE(Child(slot->gameObject(), "Element")->activeSelf()) << "a weapon has no element badge";
    // This stops the test if no request was made, since the first entry is read right below.
    ASSERT_EQ(world.resources.pendingGear.size(), 1u);

    auto axe = std::make_shared<platform::Sprite>("axe_icon", platform::Rect{0, 0, 8, 8});
    world.resources.pendingGear[0]->TrySetResult(platform::ObjectRef<platform::Sprite>(axe));
    // The finished request reaches the slot only when the runtime steps.
    world.runtime.Step();
    // The id joins item, rarity and element: axe, rare and fire.
    EXPECT_EQ(slot->ResourceId(), "axerarefire");
    EXPECT_EQ(slot->GetResourceType(), ResourceType::Gear);
    EXPECT_EQ(slot->gameObject()->GetComponent<platform::Image>()->sprite.Get(), axe.get());
    EXPECT_FALSE(Child(slot->gameObject(), "Amount")->activeSelf());

    // A helmet is not a weapon, so the element badge appears, again before its sprite has arrived.
    Show("gear:epic(helmet,plant)");
    auto* element = Child(Slot("Single/ExtraSlot")->gameObject(), "Element");
    EXPECT_TRUE(element->activeSelf());
    EXPECT_EQ(element->GetComponent<platform::Image>()->sprite.Get()->name, "gear_plant");
}

// The sprite of an earlier gear item can arrive after its slot was handed to another item.
TEST_F(ResourceGroupComponentTest, ALateGearSpriteLeavesAReusedSlotAlone) {
    Show("gear:rare(axe,fire)");
    // The gems take over the slot that the axe is still waiting for, so the result completed below
    // belongs to an item no longer shown.
    Show("gems:5");
    auto axe = std::make_shared<platform::Sprite>("axe_icon", platform::Rect{0, 0, 8, 8});
    world.resources.pendingGear[0]->TrySetResult(platform::ObjectRef<platform::Sprite>(axe));
    world.runtime.Step();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Single/ExtraSlot=Gems:5"});
    EXPECT_EQ(Slot("Single/ExtraSlot")->GetResourceType(), ResourceType::Gems);

    Show("gear:rare(axe,fire)");
    // Two items move the group to the multiple layout, so this time the slot is freed and not
    // refilled. The second gear request is entry 1 because the first one stays in the list.
    Show("coins:1+gems:2");
    world.resources.pendingGear[1]->TrySetResult(platform::ObjectRef<platform::Sprite>(axe));
    world.runtime.Step();
    EXPECT_FALSE(Slot("Single/ExtraSlot")->gameObject()->activeInHierarchy()) << "a freed slot stays hidden";
}

TEST_F(ResourceGroupComponentTest, AnIconTemplateReplacesTheIconUntilAnItemWithAnIconComes) {
    auto gemIcon = platform::GameObject::CreateDetached("GemIcon", platform::TransformKind::Rect);
    world.resources.gemsIconTemplate = gemIcon.get();
    Show("gems:5");
    platform::GameObject* slot = Child(rewardsObject, "Single/ExtraSlot");
    // Three children belong to the slot itself and the fourth is the cloned icon.
    ASSERT_EQ(slot->childCount(), 4);
    ASSERT_NE(slot->transform()->Find("GemIcon(Clone)"), nullptr);
    EXPECT_EQ(slot->transform()->Find("GemIcon(Clone)")->GetSiblingIndex(), slot->transform()->GetSiblingIndex())
        << "the clone takes its parent's place among siblings";
    // The slot's own image is switched off while the clone stands in for it.
    EXPECT_FALSE(slot->GetComponent<platform::Image>()->enabled());

    world.resources.gemsIconTemplate = nullptr;
    Show("energy:2");
    // Stepping before the count gives a removed clone the chance to disappear, so a count of 4
    // really means that it was kept.
    world.runtime.Step();
    EXPECT_EQ(slot->childCount(), 4) << "an item without an icon keeps the clone";
    world.resources.gemsIconTemplate = gemIcon.get();
    Show("gems:1");
    world.runtime.Step();
    // The count would be 5 if the old clone had stayed beside the new one.
    EXPECT_EQ(slot->childCount(), 4) << "a new template replaces the old clone";
}

TEST_F(ResourceGroupComponentTest, CurrentStringAndLocators) {
    Show("coins:1+gems:2");
    EXPECT_EQ(rewards->GetCurrentString(), "coins:1+gems:2");
    const auto locators = rewards->GetResourceLocators();
    ASSERT_EQ(locators.size(), 2u);
    // Locators are keyed by type and id, and their order is the zero-based position in the string.
    EXPECT_EQ(locators.at({ResourceType::Coins, "Coins"}).order, 0);
    EXPECT_EQ(locators.at({ResourceType::Gems, "Gems"}).order, 1);
    // A string set from code takes precedence over the bag without changing it, which is why the
    // blank string below can bring the bag's value back.
    rewards->SetValue(std::string("gems:9"));
    EXPECT_EQ(rewards->GetCurrentString(), "gems:9");
    rewards->SetValue(std::string(" "));
    EXPECT_EQ(rewards->GetCurrentString(), "coins:1+gems:2") << "a blank string falls back to the resolved property";
}

TEST_F(ResourceGroupComponentTest, CodeBuiltGroupsShowTooAndDynamicItemsHaveNoAmount) {
    Show("gems:1");
    rewards->SetValue(ResourceHelper::GetDynamicGroup(40, "chest", false, false, "Chest!"));
    // The request ends in 0 although 40 was passed in, so the number does not reach the view of a
    // dynamic item.
    EXPECT_EQ(world.resources.viewRequests.back(), "Dynamic::0");
    rewards->SetValue(ResourceHelper::CreateSimpleResourceGroup(ResourceItemList{
        ResourceHelper::CreateResource(ResourceType::Dynamic, 5, 0, 0, "hidden", true, false, ""),
        ResourceHelper::CreateResource(ResourceType::Coins, 9, 0, 0, "", false, false, "")}, {}));
    // If the hidden item were counted there would be two, and the coins would appear in the
    // multiple layout instead.
    EXPECT_EQ(Shown(), std::vector<std::string>{"Single/CoinsSlot=Coins:9"}) << "a hidden item neither counts nor shows";
}

}  // namespace

}  // namespace quorvex::tests::ResourceGroupComponentTest
