#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/devpanel/OptionContainer.h"
#include "platform/di/Container.h"

#include "Data/PlayerRecords/PlayerState.h"

namespace quorvex {

// The chapter page of the developer panel: "Chapters/PlayChapter=M-C" makes the profile's live and
// selected chapter that chapter and starts the app over, so its first level is that chapter's. A
// chapter past the first also counts the first three matches as played, so it plays as it would
// for a player who got there, without the first matches' safeguards.
class ChapterDebugOptions final : public platform::OptionContainer {
public:
    struct Services {
        std::function<PlayerState()> getState;
        std::function<void(const PlayerState&)> overwriteState;
        // The zero-based index of the last chapter that can be played.
        std::function<int32_t()> lastChapterIndex;
        std::function<void()> resetApp;
    };

    explicit ChapterDebugOptions(Services services);
    // The services as the game scope resolves them when the option is used.
    static std::shared_ptr<ChapterDebugOptions> FromContainer(std::shared_ptr<platform::Container> container);

    // ArgumentException for an id that is not "M-C" with both numbers from 1, or past the last chapter.
    void PlayChapter(const std::string& chapterId);
    std::string CurrentChapter() const;

    // The zero-based index of "M-C", or -1 when the text is not of that form.
    static int32_t ParseChapterIndex(const std::string& chapterId);

private:
    Services _services;
};

}  // namespace quorvex
