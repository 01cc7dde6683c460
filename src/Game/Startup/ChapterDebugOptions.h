#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/devpanel/OptionContainer.h"
#include "platform/di/Container.h"

namespace quorvex {

// The chapter page of the developer panel: "Chapters/PlayChapter=M-C" makes the profile's live and
// selected chapter that chapter, so the next level to start (on a first start, the opening level)
// is that chapter's. A chapter past the first also counts the first three matches as played, so it
// plays as it would for a player who got there, without the first matches' safeguards.
class ChapterDebugOptions final : public platform::OptionContainer {
public:
    explicit ChapterDebugOptions(std::shared_ptr<platform::Container> container);

    // ArgumentException for an id that is not "M-C" with both numbers from 1, or past the last chapter.
    void PlayChapter(const std::string& chapterId);
    std::string CurrentChapter() const;

    // The zero-based index of "M-C", or -1 when the text is not of that form.
    static int32_t ParseChapterIndex(const std::string& chapterId);

private:
    std::shared_ptr<platform::Container> _container;
};

}  // namespace quorvex
