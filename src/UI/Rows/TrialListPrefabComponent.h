/*
 * Declares two row components whose references point at the parts of a list row. TotemComponent
 * only hands its parts out, and its user does the filling. TrialListPrefabComponent updates its
 * own parts: a caller sets the title and button names with UpdateChapterRow, then the locks,
 * completed pictures and chests with SetTrialCompletedOrRevealChest. Later calls react to single
 * events, such as a claimed reward or a tap on a locked difficulty. The private Difficulty view
 * lets that code address the three parallel sets of fields by index.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Data/Level/TrialDifficulty.h"
#include "Messages/App/Localization.h"
#include "UI/FlyTexts/UIFlyText.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/render/Sprite.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace quorvex {

// The holder of one row of the secrets list; the screen fills it.
class TotemComponent : public platform::Component {
public:
    platform::ObjectRef<platform::Image> _icon;
    platform::ObjectRef<platform::TextLabel> _title;
    platform::ObjectRef<platform::TextLabel> _description;
    platform::ObjectRef<platform::Image> _frameSprite;

    // These return null while the reference is unset, so callers have to check.
    platform::Image* Icon() const { return _icon.Get(); }
    platform::TextLabel* Title() const { return _title.Get(); }
    platform::TextLabel* Description() const { return _description.Get(); }
    platform::Image* FrameSprite() const { return _frameSprite.Get(); }

    static void DescribeFields(platform::Fields<TotemComponent>& fields);
};

// One chapter of the trials list with its three difficulties; its button names are what the
// trials screen reads back from clicks.
class TrialListPrefabComponent : public platform::Component {
public:
    using LocalizationHandler = platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>;
    using TrialPredicate = std::function<bool(int32_t trialIndex, TrialDifficulty difficulty)>;

    // The fields down to the locked animations come in threes, in the order easy, medium, hard.
    // Slot ties them together, so a new kind of part needs a field for each difficulty, a member
    // in Difficulty and an entry in each case of Slot.
    platform::ObjectRef<platform::Button> _easyDifficultyButton;
    platform::ObjectRef<platform::Button> _mediumDifficultyButton;
    platform::ObjectRef<platform::Button> _hardDifficultyButton;
    platform::ObjectRef<platform::Image> _easyButtonImage;
    platform::ObjectRef<platform::Image> _mediumButtonImage;
    platform::ObjectRef<platform::Image> _hardButtonImage;
    platform::ObjectRef<platform::Sprite> _completedEasyTrialSprite;
    platform::ObjectRef<platform::Sprite> _completedMediumTrialSprite;
    platform::ObjectRef<platform::Sprite> _completedHardTrialSprite;
    platform::ObjectRef<platform::Button> _easyChestButton;
    platform::ObjectRef<platform::Button> _mediumChestButton;
    platform::ObjectRef<platform::Button> _hardChestButton;
    // Wood, silver and gold are the locks of easy, medium and hard. These objects are active while
    // the difficulty is locked.
    platform::ObjectRef<platform::GameObject> _woodLockedObject;
    platform::ObjectRef<platform::GameObject> _silverLockedObject;
    platform::ObjectRef<platform::GameObject> _goldLockedObject;
    platform::ObjectRef<platform::PlayableDirector> _woodLockedAnimation;
    platform::ObjectRef<platform::PlayableDirector> _silverLockedAnimation;
    platform::ObjectRef<platform::PlayableDirector> _goldLockedAnimation;
    platform::ObjectRef<platform::TextLabel> _titleText;
    // All three images receive the same chapter background.
    platform::ObjectRef<platform::Image> _firstSprite;
    platform::ObjectRef<platform::Image> _secondSprite;
    platform::ObjectRef<platform::Image> _thirdSprite;
    // The fly text that is moved and played; the label below is where its localised message is
    // written first.
    platform::ObjectRef<UIFlyText> _playPreviousFlyText;
    platform::ObjectRef<platform::TextLabel> _previousFlyText;

    // Optional: without it the fly text plays with whatever its label already holds.
    void InjectLocalization(std::shared_ptr<LocalizationHandler> handler) { _localizationHandler = std::move(handler); }
    // Throws if the title, one of the three images or an info button is unset.
    void UpdateChapterRow(std::string title, platform::Sprite* chapterBackground, int32_t chapterIndex);
    // An absent predicate answers neither yes nor no.
    void SetTrialCompletedOrRevealChest(const TrialPredicate& isTrialRewardAvailable,
                                        const TrialPredicate& isTrialCompleted, bool isWoodUnlocked,
                                        bool isSilverUnlocked, bool isGoldUnlocked, int32_t trialIndex);
    // Touches the lock objects only. SetTrialCompletedOrRevealChest calls it with the same flags,
    // so a separate call is needed only when nothing but the locks changed.
    void SetLockedStates(bool isWoodUnlocked, bool isSilverUnlocked, bool isGoldUnlocked);
    // The index is not used: the call always acts on this row, so the caller has to pick the right
    // one. A difficulty outside the three does nothing.
    void MarkRewardAsClaimed(int32_t trialIndex, TrialDifficulty difficulty);
    // Restarts the lock's animation and starts the previous-level fly text without waiting for
    // either.
    void PlayLockedStateAnimation(TrialDifficulty difficulty);
    // The task ends with the fly text's own task. xPosition is the horizontal anchored position.
    platform::Task<> PlayPreviousFlyText(float xPosition, platform::CancellationToken cancellationToken);
    // Needs nothing from a row, so it can play any fly text. The text must have a rectangle, or
    // the call throws.
    static platform::Task<> PlayFlyText(UIFlyText& flyText, float xPosition,
                                        platform::CancellationToken cancellationToken);

    static void DescribeFields(platform::Fields<TrialListPrefabComponent>& fields);

private:
    // The parts of one difficulty: Easy (wood), Medium (silver), Hard (gold).
    struct Difficulty {
        // References, not copies, so that a change made through the view reaches the component's
        // fields.
        platform::ObjectRef<platform::Button>& button;
        platform::ObjectRef<platform::Image>& buttonImage;
        platform::ObjectRef<platform::Sprite>& completedSprite;
        platform::ObjectRef<platform::Button>& chestButton;
        platform::ObjectRef<platform::GameObject>& lockedObject;
        platform::ObjectRef<platform::PlayableDirector>& lockedAnimation;
    };
    // Expects 0 to 2; other numbers are not rejected.
    Difficulty Slot(int difficulty);

    // May be null, which PlayPreviousFlyText checks before each use.
    std::shared_ptr<LocalizationHandler> _localizationHandler;
};

}  // namespace quorvex
