// The running game's presenter and reward presentation over the shipped looks, styles, view
// templates, reward screen and presentation settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"

#include "Contracts/IResourceView.h"
#include "Contracts/IRewardViewSystem.h"
#include "Data/Presentation/GenericWithoutScreenPresentationData.h"
#include "Messages/Resource/Presentation.h"
#include "Resource/SimpleResourceGroup.h"
#include "Resource/SimpleResourceItem.h"
#include "UI/IUIRootService.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "src/App/Startup/RunningApp.h"
#include "support/CountingHandle.h"
#include "support/FakeResourceLocators.h"
#include "support/TempFolder.h"

using namespace quorvex;
namespace quorvex::tests::ShippedRewardPresentationTest {

namespace fs = std::filesystem;

namespace {

// Items keep the order of the list, which the view check below relies on when it expects the
// second reward at index 1. An empty list gives a group without items.
std::shared_ptr<IResourceGroup> SrpGroup(std::initializer_list<std::pair<ResourceType, int64_t>> rewards) {
    auto group = std::make_shared<SimpleResourceGroup>();
    ResourceItemList items;
    for (auto [type, amount] : rewards) {
        auto item = std::make_shared<SimpleResourceItem>();
        item->SetResourceType(type);
        item->SetAmount(amount);
        items.push_back(item);
    }
    group->SetItems(std::move(items));
    return group;
}

}  // namespace

TEST(ShippedRewardPresentation, RewardsShowInlineAsViewsAndOnTheRewardScreen) {
    TempFolder folder;
    fs::path data = folder.Path() / "data";
    fs::path cache = folder.Path() / "cache";
    fs::create_directories(data);
    fs::create_directories(cache);
    // Started before the app, so the two log checks at the end cover the start-up as well as the
    // presentations.
    GameLoggerCapture lines;
    quorvex::testing::RunningApp app(data, cache);
    ASSERT_TRUE(app.RunUntilGameState("GameStateQuorvex"));
    auto game = app.Game();

    auto presenter = game->Resolve<platform::IRequestHandler<ResourcePresentRequest, ResourcePresentResponse>>();
    // The inline form is read back as text, so no parent transform is passed, unlike the views
    // below, which get the interface root.
    auto inlineText = presenter->Invoke(ResourcePresentRequest{SrpGroup({{ResourceType::Coins, 1500}, {ResourceType::Gems, 5}}),
                                                               nullptr, ResourceStyle::Default, ResourcePresentationType::Inline,
                                                               true, false});
    // Only the sprite tags are checked, not how the amounts 1500 and 5 are written.
    EXPECT_NE(inlineText.resourceString.find("<sprite name=coins>"), std::string::npos) << inlineText.resourceString;
    EXPECT_NE(inlineText.resourceString.find("<sprite name=gems>"), std::string::npos) << inlineText.resourceString;
    auto* root = game->Resolve<IUIRootService>()->GetRootTransform();
    // Walks the styles by number, 0 to 7, and casts each one, so a style numbered 8 or above would
    // need a higher bound. The trace names the number when a check fails.
    for (int32_t style = 0; style < 8; ++style) {
        SCOPED_TRACE(style);
        auto views = presenter
                         ->Invoke(ResourcePresentRequest{SrpGroup({{ResourceType::Remnant, 3}, {ResourceType::SilverKeycard, 1}}),
                                                         root, static_cast<ResourceStyle>(style), ResourcePresentationType::TwoD,
                                                         true, true})
                         .resourceViewObjects;
        // This has to be a fatal check, because the next line indexes the second view.
        ASSERT_EQ(views.size(), 2u);
        EXPECT_EQ(views[1]->GetResourceType(), ResourceType::SilverKeycard);
        // The views were asked for under the shared interface root, so each turn removes its own
        // two before the next style is shown.
        for (const auto& view : views) platform::Object::Destroy(view->gameObject());
    }

    // Rewards that fly to their counters, as particles or as their views.
    auto rewardViews = game->Resolve<IRewardViewSystem>();
    // Every target at one place of the interface.
    auto locators = std::make_shared<fakes::ResourceLocators>();
    // The same point that the scripted taps hit further down.
    locators->center = {540, 1170, 0};
    locators->PlaceAll({900, 2200, 0});
    auto record = std::make_shared<RewardPresentationDataBase>();
    record->resourceGroup = SrpGroup({{ResourceType::Remnant, 40}, {ResourceType::GoldenKeycard, 2}});
    record->resourcePresentationType = ResourcePresentationType::TwoD;
    record->resourceStyle = ResourceStyle::GenericScreen;
    record->titleText = "Rewards";
    auto remnant = std::make_shared<fakes::CountingHandle>();
    // Only the remnants get a handle that counts; the two keycards are presented without one.
    record->completeHandles[ResourceKey{ResourceType::Remnant, "Remnant"}] = remnant;
    auto shown = rewardViews->Present(record, locators, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, {});
    app.Frames(3);
    platform::Input::Script().Tap({540, 1170}).Wait(20).Tap({540, 1170});
    // Fatal as well, since the status of an unfinished task would say nothing about the outcome.
    // The scripted taps play while these frames run.
    ASSERT_TRUE(app.RunUntil([&] { return shown.IsCompleted(); }, 2000));
    EXPECT_EQ(shown.Status(), platform::TaskStatus::Succeeded);
    // Asks for at least one completion, so the test does not fix into how many parts the 40
    // remnants are split.
    EXPECT_GE(remnant->completions, 1);
    EXPECT_FALSE(lines.Contains("Failed to load resource presentation data"));
    EXPECT_FALSE(lines.Contains("Could not get presentation configuration"));
}

}  // namespace quorvex::tests::ShippedRewardPresentationTest
