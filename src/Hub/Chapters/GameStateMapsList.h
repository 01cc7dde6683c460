#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Hub/Chapters/ChaptersMapDependencies.h"
#include "Game/GameManager/GameStateBase.h"
#include "platform/core/Subscription.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

class ChapterListPrefabComponent;
class MapsListScreen;

// The list of maps: a tap on an unlocked map's row selects a chapter of it and ends the list.
class GameStateMapsList final : public GameStateBase<GameStateMapsListContext> {
public:
    using Context = GameStateMapsListContext;
    using Dependencies = ChaptersMapDependencies;

    explicit GameStateMapsList(Dependencies dependencies);

protected:
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> RunState(platform::CancellationToken cancellationToken);
    void BuildRows();
    // False when cancelled.
    platform::Task<bool> WaitForInput(platform::CancellationToken cancellationToken);
    // Whether the state must end.
    bool ProcessHasInput(const std::string& buttonName, platform::CancellationToken cancellationToken);
    void Report(const std::string& eventName, AnyMap properties);
    void Cleanup();

    Dependencies _deps;
    platform::Subscription _clickSubscription;
    platform::ObjectRef<MapsListScreen> _chaptersListScreen;
    std::vector<platform::ObjectRef<ChapterListPrefabComponent>> _instantiatedComponents;
    std::optional<std::string> _lastButtonEvent;
};

}  // namespace quorvex
