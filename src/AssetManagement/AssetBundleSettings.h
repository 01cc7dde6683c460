#pragma once

#include <filesystem>

#include "AssetManagement/BundleProviders.h"

namespace quorvex {

// The remote bundle roots from "AssetBundles.json" in the settings folder:
//   {"developmentRoot": "https://...", "qualityAssuranceRoot": "", "productionRoot": ""}
// A missing file, member or empty root means no remote bundles for those environments. A root is
// an "https://" address (plain "http://" only towards this machine) without a trailing slash.
// Anything else raises FormatException "AssetBundles.json: ..." naming the member at fault, as the
// other settings readers do.
class AssetBundleSettings {
public:
    static constexpr const char* FILE_NAME = "AssetBundles.json";

    static RemoteBundleRoots Load(const std::filesystem::path& settingsFolder);
};

}  // namespace quorvex
