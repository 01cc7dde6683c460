/*
 * Teaches the field system to read keys and curves from content. A curve is read by collecting its
 * keys into a local list, from either form, and passing them to SetKeys, so they may be written in
 * any time order. Each specialisation must be visible before code first uses FieldCodec for that
 * type, or the program is ill-formed.
 */
#pragma once

// Curves in content. Include it where an AnimationCurve is a described field.
//   a curve: [key, ...] or {"keys": [key, ...], "preWrapMode"?, "postWrapMode"?}
//   a key:   [time, value] or [time, value, inTangent, outTangent] or {"time", "value", ...}

#include "platform/render/animation/AnimationCurve.h"
#include "platform/render/ContentEnums.h"
#include "platform/scene/Fields.h"

namespace platform {

template <>
struct FieldCodec<Keyframe> {
    static constexpr FieldKind kind = FieldKind::Value;
    static void Read(const FixtureJson& json, Keyframe& k, FixtureContext& context) {
        // Tangents come as a pair, so a list of three numbers is reported here, although
        // ReadFloats is given four slots. The object form skips this check.
        if (FieldJson::IsArray(json) && FieldJson::Size(json) != 2 && FieldJson::Size(json) != 4) context.Fail("a key is [time, value(, in, out)]");
        detail::ReadFloats<4>(json, {&k.time, &k.value, &k.inTangent, &k.outTangent}, {"time", "value", "inTangent", "outTangent"},
                              context);
    }
    // A key holds only numbers, so there are no object references to remap or visit.
    static void Remap(Keyframe&, const ObjectRemap&) {}
    static void ForEachObject(const Keyframe&, const std::function<void(Object*)>&) {}
};

template <>
struct FieldCodec<AnimationCurve> {
    static constexpr FieldKind kind = FieldKind::Value;
    static void Read(const FixtureJson& json, AnimationCurve& curve, FixtureContext& context) {
        std::vector<Keyframe> keys;
        if (FieldJson::IsArray(json)) {
            FieldCodec<std::vector<Keyframe>>::Read(json, keys, context);
        } else if (FieldJson::IsObject(json)) {
            FieldJson::ForEachMember(json, [&](const std::string& key, const FixtureJson& value) {
                FixtureContext::Scope scope(context, key);
                // Members are matched by name in any order, and an unknown one is reported, so a
                // misspelt wrap mode does not pass silently. A wrap mode that is left out keeps
                // the value the curve already had.
                if (key == "keys") FieldCodec<std::vector<Keyframe>>::Read(value, keys, context);
                else if (key == "preWrapMode") FieldCodec<CurveWrapMode>::Read(value, curve.preWrapMode, context);
                else if (key == "postWrapMode") FieldCodec<CurveWrapMode>::Read(value, curve.postWrapMode, context);
                else context.Fail("unknown member \"" + key + "\"");
            });
        } else {
            context.Fail("expected a list of keys or {\"keys\"}");
        }
        // Replaces whatever keys the curve held. An object without "keys" therefore leaves it
        // empty, and it evaluates to 0.
        curve.SetKeys(std::move(keys));
    }
    static void Remap(AnimationCurve&, const ObjectRemap&) {}
    static void ForEachObject(const AnimationCurve&, const std::function<void(Object*)>&) {}
};

}  // namespace platform
