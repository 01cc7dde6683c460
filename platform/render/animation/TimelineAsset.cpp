#include "platform/render/animation/TimelineAsset.h"

#include "platform/render/AssetDocument.h"

namespace platform {

TimelineAsset::~TimelineAsset() = default;

namespace {

// {"kind": "timeline", "name", "duration"}
[[maybe_unused]] const bool timelineAssetRegistered =
    AssetDocument::RegisterKind<TimelineAsset>("timeline", [](TimelineAsset& t, const FixtureJson& doc, FixtureContext& c) {
        AssetDocument::Read(doc, c, {AssetDocument::Field("name", t.name, c), AssetDocument::Field("duration", t.duration, c)});
    });

}  // namespace
}  // namespace platform
