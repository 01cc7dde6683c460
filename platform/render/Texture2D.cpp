/*
 * Makes the "texture" document kind known during static initialisation; its reader fills in a
 * name, width and height, and no pixel data is among the fields.
 */
#include "platform/render/Texture2D.h"

#include "platform/render/AssetDocument.h"

namespace platform {

Texture2D::~Texture2D() = default;

namespace {

// {"kind": "texture", "name", "width", "height"}
[[maybe_unused]] const bool texture2DRegistered = AssetDocument::RegisterKind<Texture2D>("texture", [](Texture2D& t, const FixtureJson& doc, FixtureContext& c) {
    AssetDocument::Read(doc, c, {AssetDocument::Field("name", t.name, c), AssetDocument::Field("width", t.width, c),
                                 AssetDocument::Field("height", t.height, c)});
});

}  // namespace
}  // namespace platform
