/*
 * Builds .vox files in memory and checks what VoxFile::Parse makes of them. The helpers nest:
 * Number writes the integers, Chunk frames content and children with their sizes, Size and Voxels
 * describe a model, and File puts everything inside MAIN. A sound file yields its models in order,
 * and one whose sizes or counts don't hold up is refused with a reason.
 */
#include "engine/storage/VoxFile.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace std::string_literals;

namespace {

// Least significant byte first: 100000, or 0x186A0, becomes A0 86 01 00.
std::string Number(uint32_t value) {
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

// The two sizes count content and children only, not the 12 bytes of id and sizes before them.
std::string Chunk(const std::string& id, const std::string& content, const std::string& children = {}) {
    return id + Number(uint32_t(content.size())) + Number(uint32_t(children.size())) + content + children;
}

std::string File(const std::string& chunks, uint32_t version = 150) {
    return "VOX " + Number(version) + Chunk("MAIN", {}, chunks);
}

std::string Size(uint32_t x, uint32_t y, uint32_t z) {
    return Chunk("SIZE", Number(x) + Number(y) + Number(z));
}

// A record is four bytes, x, y, z and colour number, so eight bytes give a count of 2.
std::string Voxels(const std::string& records) {
    return Chunk("XYZI", Number(uint32_t(records.size() / 4)) + records);
}

/// Two models among chunks that mean nothing to the reader, one of which holds what looks like a third.
std::string EditorsFile() {
    std::string palette(1024, '\0');
    // Colour numbers start at 1, so number 1 takes the first entry and number 255 the one at index
    // 254.
    palette.replace(0, 4, "\x0A\x14\x1E\xFF");
    palette.replace(254 * 4, 4, "\xC8\x64\x32\x80");
    // The s suffix keeps the zero bytes, at which a plain literal would end. The two voxels are
    // (1, 2, 255) in colour 1 and (0, 0, 0) in colour 255. The model inside nTRN must be passed
    // over together with its parent.
    return File(Chunk("PACK", Number(2)) + Size(2, 3, 256) + Voxels("\1\2\xFF\1\0\0\0\xFF"s) +
                    Chunk("nTRN", "odd", Size(1, 1, 1) + Voxels({})) + Size(4, 4, 4) + Voxels({}) +
                    Chunk("RGBA", palette) + Chunk("MATL", "shiny"),
                200);
}

TEST(VoxFile, ReadsEveryModelInOrderAndPassesOverOtherChunks) {
    const VoxFile file = VoxFile::Parse(EditorsFile());
    ASSERT_EQ(file.models.size(), 2u);
    EXPECT_EQ(file.models[0].size, Vec3(2, 3, 256));
    ASSERT_EQ(file.models[0].voxels.size(), 2u);
    EXPECT_EQ(file.models[0].voxels[0].position, Vec3(1, 2, 255));
    EXPECT_EQ(file.models[0].voxels[0].color, Vec4(10, 20, 30, 255));
    EXPECT_EQ(file.models[0].voxels[1].color, Vec4(200, 100, 50, 128));
    EXPECT_EQ(file.models[1].size, Vec3(4));
    EXPECT_TRUE(file.models[1].voxels.empty());
}

TEST(VoxFile, WithoutAPaletteEveryColourNumberIsStillItsOwnColour) {
    std::string records;
    // One voxel for each number from 1 to 255, side by side along x.
    for (int number = 1; number < 256; ++number) records += {char(number), 0, 0, char(number)};
    const auto voxels = VoxFile::Parse(File(Size(256, 1, 1) + Voxels(records))).models[0].voxels;
    for (const ModelVoxel& voxel : voxels) EXPECT_EQ(std::ranges::count(voxels, voxel.color, &ModelVoxel::color), 1);
}

TEST(VoxFile, RefusesAFileThatLiesAndSaysWhy) {
    // Some numbers are picked to wrap in 32 bits: 0x40000000 records of four bytes come to 0, and
    // so does 0xFFFFFFF4 plus a 12-byte header. The limit on cells covers all models together: 128
    // x 128 x 128 is 2097152, and a second model of one cell goes past it.
    const std::pair<std::string, const char*> cases[] = {
        {"PNG and so on", "not a .vox file"},
        {"VOX " + Number(150) + Chunk("MEAN", {}), "MAIN"},
        {File({}), "no model"},
        {File(Voxels({})), "no SIZE"},
        {File(Size(100000, 1, 1) + Voxels({})), "side of 100000"},
        {File(Size(1, uint32_t(-1), 1) + Voxels({})), "side of -1"},
        {File(Size(256, 256, 256) + Voxels("\1\2\3\1"s)), "take 16777216 cells"},
        {File(Size(128, 128, 128) + Voxels({}) + Size(1, 1, 1) + Voxels({})), "take 2097153 cells"},
        {File(Size(2, 2, 2) + Voxels("\0\2\0\1"s)), "outside its model"},
        {File(Size(2, 2, 2) + Chunk("XYZI", Number(0x40000000))), "XYZI chunk is cut short"},
        {File(Size(2, 2, 2) + Voxels({}) + Chunk("RGBA", "tiny")), "RGBA chunk is cut short"},
        {File("LAYR" + Number(0xFFFFFFF4) + Number(0)), "MAIN chunk is cut short"},
    };
    for (const auto& [bytes, reason] : cases) {
        EXPECT_THAT([&] { VoxFile::Parse(bytes); }, testing::ThrowsMessage<VoxError>(testing::HasSubstr(reason)));
    }
}

TEST(VoxFile, RefusesAFileCutShortAnywhere) {
    const std::string whole = EditorsFile();
    // A cut between two chunks must fail as well, since MAIN still claims the full size.
    for (size_t length = 0; length < whole.size(); ++length)
        EXPECT_THROW(VoxFile::Parse(whole.substr(0, length)), VoxError) << length;
}

}  // namespace
