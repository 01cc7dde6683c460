/*
 * Fills one trial row: its title and backgrounds, the locks, the completed pictures and the reward
 * chests of three difficulties. The work goes through Slot, which turns an index from 0 to 2 into
 * the matching set of references, so the loops treat all difficulties alike. Object names written
 * here carry the chapter or trial index and the difficulty index. References are checked when they
 * are used, so an unset one throws in the middle of a call and leaves the earlier changes in
 * place. The field descriptions of TotemComponent are here too.
 */
#include "UI/Rows/TrialListPrefabComponent.h"

#include <optional>

#include "Utils/TaskExtensions.h"
#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/scene/Fields.h"

namespace quorvex {

namespace {

// The position in this array is the slot index: entry 1, Medium, goes with Slot(1). Reordering it
// would ask the predicates about one difficulty and draw the answer on another.
constexpr TrialDifficulty Difficulties[] = {TrialDifficulty::Easy, TrialDifficulty::Medium, TrialDifficulty::Hard};

// An empty result means that nobody could be asked. It compares unequal to both true and false, so
// the tests in SetTrialCompletedOrRevealChest fail either way for it.
std::optional<bool> Ask(const TrialListPrefabComponent::TrialPredicate& predicate, int32_t trialIndex,
                        TrialDifficulty difficulty) {
    if (!predicate) return std::nullopt;
    return predicate(trialIndex, difficulty);
}

// Turns an unset reference into an exception at the point of use, so callers can work with a plain
// reference.
template <typename T>
T& Required(const platform::ObjectRef<T>& ref) {
    auto* found = ref.Get();
    if (!found) throw platform::NullReferenceException();
    return *found;
}

}  // namespace

// Returns references to the component's own fields, so the result must not outlive the component.
// Every number other than 0 and 1 lands on the hard set, which is why callers with an outside
// value check its range first.
TrialListPrefabComponent::Difficulty TrialListPrefabComponent::Slot(int difficulty) {
    switch (difficulty) {
        case 0:
            return {_easyDifficultyButton, _easyButtonImage, _completedEasyTrialSprite,
                    _easyChestButton,      _woodLockedObject, _woodLockedAnimation};
        case 1:
            return {_mediumDifficultyButton, _mediumButtonImage,  _completedMediumTrialSprite,
                    _mediumChestButton,      _silverLockedObject, _silverLockedAnimation};
        default:
            return {_hardDifficultyButton, _hardButtonImage, _completedHardTrialSprite,
                    _hardChestButton,      _goldLockedObject, _goldLockedAnimation};
    }
}

// Shows the same background in all three images and renames the info buttons. For chapterIndex 2
// the names run from trialOpenInfoButton_c:2_d:0 to trialOpenInfoButton_c:2_d:2.
void TrialListPrefabComponent::UpdateChapterRow(std::string title, platform::Sprite* chapterBackground,
                                                int32_t chapterIndex) {
    Required(_titleText).SetText(std::move(title));
    for (auto* image : {&_firstSprite, &_secondSprite, &_thirdSprite}) Required(*image).sprite = chapterBackground;
    for (int32_t d = 0; d < 3; ++d) {
        Required(Slot(d).button).gameObject()->name =
            platform::Format("trialOpenInfoButton_c:{0}_d:{1}", chapterIndex, d);
    }
}

// The flags are inverted because the object being switched is the lock: unlocked means hidden.
void TrialListPrefabComponent::SetLockedStates(bool isWoodUnlocked, bool isSilverUnlocked, bool isGoldUnlocked) {
    const bool unlocked[] = {isWoodUnlocked, isSilverUnlocked, isGoldUnlocked};
    for (int d = 0; d < 3; ++d) Required(Slot(d).lockedObject).SetActive(!unlocked[d]);
}

void TrialListPrefabComponent::SetTrialCompletedOrRevealChest(const TrialPredicate& isTrialRewardAvailable,
                                                              const TrialPredicate& isTrialCompleted,
                                                              bool isWoodUnlocked, bool isSilverUnlocked,
                                                              bool isGoldUnlocked, int32_t trialIndex) {
    std::optional<bool> reward[3];
    std::optional<bool> completed[3];
    // Both predicates are asked for all three difficulties, locked ones included, before anything
    // on the row changes. A predicate that throws therefore leaves the row as it was.
    for (int d = 0; d < 3; ++d) {
        reward[d] = Ask(isTrialRewardAvailable, trialIndex, Difficulties[d]);
        completed[d] = Ask(isTrialCompleted, trialIndex, Difficulties[d]);
    }
    SetLockedStates(isWoodUnlocked, isSilverUnlocked, isGoldUnlocked);
    const bool unlocked[] = {isWoodUnlocked, isSilverUnlocked, isGoldUnlocked};
    for (int d = 0; d < 3; ++d) {
        auto difficulty = Slot(d);
        // A lock wins over the other answers. For an unlocked slot, completed with no reward left
        // gives the completed picture, while a waiting reward shows the chest whatever the
        // completed answer is. With trialIndex 4 and a reward on Medium, the chest is named
        // trialRewardButton_c:4_d:1.
        if (!unlocked[d]) {
            Required(difficulty.chestButton).gameObject()->SetActive(false);
        } else if (completed[d] == true && reward[d] == false) {
            Required(difficulty.buttonImage).sprite = difficulty.completedSprite;
        } else if (reward[d] == true) {
            auto* chest = Required(difficulty.chestButton).gameObject();
            chest->SetActive(true);
            chest->name = platform::Format("trialRewardButton_c:{0}_d:{1}", trialIndex, d);
        }
    }
}

// Brings one slot to the state of a finished trial with nothing left to claim: chest hidden,
// completed picture shown. The predicates are not asked again.
void TrialListPrefabComponent::MarkRewardAsClaimed(int32_t /*trialIndex*/, TrialDifficulty difficulty) {
    // The enum value is used directly as the slot index, so Easy, Medium and Hard have to be 0, 1
    // and 2. Other values are ignored rather than falling into the hard slot.
    const auto d = static_cast<int>(difficulty);
    if (d < 0 || d > 2) return;
    Required(Slot(d).chestButton).gameObject()->SetActive(false);
    Required(Slot(d).buttonImage).sprite = Slot(d).completedSprite;
}

void TrialListPrefabComponent::PlayLockedStateAnimation(TrialDifficulty difficulty) {
    const auto d = static_cast<int>(difficulty);
    if (d < 0 || d > 2) return;
    auto& player = Required(Slot(d).lockedAnimation);
    // Rewinding before playing makes a repeated tap start the animation from its beginning.
    player.Stop();
    player.SetTime(0);
    player.Play();
    // Nobody waits for the fly text, so it runs beside the lock animation, at x 0 and without a
    // caller's token.
    TaskExtensions::Forget(PlayPreviousFlyText(0, {}), "TrialListPrefabComponent1");
}

platform::Task<> TrialListPrefabComponent::PlayPreviousFlyText(float xPosition,
                                                               platform::CancellationToken cancellationToken) {
    // Holds the component across the suspension below.
    auto self = KeepAlive<TrialListPrefabComponent>();
    // Without a localisation handler the label keeps its present text, and the fly text still
    // plays.
    if (_localizationHandler) {
        Required(_previousFlyText)
            .SetText(_localizationHandler->Invoke(LocalizedStringRequest("RAIDS_WIN.PREVIOUS.LEVEL")).localizedText);
    }
    co_await PlayFlyText(Required(_playPreviousFlyText), xPosition, cancellationToken);
}

// Not a coroutine itself: the position is set, and a missing rectangle throws, during the call and
// not when the task is awaited.
platform::Task<> TrialListPrefabComponent::PlayFlyText(UIFlyText& flyText, float xPosition,
                                                       platform::CancellationToken cancellationToken) {
    auto* rect = flyText.rectTransform();
    if (!rect) throw platform::NullReferenceException();
    // Only x is replaced. A text at (40, 25) called with xPosition 0 moves to (0, 25).
    rect->anchoredPosition = {xPosition, rect->anchoredPosition.y};
    return flyText.Play(std::move(cancellationToken));
}

void TrialListPrefabComponent::DescribeFields(platform::Fields<TrialListPrefabComponent>& fields) {
    using C = TrialListPrefabComponent;
    // The names are separate strings, so a renamed or added reference needs its line changed here
    // as well. The localisation handler is absent because it arrives through InjectLocalization.
    fields.Add("_easyDifficultyButton", &C::_easyDifficultyButton)
        .Add("_mediumDifficultyButton", &C::_mediumDifficultyButton)
        .Add("_hardDifficultyButton", &C::_hardDifficultyButton)
        .Add("_easyButtonImage", &C::_easyButtonImage)
        .Add("_mediumButtonImage", &C::_mediumButtonImage)
        .Add("_hardButtonImage", &C::_hardButtonImage)
        .Add("_completedEasyTrialSprite", &C::_completedEasyTrialSprite)
        .Add("_completedMediumTrialSprite", &C::_completedMediumTrialSprite)
        .Add("_completedHardTrialSprite", &C::_completedHardTrialSprite)
        .Add("_easyChestButton", &C::_easyChestButton)
        .Add("_mediumChestButton", &C::_mediumChestButton)
        .Add("_hardChestButton", &C::_hardChestButton)
        .Add("_woodLockedObject", &C::_woodLockedObject)
        .Add("_silverLockedObject", &C::_silverLockedObject)
        .Add("_goldLockedObject", &C::_goldLockedObject)
        .Add("_woodLockedAnimation", &C::_woodLockedAnimation)
        .Add("_silverLockedAnimation", &C::_silverLockedAnimation)
        .Add("_goldLockedAnimation", &C::_goldLockedAnimation)
        .Add("_titleText", &C::_titleText)
        .Add("_firstSprite", &C::_firstSprite)
        .Add("_secondSprite", &C::_secondSprite)
        .Add("_thirdSprite", &C::_thirdSprite)
        .Add("_playPreviousFlyText", &C::_playPreviousFlyText)
        .Add("_previousFlyText", &C::_previousFlyText);
}

void TotemComponent::DescribeFields(platform::Fields<TotemComponent>& fields) {
    fields.Add("_icon", &TotemComponent::_icon)
        .Add("_title", &TotemComponent::_title)
        .Add("_description", &TotemComponent::_description)
        .Add("_frameSprite", &TotemComponent::_frameSprite);
}

PLATFORM_REGISTER_TYPE(TotemComponent)
PLATFORM_REGISTER_TYPE(TrialListPrefabComponent)

}  // namespace quorvex
