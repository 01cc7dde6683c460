#pragma once

#include <string_view>

#include "platform/math/Color32.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector4.h"
#include "platform/text/TextAlignment.h"
#include "platform/text/TextInfo.h"

namespace platform {

// The headless text engine. Glyphs advance 0.5 × their size and sprites 1.0 × their size; a line
// is 1.2 × its largest size high. "\n" and <br> break lines; word wrap breaks after the last
// space that fits, or before the character that does not when a word is wider than the line.
class TextLayout {
public:
    struct Settings {
        Rect rect;             // the label's rectangle in its own space
        Vector4 margins;       // left, top, right, bottom
        TextAlignment alignment = TextAlignment::TopLeft;
        float fontSize = 36.0f;
        bool wordWrapping = true;
        bool richText = true;
        Color32 color{255, 255, 255, 255};
    };

    static TextInfo Build(std::string_view text, const Settings& settings);
    // The same into a layout whose lists are reused, so that a label relaid often allocates
    // nothing once they have grown.
    static void Build(std::string_view text, const Settings& settings, TextInfo& info);
    static float GlyphAdvance(float size) { return 0.5f * size; }
    static float SpriteAdvance(float size) { return size; }
    static float LineHeight(float size) { return 1.2f * size; }
};

}  // namespace platform
