/*
 * Drives the popup's widgets: opening and closing with sound and animation, switching between two
 * list tabs, making rows and separators, scrolling, and working out the reset countdown. The tab
 * chosen last decides which parent new rows go under, so a caller picks the tab before creating
 * them. Rows and separators are handed back without being recorded, and clearing destroys just
 * what the entry lists hold, so whoever places them must also enter them there. Scene references
 * are looked up at the moment of use, and a missing one leaves its step undone.
 */
#include "Game/Leaderboard/LeaderboardScreen.h"

#include <algorithm>
#include <utility>

#include "platform/scene/Fields.h"

#include "Utils/TimerHelper.h"
#include "Constants/AudioNames.h"
#include "UI/ScreenReferences.h"

namespace quorvex {

using platform::GameObject;
using platform::ObjectRef;

namespace {

}  // namespace

// The members are listed by hand, so a new reference field has to be added here or copies will
// lose it. _currentTab is left out as well, so a copy starts on the global tab.
LeaderboardScreen::LeaderboardScreen(const LeaderboardScreen& other)
    : MenuScreen(other),
      _windowAnimator(other._windowAnimator),
      _backgroundGlobalList(other._backgroundGlobalList),
      _componentGlobalList(other._componentGlobalList),
      _globalParent(other._globalParent),
      _globalScrollRect(other._globalScrollRect),
      _componentLocalList(other._componentLocalList),
      _backgroundLocalList(other._backgroundLocalList),
      _localParent(other._localParent),
      _localScrollRect(other._localScrollRect),
      _localCountryFlag(other._localCountryFlag),
      _leaderboardComponentPrefab(other._leaderboardComponentPrefab),
      _goldenSeparatorPrefab(other._goldenSeparatorPrefab),
      _silverSeparatorPrefab(other._silverSeparatorPrefab),
      _simpleSeparatorPrefab(other._simpleSeparatorPrefab),
      _playerProfileConfig(other._playerProfileConfig),
      _infoWindow(other._infoWindow),
      _timerText(other._timerText) {}

// Brings the active state of the four list objects in line with _currentTab, whatever state the
// scene was saved in.
void LeaderboardScreen::OnAwake() { ShowGlobalTab(); }

void LeaderboardScreen::OnDestroying() { ClearAllEntries(); }

platform::Task<> LeaderboardScreen::Show(platform::CancellationToken token) {
    // Held in the coroutine frame so that the screen outlives the wait on the animator.
    auto self = KeepAlive<LeaderboardScreen>();
    gameObject()->SetActive(true);
    PlaySound(AudioNames::UI_POPUP_OPEN);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Show(std::move(token));
}

platform::Task<> LeaderboardScreen::Hide(platform::CancellationToken token) {
    auto self = KeepAlive<LeaderboardScreen>();
    PlaySound(AudioNames::UI_POPUP_CLOSE);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Hide(std::move(token));
    // Comes after the wait so that the closing animation can be seen; without an animator the
    // window goes at once.
    HideImmediate();
}

void LeaderboardScreen::HideImmediate() { gameObject()->SetActive(false); }

void LeaderboardScreen::ShowGlobalTab() {
    // CreateLeaderboardComponents reads this to choose its parent, so switching tabs also
    // redirects the rows created afterwards.
    _currentTab = LeaderboardType::Global;
    SetActiveIfPresent(_backgroundGlobalList, true);
    SetActiveIfPresent(_componentGlobalList, true);
    SetActiveIfPresent(_backgroundLocalList, false);
    SetActiveIfPresent(_componentLocalList, false);
}

void LeaderboardScreen::ShowLocalTab() {
    _currentTab = LeaderboardType::Local;
    SetActiveIfPresent(_backgroundLocalList, true);
    SetActiveIfPresent(_componentLocalList, true);
    SetActiveIfPresent(_backgroundGlobalList, false);
    SetActiveIfPresent(_componentGlobalList, false);
}

std::vector<LeaderboardComponent*> LeaderboardScreen::CreateLeaderboardComponents(int32_t count) {
    std::vector<LeaderboardComponent*> rows;
    const LeaderboardComponent* prefab = _leaderboardComponentPrefab.Get();
    platform::Transform* parent = _currentTab == LeaderboardType::Global ? GetGlobalParent() : GetLocalParent();
    // The result can be shorter than count: a missing prefab gives no rows, and so does a count of
    // zero or less.
    if (!prefab) return rows;
    for (int32_t i = 0; i < count; ++i) {
        LeaderboardComponent* row = platform::Instantiate(prefab, parent);
        platform::Transform* transform = row->transform();
        // Position, scale and rotation are set explicitly, so offsets saved in the prefab do not
        // carry over into the list.
        transform->SetLocalPosition({});
        transform->SetLocalScale({1.0f, 1.0f, 1.0f});
        transform->SetLocalRotation({});
        rows.push_back(row);
    }
    return rows;
}

// A prefab that is not assigned gives null, which the three public variants pass on to their
// caller.
GameObject* LeaderboardScreen::CreateSeparator(const ObjectRef<GameObject>& prefab, platform::Transform* parent) {
    const GameObject* original = prefab.Get();
    return original ? platform::Instantiate(original, parent) : nullptr;
}

GameObject* LeaderboardScreen::CreateGoldenSeparator(platform::Transform* parent) { return CreateSeparator(_goldenSeparatorPrefab, parent); }
GameObject* LeaderboardScreen::CreateSilverSeparator(platform::Transform* parent) { return CreateSeparator(_silverSeparatorPrefab, parent); }
GameObject* LeaderboardScreen::CreateSimpleSeparator(platform::Transform* parent) { return CreateSeparator(_simpleSeparatorPrefab, parent); }

void LeaderboardScreen::ClearEntries(LeaderboardType type) {
    Entries& entries = type == LeaderboardType::Global ? _globalEntries : _localEntries;
    // Entries destroyed elsewhere resolve to null and are skipped. The list is emptied afterwards,
    // so a second call finds nothing to do.
    for (const ObjectRef<GameObject>& entry : entries)
        if (auto* live = entry.Get()) platform::Object::DestroyNow(live);
    entries.clear();
}

void LeaderboardScreen::ClearAllEntries() {
    ClearEntries(LeaderboardType::Global);
    ClearEntries(LeaderboardType::Local);
}

platform::ScrollRect* LeaderboardScreen::ScrollOf(LeaderboardType type) const {
    return type == LeaderboardType::Global ? _globalScrollRect.Get() : _localScrollRect.Get();
}

void LeaderboardScreen::ResetScrollPosition(LeaderboardType type) {
    // The scroll position runs from 1 at the top to 0 at the bottom.
    if (auto* scroll = ScrollOf(type)) scroll->SetVerticalNormalizedPosition(1.0f);
}

void LeaderboardScreen::ScrollToPlayer(LeaderboardType type, const LeaderboardComponent* playerComponent, int32_t totalPlayersShown) {
    if (!playerComponent) return;
    platform::ScrollRect* scroll = ScrollOf(type);
    if (!scroll) return;
    // No rows would divide by zero: the top is where an empty list sits.
    if (totalPlayersShown <= 0) {
        scroll->SetVerticalNormalizedPosition(1.0f);
        return;
    }
    // Rank 5 of 20 gives 1 - 0.25 = 0.75, and rank 20 gives 0, the bottom. A rank beyond the rows
    // shown, such as 25 of 20, gives -0.25 and is clamped to 0. Without the casts the integer
    // division would be 0 for ranks below the total.
    const float position = 1.0f - static_cast<float>(playerComponent->GetRank()) / static_cast<float>(totalPlayersShown);
    scroll->SetVerticalNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
}

void LeaderboardScreen::ShowInfoWindow() { SetActiveIfPresent(_infoWindow, true); }
void LeaderboardScreen::HideInfoWindow() { SetActiveIfPresent(_infoWindow, false); }

void LeaderboardScreen::UpdateTimerText(const std::string& text) {
    if (auto* label = _timerText.Get()) label->SetText(text);
}

void LeaderboardScreen::SetLocalCountryFlag(const std::string& countryCode) {
    platform::Image* flag = _localCountryFlag.Get();
    const PlayerProfileConfiguration* config = _playerProfileConfig.Get();
    if (!flag || !config) return;
    ObjectRef<platform::Sprite> sprite = config->FlagOrDefault(countryCode.empty() ? "US" : countryCode);
    // When no sprite is found the flag keeps the picture it had.
    if (!sprite.IsNull()) flag->sprite = sprite;
}

platform::DateTime LeaderboardScreen::GetNextLeaderboardResetTime(const platform::DateTime& currentTime) {
    const int day = static_cast<int>(currentTime.DayOfWeek());
    const platform::DateTime resetToday = currentTime.Date().AddHours(20);
    // On a Wednesday, day 3, 7 - 3 = 4 days lead to Sunday. Sunday itself needs the two cases
    // below, because the reset may still lie ahead on the same day.
    if (day != static_cast<int>(platform::DayOfWeek::Sunday)) return resetToday.AddDays(7 - day);
    if (currentTime < resetToday) return resetToday;
    return resetToday.AddDays(7);
}

std::string LeaderboardScreen::FormatTimeUntilReset(const platform::TimeSpan& timeRemaining, const Localise& getLocalized) {
    return TimerHelper::FormatTimeSpan(timeRemaining, true, false, getLocalized);
}

void LeaderboardScreen::DescribeFields(platform::Fields<LeaderboardScreen>& fields) {
    using C = LeaderboardScreen;
    // The same seventeen references as in the copy constructor, so a field added to one list
    // belongs in the other. The current tab and the entry lists are left out, being state of the
    // running screen.
    fields.Add("_windowAnimator", &C::_windowAnimator)
        .Add("_backgroundGlobalList", &C::_backgroundGlobalList)
        .Add("_componentGlobalList", &C::_componentGlobalList)
        .Add("_globalParent", &C::_globalParent)
        .Add("_globalScrollRect", &C::_globalScrollRect)
        .Add("_componentLocalList", &C::_componentLocalList)
        .Add("_backgroundLocalList", &C::_backgroundLocalList)
        .Add("_localParent", &C::_localParent)
        .Add("_localScrollRect", &C::_localScrollRect)
        .Add("_localCountryFlag", &C::_localCountryFlag)
        .Add("_leaderboardComponentPrefab", &C::_leaderboardComponentPrefab)
        .Add("_goldenSeparatorPrefab", &C::_goldenSeparatorPrefab)
        .Add("_silverSeparatorPrefab", &C::_silverSeparatorPrefab)
        .Add("_simpleSeparatorPrefab", &C::_simpleSeparatorPrefab)
        .Add("_playerProfileConfig", &C::_playerProfileConfig)
        .Add("_infoWindow", &C::_infoWindow)
        .Add("_timerText", &C::_timerText);
}

PLATFORM_REGISTER_TYPE(LeaderboardScreen)

}  // namespace quorvex
