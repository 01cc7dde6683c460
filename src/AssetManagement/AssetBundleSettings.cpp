/*
 * Reads the remote bundle roots strictly: each member is matched by name and its value checked by
 * ReadRoot, and the first problem rejects the whole file through Refuse. Roots that the file
 * leaves out keep their default.
 */
#include "AssetManagement/AssetBundleSettings.h"

#include <string>

#include "AssetManagement/AssetNames.h"
#include "platform/Exceptions.h"
#include "platform/io/File.h"
#include "platform/json/Json.h"

namespace quorvex {

namespace {

[[noreturn]] void Refuse(const std::string& reason) {
    throw platform::FormatException(std::string(AssetBundleSettings::FILE_NAME) + ": " + reason);
}

// The empty text returns before the address checks, since it is a valid way to switch an
// environment's remote bundles off.
std::string ReadRoot(const platform::JsonValue& member, const std::string& name) {
    if (!member.is_string()) Refuse("\"" + name + "\" must be a text");
    auto root = member.get<std::string>();
    if (root.empty()) return root;
    if (!root.starts_with("https://") && !IsLoopbackAddress(root)) {
        Refuse("\"" + name + "\" must be an https:// address, not \"" + root + "\"");
    }
    if (root.ends_with("/")) Refuse("\"" + name + "\" must not end with \"/\"");
    return root;
}

}  // namespace

RemoteBundleRoots AssetBundleSettings::Load(const std::filesystem::path& settingsFolder) {
    RemoteBundleRoots roots;
    const auto path = settingsFolder / FILE_NAME;
    if (!std::filesystem::exists(path)) return roots;
    platform::JsonValue document;
    try {
        document = platform::Json::Parse(platform::File::ReadAllText(path));
    } catch (const platform::FormatException& e) {
        Refuse(e.Message());
    }
    if (!document.is_object()) Refuse("expected a JSON object");
    for (const auto& [name, member] : document.items()) {
        if (name == "developmentRoot") roots.development = ReadRoot(member, name);
        else if (name == "qualityAssuranceRoot") roots.qualityAssurance = ReadRoot(member, name);
        else if (name == "productionRoot") roots.production = ReadRoot(member, name);
        else Refuse("unknown member \"" + name + "\"");
    }
    return roots;
}

}  // namespace quorvex
