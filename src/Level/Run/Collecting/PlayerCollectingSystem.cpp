/*
 * Turns drops that the player touches into experience, coins, health and other pickups. Contacts
 * with glomites go to ProcessGlomiteDrop, which queues their value at once and flies the drop in
 * separately; other contacts go to CollectDrop, which pays coins and health after the flight.
 * ProgressLoop drains the queue, moves the bar and completes tiers, keeping tier and progress in
 * the shared level state. Inject must run first, because it creates the cancellation source, the
 * contact subscriptions and the loop. A completed tier holds the loop until SetTierCompletion is
 * called with false.
 */
#include "Level/Run/Collecting/PlayerCollectingSystem.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "platform/Exceptions.h"
#include "platform/compat/Math.h"
#include "platform/compat/Random.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Constants/LocXKeys.h"
#include "Level/Scene/QuorvexPickupFlyTextController.h"
#include "Level/Scene/PlayerView.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"
#include "Constants/AudioNames.h"

namespace quorvex {

namespace {

using QuestEvent = QuestTrackingMessage::QuestEventType;

struct PickupPresentation {
    const char* sound;
    const char* textKey;
};

// An empty result means the type is no timed or health pickup. CollectDrop then pays nothing for
// it, but still clears its pending entry and publishes the collected message.
std::optional<PickupPresentation> PresentationOf(BakedDropType type) {
    switch (type) {
        case BakedDropType::Armor: return PickupPresentation{AudioNames::PICKUP_ARMOR, "PICKUP.TEXT_ARMOR"};
        case BakedDropType::Speed: return PickupPresentation{AudioNames::PICKUP_MAGNET, "PICKUP.TEXT_SPEED"};
        case BakedDropType::Health: return PickupPresentation{AudioNames::PICKUP_HEALTH, "PICKUP.TEXT_HEALTH"};
        case BakedDropType::Freeze: return PickupPresentation{AudioNames::PICKUP_FREEZE, LocXKeys::PICKUP_TEXT_FREEZE};
        case BakedDropType::Invincibility: return PickupPresentation{AudioNames::PICKUP_INVINCIBILITY, "PICKUP.TEXT_INVINCIBILITY"};
        case BakedDropType::Attack: return PickupPresentation{AudioNames::PICKUP_DOUBLEDAMAGE, "PICKUP.TEXT_DAMAGEDOUBLED"};
        default: return std::nullopt;
    }
}

// Keep this in step with CoinBounds, whose default branch treats whatever is not Coins or
// CoinPurse as a chest.
bool IsCoins(BakedDropType type) {
    return type == BakedDropType::Coins || type == BakedDropType::CoinPurse || type == BakedDropType::CoinChest;
}

// The range a coin drop pays from, before the gold bonus.
std::pair<float, float> CoinBounds(BakedDropType type, const ValueRange& coinsRange, float p1, float p2) {
    const float m = static_cast<float>(coinsRange.min);
    // A maximum below the minimum gives a span of 0, so each coin drop then pays from the minimum.
    const float span = std::max(0.0f, static_cast<float>(coinsRange.max) - m);
    float lo = 0.0f;
    float hi = 0.0f;
    // The three kinds take neighbouring slices of the range. For 100 to 1100 with p1 = 10 and p2 =
    // 40, Coins pays 110 to 200, CoinPurse 200 to 500 and the chest 500 to 1100.
    switch (type) {
        case BakedDropType::Coins:
            lo = m + span * std::min(p1, 1.0f) / 100.0f;
            hi = m + span * p1 / 100.0f;
            break;
        case BakedDropType::CoinPurse:
            lo = m + span * p1 / 100.0f;
            hi = m + span * p2 / 100.0f;
            break;
        default:
            lo = m + span * p2 / 100.0f;
            hi = m + span;
            break;
    }
    // The caller caps p2 at 100 but not p1. With p1 = 120 a purse would start above its end, so
    // the end is raised to the start.
    return {lo, std::max(lo, hi)};
}

}  // namespace

PlayerCollectingSystem::PlayerCollectingSystem(Dependencies dependencies) : _deps(std::move(dependencies)) {
    if (_deps.powerupChosenSubscriber) {
        // The message may arrive before Inject; the component references are still empty then and
        // OnPowerupChosen passes over them.
        _powerupChosenMessage = _deps.powerupChosenSubscriber->Subscribe(
            [this](const PowerupChosenMessage& message) { OnPowerupChosen(message); });
    }
}

// ProgressLoop holds a shared pointer to the system, so the destructor cannot run while the loop
// does. An explicit Dispose is what ends the loop.
PlayerCollectingSystem::~PlayerCollectingSystem() { Dispose(); }

void PlayerCollectingSystem::Inject(std::shared_ptr<LevelState> levelState, platform::ObjectRef<PlayerView> playerView,
                                    std::shared_ptr<IGlomitesProgressBar> progressBar,
                                    platform::ObjectRef<PlayerCollectingView> playerCollectingView) {
    _levelState = std::move(levelState);
    _playerView = std::move(playerView);
    _progressBarWidget = std::move(progressBar);
    _playerCollectingView = std::move(playerCollectingView);
    if (_deps.sceneSystem) _pickupFlyTextController = _deps.sceneSystem->GetPickupFlyTextController();
    // Created before StartUp, which hands its token to the loop.
    _systemCts.emplace();
    SetUpComponents();
    StartUp();
}

void PlayerCollectingSystem::SetUpComponents() {
    // Leaving here keeps both components unset, and StartUp then returns before it subscribes or
    // starts the loop.
    if (!_playerView || !_progressBarWidget) return;
    const float magnet = _deps.playerStatsSystem->GetStat(PlayerStats::MagnetRange);
    auto* player = _playerView->gameObject();
    _glomitesCollectingComponent = player->FindInChildren<PlayerGlomitesCollectingComponent>(true);
    if (auto* glomites = _glomitesCollectingComponent.Get()) {
        if (magnet > 0.0f) glomites->EnlargeMagnetRange(magnet);
    } else {
        GameLogger::LogWarning("PlayerCollectingSystem : Failed to get PlayerGlomitesCollectingComponent");
    }
    _genericCollectingComponent = player->FindInChildren<PlayerGenericCollectingComponent>(true);
    if (auto* generic = _genericCollectingComponent.Get()) {
        if (magnet > 0.0f) generic->EnlargeMagnetRange(magnet);
    } else {
        GameLogger::LogWarning("PlayerCollectingSystem : Failed to get PlayerGenericCollectingComponent");
    }
}

void PlayerCollectingSystem::StartUp() {
    // Checked before anything else starts, since GetTierRequirement indexes into the list and
    // needs at least one entry.
    const auto* config = _deps.glomitesConfig.Get();
    if (!config || config->tierRequirementDataList.empty())
        throw platform::NullReferenceException("PlayerCollectingSystem : GlomitesTiersConfiguration is empty or null!");
    // A tier needing nothing would complete every frame for ever.
    for (float requirement : config->tierRequirementDataList) {
        // Written as a negated comparison so that a NaN requirement is refused as well.
        if (!(requirement > 0.0f))
            throw platform::ArgumentException(
                "PlayerCollectingSystem : GlomitesTiersConfiguration holds a tier requirement of 0 or less!");
    }
    // Both components are needed: if one is missing, neither contact is subscribed and the loop
    // does not start.
    if (!_glomitesCollectingComponent || !_genericCollectingComponent) return;

    // The callbacks capture a bare this, so the returned handles are kept in fields and dropped in
    // Dispose.
    _glomitesContactHandler = _glomitesCollectingComponent->OnTriggerEnterGlomites.Subscribe(
        [this](platform::Transform* glomite) { OnGlomiteContact(glomite); });
    _genericContactHandler = _genericCollectingComponent->OnTriggerEnterGeneric.Subscribe(
        [this](platform::Transform* item) { OnGenericContact(item); });
    if (auto* view = _playerCollectingView.Get()) view->Inject(_deps.collectingAnimationConfiguration);

    TaskExtensions::Forget(platform::SuppressCancellationThrow(ProgressLoop(_systemCts->Token())), "");
    RefreshTierText();
    if (_levelState && _levelState->playerRelatedData) {
        const float saved = _levelState->playerRelatedData->playerCurrentTierProgress;
        if (saved > 0.0f) {
            // Saved progress is replayed through the queue so that the bar fills from zero. The
            // stored value must be cleared first: with 30 saved, the loop would otherwise add 30
            // to 30.
            SetProgress(0.0f);
            _glomitesQueue.push_back(saved);
        }
    }
}

void PlayerCollectingSystem::OnPowerupChosen(const PowerupChosenMessage& message) {
    if (message.powerupId != PowerupId::Magnet || !_deps.playerStatsSystem) return;
    // Reads the stat at the moment of the message, so the stat must already be raised when the
    // message is published.
    const float magnet = _deps.playerStatsSystem->GetStat(PlayerStats::MagnetRange);
    if (magnet <= 0.0f) return;
    if (auto* glomites = _glomitesCollectingComponent.Get()) glomites->EnlargeMagnetRange(magnet);
    if (auto* generic = _genericCollectingComponent.Get()) generic->EnlargeMagnetRange(magnet);
}

void PlayerCollectingSystem::AddGlomites(BakedDropType dropType) {
    // Queues the plain configured value, without the experience bonus or the doubling that
    // ProcessGlomiteDrop applies.
    _glomitesQueue.push_back(_deps.glomitesConfig->GetGlomiteValue(dropType));
}

// Queues just the missing part. With a requirement of 50 and progress of 30 it adds 20, and a
// total equal to the requirement completes the tier. Values already in the queue come on top.
void PlayerCollectingSystem::CompleteGlomiteTier() { _glomitesQueue.push_back(GetCurrentTierRequirement() - GetProgress()); }

void PlayerCollectingSystem::SetTierCompletion(bool shouldBeCompleted, bool shouldResetProgressBar) {
    // While progress is stopped the whole call is ignored: the flag, the message and the bar all
    // stay as they are.
    if (_shouldStopGlomiteProgress) return;
    // Set before publishing, so a subscriber that answers at once with false is not overwritten
    // and the hold ends immediately.
    _isGlomiteTierCompleted = shouldBeCompleted;
    if (shouldBeCompleted && _deps.glomiteTierCompletedPublisher)
        _deps.glomiteTierCompletedPublisher->Publish({GetTier()});
    if (shouldResetProgressBar && _progressBarWidget) _progressBarWidget->SetDirectorWrapModeNone();
}

// Empties the bar and drops queued values but keeps the tier, unlike ResetAllGlomiteTiers.
void PlayerCollectingSystem::ResetGlomiteTier() {
    SetProgress(0.0f);
    _glomitesQueue.clear();
    if (_progressBarWidget) _progressBarWidget->SetProgress(0.0f, platform::Math::TruncateTo<int32_t>(GetCurrentTierRequirement()));
    RefreshTierText();
}

void PlayerCollectingSystem::ResetAllGlomiteTiers() {
    _glomitesQueue.clear();
    SetTier(0);
    SetProgress(0.0f);
    // Asks for tier 0 directly, because GetCurrentTierRequirement answers -1 when there is no
    // level state.
    if (_progressBarWidget)
        _progressBarWidget->SetProgress(0.0f, platform::Math::TruncateTo<int32_t>(_deps.glomitesConfig->GetTierRequirement(0)));
    RefreshTierText();
}

void PlayerCollectingSystem::ResetLuckyChest() {
    _hadPlayerInteractedWithLuckyChest = false;
    _forcedArrows = 0;
}

void PlayerCollectingSystem::SetParentOverriderForProgressBar() {
    auto* bar = _progressBarWidget ? _progressBarWidget->GetTransform() : nullptr;
    // The parent has to be read before the handler moves the bar; ReparentProgressBar hands it
    // back later, so the two calls belong together in this order.
    _progressBarOldParent = bar ? bar->parent() : nullptr;
    if (_deps.uiParentOverriderHandler) _deps.uiParentOverriderHandler->Invoke({false, bar});
}

void PlayerCollectingSystem::ReparentProgressBar() {
    auto* bar = _progressBarWidget ? _progressBarWidget->GetTransform() : nullptr;
    if (!bar) return;
    if (_deps.uiReparentOverriderHandler) _deps.uiReparentOverriderHandler->Invoke({_progressBarOldParent, bar});
    // The bar returns as the first child of its parent, whatever place it had before.
    bar->SetAsFirstSibling();
}

float PlayerCollectingSystem::GetCurrentTierRequirement() {
    // The value -1 marks a missing level state; GetProgress and GetTier use the same mark.
    if (!_levelState || !_levelState->playerRelatedData) return -1.0f;
    return _deps.glomitesConfig->GetTierRequirement(_levelState->playerRelatedData->playerCurrentTier);
}

void PlayerCollectingSystem::CollectAllGlomites() {
    auto* player = GetPlayerTransform();
    const platform::Vector3 at = player ? player->position() : platform::Vector3{};
    for (const auto& drop : _deps.playerDropSystem->GetCurrentDrops()) {
        auto* live = drop.Get();
        if (!live || !IsGlomite(live->GetDropType())) continue;
        // Marked pending before the flight starts, so touching the drop on its way does not queue
        // its value a second time.
        _pendingDropPickups.push_back(live->GetGuid());
        const auto position = live->transform()->position();
        // Measured in x and y alone, so a difference in depth does not lengthen the flight.
        // Without a player the distance is taken from the origin.
        const float distance = platform::Vector2::Distance({position.x, position.y}, {at.x, at.y});
        ProcessGlomiteDrop(drop, CalculateDistanceBasedDuration(distance));
    }
}

float PlayerCollectingSystem::CalculateDistanceBasedDuration(float distance) const {
    return _deps.collectingAnimationConfiguration->CalculateDistanceBasedDuration(distance);
}

void PlayerCollectingSystem::SetGlomiteValue(BakedDropType dropType, float value) {
    _deps.glomitesConfig->SetGlomiteValue(dropType, value);
}

void PlayerCollectingSystem::SetMultipleGlomiteRequirement(int32_t requirement) {
    _deps.glomitesConfig->multipleTierRequirement = requirement;
}

void PlayerCollectingSystem::Dispose() {
    // Subscriptions are dropped before the cancel, so no new contact can start a flight while the
    // running ones are being ended.
    _glomitesContactHandler = {};
    _genericContactHandler = {};
    _powerupChosenMessage = {};
    if (_systemCts) _systemCts->Cancel();
}

platform::Task<> PlayerCollectingSystem::DoEfficiencyProtocolBigSkill(platform::CancellationToken cancellationToken) {
    _shouldDoubleTheGlomiteValue = true;
    // Compares the level clock with a fixed time and does not count from the call. If the clock is
    // already past that time, the doubling is switched off again at once.
    while (!cancellationToken.IsCancellationRequested() &&
           _deps.timerSystem->GetCurrentTimeInSeconds() < EfficiencyProtocolSeconds) {
        // Cancellation is turned into a result here so that the line after the loop still runs and
        // the doubling does not stay on.
        const bool cancelled = co_await platform::SuppressCancellationThrow(platform::NextFrame(cancellationToken));
        if (cancelled) break;
    }
    _shouldDoubleTheGlomiteValue = false;
}

// A pending entry counts only while the same drop object is still in the drop system's list; the
// drop is matched by address and the entry by its id.
bool PlayerCollectingSystem::IsPendingLiveDrop(const BakedDropComponent& drop) const {
    const auto live = _deps.playerDropSystem->GetCurrentDrops();
    const bool isLive = std::any_of(live.begin(), live.end(), [&](const auto& entry) { return entry.raw() == &drop; });
    return isLive && std::find(_pendingDropPickups.begin(), _pendingDropPickups.end(), drop.GetGuid()) !=
                         _pendingDropPickups.end();
}

void PlayerCollectingSystem::OnGlomiteContact(platform::Transform* glomite) {
    auto* drop = glomite ? glomite->gameObject()->GetComponent<BakedDropComponent>() : nullptr;
    if (!drop || IsPendingLiveDrop(*drop)) return;
    ProcessGlomiteDrop(drop, 0.0f);
}

void PlayerCollectingSystem::ProcessGlomiteDrop(platform::ObjectRef<BakedDropComponent> drop, float customDuration) {
    auto* live = drop.Get();
    if (!live) return;
    float value = _deps.glomitesConfig->GetGlomiteValue(live->GetDropType());
    // The stat is a percentage on top of the base: a value of 10 with a stat of 20 becomes 12, and
    // 24 while the doubling is on.
    value *= 1.0f + _deps.playerStatsSystem->GetStat(PlayerStats::GlomiteExperience) / 100.0f;
    if (_shouldDoubleTheGlomiteValue) value *= 2.0f;
    // The value is queued before the flight, so the experience does not wait for the animation.
    _glomitesQueue.push_back(value);
    TaskExtensions::Forget(platform::SuppressCancellationThrow(FlyGlomiteIn(drop, customDuration, _systemCts->Token())),
                           ForgetContexts::PlayerCollectingSystem1);
    PlaySound(AudioNames::GLOMITE_COLLECT);
}

platform::Task<> PlayerCollectingSystem::FlyGlomiteIn(platform::ObjectRef<BakedDropComponent> drop, float customDuration,
                                                      platform::CancellationToken cancellationToken) {
    // Holds the system in memory while the flight is awaited, since the code after it uses the
    // fields again.
    auto self = shared_from_this();
    // Read now because the drop may be gone when the flight ends, and the id is still needed to
    // clear the pending entry.
    const platform::Guid id = drop->GetGuid();
    if (auto* view = _playerCollectingView.Get()) {
        platform::ObjectRef<platform::Transform> player = GetPlayerTransform();
        const auto start = drop->transform()->position();
        // A duration of 0, as contacts pass it, leaves the timing to the view; CollectAllGlomites
        // passes one based on distance.
        if (customDuration > 0.0f) {
            auto flight = view->PlayGlomiteAnimationWithDuration(drop->transform(), start, player, cancellationToken,
                                                                 customDuration);
            co_await flight;
        } else {
            auto flight = view->PlayGlomiteAnimation(drop->transform(), start, player, cancellationToken);
            co_await flight;
        }
    }
    _deps.playerDropSystem->RemoveCurrentDrop(drop);
    RemovePending(id);
    // A glomite is deactivated here, whereas CollectDrop destroys coins and pickups.
    if (auto* live = drop.Get()) live->SetActive(false);
}

void PlayerCollectingSystem::OnGenericContact(platform::Transform* item) {
    auto* drop = item ? item->gameObject()->GetComponent<BakedDropComponent>() : nullptr;
    if (!drop || IsPendingLiveDrop(*drop)) return;
    // Entered before the coroutine starts, so another contact during the flight is turned away by
    // IsPendingLiveDrop.
    _pendingDropPickups.push_back(drop->GetGuid());
    TaskExtensions::Forget(platform::SuppressCancellationThrow(CollectDrop(drop, _systemCts->Token())),
                           ForgetContexts::PlayerCollectingSystem5);
}

platform::Task<> PlayerCollectingSystem::CollectDrop(platform::ObjectRef<BakedDropComponent> drop,
                                                     platform::CancellationToken cancellationToken) {
    auto self = shared_from_this();
    if (!drop) co_return;
    // Id, type and position are copied up front, because the drop may no longer exist after the
    // flight when they are used.
    const platform::Guid id = drop->GetGuid();
    const BakedDropType type = drop->GetDropType();
    const platform::Vector3 textPosition = drop->transform()->position();
    bool isPickup = false;

    if (drop->IsChestReplacement && _levelState && _levelState->playerRelatedData)
        _levelState->playerRelatedData->chestsCollectedThisRun += 1;

    const int32_t chapterIndex = _deps.currentPlayerChapterHandler->Invoke({}).currentChapterIndex;
    level::ChapterData chapter;
    // The multiplier configuration is part of the test because the coin and health branches use it
    // without checking it again.
    const bool found = _deps.chapterConfiguration && _deps.chapterConfiguration->TryGetChapterByZeroBasedIndex(chapterIndex, chapter) &&
                       chapter.chapterValueMultiplierConfiguration;
    if (!found) {
        // Nothing is paid, but the drop must not stay pending for ever.
        GameLogger::LogError("PlayerCollectingSystem : No chapter settings for chapter index " + std::to_string(chapterIndex));
    } else if (type == BakedDropType::LuckyChest) {
        // A lucky chest is taken at once, with no flight. The flag and the arrow count remain for
        // others to read until ResetLuckyChest clears them.
        _hadPlayerInteractedWithLuckyChest = true;
        _forcedArrows = drop->GetForcedArrows();
        if (auto* generic = _genericCollectingComponent.Get()) generic->DestroyItem(drop->gameObject());
        else platform::Object::Destroy(drop->gameObject());
    } else if (IsCoins(type)) {
        const auto* multiplier = chapter.chapterValueMultiplierConfiguration.Get();
        const auto* shares = chapter.chapterPickupDropChestConfiguration.Get();
        const float p1 = shares && shares->coinPickupMaxPercent > 0.0f ? shares->coinPickupMaxPercent : DefaultCoinPickupPercent;
        // The purse limit is lifted to at least p1 and capped at 100. With p1 = 10 and a
        // configured purse share of 5, p2 becomes 10 and the purse pays exactly the 10 percent
        // point.
        const float p2 = std::min(std::max(shares ? shares->coinPurseMaxPercent : 0.0f, p1), 100.0f);
        const auto [lo, hi] = CoinBounds(type, multiplier->coinsRange, p1, p2);
        const float gold = _deps.playerStatsSystem->GetStat(PlayerStats::GoldMultiplier);
        // Rolled once before the flight so that the payment and the text show the same number. A
        // roll of 150.5 with a gold bonus of 20 gives 180.6, which is cut to 180.
        const int32_t amount =
            platform::Math::TruncateTo<int32_t>(platform::Random::Range(lo, hi) * (1.0f + gold / 100.0f));
        PlaySound(AudioNames::PICKUP_COIN);
        auto flight = FlyItemIn(drop, cancellationToken);
        co_await flight;
        _deps.playerStatsSystem->IncrementStat(PlayerStats::CurrentCoinCount, static_cast<float>(amount));
        if (auto* live = drop.Get()) platform::Object::Destroy(live->gameObject());
        ShowPickupText(textPosition, "+" + std::to_string(amount));
    } else if (auto presentation = PresentationOf(type)) {
        isPickup = true;
        float maxHealth = 0.0f;
        float restore = 0.0f;
        float healthBefore = 0.0f;
        auto player = _levelState ? _levelState->playerRelatedData : nullptr;
        if (type == BakedDropType::Health) {
            maxHealth = _deps.playerStatsSystem->GetStat(PlayerStats::PlayerMaxHealth);
            // Two percentages of maximum health are added. With a maximum of 200, a chapter share
            // of 25 and a restore stat of 10, this is 50 + 20 = 70.
            restore = maxHealth * static_cast<float>(chapter.chapterValueMultiplierConfiguration->healthPercentage) / 100.0f +
                      _deps.playerStatsSystem->GetPlayerHpRestore() / 100.0f * maxHealth;
            if (player) {
                // Taken before the flight, so that the branch below can tell whether the player
                // was at full health on contact.
                healthBefore = player->playerCurrentHp;
                player->healthPacksCollectedThisRun += 1;
            }
        }
        PlaySound(presentation->sound);
        auto flight = FlyItemIn(drop, cancellationToken);
        co_await flight;
        // A player who died during the flight stays dead until revived.
        if (type == BakedDropType::Health && player && player->playerCurrentHp > 0.0f) {
            // A player who was full on contact is set back to full, which undoes damage taken
            // during the flight. No HealthRestored event is sent in this case.
            if (healthBefore >= maxHealth) {
                player->playerCurrentHp = maxHealth;
                _deps.playerStatsSystem->TriggerHealthChanged(maxHealth, maxHealth);
            } else {
                // Added to the health as it is after the flight and capped: 150 plus 70 with a
                // maximum of 200 gives 200. The quest event carries the whole 70.
                player->playerCurrentHp = std::min(player->playerCurrentHp + restore, maxHealth);
                if (_deps.questTrackingPublisher)
                    _deps.questTrackingPublisher->Publish(
                        {QuestEvent::HealthRestored, platform::Math::TruncateTo<int64_t>(restore), 0});
                _deps.playerStatsSystem->TriggerHealthChanged(player->playerCurrentHp, maxHealth);
            }
        }
        if (auto* live = drop.Get()) platform::Object::Destroy(live->gameObject());
        // Without a localization handler the key itself is shown as the text.
        const auto text = _deps.localizedStringRequestHandler
                              ? _deps.localizedStringRequestHandler->Invoke(LocalizedStringRequest(presentation->textKey)).localizedText
                              : std::string(presentation->textKey);
        ShowPickupText(textPosition, text);
    }

    // Reached by all the branches above, including those that pay nothing, so the pending entry
    // does not outlast the handling.
    RemovePending(id);
    if (_deps.genericComponentCollectedPublisher) _deps.genericComponentCollectedPublisher->Publish({type});
    if (isPickup && _deps.questTrackingPublisher) _deps.questTrackingPublisher->Publish({QuestEvent::PickupCollected, 1, 0});
}

platform::Task<> PlayerCollectingSystem::FlyItemIn(platform::ObjectRef<BakedDropComponent> drop,
                                                   platform::CancellationToken cancellationToken) {
    auto* view = _playerCollectingView.Get();
    // Returning early skips the animation alone; CollectDrop goes on and pays the drop.
    if (!view || !drop) co_return;
    auto playerView = _playerView;
    // Looks the player up at each call through its own copy of the reference, so a player who goes
    // during the flight gives null and not a stale pointer.
    auto getPlayer = [playerView]() -> platform::Transform* { return playerView ? playerView->transform() : nullptr; };
    auto flight = view->PlayGenericAnimation(drop->transform(), drop->transform()->position(), getPlayer, cancellationToken);
    co_await flight;
}

platform::Task<> PlayerCollectingSystem::ProgressLoop(platform::CancellationToken cancellationToken) {
    auto self = shared_from_this();
    while (!cancellationToken.IsCancellationRequested()) {
        auto filled = platform::WaitUntil([this] { return !_glomitesQueue.empty(); }, cancellationToken);
        co_await filled;
        // Everything queued since the last round is taken as one sum. The queue is cleared before
        // the waits below, so values that arrive during an animation stay for the next round.
        const float sum = std::accumulate(_glomitesQueue.begin(), _glomitesQueue.end(), 0.0f);
        _glomitesQueue.clear();
        const float requirement = GetCurrentTierRequirement();
        const float progress = GetProgress();
        const float total = progress + sum;
        auto bar = _progressBarWidget;

        if (total < requirement) {
            // A running animation just gets a new end and is not awaited; otherwise a fresh one is
            // played to its end before the progress is stored.
            if (bar && bar->IsProgressBarActive()) {
                bar->UpdateAnimationEnd(total, requirement);
            } else if (bar) {
                auto animation = bar->SetProgressAnimated(progress, total, requirement, cancellationToken);
                co_await animation;
            }
            SetProgress(total);
            continue;
        }

        // Stored before the waits of the completion, so the level state already holds the full
        // total, which can exceed the requirement.
        SetProgress(total);
        if (bar) {
            auto idle = platform::WaitWhile([bar] { return bar->IsProgressBarActive(); }, cancellationToken);
            co_await idle;
            const float threshold = std::min(_deps.glomitesConfig->completionThreshold, 1.0f);
            // With a threshold of 0.9, a bar at 0.95 snaps full, while one at 0.6 is animated up
            // to the requirement.
            if (bar->GetCurrentFill() > threshold) {
                bar->SetProgress(requirement, platform::Math::TruncateTo<int32_t>(requirement));
            } else {
                auto animation = bar->SetProgressAnimated(progress, requirement, requirement, cancellationToken);
                co_await animation;
            }
            // Not awaited, so the tier completion below goes on while the animation plays.
            TaskExtensions::Forget(platform::SuppressCancellationThrow(bar->DoLevelUpAnimation(cancellationToken)),
                                   ForgetContexts::PlayerCollectingSystem4);
        }

        const int32_t lookAhead = _deps.glomitesConfig->multipleTierRequirement;
        // From tier 2 with a look-ahead of 3, the total is compared with the requirement of tier 5
        // alone. The sum is formed in 64 bits so that a large look-ahead cannot overflow.
        if (lookAhead > 0 && _deps.glomitesConfig->GetTierRequirement(int64_t{GetTier()} + lookAhead) <= total) {
            auto several = MultipleTierCompletion(total, cancellationToken);
            co_await several;
            continue;
        }

        // Published before the tier is raised, so the message names the tier just finished.
        SetTierCompletion(true, false);
        auto hold = HoldWhileTierCompleted(cancellationToken);
        co_await hold;
        SetTierCompletion(false, true);
        SetTier(GetTier() + 1);
        SetProgress(0.0f);
        // The rest goes through the queue again: 65 against 50 leaves 15, which may complete the
        // next tier. Even a rest of 0 is queued, and the extra round redraws the bar for the new
        // requirement.
        _glomitesQueue.push_back(total - requirement);
        RefreshTierText();
    }
}

platform::Task<> PlayerCollectingSystem::MultipleTierCompletion(float total, platform::CancellationToken cancellationToken) {
    float requirement = GetCurrentTierRequirement();
    // Pays off one tier per pass. A total of 65 against 10, 20 and 30 leaves 55, 35 and 5; if the
    // next tier needs 40, the loop stops and 5 is queued.
    while (requirement <= total && !cancellationToken.IsCancellationRequested()) {
        SetTierCompletion(true, false);
        auto hold = HoldWhileTierCompleted(cancellationToken);
        co_await hold;
        if (!_shouldStopGlomiteProgress) _isGlomiteTierCompleted = false;
        total -= requirement;
        SetProgress(total);
        SetTier(GetTier() + 1);
        requirement = GetCurrentTierRequirement();
        RefreshTierText();
        co_await platform::NextFrame(cancellationToken);
    }
    if (_progressBarWidget) _progressBarWidget->SetDirectorWrapModeNone();
    // Cleared before the rest is queued, because ProgressLoop adds the queue to the stored
    // progress and would count the rest twice.
    SetProgress(0.0f);
    _glomitesQueue.push_back(total);
}

platform::Task<> PlayerCollectingSystem::HoldWhileTierCompleted(platform::CancellationToken cancellationToken) {
    // ProgressLoop clears the flag itself only after this wait, so the release has to come from a
    // caller of SetTierCompletion.
    auto released = platform::WaitUntil([this] { return !_isGlomiteTierCompleted; }, cancellationToken);
    co_await released;
}

void PlayerCollectingSystem::PlaySound(const char* soundId) {
    if (!_deps.playSoundRequestHandler) return;
    // The sound request carries the system's token, so Inject must have created the source before
    // any sound is played.
    _deps.playSoundRequestHandler->Invoke({soundId, 0.0f, CollectSoundPitchVariation, _systemCts->Token()});
}

void PlayerCollectingSystem::ShowPickupText(platform::Vector3 position, const std::string& text) {
    if (auto* controller = _pickupFlyTextController.Get()) controller->ShowPickupText(position, text);
}

void PlayerCollectingSystem::RemovePending(const platform::Guid& id) {
    // An unknown id is normal: a glomite collected by contact is never entered in the list, yet
    // its flight ends here too.
    auto found = std::find(_pendingDropPickups.begin(), _pendingDropPickups.end(), id);
    if (found != _pendingDropPickups.end()) _pendingDropPickups.erase(found);
}

float PlayerCollectingSystem::GetProgress() const {
    if (!_levelState || !_levelState->playerRelatedData) return -1.0f;
    return _levelState->playerRelatedData->playerCurrentTierProgress;
}

void PlayerCollectingSystem::SetProgress(float progress) {
    if (_levelState && _levelState->playerRelatedData) _levelState->playerRelatedData->playerCurrentTierProgress = progress;
}

int32_t PlayerCollectingSystem::GetTier() const {
    if (!_levelState || !_levelState->playerRelatedData) return -1;
    return _levelState->playerRelatedData->playerCurrentTier;
}

// The level state keeps the tier as an unsigned 16-bit number, so the value must lie between 0 and
// 65535. Without a level state the call does nothing.
void PlayerCollectingSystem::SetTier(int32_t tier) {
    if (_levelState && _levelState->playerRelatedData)
        _levelState->playerRelatedData->playerCurrentTier = static_cast<uint16_t>(tier);
}

void PlayerCollectingSystem::RefreshTierText() {
    // Shows the tier as it is stored, counted from 0.
    if (_progressBarWidget) _progressBarWidget->SetTierText(std::to_string(GetTier()));
}

platform::Transform* PlayerCollectingSystem::GetPlayerTransform() const {
    auto* view = _playerView.Get();
    return view ? view->transform() : nullptr;
}

}  // namespace quorvex
