/*
 * Reads the tutorial configuration along two paths: the shipped asset, from which a few values are
 * sampled, and small JSON documents that must be rejected with a telling message. In the JSON the
 * bubble dictionary is a pair of parallel arrays, keys and values, and a key may be written as an
 * enum name or as its number. Both tests need a live Runtime before anything is read.
 */
#include "Game/Tutorial/TutorialConfiguration.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Exceptions.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/assets/FixtureReader.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/FixtureContext.h"
#include "support/RepoContent.h"

using namespace quorvex;

TEST(TutorialConfiguration, TheShippedConfigurationHasABubbleForEveryTooltipType) {
    platform::Runtime runtime;
    // The content root has to be set before Load, because the asset path is relative to it.
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    auto config = platform::BuiltinAssets::Load<TutorialConfiguration>("Tutorial/TutorialConfiguration");
    // ASSERT ends the test here, since the next line dereferences config.
    ASSERT_FALSE(config.IsNull());
    const TutorialLocalData& data = config->tutorialLocalData;
    EXPECT_FLOAT_EQ(data.quorvexWelcomeGuideEntryDelay, 1.5f);
    // Three of the five entries are sampled below; adding a bubble to the shipped asset means
    // raising this count.
    EXPECT_EQ(data.chatBubbleDataDict.Count(), 5u);

    const ChatBubbleDataEntry& welcome = data.chatBubbleDataDict.At(TutorialTooltipType::TutorialWelcomeToQuorvex);
    EXPECT_EQ(welcome.localizationKey, "GAME.TUTORIAL.WELCOME_TO_QUORVEX");
    EXPECT_EQ(welcome.tooltipViewInfo.tooltipTemplateType, TooltipTemplateType::TutorialChatBubble);
    EXPECT_TRUE(welcome.tooltipViewInfo.enableTapToContinue);
    EXPECT_EQ(welcome.tooltipViewInfo.tapToContinueParams.anchorPresets, AnchorPresets::BottomCenter);
    EXPECT_FLOAT_EQ(welcome.tooltipViewInfo.tapToContinueParams.positionY, -70.0f);

    const ChatBubbleDataEntry& movement = data.chatBubbleDataDict.At(TutorialTooltipType::TutorialQuorvexMovement);
    EXPECT_FALSE(movement.tooltipViewInfo.enableTapToContinue);
    EXPECT_FLOAT_EQ(movement.tooltipPositionalParams.pivotY, 0.0f);
    EXPECT_FLOAT_EQ(movement.tooltipViewInfo.arrowParams.rotation, 180.0f);
    EXPECT_FLOAT_EQ(movement.tooltipViewInfo.arrowParams.width, 64.0f);

    const ChatBubbleDataEntry& calendar = data.chatBubbleDataDict.At(TutorialTooltipType::TutorialRookieCalendarEvent);
    EXPECT_EQ(calendar.tooltipViewInfo.tooltipTemplateType, TooltipTemplateType::RookieCalendar);
    EXPECT_TRUE(calendar.tooltipViewInfo.arrowParams.flipY);
}

TEST(TutorialConfiguration, ABadEntryNamesWhereItIs) {
    platform::Runtime runtime;
    struct Case {
        const char* fields;
        const char* error;
    };
    // The cases cover an unknown name, a repeated key and an enum number outside its range. In the
    // second, 2 and TutorialQuorvexMovement are two spellings of one key, so the clash only shows
    // once both are converted to the enum.
    for (const Case& c : {
             Case{R"({"tutorialLocalData": {"chatBubbleDataDict": {"keys": ["TutorialWelcome"], "values": [{}]}}})",
                  "unknown value \"TutorialWelcome\""},
             Case{R"({"tutorialLocalData": {"chatBubbleDataDict": {"keys": [2, "TutorialQuorvexMovement"], "values": [{}, {}]}}})",
                  "a key appears twice: TutorialQuorvexMovement"},
             Case{R"({"tutorialLocalData": {"chatBubbleDataDict": {"keys": [0], "values": [{"tooltipViewInfo": {"tooltipTemplateType": 4}}]}}})",
                  "value out of range"},
         }) {
        // A new context for each case keeps deferred work from a rejected document out of the next
        // one.
        platform::FixtureContext context("TutorialConfiguration");
        auto document = platform::FixtureJson::parse(std::string(R"({"kind": "config", "type": "TutorialConfiguration", "name": "T", "fields": )") +
                                                     c.fields + "}");
        try {
            // An error from either reading or resolving is accepted; the failure line is reached
            // only when both succeed. Exceptions of other types leave the test uncaught and fail
            // it.
            platform::FixtureReader::ReadConfig(document, context);
            context.ResolveDeferred();
            ADD_FAILURE() << "read " << c.fields;
        } catch (const platform::InvalidDataException& error) {
            // Only a fragment has to match, so the text around it may change; the full message is
            // printed on a mismatch.
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }
}
