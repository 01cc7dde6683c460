/*
 * Fills in the chapters map screen from values its caller has already worked out: texts, icons,
 * arrows, button sprites and reward previews. The methods hold no progress logic and can be called
 * separately, each touching just its own widgets. Widget references are resolved at the moment of
 * use, and a missing one is skipped, so a layout without some of them still works. The chapter
 * row's position is kept as plain numbers, and fly texts are started without being awaited. Most
 * indexes are one-based, but UpdateChaptersMapScreen takes a zero-based one.
 */
#include "Game/ChaptersMap/ChaptersMapScreen.h"

#include "Constants/ForgetContexts.h"
#include "Utils/TaskExtensions.h"
#include "platform/scene/Fields.h"

namespace quorvex {

namespace {

void SetActive(const platform::ObjectRef<platform::GameObject>& object, bool active) {
    if (auto* target = object.Get()) target->SetActive(active);
}

void SetText(const platform::ObjectRef<platform::TextLabel>& label, const std::string& text) {
    if (auto* target = label.Get()) target->SetText(text);
}

// Play returns a task that is handed to ForgetQuietly, so the caller goes on at once and can stop
// the text just through the token.
void PlayFlyText(const platform::ObjectRef<UIFlyText>& flyText, platform::CancellationToken token) {
    if (auto* text = flyText.Get()) TaskExtensions::ForgetQuietly(text->Play(std::move(token)), "ChaptersMapScreen1");
}

}  // namespace

// Without the sprite configuration both icons keep their current sprites. With it, the two are set
// independently, so a missing element image does not stop the level image from being updated.
void ChaptersMapScreen::SetupTypes(ElementType elementType, LevelType levelType) {
    const auto* sprites = _config.Get();
    if (!sprites) return;
    if (auto* image = _elementTypeImage.Get()) {
        switch (elementType) {
            case ElementType::Electricity: image->sprite = sprites->electricityElementType; break;
            case ElementType::Acid: image->sprite = sprites->acidElementType; break;
            case ElementType::Fire: image->sprite = sprites->fireElementType; break;
            // Plant doubles as the fallback for any element type not named above, as the infinite
            // sprite does for level types below.
            default: image->sprite = sprites->plantElementType; break;
        }
    }
    if (auto* image = _levelTypeImage.Get()) {
        switch (levelType) {
            case LevelType::VerticalInfinite: image->sprite = sprites->levelTypeVertical; break;
            case LevelType::Contained: image->sprite = sprites->levelTypeContained; break;
            default: image->sprite = sprites->levelTypeInfinite; break;
        }
    }
}

void ChaptersMapScreen::HandleArrowButtons(bool enableLeft, bool enableRight) {
    SetActive(_leftArrow, enableLeft);
    SetActive(_rightArrow, enableRight);
    // A usable right arrow rules out the two widgets that stand in for it. When enableRight is
    // false they are left as they were, so a locked arrow already showing stays; SetRightArrowUI
    // sets all three.
    if (enableRight) {
        SetActive(_rightArrowLocked, false);
        SetActive(_noMoreChaptersButton, false);
    }
}

// The three flags are applied as given, with no check that just one is true, so the caller has to
// pass a sensible combination.
void ChaptersMapScreen::SetRightArrowUI(bool isEnabled, bool showLocked, bool showNoMore) {
    SetActive(_rightArrow, isEnabled);
    SetActive(_rightArrowLocked, showLocked);
    SetActive(_noMoreChaptersButton, showNoMore);
}

// The map number is one-based: 2 gives "2-1", "2-2" and "2-3".
void ChaptersMapScreen::SetChapterLabels(int32_t mapNumberOneBased) {
    const std::string map = std::to_string(mapNumberOneBased) + "-";
    SetText(_chapter1Label, map + "1");
    SetText(_chapter2Label, map + "2");
    SetText(_chapter3Label, map + "3");
}

void ChaptersMapScreen::UpdateChaptersMapScreen(const std::string& mapTitle, const std::string& chapterDescription,
                                                int32_t zeroBasedChapterIndex) {
    SetText(_titleText, mapTitle);
    SetText(_descriptionText, chapterDescription);
    // Integer division groups chapters in threes: indexes 0 to 2 give "Map 1", and index 4 gives 4
    // / 3 + 1, which is "Map 2".
    SetText(_mapText, "Map " + std::to_string(zeroBasedChapterIndex / 3 + 1));
}

platform::Transform* ChaptersMapScreen::GetRewardsParent(int32_t chapterIndexOneBased) {
    switch (chapterIndexOneBased) {
        case 1: return _chapter1RewardsParent.Get();
        case 2: return _chapter2RewardsParent.Get();
        case 3: return _chapter3RewardsParent.Get();
        default: return _singleRewardsParent.Get();
    }
}

// Any position outside 1 to 3 empties the single-rewards parent, following GetRewardsParent.
void ChaptersMapScreen::ClearRewardsParent(int32_t chapterIndexOneBased) {
    auto* parent = GetRewardsParent(chapterIndexOneBased);
    if (!parent) return;
    // Goes from the last child to the first, so the indexes still to be visited stay right even if
    // a destroyed child leaves the list at once.
    for (int i = parent->childCount() - 1; i >= 0; --i) platform::Object::Destroy(parent->GetChild(i)->gameObject());
}

// Completion is tested first, so a finished chapter keeps the finished sprite even if it is also
// named as the next one. With next 2 and completed {true, false, false} the buttons become
// finished, current and locked. A next value outside 1 to 3 leaves no current button.
void ChaptersMapScreen::UpdateChapterButtonVisuals(int32_t nextUncompletedOneBased, const std::array<bool, 3>& isCompleted) {
    platform::Image* buttons[] = {_chapter1Button.Get(), _chapter2Button.Get(), _chapter3Button.Get()};
    for (int32_t i = 0; i < 3; ++i) {
        if (!buttons[i]) continue;
        if (isCompleted[static_cast<size_t>(i)]) buttons[i]->sprite = _finishedSprite;
        else if (i + 1 == nextUncompletedOneBased) buttons[i]->sprite = _currentSprite;
        else buttons[i]->sprite = _lockedSprite;
    }
}

// Leaves lastTransition alone, so that field still tells of the last slide and not of this jump.
void ChaptersMapScreen::SnapChapterTo(int32_t toIndexOneBased) { snappedPosition = toIndexOneBased; }

void ChaptersMapScreen::PlayChapterTransition(int32_t fromIndexOneBased, int32_t toIndexOneBased) {
    if (fromIndexOneBased == toIndexOneBased) return;
    // Going from 1 to 3 stores {1, 3} and rests at 3. The starting position is taken from the
    // caller and not compared with snappedPosition.
    lastTransition = {fromIndexOneBased, toIndexOneBased};
    snappedPosition = toIndexOneBased;
}

void ChaptersMapScreen::PlayLockedChapterFlyText(bool isForLockedChapter, platform::CancellationToken token) {
    PlayFlyText(isForLockedChapter ? _lockedChapterFlyText : _noMoreChaptersFlyText, std::move(token));
}

void ChaptersMapScreen::PlayLockedMapFlyText(platform::CancellationToken token) { PlayFlyText(_lockedMapFlyText, std::move(token)); }

// OnAwake does not play this sound, so whoever opens the screen calls this; the closing sound
// comes from OnDestroying.
void ChaptersMapScreen::PlayAppearSound() { PlaySound("ui_popup_open"); }

// Pairs each ObjectRef member with its name, so a new reference needs a line here too.
// snappedPosition and lastTransition are run-time state and are not listed.
void ChaptersMapScreen::DescribeFields(platform::Fields<ChaptersMapScreen>& fields) {
    using S = ChaptersMapScreen;
    fields.Add("_config", &S::_config)
        .Add("_elementTypeImage", &S::_elementTypeImage)
        .Add("_levelTypeImage", &S::_levelTypeImage)
        .Add("_leftArrow", &S::_leftArrow)
        .Add("_rightArrow", &S::_rightArrow)
        .Add("_rightArrowLocked", &S::_rightArrowLocked)
        .Add("_noMoreChaptersButton", &S::_noMoreChaptersButton)
        .Add("_titleText", &S::_titleText)
        .Add("_descriptionText", &S::_descriptionText)
        .Add("_mapText", &S::_mapText)
        .Add("_chapter1Label", &S::_chapter1Label)
        .Add("_chapter2Label", &S::_chapter2Label)
        .Add("_chapter3Label", &S::_chapter3Label)
        .Add("_chapter1Button", &S::_chapter1Button)
        .Add("_chapter2Button", &S::_chapter2Button)
        .Add("_chapter3Button", &S::_chapter3Button)
        .Add("_finishedSprite", &S::_finishedSprite)
        .Add("_currentSprite", &S::_currentSprite)
        .Add("_lockedSprite", &S::_lockedSprite)
        .Add("_chapter1RewardsParent", &S::_chapter1RewardsParent)
        .Add("_chapter2RewardsParent", &S::_chapter2RewardsParent)
        .Add("_chapter3RewardsParent", &S::_chapter3RewardsParent)
        .Add("_singleRewardsParent", &S::_singleRewardsParent)
        .Add("_lockedChapterFlyText", &S::_lockedChapterFlyText)
        .Add("_noMoreChaptersFlyText", &S::_noMoreChaptersFlyText)
        .Add("_lockedMapFlyText", &S::_lockedMapFlyText);
}

PLATFORM_REGISTER_TYPE(ChaptersMapScreen)

}  // namespace quorvex
