#pragma once

#include <cstdint>

namespace platform {

class Object;

// How the editor treats an object: shown or hidden in its views, saved or not.
enum class HideFlags : uint8_t {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};

// Headless there is no editor to read them, so they are kept beside the objects, per runtime,
// for the tools and tests that ask.
HideFlags GetHideFlags(const Object& object);
void SetHideFlags(const Object& object, HideFlags flags);

}  // namespace platform
