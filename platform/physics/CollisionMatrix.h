#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// Which of the 32 layers meet, symmetric. A new matrix lets every layer meet every layer.
class CollisionMatrix {
public:
    CollisionMatrix();

    bool Collides(int a, int b) const;
    // The layers that meet `layer`, one bit each; 0 outside 0-31.
    int32_t MaskOf(int layer) const;
    void SetCollides(int a, int b, bool collide);
    bool operator==(const CollisionMatrix&) const = default;

    // {"Default": ["Default", "Wall"], "Wall": ["Default"], ...}: a row of named layers per named
    // layer. Every layer that has a name needs a row, every name must be a layer's, and a pair one
    // row lists the other row lists too. Layers without a name meet nothing. Throws
    // InvalidDataException "{where}: {reason}".
    static CollisionMatrix Parse(const nlohmann::ordered_json& rows, const std::string& where);

    // The "collisions" rows of the content's "Settings/Layers"; every layer meets every layer when
    // the content has no such document or section.
    static CollisionMatrix FromContent();

private:
    std::array<uint32_t, 32> _masks;
};

}  // namespace platform
