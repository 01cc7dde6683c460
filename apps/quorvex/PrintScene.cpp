/*
 * Prints a scene as an indented text tree, one line per object. PrintScene sets up a runtime over
 * the given content folder, loads the scene at once and hands each root to PrintObject, which
 * prints its line and then recurses into the children. Most properties appear only when they
 * differ from their default, so a bare name means a plain object. The status is 0 once printed, 2
 * for an unknown scene and 1 when loading throws.
 */
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/compat/Format.h"
#include "platform/Exceptions.h"
#include "platform/assets/ContentAssets.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/assets/SceneLoader.h"
#include "platform/scene/SceneManager.h"

namespace {

// The content folder: ./content, else the nearest "content" above the executable.
std::string Triple(platform::Vector3 v) {
    std::string text = "(";
    text += platform::ToInvariantString(v.x);
    text += ", ";
    text += platform::ToInvariantString(v.y);
    text += ", ";
    text += platform::ToInvariantString(v.z);
    text += ")";
    return text;
}

void PrintObject(const platform::GameObject& object, int depth) {
    // Two spaces a level: depth 3 indents by 6, and a root by none.
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    line += object.name;
    if (!object.activeSelf()) line += "  (inactive)";
    if (object.layer() != 0) line += "  layer " + platform::LayerMask::LayerToName(object.layer());
    if (object.tag != "Untagged") line += "  tag " + object.tag;
    const platform::Transform& placement = *object.transform();
    // An object with a rect shows its size, even 0 x 0, and its anchored position in place of the
    // local one; other objects show the local position. Either is left out at zero.
    if (const auto* rect = object.rectTransform()) {
        line += "  rect " + platform::ToInvariantString(rect->rect().width) + " x " + platform::ToInvariantString(rect->rect().height);
        if (!(rect->anchoredPosition == platform::Vector2::zero())) {
            line += " at (" + platform::ToInvariantString(rect->anchoredPosition.x) + ", " + platform::ToInvariantString(rect->anchoredPosition.y) + ")";
        }
    } else if (!(placement.localPosition() == platform::Vector3::zero())) {
        line += "  at " + Triple(placement.localPosition());
    }
    if (!(placement.localEulerAngles() == platform::Vector3::zero())) line += "  rotated " + Triple(placement.localEulerAngles());
    // Unscaled is one, not zero, so a scale of (0, 0, 0) is printed.
    if (!(placement.localScale() == platform::Vector3::one())) line += "  scale " + Triple(placement.localScale());
    if (object.componentCount() > 0) {
        line += "  [";
        for (int i = 0; i < object.componentCount(); ++i) {
            const platform::Component* component = object.GetComponentAt(i);
            if (i > 0) line += ", ";
            line += component->TypeName();
            if (!component->enabled()) line += " (disabled)";
        }
        line += "]";
    }
    std::printf("%s\n", line.c_str());
    // Children of an inactive object are printed too; only their own flag marks them inactive.
    for (int i = 0; i < object.childCount(); ++i) PrintObject(*object.GetChild(i), depth + 1);
}

}  // namespace

// Loads a scene of the content folder and prints its object tree.
int PrintScene(const std::string& name, const std::filesystem::path& content) {
    platform::RuntimeOptions options;
    // Set before the options are moved into the runtime, which must exist before the assets and
    // the loader are asked for below.
    options.packageDataFolder = content;
    platform::Runtime runtime(std::move(options));
    // Asked before loading, so a mistyped name gets its own message and status, apart from a scene
    // that exists but fails to load.
    if (!platform::ContentAssets::Current().HasScene(name)) {
        std::fprintf(stderr, "quorvex: the content folder has no scene '%s'\n", name.c_str());
        return 2;
    }
    try {
        platform::SceneLoader::Current().LoadSceneNow(name);
    } catch (const platform::Exception& e) {
        std::fprintf(stderr, "quorvex: %s: %s\n", e.TypeName(), e.Message().c_str());
        return 1;
    }
    auto roots = platform::SceneManager::Current().GetRootObjects();
    std::printf("scene %s: %zu roots\n", name.c_str(), roots.size());
    for (const auto* root : roots) PrintObject(*root, 0);
    return 0;
}
