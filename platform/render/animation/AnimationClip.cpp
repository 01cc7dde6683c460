/*
 * Registers, during static initialisation, the reader for "animationClip" documents; it fills the
 * name that Animation looks clips up by, and the length and loop flag that end or wrap playback.
 */
#include "platform/render/animation/AnimationClip.h"

#include "platform/render/AssetDocument.h"

namespace platform {

AnimationClip::~AnimationClip() = default;

namespace {

// {"kind": "animationClip", "name", "length", "loop"?}
[[maybe_unused]] const bool animationClipRegistered =
    AssetDocument::RegisterKind<AnimationClip>("animationClip", [](AnimationClip& a, const FixtureJson& doc, FixtureContext& c) {
        AssetDocument::Read(doc, c, {AssetDocument::Field("name", a.name, c), AssetDocument::Field("length", a.length, c),
                                     AssetDocument::Field("loop", a.loop, c)});
    });

}  // namespace
}  // namespace platform
