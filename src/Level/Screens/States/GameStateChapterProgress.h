/*
 * Declares the state that shows chapter progress after a level, with the per-run values and the
 * services it needs. The context carries the times and chapter index of one run, while
 * Dependencies is given at construction and kept by value. OnRun enters the private coroutine
 * RunProgress, whose helpers share _screen; that field, _clickSubscription and _lastButtonEvent
 * hold the state of a single run, so runs on one object must not overlap.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/Resources/IResourceGroup.h"
#include "Contracts/IResourceView.h"
#include "Data/RemoteX/ChapterData.h"
#include "DataSource/IDataSource.h"
#include "Game/GameManager/GameStateBase.h"
#include "Messages/App/ChildScopes.h"
#include "Messages/App/Localization.h"
#include "Messages/PlayerState/Chapter.h"
#include "Messages/Resource/Conversion.h"
#include "Messages/Resource/Presentation.h"
#include "Messages/UI/Screens.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"
#include "UI/Screens/IScreenSystem.h"
#include "Utils/IRandomSource.h"
#include "platform/core/Subscription.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// Forward declarations suffice here because the members hold these types only through an object
// reference and a shared pointer; the source file includes the full definitions.
class ChapterLoseTipsConfiguration;
class ChapterProgressScreen;

struct GameStateChapterProgressContext {
    std::shared_ptr<IScreenSystem> screenSystem;
    // Passed to the progress bar together with the value below: with 90 cached and 150 here, the
    // bar gets 150 and 90, in that order.
    int32_t bestTimeInSeconds = 0;
    // The best time before this level; the bar fills from it.
    int32_t cachedBestTimeInSeconds = 0;
    // Zero-based: with five chapters the last is 4, which is why IsGameWon compares index + 1 with
    // the chapter count.
    int32_t selectedChapterIndexToUse = 0;
};

// A chapter's time objectives after a level, with the rewards of each and a tip; it grants
// nothing and ends on "NextButton".
class GameStateChapterProgress final : public GameStateBase<GameStateChapterProgressContext> {
public:
    using Context = GameStateChapterProgressContext;
    using ScopeFetcher = platform::IRequestHandler<FetchScopeRequest, FetchScopeResponse>;
    using LocalizationHandler = platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>;
    using PresentHandler = platform::IRequestHandler<ResourcePresentRequest, ResourcePresentResponse>;
    using LiveChapterHandler =
        platform::IRequestHandler<PlayerStateGetCurrentLiveChapterRequest, PlayerStateGetCurrentLiveChapterResponse>;
    using SquashHandler = platform::IRequestHandler<ResourceSquashConvertRequest, ResourceSquashConvertResponse>;

    // Without a squash handler the parsed rewards are flattened into one list of items; without a
    // presenter the slots stay empty.
    struct Dependencies {
        // Apart from presentHandler and squashHandler, these are used without a null check and
        // must be set.
        std::shared_ptr<LocalizationHandler> localizationHandler;
        std::shared_ptr<PresentHandler> presentHandler;
        std::shared_ptr<ScopeFetcher> scopeFetcher;
        std::shared_ptr<LiveChapterHandler> liveChapterHandler;
        // IPlayerStateSystem::GetIsLastChapterCompleted.
        std::function<bool()> isLastChapterCompleted;
        std::shared_ptr<IResourceParserSystem> resourceParser;
        std::shared_ptr<SquashHandler> squashHandler;
        std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber;
        std::shared_ptr<IDataSource<ChapterData>> chapterDataSource;
        std::shared_ptr<const ChapterLoseTipsConfiguration> loseTipsConfiguration;
        std::shared_ptr<IRandomSource> randomSource;
    };

    explicit GameStateChapterProgress(Dependencies dependencies);
    ~GameStateChapterProgress() override;

    // An exact, case-sensitive match; true ends the wait loop in RunProgress, false makes it wait
    // for another click.
    static bool ProcessUserInput(const ButtonClickedMessage& message) { return message.buttonName == "NextButton"; }

protected:
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> RunProgress(platform::CancellationToken cancellationToken);
    bool IsGameWon();
    // rewardIndex runs from 1 to 3 and selects the objective; an empty rewardBase presents nothing
    // for it.
    void PresentRewards(int32_t rewardIndex, const std::string& rewardBase);
    std::vector<std::shared_ptr<IResourceView>> PresentImmediate(platform::Transform* parent,
                                                                 std::shared_ptr<IResourceGroup> group);
    // Runs at both the normal and the failing end of RunProgress, so it accepts a screen that has
    // already been destroyed.
    void Cleanup(platform::CancellationToken cancellationToken);

    Dependencies _deps;
    platform::Subscription _clickSubscription;
    platform::ObjectRef<ChapterProgressScreen> _screen;
    // Holds at most one click: the callback overwrites it and the loop empties it, so only the
    // latest click counts.
    std::optional<ButtonClickedMessage> _lastButtonEvent;
};

}  // namespace quorvex
