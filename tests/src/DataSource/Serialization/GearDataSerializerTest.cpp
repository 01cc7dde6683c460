#include "DataSource/Serialization/GearDataSerializer.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"

using namespace quorvex;
namespace quorvex::tests::GearDataSerializerTest {

using platform::BinaryReader;
using platform::BinaryWriter;

namespace {

void WriteItemFields(BinaryWriter& w, const PlayerStateGearData& g, bool withTier) {
    for (auto* t : {&g.id, &g.gearAssetId, &g.gearRarity, &g.gearType, &g.gearElementType}) w.WriteString(*t);
    w.WriteInt32(g.gearLevel);
    w.WriteBoolean(g.newlyAdded);
    if (withTier) w.WriteInt32(g.gearTier);
}

}  // namespace

TEST(GearDataSerializer, EmptyListIsMarkerFormatAndCount) {
    BinaryWriter w;
    GearDataSerializer::WriteGearData(w, {});
    EXPECT_EQ(w.TakeBuffer(), (std::vector<uint8_t>{0xBE, 0xBA, 0xFE, 0xCA, 0x02, 0x00, 0x00, 0x00, 0x00}));
}

TEST(GearDataSerializer, ReadsEveryListFormat) {
    const PlayerStateGearData a{"a", "sword", "epic", "Weapon", "fire", 7, true, 4};
    const PlayerStateGearData b{"b", "cap", "common", "Headwear", "plant", 1, false, 2};
    auto untiered = [](PlayerStateGearData g) {
        g.gearTier = 0;
        return g;
    };

    struct Case {
        const char* name;
        std::optional<uint8_t> format;  // none: no marker
        bool storesTier;
        std::vector<PlayerStateGearData> expected;
    };
    const Case cases[] = {
        {"marker, format 2", 2, true, {a, b}},
        {"no marker", std::nullopt, false, {untiered(a), untiered(b)}},
        {"marker, format 1", 1, false, {untiered(a), untiered(b)}},
        {"marker, unknown format", 9, true, {a, b}},
    };
    for (const auto& c : cases) {
        BinaryWriter w;
        if (c.format) {
            w.WriteUInt32(0xCAFEBABE);
            w.WriteByte(*c.format);
        }
        w.WriteInt32(2);
        WriteItemFields(w, a, c.storesTier);
        WriteItemFields(w, b, c.storesTier);
        w.WriteByte(0x5A);  // the next field of the image
        BinaryReader r(w.Buffer());
        EXPECT_EQ(GearDataSerializer::ReadGearData(r), c.expected) << c.name;
        EXPECT_EQ(r.ReadByte(), 0x5A) << c.name;
    }
}

TEST(GearDataSerializer, FormatZeroItemsStoreNothingButTheirCountIsBounded) {
    const std::vector<uint8_t> three = {0xBE, 0xBA, 0xFE, 0xCA, 0x00, 3, 0, 0, 0, 0x11, 0x22, 0x33};
    BinaryReader r(three);
    EXPECT_EQ(GearDataSerializer::ReadGearData(r), std::vector<PlayerStateGearData>(3));
    EXPECT_EQ(r.Remaining(), 3u) << "nothing is read per item";

    const std::vector<uint8_t> four = {0xBE, 0xBA, 0xFE, 0xCA, 0x00, 4, 0, 0, 0, 0x11, 0x22, 0x33};
    BinaryReader forged(four);
    EXPECT_THROW(GearDataSerializer::ReadGearData(forged), platform::InvalidDataException);
}

TEST(GearDataSerializer, AnUntieredListIsRewrittenWithTheMarker) {
    const PlayerStateGearData item{"a", "sword", "epic", "Weapon", "fire", 7, true, 0};
    BinaryWriter old;
    old.WriteInt32(1);
    WriteItemFields(old, item, false);
    BinaryReader r(old.Buffer());
    const auto list = GearDataSerializer::ReadGearData(r);

    BinaryWriter rewritten;
    GearDataSerializer::WriteGearData(rewritten, list);
    BinaryWriter expected;
    expected.WriteUInt32(0xCAFEBABE);
    expected.WriteByte(2);
    expected.WriteInt32(1);
    WriteItemFields(expected, item, true);
    EXPECT_EQ(rewritten.TakeBuffer(), expected.TakeBuffer());
}

}  // namespace quorvex::tests::GearDataSerializerTest
