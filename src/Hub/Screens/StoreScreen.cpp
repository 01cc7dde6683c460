/*
 * Runs the store screen: it fills in key counts, prices and timers, finds the purchase buttons,
 * plays feedback texts and moves the scroll view. Widgets are reached through object references
 * that may be empty, and a missing one makes its step do nothing. The animated parts are
 * coroutines that keep the screen alive while they wait and take a cancellation token from the
 * caller. Scroll requests for coins and gems pass through ScrollTo, which picks the starting
 * point, and then Scroll, which moves the view frame by frame; the tutorial goes to Scroll
 * directly.
 */
#include "Hub/Screens/StoreScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Utils/TaskExtensions.h"
#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "Constants/AudioNames.h"
#include "UI/ScreenReferences.h"

namespace quorvex {

namespace {

constexpr const char* kOpenStoreSound = AudioNames::OPEN_STORE;
constexpr const char* kCloseStoreSound = AudioNames::CLOSE_STORE;
// Nearer than this to the end the scroll is already there; up to the jump distance it first jumps
// to the far end, so the player sees it move.
constexpr float kAlreadyThereDistance = 0.095f;
constexpr float kJumpDistance = 0.1f;

// Matches case-sensitive substrings anywhere in the name, and one hit is enough.
bool ContainsAny(const std::string& name, std::initializer_list<const char*> parts) {
    return std::any_of(parts.begin(), parts.end(), [&name](const char* part) { return name.find(part) != std::string::npos; });
}

}  // namespace

// Gives null both for an index outside the list and for an entry whose reference is empty, so
// callers need only one test.
DailyCaseComponent* StoreScreen::GetDailyCase(int32_t index) const {
    if (index < 0 || index >= GetDailyCaseCount()) return nullptr;
    return _dailyCases[static_cast<size_t>(index)].Get();
}

// Returns the coin value first and the gem cost second. Any index other than 0 or 1, negative ones
// included, gets the third pack.
std::pair<int64_t, int32_t> StoreScreen::GetGemPackAllowanceValue(int32_t index) const {
    switch (index) {
        case 0: return {static_cast<int64_t>(_coinPackOneValue), _coinPackOneGemCost};
        case 1: return {static_cast<int64_t>(_coinPackTwoValue), _coinPackTwoGemCost};
        default: return {static_cast<int64_t>(_coinPackThreeValue), _coinPackThreeGemCost};
    }
}

// Both parts are padded to two digits and seconds are left out: 5 hours and 7 minutes read "05h
// 07m".
void StoreScreen::UpdateRefreshTimer(platform::TimeSpan timeRemaining) {
    SetTextIfPresent(_refreshTimerText, platform::Format("{0:D2}h {1:D2}m", timeRemaining.Hours(), timeRemaining.Minutes()));
}

// The gem and key ways of opening the silver crate exclude each other, and the count picks one. At
// 0 the gem price is written before its group is shown, and the key text keeps its old number
// because its group is hidden; at 3 the key group shows "3".
void StoreScreen::SetSilverKeyCount(int64_t keyCount) {
    if (keyCount == 0) {
        SetSilverCrateGemsCost();
        SetActiveIfPresent(_silverOpenWithKeys, false);
        SetActiveIfPresent(_silverOpenWithGems, true);
        return;
    }
    SetActiveIfPresent(_silverOpenWithGems, false);
    SetActiveIfPresent(_silverOpenWithKeys, true);
    SetTextIfPresent(_silverKeyCountText, std::to_string(keyCount));
}

void StoreScreen::SetSilverCrateGemsCost() { SetTextIfPresent(_silverCrateGemsCostText, std::to_string(_gemsCostForSilverCrate)); }

void StoreScreen::SetGoldenKeyCount(int64_t keyCount) { SetTextIfPresent(_goldenKeyCountText, std::to_string(keyCount)); }

void StoreScreen::SetSilverCrateAmountText(const std::string& text) { SetTextIfPresent(_silverCrateOpenAmountText, text); }

void StoreScreen::SetAdButtons(bool silverEnabled, bool goldenEnabled) {
    SetActiveIfPresent(_silverAdButton, silverEnabled);
    SetActiveIfPresent(_goldenAdButton, goldenEnabled);
}

void StoreScreen::SetDailyCase1ExclaimerActive(bool isActive) { SetActiveIfPresent(_dailyCase1Exclaimer, isActive); }

// "Gem" does not cover the upper-case names, since the match respects case, so both spellings are
// listed. A name holding both a gem and a coin part would pass this test and IsCoinPackName alike.
bool StoreScreen::IsGemPackName(const std::string& name) {
    return ContainsAny(name, {"Gem", "GEM_ONE", "GEM_TWO", "GEM_THREE", "GEM_FOUR", "GEM_FIVE", "GEM_SIX"});
}

bool StoreScreen::IsCoinPackName(const std::string& name) { return ContainsAny(name, {"Coin", "GOLD_ONE", "GOLD_TWO", "GOLD_THREE"}); }

// Buttons are sorted by the name of their game object, so renaming one in the scene can drop it
// from the result. The pointers are borrowed from the screen's children and should not be kept
// beyond them.
std::vector<ShopPurchaseButtonComponent*> StoreScreen::PurchaseButtons(bool (*filter)(const std::string&)) const {
    std::vector<ShopPurchaseButtonComponent*> found;
    for (ShopPurchaseButtonComponent* button : FindAllInChildren<ShopPurchaseButtonComponent>(true))
        if (filter(button->gameObject()->name)) found.push_back(button);
    return found;
}

std::vector<ShopPurchaseButtonComponent*> StoreScreen::GetGemPurchaseButtons() const { return PurchaseButtons(&IsGemPackName); }

std::vector<ShopPurchaseButtonComponent*> StoreScreen::GetCoinPurchaseButtons() const { return PurchaseButtons(&IsCoinPackName); }

// Only the scroll view's vertical flag changes; the scrolling done by this class sets the position
// without looking at it.
void StoreScreen::HandleScrolling(bool enable) {
    if (auto* scroll = _scrollRect.Get()) scroll->vertical = enable;
}

void StoreScreen::SetInitialScrollPosition(float normalizedPosition) {
    if (auto* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(normalizedPosition);
}

// Without a scroll view the answer is 0, which is also a real position, so ScrollTo checks for the
// view itself before using this value.
float StoreScreen::GetScrollPosition() const {
    auto* scroll = _scrollRect.Get();
    return scroll ? scroll->verticalNormalizedPosition() : 0.0f;
}

// The text is placed before it plays, so its animation begins at the requested spot. If the text
// or its rectangle is missing, the task returned is already complete and callers can await it
// without a check.
platform::Task<> StoreScreen::PlayFlytext(platform::ObjectRef<UIFlyTextBase> flyText, platform::Vector2 position,
                                          platform::CancellationToken cancellationToken) {
    auto* text = flyText.Get();
    platform::RectTransform* rect = text ? text->rectTransform() : nullptr;
    if (!rect) return platform::Task<>::Completed();
    rect->anchoredPosition = position;
    return text->Play(std::move(cancellationToken));
}

platform::Task<> StoreScreen::PlayNotEnoughGemsFeedback(platform::Vector2 position, platform::CancellationToken cancellationToken) {
    return PlayFlytext(_notEnoughGemsFlyText, position, std::move(cancellationToken));
}

platform::Task<> StoreScreen::PlayNotEnoughCoinsFeedback(platform::Vector2 position, platform::CancellationToken cancellationToken) {
    return PlayFlytext(_notEnoughCoinsFlyText, position, std::move(cancellationToken));
}

platform::Task<> StoreScreen::PlayNotEnoughKeysFeedback(platform::Vector2 position, platform::CancellationToken cancellationToken) {
    return PlayFlytext(_notEnoughKeysFlyText, position, std::move(cancellationToken));
}

platform::Task<> StoreScreen::PlayAdNotAvailableFeedback(platform::Vector2 position, platform::CancellationToken cancellationToken) {
    return PlayFlytext(_adNotAvailableFlyText, position, std::move(cancellationToken));
}

platform::Task<> StoreScreen::PlayOfflineFlytext(platform::Vector2 position, platform::CancellationToken cancellationToken) {
    return PlayFlytext(_offlineFlyText, position, std::move(cancellationToken));
}

// Case 0 gets its own opened animation, while the pointer round covers the cases from 1 on. The
// task finishes with the window's show animation, or at once if there is no animator.
platform::Task<> StoreScreen::ShowStore(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<StoreScreen>();
    PlaySound(kOpenStoreSound);
    // The round is not awaited, because its delays between cases would hold back the window. It
    // shares the caller's token, so cancelling that also cuts the round short.
    TaskExtensions::ForgetQuietly(PlayDailyCasePointerIdleAnimation(cancellationToken), "StoreScreen1");
    if (DailyCaseComponent* special = GetDailyCase(0)) special->PlayOpenedIdleAnimation(cancellationToken);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Show(cancellationToken);
}

platform::Task<> StoreScreen::HideStore(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<StoreScreen>();
    PlaySound(kCloseStoreSound);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Hide(cancellationToken);
}

// Makes a single pass, one case after another. With three cases, case 1 plays and its delay
// passes, then case 2 plays and its delay passes, and the round ends. An empty entry is skipped
// without a delay.
platform::Task<> StoreScreen::PlayDailyCasePointerIdleAnimation(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<StoreScreen>();
    for (int32_t index = 1; index < GetDailyCaseCount(); ++index) {
        DailyCaseComponent* dailyCase = GetDailyCase(index);
        if (!dailyCase) continue;
        // An open or acquired case shows no pointer; its delay still keeps the rhythm.
        dailyCase->PlayCasePointerAnimation();
        co_await platform::Delay(dailyCase->GetPointerDelayBetweenCases(), cancellationToken);
        // Keeping the object alive does not stop the screen from being destroyed during the delay,
        // so this is checked before the next case is touched.
        if (IsDestroyed()) co_return;
    }
}

// Starts at 1 wherever the view stands and skips the distance checks of ScrollTo, so the full
// movement is shown each time.
platform::Task<> StoreScreen::PlayStoreScreenTutorialScroll(platform::CancellationToken cancellationToken) {
    if (!_scrollRect.Get()) return platform::Task<>::Completed();
    return Scroll(1.0f, TUTORIAL_SCROLL_POSITION, std::move(cancellationToken));
}

platform::Task<> StoreScreen::ScrollToCoins(platform::CancellationToken cancellationToken) {
    return ScrollTo(COINS_SCROLL_POSITION, std::move(cancellationToken));
}

platform::Task<> StoreScreen::ScrollToGems(platform::CancellationToken cancellationToken) {
    return ScrollTo(GEMS_SCROLL_POSITION, std::move(cancellationToken));
}

// Chooses where the movement begins. For an end of 0.8, a start of 0.75 is close enough and
// nothing moves; a start of 0.703 is 0.097 away, so the view jumps to 0 and travels up to 0.8; a
// start of 0.5 scrolls from where it is. An end of 0.5 or less jumps to 1 instead.
platform::Task<> StoreScreen::ScrollTo(float end, platform::CancellationToken cancellationToken) {
    if (!_scrollRect.Get()) return platform::Task<>::Completed();
    float start = GetScrollPosition();
    const float distance = std::fabs(start - end);
    if (distance <= kAlreadyThereDistance) return platform::Task<>::Completed();
    if (distance < kJumpDistance) start = end > 0.5f ? 0.0f : 1.0f;
    return Scroll(start, end, std::move(cancellationToken));
}

// Moves at constant speed over SCROLL_DURATION_SECONDS: from 1 to 0.4, half the time gives 0.7.
// The first pass writes the start itself, which is what makes the jump chosen by ScrollTo visible.
platform::Task<> StoreScreen::Scroll(float start, float end, platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<StoreScreen>();
    const platform::ObjectRef<platform::ScrollRect> scrollRect = _scrollRect;
    double elapsed = 0.0;
    while (elapsed < SCROLL_DURATION_SECONDS) {
        // The view is looked up again on each pass, since it may have gone during the wait for the
        // frame; the scroll then ends quietly.
        auto* scroll = scrollRect.Get();
        if (!scroll) co_return;
        const double t = std::clamp(elapsed / SCROLL_DURATION_SECONDS, 0.0, 1.0);
        scroll->SetVerticalNormalizedPosition(start + (end - start) * static_cast<float>(t));
        try {
            co_await platform::NextFrame(cancellationToken);
        } catch (const platform::OperationCanceledException&) {
            // Cancelling skips the rest of the movement but not the final write below, so the view
            // still lands on the end and the caller sees a normal finish, not an exception.
            break;
        }
        elapsed += platform::Runtime::Current().deltaTime();
    }
    // The loop stops before the fraction reaches 1, so its last write falls short of the end; this
    // one sets the exact value.
    if (auto* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(end);
}

// The string keys are separate from the C++ names, so a renamed member and its key have to be kept
// in step by hand.
void StoreScreen::DescribeFields(platform::Fields<StoreScreen>& fields) {
    using S = StoreScreen;
    fields.Add("_windowAnimator", &S::_windowAnimator)
        .Add("_delayUntilVanOutlineAppears", &S::_delayUntilVanOutlineAppears)
        .Add("_delayUntilVanOutlineDisappears", &S::_delayUntilVanOutlineDisappears)
        .Add("_notEnoughGemsFlyText", &S::_notEnoughGemsFlyText)
        .Add("_notEnoughCoinsFlyText", &S::_notEnoughCoinsFlyText)
        .Add("_notEnoughKeysFlyText", &S::_notEnoughKeysFlyText)
        .Add("_adNotAvailableFlyText", &S::_adNotAvailableFlyText)
        .Add("_silverCrateKeyButton", &S::_silverCrateKeyButton)
        .Add("_scrollRect", &S::_scrollRect)
        .Add("_offlineFlyText", &S::_offlineFlyText)
        .Add("_coinPackOneValue", &S::_coinPackOneValue)
        .Add("_coinPackTwoValue", &S::_coinPackTwoValue)
        .Add("_coinPackThreeValue", &S::_coinPackThreeValue)
        .Add("_coinPackOneGemCost", &S::_coinPackOneGemCost)
        .Add("_coinPackTwoGemCost", &S::_coinPackTwoGemCost)
        .Add("_coinPackThreeGemCost", &S::_coinPackThreeGemCost)
        .Add("_goldPackOneGO", &S::_goldPackOneGO)
        .Add("_goldPackTwoGO", &S::_goldPackTwoGO)
        .Add("_goldPackThreeGO", &S::_goldPackThreeGO)
        .Add("_silverKeyCountText", &S::_silverKeyCountText)
        .Add("_goldenKeyCountText", &S::_goldenKeyCountText)
        .Add("_silverCrateGemsCostText", &S::_silverCrateGemsCostText)
        .Add("_silverOpenWithGems", &S::_silverOpenWithGems)
        .Add("_silverOpenWithKeys", &S::_silverOpenWithKeys)
        .Add("_silverAdButton", &S::_silverAdButton)
        .Add("_goldenAdButton", &S::_goldenAdButton)
        .Add("_silverCrateOpenAmountText", &S::_silverCrateOpenAmountText)
        .Add("_gemsCostForSilverCrate", &S::_gemsCostForSilverCrate)
        .Add("_silverCrateOpenAmount", &S::_silverCrateOpenAmount)
        .Add("_dailyCases", &S::_dailyCases)
        .Add("_refreshTimerText", &S::_refreshTimerText)
        .Add("_dailyCase1Exclaimer", &S::_dailyCase1Exclaimer);
}

PLATFORM_REGISTER_TYPE(StoreScreen)

}  // namespace quorvex
