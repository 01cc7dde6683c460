/*
 * Checks how the template resolver handles free SKUs, missing data bags, number formats and gear
 * sprites that are still loading. ResolverWorld builds the resolver over fake handlers and keeps
 * hold of a few of them, such as format, whose recorded requests show what the resolver asked for.
 * The gear service takes callbacks from the test, and the template world's runtime is stepped by
 * hand, so a test decides when pending work resumes.
 */
#include "SellX/TemplateResolver/SellXTemplateResolver.h"

#include <gtest/gtest.h>

#include "platform/tasks/TaskCompletionSource.h"
#include "platform/text/TextLabel.h"

#include "Game/GearSystems/GearProxyService.h"
#include "Resource/Parsing/ResourceStringParser.h"
#include "Shared/Templates/Core/DynamicTemplate.h"
#include "src/Shared/Templates/TemplateTestSupport.h"
#include "support/FakeHandlers.h"
#include "support/FakeResourceParser.h"

namespace quorvex::tests::SellXTemplateResolverTest {

namespace {

struct ResolverWorld {
    testing::TemplateWorld templates;
    std::shared_ptr<GearProxyService> gear = std::make_shared<GearProxyService>();
    std::shared_ptr<fakes::Handler<GetTimeRequest, GetTimeResponse>> time = std::make_shared<fakes::Handler<GetTimeRequest, GetTimeResponse>>();
    std::shared_ptr<fakes::Handler<ResourceFormatRequest, ResourceFormatResponse>> format =
        std::make_shared<fakes::Handler<ResourceFormatRequest, ResourceFormatResponse>>();
    // The initializer runs while the struct is being built, so gear, time and format must stay
    // declared above resolver; below it they would be read before they exist. Sharing those
    // pointers lets a test change or read the fakes after the resolver is built.
    SellXTemplateResolver resolver{[this] {
        SellXTemplateResolver::Dependencies d;
        d.resourceParserSystem = std::make_shared<fakes::ResourceParser>();
        d.gearProxyService = gear;
        d.timeHandler = time;
        d.formatHandler = format;
        d.buttonClickedPublisher = std::make_shared<fakes::Publisher<ButtonClickedMessage>>();
        d.bindAudioSourceHandler = std::make_shared<fakes::Handler<BindAudioSourceRequest, BindAudioSourceResponse>>();
        d.localizationHandler = std::make_shared<fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>>();
        d.squashConvertHandler = std::make_shared<fakes::Handler<ResourceSquashConvertRequest, ResourceSquashConvertResponse>>();
        d.graphicHandler = std::make_shared<fakes::Handler<ResourceGraphicRequest, ResourceGraphicResponse>>();
        d.storePriceHandler = std::make_shared<fakes::Handler<StorePriceRequest, StorePriceResponse>>();
        return d;
    }()};
};

TEST(SellXTemplateResolver, FreeSkusAreExactlyTwoWords) {
    // The match is whole and case sensitive: "free" alone, "Free_gift" and "FREE " with a trailing
    // space do not count as free.
    const std::pair<const char*, bool> cases[] = {{"FREE", true},       {"free_gift", true}, {"free", false},
                                                  {"Free_gift", false}, {"FREE ", false},    {"", false}};
    for (const auto& [sku, free] : cases) EXPECT_EQ(IsFreeSku(sku), free) << '"' << sku << '"';
}

TEST(SellXTemplateResolver, WithoutBagsItResolvesAgainstEmptyMapsAndNeverWritesTheCallersBag) {
    ResolverWorld world;
    auto* popup = world.templates.Spawn("OfferPopup");
    auto& view = *popup->GetComponent<DynamicTemplate>();

    auto errors = world.resolver.ResolveTemplate(view, nullptr, nullptr, &world.templates.inputBlocker, nullptr);
    // Stops here on an empty list, because front() below needs an element.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front().component, "Theme") << "the required variable fails first";
    EXPECT_EQ(errors.front().exception->Message(), "Could not find key value for _Var.Theme");
    EXPECT_EQ(testing::ComponentAt<platform::TextLabel>(popup, "Title")->text(), "Special offer") << "the rest still resolves";

    // A dynamic variable adds its default to the bag it resolves against: that is the copy.
    TemplateDataBag callers{{"_Var.Theme", "winter"}};
    auto* second = world.templates.Spawn("OfferPopup");
    world.resolver.ResolveTemplate(*second->GetComponent<DynamicTemplate>(), &callers, nullptr, &world.templates.inputBlocker, nullptr);
    // Comparing the whole map catches an added key as well as a changed value.
    EXPECT_EQ(callers, (TemplateDataBag{{"_Var.Theme", "winter"}}));
}

TEST(SellXTemplateResolver, TextFormatsMapOntoTheFormattingRequestWithPrefix) {
    ResolverWorld world;
    world.resolver.Format(ResourceType::Coins, 5, TextFormatType::Default);
    world.resolver.Format(ResourceType::Coins, 5, TextFormatType::NoContraction);
    world.resolver.Format(ResourceType::Coins, 5, TextFormatType::Shortest);
    // The indexed reads below need the three requests, one per call and in call order.
    ASSERT_EQ(world.format->requests.size(), 3u);
    EXPECT_EQ(world.format->requests[0].formatType, ResourceFormatType::Default);
    EXPECT_EQ(world.format->requests[1].formatType, ResourceFormatType::NoContraction);
    EXPECT_EQ(world.format->requests[2].formatType, ResourceFormatType::Shortest);
    EXPECT_TRUE(world.format->requests[0].withPrefix);
}

TEST(SellXTemplateResolver, AGearStillDownloadingIsLookedUpOnlyAfterThePendingLoads) {
    ResolverWorld world;
    platform::TaskCompletionSource<> download;
    bool downloaded = false;
    auto sprite = std::make_shared<platform::Sprite>();
    // The resolver has to wait for this task, which stays open until the test completes it.
    world.gear->GetNewGearLoadTasks().Add([&](platform::CancellationToken) { return std::vector<platform::Task<>>{download.GetTask()}; });
    std::vector<bool> downloadedAtLookup;
    // Records the flag at the moment of lookup. One made too early would store false and get an
    // empty sprite, so the final comparison with {true} proves both a single lookup and its
    // timing.
    world.gear->GetGearSprite().Add([&](const std::string&, const std::string&, const std::string&) {
        downloadedAtLookup.push_back(downloaded);
        return downloaded ? platform::ObjectRef<platform::Sprite>(sprite) : platform::ObjectRef<platform::Sprite>();
    });
    auto gear = std::make_shared<GearResourceItem>();
    gear->AssetId = "sword_01";

    auto task = world.resolver.GetGearSprite(gear, {});
    world.templates.runtime.Step();
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(downloadedAtLookup.empty());
    // Set before the task completes, so the lookup sees true even if the continuation ran at once
    // inside TrySetResult.
    downloaded = true;
    download.TrySetResult();
    world.templates.runtime.Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult().Get(), sprite.get());
    EXPECT_EQ(downloadedAtLookup, std::vector<bool>{true});
}

}  // namespace

}  // namespace quorvex::tests::SellXTemplateResolverTest
