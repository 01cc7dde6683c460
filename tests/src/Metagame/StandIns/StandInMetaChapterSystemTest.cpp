#include "Metagame/StandIns/StandInMetaChapterSystem.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../MetagameFakes.h"

using namespace quorvex;

namespace {

struct ChapterStandInTest : ::testing::Test {
    metafakes::CallLog log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<metafakes::Bundles> bundles = std::make_shared<metafakes::Bundles>(log);
    std::shared_ptr<metafakes::Chapters> chapters = std::make_shared<metafakes::Chapters>();
    StandInMetaChapterSystem system{chapters, bundles};
};

}  // namespace

TEST_F(ChapterStandInTest, PreloadingQueuesOnlyTheMissingBundlesOfChaptersThatExist) {
    // Chapters 0 and 1 exist, so asking up to 3 stops at 1; level_0 is already on the device,
    // which leaves three of the four bundles.
    chapters->count = 2;
    bundles->onDevice = {"level_0"};
    system.PreloadAllChaptersUpToCurrentChapter(3);
    EXPECT_EQ(*log, (std::vector<std::string>{"preload ChapterAssets/meta_0", "preload ChapterAssets/meta_1",
                                              "preload ChapterAssets/level_1"}));
    log->clear();
    // A negative chapter number is ignored and queues nothing.
    system.PreloadChapter(-1);
    EXPECT_TRUE(log->empty());
}

TEST_F(ChapterStandInTest, AChapterInitialisesAtOnceWithoutAScene) {
    auto initialized = system.InitializeChapter(0, {});
    ASSERT_TRUE(initialized.IsCompleted());
    EXPECT_TRUE(initialized.GetResult());
    auto loaded = system.LoadChapterAsset("meta_0", 0, {});
    ASSERT_TRUE(loaded.IsCompleted());
    EXPECT_TRUE(loaded.GetResult().IsNull());
}
