#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/compat/DateTime.h"
#include "platform/compat/TimeSpan.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

#include "Data/PlayerRecords/PlayerProfileConfiguration.h"
#include "Game/Leaderboard/LeaderboardComponent.h"
#include "UI/Screens/MenuScreen.h"
#include "UI/WindowAnimator.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

enum class LeaderboardType : int32_t { Global = 0, Local = 1 };

// The weekly leaderboard popup: a global and a country tab, each a scrolled list of rows and
// separators that the leaderboard state places, the reset countdown and the info window.
class LeaderboardScreen : public MenuScreen {
public:
    using Entries = std::vector<platform::ObjectRef<platform::GameObject>>;
    using Localise = std::function<std::string(const std::string& key)>;

    LeaderboardScreen() = default;
    // A copy starts with empty entry lists: the rows belong to the screen they were placed on.
    LeaderboardScreen(const LeaderboardScreen& other);

    platform::ObjectRef<WindowAnimator> _windowAnimator;
    platform::ObjectRef<platform::GameObject> _backgroundGlobalList;
    platform::ObjectRef<platform::GameObject> _componentGlobalList;
    platform::ObjectRef<platform::Transform> _globalParent;
    platform::ObjectRef<platform::ScrollRect> _globalScrollRect;
    platform::ObjectRef<platform::GameObject> _componentLocalList;
    platform::ObjectRef<platform::GameObject> _backgroundLocalList;
    platform::ObjectRef<platform::Transform> _localParent;
    platform::ObjectRef<platform::ScrollRect> _localScrollRect;
    platform::ObjectRef<platform::Image> _localCountryFlag;
    platform::ObjectRef<LeaderboardComponent> _leaderboardComponentPrefab;
    platform::ObjectRef<platform::GameObject> _goldenSeparatorPrefab;
    platform::ObjectRef<platform::GameObject> _silverSeparatorPrefab;
    platform::ObjectRef<platform::GameObject> _simpleSeparatorPrefab;
    platform::ObjectRef<PlayerProfileConfiguration> _playerProfileConfig;
    platform::ObjectRef<platform::GameObject> _infoWindow;
    platform::ObjectRef<platform::TextLabel> _timerText;

    platform::Task<> Show(platform::CancellationToken token);
    platform::Task<> Hide(platform::CancellationToken token);
    void HideImmediate();

    void ShowGlobalTab();
    void ShowLocalTab();
    LeaderboardType CurrentTab() const { return _currentTab; }

    // New rows under the current tab's list, not yet in its entries.
    std::vector<LeaderboardComponent*> CreateLeaderboardComponents(int32_t count);
    platform::Transform* GetGlobalParent() const { return _globalParent.Get(); }
    platform::Transform* GetLocalParent() const { return _localParent.Get(); }
    Entries& GetGlobalEntries() { return _globalEntries; }
    Entries& GetLocalEntries() { return _localEntries; }
    platform::GameObject* CreateGoldenSeparator(platform::Transform* parent);
    platform::GameObject* CreateSilverSeparator(platform::Transform* parent);
    platform::GameObject* CreateSimpleSeparator(platform::Transform* parent);
    void ClearEntries(LeaderboardType type);
    void ClearAllEntries();

    void ResetScrollPosition(LeaderboardType type);
    // Scrolls so that the row's place among the rows shown sits in view; no rows is the top.
    void ScrollToPlayer(LeaderboardType type, const LeaderboardComponent* playerComponent, int32_t totalPlayersShown);

    void ShowInfoWindow();
    void HideInfoWindow();
    void UpdateTimerText(const std::string& text);
    // An empty code stands for "US".
    void SetLocalCountryFlag(const std::string& countryCode);

    // The next Sunday 20:00 on the clock of currentTime; from Sunday 20:00 on, the one after.
    static platform::DateTime GetNextLeaderboardResetTime(const platform::DateTime& currentTime);
    static std::string FormatTimeUntilReset(const platform::TimeSpan& timeRemaining, const Localise& getLocalized);

    static void DescribeFields(platform::Fields<LeaderboardScreen>& fields);

protected:
    void OnAwake() override;
    void OnDestroying() override;

private:
    platform::ScrollRect* ScrollOf(LeaderboardType type) const;
    platform::GameObject* CreateSeparator(const platform::ObjectRef<platform::GameObject>& prefab, platform::Transform* parent);

    LeaderboardType _currentTab = LeaderboardType::Global;
    Entries _globalEntries;
    Entries _localEntries;
};

}  // namespace quorvex
