/*
 * Draws one map of three chapters from values handed in by its caller; it keeps no selection or
 * progress of its own. Text, icon, arrow and button methods write straight to the scene references
 * and skip those that are missing. Rewards belong under the transform from GetRewardsParent and
 * are removed again with ClearRewardsParent. Moves between the three spots share one director:
 * TransitionOf picks the timeline, SnapChapterTo jumps to the end of one and PlayChapterTransition
 * runs one from its start.
 */
#include "Hub/Chapters/ChaptersMapScreen.h"

#include "Constants/ForgetContexts.h"
#include "Utils/TaskExtensions.h"
#include "platform/Exceptions.h"
#include "platform/scene/Fields.h"
#include "Constants/AudioNames.h"
#include "UI/ScreenReferences.h"

namespace quorvex {

namespace {

// The play task is forgotten rather than awaited, so the caller goes on at once; a missing text is
// skipped.
void PlayFlyText(const platform::ObjectRef<UIFlyText>& flyText, platform::CancellationToken token) {
    if (auto* text = flyText.Get()) TaskExtensions::ForgetQuietly(text->Play(std::move(token)), ForgetContexts::CharacterMapScreen1);
}

[[noreturn]] void Unknown(const char* name, int32_t value) {
    throw platform::ArgumentOutOfRangeException(
        name, "Specified argument was out of the range of valid values. Actual value was " + std::to_string(value) + ".");
}

}  // namespace

void ChaptersMapScreen::SetupTypes(ElementType elementType, LevelType levelType) {
    const auto* sprites = _config.Get();
    // Without the sprite configuration this returns before the switches, so unknown types raise
    // nothing in that case.
    if (!sprites) return;
    platform::ObjectRef<platform::Sprite> element;
    switch (elementType) {
        case ElementType::Plant: element = sprites->plantElementType; break;
        case ElementType::Electricity: element = sprites->electricityElementType; break;
        case ElementType::Acid: element = sprites->acidElementType; break;
        case ElementType::Fire: element = sprites->fireElementType; break;
        default: Unknown("elementType", static_cast<int32_t>(elementType));
    }
    platform::ObjectRef<platform::Sprite> level;
    switch (levelType) {
        case LevelType::Infinite: level = sprites->levelTypeInfinite; break;
        case LevelType::VerticalInfinite: level = sprites->levelTypeVertical; break;
        case LevelType::Contained: level = sprites->levelTypeContained; break;
        default: Unknown("levelType", static_cast<int32_t>(levelType));
    }
    // Both sprites are chosen before either image is written, so an unknown level type throws with
    // the old pair of icons still in place.
    if (auto* image = _elementType.Get()) image->sprite = element;
    if (auto* image = _levelType.Get()) image->sprite = level;
}

void ChaptersMapScreen::HandleArrowButtons(bool enableLeft, bool enableRight) {
    SetActiveIfPresent(_leftArrowButton, enableLeft);
    SetActiveIfPresent(_rightArrowButton, enableRight);
    // With enableRight false the locked arrow and the no-more-chapters button keep their state; a
    // caller that needs all three set uses SetRightArrowUI.
    if (enableRight) {
        SetActiveIfPresent(_rightArrowLockedButton, false);
        SetActiveIfPresent(_noMoreChaptersButton, false);
    }
}

// Writes all three flags as given, without checking them against each other; keeping them
// exclusive is up to the caller.
void ChaptersMapScreen::SetRightArrowUI(bool isEnabled, bool showLocked, bool showNoMore) {
    SetActiveIfPresent(_rightArrowButton, isEnabled);
    SetActiveIfPresent(_rightArrowLockedButton, showLocked);
    SetActiveIfPresent(_noMoreChaptersButton, showNoMore);
}

void ChaptersMapScreen::MarkChapterAsLast(bool isLastAvailableChapter) {
    SetActiveIfPresent(_rightArrowButton, false);
    if (isLastAvailableChapter) SetActiveIfPresent(_noMoreChaptersButton, true);
    else SetActiveIfPresent(_rightArrowLockedButton, true);
}

void ChaptersMapScreen::SetChapterLabels(int32_t mapNumberOneBased) {
    // Map 2 gives the labels 2-1, 2-2 and 2-3.
    const std::string map = std::to_string(mapNumberOneBased) + "-";
    SetTextIfPresent(_chapter1Label, map + "1");
    SetTextIfPresent(_chapter2Label, map + "2");
    SetTextIfPresent(_chapter3Label, map + "3");
}

void ChaptersMapScreen::UpdateChaptersMapScreen(const std::string& mapTitle, const std::string& chapterDescription,
                                                int32_t zeroBasedChapterIndex) {
    SetTextIfPresent(_titleText, mapTitle);
    SetTextIfPresent(_descText, chapterDescription);
    // Three chapters to a map: zero-based index 5 gives 5 / 3 + 1, so "Map 2".
    SetTextIfPresent(_chapterNumberText, "Map " + std::to_string(zeroBasedChapterIndex / 3 + 1));
}

platform::Transform* ChaptersMapScreen::GetRewardsParent(int32_t chapterIndexOneBased) {
    switch (chapterIndexOneBased) {
        case 1: return _chapter1RewardsParent.Get();
        case 2: return _chapter2RewardsParent.Get();
        case 3: return _chapter3RewardsParent.Get();
        default: return _singleRewardsParent.Get();
    }
}

void ChaptersMapScreen::ClearRewardsParent(int32_t chapterIndexOneBased) {
    auto* parent = GetRewardsParent(chapterIndexOneBased);
    if (!parent) return;
    // Counts down so the indexes still to visit stay valid even if a destroyed child leaves the
    // parent right away.
    for (int i = parent->childCount() - 1; i >= 0; --i) platform::Object::Destroy(parent->GetChild(i)->gameObject());
}

void ChaptersMapScreen::UpdateChapterButtonVisuals(int32_t nextUncompletedOneBased, const std::array<bool, 3>& isCompleted) {
    platform::Image* buttons[] = {_chapter1ButtonImage.Get(), _chapter2ButtonImage.Get(), _chapter3ButtonImage.Get()};
    for (int32_t i = 0; i < 3; ++i) {
        if (!buttons[i]) continue;
        // Finished is tested first, so a completed chapter keeps that sprite even when its number
        // equals nextUncompletedOneBased. With {true, false, false} and 2 the buttons show
        // finished, current, locked.
        if (isCompleted[static_cast<size_t>(i)]) buttons[i]->sprite = _chapterButtonFinishedSprite;
        else if (i + 1 == nextUncompletedOneBased) buttons[i]->sprite = _chapterButtonCurrentSprite;
        else buttons[i]->sprite = _chapterButtonLockedSprite;
    }
}

// Rows are the starting spot and columns the destination, so 1 to 3 reads moves[0][2]; the
// diagonal is null because a spot has no move to itself.
platform::TimelineAsset* ChaptersMapScreen::TransitionOf(int32_t fromIndexOneBased, int32_t toIndexOneBased) const {
    const platform::ObjectRef<platform::TimelineAsset>* moves[3][3] = {
        {nullptr, &_transition1to2, &_transition1to3},
        {&_transition2to1, nullptr, &_transition2to3},
        {&_transition3to1, &_transition3to2, nullptr},
    };
    // Checked before indexing, because the spots come from callers and would otherwise read
    // outside the 3 by 3 table.
    if (fromIndexOneBased < 1 || fromIndexOneBased > 3 || toIndexOneBased < 1 || toIndexOneBased > 3) return nullptr;
    const auto* move = moves[fromIndexOneBased - 1][toIndexOneBased - 1];
    return move ? move->Get() : nullptr;
}

void ChaptersMapScreen::SnapChapterTo(int32_t toIndexOneBased) {
    auto* director = _transitionDirector.Get();
    if (!director) return;
    // The two moves that end in the spot first, then a third as the last resort.
    static constexpr std::array<std::array<int32_t, 2>, 3> kMovesInto[3] = {
        {{{2, 1}, {3, 1}, {1, 2}}},
        {{{1, 2}, {3, 2}, {2, 1}}},
        {{{1, 3}, {2, 3}, {3, 1}}},
    };
    if (toIndexOneBased < 1 || toIndexOneBased > 3) return;
    // The first move with a timeline wins: for spot 2 that is 1 to 2 and, if it is missing, 3 to
    // 2.
    for (const auto& [from, to] : kMovesInto[toIndexOneBased - 1]) {
        auto* timeline = TransitionOf(from, to);
        if (!timeline) continue;
        director->SetPlayableAsset(timeline);
        director->SetTime(timeline->duration);
        // Evaluate applies the pose at the end time without playing the timeline, which is what
        // makes the change immediate.
        director->Evaluate();
        return;
    }
}

void ChaptersMapScreen::PlayChapterTransition(int32_t fromIndexOneBased, int32_t toIndexOneBased) {
    auto* director = _transitionDirector.Get();
    if (!director || fromIndexOneBased == toIndexOneBased) return;
    auto* timeline = TransitionOf(fromIndexOneBased, toIndexOneBased);
    if (!timeline) return;
    director->SetPlayableAsset(timeline);
    // SnapChapterTo leaves the director at the end of a timeline, so the time is rewound before
    // playing.
    director->SetTime(0.0);
    director->Play();
}

void ChaptersMapScreen::PlayLockedChapterFlyText(bool isForLockedChapter, platform::CancellationToken token) {
    PlayFlyText(isForLockedChapter ? _lockedChapterFlyText : _noMoreChaptersFlyText, std::move(token));
}

void ChaptersMapScreen::PlayLockedMapFlyText(platform::CancellationToken token) { PlayFlyText(_lockedMapFlyText, std::move(token)); }

void ChaptersMapScreen::PlayAppearSound() { PlaySound(AudioNames::UI_POPUP_OPEN); }

void ChaptersMapScreen::DescribeFields(platform::Fields<ChaptersMapScreen>& fields) {
    using S = ChaptersMapScreen;
    // Pairs each name with its member; a new reference field needs an entry here as well to be
    // described.
    fields.Add("_titleText", &S::_titleText)
        .Add("_descText", &S::_descText)
        .Add("_chapterNumberText", &S::_chapterNumberText)
        .Add("_leftArrowButton", &S::_leftArrowButton)
        .Add("_rightArrowButton", &S::_rightArrowButton)
        .Add("_rightArrowLockedButton", &S::_rightArrowLockedButton)
        .Add("_lockedChapterFlyText", &S::_lockedChapterFlyText)
        .Add("_noMoreChaptersFlyText", &S::_noMoreChaptersFlyText)
        .Add("_lockedMapFlyText", &S::_lockedMapFlyText)
        .Add("_config", &S::_config)
        .Add("_levelType", &S::_levelType)
        .Add("_elementType", &S::_elementType)
        .Add("_noMoreChaptersButton", &S::_noMoreChaptersButton)
        .Add("_singleRewardsParent", &S::_singleRewardsParent)
        .Add("_chapter1RewardsParent", &S::_chapter1RewardsParent)
        .Add("_chapter2RewardsParent", &S::_chapter2RewardsParent)
        .Add("_chapter3RewardsParent", &S::_chapter3RewardsParent)
        .Add("_chapter1Label", &S::_chapter1Label)
        .Add("_chapter2Label", &S::_chapter2Label)
        .Add("_chapter3Label", &S::_chapter3Label)
        .Add("_chapter1ButtonImage", &S::_chapter1ButtonImage)
        .Add("_chapter2ButtonImage", &S::_chapter2ButtonImage)
        .Add("_chapter3ButtonImage", &S::_chapter3ButtonImage)
        .Add("_chapterButtonLockedSprite", &S::_chapterButtonLockedSprite)
        .Add("_chapterButtonCurrentSprite", &S::_chapterButtonCurrentSprite)
        .Add("_chapterButtonFinishedSprite", &S::_chapterButtonFinishedSprite)
        .Add("_transitionDirector", &S::_transitionDirector)
        .Add("_transition1to2", &S::_transition1to2)
        .Add("_transition1to3", &S::_transition1to3)
        .Add("_transition2to1", &S::_transition2to1)
        .Add("_transition2to3", &S::_transition2to3)
        .Add("_transition3to1", &S::_transition3to1)
        .Add("_transition3to2", &S::_transition3to2);
}

PLATFORM_REGISTER_TYPE(ChaptersMapScreen)

}  // namespace quorvex
