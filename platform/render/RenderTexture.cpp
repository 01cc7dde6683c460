/*
 * Registers the "renderTexture" document kind from a static initialiser, so no other code has to
 * call it; the reader binds the document's name, width and height to the texture's members.
 */
#include "platform/render/RenderTexture.h"

#include "platform/render/AssetDocument.h"

namespace platform {

RenderTexture::~RenderTexture() = default;

namespace {

// {"kind": "renderTexture", "name", "width", "height"}
[[maybe_unused]] const bool renderTextureRegistered =
    AssetDocument::RegisterKind<RenderTexture>("renderTexture", [](RenderTexture& t, const FixtureJson& doc, FixtureContext& c) {
        AssetDocument::Read(doc, c, {AssetDocument::Field("name", t.name, c), AssetDocument::Field("width", t.width, c),
                                     AssetDocument::Field("height", t.height, c)});
    });

}  // namespace
}  // namespace platform
