#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/SelectedBottomHudComponent.h"
#include "Game/GameManager/GameStateBase.h"
#include "Messages/Analytics/Reporting.h"
#include "UI/Screens/IScreenSystem.h"

namespace quorvex {

struct GameStateMetaFeatureUnlockContext {
    // One of Store, Character, Trials and Evolve; Play has no announcement.
    SelectedBottomHudComponent selectedBottomHudComponent = SelectedBottomHudComponent::Store;

    std::string ToString() const;
};

// The full-screen announcement of a bottom-bar page open for the first time. Any tap or the back
// key closes it, also while its show animation still plays; it has no outcome.
class GameStateMetaFeatureUnlock final : public GameStateBase<GameStateMetaFeatureUnlockContext> {
public:
    using Context = GameStateMetaFeatureUnlockContext;
    using ReportHandler = platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;

    GameStateMetaFeatureUnlock(std::shared_ptr<IScreenSystem> screenSystem, std::shared_ptr<ReportHandler> report)
        : _screenSystem(std::move(screenSystem)), _report(std::move(report)) {}

    static const char* FeatureName(SelectedBottomHudComponent component);

protected:
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> Announce(platform::CancellationToken cancellationToken);

    std::shared_ptr<IScreenSystem> _screenSystem;
    std::shared_ptr<ReportHandler> _report;
};

}  // namespace quorvex
