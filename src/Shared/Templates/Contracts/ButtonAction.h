/*
 * Lists the actions a template button can carry and binds their names to the values, so template
 * content can write them as text.
 */
#pragma once

#include <cstdint>

#include "platform/core/EnumNames.h"

#include "Shared/Templates/Contracts/TemplateEnumText.h"

namespace quorvex {

enum class ButtonAction : int32_t {
    ClosePopup = 0,
    OpenSettings = 1,
    OpenGameStore = 2,
    OpenURL = 3,
    // None is 4, so a zero-initialised action is ClosePopup, not None.
    None = 4,
};

inline constexpr auto ButtonActionNames = platform::MakeEnumNames<ButtonAction>({
    {ButtonAction::ClosePopup, "ClosePopup"},
    {ButtonAction::OpenSettings, "OpenSettings"},
    {ButtonAction::OpenGameStore, "OpenGameStore"},
    {ButtonAction::OpenURL, "OpenURL"},
    {ButtonAction::None, "None"},
});

}  // namespace quorvex

QUORVEX_TEMPLATE_ENUM_TEXT(quorvex::ButtonAction, quorvex::ButtonActionNames);
