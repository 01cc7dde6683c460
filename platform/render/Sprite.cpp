#include "platform/render/Sprite.h"

#include "platform/render/AssetDocument.h"

namespace platform {

Sprite::~Sprite() = default;

namespace {

// {"kind": "sprite", "name", "rect": [x, y, w, h], "pivot"?: [x, y], "pixelsPerUnit"?, "texture"?}
[[maybe_unused]] const bool spriteRegistered = AssetDocument::RegisterKind<Sprite>("sprite", [](Sprite& s, const FixtureJson& doc, FixtureContext& c) {
    AssetDocument::Read(doc, c, {AssetDocument::Field("name", s.name, c), AssetDocument::Field("rect", s.rect, c),
                                 AssetDocument::Field("pivot", s.pivot, c), AssetDocument::Field("pixelsPerUnit", s.pixelsPerUnit, c),
                                 AssetDocument::Field("texture", s.texture, c)});
});

}  // namespace
}  // namespace platform
