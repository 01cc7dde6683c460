/*
 * Runs whole templates through their life: Initialize, then Inject with the providers and a bag,
 * then Resolve, which returns its failures as a list. The fixture spawns the offer popup from the
 * content folder and feeds it a bag that resolves without errors; the tests then damage or replace
 * entries and look at labels, buttons and error texts. The template works on the caller's bag
 * itself, so its variables appear there and later edits count at the next Resolve. The last tests
 * check which property names a component class exposes, and in what order.
 */
#include "Shared/Templates/Core/DynamicTemplate.h"

#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
#include "platform/ui/Button.h"

#include "Shared/Templates/Components/ButtonComponent.h"
#include "Shared/Templates/Components/PurchaseButtonComponent.h"
#include "Shared/Templates/Components/TextComponent.h"
#include "Shared/Templates/Utils/TemplateUtils.h"
#include "src/Shared/Templates/TemplateTestSupport.h"

namespace quorvex::tests::DynamicTemplateTest {

namespace {

using testing::Child;
using testing::ComponentAt;

// Everything the offer popup needs to resolve without an error.
TemplateDataBag OfferBag() {
    // Keys starting with "_Var." feed template variables, the others name a component and one of
    // its properties. The "#_" event keys are added by the helper below.
    TemplateDataBag bag{{"_Var.Theme", "winter"},
                        {"Description.Text", "OFFER.DESCRIPTION"},
                        {"Body.Text", "Win {0} coins"},
                        {"BuyButton.SKU", "offer_pack_1"},
                        {"BuyButton.Resource", "coins:500+gems:20"},
                        {"Price.SKU", "offer_pack_1"},
                        {"CloseButton.Action", "OpenURL|promo"},
                        {"Savings.EndTime", "0"},
                        {"Progress.CurrentValue", "350"},
                        {"Progress.MaxValue", "1000"},
                        {"Rewards.Resource", "coins:500+gems:20"}};
    // The end at 11:30 is 90 minutes after the fake clock's 10:00, which is where the "01:30:00"
    // label comes from. The final true becomes the "True" under "#_ShowBadgeTimer".
    TemplateUtils::AddEventDataToDictionary(
        TemplateUtils::CreateEventData(7, platform::DateTime(2024, 12, 18, 11, 30, 0), true), bag);
    return bag;
}

// Puts the name in front of each message, so comparing lists checks which part failed, why and in
// what order.
std::vector<std::string> Texts(const std::vector<ResolveError>& errors) {
    std::vector<std::string> texts;
    for (const auto& error : errors) texts.push_back(error.component + ": " + error.exception->Message());
    return texts;
}

// Member order matters: the world sets up the runtime and the content root before the popup is
// spawned, and the view is looked up on that popup.
struct DynamicTemplateTest : ::testing::Test {
    testing::TemplateWorld world;
    platform::GameObject* popup = world.Spawn("OfferPopup");
    DynamicTemplate* view = popup->GetComponent<DynamicTemplate>();
    TemplateDataBag bag = OfferBag();

    // Does the full sequence for a first resolution. Tests that resolve again call view->Resolve()
    // directly, which keeps the injected bag.
    std::vector<ResolveError> Resolve() {
        view->Initialize();
        world.Inject(*view, bag);
        return view->Resolve();
    }
    std::string LabelAt(const std::string& path) { return ComponentAt<platform::TextLabel>(popup, path)->text(); }
};

TEST_F(DynamicTemplateTest, TheOfferFixtureResolvesAndShowsItsBag) {
    // Has to be filled before Resolve, since the label is written during it; without the entry the
    // fake would give "[OFFER.DESCRIPTION]".
    world.localization.texts = {{"OFFER.DESCRIPTION", "Only today"}};
    EXPECT_EQ(Texts(Resolve()), std::vector<std::string>{});
    EXPECT_EQ(bag.at("_Var.Title"), "Special offer") << "a Dynamic variable adds its default to the caller's bag";
    EXPECT_EQ(bag.at("_Var.Price"), "9");
    EXPECT_EQ(bag.at("_Var.Theme"), "winter") << "the supplied value wins";
    EXPECT_EQ(LabelAt("Title"), "Special offer");
    EXPECT_EQ(LabelAt("Description"), "Only today");
    EXPECT_EQ(LabelAt("Body"), "") << "a format waits for its values";
    EXPECT_EQ(LabelAt("Price"), "$offer_pack_1");
    EXPECT_EQ(LabelAt("EndsIn"), "01:30:00");
    EXPECT_EQ(LabelAt("Savings"), "00") << "an end in the past with hours and minutes hidden";
    EXPECT_TRUE(Child(popup, "Badge")->activeSelf()) << "#_ShowBadgeTimer is True";

    auto* close = ComponentAt<ButtonComponent>(popup, "CloseButton");
    EXPECT_EQ(close->action(), ButtonAction::OpenURL);
    EXPECT_EQ(close->actionData(), "promo");
    auto* buy = ComponentAt<PurchaseButtonComponent>(popup, "BuyButton");
    EXPECT_EQ(buy->sku(), "offer_pack_1");
    EXPECT_EQ(buy->resource(), "coins:500+gems:20");
    EXPECT_EQ(buy->claimText(), "OFFER.CLAIM");
    // One binding call is expected per component, and the last of them carried a single audio
    // source.
    EXPECT_EQ(world.audio.calls, static_cast<int>(view->GetComponents().size()));
    EXPECT_EQ(world.audio.lastCount, 1u);
}

// Breaks five entries and expects five errors. Their order does not follow the edits: Progress is
// damaged third but reported last, while the variable Theme comes before the components.
TEST_F(DynamicTemplateTest, FailuresBecomeResolveErrorsVariablesFirst) {
    bag.erase("_Var.Theme");
    bag.erase("Price.SKU");
    bag["Progress.MaxValue"] = "1.5";
    bag["CloseButton.Action"] = "Nope|x";
    bag.erase("#_EndTime");
    EXPECT_EQ(Texts(Resolve()), (std::vector<std::string>{
                                    "Theme: Could not find key value for _Var.Theme",
                                    "Price: Could not find value for key Price.SKU",
                                    "CloseButton: Could not parse ButtonAction type : Nope|x",
                                    "EndsIn: Could not find value for key #_EndTime",
                                    "Progress: Could not parse value : Progress.MaxValue",
                                }));
    EXPECT_EQ(LabelAt("Title"), "Special offer") << "the other components still resolve";
    EXPECT_TRUE(ComponentAt<DynamicComponent>(popup, "BuyButton")->wasResolved());
    EXPECT_FALSE(ComponentAt<DynamicComponent>(popup, "Price")->wasResolved());
}

// The first pass adds the Static variable Price to the bag, and adding it again is refused as a
// duplicate. Dynamic variables such as Title simply find their key the second time. "Price" in the
// error is the variable, not the component of that name.
TEST_F(DynamicTemplateTest, ASecondResolutionFailsEveryStaticVariableOnce) {
    EXPECT_TRUE(Resolve().empty());
    // A value different from the default 9 shows that the refused add does not overwrite the
    // entry.
    bag["_Var.Price"] = "12";
    EXPECT_EQ(Texts(view->Resolve()),
              std::vector<std::string>{"Price: An item with the same key has already been added. Key: _Var.Price"});
    EXPECT_EQ(bag.at("_Var.Price"), "12");
}

TEST_F(DynamicTemplateTest, EnabledDecidesActivationAndAFailureLeavesItAlone) {
    bag["#_ShowBadgeTimer"] = "False";
    Resolve();
    auto* badge = ComponentAt<DynamicComponent>(popup, "Badge");
    EXPECT_FALSE(badge->gameObject()->activeSelf());
    EXPECT_FALSE(badge->wasResolved());
    EXPECT_EQ(LabelAt("Badge"), "") << "OnResolve did not run";

    // Text that is no boolean makes the badge's Enabled fail, so it stays inactive from the pass
    // before. The second error is the duplicate "_Var.Price" that repeated passes on one bag give.
    bag["#_ShowBadgeTimer"] = "maybe";
    EXPECT_EQ(Texts(view->Resolve()).size(), 2u) << "the badge and the Static variable";
    EXPECT_FALSE(badge->gameObject()->activeSelf());

    // Once Enabled reads true, the same pass activates the object and runs OnResolve, which fills
    // the label.
    bag["#_ShowBadgeTimer"] = "true";
    view->Resolve();
    EXPECT_TRUE(badge->gameObject()->activeSelf());
    EXPECT_TRUE(badge->wasResolved());
    EXPECT_EQ(LabelAt("Badge"), "ends soon");
}

// Uses world.Inject rather than the fixture's Resolve, because that would call Initialize first.
// The refused calls must leave no trace: no audio binding and no variable written to the bag.
TEST_F(DynamicTemplateTest, NothingIsStoredOrResolvedBeforeInitialize) {
    try {
        world.Inject(*view, bag);
        FAIL() << "injected";
    } catch (const platform::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "Dynamic Template not initialized yet!");
    }
    EXPECT_THROW(view->Resolve(), platform::InvalidOperationException);
    EXPECT_EQ(world.audio.calls, 0);
    EXPECT_FALSE(bag.contains("_Var.Title"));
}

TEST_F(DynamicTemplateTest, UpdateDataRebindsWithoutResolving) {
    Resolve();
    TemplateDataBag other = OfferBag();
    other["_Var.Title"] = "Second";
    other["CloseButton.Action"] = "OpenSettings";
    // Only swaps the bag; the label keeps its old text until the next Resolve.
    view->UpdateData(other);
    EXPECT_EQ(LabelAt("Title"), "Special offer");
    // No duplicate error this time, because the new bag does not hold "_Var.Price" yet.
    EXPECT_TRUE(view->Resolve().empty());
    EXPECT_EQ(LabelAt("Title"), "Second");
    EXPECT_EQ(ComponentAt<ButtonComponent>(popup, "CloseButton")->action(), ButtonAction::OpenSettings);
}

TEST_F(DynamicTemplateTest, ButtonsReportOneClickPerTapUnlessInputIsBlocked) {
    Resolve();
    // The second pass would double the click count if every resolution added another handler to
    // the button.
    view->Resolve();
    auto* close = ComponentAt<ButtonComponent>(popup, "CloseButton");
    int clicks = 0;
    auto subscription = close->onClick.Subscribe([&](DynamicComponent* clicked) {
        EXPECT_EQ(clicked, close);
        ++clicks;
    });
    ComponentAt<platform::Button>(popup, "CloseButton")->Press();
    EXPECT_EQ(clicks, 1) << "resolved twice, bound once";
    // Blocking is switched on after the button was bound, so it has to be looked up at the moment
    // of the tap.
    world.inputBlocker.SetIsBlockingInput(true);
    ComponentAt<platform::Button>(popup, "CloseButton")->Press();
    EXPECT_EQ(clicks, 1);
}

// A component class that binds its own "Enabled" hides the base class's.
class ShadowingComponent : public DynamicComponent {
    QUORVEX_TEMPLATE_FIELDS(ShadowingComponent)

public:
    StringProperty _label{"x"};
    BooleanProperty _shown{false};
};

void ShadowingComponent::DescribeTemplateFields(TemplateFields<ShadowingComponent>& fields) {
    // Adds the class's own fields before Inherit, the order the test below expects to read back.
    fields.Add("Label", &ShadowingComponent::_label).Add("Enabled", &ShadowingComponent::_shown).Inherit<DynamicComponent>();
}

TEST(TemplatesFieldCache, OwnPropertiesComeFirstAndARedeclaredBindingNameHidesTheBase) {
    platform::Runtime runtime;
    auto* object = platform::GameObject::Create("Row");
    auto* shadowing = object->AddComponent<ShadowingComponent>();
    std::vector<std::string> names;
    for (const auto& [property, name] : TemplatesFieldCache::GetFieldsForComponent(*shadowing)) {
        names.push_back(name);
        // Both properties are bound as "Enabled", so the name alone cannot tell them apart; the
        // address shows that the base's one is left out.
        EXPECT_NE(property, &shadowing->_isEnabled);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Label", "Enabled"}));

    // The usual case for comparison: nothing is redeclared, so the base's "Enabled" follows the
    // three own names.
    auto* text = object->AddComponent<TextComponent>();
    names.clear();
    for (const auto& [property, name] : TemplatesFieldCache::GetFieldsForComponent(*text)) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Text", "Localized", "Should Format", "Enabled"}));
}

}  // namespace

}  // namespace quorvex::tests::DynamicTemplateTest
