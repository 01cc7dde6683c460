/*
 * Stores which layers meet as 32 rows of 32 bits, where bit b of row a stands for the pair a and
 * b. FromContent reads the settings document and hands its rows to Parse, which fills an empty
 * matrix and then checks that it is complete and symmetric. SetCollides writes both rows of a
 * pair, so a symmetric matrix stays symmetric.
 */
#include "platform/physics/CollisionMatrix.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/Exceptions.h"
#include "platform/assets/ContentAssets.h"
#include "platform/assets/ContentJson.h"
#include "platform/scene/FixtureContext.h"
#include "platform/scene/LayerMask.h"

namespace platform {
namespace {

bool IsLayer(int layer) { return layer >= 0 && layer < 32; }

std::string Quoted(const std::string& name) {
    std::string quoted;
    quoted.reserve(name.size() + 2);
    quoted.append(1, '"').append(name).append(1, '"');
    return quoted;
}

}  // namespace

CollisionMatrix::CollisionMatrix() { _masks.fill(0xFFFFFFFFu); }

// The range tests come first because they guard the index and the shift. If row 0 is binary 101,
// Collides(0, 2) shifts it to 1 and is true, while Collides(0, 1) shifts it to 10 and is false.
bool CollisionMatrix::Collides(int a, int b) const {
    return IsLayer(a) && IsLayer(b) && (_masks[static_cast<size_t>(a)] >> b & 1u) != 0;
}

// The bits are kept as they are in the signed result, so a layer that meets all 32 gives -1.
int32_t CollisionMatrix::MaskOf(int layer) const {
    return IsLayer(layer) ? static_cast<int32_t>(_masks[static_cast<size_t>(layer)]) : 0;
}

void CollisionMatrix::SetCollides(int a, int b, bool collide) {
    if (!IsLayer(a)) throw ArgumentOutOfRangeException("a", "A layer is a number from 0 to 31.");
    if (!IsLayer(b)) throw ArgumentOutOfRangeException("b", "A layer is a number from 0 to 31.");
    // For layers 1 and 3, row 1 changes bit 3 (value 8) and row 3 changes bit 1 (value 2). When a
    // equals b, both references name the same row and the second write repeats the first.
    const uint32_t bitA = 1u << a, bitB = 1u << b;
    auto& rowA = _masks[static_cast<size_t>(a)];
    auto& rowB = _masks[static_cast<size_t>(b)];
    rowA = collide ? rowA | bitB : rowA & ~bitB;
    rowB = collide ? rowB | bitA : rowB & ~bitA;
}

CollisionMatrix CollisionMatrix::Parse(const nlohmann::ordered_json& rows, const std::string& where) {
    FixtureContext context(where);
    if (!rows.is_object()) context.Fail("expected {\"Layer\": [\"Other layer\", ...], ...}");
    CollisionMatrix matrix;
    // The constructor sets every bit, so the rows are cleared before the listed pairs are added.
    matrix._masks.fill(0u);
    std::array<bool, 32> hasRow{};
    for (const auto& [name, row] : rows.items()) {
        FixtureContext::Scope scope(context, name);
        const int layer = LayerMask::NameToLayer(name);
        if (layer < 0) context.Fail("no layer is named " + Quoted(name));
        if (!row.is_array()) context.Fail("expected a list of layer names");
        for (const auto& item : row) {
            if (!item.is_string()) context.Fail("expected a list of layer names");
            const std::string other = item.get<std::string>();
            const int otherLayer = LayerMask::NameToLayer(other);
            if (otherLayer < 0) context.Fail("no layer is named " + Quoted(other));
            matrix._masks[static_cast<size_t>(layer)] |= 1u << otherLayer;
        }
        hasRow[static_cast<size_t>(layer)] = true;
    }
    // An empty list still counts as a row: a layer that meets nothing has to say so.
    for (int layer = 0; layer < 32; ++layer) {
        const std::string name = LayerMask::LayerToName(layer);
        if (!name.empty() && !hasRow[static_cast<size_t>(layer)]) context.Fail("the layer " + Quoted(name) + " has no row");
    }
    // Compares each pair once, with b above a. If layer 3 lists 0 but 0 does not list 3, then a is
    // 0, b is 3 and `lists` becomes 3, so the message names the listing side first.
    for (int a = 0; a < 32; ++a) {
        for (int b = a + 1; b < 32; ++b) {
            if (matrix.Collides(a, b) != matrix.Collides(b, a)) {
                const int lists = matrix.Collides(a, b) ? a : b;
                const std::string listing = Quoted(LayerMask::LayerToName(lists));
                const std::string missing = Quoted(LayerMask::LayerToName(lists == a ? b : a));
                context.Fail(listing + " lists " + missing + " but " + missing + " does not list " + listing);
            }
        }
    }
    return matrix;
}

CollisionMatrix CollisionMatrix::FromContent() {
    auto& content = ContentAssets::Current();
    if (content.root().empty()) return {};
    const auto file = content.root() / "Settings" / "Layers.json";
    // With an error code the lookup returns false instead of throwing, so a file that cannot be
    // examined counts as absent; one that is found but cannot be opened throws below.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return {};
    // The rows name layers, so the names are read first.
    content.LoadLayerNames();
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw InvalidDataException("Settings/Layers: cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    const auto document = ContentJson::Parse(text.str(), "Settings/Layers");
    if (!document.is_object() || !document.contains("collisions")) return {};
    return Parse(document["collisions"], "Settings/Layers > collisions");
}

}  // namespace platform
