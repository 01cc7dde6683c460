/*
 * Takes one enemy introduction from creating its card to disposing of it. The introduction system
 * fills the card before the show animation, and is told to go on only after the card has been
 * hidden and disposed of.
 */
#include "Level/Screens/States/GameStateEnemyIntro.h"

#include "Constants/ForgetContexts.h"
#include "Level/Screens/QuorvexEnemyIntroScreen.h"
#include "Level/Screens/States/TapAnywhere.h"
#include "Utils/TaskExtensions.h"
#include "platform/tasks/SuppressCancellationThrow.h"

namespace quorvex {

platform::Task<> GameStateEnemyIntro::OnRun(platform::CancellationToken cancellationToken) {
    _screenSystem = context().gameplayScreenSystem;
    _introSystem = context().introSystem;
    _screen = _screenSystem->CreateScreen<QuorvexEnemyIntroScreen>();
    auto* screen = _screen.Get();
    if (!screen) co_return;
    // Shares ownership with the screen's own shared pointer while pointing at its interface part.
    _introSystem->InitializeEnemyIntroduction(
        std::shared_ptr<IQuorvexEnemyIntroScreen>(screen->shared_from_this(), static_cast<IQuorvexEnemyIntroScreen*>(screen)));
    co_await _screen->DoShowAnimation(cancellationToken);
    // Not awaited, so a tap can end the wait below while this prompt is still appearing.
    TaskExtensions::Forget(platform::Task<>(platform::SuppressCancellationThrow(_screen->ShowTapToCollect(cancellationToken))),
                           ForgetContexts::GameStateEnemyIntro1);
    co_await WaitForTapAnywhere(cancellationToken);
    _screen->HideTapContinue();
    co_await _screen->DoHideAnimation(cancellationToken);
    if (!_screen.IsNull()) _screenSystem->DisposeScreen(_screen.Get());
    _introSystem->SetReadyForNewIntro();
}

}  // namespace quorvex
