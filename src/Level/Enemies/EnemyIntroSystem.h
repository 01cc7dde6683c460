/*
 * Keeps the books for first-time enemy introductions: the fields of one current intro, a list of
 * those waiting, and two flags, one for an intro in progress and one for the feature being off.
 * Player state, localization and analytics are reached through request handlers given to the
 * constructor. Callers hand in the intro screen, report enemies, poll the progress flag and clear
 * it for the next intro, while a cancellable task serves the waiting entries.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Level/Enemies/EnemyIntroConfiguration.h"
#include "Level/Enemies/IEnemyIntroSystem.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/App/Localization.h"
#include "Messages/PlayerState/Enemies.h"

namespace quorvex {

// Introduces each enemy id and element once per profile: the first kill (or a boss's entrance)
// of a new one marks it pending for the overlay, and later new ones queue behind it.
class EnemyIntroSystem : public IEnemyIntroSystem, public std::enable_shared_from_this<EnemyIntroSystem> {
public:
    // Shared ownership: each handler stays alive at least as long as this system holds it.
    template <typename Request, typename Response>
    using Handler = std::shared_ptr<platform::IRequestHandler<Request, Response>>;

    EnemyIntroSystem(Handler<LocalizedStringRequest, LocalizedStringResponse> localizationHandler,
                     platform::ObjectRef<EnemyIntroConfiguration> config,
                     Handler<PlayerStateHasIntroducedEnemyRequest, PlayerStateHasIntroducedEnemyResponse> hasIntroducedEnemyHandler,
                     Handler<PlayerStateIntroduceIntroEnemyRequest, PlayerStateIntroduceIntroEnemyResponse> introduceEnemyHandler,
                     Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse> analyticsHandler,
                     Handler<PlayerStateGetAllIntroducedEnemiesRequest, PlayerStateGetAllIntroducedEnemiesResponse>
                         getAllIntroducedEnemiesHandler);

    // The keys of the intro line's kind and style texts.
    static std::string TypeKey(EnemyType type);
    static std::string StyleKey(EnemyStyle style);

    void IntroduceEnemy(const std::string& enemyId, EnemyStyle enemyStyle, EnemyType enemyType,
                        ElementType elementType) override;
    // Returns the progress flag itself, so true means an intro is under way; SetReadyForNewIntro
    // turns it false again.
    bool IsReadyForIntroNewEnemy() override { return _isIntroWIP; }
    // Just clears the flag; the waiting list is left as it is.
    void SetReadyForNewIntro() override { _isIntroWIP = false; }
    // The class has no member for the screen, so later calls cannot reach it through this object.
    void InitializeEnemyIntroduction(std::shared_ptr<IQuorvexEnemyIntroScreen> introScreen) override;
    // The interface offers no call that switches the feature on again.
    void DisableFeature() override { _isFeatureDisabled = true; }
    // Cancelled before disposal, so that a queue still waiting ends instead of outliving the scope.
    void Dispose() override;

private:
    // Owns a copy of the id, so a waiting entry does not depend on the string its caller passed.
    struct IntroEnemyData {
        std::string _enemyId;
        EnemyStyle _enemyStyle;
        EnemyType _enemyType;
        ElementType _elementType;
    };

    // Looks up by id and element; style and type take no part in telling two intros apart.
    bool HasEnemyIntroData(const std::string& enemyId, ElementType elementType) const;
    std::string Localize(const std::string& key) const;
    // May still be waiting after its caller has returned. Keeping the object alive through
    // shared_from_this requires that a shared_ptr already owns it.
    platform::Task<> DoRecursiveEnemyIntro(platform::CancellationToken cancellationToken);

    Handler<LocalizedStringRequest, LocalizedStringResponse> _localizationHandler;
    platform::ObjectRef<EnemyIntroConfiguration> _config;
    Handler<PlayerStateHasIntroducedEnemyRequest, PlayerStateHasIntroducedEnemyResponse> _hasIntroducedEnemyHandler;
    Handler<PlayerStateIntroduceIntroEnemyRequest, PlayerStateIntroduceIntroEnemyResponse> _introduceEnemyHandler;
    Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse> _analyticsHandler;
    Handler<PlayerStateGetAllIntroducedEnemiesRequest, PlayerStateGetAllIntroducedEnemiesResponse>
        _getAllIntroducedEnemiesHandler;
    std::vector<IntroEnemyData> _waitingIntroductionList;
    platform::CancellationTokenSource _cts;
    bool _isIntroWIP = false;
    // These four mirror IntroEnemyData; the enum defaults are mere starting values and stand for
    // no enemy while the id is empty.
    std::string _enemyId;
    EnemyStyle _enemyStyle = EnemyStyle::Melee;
    EnemyType _enemyType = EnemyType::Basic;
    ElementType _elementType = ElementType::Plant;
    bool _isFeatureDisabled = false;
};

}  // namespace quorvex
