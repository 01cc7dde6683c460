#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "UI/FlyTexts/UIFlyText.h"
#include "UI/Screens/MenuScreen.h"
#include "UI/Store/DailyCaseComponent.h"
#include "UI/WindowAnimator.h"
#include "UI/Widgets/ShopPurchaseButtonComponent.h"
#include "platform/compat/TimeSpan.h"
#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/ScrollRect.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The hub's store page: a vertical scroll of the daily shop (the special slot and the daily
// cases), the silver and golden crates, the gem packs and the coin packs. It only shows and
// animates; the hub state fills it and reacts to its buttons.
class StoreScreen : public MenuScreen {
public:
    // Normalized vertical positions of the scroll: 1 is the top, 0 the bottom.
    static constexpr float COINS_SCROLL_POSITION = 0.0f;
    static constexpr float GEMS_SCROLL_POSITION = 0.1f;
    static constexpr float TUTORIAL_SCROLL_POSITION = 0.55f;
    static constexpr double SCROLL_DURATION_SECONDS = 0.5;

    StoreScreen() = default;
    StoreScreen(const StoreScreen& other) = default;

    platform::ObjectRef<WindowAnimator> _windowAnimator;
    float _delayUntilVanOutlineAppears = 0.0f;
    float _delayUntilVanOutlineDisappears = 0.0f;
    platform::ObjectRef<UIFlyTextBase> _notEnoughGemsFlyText;
    platform::ObjectRef<UIFlyTextBase> _notEnoughCoinsFlyText;
    platform::ObjectRef<UIFlyTextBase> _notEnoughKeysFlyText;
    platform::ObjectRef<UIFlyTextBase> _adNotAvailableFlyText;
    platform::ObjectRef<platform::Transform> _silverCrateKeyButton;
    platform::ObjectRef<platform::ScrollRect> _scrollRect;
    platform::ObjectRef<UIFlyTextBase> _offlineFlyText;
    float _coinPackOneValue = 0.0f;
    float _coinPackTwoValue = 0.0f;
    float _coinPackThreeValue = 0.0f;
    int32_t _coinPackOneGemCost = 0;
    int32_t _coinPackTwoGemCost = 0;
    int32_t _coinPackThreeGemCost = 0;
    platform::ObjectRef<platform::GameObject> _goldPackOneGO;
    platform::ObjectRef<platform::GameObject> _goldPackTwoGO;
    platform::ObjectRef<platform::GameObject> _goldPackThreeGO;
    platform::ObjectRef<platform::TextLabel> _silverKeyCountText;
    platform::ObjectRef<platform::TextLabel> _goldenKeyCountText;
    platform::ObjectRef<platform::TextLabel> _silverCrateGemsCostText;
    platform::ObjectRef<platform::GameObject> _silverOpenWithGems;
    platform::ObjectRef<platform::GameObject> _silverOpenWithKeys;
    platform::ObjectRef<platform::GameObject> _silverAdButton;
    platform::ObjectRef<platform::GameObject> _goldenAdButton;
    platform::ObjectRef<platform::TextLabel> _silverCrateOpenAmountText;
    int32_t _gemsCostForSilverCrate = 0;
    int32_t _silverCrateOpenAmount = 0;
    std::vector<platform::ObjectRef<DailyCaseComponent>> _dailyCases;
    platform::ObjectRef<platform::TextLabel> _refreshTimerText;
    platform::ObjectRef<platform::GameObject> _dailyCase1Exclaimer;

    // None for a negative index or one past the list.
    DailyCaseComponent* GetDailyCase(int32_t index) const;
    int32_t GetDailyCaseCount() const { return static_cast<int32_t>(_dailyCases.size()); }
    // (coins, gem cost): 0 is coin pack one, 1 coin pack two, any other index coin pack three.
    std::pair<int64_t, int32_t> GetGemPackAllowanceValue(int32_t index) const;
    // Hours of the day and minutes; whole days are dropped.
    void UpdateRefreshTimer(platform::TimeSpan timeRemaining);
    // Without keys the crate is opened with gems, and the key count keeps its last text.
    void SetSilverKeyCount(int64_t keyCount);
    void SetSilverCrateGemsCost();
    void SetGoldenKeyCount(int64_t keyCount);
    void SetSilverCrateAmountText(const std::string& text);
    int32_t GetSilverCrateOpenAmount() const { return _silverCrateOpenAmount; }
    int32_t GetGemsCost() const { return _gemsCostForSilverCrate; }
    float GetDelayUntilVanOutlineAppears() const { return _delayUntilVanOutlineAppears; }
    float GetDelayUntilVanOutlineDisappears() const { return _delayUntilVanOutlineDisappears; }
    platform::Transform* GetSilvercrateKeyButton() const { return _silverCrateKeyButton.Get(); }
    void SetAdButtons(bool silverEnabled, bool goldenEnabled);
    void SetDailyCase1ExclaimerActive(bool isActive);
    // Inactive buttons included, in hierarchy order; the name filters are case-sensitive.
    std::vector<ShopPurchaseButtonComponent*> GetGemPurchaseButtons() const;
    std::vector<ShopPurchaseButtonComponent*> GetCoinPurchaseButtons() const;
    static bool IsGemPackName(const std::string& name);
    static bool IsCoinPackName(const std::string& name);
    void HandleScrolling(bool enable);
    void SetInitialScrollPosition(float normalizedPosition);
    float GetScrollPosition() const;

    platform::Task<> PlayFlytext(platform::ObjectRef<UIFlyTextBase> flyText, platform::Vector2 position,
                                 platform::CancellationToken cancellationToken);
    platform::Task<> PlayNotEnoughGemsFeedback(platform::Vector2 position, platform::CancellationToken cancellationToken);
    platform::Task<> PlayNotEnoughCoinsFeedback(platform::Vector2 position, platform::CancellationToken cancellationToken);
    platform::Task<> PlayNotEnoughKeysFeedback(platform::Vector2 position, platform::CancellationToken cancellationToken);
    platform::Task<> PlayAdNotAvailableFeedback(platform::Vector2 position, platform::CancellationToken cancellationToken);
    platform::Task<> PlayOfflineFlytext(platform::Vector2 position, platform::CancellationToken cancellationToken);

    // Plays "open_store", starts the cases' pointers and slot 0's opened idle, then awaits the
    // window's show timeline.
    platform::Task<> ShowStore(platform::CancellationToken cancellationToken);
    platform::Task<> HideStore(platform::CancellationToken cancellationToken);
    platform::Task<> PlayDailyCasePointerIdleAnimation(platform::CancellationToken cancellationToken);
    // From the top down to the silver crate's key button.
    platform::Task<> PlayStoreScreenTutorialScroll(platform::CancellationToken cancellationToken);
    platform::Task<> ScrollToCoins(platform::CancellationToken cancellationToken);
    platform::Task<> ScrollToGems(platform::CancellationToken cancellationToken);

    static void DescribeFields(platform::Fields<StoreScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}

private:
    platform::Task<> ScrollTo(float end, platform::CancellationToken cancellationToken);
    platform::Task<> Scroll(float start, float end, platform::CancellationToken cancellationToken);
    std::vector<ShopPurchaseButtonComponent*> PurchaseButtons(bool (*filter)(const std::string&)) const;
};

}  // namespace quorvex
