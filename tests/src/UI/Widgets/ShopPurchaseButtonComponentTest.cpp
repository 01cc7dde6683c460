/*
 * Tests the purchase button that fills in a price, an amount and an optional value ribbon. The
 * fixture builds the labels in code and assigns them to the component's fields, and the tests read
 * back the texts and whether the ribbon is active. The component has to work with parts left
 * unassigned, which the last test checks by clearing the fields one group at a time.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextLabel.h"
#include "UI/Widgets/ShopPurchaseButtonComponent.h"

using namespace quorvex;
namespace quorvex::tests::ShopPurchaseButtonComponentTest {

using platform::GameObject;

namespace {

struct ShopPurchaseButton : ::testing::Test {
    platform::Runtime runtime;
    // Has to stay above the labels, because Label parents each new object to it during
    // initialisation.
    GameObject* root = GameObject::Create("Offer", platform::TransformKind::Rect);
    ShopPurchaseButtonComponent* button = root->AddComponent<ShopPurchaseButtonComponent>();
    platform::TextLabel* cost = Label("Cost");
    platform::TextLabel* amount = Label("Amount");
    GameObject* ribbon = GameObject::Create("Ribbon", platform::TransformKind::Rect);
    platform::TextLabel* ribbonText = ribbon->AddComponent<platform::TextLabel>();

    ShopPurchaseButton() {
        ribbon->transform()->SetParent(root->transform(), false);
        // Starts hidden, so a test that finds it active knows that the component switched it on.
        ribbon->SetActive(false);
        button->_costText = cost;
        button->_amountText = amount;
        button->_valueRibbonObject = ribbon;
        button->_valueRibbonText = ribbonText;
    }

    platform::TextLabel* Label(const char* name) {
        auto* object = GameObject::Create(name, platform::TransformKind::Rect);
        object->transform()->SetParent(root->transform(), false);
        // Wide enough to keep the short price on one line, which the layout test relies on.
        object->rectTransform()->sizeDelta = {400, 100};
        return object->AddComponent<platform::TextLabel>();
    }
};

}  // namespace

TEST_F(ShopPurchaseButton, ThePriceFollowsTheGemIconWithNoBlank) {
    button->UpdateVisuals("1,200", "x500");
    EXPECT_EQ(cost->text(), "<sprite=2>1,200");
    EXPECT_EQ(amount->text(), "x500");
    // Looks at the laid-out characters as well as the string: the sprite tag becomes one character
    // at index 0, and the digit 1 must follow at index 1 with no space between.
    const auto& laidOut = cost->textInfo();
    EXPECT_EQ(laidOut.lines.size(), 1u);
    ASSERT_GE(laidOut.characters.size(), 2u);
    EXPECT_EQ(laidOut.characters[0].spriteIndex, 2);
    EXPECT_EQ(laidOut.characters[1].character, U'1');
    EXPECT_FALSE(ribbon->activeSelf()) << "a plain update leaves the ribbon alone";
}

TEST_F(ShopPurchaseButton, TheRibbonShowsTheFormattedValueAndHides) {
    // The two numbers fill the placeholders in order: 3 goes to {0} and 250 to {1}, giving "3x
    // value, +250!".
    button->UpdateVisualsWithBonus("80", "x100", "{0}x value, +{1}!", 3, 250);
    EXPECT_EQ(cost->text(), "<sprite=2>80");
    EXPECT_TRUE(ribbon->activeSelf());
    EXPECT_EQ(ribbonText->text(), "3x value, +250!");
    button->HideValueRibbon();
    EXPECT_FALSE(ribbon->activeSelf());
}

TEST_F(ShopPurchaseButton, MissingPartsAreSkipped) {
    button->_valueRibbonText = nullptr;
    // The ribbon object is still assigned here, but it must not appear when there is no label to
    // hold its text.
    button->SetValueRibbon("{0}", 2, 0);
    EXPECT_FALSE(ribbon->activeSelf()) << "no ribbon without its text";

    button->_costText = nullptr;
    button->_amountText = nullptr;
    button->_valueRibbonObject = nullptr;
    button->UpdateVisualsWithBonus("80", "x100", "{0}", 2, 0);
    button->HideValueRibbon();
    // Clearing the fields only cut the component's links. The labels still exist and must be
    // untouched by the update.
    EXPECT_EQ(cost->text(), "");
    EXPECT_EQ(amount->text(), "");
}

}  // namespace quorvex::tests::ShopPurchaseButtonComponentTest
