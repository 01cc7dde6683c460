/*
 * Checks that the base presentation type and two others, each held through a shared pointer to the
 * base, answer their own animation type, and that these enum members keep the numbers 0, 1 and 2.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Data/Presentation/FlyTextPresentationData.h"
#include "Data/Presentation/GenericWithoutScreenPresentationData.h"
#include "Data/Presentation/RewardPresentationDataBase.h"

using namespace quorvex;

TEST(RewardPresentationData, EachKindAnswersItsOwnAnimationTypeThroughTheBase) {
    struct Case {
        std::shared_ptr<RewardPresentationDataBase> data;
        ResourcePresentationAnimationType expected;
        int32_t number;
    };
    const Case cases[] = {
        {std::make_shared<RewardPresentationDataBase>(), ResourcePresentationAnimationType::GenericWithScreen, 0},
        {std::make_shared<FlyTextPresentationData>(), ResourcePresentationAnimationType::FlyText, 1},
        {std::make_shared<GenericWithoutScreenPresentationData>(), ResourcePresentationAnimationType::GenericWithoutScreen, 2},
    };
    for (const auto& c : cases) {
        // The number is added to the failure text so that it tells which row of the table failed.
        EXPECT_EQ(c.data->GetPresentationAnimationType(), c.expected) << c.number;
        EXPECT_EQ(static_cast<int32_t>(c.data->GetPresentationAnimationType()), c.number);
    }
}
