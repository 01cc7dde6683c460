#pragma once

#include <array>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Subscription.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/render/Material.h"
#include "platform/scene/ObjectRef.h"
#include "platform/text/TextAlignment.h"
#include "platform/text/TextInfo.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"

namespace platform {

class Camera;

// A text label with rich text, laid out by the headless text engine in its rectangle. Its mesh is
// rebuilt before rendering when the text or a setting changed, or at once by RebuildMesh; every
// rebuild is announced on textChanged. Edits to textInfo() (vertices, colours, texture
// coordinates) show once ApplyMesh or ApplySubMesh hands them over.
class TextLabel : public Graphic, public ILayoutElement {
public:
    TextLabel() = default;
    TextLabel(const TextLabel& other);

    const std::string& text() const { return _text; }
    void SetText(std::string text);

    bool richText = true;
    float fontSize = 36.0f;
    TextAlignment alignment = TextAlignment::TopLeft;
    Vector4 margins;  // left, top, right, bottom
    bool enableWordWrapping = true;
    ObjectRef<Material> fontMaterial;

    float alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    void RebuildMesh();
    // The current layout, rebuilt first when out of date.
    TextInfo& textInfo();
    int32_t characterCount() { return textInfo().characterCount; }
    Bounds bounds() { return textInfo().bounds; }
    void ApplyMesh();
    void ApplySubMesh(int subMesh);
    // What is on screen.
    const std::array<TextSubMesh, 2>& renderedMesh() const { return _rendered; }

    float preferredWidth() const override;
    float preferredHeight() const override;

    // Process-wide: fires after every rebuild of any label, with that label.
    static Event<TextLabel*>& textChanged();

    // The index of the link under the screen point, or -1. The camera is null for overlay canvases.
    static int FindLinkAt(TextLabel* label, Vector2 screenPosition, const Camera* camera);

    static void DescribeFields(Fields<TextLabel>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    TextLayout::Settings CurrentSettings() const;
    bool IsOutOfDate() const;

    std::string _text;
    TextInfo _info;
    std::array<TextSubMesh, 2> _rendered;
    TextLayout::Settings _built;
    bool _hasBuilt = false;
    bool _textChanged = true;
    Subscription _render;
};

}  // namespace platform
