/*
 * Checks that a texture registered under an id is written to JSON as that id and read back as the
 * same shared object, with its recipe run once.
 */
#include "engine/render/surfaces/TextureAssets.h"

#include <gtest/gtest.h>

#include "engine/storage/Archive.h"

using namespace engine;

namespace {

struct Dressed {
    TexturePtr skin;
    void Fields(Archive& archive) { TextureAssets::Field(archive, "skin", skin); }
};

TEST(TextureAssetsTest, AListedTextureIsWrittenByIdPaintedOnceAndAnUnlistedOneReadsAsNone) {
    int painted = 0;
    TextureAssets::Register("test/stripes", [&painted] {
        ++painted;
        return std::make_shared<Texture>(Int2{2, 2});
    });
    // A repeated id is ignored, not replaced: the size stays 2 by 2.
    TextureAssets::Register("test/stripes", [] { return std::make_shared<Texture>(Int2{4, 4}); });
    const TexturePtr stripes = TextureAssets::Find("test/stripes");
    EXPECT_EQ(stripes->Size(), Int2(2, 2)) << "the first recipe holds";

    const std::string json = ToJson(Dressed{stripes});
    EXPECT_EQ(json, R"({"skin":"test/stripes"})");
    Dressed read;
    ASSERT_TRUE(TryReadJson(json, Archived(read)));
    EXPECT_EQ(read.skin, stripes);
    EXPECT_EQ(painted, 1);

    EXPECT_EQ(ToJson(Dressed{std::make_shared<Texture>(Int2{2, 2})}), R"({"skin":""})") << "one nobody listed";
    // The read succeeds although the id is unknown. As the field still held the stripes, the null
    // shows that it is cleared, not left alone.
    ASSERT_TRUE(TryReadJson(R"({"skin":"test/gone"})", Archived(read)));
    EXPECT_EQ(read.skin, nullptr);
}

}  // namespace
