/*
 * Presents groups of resource items through ResourcePresenterSystem, either as one inline string
 * or as view objects under a parent, and checks texts, styling and failures. The fixture wires the
 * presenter to configurations and fake handlers that it keeps hold of, so a test can adjust looks,
 * styles or answers after SetUp and before it presents. Inline and TwoD send the same kind of
 * request and differ in the presentation type and in the part of the response they return. The
 * fake formatters echo their input, which lets the expected text reveal which formatter was used
 * and with what.
 */
#include "Rewards/ResourcePresenter/ResourcePresenterSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/GearSystems/GearProxyService.h"
#include "Resource/AllowanceResourceItem.h"
#include "Resource/DynamicResourceItem.h"
#include "Resource/GearResourceItem.h"
#include "Resource/RandomGroupResourceItem.h"
#include "Rewards/ResourcePresenter/GearResourceView.h"
#include "Resource/SimpleResourceGroup.h"
#include "Resource/SimpleResourceItem.h"
#include "Resource/TriggerResourceItem.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "ViewTemplates.h"
#include "platform/runtime/Runtime.h"
#include "support/FakeHandlers.h"
#include "support/ResourceSystems.h"

using namespace quorvex;

namespace quorvex::tests::ResourcePresenterSystemTest {

namespace {

using RpFormat = fakes::Handler<ResourceFormatRequest, ResourceFormatResponse>;
using RpRangeFormat = fakes::Handler<ResourceRangeFormatRequest, ResourceRangeFormatResponse>;
using RpAllowance = fakes::Handler<AllowanceConvertRequest, AllowanceConvertResponse>;
using RpAllowanceRange = fakes::Handler<AllowanceRandomRangeConvertRequest, AllowanceRandomRangeConvertResponse>;

// A key is set only when the caller gives one; otherwise the item keeps the key it has of its own
// accord.
std::shared_ptr<IResourceItem> RpSimple(ResourceType type, int64_t amount, std::string key = {}) {
    auto item = std::make_shared<SimpleResourceItem>();
    item->SetResourceType(type);
    item->SetAmount(amount);
    if (!key.empty()) item->SetKey(std::move(key));
    return item;
}

std::shared_ptr<IResourceGroup> RpGroup(ResourceItemList items) {
    auto group = std::make_shared<SimpleResourceGroup>();
    group->SetItems(std::move(items));
    return group;
}

// The presenter over configurations built here: inline icons "<c>" for coins and so on, the
// delimiter " | ", a view template per type, and formatters that show what they were asked.
struct ResourcePresenterTest : ::testing::Test {
    // Declared first so that it is built before the game objects and views below and destroyed
    // after them.
    platform::Runtime runtime;
    std::shared_ptr<ResourcePresentationStyleConfiguration> styles = std::make_shared<ResourcePresentationStyleConfiguration>();
    std::shared_ptr<ResourcePresentationDataConfiguration> looks = std::make_shared<ResourcePresentationDataConfiguration>();
    std::shared_ptr<RpFormat> format = std::make_shared<RpFormat>();
    std::shared_ptr<RpRangeFormat> rangeFormat = std::make_shared<RpRangeFormat>();
    std::shared_ptr<RpAllowance> allowance = std::make_shared<RpAllowance>();
    std::shared_ptr<RpAllowanceRange> allowanceRange = std::make_shared<RpAllowanceRange>();
    std::shared_ptr<GearProxyService> gearProxy = std::make_shared<GearProxyService>();
    std::shared_ptr<support::KeyedTable<GearData>> gearTable = std::make_shared<support::KeyedTable<GearData>>();
    // Keeps the template objects alive for the whole test, as `looks` is handed only a plain
    // pointer to the view on each of them.
    std::vector<std::shared_ptr<platform::GameObject>> templates;
    platform::GameObject* parent = platform::GameObject::Create("Parent", platform::TransformKind::Rect);
    std::shared_ptr<ResourcePresenterSystem> presenter;

    void SetUp() override {
        looks->_delimiter = " | ";
        // Energy is left out on purpose of this list and of the templates below; the failure test
        // needs a type without any look.
        for (auto [type, icon] : {std::pair{ResourceType::Coins, "<c>"}, {ResourceType::Gems, "<g>"},
                                  {ResourceType::Dynamic, "<d>"}}) {
            looks->_resourcePresentationDataInline.push_back({type, icon});
        }
        AddTemplate<ResourceView>(ResourceType::Coins, "Coins");
        AddTemplate<ResourceView>(ResourceType::Gems, "Gems");
        AddTemplate<ResourceView>(ResourceType::Dynamic, "");
        // Gear is added fourth, and the gear test reaches its template by index 3, so a new
        // template belongs after this line.
        AddTemplate<GearResourceView>(ResourceType::Gear, "Gear");
        // Requests from Inline and TwoD name GenericScreen, so these are the values the view tests
        // expect to find on the amount text.
        styles->_genericScreen.enableText = true;
        styles->_genericScreen.fontSize = 40;
        styles->_genericScreen.textAligment = ResourceTextAlignment::BottomRight;
        // Turns the prefix flag into a visible plus sign: 100 gives "+100" with the flag and "100"
        // without it.
        format->answer = [](const ResourceFormatRequest& r) {
            return ResourceFormatResponse{(r.withPrefix ? "+" : "") + std::to_string(r.amount)};
        };
        // The two dots make a text from the range formatter easy to tell from one made by the
        // amount formatter.
        rangeFormat->answer = [](const ResourceRangeFormatRequest& r) {
            return ResourceRangeFormatResponse{std::to_string(r.min) + ".." + std::to_string(r.max)};
        };
        // The dependencies are shared pointers copied from the fixture, so moving the struct into
        // the presenter leaves the fixture's members usable and pointing at the same objects.
        ResourcePresenterSystem::Dependencies d;
        d.resourceStyleConfiguration = styles;
        d.resourcePresentationDataConfiguration = looks;
        d.resourceFormattingHandler = format;
        d.resourceRangeFormattingHandler = rangeFormat;
        d.allowanceConvertHandler = allowance;
        d.allowanceRandomRangeHandler = allowanceRange;
        d.gearProxyService = gearProxy;
        d.gearDataSource = gearTable;
        presenter = std::make_shared<ResourcePresenterSystem>(std::move(d));
    }
    template <typename View>
    void AddTemplate(ResourceType type, const std::string& id) {
        // Filled in by Make through its last argument, so the template has to be made before the
        // pointer goes into `looks`.
        View* view = nullptr;
        templates.push_back(viewtemplates::Make<View>(type, id, &view));
        looks->_resourcePresentationData2D.push_back({type, view});
    }
    // Asks with both flags on, which is why amounts in the inline texts carry a plus sign.
    std::string Inline(std::shared_ptr<IResourceGroup> group) {
        return presenter->Invoke(ResourcePresentRequest{std::move(group), parent->transform(), ResourceStyle::GenericScreen,
                                                        ResourcePresentationType::Inline, true, true})
            .resourceString;
    }
    std::vector<std::shared_ptr<IResourceView>> TwoD(std::shared_ptr<IResourceGroup> group, bool shouldEnableText = true,
                                                     bool withPrefix = false) {
        return presenter
            ->Invoke(ResourcePresentRequest{std::move(group), parent->transform(), ResourceStyle::GenericScreen,
                                            ResourcePresentationType::TwoD, shouldEnableText, withPrefix})
            .resourceViewObjects;
    }
    // Casting to a reference throws std::bad_cast for a view of another kind, so a wrong type
    // fails the test instead of yielding null.
    static ResourceView& AsView(const std::shared_ptr<IResourceView>& view) { return dynamic_cast<ResourceView&>(*view); }
    // Reads the flag of the text's own object, whatever the state of its parents.
    static bool AmountShown(const std::shared_ptr<IResourceView>& view) {
        return AsView(view)._amountText.Get()->gameObject()->activeSelf();
    }
};

}  // namespace

TEST_F(ResourcePresenterTest, InlineTextJoinsIconsAndFormattedAmountsWithTheDelimiter) {
    // The delimiter stands between entries only, not after the last one.
    EXPECT_EQ(Inline(RpGroup({RpSimple(ResourceType::Coins, 100), RpSimple(ResourceType::Gems, 5)})), "<c> +100 | <g> +5");
    // Stops the test here if the count is wrong, as the next lines index into the list.
    ASSERT_EQ(format->requests.size(), 2u);
    EXPECT_TRUE(format->requests[0].withPrefix);
    EXPECT_EQ(format->requests[0].formatType, ResourceFormatType::Default);
}

TEST_F(ResourcePresenterTest, TriggersShowNowhereAndHiddenItemsOnlyAsViews) {
    auto trigger = std::make_shared<TriggerResourceItem>();
    auto hidden = std::make_shared<DynamicResourceItem>();
    // Dynamic has an inline icon in the fixture, so its absence from the text below is due to this
    // flag and not to a missing look.
    hidden->SetIsHidden(true);
    hidden->SetAmount(3);
    auto group = RpGroup({trigger, hidden, RpSimple(ResourceType::Coins, 7)});
    EXPECT_EQ(Inline(group), "<c> +7");
    auto views = TwoD(group);
    // Three items give two views: the trigger gets none, and the others keep their order in the
    // group.
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0]->GetResourceType(), ResourceType::Dynamic);
    EXPECT_EQ(views[1]->GetResourceType(), ResourceType::Coins);
    EXPECT_EQ(views[1]->gameObject()->parent(), parent);
}

TEST_F(ResourcePresenterTest, ViewsShowTheirAmountsStyledForTheScreen) {
    // Carries both an amount of 0 and a range of 10 to 20; the expected "+0" shows that the amount
    // formatter is asked and the range ignored.
    auto ranged = RpSimple(ResourceType::Coins, 0);
    ranged->SetMinRange(10);
    ranged->SetMaxRange(20);
    auto dynamicRanged = std::make_shared<DynamicResourceItem>();
    dynamicRanged->SetMinRange(1);
    dynamicRanged->SetMaxRange(4);
    auto plainAllowance = std::make_shared<AllowanceResourceItem>();
    plainAllowance->SetResourceType(ResourceType::Gems);
    auto rangedAllowance = std::make_shared<AllowanceResourceItem>();
    rangedAllowance->SetResourceType(ResourceType::Coins);
    rangedAllowance->SetMinRange(2);
    rangedAllowance->SetMaxRange(3);
    // The allowance handlers give a fixed response, so the third and fourth view can only show
    // these values if the presenter took them from there. 1500 appears without a plus although the
    // prefix is requested, so it did not pass through the amount formatter.
    allowance->response.amount = 1500;
    allowanceRange->response.range = "1.5K - 3K";

    // Views come back in the order of the items, which lets the checks below go by index.
    auto views = TwoD(RpGroup({ranged, dynamicRanged, plainAllowance, rangedAllowance}), true, true);
    ASSERT_EQ(views.size(), 4u);
    EXPECT_EQ(views[0]->GetTextValue(), "+0") << "the undrawn amount replaces the range";
    EXPECT_EQ(views[1]->GetTextValue(), "1..4") << "a dynamic item keeps its range";
    EXPECT_EQ(views[2]->GetTextValue(), "1500") << "plain digits, no separators";
    EXPECT_EQ(views[3]->GetTextValue(), "1.5K - 3K");
    // Only the allowance with a range reaches this handler, and its limits are handed over
    // unchanged.
    ASSERT_EQ(allowanceRange->requests.size(), 1u);
    EXPECT_EQ(allowanceRange->requests[0].min, 2);
    EXPECT_EQ(allowanceRange->requests[0].max, 3);
    for (const auto& view : views) {
        EXPECT_TRUE(AmountShown(view));
        EXPECT_FLOAT_EQ(AsView(view)._amountText.Get()->fontSize, 40);
        EXPECT_EQ(AsView(view)._amountText.Get()->alignment, platform::TextAlignment::BottomRight);
        EXPECT_FALSE(AsView(view)._particleImage.Get()->activeSelf()) << "the style shows no particle";
    }
}

TEST_F(ResourcePresenterTest, WithoutTextEveryAmountIsHidden) {
    auto views = TwoD(RpGroup({RpSimple(ResourceType::Coins, 1), RpSimple(ResourceType::Gems, 2)}), false);
    ASSERT_EQ(views.size(), 2u);
    for (const auto& view : views) {
        // The view must know that its amount is hidden, and the text object itself must be
        // inactive.
        EXPECT_TRUE(view->IsAmountHidden());
        EXPECT_FALSE(AmountShown(view));
    }
}

TEST_F(ResourcePresenterTest, AStyleOutsideTheEightIsRefused) {
    try {
        // Valid styles run from 0 to 7, so 8 is the first one outside. The group is empty, which
        // shows that the style is checked even when there is nothing to present.
        presenter->Invoke(ResourcePresentRequest{RpGroup({}), parent->transform(), static_cast<ResourceStyle>(8),
                                                 ResourcePresentationType::TwoD, true, false});
        FAIL() << "style 8 was accepted";
    } catch (const platform::ArgumentOutOfRangeException& error) {
        EXPECT_NE(error.Message().find("Resrouce style 8 is not configured"), std::string::npos) << error.Message();
    }
}

TEST_F(ResourcePresenterTest, ASquashedGearShowsAsItsViewAndInlineAsItsRarityIcon) {
    gearTable->rows["axe"] = GearData{"axe", "Weapon", {}, {}};
    auto picture = std::make_shared<platform::Sprite>();
    std::vector<std::string> asked;
    // The callback holds references to locals of this test, while the proxy belongs to the fixture
    // and lives longer; it must not be called once the test body has ended.
    gearProxy->GetGearSprite().Add([&](const std::string& id, const std::string& rarity, const std::string& element) {
        asked.push_back(id + "/" + rarity + "/" + element);
        return platform::ObjectRef<platform::Sprite>(picture);
    });
    auto frames = std::make_shared<GearSpritesConfiguration>();
    // Only the epic frame is set, so finding it on the view proves that the gear's rarity chose
    // the frame.
    frames->epicSprite = std::make_shared<platform::Sprite>();
    // The template is changed before anything is presented, because the view for the gear is made
    // from it.
    auto* gearTemplate = dynamic_cast<GearResourceView*>(looks->_resourcePresentationData2D[3].viewTemplate.Get());
    gearTemplate->_gearSpritesConfiguration = frames;
    gearTemplate->_image = gearTemplate->_frameImage.Get()->AddComponent<platform::Image>();
    auto gear = std::make_shared<GearResourceItem>();
    // For gear the key holds the rarity, which is the middle part of the recorded sprite request.
    gear->SetKey("epic");
    gear->AssetId = "axe";
    gear->ElementType = "fire";
    auto group = RpGroup({RpSimple(ResourceType::Coins, 3), gear});

    // Gear appears inline as a sprite tag alone, with no amount after it.
    EXPECT_EQ(Inline(group), "<c> +3 | <sprite=20>");
    auto views = TwoD(group);
    ASSERT_EQ(views.size(), 2u);
    auto* gearView = dynamic_cast<GearResourceView*>(views[1].get());
    ASSERT_NE(gearView, nullptr);
    // Two pictures from two sources: the frame comes from the sprite configuration by rarity, the
    // gear's own picture from the proxy.
    EXPECT_EQ(gearView->_icon.Get()->sprite.Get(), frames->epicSprite.Get());
    EXPECT_EQ(gearView->_image.Get()->sprite.Get(), picture.get());
    // One entry after both presentations: the inline text did not ask for a picture, and the view
    // asked once.
    EXPECT_EQ(asked, (std::vector<std::string>{"axe/epic/fire"}));
}

TEST_F(ResourcePresenterTest, UnsupportedItemsAndMissingLooksFailAsTheySay) {
    auto random = std::make_shared<RandomGroupResourceItem>();
    try {
        Inline(RpGroup({random}));
        FAIL() << "a random-group item was shown inline";
    } catch (const platform::InvalidCastException& error) {
        // The message names the class of the item, so renaming that class changes the expected
        // text.
        EXPECT_EQ(error.Message(), "ResourcePresenterSystem unsupported type RandomGroupResourceItem");
    }
    try {
        Inline(RpGroup({RpSimple(ResourceType::Energy, 1)}));
        FAIL() << "energy has no inline look";
    } catch (const platform::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(),
                  "[ResourcePresentationDataConfiguration] Could not get inline presentation data for resource Energy");
    }
    // Has to exist before the call so that it catches the message. The same missing look that
    // throws for inline text is only logged for views, and the coins after it are still shown.
    GameLoggerCapture log;
    auto views = TwoD(RpGroup({RpSimple(ResourceType::Energy, 1), RpSimple(ResourceType::Coins, 1)}));
    ASSERT_EQ(views.size(), 1u) << "a type without a template is skipped";
    EXPECT_TRUE(log.Contains("Failed to load resource presentation data for resource type Energy + "));
}

TEST_F(ResourcePresenterTest, GraphicsComeFromTheTypeOrTheDuplicatesRarity) {
    auto coins = std::make_shared<platform::Sprite>();
    auto epic = std::make_shared<platform::Sprite>();
    // Added after the presenter was built; it still finds them because it shares the
    // configuration.
    looks->_resourcePresentationDataGraphic.push_back({ResourceType::Coins, coins});
    looks->_gearDuplicatesByType.Set("epic", epic);
    EXPECT_EQ(presenter->Invoke(ResourceGraphicRequest{ResourceType::Coins, ""}).icon.Get(), coins.get());
    EXPECT_EQ(presenter->Invoke(ResourceGraphicRequest{ResourceType::GearDuplicates, "epic"}).icon.Get(), epic.get());
    // A rarity without an entry throws; there is no fallback picture.
    EXPECT_THROW(presenter->Invoke(ResourceGraphicRequest{ResourceType::GearDuplicates, "rare"}), platform::KeyNotFoundException);
}

}  // namespace quorvex::tests::ResourcePresenterSystemTest
