/*
 * Runs the hub's evolve page: it builds the skill tree screen, shows a tooltip for a tapped skill
 * and carries out the purchase. ProcessInput sorts button names into two paths, ShowTooltip for a
 * skill and BuyTooltipSkill for the buy button. The second takes its skill from the evolve
 * system's tooltip context and not from the button, so a tooltip has to come first. The tooltip
 * runs detached and meets the purchase through the evolve system's in-progress flag. Since the
 * page can be left during a wait, the screen is fetched from its reference again after a co_await
 * and checked for null.
 */
#include "Hub/State/HubEvolvePage.h"

#include <string>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Constants/GameStateNames.h"
#include "Data/Tooltips/EvolveTooltipTextOnlyRequestData.h"
#include "Game/Evolve/GameStateEvolveOutOfResource.h"
#include "Game/Evolve/IEvolveSystem.h"
#include "Game/GameManager/IGameManager.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Hub/Screens/BottomHudScreen.h"
#include "Hub/Screens/EvolveScreen.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "Hub/Screens/VanScreen.h"
#include "Hub/Tutorial/IMetagameTutorialSystem.h"
#include "UI/Screens/IScreenSystem.h"
#include "UI/Tooltips/GameTooltipViews.h"
#include "Utils/IntExtension.h"
#include "Utils/LocXFormatter.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::ObjectRef;
using platform::Task;

namespace {

// Compared with the input name in ProcessInput and with the selected object's name in ShowTooltip,
// so both must keep this spelling.
constexpr const char* kBuyButton = "EvolveBuyButton";
// The rest of the name is the skill's index: "SmallSkill_3" stands for small skill 3.
constexpr const char* kSmallSkillPrefix = "SmallSkill_";
constexpr const char* kBigSkillPrefix = "BigSkill_";
constexpr const char* kLevelRequiredKey = "EVOLVE.LEVEL.REQUIRED";
// The icon must agree with the currency of the price text: coins for small skills, remnants for
// big ones.
constexpr int32_t kCoinsIcon = 1;
constexpr int32_t kRemnantIcon = 16;
constexpr double kTutorialDelaySeconds = 0.1;

// Set for the whole buy step and cleared on every way out of it, a throw included: a flag left
// set would refuse every later purchase until the game restarts.
class PurchaseInProgress {
public:
    // Needs a non-null system, which ProcessInput has checked before the buy step starts.
    explicit PurchaseInProgress(std::shared_ptr<IEvolveSystem> evolve) : _evolve(std::move(evolve)) { _evolve->SetPurchaseInProgress(true); }
    ~PurchaseInProgress() { Clear(); }
    PurchaseInProgress(const PurchaseInProgress&) = delete;
    PurchaseInProgress& operator=(const PurchaseInProgress&) = delete;
    // Letting go of the system makes a second call, and the destructor after it, do nothing;
    // otherwise the destructor could clear a flag that a later purchase had set.
    void Clear() {
        if (_evolve) _evolve->SetPurchaseInProgress(false);
        _evolve.reset();
    }

private:
    std::shared_ptr<IEvolveSystem> _evolve;
};

// A touch that begins, or the primary mouse button released.
bool TappedAnywhere() {
    for (const platform::Touch& touch : platform::Input::Touches())
        if (touch.phase == platform::TouchPhase::Began) return true;
    // While a touch is listed only its beginning counts, and a pointer release reported in the
    // same frame is ignored.
    return platform::Input::touchCount() == 0 && platform::Input::PointerUp();
}

Task<> WaitForTap(platform::Phase phase, CancellationToken token) {
    auto tapped = platform::WaitUntil(TappedAnywhere, phase, token);
    co_await tapped;
}

}  // namespace

HubEvolvePage::HubEvolvePage(Dependencies dependencies, IHubPageHost& host)
    : _deps(std::move(dependencies)), _host(host) {}

EvolveScreen* HubEvolvePage::screen() const { return _evolveScreen.Get(); }

// Only the unlocked result is remembered, so a locked page asks again on each call and an unlocked
// one skips the query. A disabled tutorial opens the page without being remembered.
bool HubEvolvePage::IsLocked() {
    if (_isUnlocked || (_host.metagameTutorialSystem() && !_host.metagameTutorialSystem()->IsTutorialEnabled())) return false;
    PlayerStateGetCurrentLiveMapAndChapterResponse live;
    if (_deps.liveMapAndChapterHandler)
        live = _deps.liveMapAndChapterHandler->Invoke(PlayerStateGetCurrentLiveMapAndChapterRequest{});
    // Without the tutorial step, map 1 chapter 2 is still locked, while map 1 chapter 3 and map 2
    // chapter 1 are both open.
    _isUnlocked = _host.IsTutorialStepCompleted(TutorialType::EvolveComponentTap) || live.mapNumberOneBased > 1 ||
                        (live.mapNumberOneBased == 1 && live.chapterNumberInMapOneBased > 2);
    return !_isUnlocked;
}

Task<> HubEvolvePage::Enter(CancellationToken token) {
    // Held until the coroutine ends, because the code after a co_await still uses the host and the
    // page's members.
    auto hub = _host.HubLifetime();
    if (!_deps.gameScreenSystem || !_deps.evolveSystem) co_return;
    EvolveScreen* created = nullptr;
    try {
        created = _deps.gameScreenSystem->CreateScreen<EvolveScreen>();
    } catch (const platform::Exception& error) {
        GameLogger::LogException(error);
    }
    // Stored even when creation failed, so that no reference from an earlier visit remains; the
    // other methods then find null and skip the screen.
    _evolveScreen = created;
    if (!created) co_return;
    // The hub's visuals change only once the screen exists, so a failed creation leaves them as
    // they were.
    _host.ActivateVisuals(MainScreenTo::ToEvolve);
    if (MetagameResourceHudScreen* resources = _host.resourceHudScreen()) resources->HandleRemnantResourceVisual(true);

    const int32_t small = _deps.evolveSystem->GetCurrentSmallSkillIndex();
    const int32_t big = _deps.evolveSystem->GetCurrentBigSkillIndex();
    created->UpdateEvolveScreen(small, big);
    UpdateSkillRedPips(small, big);
    // The current index is the skill that can be bought next; at 0 the first big skill is still
    // waiting and the vines are left alone.
    if (big > 0) created->UpdateBigSkillBottomVines();
    if (VanScreen* van = _host.vanScreen()) van->Hide();
    created->RegisterAllButtons(true);

    if (!_host.metagameTutorialSystem()) co_return;
    IMetagameTutorialSystem::PageTutorial step = _host.metagameTutorialSystem()->FetchCurrentEvolveTutorial();
    if (!step.hasTutorial) co_return;
    // Scrolling stays off: the tooltip's and the purchase's steps switch it on again.
    created->HandleScrollRect(false);
    _host.metagameTutorialSystem()->InjectEvolveSkillComponent(created->GetFirstSmallComponent());
    // Awaited, so with a tutorial step pending Enter completes only after the whole sequence has
    // run.
    if (step.sequence) co_await step.sequence(token);
}

// Takes back what Enter set up. It has nothing to wait for, so all the work is done by the time
// the completed task is returned.
Task<> HubEvolvePage::PrepareForOutroAnimation(ActiveScreen nextScreen) {
    // Enter hid the van; it returns for every destination but the store.
    if (nextScreen != ActiveScreen::Store)
        if (VanScreen* van = _host.vanScreen()) {
            van->Show();
            van->SetOutlineActiveState(true);
        }
    if (MetagameResourceHudScreen* resources = _host.resourceHudScreen()) resources->HandleRemnantResourceVisual(false);
    if (_evolveScreen.Get() && _deps.gameScreenSystem)
        _deps.gameScreenSystem->DisposeScreen(ObjectRef<MenuScreen>(_evolveScreen));
    // A tooltip or purchase still waiting when the page is left gets null from here on and skips
    // its screen updates.
    _evolveScreen = {};
    return Task<>::Completed();
}

// The count is tested first because the current index can run past the last skill: with 10
// configured skills, index 10 gives false without asking for the level or price of a missing
// entry. Callers make sure that the evolve system exists.
bool HubEvolvePage::IsSkillReady(int32_t skillIndex, bool isSmallSkill) {
    return skillIndex < _deps.evolveSystem->GetEvolveConfigCount(isSmallSkill) &&
           _deps.evolveSystem->HasRequiredLevel(skillIndex, isSmallSkill) &&
           _deps.evolveSystem->CanAffordSkill(skillIndex, isSmallSkill);
}

void HubEvolvePage::UpdateSkillRedPips(int32_t currentSmallSkillIndex, int32_t currentBigSkillIndex) {
    EvolveScreen* screen = _evolveScreen.Get();
    if (!screen || !_deps.evolveSystem) return;
    screen->SetSkillRedPip(currentSmallSkillIndex, true, IsSkillReady(currentSmallSkillIndex, true));
    screen->SetSkillRedPip(currentBigSkillIndex, false, IsSkillReady(currentBigSkillIndex, false));
}

// True only when the purchase has moved the hub to another page; opening a tooltip returns false.
Task<bool> HubEvolvePage::ProcessInput(std::string inputButtonName, CancellationToken token) {
    auto hub = _host.HubLifetime();
    if (!_deps.evolveSystem) co_return false;
    if (inputButtonName == kBuyButton && !_deps.evolveSystem->IsCurrentlyPurchasing()) {
        Task<bool> purchase = BuyTooltipSkill(token);
        if (co_await purchase) co_return true;
    }
    // A name without the small prefix is tried as a big skill, so "BigSkill_4" gives index 4 of
    // the big skills.
    const bool isSmallSkill = inputButtonName.rfind(kSmallSkillPrefix, 0) == 0;
    const auto [found, skillIndex] = IntExtension::TryParseAfterPrefix(inputButtonName, isSmallSkill ? kSmallSkillPrefix : kBigSkillPrefix);
    if (found) {
        const int32_t current = isSmallSkill ? _deps.evolveSystem->GetCurrentSmallSkillIndex()
                                             : _deps.evolveSystem->GetCurrentBigSkillIndex();
        // Not awaited, because the tooltip lasts until the player's next tap. Waiting here would
        // keep ProcessInput from completing, while the tooltip itself may be waiting for a
        // purchase that a later ProcessInput call starts.
        TaskExtensions::ForgetQuietly(ShowTooltip(isSmallSkill, skillIndex, skillIndex == current, token), ForgetContexts::GameStateEvolve1);
    }
    co_return false;
}

// True once it has switched the page.
Task<bool> HubEvolvePage::BuyTooltipSkill(CancellationToken token) {
    auto hub = _host.HubLifetime();
    PurchaseInProgress purchasing(_deps.evolveSystem);
    // Index and kind are copied before the first co_await, since opening another tooltip meanwhile
    // can change the evolve system's context.
    const int32_t skillIndex = _deps.evolveSystem->GetCurrentTooltipSkillIndex();
    const bool isSmallSkill = _deps.evolveSystem->GetCurrentTooltipIsSmallSkill();

    if (_deps.evolveSystem->CanAffordSkill(skillIndex, isSmallSkill)) {
        Task<bool> purchase = _deps.evolveSystem->PurchaseSkill(skillIndex, isSmallSkill, token);
        if (co_await purchase) {
            if (EvolveScreen* screen = _evolveScreen.Get()) screen->SetSkillRedPip(skillIndex, isSmallSkill, false);
            if (_deps.analyticsHandler) {
                AnyMap properties;
                properties["evolve_skill_type"] = std::string(isSmallSkill ? "evolve_small_skill" : "evolve_big_skill");
                _deps.analyticsHandler->Invoke(GameAnalyticsRequest{"evolve_aquired", std::move(properties), false});
            }
            if (EvolveScreen* screen = _evolveScreen.Get()) {
                Task<> acquired = screen->PlaySkillAcquiredAnimation(isSmallSkill, skillIndex, token);
                co_await acquired;
            }
            if (_host.metagameTutorialSystem()) {
                // A purchase can bring up the next tutorial step. Scrolling is off while it runs
                // and on afterwards, which also ends the lock set by Enter.
                IMetagameTutorialSystem::PageTutorial step = _host.metagameTutorialSystem()->FetchCurrentEvolveTutorial();
                if (step.hasTutorial) {
                    if (EvolveScreen* screen = _evolveScreen.Get()) screen->HandleScrollRect(false);
                    auto delay = platform::Delay(kTutorialDelaySeconds, token);
                    co_await delay;
                    if (step.sequence) co_await step.sequence(token);
                    if (EvolveScreen* screen = _evolveScreen.Get()) screen->HandleScrollRect(true);
                }
            }
            // Asked again after the purchase: the pip cleared above belonged to the bought skill,
            // and this one goes to whichever skill is current now.
            const int32_t next = isSmallSkill ? _deps.evolveSystem->GetCurrentSmallSkillIndex()
                                              : _deps.evolveSystem->GetCurrentBigSkillIndex();
            if (EvolveScreen* screen = _evolveScreen.Get()) screen->SetSkillRedPip(next, isSmallSkill, IsSkillReady(next, isSmallSkill));
        }
    } else {
        GameStateEvolveOutOfResourceContext popup;
        popup.isMissingCoins = isSmallSkill;
        // The popup reports the player's choice through these shared flags. They are copied before
        // the context is moved away and read once the pushed state's task has completed.
        const std::shared_ptr<bool> toStore = popup.shouldGoToStore;
        const std::shared_ptr<bool> toTrials = popup.shouldGoToTrials;
        Task<> pushed =
            _deps.gameManager->EnqueuePushStateByName(GameStateNames::EVOLVE_OUT_OF_RESOURCE, std::move(popup), token);
        co_await pushed;
        // Cleared before the page switch; left to the destructor, the flag would stay up until the
        // switch had finished.
        purchasing.Clear();
        if (*toStore) {
            Task<bool> switched = _host.SwitchToScreen(ActiveScreen::Store, token);
            co_await switched;
            co_return true;
        }
        if (*toTrials) {
            // Chapter 3 and later lead to the trials, while chapter 2 still leads to the meta
            // screen.
            const ActiveScreen target =
                _deps.playerStateSystem->GetCurrentLiveChapter() >= 3 ? ActiveScreen::Trials : ActiveScreen::Meta;
            Task<bool> switched = _host.SwitchToScreen(target, token);
            co_await switched;
            co_return true;
        }
    }

    // Ends the flag after a purchase, successful or not; after a popup closed without a
    // destination it is already cleared and this does nothing.
    purchasing.Clear();
    if (BottomHudScreen* bar = _host.bottomHudScreen()) {
        // Off first, then on again only if a next skill of this kind exists, its level is reached
        // and it can be paid for. At the end of the tree it therefore stays off.
        bar->SetEvolveButtonExclaimerActive(false);
        const int32_t current = isSmallSkill ? _deps.evolveSystem->GetCurrentSmallSkillIndex()
                                             : _deps.evolveSystem->GetCurrentBigSkillIndex();
        if (current < _deps.evolveSystem->GetEvolveConfigCount(isSmallSkill) &&
            _deps.evolveSystem->HasRequiredLevel(current, isSmallSkill))
            bar->SetEvolveButtonExclaimerActive(_deps.evolveSystem->CanAffordSkill(current, isSmallSkill));
    }
    co_return false;
}

// Shows the tooltip, fills in its level label or buy button, plays a pending tutorial step and
// stays suspended until a tap or the tutorial ends it. The canBeBought argument means only that
// the skill is the current one; level and price are checked here.
Task<> HubEvolvePage::ShowTooltip(bool isSmallSkill, int32_t skillIndex, bool canBeBought, CancellationToken token) {
    auto hub = _host.HubLifetime();
    _deps.evolveSystem->SetCurrentTooltipContext(isSmallSkill);
    EvolveScreen* screen = _evolveScreen.Get();
    // A name read without its prefix may carry an index the tree has no node for.
    if (!screen || !screen->GetSkillComponent(skillIndex, isSmallSkill)) co_return;
    const std::optional<BaseEvolveData> entry = _deps.evolveSystem->GetBaseEvolveConfigEntry(skillIndex, isSmallSkill);
    const std::optional<SmallSkillsData> small =
        isSmallSkill ? _deps.evolveSystem->GetSmallSkillEntry(skillIndex) : std::nullopt;
    const std::optional<BigSkillsData> big =
        isSmallSkill ? std::nullopt : _deps.evolveSystem->GetBigSkillEntry(skillIndex);
    // The dereferences of entry, small and big below rely on this return: past it, the shared
    // entry and the one for the requested kind are both filled.
    if (!entry || (isSmallSkill ? !small : !big)) co_return;

    const TooltipDataWrapper data = screen->GetEvolveTooltipData(skillIndex, isSmallSkill);
    platform::RectTransform* locator = screen->UpdateAndGetTooltipLocator(skillIndex, isSmallSkill);
    // Only a small skill on the right side is mirrored; big skills keep the normal layout.
    const bool flip = isSmallSkill && !screen->IsClickedSmallComponentOnLeftSide(skillIndex);

    auto texts = std::make_shared<EvolveTooltipTextOnlyRequestData>();
    if (isSmallSkill) {
        texts->skillTitle = _host.LocalizeHubText(small->titleLocXKey);
        texts->topTypeText = small->shortPowerupName;
        texts->topValueText = std::to_string(small->addedValue);
    } else {
        // A big skill has only a header and a description, so its title and value stay unset and
        // the request hides those texts.
        texts->topTypeText = _host.LocalizeHubText(big->headerLocXKey);
    }
    texts->skillDescription = _host.LocalizeHubText(entry->descLocXKey);

    ShowTooltipRequest request;
    request.customParent = locator;
    request.locator = ObjectRef<platform::Transform>(locator);
    request.shouldAutoClose = data.shouldAutoClose;
    request.delayToAutoClose = data.delayToAutoClose;
    request.keepOnTopWhenHiding = data.keepOnTopWhenHiding;
    request.tooltipViewInfo = data.viewInfo;
    request.tooltipPositionalParams = data.positionalParams;
    request.targetPositionInCanvas = data.targetPositionInCanvas;
    request.tooltipContext = platform::Format("Skill_{0}", skillIndex);
    request.externalCancellationToken = token;
    request.requestData = texts;
    request.layer = 1;
    request.flipX = flip;
    request.shouldHideTitleAndValueText = !isSmallSkill;
    if (!_deps.tooltipHandler) co_return;
    ShowTooltipResponse response = _deps.tooltipHandler->Invoke(request);
    platform::GameObject* tooltip = response.tooltipObject.Get();
    if (!tooltip) co_return;

    EvolveButtonComponent* buyButton = nullptr;
    // The level comes before the price: with level 5 needed, a level 4 player sees the requirement
    // even on the current skill. A skill that is not current but whose level is reached gets
    // neither label nor button.
    if (_deps.playerStateSystem->GetPlayerLevel() < entry->neededLevel) {
        if (auto* label = tooltip->FindInChildren<EvolveLevelRequiredComponent>(true)) {
            label->gameObject()->SetActive(true);
            label->SetEvolveLevelReqText(LocXFormatter::Format(kLevelRequiredKey, _host.LocalizeHubText(kLevelRequiredKey), entry->neededLevel));
        }
    } else if (canBeBought) {
        buyButton = tooltip->FindInChildren<EvolveButtonComponent>(true);
        if (buyButton) {
            buyButton->gameObject()->SetActive(true);
            std::string price = std::to_string(entry->price);
            if (_deps.resourceFormattingHandler)
                price = _deps.resourceFormattingHandler
                            ->Invoke(ResourceFormatRequest{entry->price,
                                                           isSmallSkill ? ResourceType::Coins : ResourceType::Remnant,
                                                           true, ResourceFormatType::Shortest})
                            .formattedAmount;
            buyButton->SetEvolveButtonText(std::move(price));
            // Being short of the price changes only the colour and pips. The button stays active,
            // and pressing it leads to the out-of-resource popup.
            const bool affordable = _deps.evolveSystem->CanAffordSkill(skillIndex, isSmallSkill);
            buyButton->SetTextColor(affordable);
            buyButton->SetRedPipActive(affordable);
            if (auto* view = tooltip->GetComponent<EvolveTooltipViewTextOnly>()) view->SetRedPipActive(affordable);
            buyButton->SetIconCurrency(isSmallSkill ? kCoinsIcon : kRemnantIcon);
        }
        if (EvolveScreen* current = _evolveScreen.Get()) current->RegisterAllButtons(true);
    }

    // The tooltip can disappear during the waits below, so the button is kept as a reference and
    // looked up again rather than held as a raw pointer.
    const ObjectRef<EvolveButtonComponent> buyButtonRef(buyButton);
    // A cancellation while the tooltip appears must not throw out of here, or the hide call below
    // would be skipped and the tooltip left on screen.
    Task<bool> appeared = platform::SuppressCancellationThrow(std::move(response.appearTask));
    co_await appeared;

    bool hadTutorialStep = false;
    if (_host.metagameTutorialSystem()) {
        IMetagameTutorialSystem::PageTutorial step = _host.metagameTutorialSystem()->FetchCurrentEvolveTutorial();
        if (step.hasTutorial) {
            hadTutorialStep = true;
            if (EvolveScreen* current = _evolveScreen.Get()) current->HandleScrollRect(false);
            _host.metagameTutorialSystem()->InjectEvolveBuyButton(buyButtonRef.Get());
            if (step.sequence) co_await step.sequence(token);
            std::shared_ptr<IMetagameTutorialSystem> tutorial = _host.metagameTutorialSystem();
            // The sequence's end is not enough: scrolling returns only when no tutorial is
            // current. The predicate holds its own pointer to the system, so it does not depend on
            // the page.
            auto stepDone = platform::WaitUntil([tutorial] { return tutorial->currentTutorialType() == TutorialType::None; }, token);
            co_await stepDone;
            if (EvolveScreen* current = _evolveScreen.Get()) current->HandleScrollRect(true);
        }
    }

    auto hide = [&response] {
        if (response.hideBubbleMethod) TaskExtensions::ForgetQuietly(response.hideBubbleMethod(), ForgetContexts::GameStateEvolve2);
    };
    // Done before the waits for a tap, because with a cancelled token those may never reach the
    // last hide.
    if (token.IsCancellationRequested()) hide();
    // The tutorial step has already led the player through this tooltip, so it closes without
    // asking for another tap.
    if (canBeBought && hadTutorialStep) {
        hide();
        co_return;
    }
    if (canBeBought) {
        Task<> tap = WaitForTap(platform::Phase::LateUpdate, token);
        co_await tap;
        platform::EventSystem* events = platform::EventSystem::current();
        platform::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
        // After a tap on the buy button the tooltip stays until BuyTooltipSkill has raised the
        // in-progress flag, so it does not close before the purchase begins. A tap elsewhere, or
        // no event system, goes straight to hiding.
        if (selected && selected->name == kBuyButton) {
            std::shared_ptr<IEvolveSystem> evolve = _deps.evolveSystem;
            auto purchasing = platform::WaitUntil([evolve] { return evolve->IsCurrentlyPurchasing(); }, token);
            co_await purchasing;
        }
    } else {
        // With nothing to buy, it does not matter what was tapped: the first tap closes the
        // tooltip.
        Task<> tap = WaitForTap(platform::Phase::Update, token);
        co_await tap;
    }
    hide();
}

}  // namespace quorvex
