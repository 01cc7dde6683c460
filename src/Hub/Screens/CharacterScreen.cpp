/*
 * Drives the character page's widgets: a table maps each gear type to its slot, figure image,
 * category tab and level-up arrow, and the by-type methods go through it. Whether a gear type
 * counts as equipped is stored only in its slot image, which SetEquipStatus disables while a tile
 * sits in the slot and the glow logic reads back. The view transitions set _isInInventoryScreen
 * before playing their timeline on the one shared director, and that flag decides whether the
 * equipped glow may show. A missing widget or a gear type outside the table mostly turns a call
 * into a no-op or a null result.
 */
#include "Hub/Screens/CharacterScreen.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Constants/MagicNumbers.h"
#include "UI/ScreenReferences.h"
#include "platform/Exceptions.h"
#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

using C = CharacterScreen;
using ImageField = platform::ObjectRef<platform::Image> C::*;
using ObjectField = platform::ObjectRef<platform::GameObject> C::*;

// The objects of each gear type, in GearType order.
struct TypeObjects {
    // These are pointers to members, so one static table serves every screen instance; each is
    // resolved with this->* at the time of use.
    ImageField slot;
    ImageField figure;
    ImageField category;
    ObjectField arrow;
};

// The row position is the lookup key: a GearType with value 3 gets the glove row. Reordering the
// enum without the table would silently drive the wrong widgets, and a type with no row is ignored
// by the methods that look it up.
constexpr std::array<TypeObjects, 7> ByType{{
    {&C::_helmetSlot, &C::_gearHelmetSlot, &C::_gearHelmetCategory, &C::_helmetLevelUpArrow},
    {&C::_eyesSlot, &C::_gearEyesSlot, &C::_gearEyesCategory, &C::_eyesLevelUpArrow},
    {&C::_chestplateSlot, &C::_gearChestplateSlot, &C::_gearChestplateCategory, &C::_chestplateLevelUpArrow},
    {&C::_gloveSlot, &C::_gearGloveSlot, &C::_gearGloveCategory, &C::_gloveLevelUpArrow},
    {&C::_leggingsSlot, &C::_gearLeggingsSlot, &C::_gearLeggingsCategory, &C::_leggingsLevelUpArrow},
    {&C::_bootsSlot, &C::_gearBootsSlot, &C::_gearBootsCategory, &C::_bootsLevelUpArrow},
    {&C::_weaponSlot, &C::_gearWeaponSlot, &C::_gearWeaponCategory, &C::_weaponLevelUpArrow},
}};

// Returns null for a value outside the table. The cast to size_t makes a negative value a huge
// index, so the single upper-bound check covers both ends: 6 is the last valid index, 7 gives
// null.
const TypeObjects* ObjectsOf(GearType gearType) {
    const auto index = static_cast<size_t>(gearType);
    return index < ByType.size() ? &ByType[index] : nullptr;
}

void SetActive(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Changes only the alpha, so the tint of the image stays as it was.
void SetAlpha(platform::Image* image, float alpha) {
    if (image) image->color.a = alpha;
}

// Swallows the cancellation of a view transition.
platform::Task<> EndQuietly(platform::Task<> transition) {
    // Only cancellation is caught; any other exception still reaches the caller. Because a
    // cancelled transition returns normally, the steps its caller has after the await, such as
    // hiding the glow, run in that case too.
    try {
        co_await std::move(transition);
    } catch (const platform::OperationCanceledException&) {
    }
}

}  // namespace

// Null has two causes here, a type outside the table or an empty reference, and callers treat both
// alike. The figure, arrow and category lookups work the same way.
platform::Image* CharacterScreen::SlotImage(GearType gearType) const {
    const TypeObjects* objects = ObjectsOf(gearType);
    return objects ? (this->*(objects->slot)).Get() : nullptr;
}

platform::Image* CharacterScreen::FigureImage(GearType gearType) const {
    const TypeObjects* objects = ObjectsOf(gearType);
    return objects ? (this->*(objects->figure)).Get() : nullptr;
}

platform::GameObject* CharacterScreen::LevelUpArrow(GearType gearType) const {
    const TypeObjects* objects = ObjectsOf(gearType);
    return objects ? (this->*(objects->arrow)).Get() : nullptr;
}

// Gives the transform that SetEquipStatus uses as parent for an equipped tile, whether or not the
// slot is occupied.
platform::Transform* CharacterScreen::GetEquippedSlot(GearType gearType) const {
    platform::Image* slot = SlotImage(gearType);
    return slot ? slot->transform() : nullptr;
}

// The placeholder image is enabled while the slot is empty, so a disabled one means equipped. A
// missing slot image counts as not equipped. Code that toggles this image for another purpose
// would also change the answer.
bool CharacterScreen::IsGearAlreadyEquipped(GearType gearType) const {
    platform::Image* slot = SlotImage(gearType);
    return slot && !slot->enabled();
}

platform::Image* CharacterScreen::GetCategoryImage(GearType gearType) const {
    const TypeObjects* objects = ObjectsOf(gearType);
    return objects ? (this->*(objects->category)).Get() : nullptr;
}

void CharacterScreen::SetOpacity(GearType gearType, float alpha) { SetAlpha(GetCategoryImage(gearType), alpha); }

// Reactivates the figure's image, which DisableGearSlotOfType may have switched off, before giving
// it the new sprite. The returned rectangle lets the caller place the image, and is null when the
// type has no figure image.
platform::RectTransform* CharacterScreen::UpdateGearTypeSprite(GearType gearType, platform::Sprite* icon) {
    platform::Image* figure = FigureImage(gearType);
    if (!figure) return nullptr;
    figure->gameObject()->SetActive(true);
    figure->sprite = icon;
    return figure->rectTransform();
}

// Sets the position and sizeDelta; the transform's scale is not touched. Null is accepted, so the
// result of UpdateGearTypeSprite can be passed on unchecked.
void CharacterScreen::UpdateWeaponPositionAndScale(platform::RectTransform* rectTransform, platform::Vector2 position, float width,
                                                   float height) {
    if (!rectTransform) return;
    rectTransform->anchoredPosition = position;
    rectTransform->sizeDelta = platform::Vector2{width, height};
}

// Hides only the drawing on the figure. The equipment slot, and with it the equipped state, stays
// unchanged.
void CharacterScreen::DisableGearSlotOfType(GearType gearType) {
    if (platform::Image* figure = FigureImage(gearType)) figure->gameObject()->SetActive(false);
}

void CharacterScreen::EnableHair() { SetActive(_hairObject.Get(), true); }

void CharacterScreen::DisableHair() { SetActive(_hairObject.Get(), false); }

// The equipment and inventory views have their own labels, so both pairs are written together and
// show the same totals whichever view is visible.
void CharacterScreen::UpdateScreenStatsText(int32_t hp, int32_t atk) {
    const std::string health = std::to_string(hp);
    const std::string attack = std::to_string(atk);
    SetTextIfPresent(_eqpScreenHpText, health);
    SetTextIfPresent(_invScreenHpText, health);
    SetTextIfPresent(_eqpScreenAtkText, attack);
    SetTextIfPresent(_invScreenAtkText, attack);
}

void CharacterScreen::SetGearSortText(const std::string& text) { SetTextIfPresent(_gearSortText, text); }

// Looks only at the first child of _equippedIconSlot, a holder separate from the per-type slots
// that SetEquipStatus fills. Null when the holder is missing or empty.
RewardGearComponent* CharacterScreen::GetEquippedGearComponent() const {
    platform::Transform* holder = _equippedIconSlot.Get();
    if (!holder || holder->childCount() == 0) return nullptr;
    return holder->GetChild(0)->gameObject()->GetComponent<RewardGearComponent>();
}

void CharacterScreen::ClearEquippedSlot() {
    platform::Transform* holder = _equippedIconSlot.Get();
    if (!holder) return;
    // Goes from the last child to the first, so the remaining indexes stay valid even if a child
    // leaves the holder as soon as it is destroyed.
    for (int child = holder->childCount() - 1; child >= 0; --child) platform::Object::Destroy(holder->GetChild(child)->gameObject());
}

void CharacterScreen::ShowInventory() { SetActive(_inventoryObject.Get(), true); }

void CharacterScreen::HideInventory() { SetActive(_inventoryObject.Get(), false); }

void CharacterScreen::HandleLevelUpArrow(GearType gearType, bool enable) { SetActive(LevelUpArrow(gearType), enable); }

// Walks the table's indexes as gear types, which relies on the rows being in enum order. The
// separate inventory arrow is not affected.
void CharacterScreen::HideAllLevelUpArrows() {
    for (size_t type = 0; type < ByType.size(); ++type) HandleLevelUpArrow(static_cast<GearType>(type), false);
}

void CharacterScreen::HandleInventoryLevelUpArrow(bool enable) { SetActive(_inventoryLevelUpArrow.Get(), enable); }

// Shows or hides the glow by the equipped state alone, without regard to the current view;
// GlowForView adds that condition.
void CharacterScreen::HandleEquippedGlow(GearType gearType) { SetActive(_glowingSlot.Get(), IsGearAlreadyEquipped(gearType)); }

void CharacterScreen::HideEquippedGlow() { SetActive(_glowingSlot.Get(), false); }

// Outside the inventory view the glow is forced off, even for an equipped type.
void CharacterScreen::GlowForView(GearType gearType) {
    if (_isInInventoryScreen) HandleEquippedGlow(gearType);
    else HideEquippedGlow();
}

// Equipping disables the placeholder and moves the tile into the slot; unequipping reverses both.
// A null tile leaves everything unchanged, including the slot.
void CharacterScreen::SetEquipStatus(GearType gearType, RewardGearComponent* gearToSpawn, bool isEquipping) {
    if (!gearToSpawn) return;
    platform::Image* slot = SlotImage(gearType);
    // Must come before GlowForView, which reads this enabled flag to decide whether the type is
    // equipped.
    if (slot) slot->SetEnabled(!isEquipping);
    GlowForView(gearType);
    platform::GameObject* tile = gearToSpawn->gameObject();
    if (isEquipping) {
        // Read before SetParent, since afterwards the index would be the place within the slot. A
        // tile leaving the grid from index 3 is recorded with 3 and is put back at 3 when
        // unequipped.
        const int index = tile->transform()->GetSiblingIndex();
        const auto known = std::find_if(_originalIndexes.begin(), _originalIndexes.end(),
                                        [tile](const auto& entry) { return entry.first.Get() == tile; });
        // A tile equipped before keeps its single entry with the newest index, so the search on
        // unequipping cannot find an outdated one.
        if (known != _originalIndexes.end()) known->second = index;
        else _originalIndexes.emplace_back(tile, index);
        if (slot) tile->transform()->SetParent(slot->transform(), false);
        platform::RectTransform* rect = gearToSpawn->rectTransform();
        if (!rect) return;
        // The tile still has the layout it had in the grid, so zero offset and anchors at the
        // middle of the parent centre it on the slot.
        rect->anchoredPosition = platform::Vector2{0.0f, 0.0f};
        rect->anchorMin = platform::Vector2{0.5f, 0.5f};
        rect->anchorMax = platform::Vector2{0.5f, 0.5f};
        return;
    }
    // The tile has to be back under the grid before its sibling index is set, because the index
    // counts among the children of the current parent. A tile with no recorded index stays where
    // SetParent placed it.
    tile->transform()->SetParent(_gridLayoutGroup.Get(), false);
    for (const auto& [object, index] : _originalIndexes) {
        if (object.Get() != tile) continue;
        tile->transform()->SetSiblingIndex(index);
        return;
    }
}

platform::Task<> CharacterScreen::PlayAnimation(platform::TimelineAsset* timelineAsset, platform::CancellationToken token) {
    return PlayAnimation(timelineAsset, false, std::move(token));
}

platform::Task<> CharacterScreen::PlayAnimation(platform::TimelineAsset* timelineAsset, bool skipToEnd, platform::CancellationToken token) {
    // A local copy of the reference is what the wait uses, so waiting does not go through the
    // screen's member.
    const platform::ObjectRef<platform::PlayableDirector> director = _playableDirector;
    platform::PlayableDirector* player = director.Get();
    if (!player) co_return;
    player->SetPlayableAsset(timelineAsset);
    if (skipToEnd) {
        // The duration is read after the asset is set, so it belongs to the new timeline. Evaluate
        // then applies the end pose without starting playback, and the token plays no part on this
        // path.
        player->SetTime(player->duration());
        player->Evaluate();
        co_return;
    }
    player->Play();
    auto playing = platform::WaitWhilePlaying(director, std::move(token));
    co_await std::move(playing);
}

platform::Task<> CharacterScreen::PlayEquipmentToInventoryAnimation(platform::CancellationToken token) {
    // Held until the coroutine ends, because the transitions use the screen's members and some do
    // so again after the await.
    auto self = KeepAlive<CharacterScreen>();
    // Set before the timeline starts, so a tab selected or a tile equipped during the transition
    // already follows the inventory view's glow rule. The glow itself is not switched on here.
    _isInInventoryScreen = true;
    auto pending1 = EndQuietly(PlayAnimation(_fromEquipmentToInventoryTimeline.Get(), std::move(token)));
    co_await std::move(pending1);
}

platform::Task<> CharacterScreen::PlayInventoryToEquipmentAnimation(platform::CancellationToken token) {
    auto self = KeepAlive<CharacterScreen>();
    _isInInventoryScreen = false;
    auto pending2 = EndQuietly(PlayAnimation(_fromInventoryToEquipmentTimeline.Get(), std::move(token)));
    co_await std::move(pending2);
    // Clears a glow left from the inventory view once the timeline has ended or been cancelled.
    // Until then it stays as it was unless GlowForView runs, which hides it because the flag is
    // already false.
    HideEquippedGlow();
}

platform::Task<> CharacterScreen::PlayInventoryToMergeAnimation(platform::CancellationToken token) {
    auto self = KeepAlive<CharacterScreen>();
    // The merge popup does not count as the inventory view, so the glow stays off until
    // PlayMergeToInventoryAnimation sets the flag again.
    _isInInventoryScreen = false;
    auto pending3 = EndQuietly(PlayAnimation(_fromInventoryToMergeTimeline.Get(), std::move(token)));
    co_await std::move(pending3);
    HideEquippedGlow();
}

platform::Task<> CharacterScreen::PlayMergeToInventoryAnimation(platform::CancellationToken token, bool skipToEnd) {
    auto self = KeepAlive<CharacterScreen>();
    _isInInventoryScreen = true;
    // With skipToEnd the end pose is applied without waiting for playback, while the flag changes
    // just as in the animated case.
    auto pending4 = EndQuietly(PlayAnimation(_fromMergeToInventoryTimeline.Get(), skipToEnd, std::move(token)));
    co_await std::move(pending4);
}

platform::Task<> CharacterScreen::SelectCategoryAnimation(GearType prevGearType, GearType gearType, platform::CancellationToken token) {
    auto self = KeepAlive<CharacterScreen>();
    // Held as references and resolved again each frame, so a tab that is missing is skipped by
    // SetAlpha while the other one still fades.
    const platform::ObjectRef<platform::Image> newTab = GetCategoryImage(gearType);
    const platform::ObjectRef<platform::Image> oldTab = GetCategoryImage(prevGearType);
    GlowForView(gearType);
    constexpr float duration = MagicNumbers::CHARACTER_SCREEN_CATEGORY_SWAP_DURATION;
    constexpr float unselected = MagicNumbers::CHARACTER_SCREEN_UNSELECTED_CATEGORY;
    // Starting from the old tab's current alpha avoids a jump when an earlier fade stopped
    // halfway. The new tab starts from the unselected value whatever its alpha is.
    const float oldStart = oldTab.Get() ? oldTab->color.a : unselected;
    float elapsed = 0.0f;
    while (elapsed < duration && !token.IsCancellationRequested()) {
        elapsed += platform::Runtime::Current().deltaTime();
        // Both the time fraction and the curve's result are clamped, so a long frame or an
        // overshooting curve cannot push an alpha past its target. With an unselected alpha of
        // 0.4, for example, k = 0.5 gives the new tab 0.4 + 0.6 * 0.5 = 0.7, and an old tab
        // starting at 1.0 also reaches 0.7.
        const float k = std::clamp(_categoryOpacityAnimationCurve.Evaluate(std::clamp(elapsed / duration, 0.0f, 1.0f)), 0.0f, 1.0f);
        SetAlpha(newTab.Get(), unselected + (1.0f - unselected) * k);
        SetAlpha(oldTab.Get(), oldStart + (unselected - oldStart) * k);
        co_await platform::NextFrame(platform::Phase::Update, token);
    }
    // Sets the exact end values, since the curve need not finish at 1. This also runs when the
    // loop condition itself sees the cancellation, or when the duration is zero; the tabs then
    // snap to their final state.
    SetAlpha(newTab.Get(), 1.0f);
    SetAlpha(oldTab.Get(), unselected);
}

// Pairs each widget reference and the opacity curve with its name. The recorded grid indexes and
// the inventory flag are left out, being state that builds up while the screen runs. Each string
// has to match the member beside it, as nothing here compares the two.
void CharacterScreen::DescribeFields(platform::Fields<CharacterScreen>& fields) {
    fields.Add("_gridLayoutGroup", &C::_gridLayoutGroup)
        .Add("_inventoryObject", &C::_inventoryObject)
        .Add("_equippedIconSlot", &C::_equippedIconSlot)
        .Add("_gearSortText", &C::_gearSortText)
        .Add("_playableDirector", &C::_playableDirector)
        .Add("_fromEquipmentToInventoryTimeline", &C::_fromEquipmentToInventoryTimeline)
        .Add("_fromInventoryToEquipmentTimeline", &C::_fromInventoryToEquipmentTimeline)
        .Add("_fromInventoryToMergeTimeline", &C::_fromInventoryToMergeTimeline)
        .Add("_fromMergeToInventoryTimeline", &C::_fromMergeToInventoryTimeline)
        .Add("_weaponSlot", &C::_weaponSlot)
        .Add("_helmetSlot", &C::_helmetSlot)
        .Add("_gloveSlot", &C::_gloveSlot)
        .Add("_chestplateSlot", &C::_chestplateSlot)
        .Add("_leggingsSlot", &C::_leggingsSlot)
        .Add("_bootsSlot", &C::_bootsSlot)
        .Add("_eyesSlot", &C::_eyesSlot)
        .Add("_weaponLevelUpArrow", &C::_weaponLevelUpArrow)
        .Add("_helmetLevelUpArrow", &C::_helmetLevelUpArrow)
        .Add("_gloveLevelUpArrow", &C::_gloveLevelUpArrow)
        .Add("_chestplateLevelUpArrow", &C::_chestplateLevelUpArrow)
        .Add("_leggingsLevelUpArrow", &C::_leggingsLevelUpArrow)
        .Add("_bootsLevelUpArrow", &C::_bootsLevelUpArrow)
        .Add("_eyesLevelUpArrow", &C::_eyesLevelUpArrow)
        .Add("_inventoryLevelUpArrow", &C::_inventoryLevelUpArrow)
        .Add("_glowingSlot", &C::_glowingSlot)
        .Add("_gearWeaponSlot", &C::_gearWeaponSlot)
        .Add("_gearHelmetSlot", &C::_gearHelmetSlot)
        .Add("_gearGloveSlot", &C::_gearGloveSlot)
        .Add("_gearChestplateSlot", &C::_gearChestplateSlot)
        .Add("_gearLeggingsSlot", &C::_gearLeggingsSlot)
        .Add("_gearBootsSlot", &C::_gearBootsSlot)
        .Add("_gearEyesSlot", &C::_gearEyesSlot)
        .Add("_hairObject", &C::_hairObject)
        .Add("_gearWeaponCategory", &C::_gearWeaponCategory)
        .Add("_gearHelmetCategory", &C::_gearHelmetCategory)
        .Add("_gearGloveCategory", &C::_gearGloveCategory)
        .Add("_gearChestplateCategory", &C::_gearChestplateCategory)
        .Add("_gearLeggingsCategory", &C::_gearLeggingsCategory)
        .Add("_gearBootsCategory", &C::_gearBootsCategory)
        .Add("_gearEyesCategory", &C::_gearEyesCategory)
        .Add("_categoryOpacityAnimationCurve", &C::_categoryOpacityAnimationCurve)
        .Add("_eqpScreenHpText", &C::_eqpScreenHpText)
        .Add("_eqpScreenAtkText", &C::_eqpScreenAtkText)
        .Add("_invScreenHpText", &C::_invScreenHpText)
        .Add("_invScreenAtkText", &C::_invScreenAtkText);
}

PLATFORM_REGISTER_TYPE(CharacterScreen)

}  // namespace quorvex
