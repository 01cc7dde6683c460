/*
 * Decides whether an enemy gets an intro and lets one intro run at a time. IntroduceEnemy drops a
 * request, starts it by raising _isIntroWIP, or queues it; DoRecursiveEnemyIntro waits for that
 * flag to fall and feeds the queue back through IntroduceEnemy. InitializeEnemyIntroduction fills
 * the screen from the enemy fields stored by IntroduceEnemy, so it has to run after it.
 */
#include "Level/Enemies/EnemyIntroSystem.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/compat/Format.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Constants/LocXKeys.h"
#include "Data/Enemies/EnemyNames.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"
#include "Utils/LocXFormatter.h"

namespace quorvex {

namespace {

std::string UpperCase(std::string text) {
    // The unsigned char parameter matters: std::toupper is undefined for negative values, which a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

// The key is upper-cased after formatting, so the fixed part of the format changes along with the
// enum name.
std::string EnemyIntroSystem::TypeKey(EnemyType type) { return UpperCase(platform::Format(LocXKeys::ENEMY_TYPE_FORMAT, ToString(type))); }

std::string EnemyIntroSystem::StyleKey(EnemyStyle style) {
    return UpperCase(platform::Format(LocXKeys::ENEMY_STYLE_FORMAT, ToString(style)));
}

EnemyIntroSystem::EnemyIntroSystem(
    Handler<LocalizedStringRequest, LocalizedStringResponse> localizationHandler,
    platform::ObjectRef<EnemyIntroConfiguration> config,
    Handler<PlayerStateHasIntroducedEnemyRequest, PlayerStateHasIntroducedEnemyResponse> hasIntroducedEnemyHandler,
    Handler<PlayerStateIntroduceIntroEnemyRequest, PlayerStateIntroduceIntroEnemyResponse> introduceEnemyHandler,
    Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse> analyticsHandler,
    Handler<PlayerStateGetAllIntroducedEnemiesRequest, PlayerStateGetAllIntroducedEnemiesResponse> getAllIntroducedEnemiesHandler)
    : _localizationHandler(std::move(localizationHandler)),
      _config(std::move(config)),
      _hasIntroducedEnemyHandler(std::move(hasIntroducedEnemyHandler)),
      _introduceEnemyHandler(std::move(introduceEnemyHandler)),
      _analyticsHandler(std::move(analyticsHandler)),
      _getAllIntroducedEnemiesHandler(std::move(getAllIntroducedEnemiesHandler)) {}

void EnemyIntroSystem::IntroduceEnemy(const std::string& enemyId, EnemyStyle enemyStyle, EnemyType enemyType,
                                      ElementType elementType) {
    if (_isFeatureDisabled) return;
    _enemyId = enemyId;
    _enemyStyle = enemyStyle;
    _enemyType = enemyType;
    _elementType = elementType;
    // Asked per id and element, so the same enemy with another element counts as new. Queued
    // entries pass here again on their turn, which drops those recorded in the meantime.
    if (_hasIntroducedEnemyHandler->Invoke({enemyId, elementType}).hasIntroducedEnemy) return;
    if (_isIntroWIP) {
        _waitingIntroductionList.push_back({enemyId, enemyStyle, enemyType, elementType});
        // Size 1 means the list was empty before this push, so this entry starts the loop. A
        // second entry makes the size 2 and is left to the loop already running.
        if (_waitingIntroductionList.size() == 1) {
            TaskExtensions::Forget(platform::SuppressCancellationThrow(DoRecursiveEnemyIntro(_cts.Token())),
                                   ForgetContexts::EnemyIntroSystem1);
        }
        return;
    }
    // Without data the flag stays false and the method returns before the enemy is recorded or
    // reported, so a later request checks again.
    _isIntroWIP = HasEnemyIntroData(enemyId, elementType);
    if (!_isIntroWIP) return;
    _introduceEnemyHandler->Invoke({enemyId, elementType});

    AnyMap properties;
    // This handler may be empty; the event is then sent without the list. Ids "a" and "b" give "a,
    // b".
    if (_getAllIntroducedEnemiesHandler) {
        const auto ids = _getAllIntroducedEnemiesHandler->Invoke({}).enemyIds;
        std::string list;
        for (size_t i = 0; i < ids.size(); ++i) list += (i == 0 ? "" : ", ") + ids[i];
        properties["enemy_intro_list"] = list;
    }
    _analyticsHandler->Invoke({"enemy_intro_unlocked", properties, false});
}

// Tests both lookup levels, and a null config too, because At is used on them without a check in
// InitializeEnemyIntroduction.
bool EnemyIntroSystem::HasEnemyIntroData(const std::string& enemyId, ElementType elementType) const {
    const auto* config = _config.Get();
    if (!config || !config->enemyIntroDic.ContainsKey(enemyId)) {
        GameLogger::LogWarning("[EnemyIntroSystem] : I could not find " + enemyId + " in EnemyIntroConfiguration");
        return false;
    }
    if (!config->enemyIntroDic.At(enemyId).enemyDataByElement.ContainsKey(elementType)) {
        GameLogger::LogWarning(platform::Format("[{0}] : I could not find element type: {1} in {2} at {3}", "EnemyIntroSystem",
                                                ToString(elementType), "EnemyIntroConfiguration", enemyId));
        return false;
    }
    return true;
}

std::string EnemyIntroSystem::Localize(const std::string& key) const {
    return _localizationHandler->Invoke(LocalizedStringRequest(key)).localizedText;
}

void EnemyIntroSystem::InitializeEnemyIntroduction(std::shared_ptr<IQuorvexEnemyIntroScreen> introScreen) {
    const auto& data = _config->enemyIntroDic.At(_enemyId).enemyDataByElement.At(_elementType);
    const std::string name = Localize(data.enemyNameLocX);
    const std::string description = Localize(data.enemyDescriptionLocX);
    const std::string kind = Localize(TypeKey(_enemyType));
    const std::string style = Localize(StyleKey(_enemyStyle));
    // The localized text serves as the pattern, filled with the type first and the style second.
    const std::string introLine =
        LocXFormatter::Format(LocXKeys::INTRO_ENEMY_TYPE, Localize(LocXKeys::INTRO_ENEMY_TYPE), kind, style);
    introScreen->SetEnemyIntro(name, description, _enemyType, _elementType, data.enemySprite, introLine);
}

void EnemyIntroSystem::Dispose() {
    // Cancelling first ends the queue loop, whose token comes from this source;
    // SuppressCancellationThrow keeps that from surfacing as an error.
    _cts.Cancel();
    _cts.Dispose();
}

platform::Task<> EnemyIntroSystem::DoRecursiveEnemyIntro(platform::CancellationToken cancellationToken) {
    // Keeps the system alive while the coroutine is suspended, since the wait below captures a raw
    // this. The system must therefore be owned by a shared_ptr.
    const auto self = shared_from_this();
    while (!cancellationToken.IsCancellationRequested() && !_waitingIntroductionList.empty()) {
        auto introClosed = platform::WaitUntil([this] { return !_isIntroWIP; }, cancellationToken);
        co_await introClosed;
        // A copy, because IntroduceEnemy takes the id by reference and may grow the list, which
        // would invalidate a reference into it.
        const IntroEnemyData next = _waitingIntroductionList.front();
        IntroduceEnemy(next._enemyId, next._enemyStyle, next._enemyType, next._elementType);
        // The entry stays listed during the call, so a request pushed meanwhile does not see size
        // 1 and starts no second loop.
        _waitingIntroductionList.erase(_waitingIntroductionList.begin());
        co_await platform::NextFrame(cancellationToken);
    }
}

}  // namespace quorvex
