/*
 * Declares how five enumerations are read from JSON content, by specialising the platform's field
 * codec for each. The Read bodies live in TooltipNames.cpp beside the name tables. Remap and
 * ForEachObject do nothing, because an enumeration value holds no object reference.
 */
#pragma once

#include "Data/AnchorPresets.h"
#include "Data/PivotPresets.h"
#include "Data/PointerHintType.h"
#include "Data/Tooltips/TooltipTemplateType.h"
#include "Data/Tooltips/TutorialTooltipType.h"
#include "platform/scene/Fields.h"

// Content names these enumerations' members by their exact name, or gives their number. Every
// translation unit that reads one of them from content includes this header.
#define QUORVEX_NAMED_ENUM_FIELD_CODEC(E)                                                                    \
    template <>                                                                                             \
    struct platform::FieldCodec<E> {                                                                        \
        static constexpr FieldKind kind = FieldKind::Value;                                                 \
        static void Read(const FixtureJson& json, E& value, FixtureContext& context);                       \
        static void Remap(E&, const ObjectRemap&) {}                                                        \
        static void ForEachObject(const E&, const std::function<void(Object*)>&) {}                         \
    }

// The macro names platform::FieldCodec from outside that namespace, so it is used at global scope
// with fully qualified enumerations. A specialisation has to be declared before the first use that
// would instantiate the general template.
QUORVEX_NAMED_ENUM_FIELD_CODEC(quorvex::TooltipTemplateType);
QUORVEX_NAMED_ENUM_FIELD_CODEC(quorvex::TutorialTooltipType);
QUORVEX_NAMED_ENUM_FIELD_CODEC(quorvex::PointerHintType);
QUORVEX_NAMED_ENUM_FIELD_CODEC(quorvex::AnchorPresets);
QUORVEX_NAMED_ENUM_FIELD_CODEC(quorvex::PivotPresets);

#undef QUORVEX_NAMED_ENUM_FIELD_CODEC
