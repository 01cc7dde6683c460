/*
 * Provides a hub tutorial that never runs, so that callers can keep their usual sequence of
 * injecting, asking and awaiting. The queries give fixed answers, the injected objects are
 * ignored, and the methods that would show something return tasks that are already complete. The
 * one answer that can vary is IsTutorialCompleted, which goes to the handler passed in at
 * construction. The calls change no state here, so they may come in any order and any number of
 * times.
 */
#pragma once

#include <memory>
#include <string>

#include "Messages/PlayerState/Tutorial.h"
#include "Metagame/TutorialSystem/IMetagameTutorialSystem.h"
#include "platform/messaging/IRequestHandler.h"

namespace quorvex {

// Stands in for the hub tutorial until it is built, as a tutorial switched off: no step is ever
// due, every tap passes the gate, and nothing is shown or stored.
class StandInMetagameTutorialSystem final : public IMetagameTutorialSystem {
public:
    using CompletedHandler = platform::IRequestHandler<GetIsTutorialCompletedRequest, GetIsTutorialCompletedResponse>;

    // Completion is read from the player state when a handler is given; without one every step
    // counts as done.
    explicit StandInMetagameTutorialSystem(std::shared_ptr<CompletedHandler> completedHandler)
        : _completedHandler(std::move(completedHandler)) {}

    // This agrees with IsTutorialEnabled and IsTutorialPlaying, which both answer false; change
    // the three together or callers get mixed signals.
    TutorialType currentTutorialType() const override { return TutorialType::None; }
    bool isLeaderboardTutorialActive() const override { return false; }
    void ResetCurrentTutorialType() override {}
    // The pointers passed to this and the Inject methods are not kept, so nothing here depends on
    // how long those objects live.
    void Initialize(IMetaGameViewSystem*) override {}
    void InjectMetagameHudScreens(MetagameHudScreen*, MetagameResourceHudScreen*, BottomHudScreen*) override {}
    // The Fetch methods hand back a default-constructed value rather than a step.
    PageTutorial FetchCurrentEvolveTutorial() override { return {}; }
    PageTutorial FetchCurrentStoreTutorial() override { return {}; }
    PageTutorial FetchCurrentCharacterTutorial() override { return {}; }
    MetaTutorial FetchCurrentMetaTutorial() override { return {}; }
    void InjectCharacterTutorialGear(platform::Transform*) override {}
    void InjectCharacterEquipButton(platform::Transform*) override {}
    void InjectCalendarEventBadge(platform::Transform*) override {}
    void InjectEvolveSkillComponent(EvolveSkillComponent*) override {}
    void InjectEvolveBuyButton(EvolveButtonComponent*) override {}
    // The task passed in is not awaited, so its outcome has no effect here.
    void InjectStoreDependencies(platform::Task<>, platform::Transform*) override {}
    void InjectCharacterWeaponSlot(platform::Transform*) override {}
    // This can be false while IsTutorialEnabled is false too, since the handler reports the
    // player's stored progress and not whether the tutorial runs.
    bool IsTutorialCompleted(TutorialType tutorialType) override;
    bool IsTutorialEnabled() override { return false; }
    bool IsTutorialPlaying() override { return false; }
    bool IsInputValid(const ButtonClickedMessage&, platform::CancellationToken) override { return true; }
    void HideRookieCalendarEventTutorial() override {}
    void CompleteLeaderboardTutorialTransition() override {}
    // The text is ignored and the task is already complete, so a caller that awaits it does not
    // wait for a tap.
    platform::Task<> ProcessUserInput(std::string, platform::CancellationToken) override { return platform::Task<>::Completed(); }
    platform::Task<> ShowWelcomeToMetaTutorial(platform::CancellationToken) override { return platform::Task<>::Completed(); }
    // The token is ignored here and in the other Show methods: there is no work to cancel, and the
    // task completes normally even when the token is already cancelled.
    platform::Task<> ShowRookieCalendarEventTutorial(platform::CancellationToken) override {
        return platform::Task<>::Completed();
    }
    platform::Task<> ShowMetaGoodLuckTutorial(platform::CancellationToken) override { return platform::Task<>::Completed(); }
    platform::Task<> ShowEvolveComponentTapTutorial(platform::CancellationToken) override {
        return platform::Task<>::Completed();
    }
    platform::Task<> ShowEvolveComponentBuyTutorial(platform::CancellationToken) override {
        return platform::Task<>::Completed();
    }
    platform::Task<> ShowStoreScreenTapTutorial(platform::CancellationToken) override { return platform::Task<>::Completed(); }
    platform::Task<> ShowBuySilvercrateTutorial(platform::CancellationToken) override { return platform::Task<>::Completed(); }
    platform::Task<> ShowCharacterScreenTapTutorial(platform::CancellationToken) override {
        return platform::Task<>::Completed();
    }
    platform::Task<> ShowCharacterEquipStepOneTutorial(platform::CancellationToken) override {
        return platform::Task<>::Completed();
    }
    platform::Task<> ShowCharacterEquipStepTwoTutorial(platform::CancellationToken) override {
        return platform::Task<>::Completed();
    }
    platform::Task<> ShowCharacterEquipStepThreeTutorial(platform::CancellationToken) override {
        return platform::Task<>::Completed();
    }
    platform::Task<> ShowLeaderboardTutorial(platform::CancellationToken) override { return platform::Task<>::Completed(); }

private:
    // May be null, which IsTutorialCompleted checks before use; otherwise the shared pointer keeps
    // the handler alive as long as this object.
    std::shared_ptr<CompletedHandler> _completedHandler;
};

}  // namespace quorvex
