#include "Hub/State/GameStateMetagame.h"

#include "Constants/ForgetContexts.h"
#include "Game/GearSystems/IGearAssetsSystem.h"
#include "Game/Player/IPlayerStateSystem.h"
#include "Hub/Screens/BottomHudScreen.h"
#include "Hub/Screens/CharacterScreen.h"
#include "Hub/Screens/MetagameHudScreen.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "Hub/Screens/EvolveScreen.h"
#include "Hub/Screens/StoreScreen.h"
#include "Hub/Screens/TrialsScreen.h"
#include "Hub/Screens/VanScreen.h"
#include "Hub/Tutorial/IMetagameTutorialSystem.h"
#include "SellX/Badges/IBadgeSystem.h"
#include "UI/Screens/IScreenSystem.h"
#include "Utils/MainScreenHelper.h"
#include "Utils/TaskExtensions.h"
#include "platform/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

UIRootRequest::RootType VisualsRootOf(MainScreenFrom page) {
    switch (page) {
        case MainScreenFrom::FromStore: return UIRootRequest::RootType::StoreVisuals;
        case MainScreenFrom::FromCharacter: return UIRootRequest::RootType::CharacterVisuals;
        case MainScreenFrom::FromMeta: return UIRootRequest::RootType::MetaVisuals;
        case MainScreenFrom::FromEvolve: return UIRootRequest::RootType::EvolveVisuals;
        case MainScreenFrom::FromTrials: return UIRootRequest::RootType::TrialsVisuals;
    }
    throw platform::ArgumentOutOfRangeException("mainScreenFrom");
}

UIRootRequest::RootType VisualsRootOf(MainScreenTo page) {
    switch (page) {
        case MainScreenTo::ToStore: return UIRootRequest::RootType::StoreVisuals;
        case MainScreenTo::ToCharacter: return UIRootRequest::RootType::CharacterVisuals;
        case MainScreenTo::ToMeta: return UIRootRequest::RootType::MetaVisuals;
        case MainScreenTo::ToEvolve: return UIRootRequest::RootType::EvolveVisuals;
        case MainScreenTo::ToTrials: return UIRootRequest::RootType::TrialsVisuals;
    }
    throw platform::ArgumentOutOfRangeException("mainScreenTo");
}

// Clears the switching flag however the switch ends.
class SwitchingScope {
public:
    explicit SwitchingScope(bool& flag) : _flag(flag) { _flag = true; }
    ~SwitchingScope() { _flag = false; }
    SwitchingScope(const SwitchingScope&) = delete;
    SwitchingScope& operator=(const SwitchingScope&) = delete;

private:
    bool& _flag;
};

}  // namespace

Task<bool> GameStateMetagame::SwitchToScreen(ActiveScreen nextScreen, CancellationToken token) {
    if (_isSwitchingScreen) co_return false;
    auto self = shared_from_this();
    SwitchingScope switching(_isSwitchingScreen);

    _screenCancellationTokenSource.Cancel();
    _screenCancellationTokenSource.Dispose();
    _screenCancellationTokenSource = platform::CancellationTokenSource::CreateLinkedTokenSource({token});
    const CancellationToken pageToken = _screenCancellationTokenSource.Token();

    const auto [from, to] = GetMainScreenDirections(nextScreen);
    switch (from) {
        case MainScreenFrom::FromStore: co_await PrepareStoreForOutroAnimation(nextScreen, token); break;
        case MainScreenFrom::FromCharacter: static_cast<void>(PrepareCharacterForOutroAnimation()); break;
        case MainScreenFrom::FromMeta: static_cast<void>(PrepareMetaForOutroAnimation(nextScreen, token)); break;
        case MainScreenFrom::FromEvolve: static_cast<void>(PrepareEvolveForOutroAnimation(nextScreen)); break;
        case MainScreenFrom::FromTrials: static_cast<void>(PrepareTrialsForOutroAnimation()); break;
    }
    DeactivateVisuals(from);

    if (BottomHudScreen* bar = _bottomHudScreen.Get())
        TaskExtensions::ForgetQuietly(bar->PlayButtonAnimation(from, to, token), ForgetContexts::GameStateMetagame24);
    if (VanScreen* van = _vanScreen.Get())
        TaskExtensions::ForgetQuietly(van->PlayScreenTransitionAnimation(MainScreenHelper::GetMainScreenTransitionType(from, to), token),
                                      ForgetContexts::GameStateMetagame25);

    const ActiveScreen previous = _activeScreen;
    _activeScreen = nextScreen;
    UpdateLeaderboardButtonVisibility();
    UpdatePatrolButtonVisibility();
    switch (to) {
        case MainScreenTo::ToStore: TaskExtensions::ForgetQuietly(VirtualOnRunStore(previous, pageToken), ForgetContexts::GameStateMetagame27); break;
        case MainScreenTo::ToCharacter: TaskExtensions::ForgetQuietly(VirtualOnRunCharacter(pageToken), ForgetContexts::GameStateMetagame28); break;
        case MainScreenTo::ToMeta: co_await PrepareMetaForIntroAnimation(pageToken); break;
        case MainScreenTo::ToEvolve: TaskExtensions::ForgetQuietly(VirtualOnRunEvolve(pageToken), ForgetContexts::GameStateMetagame29); break;
        case MainScreenTo::ToTrials: TaskExtensions::ForgetQuietly(VirtualOnRunTrials(pageToken), ForgetContexts::GameStateMetagame30); break;
    }
    co_return true;
}

// Evolve and Trials carry each other's numbers in the directions.
std::pair<MainScreenFrom, MainScreenTo> GameStateMetagame::GetMainScreenDirections(ActiveScreen nextScreen) const {
    auto from = [](ActiveScreen screen) {
        switch (screen) {
            case ActiveScreen::Store: return MainScreenFrom::FromStore;
            case ActiveScreen::Character: return MainScreenFrom::FromCharacter;
            case ActiveScreen::Meta: return MainScreenFrom::FromMeta;
            case ActiveScreen::Trials: return MainScreenFrom::FromTrials;
            case ActiveScreen::Evolve: return MainScreenFrom::FromEvolve;
        }
        throw platform::ArgumentOutOfRangeException("activeScreen");
    };
    auto to = [](ActiveScreen screen) {
        switch (screen) {
            case ActiveScreen::Store: return MainScreenTo::ToStore;
            case ActiveScreen::Character: return MainScreenTo::ToCharacter;
            case ActiveScreen::Meta: return MainScreenTo::ToMeta;
            case ActiveScreen::Trials: return MainScreenTo::ToTrials;
            case ActiveScreen::Evolve: return MainScreenTo::ToEvolve;
        }
        throw platform::ArgumentOutOfRangeException("nextScreen");
    };
    return {from(_activeScreen), to(nextScreen)};
}

void GameStateMetagame::DeactivateVisuals(MainScreenFrom mainScreenFrom) {
    const UIRootRequest::RootType root = VisualsRootOf(mainScreenFrom);
    if (!_uiRootHandler) return;
    if (platform::Transform* visuals = _uiRootHandler->Invoke(UIRootRequest{root}).rootTransform.Get()) visuals->gameObject()->SetActive(false);
}

void GameStateMetagame::ActivateVisuals(MainScreenTo mainScreenTo) {
    const UIRootRequest::RootType root = VisualsRootOf(mainScreenTo);
    if (!_uiRootHandler) return;
    platform::Transform* visuals = _uiRootHandler->Invoke(UIRootRequest{root}).rootTransform.Get();
    if (!visuals) return;
    visuals->gameObject()->SetActive(true);
    if (platform::Transform* screen = PageScreenTransform(mainScreenTo)) screen->SetParent(visuals, false);
}

// The pages whose screens are built so far; the others re-parent nothing.
platform::Transform* GameStateMetagame::PageScreenTransform(MainScreenTo mainScreenTo) const {
    if (mainScreenTo == MainScreenTo::ToStore)
        if (StoreScreen* store = _storePage->screen()) return store->transform();
    if (mainScreenTo == MainScreenTo::ToCharacter)
        if (CharacterScreen* character = _characterPage->screen()) return character->transform();
    if (mainScreenTo == MainScreenTo::ToEvolve)
        if (EvolveScreen* evolve = _evolvePage->screen()) return evolve->transform();
    if (mainScreenTo == MainScreenTo::ToTrials)
        if (TrialsScreen* trials = _trialsPage->screen()) return trials->transform();
    return nullptr;
}

Task<> GameStateMetagame::PrepareMetaForOutroAnimation(ActiveScreen nextScreen, CancellationToken token) {
    VanScreen* van = _vanScreen.Get();
    if (nextScreen == ActiveScreen::Evolve && van) van->SetOutlineActiveState(false);
    if (_badgeSystem) _badgeSystem->HideAllImmediate();
    if (van) van->PlayCurtainOutroAnimation(token);
    return Task<>::Completed();
}

Task<> GameStateMetagame::PrepareMetaForIntroAnimation(CancellationToken token) {
    auto self = shared_from_this();
    ActivateVisuals(MainScreenTo::ToMeta);
    if (_badgeSystem) TaskExtensions::ForgetQuietly(_badgeSystem->ShowAllAnimated(token), ForgetContexts::GameStateMetagame16);
    if (VanScreen* van = _vanScreen.Get()) {
        van->SetOutlineActiveState(true);
        van->PlayCurtainIntroAnimation(token);
    }
    UpdateEvolveButtonExclaimerState();
    UpdatePatrolButtonRedPipState();
    if (!_metagameTutorialSystem) co_return;
    IMetagameTutorialSystem::MetaTutorial tutorial = _metagameTutorialSystem->FetchCurrentMetaTutorial();
    if (!tutorial.hasTutorial) co_return;
    if (tutorial.tutorialType == TutorialType::RookieCalendarEvent) {
        TryInjectCalendarEventBadgeForTutorial();
        if (_badgeSystem) _badgeSystem->ShowAllImmediate();
    }
    if (tutorial.sequence) co_await tutorial.sequence(token);
}

void GameStateMetagame::OnSwipe(SwipeDirection swipeDirection) { _lastSwipeDirection = swipeDirection; }

// Left leads to the page on the right; Trials sits between Meta and Evolve from live chapter 3 on.
std::optional<ActiveScreen> GameStateMetagame::GetTargetScreenFromSwipe(SwipeDirection swipeDirection) const {
    if (swipeDirection != SwipeDirection::Left && swipeDirection != SwipeDirection::Right) return std::nullopt;
    const bool left = swipeDirection == SwipeDirection::Left;
    const int32_t live = _playerStateSystem ? _playerStateSystem->GetCurrentLiveChapter() : 0;
    const bool evolveLocked = const_cast<GameStateMetagame*>(this)->IsEvolveLocked();
    switch (_activeScreen) {
        case ActiveScreen::Store:
            if (left) return ActiveScreen::Character;
            return std::nullopt;
        case ActiveScreen::Character: return left ? ActiveScreen::Meta : ActiveScreen::Store;
        case ActiveScreen::Meta:
            if (!left) return ActiveScreen::Character;
            if (live >= 3) return ActiveScreen::Trials;
            if (evolveLocked) return std::nullopt;
            return ActiveScreen::Evolve;
        case ActiveScreen::Trials:
            if (!left) return ActiveScreen::Meta;
            if (evolveLocked) return std::nullopt;
            return ActiveScreen::Evolve;
        case ActiveScreen::Evolve:
            if (left) return std::nullopt;
            return live > 2 ? ActiveScreen::Trials : ActiveScreen::Meta;
    }
    return std::nullopt;
}

Task<> GameStateMetagame::ProcessSwipe(CancellationToken token) {
    if (!_lastSwipeDirection) co_return;
    auto self = shared_from_this();
    const bool tutorialBusy = _metagameTutorialSystem && (_metagameTutorialSystem->currentTutorialType() != TutorialType::None ||
                                                          _metagameTutorialSystem->IsTutorialPlaying());
    const bool gearLoading =
        _activeScreen == ActiveScreen::Character && _gearAssetsSystem && !_gearAssetsSystem->AreAllOwnedRewardGearAssetsLoaded();
    if (tutorialBusy || gearLoading) {
        _lastSwipeDirection.reset();
        co_return;
    }
    const std::optional<ActiveScreen> target = GetTargetScreenFromSwipe(*_lastSwipeDirection);
    if (!target || *target == _activeScreen) {
        _lastSwipeDirection.reset();
        co_return;
    }
    co_await SwitchToScreen(*target, token);
    _lastSwipeDirection.reset();
}

namespace {

MetagameHudScreen* FindHud(IScreenSystem* screens) {
    return screens ? dynamic_cast<MetagameHudScreen*>(screens->GetScreen<MetagameHudScreen>()) : nullptr;
}
MetagameResourceHudScreen* FindResourceBar(IScreenSystem* screens) {
    return screens ? dynamic_cast<MetagameResourceHudScreen*>(screens->GetScreen<MetagameResourceHudScreen>()) : nullptr;
}

}  // namespace

Task<> GameStateMetagame::HideUI(bool animated, bool includeBadges, bool includeResources, CancellationToken token) {
    MetagameHudScreen* hud = FindHud(_metagameScreenSystem.get());
    MetagameResourceHudScreen* resources = FindResourceBar(_metagameScreenSystem.get());
    if (hud && hud->IsShowing()) {
        if (animated) {
            TaskExtensions::ForgetQuietly(hud->HideAllAnimated(token), ForgetContexts::GameStateMetagame9);
        } else {
            hud->HideImmediate();
        }
    }
    // A hide not animated always hides what shows, even when the interface is marked hidden.
    if (!_isUIVisible && animated) return Task<>::Completed();
    _isUIVisible = false;
    bool badgesAnimated = false;
    if (includeResources && resources && resources->IsShowing()) {
        if (!animated) {
            resources->HideAllImmediate();
            if (includeBadges && _badgeSystem) _badgeSystem->HideAllImmediate();
            return Task<>::Completed();
        }
        TaskExtensions::ForgetQuietly(resources->HideAllAnimated(token), ForgetContexts::GameStateMetagame10);
        badgesAnimated = includeBadges;
    } else if (includeBadges) {
        if (!animated) {
            if (_badgeSystem) _badgeSystem->HideAllImmediate();
            return Task<>::Completed();
        }
        badgesAnimated = true;
    }
    if (badgesAnimated && _badgeSystem) TaskExtensions::ForgetQuietly(_badgeSystem->HideAllAnimated(token), ForgetContexts::GameStateMetagame11);
    return Task<>::Completed();
}

Task<> GameStateMetagame::ShowUI(bool animated, bool includeBadges, bool includeResources, CancellationToken token) {
    if (_isUIVisible) return Task<>::Completed();
    _isUIVisible = true;
    MetagameHudScreen* hud = FindHud(_metagameScreenSystem.get());
    MetagameResourceHudScreen* resources = FindResourceBar(_metagameScreenSystem.get());
    if (hud && !hud->IsShowing()) {
        if (animated) {
            TaskExtensions::ForgetQuietly(hud->ShowAllAnimated(token), ForgetContexts::GameStateMetagame12);
        } else {
            hud->ShowImmediate();
        }
    }
    bool badgesAnimated = false;
    if (includeResources && resources && !resources->IsShowing()) {
        if (!animated) {
            resources->ShowAllImmediate();
            if (includeBadges && _badgeSystem) _badgeSystem->ShowAllImmediate();
            return Task<>::Completed();
        }
        TaskExtensions::ForgetQuietly(resources->ShowAllAnimated(token), ForgetContexts::GameStateMetagame13);
        badgesAnimated = includeBadges;
    } else if (includeBadges) {
        if (!animated) {
            if (_badgeSystem) _badgeSystem->ShowAllImmediate();
            return Task<>::Completed();
        }
        badgesAnimated = true;
    }
    if (badgesAnimated && _badgeSystem) TaskExtensions::ForgetQuietly(_badgeSystem->ShowAllAnimated(token), ForgetContexts::GameStateMetagame14);
    return Task<>::Completed();
}

void GameStateMetagame::AttachSwipeHandler() {
    _isSwipeSubscribed = true;
    if (!_swipeDetectionController || _swipeAttached) return;
    std::weak_ptr<GameStateMetagame> weak = weak_from_this();
    auto attached = std::make_shared<bool>(true);
    _swipeAttachedFlag = attached;
    _swipeDetectionController->SetOnSwipe(CombineSwipeHandlers(_swipeDetectionController->GetOnSwipe(), [weak, attached](SwipeDirection direction) {
        if (!*attached) return;
        if (auto self = weak.lock()) self->OnSwipe(direction);
    }));
    _swipeAttached = true;
}

// The detector keeps a combined handler, so the hub's part is switched off rather than unlinked.
void GameStateMetagame::DetachSwipeHandler() {
    if (_swipeAttachedFlag) *_swipeAttachedFlag = false;
    _swipeAttachedFlag.reset();
    _swipeAttached = false;
}

}  // namespace quorvex
