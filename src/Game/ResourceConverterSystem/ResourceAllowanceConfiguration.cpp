/*
 * Makes the allowance table loadable as an asset, by listing the fields of one record, building
 * the platform's codec from that list and registering the asset type.
 */
#include "Game/ResourceConverterSystem/ResourceAllowanceConfiguration.h"

#include "platform/scene/Fields.h"

#include "Utils/Content/DescribedRecordCodec.h"

namespace quorvex {
namespace {

struct DescribeAllowance {
    template <class B>
    void operator()(B& b, ResourceAllowanceData& r) const {
        b("name", r.name);
        b("resourceType", r.resourceType);
        b("chapter", r.chapter);
        b("amount", r.amount);
    }
};

}  // namespace
}  // namespace quorvex

namespace platform {

// This must stay above DescribeFields, because a specialisation has to be declared before the
// first use that would instantiate the generic codec.
template <>
struct FieldCodec<quorvex::ResourceAllowanceData> : DescribedRecordCodec<quorvex::ResourceAllowanceData, quorvex::DescribeAllowance> {};

}  // namespace platform

namespace quorvex {

void ResourceAllowanceConfiguration::DescribeFields(platform::Fields<ResourceAllowanceConfiguration>& fields) {
    fields.Add("_data", &ResourceAllowanceConfiguration::_data);
}

PLATFORM_REGISTER_TYPE(ResourceAllowanceConfiguration)

}  // namespace quorvex
