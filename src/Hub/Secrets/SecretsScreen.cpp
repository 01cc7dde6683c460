/*
 * Builds the rows of the two lists and switches between them. AddRiddle and AddTotem clone a
 * prefab under their list's container and fill in whichever parts the row has. SwitchScreen then
 * inverts the active state of both lists, titles and switch buttons together. No separate flag
 * records which list is showing: the objects' own active states are the record.
 */
#include "Hub/Secrets/SecretsScreen.h"

#include <utility>

#include "platform/scene/Fields.h"

#include "Constants/ForgetContexts.h"

namespace quorvex {

namespace {

// A null object is skipped, so an unassigned title or button does not stop the rest of the switch.
void Flip(platform::GameObject* object) {
    if (object) object->SetActive(!object->activeSelf());
}

// The list and the parent it is shown and hidden with take the list's new state.
void FlipList(const platform::ObjectRef<platform::Transform>& list) {
    auto* container = list.Get();
    if (!container) return;
    // Read once from the container and given to both objects, so they agree afterwards even if
    // they differed before. A hidden container under an active parent, for example, ends with both
    // active; flipping each separately would keep them apart.
    const bool shown = !container->gameObject()->activeSelf();
    container->gameObject()->SetActive(shown);
    if (auto* parent = container->parent()) parent->gameObject()->SetActive(shown);
}

}  // namespace

platform::Task<> SecretsScreen::Show(platform::CancellationToken token) {
    auto self = KeepAlive<SecretsScreen>();
    co_await ShowWindow(std::move(token));
    StartIdleLoop(ForgetContexts::SecretsScreen1);
}

platform::Task<> SecretsScreen::Hide(platform::CancellationToken token) {
    auto self = KeepAlive<SecretsScreen>();
    // The loop is released before the closing animation, so the idle timeline can run out while
    // the window hides.
    EndIdleLoop();
    co_await HideWindow(std::move(token));
    // Comes after the awaited animation, which would otherwise be invisible. If that wait throws,
    // the object stays active.
    HideImmediate();
}

void SecretsScreen::HideImmediate() { gameObject()->SetActive(false); }

void SecretsScreen::AddRiddle(const std::string& riddleText, platform::ObjectRef<platform::Sprite> lockedTotemImage,
                              platform::ObjectRef<platform::Sprite> frameSprite, platform::Color lockedColor, bool IsUnlocked) {
    auto* parent = _riddlesParent.Get();
    auto* prefab = _riddlePrefab.Get();
    // Both the container and the prefab are needed; without either, the call adds no row and
    // reports nothing.
    if (!parent || !prefab) return;
    auto* row = platform::Instantiate(prefab, parent);
    if (auto* image = row->LockedTotemImage()) {
        image->sprite = std::move(lockedTotemImage);
        // The caller picks the tint: the secret's lockedColor for an unsolved riddle, white for a
        // solved one.
        image->color = lockedColor;
    }
    if (auto* image = row->FrameSprite()) image->sprite = std::move(frameSprite);
    if (auto* label = row->RiddleText()) label->SetText(riddleText);
    // A locked row keeps the background its prefab came with.
    if (IsUnlocked)
        if (auto* image = row->BackgroundImage()) image->sprite = _unlockedSecretSprite;
}

// New rows go straight under the container, whether or not it is showing, so totems can be added
// while the riddles are in view.
void SecretsScreen::AddTotem(const std::string& title, const std::string& description, platform::ObjectRef<platform::Sprite> icon,
                             platform::ObjectRef<platform::Sprite> frameSprite) {
    auto* parent = _totemsParent.Get();
    auto* prefab = _totemPrefab.Get();
    if (!parent || !prefab) return;
    auto* row = platform::Instantiate(prefab, parent);
    if (auto* label = row->Title()) label->SetText(title);
    if (auto* label = row->Description()) label->SetText(description);
    if (auto* image = row->Icon()) image->sprite = std::move(icon);
    if (auto* image = row->FrameSprite()) image->sprite = std::move(frameSprite);
}

// Toggles and never sets a fixed state, so the two lists must start out opposite, one shown and
// one hidden. From riddles shown and totems hidden, one call gives the reverse and a second call
// brings the riddles back.
void SecretsScreen::SwitchScreen() {
    FlipList(_riddlesParent);
    FlipList(_totemsParent);
    Flip(_riddleTitle.Get());
    Flip(_totemTitle.Get());
    Flip(_riddleSwitchButton.Get());
    Flip(_totemSwitchButton.Get());
}

void SecretsScreen::DescribeFields(platform::Fields<SecretsScreen>& fields) {
    using S = SecretsScreen;
    // Inherit adds the base popup's fields; without it the animator, idle and questions references
    // would not be described for this type.
    fields.Inherit<SecretPopupScreen>()
        .Add("_riddlesParent", &S::_riddlesParent)
        .Add("_totemsParent", &S::_totemsParent)
        .Add("_riddleTitle", &S::_riddleTitle)
        .Add("_totemTitle", &S::_totemTitle)
        .Add("_riddlePrefab", &S::_riddlePrefab)
        .Add("_totemPrefab", &S::_totemPrefab)
        .Add("_riddleSwitchButton", &S::_riddleSwitchButton)
        .Add("_totemSwitchButton", &S::_totemSwitchButton)
        .Add("_unlockedSecretSprite", &S::_unlockedSecretSprite);
}

PLATFORM_REGISTER_TYPE(SecretsScreen)

}  // namespace quorvex
