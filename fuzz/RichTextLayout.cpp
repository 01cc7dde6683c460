// Label texts come from remote configuration and localisation: any bytes must lay out without a
// crash, with quads only for visible characters and links inside the character list.
#include <cstdint>
#include <string_view>

#include "platform/text/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    platform::TextLayout::Settings settings;
    settings.rect = platform::Rect(0, -100, static_cast<float>(data[0] % 64), 100);
    settings.fontSize = 10;
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    auto info = platform::TextLayout::Build(text, settings);
    size_t visible[2] = {0, 0};
    for (const auto& c : info.characters) {
        if (c.isVisible) ++visible[c.subMesh];
    }
    for (int sub = 0; sub < 2; ++sub) {
        if (info.subMeshes[sub].vertices.size() != 4 * visible[sub]) __builtin_trap();
    }
    for (const auto& link : info.links) {
        if (link.firstCharacterIndex < 0 || link.firstCharacterIndex + link.characterCount > info.characterCount) __builtin_trap();
    }
    return 0;
}
