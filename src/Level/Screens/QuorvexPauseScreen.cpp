/*
 * Shows the pause window with its counters, its sound toggles and the power-ups collected so far.
 * UpdatePowerupSlots splits the power-ups into active and passive ones, sorts each group, and
 * pairs them in turn with the slots ordered from top to bottom. It only switches slots on, so
 * ClearPowerupSlots has to run first if old entries are to disappear. Widgets are checked before
 * use, so a missing counter, toggle, button or animator is passed over.
 */
#include "Level/Screens/QuorvexPauseScreen.h"

#include <algorithm>
#include <string>

#include "Data/Powerups/PowerupId.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "Constants/AudioNames.h"

namespace quorvex {

namespace {

void SetCounter(const platform::ObjectRef<platform::TextLabel>& label, int32_t value) {
    if (auto* text = label.Get()) text->SetText(std::to_string(value));
}

// The active transforms below `parent` in hierarchy order; an inactive one hides its subtree.
void CollectActiveBelow(platform::Transform* parent, std::vector<platform::Transform*>& found) {
    for (int i = 0; i < parent->childCount(); ++i) {
        platform::Transform* child = parent->GetChild(i);
        // Skipping before the recursion leaves out everything below an inactive child, even
        // children whose own flag is on.
        if (!child->gameObject()->activeSelf()) continue;
        found.push_back(child);
        CollectActiveBelow(child, found);
    }
}

bool BySortOrder(const PowerupSlotData& a, const PowerupSlotData& b) { return a.sortOrder < b.sortOrder; }

}  // namespace

platform::Task<> QuorvexPauseScreen::DoShowAnimation(platform::CancellationToken token) {
    // Keeps the screen alive until the window animation has finished; without an animator the task
    // completes right after the sound.
    auto self = KeepAlive<QuorvexPauseScreen>();
    PlaySound(AudioNames::UI_POPUP_OPEN);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Show(std::move(token));
}

platform::Task<> QuorvexPauseScreen::DoHideAnimation(platform::CancellationToken token) {
    auto self = KeepAlive<QuorvexPauseScreen>();
    if (auto* animator = _windowAnimator.Get()) co_await animator->Hide(std::move(token));
}

void QuorvexPauseScreen::SetQuitButtonActive(bool isActive) {
    if (auto* button = _quitButton.Get()) button->SetActive(isActive);
}

void QuorvexPauseScreen::ToggleMusic(bool state) {
    if (auto* toggle = _musicToggle.Get()) toggle->SetIsOn(state);
}

void QuorvexPauseScreen::ToggleFx(bool state) {
    if (auto* toggle = _fxToggle.Get()) toggle->SetIsOn(state);
}

void QuorvexPauseScreen::UpdateCoinCounter(int32_t value) { SetCounter(_coinCounter, value); }
void QuorvexPauseScreen::UpdateKillCounter(int32_t value) { SetCounter(_killsCounter, value); }
void QuorvexPauseScreen::UpdateLifeCounter(int32_t value) { SetCounter(_lifeCounter, value); }
void QuorvexPauseScreen::UpdateReviveTokensCounter(int32_t value) { SetCounter(_reviveTokensCounter, value); }

void QuorvexPauseScreen::ClearPowerupSlots() {
    for (const auto* keys : {&_activePowerupSlotKeys, &_passivePowerupSlotKeys}) {
        for (const auto& key : *keys) {
            if (auto* slot = key.Get()) slot->gameObject()->SetActive(false);
        }
    }
}

void QuorvexPauseScreen::UpdatePowerupSlots(const std::vector<PowerupSlotData>& powerupSlotDataList) {
    std::vector<PowerupSlotData> actives;
    std::vector<PowerupSlotData> passives;
    // Points into the caller's list, which is not changed here, so it stays valid until the weapon
    // is copied below.
    const PowerupSlotData* weapon = nullptr;
    for (const PowerupSlotData& data : powerupSlotDataList) {
        if (data.powerupType == PowerupType::Passive) passives.push_back(data);
        // Types other than active and passive get no slot.
        if (data.powerupType != PowerupType::Active) continue;
        // The weapon is held back from the sort, and only the first one found counts.
        if (data.powerupId != PowerupId::WeaponActivePowerup) actives.push_back(data);
        else if (!weapon) weapon = &data;
    }
    // Stable sorting keeps entries with equal sort order in the order they were given.
    std::stable_sort(passives.begin(), passives.end(), BySortOrder);
    std::stable_sort(actives.begin(), actives.end(), BySortOrder);
    // Inserted after sorting, so the weapon leads whatever its own order: a weapon with 9 and
    // actives with 2 and 1 come out as 9, 1, 2. Without a sprite it takes no slot.
    if (weapon && !weapon->powerupSprite.IsNull()) actives.insert(actives.begin(), *weapon);

    const auto fill = [](const std::vector<Slot>& slots, const std::vector<PowerupSlotData>& entries) {
        // Entries beyond the last slot are dropped, and slots beyond the last entry are left as
        // they were.
        for (size_t k = 0; k < slots.size() && k < entries.size(); ++k) UpdatePowerupSlotData(slots[k], entries[k]);
    };
    fill(OrderedSlots(_activePowerupSlotKeys, _activePowerupSlotValues), actives);
    fill(OrderedSlots(_passivePowerupSlotKeys, _passivePowerupSlotValues), passives);
}

std::vector<QuorvexPauseScreen::Slot> QuorvexPauseScreen::OrderedSlots(
    const std::vector<platform::ObjectRef<platform::RectTransform>>& keys,
    const std::vector<platform::ObjectRef<platform::RectTransform>>& values) {
    std::vector<Slot> slots;
    for (size_t i = 0; i < keys.size(); ++i) {
        auto* key = keys[i].Get();
        if (!key) continue;
        // Key and pips are paired by list index before the sort, so they move together. A missing
        // value gives a slot without pips.
        slots.push_back({key, i < values.size() ? values[i].Get() : nullptr});
    }
    std::stable_sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) {
        // A larger y is higher up, so positions -100, 50 and 0 are filled in the order 50, 0,
        // -100.
        return a.key->anchoredPosition.y > b.key->anchoredPosition.y;
    });
    return slots;
}

void QuorvexPauseScreen::UpdatePowerupSlotData(const Slot& slot, const PowerupSlotData& data) {
    if (auto* image = slot.key->gameObject()->GetComponent<platform::Image>()) image->sprite = data.powerupSprite;
    // Activated before the pips are examined, because the activeInHierarchy test below also
    // depends on every parent.
    slot.key->gameObject()->SetActive(true);
    if (!slot.pips) return;
    if (data.isEvolution) {
        // An evolution has no level to show, so its whole pip group is hidden.
        slot.pips->gameObject()->SetActive(false);
        return;
    }
    // Only the pips active now count; the screen is made afresh for every pause.
    std::vector<platform::Transform*> pips;
    // The list is completed before any pip is switched, as switching would change which ones are
    // found. Parents come before their children, and nested objects count as pips too.
    if (slot.pips->gameObject()->activeInHierarchy()) CollectActiveBelow(slot.pips, pips);
    // Level 3 with five pips leaves the first three on and turns the last two off.
    for (size_t j = 0; j < pips.size(); ++j)
        pips[j]->gameObject()->SetActive(data.powerupLevel >= static_cast<int32_t>(j + 1));
}

void QuorvexPauseScreen::DescribeFields(platform::Fields<QuorvexPauseScreen>& fields) {
    // Slots are registered as parallel key and value lists, so their order must match index by
    // index for OrderedSlots to pair them.
    fields.Add("_windowAnimator", &QuorvexPauseScreen::_windowAnimator)
        .Add("_quitButton", &QuorvexPauseScreen::_quitButton)
        .Add("_musicToggle", &QuorvexPauseScreen::_musicToggle)
        .Add("_fxToggle", &QuorvexPauseScreen::_fxToggle)
        .Add("_activePowerupSlotKeys", &QuorvexPauseScreen::_activePowerupSlotKeys)
        .Add("_activePowerupSlotValues", &QuorvexPauseScreen::_activePowerupSlotValues)
        .Add("_passivePowerupSlotKeys", &QuorvexPauseScreen::_passivePowerupSlotKeys)
        .Add("_passivePowerupSlotValues", &QuorvexPauseScreen::_passivePowerupSlotValues)
        .Add("_coinCounter", &QuorvexPauseScreen::_coinCounter)
        .Add("_killsCounter", &QuorvexPauseScreen::_killsCounter)
        .Add("_lifeCounter", &QuorvexPauseScreen::_lifeCounter)
        .Add("_reviveTokensCounter", &QuorvexPauseScreen::_reviveTokensCounter);
}

PLATFORM_REGISTER_TYPE(QuorvexPauseScreen)

}  // namespace quorvex
