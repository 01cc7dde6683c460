/*
 * Lays out the label's text lazily: changes are not acted on at once but noticed when the Render
 * hook or textInfo() compares the current settings and text flag with the last build. RebuildMesh
 * then fills _info, which callers may edit, and copies its meshes to _rendered, the version on
 * display. Preferred sizes are measured in a separate scratch layout, so asking for them disturbs
 * neither.
 */
#include "platform/text/TextLabel.h"

#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/text/ContentEnums.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {
namespace {

// A setting not compared here changes without causing a rebuild, so a new one has to be added both
// here and in CurrentSettings.
bool Same(const TextLayout::Settings& a, const TextLayout::Settings& b) {
    return a.rect == b.rect && a.margins.x == b.margins.x && a.margins.y == b.margins.y && a.margins.z == b.margins.z &&
           a.margins.w == b.margins.w && a.alignment == b.alignment && a.fontSize == b.fontSize &&
           a.wordWrapping == b.wordWrapping && a.richText == b.richText && a.color == b.color;
}

// Layout asks for the preferred sizes at every rebuild: one reused layout answers them all.
TextInfo& SizingLayout() {
    // Each thread has its own layout, and the next measurement on that thread overwrites it, so
    // callers read their number straight away.
    thread_local TextInfo layout;
    return layout;
}

}  // namespace

// The built layout, its flags and the render hook are not copied; the new label therefore counts
// as out of date and builds its own mesh.
TextLabel::TextLabel(const TextLabel& other)
    : Graphic(other), richText(other.richText), fontSize(other.fontSize), alignment(other.alignment), margins(other.margins),
      enableWordWrapping(other.enableWordWrapping), fontMaterial(other.fontMaterial), _text(other._text) {}

Event<TextLabel*>& TextLabel::textChanged() {
    static Event<TextLabel*> event;
    return event;
}

void TextLabel::SetText(std::string text) {
    // Setting the same text keeps the present layout, along with edits made to it through
    // textInfo().
    if (text == _text) return;
    _text = std::move(text);
    // Only a flag is set, so several changes before the next render cost one layout.
    _textChanged = true;
}

TextLayout::Settings TextLabel::CurrentSettings() const {
    TextLayout::Settings s;
    // Without a rect transform the rectangle keeps its default value.
    if (const RectTransform* rect = gameObject()->rectTransform()) s.rect = rect->rect();
    s.margins = margins;
    s.alignment = alignment;
    s.fontSize = fontSize;
    s.wordWrapping = enableWordWrapping;
    s.richText = richText;
    s.color = Color32(color);
    return s;
}

bool TextLabel::IsOutOfDate() const { return _textChanged || !_hasBuilt || !Same(_built, CurrentSettings()); }

void TextLabel::RebuildMesh() {
    // The label is marked up to date before textChanged fires, so a listener that calls textInfo()
    // gets this layout instead of starting another rebuild. Edits made to the previous layout are
    // overwritten.
    _built = CurrentSettings();
    _hasBuilt = true;
    _textChanged = false;
    TextLayout::Build(_text, _built, _info);
    _rendered = _info.subMeshes;
    textChanged().Invoke(this);
}

TextInfo& TextLabel::textInfo() {
    if (IsOutOfDate()) RebuildMesh();
    return _info;
}

// Does not check for pending changes; if there are some, the next rebuild replaces the edits
// handed over here.
void TextLabel::ApplyMesh() { _rendered = _info.subMeshes; }

void TextLabel::ApplySubMesh(int subMesh) {
    if (subMesh < 0 || subMesh >= static_cast<int>(_rendered.size())) return;
    _rendered[static_cast<size_t>(subMesh)] = _info.subMeshes[static_cast<size_t>(subMesh)];
}

float TextLabel::preferredWidth() const {
    auto settings = CurrentSettings();
    // Measures the lines unwrapped, whereas preferredHeight keeps the wrapping setting and the
    // current rectangle.
    settings.wordWrapping = false;
    TextLayout::Build(_text, settings, SizingLayout());
    return SizingLayout().preferredWidth;
}

float TextLabel::preferredHeight() const {
    TextLayout::Build(_text, CurrentSettings(), SizingLayout());
    return SizingLayout().preferredHeight;
}

int TextLabel::FindLinkAt(TextLabel* label, Vector2 screenPosition, const Camera* camera) {
    if (!label || label->IsDestroyed()) return -1;
    Vector2 local;
    if (!RectTransformUtility::ScreenToLocal(label->gameObject()->rectTransform(), screenPosition, camera, local)) return -1;
    // May rebuild the layout and so fire textChanged.
    const TextInfo& info = label->textInfo();
    for (size_t link = 0; link < info.links.size(); ++link) {
        const auto& l = info.links[link];
        // Each visible character's box is tested by itself, so a link broken over several lines
        // works, while the spaces inside it do not react. Edges count as hits, and where boxes
        // overlap the earlier link wins.
        for (int32_t i = l.firstCharacterIndex; i < l.firstCharacterIndex + l.characterCount; ++i) {
            const auto& c = info.characters[static_cast<size_t>(i)];
            if (!c.isVisible) continue;
            if (local.x >= c.bottomLeft.x && local.x <= c.topRight.x && local.y >= c.bottomLeft.y && local.y <= c.topRight.y) {
                return static_cast<int>(link);
            }
        }
    }
    return -1;
}

void TextLabel::OnEnable() {
    _render = Runtime::Current().AddFrameHook(FrameHook::Render, [this] {
        if (IsOutOfDate()) RebuildMesh();
    });
}

// The hook captures this label, so it must be released here; while disabled, the label is rebuilt
// only on demand.
void TextLabel::OnDisable() { _render.Dispose(); }

void TextLabel::DescribeFields(Fields<TextLabel>& fields) {
    fields.Add("text", &TextLabel::_text)
        .Add("color", &TextLabel::color)
        .Add("raycastTarget", &TextLabel::raycastTarget)
        .Add("richText", &TextLabel::richText)
        .Add("fontSize", &TextLabel::fontSize)
        .Add("alignment", &TextLabel::alignment)
        .Add("margins", &TextLabel::margins)
        .Add("enableWordWrapping", &TextLabel::enableWordWrapping)
        .Add("fontMaterial", &TextLabel::fontMaterial);
}

static_assert(DescribedRecord<TextLabel>, "described fields must be public");
PLATFORM_REGISTER_TYPE(TextLabel)

}  // namespace platform
