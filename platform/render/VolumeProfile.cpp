/*
 * Registers, during static initialisation, the reader that builds a volume profile from a
 * "volumeProfile" document, taking just its name.
 */
#include "platform/render/VolumeProfile.h"

#include "platform/render/AssetDocument.h"

namespace platform {

VolumeProfile::~VolumeProfile() = default;

namespace {

// {"kind": "volumeProfile", "name"}
[[maybe_unused]] const bool volumeProfileRegistered =
    AssetDocument::RegisterKind<VolumeProfile>("volumeProfile", [](VolumeProfile& v, const FixtureJson& doc, FixtureContext& c) {
        AssetDocument::Read(doc, c, {AssetDocument::Field("name", v.name, c)});
    });

}  // namespace
}  // namespace platform
