/*
 * Puts the values and visibility that the level's systems push in onto the labels, bars and
 * timelines of the in-level display. Visibility has two levels: the show and hide methods switch
 * the whole display object, while SetHudContentVisible switches chosen parts beneath it and obeys
 * the hide lock. The entrance, wave, boss and death animations share one director, so starting one
 * replaces or restarts what that director was playing. The coroutines hold the screen through
 * KeepAlive because they use its members around their waits.
 */
#include "Level/Screens/Hud/QuorvexHudScreen.h"

#include "Level/Run/Collecting/PlayerCollectingView.h"

#include "Level/Screens/Hud/HudGlomitesProgressBar.h"
#include "platform/compat/Math.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

// Tolerates a missing object, so a display without some of its parts can still be switched.
void SetObjectActive(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Switches the whole object that carries the component, not just the component, and skips a
// missing one.
template <typename T>
void SetComponentObjectActive(const platform::ObjectRef<T>& component, bool active) {
    if (auto* present = component.Get()) present->gameObject()->SetActive(active);
}

}  // namespace

void QuorvexHudScreen::ShowImmediate() {
    gameObject()->SetActive(true);
    _isShowing = true;
}

// Ignores the hide lock, which is read only by SetHudContentVisible.
void QuorvexHudScreen::SetHudVisible(bool visible) {
    gameObject()->SetActive(visible);
    _isShowing = visible;
}

void QuorvexHudScreen::HideImmediate() {
    gameObject()->SetActive(false);
    _isShowing = false;
}

platform::Task<> QuorvexHudScreen::ShowAllAnimated(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<QuorvexHudScreen>();
    ShowImmediate();
    const platform::ObjectRef<platform::PlayableDirector> director = _playableDirector;
    if (auto* player = director.Get()) {
        player->SetPlayableAsset(_showHudTimeline.Get());
        player->Play();
    }
    auto playing = platform::WaitWhilePlaying(director, cancellationToken);
    // Cancellation comes back as a flag instead of an exception, so awaiting the entrance does not
    // throw for it.
    const bool cancelled = co_await platform::SuppressCancellationThrow(std::move(playing));
    if (!cancelled) _isShowing = true;
}

platform::Task<> QuorvexHudScreen::HideAllAnimated(platform::CancellationToken) { co_return; }

void QuorvexHudScreen::SetHudContentVisible(bool visible) {
    // The lock blocks showing only; a request to hide still goes through. Releasing the lock shows
    // nothing by itself, so the content needs another call with true.
    if (_lockHudHidden && visible) return;
    SetComponentObjectActive(_waveProgressBar, visible);
    SetComponentObjectActive(_playerCollectingView, visible);
    SetComponentObjectActive(_timerText, visible);
    SetComponentObjectActive(_bossFightText, visible);
    if (auto* label = _bulletCounterText.Get()) SetObjectActive(label->gameObject()->parent(), visible);
    SetComponentObjectActive(_bossHealth, visible);
    SetObjectActive(_optionsButton.Get(), visible);
}

// This and the other text setters expect their label to be present, unlike the visibility switch
// above.
void QuorvexHudScreen::SetTimerText(const std::string& text) { _timerText->SetText(text); }

// Reads the label object's own switch, so it can be true while the whole display is hidden.
bool QuorvexHudScreen::IsTimerTextShowing() const { return _timerText->gameObject()->activeSelf(); }

void QuorvexHudScreen::SetBulletCounterText(const std::string& text) { _bulletCounterText->SetText(text); }

void QuorvexHudScreen::EnableBulletCounterText() { _bulletCounterText->gameObject()->parent()->SetActive(true); }

void QuorvexHudScreen::DisableBulletCounterText() { _bulletCounterText->gameObject()->parent()->SetActive(false); }

void QuorvexHudScreen::SetCurrentWaveText(const std::string& text) { _currentWaveText->SetText(text); }

void QuorvexHudScreen::SetTotalWavesText(const std::string& text) { _totalWavesText->SetText(text); }

std::string QuorvexHudScreen::TotalWavesText(int32_t totalWaves) {
    // A total of 5 gives "/5", and 2147483647 gives the infinity sign after the slash.
    return totalWaves == UnlimitedTotalWaves ? std::string("/\u221E") : "/" + std::to_string(totalWaves);
}

// With "Wave", 3 and 10 the labels read "Wave 3" and "/10"; with the total locked at 5 the second
// reads "/5". The lock never affects the current wave.
void QuorvexHudScreen::SetWaveText(const std::string& localizedWavesText, int32_t currentWave, int32_t totalWaves) {
    _currentWaveText->SetText(localizedWavesText + " " + std::to_string(currentWave));
    _totalWavesText->SetText(TotalWavesText(_isTotalWavesLocked ? _lockedTotalWaves : totalWaves));
}

void QuorvexHudScreen::LockTotalWavesDisplay(int32_t totalWaves) {
    _isTotalWavesLocked = true;
    _lockedTotalWaves = totalWaves;
    // Shows the locked total at once if the label exists; the lock is set either way.
    if (auto* label = _totalWavesText.Get()) label->SetText(TotalWavesText(totalWaves));
}

platform::Task<> QuorvexHudScreen::SetWaveLabelsVisible(bool visible, platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<QuorvexHudScreen>();
    SetComponentObjectActive(_currentWaveText, visible);
    SetComponentObjectActive(_totalWavesText, visible);
    // Hiding needs no animation, so the task ends here and the director is left alone.
    if (!visible) co_return;
    auto* player = _playableDirector.Get();
    player->SetPlayableAsset(_showWaveCounterTimeline.Get());
    player->Play();
    // Read after the asset is set, so it is the wave counter timeline's length. The scaled delay
    // follows game time, so slowed time lengthens the wait.
    const double duration = player->duration();
    co_await platform::Delay(duration, platform::DelayType::Scaled, cancellationToken);
}

void QuorvexHudScreen::SetBossName(const std::string& bossName) { _bossFightText->SetText(bossName); }

// The name is taken by reference and must stay valid until the body has copied it into the label.
platform::Task<> QuorvexHudScreen::ShowBossFightTextAnimation(platform::CancellationToken cancellationToken,
                                                              const std::string& bossName) {
    auto self = KeepAlive<QuorvexHudScreen>();
    _bossFightText->SetText(bossName);
    _bossFightText->gameObject()->SetActive(true);
    // Without an animation asset this ends at once and the name simply stays visible.
    co_await PlayTimeline(_showBossFightAnimation, cancellationToken);
}

// Without an asset the label is hidden straight away. If the wait throws, the label stays active.
platform::Task<> QuorvexHudScreen::HideBossFightTextAnimation(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<QuorvexHudScreen>();
    co_await PlayTimeline(_hideBossFightAnimation, cancellationToken);
    // The level may have ended while the banner faded, taking the screen with it.
    if (auto* label = _bossFightText.Get()) label->gameObject()->SetActive(false);
}

void QuorvexHudScreen::SetBossHealthProgressBar(float currentHealth, int32_t maxHealth) {
    _bossHealth->SetProgress(currentHealth, maxHealth);
}

void QuorvexHudScreen::SetBossHealthProgressBar(float currentHealth, float maxHealth) {
    SetBossHealthProgressBar(currentHealth, platform::Math::TruncateTo<int32_t>(maxHealth));
}

platform::Task<> QuorvexHudScreen::ShowDeathScreenAnimation(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<QuorvexHudScreen>();
    // The overlay stays active after the task ends, until HideDeathScreen is called.
    _deathScreen->SetActive(true);
    auto* player = _playableDirector.Get();
    player->Play();
    const double duration = player->duration();
    co_await platform::Delay(duration, platform::DelayType::Scaled, cancellationToken);
}

void QuorvexHudScreen::HideDeathScreen() { _deathScreen->SetActive(false); }

platform::Task<> QuorvexHudScreen::PlayTimeline(platform::ObjectRef<platform::TimelineAsset> asset,
                                                platform::CancellationToken cancellationToken) {
    if (asset.IsNull()) co_return;
    auto self = KeepAlive<QuorvexHudScreen>();
    // A local copy of the reference serves both the start and the wait.
    const platform::ObjectRef<platform::PlayableDirector> director = _playableDirector;
    director->SetPlayableAsset(asset.Get());
    director->Play();
    auto playing = platform::WaitWhilePlaying(director, cancellationToken);
    // Nothing is suppressed here, unlike in ShowAllAnimated, so an exception from the wait reaches
    // the caller.
    co_await playing;
}

// Each call wraps the same widget in a new adapter, so two results are different pointers to one
// bar. Null when the display has no bar.
std::shared_ptr<IGlomitesProgressBar> QuorvexHudScreen::GetWaveProgressBar() {
    if (_waveProgressBar.IsNull()) return nullptr;
    return std::make_shared<HudGlomitesProgressBar>(_waveProgressBar);
}

platform::ObjectRef<PlayerCollectingView> QuorvexHudScreen::GetPlayerCollectingView() {
    // The field holds a plain component, so the result is an empty reference when it is missing or
    // of another type.
    return dynamic_cast<PlayerCollectingView*>(_playerCollectingView.Get());
}

std::shared_ptr<IJoystick> QuorvexHudScreen::GetJoystick() {
    for (platform::Component* component : gameObject()->FindAllInChildren<platform::Component>(true)) {
        // The cast asks each component whether it also implements the joystick interface. The
        // returned pointer addresses that interface but shares ownership with the component, so no
        // second owner is created.
        if (auto* joystick = dynamic_cast<IJoystick*>(component))
            return std::shared_ptr<IJoystick>(component->shared_from_this(), joystick);
    }
    return nullptr;
}

void QuorvexHudScreen::DescribeFields(platform::Fields<QuorvexHudScreen>& fields) {
    using H = QuorvexHudScreen;
    fields.Add("_waveProgressBar", &H::_waveProgressBar)
        .Add("_playerCollectingView", &H::_playerCollectingView)
        .Add("_timerText", &H::_timerText)
        .Add("_bossFightText", &H::_bossFightText)
        .Add("_bulletCounterText", &H::_bulletCounterText)
        .Add("_currentWaveText", &H::_currentWaveText)
        .Add("_totalWavesText", &H::_totalWavesText)
        .Add("_optionsButton", &H::_optionsButton)
        .Add("_playableDirector", &H::_playableDirector)
        .Add("_showBossFightAnimation", &H::_showBossFightAnimation)
        .Add("_hideBossFightAnimation", &H::_hideBossFightAnimation)
        .Add("_showHudTimeline", &H::_showHudTimeline)
        .Add("_showWaveCounterTimeline", &H::_showWaveCounterTimeline)
        .Add("_bossHealth", &H::_bossHealth)
        .Add("_deathScreen", &H::_deathScreen)
        .Add("_deathScreenPlayableDirector", &H::_deathScreenPlayableDirector);
}

PLATFORM_REGISTER_TYPE(QuorvexHudScreen)

std::function<std::shared_ptr<IQuorvexHudScreen>()> MakeQuorvexHudScreenFactory(
    std::shared_ptr<IScreenSystem> screenSystem) {
    // The lambda keeps its own shared pointer, so the screen system lives at least as long as the
    // factory. Each call asks it for a screen again.
    return [screenSystem]() -> std::shared_ptr<IQuorvexHudScreen> {
        auto* hud = screenSystem->CreateScreen<QuorvexHudScreen>();
        if (!hud) return nullptr;
        // The display has several base classes, so the cast selects the interface part, while the
        // reference count remains the component's.
        return std::shared_ptr<IQuorvexHudScreen>(hud->shared_from_this(), static_cast<IQuorvexHudScreen*>(hud));
    };
}

}  // namespace quorvex
