#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color32.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

// One character of a laid-out label, tags removed. A sprite is one character.
struct TextCharacterInfo {
    char32_t character = 0;
    int32_t index = 0;  // byte offset of the character in the source text
    bool isVisible = false;  // white space and line breaks are not
    int32_t subMesh = 0;     // 0 glyphs, 1 sprites
    int32_t vertexIndex = 0; // first of its four vertices in its sub-mesh, when visible
    Vector3 bottomLeft;
    Vector3 topRight;
    Color32 color;
    float pointSize = 0.0f;
    int32_t lineNumber = 0;
    int32_t linkIndex = -1;
    int32_t spriteIndex = -1;
    std::string spriteName;
    bool bold = false, italic = false, underline = false, strikethrough = false;
};

struct TextLinkInfo {
    std::string id;
    int32_t firstCharacterIndex = 0;
    int32_t characterCount = 0;
};

struct TextLineInfo {
    int32_t firstCharacterIndex = 0;
    int32_t characterCount = 0;
    float width = 0.0f;   // advance of its characters
    float height = 0.0f;  // 1.2 × its largest font size
};

// Four vertices per visible character, in the order bottom-left, top-left, top-right,
// bottom-right.
struct TextSubMesh {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs0;
    std::vector<Color32> colors32;
};

struct TextInfo {
    int32_t characterCount = 0;
    std::vector<TextCharacterInfo> characters;
    std::vector<TextLinkInfo> links;
    std::vector<TextLineInfo> lines;
    std::array<TextSubMesh, 2> subMeshes;
    float preferredWidth = 0.0f;
    float preferredHeight = 0.0f;
    // Covers the visible quads; zero when there are none.
    Bounds bounds;
};

}  // namespace platform
