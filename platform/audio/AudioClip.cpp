/*
 * Registers the "audioClip" content kind during static initialization, so that a document of that
 * kind fills an AudioClip's name and length through AssetDocument.
 */
#include "platform/audio/AudioClip.h"

#include "platform/render/AssetDocument.h"

namespace platform {

AudioClip::~AudioClip() = default;

namespace {

// {"kind": "audioClip", "name", "length"}
[[maybe_unused]] const bool audioClipRegistered = AssetDocument::RegisterKind<AudioClip>("audioClip", [](AudioClip& a, const FixtureJson& doc, FixtureContext& c) {
    AssetDocument::Read(doc, c, {AssetDocument::Field("name", a.name, c), AssetDocument::Field("length", a.length, c)});
});

}  // namespace
}  // namespace platform
