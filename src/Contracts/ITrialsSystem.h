#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Data/Level/TrialData.h"
#include "Data/Level/TrialDifficulty.h"
#include "Data/Resources/IResourceGroup.h"
#include "Data/Level/TrialReward.h"
#include "Messages/Resource/Dispensing.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// One row of the hub's trials page: the map's first chapter and its display.
struct TrialChapterData {
    int32_t chapterIndex = 0;
    std::string localizedTitle;
    platform::ObjectRef<platform::Sprite> chapterBackground;
};

// Which maps have trials open, their rewards and the flags kept in the profile. A trial is named
// by the zero-based index of its map's first chapter (0, 3, 6, ...).
class ITrialsSystem {
public:
    virtual ~ITrialsSystem() = default;

    // Completed and not yet claimed: the one test before a reward may be granted.
    virtual bool IsTrialRewardAvailable(int32_t trial, TrialDifficulty difficulty) = 0;
    virtual bool IsTrialCompleted(int32_t trial, TrialDifficulty difficulty) = 0;
    virtual bool IsTrialRewardClaimed(int32_t trial, TrialDifficulty difficulty) = 0;
    virtual void MarkTrialRewardAsClaimed(int32_t trial, TrialDifficulty difficulty) = 0;
    virtual int32_t GetCurrentLiveChapter() = 0;
    virtual TrialReward GetTrialReward(int32_t chapterIndex, TrialDifficulty difficulty) = 0;
    // None when the configured reward is all zeros.
    virtual platform::Task<std::shared_ptr<IResourceGroup>> ProcessTrialReward(int32_t chapterIndex, TrialDifficulty difficulty,
                                                                               platform::CancellationToken cancellationToken) = 0;
    virtual std::vector<TrialChapterData> GetAvailableTrialChapters() = 0;
    virtual TrialData CreateTrialData(int32_t chapterIndex, TrialDifficulty difficulty) = 0;
    virtual std::string GetLocalizedChapterName(int32_t chapterIndex) = 0;
    // (unlock info text, wait-for-update text, whether every map's trial is open)
    virtual std::tuple<std::string, std::string, bool> GetTrialRequirementsText() = 0;
    virtual platform::Task<ResourceDispenseResponse> DispenseTrialReward(std::shared_ptr<IResourceGroup> group,
                                                                         platform::CancellationToken cancellationToken) = 0;
};

}  // namespace quorvex
