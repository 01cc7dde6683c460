#pragma once

#include <functional>
#include <memory>

#include "Contracts/IHudScreen.h"
#include "Contracts/IResourceHudScreen.h"
#include "Data/Presentation/RewardPresentationDataBase.h"
#include "Utils/IResourceLocatorsController.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// Shows rewards that have just been granted and completes each reward's handle as it lands on its
// counter. The record's type picks the form: a reward screen with tap to collect, rewards flying
// from given positions, or floating texts.
class IRewardViewSystem {
public:
    using BadgesTask = std::function<platform::Task<>(platform::CancellationToken)>;

    virtual ~IRewardViewSystem() = default;

    virtual platform::Task<> Present(std::shared_ptr<RewardPresentationDataBase> presentationDataBase,
                                     std::shared_ptr<IResourceLocatorsController> resourceLocatorsController,
                                     std::shared_ptr<IResourceHudScreen> resourceHudScreen,
                                     std::shared_ptr<IHudScreen> hudScreen, std::shared_ptr<IHudScreen> bottomHudScreen,
                                     BadgesTask showBadgesTask, BadgesTask hideBadgesTask,
                                     std::function<void()> onTapToCollectPressedMethod, bool hideUIOnCompletion,
                                     platform::CancellationToken cancellationToken) = 0;
    virtual void Dispose() = 0;
};

}  // namespace quorvex
