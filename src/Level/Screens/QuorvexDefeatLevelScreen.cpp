/*
 * Fills and animates the window over a lost level. The setters write the run's figures into
 * labels, while showing and hiding pair a sound with the window animator and steer the score
 * count-up inherited from LevelEndScreen. Showing renews the animation source and both ways of
 * hiding cancel it, so a count tied to one showing is told to stop when that showing ends. Labels
 * and switched objects may be unset, as the helpers skip empty references.
 */
#include "Level/Screens/QuorvexDefeatLevelScreen.h"

#include <string>
#include <utility>

#include "Constants/AudioNames.h"
#include "Constants/ForgetContexts.h"
#include "platform/scene/Fields.h"

namespace quorvex {

namespace {

void SetObjectActive(const platform::ObjectRef<platform::GameObject>& object, bool active) {
    if (auto* found = object.Get()) found->SetActive(active);
}

void SetLabel(const platform::ObjectRef<platform::TextLabel>& label, std::string text) {
    if (auto* found = label.Get()) found->SetText(std::move(text));
}

}  // namespace

QuorvexDefeatLevelScreen::QuorvexDefeatLevelScreen()
    : LevelEndScreen(COUNT_UP_STEPS, ForgetContexts::GameStateLevelDefeat1) {}

platform::Task<> QuorvexDefeatLevelScreen::DoShowAnimation(platform::CancellationToken token) {
    // Held in the coroutine frame until the animation ends, because the task can outlast the
    // caller's own hold on the screen.
    auto self = KeepAlive<QuorvexDefeatLevelScreen>();
    PlaySound(AudioNames::LOSE_CHAPTER_NOTEBOOKSLAM);
    // Runs before the await so that a count started while the window is still opening takes the
    // new source's token. The animator follows the caller's token, so CancelAnimations does not
    // stop the opening.
    RenewAnimationSource();
    if (auto* animator = _windowAnimator.Get()) co_await animator->Show(token);
}

platform::Task<> QuorvexDefeatLevelScreen::DoHideAnimation(platform::CancellationToken token) {
    auto self = KeepAlive<QuorvexDefeatLevelScreen>();
    CancelAnimations();
    PlaySound(AudioNames::UI_POPUP_CLOSE);
    // A window already hidden at once has no running player to animate it.
    auto* animator = _windowAnimator.Get();
    if (animator && !IsDestroyed() && gameObject()->activeInHierarchy()) co_await animator->Hide(token);
}

// The count is cancelled even when the screen is destroyed, but the game object is touched only
// while it exists.
void QuorvexDefeatLevelScreen::Hide() {
    CancelAnimations();
    if (!IsDestroyed()) gameObject()->SetActive(false);
}

void QuorvexDefeatLevelScreen::SetTimePlayed(const std::string& timePlayed) { SetLabel(_timePlayed, timePlayed); }

void QuorvexDefeatLevelScreen::SetChapter(const std::string& chapter) { SetLabel(_chapter, chapter); }

void QuorvexDefeatLevelScreen::SetEnemiesKilled(int32_t enemiesKilled) {
    SetLabel(_enemiesKilled, std::to_string(enemiesKilled));
}

void QuorvexDefeatLevelScreen::SetScore(int32_t score) { SetLabel(_scoreText, std::to_string(score)); }

// Only a record switches objects: with true the label is written, _newRecordGameObject appears and
// _bestTimeText disappears. With false the label is written and both objects stay as they were.
void QuorvexDefeatLevelScreen::SetBestTime(const std::string& bestTime, bool isNewRecord) {
    SetLabel(_bestTime, bestTime);
    if (!isNewRecord) return;
    SetObjectActive(_newRecordGameObject, true);
    SetObjectActive(_bestTimeText, false);
}

void QuorvexDefeatLevelScreen::HideBestTime() {
    SetObjectActive(_newRecordGameObject, false);
    SetObjectActive(_bestTimeText, false);
}

void QuorvexDefeatLevelScreen::DescribeFields(platform::Fields<QuorvexDefeatLevelScreen>& fields) {
    using D = QuorvexDefeatLevelScreen;
    // The list includes the fields inherited from LevelEndScreen, which has no such list of its
    // own, so a reference added to the base has to be added here as well.
    fields.Add("_windowAnimator", &D::_windowAnimator)
        .Add("_bestTime", &D::_bestTime)
        .Add("_timePlayed", &D::_timePlayed)
        .Add("_enemiesKilled", &D::_enemiesKilled)
        .Add("_scoreText", &D::_scoreText)
        .Add("_chapter", &D::_chapter)
        .Add("_gridObject", &D::_gridObject)
        .Add("_newRecordGameObject", &D::_newRecordGameObject)
        .Add("_bestTimeText", &D::_bestTimeText)
        .Add("_scoreAnimationDirector", &D::_scoreAnimationDirector)
        .Add("_scoreCountupAnimation", &D::_scoreCountupAnimation)
        .Add("_bonusFlyText", &D::_bonusFlyText)
        .Add("_bonusText", &D::_bonusText);
}

PLATFORM_REGISTER_TYPE(QuorvexDefeatLevelScreen)

}  // namespace quorvex
