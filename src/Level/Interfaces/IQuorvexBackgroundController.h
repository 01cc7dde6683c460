#pragma once

#include <memory>

#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Level/Interfaces/IChapterConfiguration.h"
#include "Messages/PlayerState/Chapter.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace quorvex {

// The endless level background, a component on the game scene's background node.
class IQuorvexBackgroundController {
public:
    using CurrentChapterHandler = platform::IRequestHandler<GetCurrentChapterIndexRequest, GetCurrentChapterIndexResponse>;

    virtual ~IQuorvexBackgroundController() = default;
    virtual void SetReferences(std::shared_ptr<CurrentChapterHandler> currentChapter,
                               std::shared_ptr<const IChapterConfiguration> chapterConfiguration) = 0;
    // Builds the current chapter's background under the object and updates the map until cancelled.
    virtual platform::Task<> InitializeBackgroundController(platform::GameObject* parent, platform::CancellationToken token) = 0;
    // Stops the map update and removes the tiles.
    virtual void StopMapUpdate() = 0;
    // The node the map update follows.
    virtual void SetCameraTransform(platform::Transform* camera) = 0;
};

}  // namespace quorvex
