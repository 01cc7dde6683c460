/*
 * Base for elements that react to pointer and selection events by setting three private flags.
 * currentSelectionState combines the flags with interactability each time it is called, so the
 * state is asked for and no change is announced.
 */
#pragma once

#include <cstdint>

#include "platform/input/IPointerDownHandler.h"
#include "platform/input/IPointerEnterHandler.h"
#include "platform/input/IPointerExitHandler.h"
#include "platform/input/IPointerUpHandler.h"
#include "platform/input/ISelectHandler.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace platform {

class Graphic;

// An element the player can operate: it is interactable when its own flag is set and no canvas
// group above it says otherwise. Pressing it selects it.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler {
public:
    // The numeric order is not the priority: Pressed beats Selected, and Selected beats
    // Highlighted.
    enum class SelectionState : uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };

    Selectable() = default;
    // Copies the configuration only; a copy of a pressed or selected element starts with all three
    // flags false.
    Selectable(const Selectable& other) : Component(other), interactable(other.interactable), targetGraphic(other.targetGraphic) {}

    bool interactable = true;
    ObjectRef<Graphic> targetGraphic;

    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override { _selected = true; }
    void OnDeselect() override { _selected = false; }

private:
    // The flags outlive a spell of being Disabled: an element that is only hovered reports
    // Highlighted once it is interactable again.
    bool _pressed = false;
    bool _hovered = false;
    bool _selected = false;
};

}  // namespace platform
