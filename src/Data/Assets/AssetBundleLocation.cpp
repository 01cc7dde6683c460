/*
 * Builds the text form of a bundle location.
 */
#include "Data/Assets/AssetBundleLocation.h"

namespace quorvex {

// The quorvex:: qualifier is needed, because the member ToString hides the free function.
std::string AssetBundleLocation::ToString() const { return quorvex::ToString(group) + "/" + bundleName; }

}  // namespace quorvex
