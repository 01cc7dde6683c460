/*
 * Makes the rounding table loadable as an asset, by describing one record's fields, deriving the
 * codec from them and registering the type.
 */
#include "Game/ResourceConverterSystem/ResourceRoundingConfiguration.h"

#include "platform/scene/Fields.h"

#include "Utils/Content/DescribedRecordCodec.h"

namespace quorvex {
namespace {

struct DescribeRounding {
    template <class B>
    void operator()(B& b, RoundingData& r) const {
        // The strings are the field names in the stored data, so renaming one here means renaming
        // it there too.
        b("name", r.name);
        b("minValue", r.minValue);
        b("roundToNearest", r.roundToNearest);
    }
};

}  // namespace
}  // namespace quorvex

namespace platform {

template <>
struct FieldCodec<quorvex::RoundingData> : DescribedRecordCodec<quorvex::RoundingData, quorvex::DescribeRounding> {};

}  // namespace platform

namespace quorvex {

void ResourceRoundingConfiguration::DescribeFields(platform::Fields<ResourceRoundingConfiguration>& fields) {
    fields.Add("allowanceRoundingData", &ResourceRoundingConfiguration::allowanceRoundingData);
}

PLATFORM_REGISTER_TYPE(ResourceRoundingConfiguration)

}  // namespace quorvex
