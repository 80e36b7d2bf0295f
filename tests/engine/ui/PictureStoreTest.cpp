#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage/Files.h"
#include "engine/ui/Drawing.h"
#include "engine/ui/paint/PictureStore.h"

using namespace engine;

namespace {

/// A sprite's pixels as the atlas holds them, a packed colour each.
std::vector<uint32_t> PixelsOf(const Sprite& sprite) {
    const Texture& page = *sprite.texture;
    const Int2 min = glm::round(sprite.uv.min * Vec2(page.Size())), max = glm::round(sprite.uv.max * Vec2(page.Size()));
    std::vector<uint32_t> pixels;
    for (int y = min.y; y < max.y; ++y)
        for (int x = min.x; x < max.x; ++x) pixels.push_back(page.Pixel({x, y}).Pack());
    return pixels;
}

/// Soft edges, a shading and a cut-out: every kind of pixel that a panel has.
Sprite Badge(float blur = 1) {
    return Drawing({40, 30}, 4)
        .Fill(Figure::Box({{-20, -15}, {20, 15}}, 8),
              {.color = Color(0.9f, 0.3f, 0.1f, 1), .bottom = Color(0.2f, 0, 0.5f, 0.8f), .blur = blur})
        .Fill(Figure::Disc({5, 0}, 6), {.color = {}, .erase = true})
        .Finish();
}

size_t FilesIn(const std::filesystem::path& folder) {
    PictureStore::Flush();
    return size_t(std::distance(std::filesystem::recursive_directory_iterator(folder), {}));
}

class PictureStoreTest : public testing::Test {
protected:
    void SetUp() override { PictureStore::Open(folder.Path()); }
    void TearDown() override { PictureStore::Open({}); }

    /// The one file that the store holds.
    std::filesystem::path KeptFile() const {
        PictureStore::Flush();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
            if (entry.is_regular_file()) return entry.path();
        return {};
    }

    ScratchFolder folder;
};

TEST_F(PictureStoreTest, APictureReadBackIsTheOneDrawnAndAnyChangeDrawsAnew) {
    PictureStore::Open({});
    const std::vector<uint32_t> drawn = PixelsOf(Badge());
    PictureStore::Open(folder.Path());

    EXPECT_EQ(PixelsOf(Badge()), drawn);  // Drawn and kept.
    const std::filesystem::path kept = KeptFile();
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(PixelsOf(Badge()), drawn);  // Read back.
    EXPECT_EQ(KeptFile(), kept);

    // A picture that differs in one value of one brush is another picture.
    EXPECT_NE(PixelsOf(Badge(2)), drawn);
    EXPECT_EQ(FilesIn(folder.Path()), 3u);  // The two pictures and their folder.
}

TEST_F(PictureStoreTest, AKeptPictureIsWhatIsShownAndOneCutShortIsDrawnAgain) {
    const std::vector<uint32_t> drawn = PixelsOf(Badge());
    const std::filesystem::path kept = KeptFile();
    const std::string whole = *ReadFile(kept);

    // The kept file is what shows, so a second launch is spared the drawing.
    std::string green = whole;
    for (size_t i = sizeof(Int2); i < green.size(); i += 4) green.replace(i, 4, "\x00\xFF\x00\xFF", 4);
    std::ofstream(kept, std::ios::binary) << green;
    const std::vector<uint32_t> shown = PixelsOf(Badge());
    EXPECT_EQ(shown, std::vector<uint32_t>(drawn.size(), Color(0, 1, 0, 1).Pack()));

    for (const size_t length : {size_t(0), size_t(5), whole.size() - 1}) {
        std::ofstream(kept, std::ios::binary) << whole.substr(0, length);
        EXPECT_EQ(PixelsOf(Badge()), drawn) << length;
        PictureStore::Flush();
        EXPECT_EQ(*ReadFile(kept), whole) << length;
    }
}

// A picture is drawn on a worker while the screen is built; whatever reads its page, or quits, waits for it.
TEST_F(PictureStoreTest, APictureStillBeingDrawnIsSentWholeAndKeptWhenTheGameQuits) {
    Badge();
    EXPECT_EQ(FilesIn(folder.Path()), 2u);  // The folder and the picture, which nothing has read yet.

    const Sprite sprite = Badge(2);
    const Texture& page = *sprite.texture;
    const PixelBox sent = page.TakeChanges();
    const Int2 min = glm::round(sprite.uv.min * Vec2(page.Size()));
    const Int2 max = glm::round(sprite.uv.max * Vec2(page.Size()));
    EXPECT_EQ(glm::min(sent.min, min), sent.min);
    EXPECT_EQ(glm::max(sent.end, max), sent.end);
    EXPECT_NE(PixelsOf(sprite), std::vector<uint32_t>(PixelsOf(sprite).size()));
}

// Pictures of screens that an update has changed would otherwise stay on the phone for good.
TEST_F(PictureStoreTest, PicturesWrittenAMonthAgoAreClearedOutWhenTheStoreOpens) {
    const std::vector<uint32_t> drawn = PixelsOf(Badge());
    PixelsOf(Badge(2));
    const std::filesystem::path old = KeptFile();
    std::filesystem::last_write_time(old, std::filesystem::file_time_type::clock::now() - std::chrono::days(31));

    PictureStore::Open(folder.Path());
    EXPECT_EQ(FilesIn(folder.Path()), 2u);  // The folder and the newer picture.
    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_EQ(PixelsOf(Badge()), drawn);
}

}  // namespace
