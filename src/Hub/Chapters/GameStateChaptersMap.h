#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Hub/Chapters/ChaptersMapDependencies.h"
#include "Game/GameManager/GameStateBase.h"
#include "platform/core/Subscription.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

class ChaptersMapScreen;

// One map of three chapters, to choose the chapter the hub's play button starts. Chapter
// buttons, swipes and the arrows move the selection within the unlocked chapters; every accepted
// move is stored in the profile at once.
class GameStateChaptersMap final : public GameStateBase<GameStateChaptersMapContext> {
public:
    using Context = GameStateChaptersMapContext;
    using Dependencies = GameStateChaptersMapDependencies;

    explicit GameStateChaptersMap(Dependencies dependencies);
    ~GameStateChaptersMap() override;
    GameStateChaptersMap(const GameStateChaptersMap&) = delete;
    GameStateChaptersMap& operator=(const GameStateChaptersMap&) = delete;

    // The largest index among the configured chapters; without them, the last chapter record.
    int32_t GetMaxPlayableChapterIndex() const { return _maxPlayableChapterIndex; }
    void OnSwipe(SwipeDirection direction) { _lastSwipeDirection = direction; }

protected:
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    struct SwipeSlot;

    platform::Task<> RunState(platform::CancellationToken cancellationToken);
    void UpdateScreenData(int32_t currentSelectedChapter, int32_t currentLiveChapter, platform::CancellationToken token);
    void PresentRewardItemsIndividually(const std::string& rewardString);
    // Whether the state must end.
    platform::Task<bool> ProcessUserInput(std::string input, platform::CancellationToken token);
    void ProcessSwipe(platform::CancellationToken token);
    void SelectPosition(int32_t position, platform::CancellationToken token);
    void PreviousMap(platform::CancellationToken token);
    void NextMap(platform::CancellationToken token);
    platform::Task<> OpenMapsList(platform::CancellationToken token);
    void Close();
    void Cleanup(platform::CancellationToken token);
    ChapterData RecordOf(int32_t chapterIndex);
    std::string Localize(const std::string& key);
    void Report(const std::string& eventName, AnyMap properties);
    void AddSwipeHandler();
    void RemoveSwipeHandler();

    Dependencies _deps;
    int32_t _currentMapOneBased = 1;
    int32_t _currentChapterInMapOneBased = 1;
    int32_t _lastMapOneBased = -1;
    int32_t _maxPlayableChapterIndex = 0;
    std::optional<SwipeDirection> _lastSwipeDirection;
    platform::ObjectRef<ChaptersMapScreen> _chaptersMapScreen;
    std::optional<std::string> _lastButton;
    platform::Subscription _clickSubscription;
    std::shared_ptr<SwipeSlot> _swipeSlot;
};

}  // namespace quorvex
