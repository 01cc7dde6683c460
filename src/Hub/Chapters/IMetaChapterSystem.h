#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// The hub scene behind the Meta page, one per chapter, and the background downloads of the
// chapters to come.
class IMetaChapterSystem {
public:
    virtual ~IMetaChapterSystem() = default;

    // False when the chapter's download failed (the app is then being restarted).
    virtual platform::Task<bool> InitializeChapter(int32_t chapterIndex, platform::CancellationToken cancellationToken) = 0;
    // The loaded scene template, empty when cancelled.
    virtual platform::Task<platform::ObjectRef<platform::GameObject>> LoadChapterAsset(
        std::string assetName, int32_t chapterIndex, platform::CancellationToken cancellationToken) = 0;
    // Queues the background download of the chapter's two bundles that are not on the device.
    virtual void PreloadChapter(int32_t chapterIndex) = 0;
    // PreloadChapter for every chapter from 0 to chapterIndex, in that order.
    virtual void PreloadAllChaptersUpToCurrentChapter(int32_t chapterIndex) = 0;
};

}  // namespace quorvex
