/*
 * Translates between layer names, layer numbers and bit masks through one process-wide table of 32
 * names. Each access to the table takes the same mutex, so names can be replaced while other
 * threads look them up.
 */
#include "platform/scene/LayerMask.h"

#include <mutex>

namespace platform {
namespace {

std::mutex namesMutex;

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = LayerMask::DefaultNames();
    return names;
}

}  // namespace

std::array<std::string, 32> LayerMask::DefaultNames() {
    std::array<std::string, 32> names;
    names[0] = "Default";
    names[5] = "UI";
    names[6] = "Offscreen";
    names[7] = "Enemies";
    names[8] = "SkyEnemies";
    names[9] = "EnemyProjectiles";
    names[10] = "PlayerBullets";
    names[11] = "Wall";
    names[12] = "BossSlash";
    return names;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this test an empty name would match the first
    // of them, layer 1 in the default table.
    if (name.empty()) return -1;
    std::lock_guard lock(namesMutex);
    auto& names = Names();
    for (int i = 0; i < 32; ++i) {
        if (names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    std::lock_guard lock(namesMutex);
    return Names()[static_cast<size_t>(layer)];
}

// NameToLayer takes the lock for each name, so the mutex, which is not recursive, must not be held
// here.
int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto name : names) {
        int layer = NameToLayer(name);
        // "UI" and "Enemies" give bits 5 and 7, so 32 + 128 = 160. The shift is unsigned so that
        // layer 31 fits.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int32_t>(mask);
}

void LayerMask::SetNames(const std::array<std::string, 32>& names) {
    std::lock_guard lock(namesMutex);
    Names() = names;
}

}  // namespace platform
