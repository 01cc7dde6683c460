/*
 * Lists the four reward amounts for the platform's field description, each under a text name equal
 * to its member's name.
 */
#include "Data/Level/TrialReward.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void TrialReward::DescribeFields(platform::Fields<TrialReward>& fields) {
    fields.Add("gems", &TrialReward::gems)
        .Add("remnants", &TrialReward::remnants)
        .Add("silverCrateKeys", &TrialReward::silverCrateKeys)
        .Add("goldCrateKeys", &TrialReward::goldCrateKeys);
}

}  // namespace quorvex
