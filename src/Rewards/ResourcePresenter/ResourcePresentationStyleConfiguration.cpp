/*
 * Picks the style block for a kind of screen and describes how such blocks are laid out as named
 * fields. Two describer structs list the names and members of the margin and style records, and
 * the codec specializations attach them to the platform's field handling. DescribeFields then
 * lists the eight style blocks and one template list, and those blocks rely on the codecs declared
 * above it.
 */
#include "Rewards/ResourcePresenter/ResourcePresentationStyleConfiguration.h"

#include "Utils/Content/DescribedRecordCodec.h"
#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/scene/Fields.h"

namespace quorvex {
namespace {

// The record comes in by plain reference, so one listing can serve a builder that reads the
// members as well as one that fills them.
struct DescribeTextMargin {
    template <class Builder>
    void operator()(Builder& b, ResourceTextMargin& r) const {
        b("x", r.x);
        b("y", r.y);
        b("z", r.z);
        b("w", r.w);
    }
};

struct DescribeStyleData {
    template <class Builder>
    void operator()(Builder& b, ResourceStyleData& r) const {
        b("layerOrder", r.layerOrder);
        b("overrideSize", r.overrideSize);
        b("width", r.width);
        b("height", r.height);
        b("enableParticle", r.enableParticle);
        b("enableText", r.enableText);
        b("overrideCanvasSorting", r.overrideCanvasSorting);
        b("fontSize", r.fontSize);
        b("formattingType", r.formattingType);
        b("textAligment", r.textAligment);
        // A nested record: its four parts go through the margin's own codec.
        b("textMargin", r.textMargin);
    }
};

}  // namespace
}  // namespace quorvex

namespace platform {

// Both specializations have to stand in the platform namespace and ahead of DescribeFields, since
// a template must be specialized before the first use that would instantiate it.
template <>
struct FieldCodec<quorvex::ResourceTextMargin>
    : DescribedRecordCodec<quorvex::ResourceTextMargin, quorvex::DescribeTextMargin> {};
template <>
struct FieldCodec<quorvex::ResourceStyleData> : DescribedRecordCodec<quorvex::ResourceStyleData, quorvex::DescribeStyleData> {
};

}  // namespace platform

namespace quorvex {

// The result refers to a member of this asset, so it must not outlive the asset.
const ResourceStyleData& ResourcePresentationStyleConfiguration::GetStyle(ResourceStyle style) const {
    switch (style) {
        case ResourceStyle::Default: return _default;
        case ResourceStyle::GenericScreen: return _genericScreen;
        case ResourceStyle::LuckyChest: return _luckyChest;
        case ResourceStyle::ChaptersScreen: return _chaptersScreen;
        case ResourceStyle::WinDefeatScreen: return _winDefeatScreen;
        case ResourceStyle::MetaRewardsSequence: return _metaRewardsSequence;
        case ResourceStyle::StoreCrateScreen: return _storeCrateScreen;
        case ResourceStyle::DailyCaseScreen: return _dailyCaseScreen;
    }
    // Reached only by a number cast to the enum that matches no case, which is why the message
    // prints the number.
    throw platform::ArgumentOutOfRangeException(
        "style", platform::Format("Resrouce style {0} is not configured", static_cast<int32_t>(style)));
}

void ResourcePresentationStyleConfiguration::DescribeFields(platform::Fields<ResourcePresentationStyleConfiguration>& fields) {
    using C = ResourcePresentationStyleConfiguration;
    fields.Add("_default", &C::_default)
        .Add("_genericScreen", &C::_genericScreen)
        .Add("_luckyChest", &C::_luckyChest)
        .Add("_chaptersScreen", &C::_chaptersScreen)
        .Add("_winDefeatScreen", &C::_winDefeatScreen)
        .Add("_metaRewardsSequence", &C::_metaRewardsSequence)
        .Add("_storeCrateScreen", &C::_storeCrateScreen)
        .Add("_dailyCaseScreen", &C::_dailyCaseScreen)
        .Add("_resourcePresentationData2D", &C::_resourcePresentationData2D);
}

PLATFORM_REGISTER_TYPE(ResourcePresentationStyleConfiguration)

}  // namespace quorvex
